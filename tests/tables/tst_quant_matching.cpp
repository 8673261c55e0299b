/*
 * Checks how the quantization matcher picks a catalogue table set to stand in for a damaged DQT
 * segment, through the shared signature rows and replacement buffers in g_state. Each test starts
 * from a reset exchange and loads up to three 25-value signature rows from catalogue tables,
 * quality-scaled tables or tables built by unknown. It then sets the segment length, table index
 * and filled flags in g_state. Next it calls either lookUp, which runs the whole dispatch, or
 * matchAt, which runs one class's matcher at one prefix length. Results are judged by the
 * replacement bytes, the search-pending flag and the rewritten signature rows.
 */
#include "engine/run/global_state.h"
#include "tables/quantization/quality_tables.h"
#include "tables/quantization/quantization.h"
#include "tables_quant_exchange.h"

#include <QtTest>

#include <cstring>

using namespace quant;
using namespace quanttest;

// Lets QTest::addColumn and QFETCH carry TableClass values in the data-driven tests below.
Q_DECLARE_METATYPE(quanttest::TableClass)

namespace {

// A table that begins with `first` and agrees with no catalogue table past it.
QuantTable unknown(quint8 first)
{
    // Value-initialised first, so nothing but v is left indeterminate before the fill.
    QuantTable t{};
    std::memset(t.v, 251, sizeof t.v);
    // The first value is what routes a row to a DC class and group; for example, unknown(3) leads
    // to the Dc345 group 1 candidates in the grouped tests.
    t.v[0] = first;
    return t;
}

// Copies table `table` (0, 1 or 2) of the catalogue set `number` in `group` of class c, so a row
// can hold one table of a set apart from its partners.
QuantTable tableAt(TableClass c, int group, int number, int table)
{
    QuantTable t{};
    // Copies exactly sizeof t.v bytes, so the catalogue table must be at least that long.
    std::memcpy(t.v, entry(c, group, number).table(table), sizeof t.v);
    return t;
}

// All three rows are written on every call, so a two-table setup also overwrites row 2 with a
// value-initialised, all-zero table instead of leaving whatever an earlier step put there.
void setRows(const QuantTable& r0, const QuantTable& r1, const QuantTable& r2 = QuantTable{})
{
    setRow(0, r0);
    setRow(1, r1);
    setRow(2, r2);
}

QByteArray row(int r)
{
    // Reads the 25 signature values of row r straight out of g_state after the code under test has
    // run; r is not range-checked here, so callers pass only 0 to 2.
    return QByteArray(reinterpret_cast<const char*>(g_state.dqtSignature[r]), 25);
}

QByteArray prefix25(const QuantTable& t)
{
    // Cuts a table down to the 25 values a signature row holds, so rows copied by the dispatcher
    // can be compared byte for byte.
    return bytesOf(t).left(25);
}

// The 69-byte one-table result: the five bytes in front of the table, then the table.
QByteArray oneTableImage(const DqtTableSet& set, int table)
{
    // Starts at 65 * table: for table 0 this is bytes 0 to 68, the set's five header bytes plus
    // the table. For table 1 it starts at 65, so the first four bytes are the tail of table 0 and
    // the fifth is the byte before table 1, as oneTableHitOnSecondTable checks.
    return bytesOf(set).mid(5 + 65 * table - 5, 69);
}

bool buffersUntouched()
{
    // Each buffer is read back two bytes longer than its segment length (67 to 69, 132 to 134, 197
    // to 199), and a miss must leave every byte at zero.
    const QByteArray zeros69(69, 0), zeros134(134, 0), zeros199(199, 0);
    // All three buffers are checked together, so a write to any of them, even for a length that
    // was not asked for, counts as touched.
    return replacement(67) == zeros69 && replacement(132) == zeros134 && replacement(197) == zeros199;
}

} // namespace

// Lookups through the dispatcher and the five matchers, around the rules
// that decide which known-good table replaces a damaged one.
class QuantMatchingTest : public QObject {
    Q_OBJECT
private slots:
    // Qt calls init before every test function, so no signature row, flag or buffer carries over
    // from an earlier test.
    void init() { resetExchange(); }

    // completion of the signature and routing
    void twoEmptyRowsBecomeOnesAndGetQuality100();
    void damagedValueShortensThePrefix();
    void dcValueWithoutClassLeavesSegment();
    void secondOneTableSegmentBorrowsFirstRow();
    void threeEmptyRowsGetDefaultSignature();
    void threeTableWithOnlyLastRow();
    void oneTableSegmentsBeyondThreeKeepRows();
    void leftoverTwoFilledAcceptsEitherTable();

