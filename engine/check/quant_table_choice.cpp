#include "engine/check/quant_table_choice.h"

#include "engine/check/border_continuity.h"
#include "engine/check/bounded_decoder.h"
#include "engine/check/decoded_block_samples.h"
#include "engine/check/quant_table_check.h"
#include "engine/check/quant_table_evidence.h"
#include "engine/check/scan_walk.h"
#include "engine/check/table_verdicts.h"
#include "tables/quantization/quality_tables.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// More values than this shown wrong: the table is mostly gone, and no
// value of it is worth keeping.
constexpr int kMostlyGone = 32;
// Positions at which the picture may take a candidate's value for wrong
// and still the candidate be the table the file's own agrees with.
constexpr int kContradictions = 2;
// At most this many AC values apart from an otherwise equal candidate, by
// at least this factor (its logarithm), are taken as garbled.
constexpr int kFewDifferences = 2;
constexpr double kClearFactor = 0.4;
// Times the picture is asked about a table being mended.
constexpr int kJudgements = 3;
// Times the values the borders judge are measured in turn.
constexpr int kBorderRounds = 2;

using NaturalTable = int[quant::kTableValues];

void toNatural(const quant::QuantTable& zigzag, NaturalTable& natural)
{
    for (int i = 0; i < quant::kTableValues; ++i)
        natural[quant::detail::kZigzagToNatural[i]] = zigzag.v[i];
}

quant::QuantTable toZigzag(const NaturalTable& natural)
{
    quant::QuantTable zigzag{};
    for (int i = 0; i < quant::kTableValues; ++i)
        zigzag.v[i] = quint8(std::clamp(natural[quant::detail::kZigzagToNatural[i]], 1, 255));
    return zigzag;
}

bool usesTable(BoundedDecoder& image, int id)
{
    for (int c = 0; c < image.componentCount(); ++c) {
        if (image.info().comp_info[c].quant_tbl_no == id)
            return true;
    }
    return false;
}

// Whether the candidate's value at k contradicts the picture where the
// file's own value does not.
bool contradicted(int k, const NaturalTable& values, const NaturalTable& own, const AcJudgement& judgement)
{
    return values[k] != own[k] && !judgement.damaged.contains(k) && !fitsPicture(values[k], k, judgement);
}

// The candidate that agrees with the values the picture keeps: where the
// two differ, the picture takes the candidate's value as well (a garbled
// value may land close to the right one, and the picture cannot tell such
// values apart), save at a few positions, as a frequency measured from few
// coefficients may mislead it; nullptr when none does.
const quant::AgreeingTable* agreeingCandidate(const SuspectQuantTable& suspect,
                                              const NaturalTable& own, const AcJudgement& judgement)
{
    for (const quant::AgreeingTable& candidate : suspect.candidates) {
        NaturalTable values;
        toNatural(candidate.table, values);
        int against = 0;
        for (int k = 1; k < quant::kTableValues; ++k)
            against += contradicted(k, values, own, judgement) ? 1 : 0;
        if (against <= kContradictions)
            return &candidate;
    }
    return nullptr;
}

BorderValue measuredAt(BoundedDecoder& image, int id, const NaturalTable& table, int position)
{
    return valueFromBorders(image, id, table, position, kBorderMeasuredBlocks);
}

// Whether at least half of the AC values of the table that are not the
// candidate's lie apart from it by a clear factor and, where more than a
// few do, at least half stand out from their neighbours in the table, as
// garbled bytes mostly do. An encoder that varies a known table moves its
// values a little; one whose own table resembles a known one in a run
// keeps it smooth there.
bool differencesLookGarbled(const NaturalTable& candidate, const NaturalTable& table)
{
    int differing = 0;
    int clear = 0;
    int odd = 0;
    for (int k = 1; k < quant::kTableValues; ++k) {
        if (table[k] == candidate[k])
            continue;
        ++differing;
        if (table[k] == 0 || std::fabs(std::log(double(table[k]) / candidate[k])) >= kClearFactor)
            ++clear;
        if (oddAmongNeighbours(table, k))
            ++odd;
    }
    return clear * 2 >= differing && (differing <= kFewDifferences || odd * 2 >= differing);
}

