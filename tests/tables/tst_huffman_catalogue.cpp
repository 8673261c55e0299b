/*
 * Checks the known-DHT catalogue kKnownDhtSegments as data: for each length field its entry count,
 * table layouts, key length and leading bytes, all written out here, and that every table forms a
 * valid Huffman code. tablesOf splits a segment into its tables by the ISO/IEC 10918-1 layout, and
 * layoutOf renders them as "class/identifier:value count". Entries are named by length field and
 * by number from 1 in catalogue order, and indexOf maps that name to an index. The lookup tests
 * feed whole or altered entries to lookUpDhtSegment and compare dhtReplacement with the entry
 * expected back.
 */
#include "engine/run/global_state.h"
#include "huffman_lookup.h"
#include "tables/huffman/known_dht_segment.h"
#include "tables/huffman/typical_huffman_tables.h"

#include <QtTest>

#include <map>
#include <set>

using namespace typical_huffman;

namespace {

// Entries per length field, in catalogue order: the tables of each entry as
// "class/identifier:value count".
const std::map<int, QStringList>& expectedLayouts()
{
    static const std::map<int, QStringList> layouts = [] {
        std::map<int, QStringList> m;
        // Each item of classes is one entry holding a single table, whose value count is the
        // length field less 19 (two length bytes, the class byte and 16 counts); for example, {25}
        // with {"01", "01"} makes two entries "01:6".
        auto single = [&m](std::initializer_list<int> lengths, const QStringList& classes) {
            for (int length : lengths)
                for (const QString& c : classes)
                    m[length] << QString("%1:%2").arg(c).arg(length - 19);
        };
        single({25}, {"01", "01"});
        single({26}, {"01", "01", "01"});
        single({27}, {"00", "01", "01"});
        single({28}, {"00", "00", "00", "00", "00"});
        single({29}, {"00", "00", "00", "00", "00", "00"});
        single({30}, {"01", "01"});
        single({31}, {"00", "01", "00", "00"});
        single({32, 34, 35, 37, 38, 40, 41, 43, 46, 47, 49, 50, 57, 65}, {"11"});
        single({42, 45, 48, 53, 54, 55}, {"11", "11"});
        single({51, 60, 62, 64, 82, 87, 94, 105}, {"10"});
        single({56, 181}, {"10", "11"});
        single({58, 61, 63, 71, 74, 75, 84}, {"10", "10"});
        single({69, 76, 79}, {"10", "10", "10"});
        single({70, 73, 78}, {"10", "11", "10"});
        // Entries with several tables are written out in segment order; 2 plus 17 per table plus
        // the value counts gives the length field, for example 152 = 2 + 68 + 10 + 6 + 44 + 22.
        m[152] << "00:10 01:6 10:44 11:22";
        m[156] << "00:8 01:5 10:46 11:27";
        m[158] << "00:9 01:7 10:50 11:22";
        m[162] << "00:9 01:7 10:52 11:24";
        m[163] << "00:10 01:8 10:44 11:31";
        m[165] << "00:8 01:5 10:53 11:29" << "00:8 01:7 10:51 11:29";
        m[166] << "00:10 01:7 10:52 11:27";
        m[167] << "00:9 01:8 10:45 11:35";
        m[169] << "00:8 01:7 10:56 11:28";
        m[173] << "00:9 01:7 10:53 11:34";
        m[175] << "00:9 01:9 10:46 11:41";
        m[176] << "00:9 01:8 10:57 11:32";
        m[186] << "00:9 01:6 10:63 11:38";
        m[188] << "00:9 01:6 10:79 11:24";
        m[190] << "00:9 01:8 10:65 11:38";
        m[191] << "00:11 10:67 01:7 11:36";
        m[192] << "00:10 01:8 10:64 11:40";
        m[194] << "00:8 01:7 10:67 11:42";
        m[197] << "00:9 01:9 10:59 11:50";
        m[202] << "00:10 10:68 01:9 11:45";
        m[206] << "00:12 01:11 10:55 11:58";
        m[210] << "00:12 01:11 10:58 11:59";
        m[212] << "00:12 10:72 01:10 11:48" << "00:12 10:71 01:10 11:49";
        m[216] << "00:12 01:11 10:63 11:60";
        m[217] << "00:12 01:10 10:68 11:57";
        m[221] << "00:12 10:73 01:11 11:55";
        m[234] << "00:12 01:11 10:79 11:62";
        m[238] << "00:12 10:79 01:11 11:66";
        m[239] << "00:9 01:7 10:33 11:52 12:10 13:24";
        m[244] << "00:10 01:6 10:35 11:65 12:41";
        m[248] << "00:10 01:9 10:33 11:61 12:48";
        m[251] << "00:10 01:7 10:34 11:55 12:18 13:23";
        m[252] << "00:12 01:10 10:97 11:63";
        m[257] << "00:10 01:8 10:37 11:69 12:46";
        m[259] << "00:9 01:7 10:36 11:56 12:23 13:24";
        m[295] << "00:12 01:11 10:122 11:80";
        m[319] << "00:12 01:12 10:114 11:111";
        // Length 418 has seven entries; the first and the fourth order their tables differently
        // from the other five.
        m[418] << "00:12 10:162 01:12 11:162";
        for (int i = 0; i < 2; ++i)
            m[418] << "00:12 01:12 10:162 11:162";
        m[418] << "01:12 11:162 00:12 10:162";
        for (int i = 0; i < 3; ++i)
            m[418] << "00:12 01:12 10:162 11:162";
        return m;
    }();
    return layouts;
}

int expectedKeyLength(int lengthField)
{
    // The default of 21 bytes covers the marker, the length field, the class byte and the 16
    // counts of the first table. The shortest lengths take the whole segment (25 → 27 bytes, 26 →
    // 28, 27 → 29) or all of it but its end (28 → 29 of 30 bytes, 29 → 29 of 31).
    static const std::map<int, int> special{{25, 27}, {26, 28}, {27, 29}, {28, 29}, {29, 29}, {30, 25},
                                            {32, 25}, {31, 24}, {181, 24}, {212, 24}};
    const auto it = special.find(lengthField);
    return it == special.end() ? 21 : it->second;
}

struct ParsedTable {
    int classAndId;
    QByteArray counts;
    QByteArray values;
};

// The tables of a segment; an empty list when they do not fill it exactly.
QVector<ParsedTable> tablesOf(const QByteArray& segment)
{
    QVector<ParsedTable> tables;
    // Starts past the marker and the length field; the length field itself is not compared with
    // the segment's size.
    int pos = 4;
    while (pos + 17 <= segment.size()) {
        ParsedTable table{quint8(segment[pos]), segment.mid(pos + 1, 16), {}};
        int valueCount = 0;
        for (char c : table.counts)
            valueCount += quint8(c);
        table.values = segment.mid(pos + 17, valueCount);
        if (table.values.size() != valueCount)
            return {};
        tables.append(table);
        pos += 17 + valueCount;
    }
    // Leftover bytes shorter than a table header make the whole result empty, as do counts that
    // promise more values than remain.
    return pos == segment.size() ? tables : QVector<ParsedTable>();
}

QString layoutOf(const QVector<ParsedTable>& tables)
{
    QStringList items;
    for (const ParsedTable& t : tables)
        items << QString("%1:%2").arg(t.classAndId, 2, 16, QChar('0')).arg(t.values.size());
    return items.join(' ');
}

// A prefix code whose all-ones code of the longest length stays unused, as
// ISO/IEC 10918-1 requires.
bool countsFormValidCode(const QByteArray& counts)
{
    // Each code of length L takes 2^(16 − L) of the 2^16 sixteen-bit patterns, and the sum must
    // stay below 2^16; the counts 0,1,5,1,1,1,1,1,1 use 16384 + 40960 + 4096 + 2048 + 1024 + 512 +
    // 256 + 128 = 65408, which leaves 128 free.
    qint64 used = 0;
    for (int length = 1; length <= 16; ++length)
        used += qint64(quint8(counts[length - 1])) << (16 - length);
    return used < (qint64(1) << 16);
}

bool valuesAreValid(const ParsedTable& table)
{
    const bool dc = (table.classAndId >> 4) == 0;
    std::set<int> seen;
    for (char c : table.values) {
        const int v = quint8(c);
        const int size = v & 0x0F;
        // DC values are size categories 0 to 11; AC values are end-of-block 0x00, the sixteen-zero
        // run 0xF0, or a run in the high nibble with a size from 1 to 10 in the low one, so 0x3A
        // passes and 0x30 fails.
        const bool valid = dc ? v <= 11 : (v == 0x00 || v == 0xF0 || (size >= 1 && size <= 10));
        // A value repeated within one table also fails.
        if (!valid || !seen.insert(v).second)
            return false;
    }
    return true;
}

QByteArray entryBytes(const KnownDhtSegment& entry)
{
    return QByteArray(reinterpret_cast<const char*>(entry.segment), entry.size());
}

// Index in the catalogue of entry 'number' (from 1) of a length field.
int indexOf(int lengthField, int number)
{
    int seen = 0;
    // Numbers count only entries with this length field, and the result is -1 when there are fewer
    // entries than number.
    for (std::size_t i = 0; i < kKnownDhtSegments.size(); ++i)
        if (int(kKnownDhtSegments[i].lengthField()) == lengthField && ++seen == number)
            return int(i);
    return -1;
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

// The catalogue as data: its entries per length, their layouts, keys and
// codes, its fixed members, and that every entry is found for itself.
class HuffmanCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void entriesPerLength();
    void layoutsAndKeys();
    void everyTableIsAValidCode();
    void typicalEntries_data();
    void typicalEntries();
    void fixedLeadingBytes_data();
    void fixedLeadingBytes();
    void segmentEqualToAnEntry_data();
    void segmentEqualToAnEntry();
    void shortSegmentsWithChangedLastValues_data();
    void shortSegmentsWithChangedLastValues();
};

void HuffmanCatalogueTest::entriesPerLength()
{
    std::map<int, int> counts;
    int previous = 0;
    for (const KnownDhtSegment& entry : kKnownDhtSegments) {
        // Lengths never fall, so the entries of one length sit together and their numbering
        // matches the order in expectedLayouts.
        QVERIFY2(int(entry.lengthField()) >= previous, "entries are grouped by ascending length");
        previous = int(entry.lengthField());
        ++counts[previous];
    }
    // There must be 88 distinct lengths and 141 entries, and each length must have as many entries
    // as expectedLayouts lists for it.
    QCOMPARE(int(counts.size()), 88);
    for (const auto& [length, layouts] : expectedLayouts())
        QCOMPARE(counts[length], layouts.size());
    QCOMPARE(int(kKnownDhtSegments.size()), 141);
}

void HuffmanCatalogueTest::layoutsAndKeys()
{
    std::map<int, int> number;
    for (const KnownDhtSegment& entry : kKnownDhtSegments) {
        const int length = int(entry.lengthField());
        const QString where = QString("length %1 entry %2").arg(length).arg(number[length] + 1);
        QCOMPARE(entry.segment[0], quint8(0xFF));
        QCOMPARE(entry.segment[1], quint8(0xC4));
        // 420 bytes is the 418 length field plus the two marker bytes.
        QVERIFY2(entry.size() <= 420, qPrintable(where));
        QVERIFY2(entry.keyLength == expectedKeyLength(length), qPrintable(where));
        // No key reaches past 29 bytes or past the end of its segment.
        QVERIFY2(entry.keyLength <= qMin(29, entry.size()), qPrintable(where));
        const QVector<ParsedTable> tables = tablesOf(entryBytes(entry));
        QVERIFY2(!tables.isEmpty(), qPrintable(where + ": tables do not fill the segment"));
        // number[length]++ steps through that length's expected layouts as its entries come.
        QCOMPARE(layoutOf(tables), expectedLayouts().at(length).at(number[length]++));
        QCOMPARE(entry.holdsSeveralTables(), tables.size() > 1);
    }
}

void HuffmanCatalogueTest::everyTableIsAValidCode()
{
    // A segment that its tables do not fill yields no tables here; layoutsAndKeys reports it.
    for (const KnownDhtSegment& entry : kKnownDhtSegments)
        for (const ParsedTable& table : tablesOf(entryBytes(entry))) {
            const QString where = QString("length %1, table %2").arg(entry.lengthField()).arg(table.classAndId, 2, 16);
            QVERIFY2(countsFormValidCode(table.counts), qPrintable(where));
            QVERIFY2(valuesAreValid(table), qPrintable(where));
        }
}

void HuffmanCatalogueTest::typicalEntries_data()
{
    QTest::addColumn<int>("lengthField");
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("segment");
    // The standard DC segments each hold one 12-value table (length 31), and the AC ones one
    // 162-value table (length 181).
    QTest::newRow("31/1 K.3") << 31 << 1 << toBytes(kLuminanceDcSegment);
    QTest::newRow("31/2 K.4") << 31 << 2 << toBytes(kChrominanceDcSegment);
    QTest::newRow("181/1 K.5") << 181 << 1 << toBytes(kLuminanceAcSegment);
    QTest::newRow("181/2 K.6") << 181 << 2 << toBytes(kChrominanceAcSegment);
    QTest::newRow("418/1") << 418 << 1 << toBytes(kLuminancePairFirstSegment);
    QTest::newRow("418/4") << 418 << 4 << toBytes(kChrominancePairFirstSegment);
    QTest::newRow("418/6") << 418 << 6 << toBytes(kDcTablesFirstSegment);
}

void HuffmanCatalogueTest::typicalEntries()
{
    QFETCH(int, lengthField);
    QFETCH(int, number);
    QFETCH(QByteArray, segment);
    QCOMPARE(entryBytes(kKnownDhtSegments[std::size_t(indexOf(lengthField, number))]), segment);
}

void HuffmanCatalogueTest::fixedLeadingBytes_data()
{
    QTest::addColumn<int>("lengthField");
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("leading");
    // 165/1 and 165/2, and likewise 418/2 and 418/5, share their first 21 bytes, which are the
    // whole key at those lengths; segmentEqualToAnEntry_data lists these pairs.
    QTest::newRow("25/1") << 25 << 1 << hex("ffc400190100030101010000000000000000000000010203040005");
    QTest::newRow("25/2") << 25 << 2 << hex("ffc400190101010101010100000000000000000000000102030405");
    QTest::newRow("30/1") << 30 << 1 << hex("ffc4001e010001050101010101000000000000000003000102");
    QTest::newRow("31/3") << 31 << 3 << hex("ffc4001f0000010402030101000000000000000000040203");
    QTest::newRow("165/1") << 165 << 1 << hex("ffc400a50000020301010100000000000000000000");
    QTest::newRow("165/2") << 165 << 2 << hex("ffc400a50000020301010100000000000000000000");
    QTest::newRow("212/1") << 212 << 1 << hex("ffc400d40000000603010101000000000000000000000102");
    QTest::newRow("212/2") << 212 << 2 << hex("ffc400d40000000603010101000000000000000000000104");
    QTest::newRow("418/2") << 418 << 2 << hex("ffc401a20000000602030100000000000000000000");
    QTest::newRow("418/5") << 418 << 5 << hex("ffc401a20000000602030100000000000000000000");
    QTest::newRow("418/7") << 418 << 7 << hex("ffc401a2000001050101010101010000000000000003000102");
}

void HuffmanCatalogueTest::fixedLeadingBytes()
{
    QFETCH(int, lengthField);
    QFETCH(int, number);
    QFETCH(QByteArray, leading);
    // Each pattern covers at least the first table's header.
    QVERIFY(leading.size() >= 21);
    QCOMPARE(entryBytes(kKnownDhtSegments[std::size_t(indexOf(lengthField, number))]).left(leading.size()), leading);
}

// A segment equal to an entry gets that entry, except where an earlier entry
// has the same key: with several DHT segments in the file the key alone
// decides; with one, the further table headers tell the entries apart.
void HuffmanCatalogueTest::segmentEqualToAnEntry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("segmentCount");
    QTest::addColumn<int>("expected");
    // Maps the (length, number) of an entry whose key an earlier entry of the same length already
    // has to that earlier entry's number, for example 418/5 to 418/2.
    const std::map<std::pair<int, int>, int> keyTakenEarlier{
        {{165, 2}, 1}, {{418, 5}, 2}, {{418, 6}, 1}, {{418, 7}, 1}};
    std::map<int, int> number;
    for (int i = 0; i < int(kKnownDhtSegments.size()); ++i) {
        const int length = int(kKnownDhtSegments[std::size_t(i)].lengthField());
        const int n = ++number[length];
        const auto earlier = keyTakenEarlier.find({length, n});
        const int severalExpected = earlier == keyTakenEarlier.end() ? i : indexOf(length, earlier->second);
        // A count of 4 stands for several segments, and each entry gets both rows.
        QTest::addRow("%d/%d, several segments", length, n) << i << 4 << severalExpected;
        QTest::addRow("%d/%d, one segment", length, n) << i << 1 << i;
    }
}