    // common matcher rules
    void prefixOneComparesFirstValues();
    void oneTableIndexOneComparesT0First();
    void oneTableIndexTwoSkipsTwoTableCandidates();
    // Qt runs each _data function first and calls its test once per added row; the
    // unknownLengthComparesNothing and prefixOutsideSignatureComparesNothing sets reuse these same
    // rows.
    void oneTableIndexThreeFindsNothing_data();
    void oneTableIndexThreeFindsNothing();
    void unknownLengthComparesNothing_data();
    void unknownLengthComparesNothing();
    void oneTableHitOnSecondTable();
    void prefixOutsideSignatureComparesNothing_data();
    void prefixOutsideSignatureComparesNothing();

    // DC-1 class
    void dc1ChrominanceAloneFindsSwappedEntry();
    void dc1SecondOneTableSegmentGetsT1();
    void dc1TripleWithoutOwnEntryShrinksToSix();
    void dc1StrictEntryPassedOverWhenFilled();
    void dc1EntryBeginningWithThreeReachedThroughRowOne();

    // DC-2 class
    void dc2TripleMatchesOnlyAtOne();
    void dc2SecondOneTableSegmentGetsT1();
    void dc2StrictEntryPassedOverWhenFilled();

    // grouped classes
    void filledTwoTableTakesFirstCandidate_data();
    void filledTwoTableTakesFirstCandidate();
    void twoTableWithoutGroupOrMatchGetsNothing_data();
    void twoTableWithoutGroupOrMatchGetsNothing();
    void threeTableWithoutGroupGetsNothing_data();
    void threeTableWithoutGroupGetsNothing();
    void filledThreeTableAcceptsAnyRow_data();
    void filledThreeTableAcceptsAnyRow();
    void rowZeroPicksTheGroupForOneTableSegments();
    void oneTableIndexTwoSearchesThreeTableGroupsOnly_data();
    void oneTableIndexTwoSearchesThreeTableGroupsOnly();
    void prefixOneDecidedByRowOne_data();
    void prefixOneDecidedByRowOne();
    void dc345Quality88PairAtFullPrefix();
    void dc6Quality50PairWithAnyFlag();
    void dc6TriplesOfQuality75And76();
    void dc6IndexOneAnsweredByChrominance();
    void dc10Group32NeedsRowOneToBegin33();
    void dc10FilledRowOneAloneFindsQuality70();
    void dc10Quality67TripleWithAndWithoutFlag();
    void dc10TwoOneTableSegmentsInTurn();
};

void QuantMatchingTest::twoEmptyRowsBecomeOnesAndGetQuality100()
{
    // With no rows set, the two-table length alone must complete the signature, raise the
    // two-filled flag and clear the pending search.
    lookUp(132);
    QCOMPARE(row(0), QByteArray(25, 1));
    QCOMPARE(row(1), QByteArray(25, 1));
    QCOMPARE(g_state.dqtTwoFilled, 1);
    QCOMPARE(g_state.dqtSearchPending, 0);
    QCOMPARE(replacement(132), bytesOf(qualityPair(100)));
}

void QuantMatchingTest::damagedValueShortensThePrefix()
{
    QuantTable damaged = luminanceAtQuality(97);
    // Changing value 20 breaks agreement only from the 21st value on, so prefixes up to 20 still
    // agree with the quality-97 pair.
    damaged.v[20] = 200;
    setRows(damaged, chrominanceAtQuality(97));
    g_state.dqtLength = 132;
    // A prefix of 21 covers the damaged value and fails, while 20 stops just before it and
    // succeeds.
    QVERIFY(!matchAt(TableClass::Dc1, 21));
    QVERIFY(matchAt(TableClass::Dc1, 20));
    resetExchange();
    setRows(damaged, chrominanceAtQuality(97));
    // The full lookup still lands on the quality-97 pair, so the dispatch goes below a prefix of
    // 21 after the longer comparisons miss.
    lookUp(132);
    QCOMPARE(g_state.dqtSearchPending, 0);
    QCOMPARE(replacement(132), bytesOf(qualityPair(97)));
}

void QuantMatchingTest::dcValueWithoutClassLeavesSegment()
{
    // No DC class handles 14 in this setup, so the single-table segment must come back unmatched.
    setRow(0, unknown(14));
    g_state.dqtLength = 67;
    g_state.dqtSegmentCount = 1;
    Quantization front;
    // Called on the front object directly rather than through lookUp, to check the returned
    // pointer as well as the state.
    const quint8* result = front.MatchKnownTable();
    QCOMPARE(g_state.dqtSearchPending, 1);
    // A miss must not hand back any replacement buffer, or the caller would overwrite the segment
    // with zeros.
    QVERIFY(result != g_state.dqtReplacement1 && result != g_state.dqtReplacement2
            && result != g_state.dqtReplacement3);
    QVERIFY(buffersUntouched());
}