// Whether the values in which the table differs from the candidate lie in
// one run of the order the segment stores them, three in four of its values
// at least, as bytes garbled, shifted or cut short are; the tables of
// another quality or of an encoder's own differ all over.
bool differsInOneRun(const quant::QuantTable& candidate, const quant::QuantTable& own)
{
    int first = -1;
    int last = -1;
    int differing = 0;
    for (int i = 0; i < quant::kTableValues; ++i) {
        if (candidate.v[i] == own.v[i])
            continue;
        first = first < 0 ? i : first;
        last = i;
        ++differing;
    }
    return differing > 0 && differing * 4 >= (last - first + 1) * 3;
}

// Whether the table is the candidate but for one or two AC values that the
// block borders do not judge, each apart from the candidate's by a clear
// factor, where the picture takes the candidate's (or cannot tell): two
// sources agree on all its other values, and such a value is garbled. With
// no judgement (a picture too small to judge any value), every AC value
// counts, the borders judging none either.
bool fewClearDifferences(const NaturalTable& values, const NaturalTable& own, const AcJudgement* judgement)
{
    int differences = 0;
    for (int k = 1; k < quant::kTableValues; ++k) {
        if (values[k] == own[k] || (judgement && isBorderJudged(k)))
            continue;
        const bool clear = own[k] == 0 || std::fabs(std::log(double(own[k]) / values[k])) >= kClearFactor;
        if (++differences > kFewDifferences || !clear || (judgement && !fitsPicture(values[k], k, *judgement)))
            return false;
    }
    return differences > 0;
}

// Whether the strengths show none of the candidate's values wrong at a
// frequency they measure well (as judged around the candidate's own
// values).
bool strengthsTakeCandidate(const TableSpread& spread, const NaturalTable& values)
{
    const AcJudgement around = judgeAcValues(values, spread);
    return std::none_of(around.damaged.begin(), around.damaged.end(),
                        [&](int k) { return judgedWell(k, spread); });
}

// Whether the picture takes the candidate (`values`) for the table: it
// takes every value of the candidate that its strengths measure well (as
// judged around the candidate's own values); where the two differ it shows
// the table's values wrong (proven, or by the strengths at a frequency
// they measure well, or by the borders around the blocks that use a
// frequency they do not, or, for a value the borders judge, by the borders
// deciding for the candidate's; or the two differ in a few clear values
// only, see fewClearDifferences; `rangeTakesCandidate`, the table taking
// blocks beyond the range and the candidate none, counts once) at least
// twice as often as it finds a value of the table that differs from the
// candidate's in line, as the values of an encoder's own variant of a
// known table would be; and where
// the borders judge a value, they do not take the table's against the
// candidate's, and, measured with the candidate's others in place, take
// the candidate's and do not decide for the table's against it.
bool pictureTakesCandidate(BoundedDecoder& image, int id, const TableSpread& spread, const NaturalTable& own,
                           const NaturalTable& values, bool rangeTakesCandidate, const AcJudgement& judgement,
                           const QVector<int>& proven)
{
    if (!strengthsTakeCandidate(spread, values))
        return false;
    const AcJudgement around = judgeAcValues(values, spread);
    int shown = rangeTakesCandidate ? 1 : 0;
    int inLine = 0;
    for (int k = 1; k < quant::kTableValues; ++k) {
        if (values[k] == own[k] || isBorderJudged(k))
            continue;
        if (proven.contains(k) || (judgedWell(k, spread) && judgement.damaged.contains(k)))
            ++shown;
        else if (judgedWell(k, spread))
            inLine += std::fabs(std::log(double(own[k]) / values[k])) >= kClearFactor && fitsPicture(own[k], k, around)
                ? 1
                : 0;
        else if (spread.all.nonzero[k] > 0
                 && bordersProveWrong(own[k], usedValueFromBorders(image, id, spread, own, k)))
            ++shown;
    }
    for (int position : kBorderJudged) {
        if (values[position] == own[position])
            continue;
        const BorderValue withOwn = measuredAt(image, id, own, position);
        const BorderValue withCandidate = measuredAt(image, id, values, position);
        if ((fitsBorders(own[position], withOwn, true) && !fitsBorders(values[position], withOwn, false))
            || !fitsBorders(values[position], withCandidate, true)
            || bordersDecideFor(own[position], values[position], withCandidate))
            return false;
        shown += bordersDecideFor(values[position], own[position], withCandidate) ? 1 : 0;
    }
    return (shown > 0 && inLine * 2 <= shown) || fewClearDifferences(values, own, &around);
}

