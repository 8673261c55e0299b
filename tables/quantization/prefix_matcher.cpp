/*
 * Looks up a damaged DQT segment in catalogues of known table sets by comparing the first
 * prefixLength bytes of the segment's signature rows with the catalogue tables. The segment's
 * state is read from g_state. A length of 67 marks a single table whose row is chosen by index;
 * other lengths are compared with multi-table sets. A hit copies catalogue bytes into one of
 * g_state's replacement buffers, clears dqtSearchPending and returns that buffer. A miss sets
 * dqtSearchPending and returns noResult. matchFlat scans a plain list, while matchGrouped first
 * picks a group by the first byte of row 0 and by table count.
 */
#include "prefix_matcher.h"

#include "engine/run/global_state.h"

#include <cstring>

namespace quant {

namespace {

// noResult returns this byte's address: a non-null pointer to 0. Inside this file, nullptr instead
// means "no hit here, try the next candidate".
const quint8 kNoResult = 0;

// The inputs of one call, copied so that the walk sees one consistent state.
struct Search {
    quint8 rows[3][kSignatureLength];
    int length;
    int index;
    bool twoFilled;
    bool threeFilled;
    // validPrefix keeps this between 1 and kSignatureLength, so memcmp never reads past a row.
    int prefix;

    bool matches(int row, const DqtTableSet& set, int table) const
    {
        return std::memcmp(rows[row], set.table(table), static_cast<size_t>(prefix)) == 0;
    }
    bool oneTable() const { return length == 67; }
};

Search readState(int prefixLength)
{
    Search s{};
    std::memcpy(s.rows, g_state.dqtSignature, sizeof s.rows);
    s.length = g_state.dqtLength;
    s.index = g_state.dqtIndex;
    // The flags are held as integers in g_state, and only the value 1 counts as set.
    s.twoFilled = g_state.dqtTwoFilled == 1;
    s.threeFilled = g_state.dqtThreeFilled == 1;
    s.prefix = prefixLength;
    return s;
}

bool knownLength(int length)
{
    return length == 67 || length == 132 || length == 197;
}

bool validPrefix(int prefixLength)
{
    return prefixLength >= 1 && prefixLength <= kSignatureLength;
}

const quint8* miss()
{
    g_state.dqtSearchPending = 1;
    return noResult();
}

const quint8* takeWhole(const DqtTableSet& set)
{
    // A two-table set goes to dqtReplacement2; any other count goes to dqtReplacement3.
    quint8* buffer = set.tableCount == 2 ? g_state.dqtReplacement2 : g_state.dqtReplacement3;
    std::memcpy(buffer, set.bytes, static_cast<size_t>(set.size()));
    g_state.dqtSearchPending = 0;
    return buffer;
}

// The five image bytes in front of the table and the table itself.
const quint8* takeOneTable(const DqtTableSet& set, int table)
{
    std::memcpy(g_state.dqtReplacement1, set.table(table) - 5, kOneTableSize);
    g_state.dqtSearchPending = 0;
    return g_state.dqtReplacement1;
}

// Row `row` against t0, t1 (and t2); the first table it matches, or -1.
int firstMatchingTable(const Search& s, int row, const DqtTableSet& set)
{
    // The first table in set order wins; a row that agrees with both t0 and t1 takes t0.
    for (int t = 0; t < set.tableCount; ++t) {
        if (s.matches(row, set, t))
            return t;
    }
    return -1;
}

bool allRowsMatch(const Search& s, const DqtTableSet& set)
{
    for (int t = 0; t < set.tableCount; ++t) {
        if (!s.matches(t, set, t))
            return false;
    }
    return true;
}

bool anyRowMatches(const Search& s, const DqtTableSet& set)
{
    for (int t = 0; t < set.tableCount; ++t) {
        if (s.matches(t, set, t))
            return true;
    }
    return false;
}

bool filledFor(const Search& s, const DqtTableSet& set)
{
    return set.tableCount == 2 ? s.twoFilled : s.threeFilled;
}

// A whole-segment test of a candidate of the segment's own kind.
bool segmentMatches(const Search& s, const DqtTableSet& set, bool bothRequired)
{
    // When the flag for the set's kind is set and the entry does not require every row, one row
    // agreeing with its own table suffices. For example, a three-table set whose row 1 matches
    // table 1 is then a hit.
    if (filledFor(s, set) && !bothRequired)
        return anyRowMatches(s, set);
    return allRowsMatch(s, set);
}

// Which candidates a one-table segment of this index is compared with.
bool oneTableTakesPart(int index, const DqtTableSet& set)
{
    // Index 0 or 1 is compared with every set, index 2 only with three-table sets, and any other
    // index with none.
    return index == 0 || index == 1 || (index == 2 && set.tableCount == 3);
}

const quint8* oneTableHit(const Search& s, const DqtTableSet& set)
{
    // The row picked by the segment's index is compared with every table of the set, not only the
    // table of the same number.
    const int table = firstMatchingTable(s, s.index, set);
    return table < 0 ? nullptr : takeOneTable(set, table);
}

const CandidateGroup* findGroup(const GroupedCatalogue& catalogue, quint8 dc, int tableCount)
{
    for (int g = 0; g < catalogue.count; ++g) {
        const CandidateGroup& group = catalogue.groups[g];
        if (group.dcValue == dc && group.tableCount == tableCount)
            return &group;
    }
    return nullptr;
}

const quint8* searchTwoTableGroup(const Search& s, const CandidateGroup& group)
{
    // In a two-table group, a single table is looked up only for index 0 or 1.
    if (s.oneTable()) {
        if (s.index != 0 && s.index != 1)
            return nullptr;
        for (int c = 0; c < group.count; ++c) {
            if (const quint8* hit = oneTableHit(s, group.candidates[c]))
                return hit;
        }
        return nullptr;
    }
    // Under this rule only row 0 against table 0 and the first byte of row 1 decide; twoFilled and
    // the rest of row 1 are not used.
    if (group.twoFilledRule == TwoFilledRule::Row1FirstValue) {
        for (int c = 0; c < group.count; ++c) {
            const DqtTableSet& set = group.candidates[c];
            if (s.matches(0, set, 0) && s.rows[1][0] == group.row1FirstValue)
                return takeWhole(set);
        }
        return nullptr;
    }
    // When twoFilled is set, the first candidate is taken without any comparison. An empty group
    // returns nullptr, which leaves the caller to go on.
    if (s.twoFilled && group.twoFilledRule == TwoFilledRule::TakeFirst)
        return group.count > 0 ? takeWhole(group.candidates[0]) : nullptr;
    for (int c = 0; c < group.count; ++c) {
        const DqtTableSet& set = group.candidates[c];
        if (segmentMatches(s, set, false))
            return takeWhole(set);
    }
    return nullptr;
}

const quint8* searchThreeTableGroup(const Search& s, const CandidateGroup& group)
{
    for (int c = 0; c < group.count; ++c) {
        const DqtTableSet& set = group.candidates[c];
        if (s.oneTable()) {
            if (const quint8* hit = oneTableHit(s, set))
                return hit;
        } else if (segmentMatches(s, set, false)) {
            return takeWhole(set);
        }
    }
    return nullptr;
}

} // namespace

const quint8* noResult()
{
    return &kNoResult;
}

const quint8* matchFlat(const FlatCatalogue& catalogue, int prefixLength)
{
    // One copy of the state serves the whole walk, so every candidate is judged against the same
    // rows and flags.
    const Search s = readState(prefixLength);
    if (!knownLength(s.length) || !validPrefix(prefixLength))
        return miss();
    for (int e = 0; e < catalogue.count; ++e) {
        const DqtTableSet& set = catalogue.entries[e];
        if (s.oneTable()) {
            if (!oneTableTakesPart(s.index, set))
                continue;
            if (const quint8* hit = oneTableHit(s, set))
                return hit;
        } else if (set.size() == s.length + 2) {
            if (segmentMatches(s, set, e == catalogue.bothTablesRequiredAt))
                return takeWhole(set);
        }
    }
    return miss();
}

const quint8* matchGrouped(const GroupedCatalogue& catalogue, int prefixLength)
{
    const Search s = readState(prefixLength);
    if (!knownLength(s.length) || !validPrefix(prefixLength))
        return miss();
    // The first byte of row 0 picks the candidate group, so damage to that byte leads straight to
    // a miss.
    const quint8 dc = s.rows[0][0];
    // Lengths 67 and 132 try the two-table group first. On a miss there, 132 ends, while 67 may
    // still go on to the three-table group.
    if (s.length != 197) {
        if (const CandidateGroup* group = findGroup(catalogue, dc, 2)) {
            if (const quint8* hit = searchTwoTableGroup(s, *group))
                return hit;
        }
        if (s.length == 132)
            return miss();
    }
    // A single table reaches the three-table group only for index 0 to 2.
    const bool threeTablesCompared = s.length == 197 || (s.index >= 0 && s.index <= 2);
    if (threeTablesCompared) {
        if (const CandidateGroup* group = findGroup(catalogue, dc, 3)) {
            if (const quint8* hit = searchThreeTableGroup(s, *group))
                return hit;
        }
    }
    return miss();
}

} // namespace quant