void QuantMatchingTest::secondOneTableSegmentBorrowsFirstRow()
{
    setRow(0, luminanceAtQuality(97));
    // Row 1 is empty; the dispatcher fills it from row 0 before matching, and the two-filled flag
    // stays 0 because this is not a two-table segment.
    lookUp(67, 2, 1);
    QCOMPARE(row(1), prefix25(luminanceAtQuality(97)));
    QCOMPARE(g_state.dqtTwoFilled, 0);
    QCOMPARE(g_state.dqtSearchPending, 0);
    // Only the table after the five leading bytes is checked, since those bytes depend on where
    // the table sits in its set.
    QCOMPARE(replacement(67).mid(5), bytesOf(luminanceAtQuality(97)));
}

void QuantMatchingTest::threeEmptyRowsGetDefaultSignature()
{
    lookUp(197);
    // Fixed values expected in all three rows when nothing was loaded; the test asserts them as
    // given.
    const QByteArray expected("\x04\x01\x01\x01\x01\x01\x02\x01\x01\x01\x02\x02\x02"
                              "\x02\x03\x05\x03\x03\x03\x03\x03\x06\x04\x05\x03", 25);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(row(r), expected);
    QCOMPARE(g_state.dqtThreeFilled, 1);
    QCOMPARE(g_state.dqtSearchPending, 0);
    // The first byte after the five-byte header matches the first value of the default row.
    QCOMPARE(int(g_state.dqtReplacement3[5]), 4);
}

void QuantMatchingTest::threeTableWithOnlyLastRow()
{
    // Only row 2 is loaded; the three-table lookup must copy its first 25 values into rows 0 and
    // 1.
    setRow(2, chrominanceAtQuality(77));
    lookUp(197);
    QCOMPARE(row(0), prefix25(chrominanceAtQuality(77)));
    QCOMPARE(row(1), prefix25(chrominanceAtQuality(77)));
    QCOMPARE(g_state.dqtThreeFilled, 1);
}

void QuantMatchingTest::oneTableSegmentsBeyondThreeKeepRows()
{
    setRow(1, luminanceAtQuality(97));
    // Past the first three one-table segments, the dispatcher neither fills row 0 nor finds a
    // match.
    lookUp(67, 4, 1);
    QCOMPARE(row(0), QByteArray(25, 0));
    QCOMPARE(g_state.dqtSearchPending, 1);
}

void QuantMatchingTest::leftoverTwoFilledAcceptsEitherTable()
{
    // The flag is set before the lookup, as if an earlier segment had left it, and the lookup must
    // keep it.
    g_state.dqtTwoFilled = 1;
    setRows(luminanceAtQuality(97), unknown(1));
    // Row 1 agrees with nothing, yet the raised flag lets the quality-97 pair be found through row
    // 0 alone.
    lookUp(132);
    QCOMPARE(g_state.dqtTwoFilled, 1);
    QCOMPARE(replacement(132), bytesOf(qualityPair(97)));

    resetExchange();
    setRows(luminanceAtQuality(97), unknown(1));
    g_state.dqtLength = 132;
    // Without the flag, the same rows miss at the full prefix because row 1 must agree too.
    QVERIFY(!matchAt(TableClass::Dc1, 25));
}

void QuantMatchingTest::prefixOneComparesFirstValues()
{
    // Only the first values 1 and 4 agree with anything, and a prefix of 1 compares nothing else.
    setRows(unknown(1), unknown(4));
    g_state.dqtLength = 132;
    QVERIFY(matchAt(TableClass::Dc1, 1));
    // Dc1 group 0 candidate 4 is the set chosen by the first values 1 and 4.
    QCOMPARE(replacement(132), bytesOf(entry(TableClass::Dc1, 0, 4)));
}

void QuantMatchingTest::oneTableIndexOneComparesT0First()
{
    setRows(unknown(1), luminanceAtQuality(97));
    g_state.dqtLength = 67;
    // Index 1 reads row 1, and the quality-97 luminance table there is table 0 of the pair, so
    // table 0 is compared before table 1.
    g_state.dqtIndex = 1;
    QVERIFY(matchAt(TableClass::Dc1, 25));
    QCOMPARE(replacement(67), oneTableImage(qualityPair(97), 0));
    // The JPEG DQT marker FF DB, the length field 0x0084 (132) of the two-table segment, then a 0
    // byte ahead of table 0.
    QCOMPARE(replacement(67).left(5), QByteArray("\xFF\xDB\x00\x84\x00", 5));
}

void QuantMatchingTest::oneTableIndexTwoSkipsTwoTableCandidates()
{
    // Index 2 asks for a third table, but Dc1's matching pair has only two, so the chrominance
    // table in row 2 is never compared.
    setRows(unknown(1), unknown(1), chrominanceAtQuality(97));
    g_state.dqtLength = 67;
    g_state.dqtIndex = 2;
    QVERIFY(!matchAt(TableClass::Dc1, 25));
    QVERIFY(buffersUntouched());
}