// The known-good table that a damaged table is, to be restored whole: the
// two differ in one run (see differsInOneRun), the picture shows the table
// wrong where they differ and takes the candidate's values (see
// pictureTakesCandidate; the table taking blocks beyond the range their
// samples allow, `ownBeyond`, where the candidate takes none, shows it
// wrong once), and the table's values apart from the candidate's look
// garbled (see differencesLookGarbled).
// Where the picture cannot judge a value, the candidate's stands too: the
// catalogue and the picture agree on all the others. The candidate that
// agrees with most values first; nullptr when none is.
const quant::AgreeingTable* tableRestoredWhole(BoundedDecoder& image, const SuspectQuantTable& suspect,
                                               const TableSpread& spread, const NaturalTable& own, bool ownBeyond,
                                               const AcJudgement& judgement, const QVector<int>& proven)
{
    for (const quant::AgreeingTable& candidate : suspect.candidates) {
        NaturalTable values;
        toNatural(candidate.table, values);
        const bool rangeTakesCandidate = ownBeyond && !anyBlockBeyondRange(image, suspect.id, values);
        if (differsInOneRun(candidate.table, suspect.own) && differencesLookGarbled(values, own)
            && pictureTakesCandidate(image, suspect.id, spread, own, values, rangeTakesCandidate, judgement, proven))
            return &candidate;
    }
    return nullptr;
}

// The known-good table that a table of a picture too small to judge its
// values is, to be restored whole: the two differ in one run of one or two
// AC values, each apart by a clear factor (see fewClearDifferences), and
// the candidate takes no block beyond the range. Two sources agree on all
// the table's other values, and the data do not speak against the
// candidate's. nullptr when none is.
const quant::AgreeingTable* tinyPictureTable(BoundedDecoder& image, const SuspectQuantTable& suspect)
{
    NaturalTable own;
    toNatural(suspect.own, own);
    for (const quant::AgreeingTable& candidate : suspect.candidates) {
        NaturalTable values;
        toNatural(candidate.table, values);
        if (values[0] == own[0] && differsInOneRun(candidate.table, suspect.own)
            && fewClearDifferences(values, own, nullptr) && !anyBlockBeyondRange(image, suspect.id, values))
            return &candidate;
    }
    return nullptr;
}

// A table that is the candidate in all but one or two AC values, each
// apart from the candidate's by a clear factor that the picture does not
// hold against the candidate, is the candidate with those values garbled.
void addClearDifferences(const NaturalTable& candidate, const NaturalTable& table, AcJudgement& judgement)
{
    QVector<int> differences;
    for (int k = 1; k < quant::kTableValues; ++k) {
        if (candidate[k] != table[k] && !isBorderJudged(k))
            differences.append(k);
    }
    if (differences.size() > kFewDifferences)
        return;
    for (int k : differences) {
        const bool clear = table[k] == 0 || std::fabs(std::log(double(table[k]) / candidate[k])) >= kClearFactor;
        if (!clear || !fitsPicture(candidate[k], k, judgement))
            return;
    }
    for (int k : differences) {
        if (!judgement.damaged.contains(k))
            judgement.damaged.append(k);
    }
}

// Whether the block borders ask for a value nearer `value` than the
// file's `own`, and step less with it.
bool bordersLeanTowards(int value, int own, const BorderValue& measured)
{
    return measured.value > 0
        && std::fabs(std::log(value / measured.value)) < std::fabs(std::log(own / measured.value))
        && measured.stepsWith(value) < measured.stepsWith(own);
}

// Whether the table's value at k stands far off its neighbours' where
// `value` fits them: what a garbled byte among an encoder's values looks
// like, and the value that was there.
bool outOfLineWhereValueFits(const NaturalTable& table, int k, int value)
{
    NaturalTable trial;
    std::copy(std::begin(table), std::end(table), trial);
    trial[k] = value;
    return oddAmongNeighbours(table, k) && !oddAmongNeighbours(trial, k);
}