void HuffmanCatalogueTest::segmentEqualToAnEntry()
{
    QFETCH(int, index);
    QFETCH(int, segmentCount);
    QFETCH(int, expected);
    lookUpDhtSegment(entryBytes(kKnownDhtSegments[std::size_t(index)]), segmentCount);
    QCOMPARE(dhtReplacement(), entryBytes(kKnownDhtSegments[std::size_t(expected)]));
}

// The shortest segments are keyed by all or nearly all of their bytes: a
// changed value inside the key finds nothing, one past it is restored.
void HuffmanCatalogueTest::shortSegmentsWithChangedLastValues_data()
{
    QTest::addColumn<int>("lengthField");
    QTest::addColumn<int>("changedValues");
    QTest::addColumn<bool>("restored");
    QTest::newRow("25, last value") << 25 << 1 << false;
    QTest::newRow("26, last value") << 26 << 1 << false;
    QTest::newRow("27, last value") << 27 << 1 << false;
    QTest::newRow("28, last value") << 28 << 1 << true;
    QTest::newRow("28, last two values") << 28 << 2 << false;
    QTest::newRow("29, last two values") << 29 << 2 << true;
    QTest::newRow("29, last three values") << 29 << 3 << false;
}

void HuffmanCatalogueTest::shortSegmentsWithChangedLastValues()
{
    QFETCH(int, lengthField);
    QFETCH(int, changedValues);
    QFETCH(bool, restored);
    // Uses entry 1 of each length; by expectedKeyLength, a length-28 entry (30 bytes) has only its
    // last byte outside the key, and a length-29 entry (31 bytes) has its last two outside it.
    const QByteArray entry = entryBytes(kKnownDhtSegments[std::size_t(indexOf(lengthField, 1))]);
    QByteArray changed = entry;
    for (int i = 1; i <= changedValues; ++i)
        changed[changed.size() - i] = char(0x0E);  // no DC category
    // With four segments the key alone decides, and an unmatched key leaves the replacement empty.
    lookUpDhtSegment(changed, 4);
    QCOMPARE(dhtReplacement(), restored ? entry : QByteArray());
}

// No GUI application object is made, since these checks need none.
QTEST_GUILESS_MAIN(HuffmanCatalogueTest)
#include "tst_huffman_catalogue.moc"