void QuantMatchingTest::oneTableIndexThreeFindsNothing_data()
{
    QTest::addColumn<TableClass>("tableClass");
    QTest::addColumn<int>("group");
    QTest::newRow("dc1") << TableClass::Dc1 << 0;
    QTest::newRow("dc2") << TableClass::Dc2 << 0;
    QTest::newRow("dc345") << TableClass::Dc345 << 4;
    QTest::newRow("dc6") << TableClass::Dc6to18 << 8;
    QTest::newRow("dc10") << TableClass::Dc10to80 << 15;
}

void QuantMatchingTest::oneTableIndexThreeFindsNothing()
{
    QFETCH(TableClass, tableClass);
    QFETCH(int, group);
    // For group 0, the candidate count is taken with group 1; the last candidate is used so the
    // whole list is walked.
    const int last = candidateCount(tableClass, group == 0 ? 1 : group);
    const DqtTableSet& set = entry(tableClass, group, last);
    setRowsFrom(set);
    g_state.dqtLength = 67;
    // Indexes 3, 4 and -1 lie outside the three rows and must all miss.
    for (int index : {3, 4, -1}) {
        g_state.dqtIndex = index;
        QVERIFY(!matchAt(tableClass, 25));
    }
    g_state.dqtIndex = 2; // the same rows do match through an index that exists
    QVERIFY(matchAt(tableClass, 25));
}

void QuantMatchingTest::unknownLengthComparesNothing_data()
{
    oneTableIndexThreeFindsNothing_data();
}

void QuantMatchingTest::unknownLengthComparesNothing()
{
    QFETCH(TableClass, tableClass);
    QFETCH(int, group);
    setRowsFrom(entry(tableClass, group, 1));
    // 100 is none of 67, 132 or 197, so no comparison runs, and the pending flag is raised again
    // even though it was cleared.
    g_state.dqtLength = 100;
    g_state.dqtSearchPending = 0;
    QVERIFY(!matchAt(tableClass, 25));
    QCOMPARE(g_state.dqtSearchPending, 1);
    QVERIFY(buffersUntouched());
}

void QuantMatchingTest::oneTableHitOnSecondTable()
{
    // Index stays at its reset value while row 0 holds the chrominance table, which is the second
    // table of the quality-97 pair.
    setRow(0, chrominanceAtQuality(97));
    g_state.dqtLength = 67;
    QVERIFY(matchAt(TableClass::Dc1, 25));
    const QByteArray image = replacement(67);
    QCOMPARE(image.mid(5), bytesOf(chrominanceAtQuality(97)));
    // The four bytes before the table come from the end of the luminance table, as laid out in the
    // pair.
    QCOMPARE(image.left(4), bytesOf(luminanceAtQuality(97)).right(4));
    QCOMPARE(int(image.at(4)), 1);
}

void QuantMatchingTest::prefixOutsideSignatureComparesNothing_data()
{
    oneTableIndexThreeFindsNothing_data();
}

// A signature row holds 25 values; longer or empty prefixes are misses.
void QuantMatchingTest::prefixOutsideSignatureComparesNothing()
{
    QFETCH(TableClass, tableClass);
    QFETCH(int, group);
    setRowsFrom(entry(tableClass, group, 1));
    // Picks the segment length that fits the candidate's table count, so only the prefix can cause
    // a miss.
    g_state.dqtLength = entry(tableClass, group, 1).tableCount == 2 ? 132 : 197;
    // 0 and negative prefixes compare nothing; 26 and 64 run past the 25 signature values.
    for (int prefix : {0, -3, 26, 64})
        QVERIFY(!matchAt(tableClass, prefix));
    QVERIFY(buffersUntouched());
    // The same rows match at 25, so the earlier misses come from the prefix alone.
    QVERIFY(matchAt(tableClass, 25));
}

void QuantMatchingTest::dc1ChrominanceAloneFindsSwappedEntry()
{
    // Candidate 23 holds the quality-98 chrominance table as its table 0, so a lone chrominance
    // row finds it.
    setRow(0, chrominanceAtQuality(98));
    lookUp(67, 1, 0);
    QCOMPARE(g_state.dqtSearchPending, 0);
    QCOMPARE(replacement(67), oneTableImage(entry(TableClass::Dc1, 0, 23), 0));
    QCOMPARE(replacement(67).mid(5), bytesOf(chrominanceAtQuality(98)));
}

void QuantMatchingTest::dc1SecondOneTableSegmentGetsT1()
{
    setRows(luminanceAtQuality(97), chrominanceAtQuality(97));
    // Two rows are loaded and index 1 selects row 1, so the image is built around table 1 of the
    // pair.
    lookUp(67, 2, 1);
    QCOMPARE(replacement(67), oneTableImage(qualityPair(97), 1));
}

void QuantMatchingTest::dc1TripleWithoutOwnEntryShrinksToSix()
{
    setRows(luminanceAtQuality(97), chrominanceAtQuality(97), chrominanceAtQuality(97));
    g_state.dqtLength = 197;
    // At a prefix of 7 the triple finds nothing in Dc1.
    QVERIFY(!matchAt(TableClass::Dc1, 7));
    lookUp(197);
    // The full lookup still returns the quality-100 triple, so the hit comes at a prefix shorter
    // than 7.
    QCOMPARE(replacement(197), bytesOf(qualityTriple(100)));
}