// The value the strengths ask for at a damaged AC position: taken only
// when the block borders around the blocks that use the position decide
// for it against the file's value (see bordersDecideFor). The strengths of
// a frequency few coefficients use allow a wide range around what they ask
// for; the borders stand on other evidence, the pixels. Where the
// strengths prove the file's nonzero value wrong beyond doubt (see
// provenWrong), it fails the picture if it stays, and the borders need
// only lean towards the strengths' value (see bordersLeanTowards): a fine
// frequency moves them little with any value, so they seldom decide there.
// So too where the table's own values, a third witness, take the
// strengths' value in place of the file's (see outOfLineWhereValueFits).
bool confirmedByBorders(BoundedDecoder& image, int id, const TableSpread& spread, const NaturalTable& table,
                        int k, const AcJudgement& judgement, int& value)
{
    if (judgement.expected[k] <= 0)
        return false;
    value = std::clamp(int(std::lround(judgement.expected[k])), 1, 255);
    const BorderValue measured = usedValueFromBorders(image, id, spread, table, k);
    return bordersDecideFor(value, table[k], measured)
        || (table[k] > 0
            && (provenWrong(table[k], k, spread, judgement) || outOfLineWhereValueFits(table, k, value))
            && bordersLeanTowards(value, table[k], measured));
}

// How far the values the borders judge lie from what the borders ask for
// (the sum of the factors' logarithms); nothing when one does not fit. A
// value equal to the candidate's fits (see tableFitsPicture); those at the
// positions of `replaced` (a bit for each of kBorderJudged) are not the
// file's own.
bool borderMisfit(BoundedDecoder& image, int id, const NaturalTable* candidate, const NaturalTable& table,
                  int replaced, double& misfit)
{
    misfit = 0;
    for (std::size_t i = 0; i < std::size(kBorderJudged); ++i) {
        const int position = kBorderJudged[i];
        if (candidate && (*candidate)[position] == table[position])
            continue;
        const BorderValue measured = measuredAt(image, id, table, position);
        if (!fitsBorders(table[position], measured, !(replaced & (1 << i))))
            return false;
        if (measured.value > 0)
            misfit += std::fabs(std::log(table[position] / measured.value));
    }
    return true;
}

// The table with the values at the positions of `chosen` (a bit for each of
// kBorderJudged) replaced by what the borders ask for, or by the
// candidate's where that fits it; each is measured again with the others'
// replacements, as each moves the borders the others are measured at.
void replaceAtBorders(BoundedDecoder& image, int id, const NaturalTable* candidate, int chosen,
                      NaturalTable& table)
{
    for (int round = 0; round < kBorderRounds; ++round) {
        for (std::size_t i = 0; i < std::size(kBorderJudged); ++i) {
            const int position = kBorderJudged[i];
            if (!(chosen & (1 << i)))
                continue;
            const BorderValue measured = measuredAt(image, id, table, position);
            if (candidate && fitsBorders((*candidate)[position], measured, false))
                table[position] = (*candidate)[position];
            else if (measured.value > 0)
                table[position] = std::clamp(int(std::lround(measured.value)), 1, 255);
        }
    }
}

// Whether one of the chosen positions holds the candidate's value, which
// stays.
bool holdsKnownValue(const NaturalTable* candidate, const NaturalTable& table, int chosen)
{
    for (std::size_t i = 0; i < std::size(kBorderJudged); ++i) {
        const int position = kBorderJudged[i];
        if ((chosen & (1 << i)) && candidate && (*candidate)[position] == table[position])
            return true;
    }
    return false;
}

// How far below the first AC steps beside it a DC step may lie: the
// tables encoders write keep them within a small factor of one another.
constexpr int kDcBelowFirstAc = 8;

// Whether the table's DC step, replaced as `chosen` says (a bit for each of
// kBorderJudged), lies far below a first AC step kept as the file has it,
// as no encoder writes it: the borders of data damaged past the range ask
// for such a step, not the table.
bool dcFarBelowKeptFirstAc(const NaturalTable& table, int chosen)
{
    if (!(chosen & 1))
        return false;
    for (std::size_t i = 1; i < std::size(kBorderJudged); ++i) {
        if (!(chosen & (1 << i)) && table[0] * kDcBelowFirstAc < table[kBorderJudged[i]])
            return true;
    }
    return false;
}

// The values the block borders judge (see kBorderJudged) move the same
// borders, so one wrong value makes the others look wrong too: the fewest
// of them whose replacement makes all three fit are replaced, the closest
// fit among as many. The table stays as it is (and fails the decode check)
// when no choice fits.
void mendBorderValues(BoundedDecoder& image, int id, const NaturalTable* candidate, NaturalTable& table)
{
    double misfit;
    if (borderMisfit(image, id, candidate, table, 0, misfit))
        return;
    // The choices of positions, fewest first.
    const int choices[] = {1, 2, 4, 3, 5, 6, 7};
    NaturalTable best;
    double bestMisfit = 0;
    int bestSize = 0;
    for (int chosen : choices) {
        const int size = (chosen & 1) + ((chosen >> 1) & 1) + ((chosen >> 2) & 1);
        if (bestSize != 0 && size > bestSize)
            break;
        if (holdsKnownValue(candidate, table, chosen))
            continue;
        NaturalTable trial;
        std::copy(std::begin(table), std::end(table), trial);
        replaceAtBorders(image, id, candidate, chosen, trial);
        if (dcFarBelowKeptFirstAc(trial, chosen))
            continue;
        if (borderMisfit(image, id, candidate, trial, chosen, misfit) && (bestSize == 0 || misfit < bestMisfit)) {
            std::copy(std::begin(trial), std::end(trial), best);
            bestMisfit = misfit;
            bestSize = size;
        }
    }
    if (bestSize != 0)
        std::copy(std::begin(best), std::end(best), table);
}

// The first candidate whose every value fits the picture.
const quant::AgreeingTable* fittingCandidate(BoundedDecoder& image, const SuspectQuantTable& suspect,
                                             const TableSpread& spread)
{
    for (const quant::AgreeingTable& candidate : suspect.candidates) {
        NaturalTable values;
        toNatural(candidate.table, values);
        if (tableFitsPicture(image, suspect.id, spread, values, nullptr))
            return &candidate;
    }
    return nullptr;
}

// Blocks beyond the range looked at to find the value that takes them
// there.
constexpr int kBeyondLooked = 256;

// The values that may stand at AC position k in place of the table's: the
// candidates', then what the strengths ask for, then the middle of its
// neighbours' values, each other than the table's own.
QVector<int> replacementsAt(const SuspectQuantTable& suspect, const NaturalTable& table,
                            const AcJudgement& judgement, int k)
{
    QVector<int> values;
    for (const quant::AgreeingTable& candidate : suspect.candidates) {
        NaturalTable natural;
        toNatural(candidate.table, natural);
        values.append(natural[k]);
    }
    if (judgement.expected[k] > 0)
        values.append(std::clamp(int(std::lround(judgement.expected[k])), 1, 255));
    values.append(std::clamp(int(std::lround(neighbourMiddle(table, k))), 1, 255));
    values.removeAll(table[k]);
    return values;
}

// The value that replaces the table's at AC position k so that none of
// the blocks at `beyond` lies beyond the range: the first of its
// replacements (see replacementsAt) that also fits its neighbours, else
// the first that does; 0 when none does.
int rangeReplacement(BoundedDecoder& image, const QVector<BlockPlace>& beyond, const SuspectQuantTable& suspect,
                     const AcJudgement& judgement, const NaturalTable& table, int k)
{
    int first = 0;
    NaturalTable trial;
    std::copy(std::begin(table), std::end(table), trial);
    for (int value : replacementsAt(suspect, table, judgement, k)) {
        trial[k] = value;
        if (anyBeyondRangeAt(image, beyond, trial))
            continue;
        if (!oddAmongNeighbours(trial, k))
            return value;
        first = first == 0 ? value : first;
    }
    return first;
}