void QuantMatchingTest::dc1StrictEntryPassedOverWhenFilled()
{
    // Both rows hold table 0 of candidate 19, so row 1 disagrees with that candidate's table 1.
    const QuantTable t0 = tableAt(TableClass::Dc1, 0, 19, 0);
    setRows(t0, t0);
    g_state.dqtTwoFilled = 1;
    g_state.dqtLength = 132;
    QVERIFY(matchAt(TableClass::Dc1, 25));
    // With the flag raised, candidate 19 is passed over and candidate 80 is returned instead.
    QCOMPARE(replacement(132), bytesOf(entry(TableClass::Dc1, 0, 80)));

    // both tables of its own: the strict entry itself
    resetExchange();
    setRowsFrom(entry(TableClass::Dc1, 0, 19));
    g_state.dqtTwoFilled = 1;
    g_state.dqtLength = 132;
    QVERIFY(matchAt(TableClass::Dc1, 25));
    // When both of candidate 19's own tables are present, it is chosen even with the flag raised.
    QCOMPARE(replacement(132), bytesOf(entry(TableClass::Dc1, 0, 19)));
}

void QuantMatchingTest::dc1EntryBeginningWithThreeReachedThroughRowOne()
{
    const DqtTableSet& pos39 = entry(TableClass::Dc1, 0, 39);
    // Row 0 begins with 1, so candidate 39 can only be reached through row 1.
    setRows(unknown(1), tableAt(TableClass::Dc1, 0, 39, 0));
    lookUp(67, 2, 1);
    QCOMPARE(replacement(67), oneTableImage(pos39, 0));

    resetExchange();
    setRows(unknown(1), tableAt(TableClass::Dc1, 0, 39, 1));
    g_state.dqtTwoFilled = 1;
    // With the flag raised, table 1 of candidate 39 in row 1 is enough to return the whole pair.
    lookUp(132);
    QCOMPARE(replacement(132), bytesOf(pos39));
}

void QuantMatchingTest::dc2TripleMatchesOnlyAtOne()
{
    setRows(luminanceAtQuality(94), chrominanceAtQuality(94), chrominanceAtQuality(94));
    g_state.dqtLength = 197;
    // Every prefix from 25 down to 2 misses, so only the first value of each row finds a Dc2
    // entry.
    for (int n = 25; n >= 2; --n)
        QVERIFY(!matchAt(TableClass::Dc2, n));
    QVERIFY(matchAt(TableClass::Dc2, 1));
    // A prefix of 1 returns the quality-93 triple, not the quality-94 one the rows were built
    // from.
    QCOMPARE(replacement(197), bytesOf(qualityTriple(93)));
}

void QuantMatchingTest::dc2SecondOneTableSegmentGetsT1()
{
    setRows(luminanceAtQuality(95), chrominanceAtQuality(95));
    lookUp(67, 2, 1);
    QCOMPARE(replacement(67), oneTableImage(qualityPair(95), 1));
}

void QuantMatchingTest::dc2StrictEntryPassedOverWhenFilled()
{
    // Both rows hold table 0 of candidate 8; with the flag set, candidate 22 is returned in its
    // place.
    const QuantTable t0 = tableAt(TableClass::Dc2, 0, 8, 0);
    setRows(t0, t0);
    g_state.dqtTwoFilled = 1;
    g_state.dqtLength = 132;
    QVERIFY(matchAt(TableClass::Dc2, 25));
    QCOMPARE(replacement(132), bytesOf(entry(TableClass::Dc2, 0, 22)));
}

void QuantMatchingTest::filledTwoTableTakesFirstCandidate_data()
{
    QTest::addColumn<TableClass>("tableClass");
    QTest::addColumn<int>("dc");
    QTest::addColumn<int>("group");
    using C = TableClass;
    // Each row maps a DC value to its group: for example, dc 4 in Dc345 is group 2, and dc 80 in
    // Dc10to80 is group 12.
    QTest::newRow("3") << C::Dc345 << 3 << 1;
    QTest::newRow("4") << C::Dc345 << 4 << 2;
    QTest::newRow("5") << C::Dc345 << 5 << 3;
    QTest::newRow("6") << C::Dc6to18 << 6 << 1;
    QTest::newRow("8") << C::Dc6to18 << 8 << 2;
    QTest::newRow("9") << C::Dc6to18 << 9 << 3;
    QTest::newRow("33") << C::Dc10to80 << 33 << 9;
    QTest::newRow("80") << C::Dc10to80 << 80 << 12;
}

// A flag left set by an earlier segment counts the same as one set now.
void QuantMatchingTest::filledTwoTableTakesFirstCandidate()
{
    QFETCH(TableClass, tableClass);
    QFETCH(int, dc);
    QFETCH(int, group);
    // Row 1 begins with 200 and agrees with nothing, so the choice rests on the DC value and the
    // flag.
    setRows(unknown(quint8(dc)), unknown(200));
    g_state.dqtTwoFilled = 1;
    g_state.dqtLength = 132;
    QVERIFY(matchAt(tableClass, 25));
    QCOMPARE(replacement(132), bytesOf(entry(tableClass, group, 1)));
}

void QuantMatchingTest::twoTableWithoutGroupOrMatchGetsNothing_data()
{
    QTest::addColumn<int>("dc");
    QTest::addColumn<int>("twoFilled");
    // Without the flag, a row 1 that agrees with nothing gives no pair even though dc 3 has a
    // group.
    QTest::newRow("dc 3, nothing alike") << 3 << 0;
    // dc 7 has no two-table group, so the flag makes no difference.
    QTest::newRow("dc 7, no two-table group") << 7 << 0;
    QTest::newRow("dc 7, filled") << 7 << 1;
}

void QuantMatchingTest::twoTableWithoutGroupOrMatchGetsNothing()
{
    QFETCH(int, dc);
    QFETCH(int, twoFilled);
    setRows(unknown(quint8(dc)), unknown(250));
    g_state.dqtTwoFilled = twoFilled;
    lookUp(132);
    QCOMPARE(g_state.dqtSearchPending, 1);
    QVERIFY(buffersUntouched());
}

void QuantMatchingTest::threeTableWithoutGroupGetsNothing_data()
{
    QTest::addColumn<TableClass>("tableClass");
    QTest::addColumn<int>("group");
    using C = TableClass;
    // a two-table candidate's own tables, with a DC value that has no
    // three-table group
    QTest::newRow("5") << C::Dc345 << 3;
    QTest::newRow("6") << C::Dc6to18 << 1;
    QTest::newRow("16") << C::Dc6to18 << 4;
    QTest::newRow("18") << C::Dc6to18 << 5;
    for (int g = 4; g <= 12; ++g)
        QTest::addRow("dc10 group %d", g) << C::Dc10to80 << g;
}

void QuantMatchingTest::threeTableWithoutGroupGetsNothing()
{
    QFETCH(TableClass, tableClass);
    QFETCH(int, group);
    const DqtTableSet& set = entry(tableClass, group, 1);
    // Row 2 repeats table 1, so a three-table search has something to compare in each row.
    setRows(tableAt(tableClass, group, 1, 0), tableAt(tableClass, group, 1, 1),
            tableAt(tableClass, group, 1, 1));
    for (int filled : {0, 1}) {
        g_state.dqtThreeFilled = filled;
        lookUp(197);
        QCOMPARE(g_state.dqtSearchPending, 1);
    }
    // Confirms the chosen candidate is a pair, which is why no triple can answer.
    QVERIFY(set.tableCount == 2);
    QVERIFY(buffersUntouched());
}

void QuantMatchingTest::filledThreeTableAcceptsAnyRow_data()
{
    QTest::addColumn<TableClass>("tableClass");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("candidate");
    QTest::addColumn<int>("row");
    using C = TableClass;
    QTest::newRow("dc345 row 2") << C::Dc345 << 5 << 3 << 2;
    QTest::newRow("dc345 row 1") << C::Dc345 << 4 << 3 << 1;
    QTest::newRow("dc6 q77 row 2") << C::Dc6to18 << 6 << 1 << 2;
    QTest::newRow("dc10 q67 row 0") << C::Dc10to80 << 14 << 1 << 0;
}

void QuantMatchingTest::filledThreeTableAcceptsAnyRow()
{
    QFETCH(TableClass, tableClass);
    QFETCH(int, group);
    QFETCH(int, candidate);
    QFETCH(int, row);
    const DqtTableSet& set = entry(tableClass, group, candidate);
    const quint8 dc = set.table(0)[0];
    // All rows agree only in their first value, then one row is replaced with the real table of
    // the set.
    setRows(unknown(dc), unknown(dc), unknown(dc));
    setRow(row, set.table(row));
    g_state.dqtLength = 197;
    // Without the three-filled flag, one agreeing row is not enough.
    QVERIFY(!matchAt(tableClass, 25));
    g_state.dqtThreeFilled = 1;
    // With the flag raised, that one row finds the whole set, whichever row it is.
    QVERIFY(matchAt(tableClass, 25));
    QCOMPARE(replacement(197), bytesOf(set));
}