// The one AC value of a table whose picture proves none wrong that its
// data prove wrong: the table takes blocks beyond the range their samples
// allow, which no encoder's data and table give; of the values that lie
// far from their neighbours' (what made the table suspect, see
// oddAmongNeighbours), it is the one whose replacement alone (see
// rangeReplacement) takes every block inside the range. The mended table
// is held to what a kept one is: the picture proves none of its values
// wrong. False, the table as it was, when no value or more than one does
// that.
bool mendedByRange(BoundedDecoder& image, const SuspectQuantTable& suspect, const TableSpread& spread,
                   const AcJudgement& judgement, NaturalTable& table)
{
    const QVector<BlockPlace> beyond = blocksBeyondRange(image, suspect.id, table, kBeyondLooked);
    if (beyond.isEmpty())
        return false;
    int found = -1;
    int value = 0;
    for (int k = 1; k < quant::kTableValues; ++k) {
        const int replacement = oddAmongNeighbours(table, k)
            ? rangeReplacement(image, beyond, suspect, judgement, table, k)
            : 0;
        if (replacement == 0)
            continue;
        if (found >= 0)
            return false;
        found = k;
        value = replacement;
    }
    if (found < 0)
        return false;
    NaturalTable mended;
    std::copy(std::begin(table), std::end(table), mended);
    mended[found] = value;
    if (anyBlockBeyondRange(image, suspect.id, mended)
        || !provenWrongValues(image, suspect.id, spread, mended, judgeAcValues(mended, spread)).isEmpty())
        return false;
    table[found] = value;
    return true;
}

// Whether the picture holds none of the known table's values wrong where
// `table` differs from it: no block border judges them, and each is at a
// frequency too few blocks use to judge it, or the strengths the picture
// shows take the known value as well as the table's. The strengths are
// judged with the known values where the picture cannot tell: garbled
// values there would skew what their neighbours seem to ask for.
bool pictureTakesKnownWhereTheyDiffer(const NaturalTable& table, const NaturalTable& known, const TableSpread& spread)
{
    NaturalTable trial;
    for (int k = 0; k < quant::kTableValues; ++k)
        trial[k] = judgedWell(k, spread) || isBorderJudged(k) ? table[k] : known[k];
    const AcJudgement judgement = judgeAcValues(trial, spread);
    for (int k = 0; k < quant::kTableValues; ++k) {
        if (table[k] != known[k]
            && (isBorderJudged(k) || (judgedWell(k, spread) && !fitsPicture(known[k], k, judgement))))
            return false;
    }
    return true;
}

// What the picture made of a suspect table.
enum class TableMend {
    Kept,        // nothing proven wrong: the encoder's own, as it is
    Restored,    // a known-good table restored whole
    RangeMended, // the one value that took blocks beyond the range replaced (see mendedByRange)
    Mended,      // proven damaged: the values shown wrong replaced where the picture could tell
};

// How the table is mended, and (unless kept) the table it comes out as in
// `out`; `spread` is that of the blocks the table's components have. In a
// picture too small to judge its values (`tooSmall`) a table is restored
// whole (see tinyPictureTable) or stays, and the decode check judges.
TableMend mended(BoundedDecoder& image, const SuspectQuantTable& suspect, const TableSpread& spread, bool tooSmall,
                 quant::QuantTable& out)
{
    if (!usesTable(image, suspect.id))
        return TableMend::Kept;
    if (tooSmall) {
        const quant::AgreeingTable* whole = tinyPictureTable(image, suspect);
        if (whole)
            out = whole->table;
        return whole ? TableMend::Restored : TableMend::Kept;
    }
    NaturalTable table;
    toNatural(suspect.own, table);
    AcJudgement judgement = judgeAcValues(table, spread);
    const QVector<int> proven = provenWrongValues(image, suspect.id, spread, table, judgement);
    const bool beyond = anyBlockBeyondRange(image, suspect.id, table);
    if (const quant::AgreeingTable* whole =
            tableRestoredWhole(image, suspect, spread, table, beyond, judgement, proven)) {
        out = whole->table;
        return TableMend::Restored;
    }
    // Any other table the picture proves no value of wrong is the
    // encoder's own, unless its data prove one (see mendedByRange).
    if (proven.isEmpty()) {
        if (!beyond || !mendedByRange(image, suspect, spread, judgement, table))
            return TableMend::Kept;
        out = toZigzag(table);
        return TableMend::RangeMended;
    }
    out = suspect.own;
    if (judgement.damaged.size() > kMostlyGone) {
        if (const quant::AgreeingTable* whole = fittingCandidate(image, suspect, spread))
            out = whole->table;
        return TableMend::Mended;
    }
    const quant::AgreeingTable* agreeing = agreeingCandidate(suspect, table, judgement);
    NaturalTable candidate;
    if (agreeing)
        toNatural(agreeing->table, candidate);
    const NaturalTable* known = agreeing ? &candidate : nullptr;
    keepKnownValues(judgement, table, known ? *known : nullptr);
    if (known)
        addClearDifferences(*known, table, judgement);
    // A value replaced by the candidate's lets its neighbours be judged by
    // what is really theirs, so the picture is asked again until it finds
    // nothing more. Values the picture predicts are predicted once, from
    // the values it keeps, never from one another.
    AcJudgement current = judgement;
    for (int round = 0; round < (known ? kJudgements : 1) && !current.damaged.isEmpty(); ++round) {
        // A value neither replaces stays, and fails the decode check.
        for (int k : current.damaged) {
            int value;
            if (known)
                table[k] = (*known)[k];
            else if (confirmedByBorders(image, suspect.id, spread, table, k, current, value))
                table[k] = value;
        }
        current = judgeAcValues(table, spread);
        keepKnownValues(current, table, known ? *known : nullptr);
    }
    mendBorderValues(image, suspect.id, known, table);
    // Mended, the table differs from the known one only where the picture
    // takes the known values too, and there it looks garbled, not an
    // encoder's own choice: those values were garbled with the others, and
    // the known table is restored whole.
    if (known && pictureTakesKnownWhereTheyDiffer(table, *known, spread) && differencesLookGarbled(*known, table))
        std::copy(std::begin(*known), std::end(*known), table);
    out = toZigzag(table);
    return TableMend::Mended;
}

// Writes the changed tables over their values in the file; false when any
// of them did not reach it whole.
bool writeTables(const QString& path, const QVector<SuspectQuantTable>& suspects,
                 const QVector<quant::QuantTable>& tables, const QVector<bool>& changed)
{
    if (!changed.contains(true))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    for (int i = 0; i < suspects.size(); ++i) {
        if (changed[i]
            && (!file.seek(suspects[i].offset)
                || file.write(reinterpret_cast<const char*>(tables[i].v), quant::kTableValues)
                    != quant::kTableValues))
            return false;
    }
    return file.flush();
}

} // namespace

bool mendQuantTables(const QString& path, const QVector<SuspectQuantTable>& suspects, DataEnd end)
{
    table_verdicts::forgetAll();
    if (suspects.isEmpty())
        return true;
    ScanWalkBeside walk(path, end);
    BoundedDecoder image(path);
    // Scan data whose codes fall out of step prove no value wrong: the
    // tables stay, and the decode check judges.
    if (!image.readCoefficients() || walk.result().codesOutOfStep)
        return true;
    // The blocks' spread is measured once for both the mend and the
    // verdict on its outcome.
    QVector<TableSpread> spreads;
    for (const SuspectQuantTable& suspect : suspects)
        spreads.append(spreadOf(image, suspect.id));
    QVector<quant::QuantTable> tables(suspects.size());
    QVector<TableMend> mends(suspects.size());
    QVector<bool> changed(suspects.size(), false);
    const bool tooSmall = tooSmallToJudgeTables(int(image.info().MCUs_per_row), int(image.info().total_iMCU_rows));
    for (int i = 0; i < suspects.size(); ++i) {
        mends[i] = mended(image, suspects[i], spreads[i], tooSmall, tables[i]);
        changed[i] = mends[i] != TableMend::Kept
            && std::memcmp(tables[i].v, suspects[i].own.v, quant::kTableValues) != 0;
    }
    if (!writeTables(path, suspects, tables, changed))
        return false;
    // A table kept, restored or mended by the range is sound; one proven
    // damaged by the strengths or borders only when the mend left no value
    // that the picture shows wrong.
    for (int i = 0; i < suspects.size(); ++i) {
        NaturalTable table;
        toNatural(changed[i] ? tables[i] : suspects[i].own, table);
        table_verdicts::remember(path, suspects[i].id, QVector<int>(std::begin(table), std::end(table)),
                                 mends[i] != TableMend::Mended
                                     || tableShowsNoDamage(image, suspects[i].id, spreads[i], table));
    }
    return true;
}