void QuantMatchingTest::rowZeroPicksTheGroupForOneTableSegments()
{
    // row 1 holds a table of the DC-4 group, but row 0 begins with 3
    setRows(unknown(3), tableAt(TableClass::Dc345, 2, 5, 0));
    g_state.dqtLength = 67;
    g_state.dqtIndex = 1;
    QVERIFY(!matchAt(TableClass::Dc345, 25));
    // Table 1 of group 1 candidate 5 agrees with the group that row 0 picked, so the match
    // succeeds.
    setRow(1, entry(TableClass::Dc345, 1, 5).table(1));
    QVERIFY(matchAt(TableClass::Dc345, 25));
    QCOMPARE(replacement(67), oneTableImage(entry(TableClass::Dc345, 1, 5), 1));
}

void QuantMatchingTest::oneTableIndexTwoSearchesThreeTableGroupsOnly_data()
{
    QTest::addColumn<TableClass>("tableClass");
    QTest::addColumn<int>("dc");
    // The three-table group searched for the DC value, or 0 when it has none; twoTableGroup
    // supplies the pair whose table 1 must not match.
    QTest::addColumn<int>("group");      // three-table group searched, 0 for none
    QTest::addColumn<int>("twoTableGroup");
    using C = TableClass;
    QTest::newRow("dc345 3") << C::Dc345 << 3 << 4 << 1;
    QTest::newRow("dc345 5") << C::Dc345 << 5 << 0 << 3;
    QTest::newRow("dc6 9") << C::Dc6to18 << 9 << 8 << 3;
    QTest::newRow("dc6 6") << C::Dc6to18 << 6 << 0 << 1;
    QTest::newRow("dc6 16") << C::Dc6to18 << 16 << 0 << 4;
    QTest::newRow("dc6 18") << C::Dc6to18 << 18 << 0 << 5;
    QTest::newRow("dc10 12") << C::Dc10to80 << 12 << 15 << 3;
    QTest::newRow("dc10 13") << C::Dc10to80 << 13 << 0 << 4;
}

void QuantMatchingTest::oneTableIndexTwoSearchesThreeTableGroupsOnly()
{
    QFETCH(TableClass, tableClass);
    QFETCH(int, dc);
    QFETCH(int, group);
    QFETCH(int, twoTableGroup);
    g_state.dqtLength = 67;
    g_state.dqtIndex = 2;
    // a two-table candidate's second table is not looked at through row 2
    setRows(unknown(quint8(dc)), unknown(1), tableAt(tableClass, twoTableGroup, 1, 1));
    QVERIFY(!matchAt(tableClass, 25));
    // DC values with no three-table group stop after the miss.
    if (group == 0)
        return;
    const DqtTableSet& set = entry(tableClass, group, 1);
    // Table 2 of a three-table candidate in row 2 is what index 2 compares.
    setRow(2, set.table(2));
    QVERIFY(matchAt(tableClass, 25));
    QCOMPARE(replacement(67).mid(5), tableOf(set, 2));
}

void QuantMatchingTest::prefixOneDecidedByRowOne_data()
{
    QTest::addColumn<TableClass>("tableClass");
    QTest::addColumn<int>("dc");
    QTest::addColumn<int>("rowOneFirst");
    QTest::addColumn<int>("group");
    // Each row gives the group and candidate expected from the first values of rows 0 and 1.
    QTest::addColumn<int>("candidate"); // 0: no hit
    using C = TableClass;
    QTest::newRow("dc 3, row 1 from 4") << C::Dc345 << 3 << 4 << 1 << 11;
    QTest::newRow("dc 3, row 1 from 3") << C::Dc345 << 3 << 3 << 1 << 1;
    QTest::newRow("dc 18, row 1 from 20") << C::Dc6to18 << 18 << 20 << 5 << 1;
    QTest::newRow("dc 18, row 1 from 19") << C::Dc6to18 << 18 << 19 << 5 << 3;
    // With dc 18, a row 1 beginning with 21 finds nothing, while 19 and 20 each pick a different
    // candidate.
    QTest::newRow("dc 18, row 1 from 21") << C::Dc6to18 << 18 << 21 << 5 << 0;
    QTest::newRow("dc 50, row 1 from 53") << C::Dc10to80 << 50 << 53 << 11 << 1;
    QTest::newRow("dc 50, row 1 from 52") << C::Dc10to80 << 50 << 52 << 11 << 0;
}

void QuantMatchingTest::prefixOneDecidedByRowOne()
{
    QFETCH(TableClass, tableClass);
    QFETCH(int, dc);
    QFETCH(int, rowOneFirst);
    QFETCH(int, group);
    QFETCH(int, candidate);
    setRows(unknown(quint8(dc)), unknown(quint8(rowOneFirst)));
    g_state.dqtLength = 132;
    // Checks both the hit and its absence, and compares the bytes only when a candidate is named.
    QCOMPARE(matchAt(tableClass, 1), candidate != 0);
    if (candidate != 0)
        QCOMPARE(replacement(132), bytesOf(entry(tableClass, group, candidate)));
}

void QuantMatchingTest::dc345Quality88PairAtFullPrefix()
{
    setRows(luminanceAtQuality(88), chrominanceAtQuality(88));
    lookUp(132);
    // The quality-88 pair sits at Dc345 group 2 candidate 4 and matches at the full prefix.
    QCOMPARE(replacement(132), bytesOf(entry(TableClass::Dc345, 2, 4)));
    QCOMPARE(replacement(132), bytesOf(qualityPair(88)));
}

void QuantMatchingTest::dc6Quality50PairWithAnyFlag()
{
    // The same quality-50 pair must be found with the two-filled flag cleared and raised.
    for (int filled : {0, 1}) {
        resetExchange();
        setRows(luminanceAtQuality(50), chrominanceAtQuality(50));
        g_state.dqtTwoFilled = filled;
        lookUp(132);
        QCOMPARE(replacement(132), bytesOf(entry(TableClass::Dc6to18, 4, 5)));
    }
}

void QuantMatchingTest::dc6TriplesOfQuality75And76()
{
    for (int filled : {0, 1}) {
        resetExchange();
        setRowsFrom(qualityTriple(75));
        g_state.dqtThreeFilled = filled;
        lookUp(197);
        // The quality-75 triple resolves to group 7 candidate 3 either way; quality 76 then gives
        // candidate 2.
        QCOMPARE(replacement(197), bytesOf(entry(TableClass::Dc6to18, 7, 3)));
    }
    resetExchange();
    setRowsFrom(qualityTriple(76));
    lookUp(197);
    QCOMPARE(replacement(197), bytesOf(entry(TableClass::Dc6to18, 7, 2)));
}

void QuantMatchingTest::dc6IndexOneAnsweredByChrominance()
{
    // Row 0 begins with 8, routing to Dc6to18; the quality-75 chrominance table in row 1 answers
    // index 1.
    setRows(unknown(8), chrominanceAtQuality(75));
    lookUp(67, 2, 1);
    QCOMPARE(replacement(67), oneTableImage(qualityPair(75), 1));
}

void QuantMatchingTest::dc10Group32NeedsRowOneToBegin33()
{
    const DqtTableSet& set = entry(TableClass::Dc10to80, 8, 1);
    for (int filled : {0, 1}) {
        resetExchange();
        // Table 0 of group 8 candidate 1 with a row 1 beginning with 33 finds the set, with the
        // flag cleared or raised.
        setRows(tableAt(TableClass::Dc10to80, 8, 1, 0), unknown(33));
        g_state.dqtTwoFilled = filled;
        lookUp(132);
        QCOMPARE(replacement(132), bytesOf(set));

        resetExchange();
        // The set's own two tables do not lead back to it and leave the search pending.
        setRowsFrom(set);
        g_state.dqtTwoFilled = filled;
        lookUp(132);
        QCOMPARE(g_state.dqtSearchPending, 1);
    }
}

void QuantMatchingTest::dc10FilledRowOneAloneFindsQuality70()
{
    // Row 0 begins with 10 and agrees with nothing else; with the flag raised, row 1's chrominance
    // table finds the quality-70 pair.
    setRows(unknown(10), chrominanceAtQuality(70));
    g_state.dqtTwoFilled = 1;
    lookUp(132);
    QCOMPARE(replacement(132), bytesOf(qualityPair(70)));
}

void QuantMatchingTest::dc10Quality67TripleWithAndWithoutFlag()
{
    setRowsFrom(qualityTriple(67));
    lookUp(197);
    QCOMPARE(replacement(197), bytesOf(entry(TableClass::Dc10to80, 14, 1)));

    resetExchange();
    // Only row 0 agrees; rows 1 and 2 begin with 11, and with the three-filled flag raised,
    // matchAt still returns the quality-67 triple.
    setRows(luminanceAtQuality(67), unknown(11), unknown(11));
    g_state.dqtThreeFilled = 1;
    g_state.dqtLength = 197;
    QVERIFY(matchAt(TableClass::Dc10to80, 25));
    QCOMPARE(replacement(197), bytesOf(qualityTriple(67)));
}

// The rewrite advances the index between the two segments, not the library.
void QuantMatchingTest::dc10TwoOneTableSegmentsInTurn()
{
    const DqtTableSet& set = entry(TableClass::Dc10to80, 5, 1);
    setRows(tableAt(TableClass::Dc10to80, 5, 1, 0), tableAt(TableClass::Dc10to80, 5, 1, 1));
    // Index 0 yields table 0 of group 5 candidate 1, and index 1 then yields table 1 from the same
    // rows.
    lookUp(67, 2, 0);
    QCOMPARE(g_state.dqtIndex, 0);
    QCOMPARE(replacement(67), oneTableImage(set, 0));
    lookUp(67, 2, 1);
    QCOMPARE(g_state.dqtIndex, 1);
    QCOMPARE(replacement(67), oneTableImage(set, 1));
}

QTEST_GUILESS_MAIN(QuantMatchingTest)
#include "tst_quant_matching.moc"
