/*
 * Tests when lookUpDhtSegment and Hoffmann::MatchKnownTable swap a DHT segment for a catalogued
 * one. The results are read back from the exchange fields in g_state. Before each test, init
 * spoils dhtReplacementSize and dhtReplacement and zeroes the stored table offsets and headers. A
 * call that leaves the exchange untouched therefore shows as size -1 or as 0xAB bytes. The rows
 * vary the length field, the segment count (1 for a file with one DHT segment, more for several),
 * damaged key or value bytes, and the stored header positions.
 */
#include "engine/run/global_state.h"
#include "huffman_lookup.h"
#include "tables/huffman/hoffmann.h"
#include "tables/huffman/known_dht_segment.h"
#include "tables/huffman/typical_huffman_tables.h"

#include <QtTest>

#include <cstring>

using namespace typical_huffman;

namespace {

// Marks the exchange fields so that a call that does not answer shows.
void spoilExchange()
{
    // Every answer the tests expect sets 0 or a real size, so -1 left here means the call never
    // wrote the size.
    g_state.dhtReplacementSize = -1;
    // The 0xAB fill lets a test see that a miss copied nothing into the buffer.
    std::memset(g_state.dhtReplacement, 0xAB, sizeof g_state.dhtReplacement);
}

// Overwrites bytes 2 and 3, the big-endian length after the FF C4 marker. Bits above 16 are lost
// by the char casts. For example, 418 becomes 0x01 0xA2.
QByteArray withLengthField(QByteArray segment, int lengthField)
{
    segment[2] = char(lengthField >> 8);
    segment[3] = char(lengthField);
    return segment;
}

// The four bodies add up to 29 + 29 + 179 + 179 = 416 bytes, plus 2 for the length itself, giving
// 418. The whole segment is then 420 bytes, the size the header-position rows rely on.
QByteArray fourTablesInOrder(const QByteArray& first, const QByteArray& second, const QByteArray& third,
                             const QByteArray& fourth)
{
    // Each single-table segment contributes its table without marker and length.
    return withLengthField(first + second.mid(4) + third.mid(4) + fourth.mid(4), 418);
}

} // namespace

// The matcher swaps a DHT segment for a catalogued one by length field, key
// bytes and, for a file with a single DHT segment, the further table headers.
class HuffmanMatcherTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void lengthWithoutEntriesGivesNoReplacement_data();
    void lengthWithoutEntriesGivesNoReplacement();
    void singleTableSegments_data();
    void singleTableSegments();
    void damagedValuesBeyondTheKeyAreReplaced();
    void damagedKeyGivesNoReplacement();
    void severalSegmentsSeeOnlyTheFirstTable_data();
    void severalSegmentsSeeOnlyTheFirstTable();
    void oneSegmentChoosesByTableHeaders_data();
    void oneSegmentChoosesByTableHeaders();
    void missAfterHitKeepsTheBuffer();
    void headerPositionsOutsideTheEntry_data();
    void headerPositionsOutsideTheEntry();
};

// Qt Test runs this before every test function, so no test sees exchange contents or header
// positions left by another.
void HuffmanMatcherTest::init()
{
    spoilExchange();
    // Clears the offsets and headers that headerPositionsOutsideTheEntry fills, so they cannot
    // confirm an entry in a later test.
    std::memset(g_state.dhtTableOffset, 0, sizeof g_state.dhtTableOffset);
    std::memset(g_state.dhtTableHeader, 0, sizeof g_state.dhtTableHeader);
}

void HuffmanMatcherTest::lengthWithoutEntriesGivesNoReplacement_data()
{
    QTest::addColumn<int>("lengthField");
    // Each length sits one off a catalogued one (180 and 182 around a single AC table, 417 and 419
    // around 418) or is a whole segment size rather than a length field (33, 420). 0, 2 and 0xFFFF
    // cover the extremes.
    for (int length : {0, 2, 24, 33, 104, 180, 182, 417, 419, 420, 0xFFFF})
        QTest::newRow(qPrintable(QString::number(length))) << length;
}

void HuffmanMatcherTest::lengthWithoutEntriesGivesNoReplacement()
{
    QFETCH(int, lengthField);
    // The body stays that of a catalogued four-table entry, so a miss can only come from the
    // length field.
    const QByteArray segment = withLengthField(toBytes(kLuminancePairFirstSegment), lengthField);
    // Checks both the one-segment mode (1) and the several-segment mode (4).
    for (int segmentCount : {1, 4}) {
        spoilExchange();
        lookUpDhtSegment(segment, segmentCount);
        // Size 0 rather than the spoiled -1 shows that the call answered with a miss.
        QCOMPARE(g_state.dhtReplacementSize, 0);
        QCOMPARE(quint8(g_state.dhtReplacement[0]), quint8(0xAB));
    }
}

void HuffmanMatcherTest::singleTableSegments_data()
{
    QTest::addColumn<QByteArray>("segment");
    QTest::addColumn<int>("segmentCount");
    QTest::newRow("luminance DC") << toBytes(kLuminanceDcSegment) << 4;
    QTest::newRow("chrominance DC") << toBytes(kChrominanceDcSegment) << 4;
    QTest::newRow("luminance AC") << toBytes(kLuminanceAcSegment) << 4;
    QTest::newRow("chrominance AC") << toBytes(kChrominanceAcSegment) << 4;
    // A single-table length ignores the one-segment mode.
    QTest::newRow("luminance DC, only segment") << toBytes(kLuminanceDcSegment) << 1;
    QTest::newRow("chrominance AC, only segment") << toBytes(kChrominanceAcSegment) << 1;
}

void HuffmanMatcherTest::singleTableSegments()
{
    QFETCH(QByteArray, segment);
    QFETCH(int, segmentCount);
    lookUpDhtSegment(segment, segmentCount);
    // A hit must return the catalogued bytes unchanged.
    QCOMPARE(dhtReplacement(), segment);
}

void HuffmanMatcherTest::damagedValuesBeyondTheKeyAreReplaced()
{
    const QByteArray good = toBytes(kLuminanceAcSegment);
    QByteArray damaged = good;
    // Byte 24 is the first byte past this length's 24-byte key, and byte 150 lies deep in the
    // values. Neither takes part in choosing the entry, so the catalogued bytes replace the
    // damage.
    damaged[24] = char(0xFF);
    damaged[150] = 0;
    lookUpDhtSegment(damaged, 4);
    QCOMPARE(dhtReplacement(), good);
}

void HuffmanMatcherTest::damagedKeyGivesNoReplacement()
{
    // Byte 23 is the last of the 24-byte key of this length.
    QByteArray damaged = toBytes(kLuminanceAcSegment);
    // One changed key byte is enough for the lookup to find no entry.
    damaged[23] = char(0x7F);
    lookUpDhtSegment(damaged, 4);
    QCOMPARE(g_state.dhtReplacementSize, 0);
}

void HuffmanMatcherTest::severalSegmentsSeeOnlyTheFirstTable_data()
{
    const QByteArray lumDc = toBytes(kLuminanceDcSegment), chrDc = toBytes(kChrominanceDcSegment);
    const QByteArray lumAc = toBytes(kLuminanceAcSegment), chrAc = toBytes(kChrominanceAcSegment);
    QTest::addColumn<QByteArray>("segment");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("luminance pair first") << toBytes(kLuminancePairFirstSegment)
                                          << toBytes(kLuminancePairFirstSegment);
    // In several-segment mode only the first table of a four-table segment is compared. Every
    // segment that opens with luminance DC therefore maps to kLuminancePairFirstSegment, whatever
    // order its later tables have.
    QTest::newRow("DC tables first") << toBytes(kDcTablesFirstSegment) << toBytes(kLuminancePairFirstSegment);
    QTest::newRow("unlisted order, luminance DC first")
        << fourTablesInOrder(lumDc, chrAc, lumAc, chrDc) << toBytes(kLuminancePairFirstSegment);
    QTest::newRow("chrominance pair first") << toBytes(kChrominancePairFirstSegment)
                                            << toBytes(kChrominancePairFirstSegment);
}

void HuffmanMatcherTest::severalSegmentsSeeOnlyTheFirstTable()
{
    QFETCH(QByteArray, segment);
    QFETCH(QByteArray, expected);
    // A count of 2 selects the several-segment mode.
    lookUpDhtSegment(segment, 2);
    QCOMPARE(dhtReplacement(), expected);
}

void HuffmanMatcherTest::oneSegmentChoosesByTableHeaders_data()
{
    const QByteArray lumDc = toBytes(kLuminanceDcSegment), chrDc = toBytes(kChrominanceDcSegment);
    const QByteArray lumAc = toBytes(kLuminanceAcSegment), chrAc = toBytes(kChrominanceAcSegment);
    QTest::addColumn<QByteArray>("segment");
    QTest::addColumn<QByteArray>("expected");
    // In one-segment mode each catalogued four-table entry must map to itself. Each row is named
    // by the hex of byte 4, the first table's class and id byte.
    for (const QByteArray& catalogued :
         {toBytes(kLuminancePairFirstSegment), toBytes(kDcTablesFirstSegment), toBytes(kChrominancePairFirstSegment)})
        QTest::newRow(qPrintable("order " + catalogued.mid(4, 1).toHex())) << catalogued << catalogued;
    // Its first table matches, but its later table headers do not, so one-segment mode rejects it.
    QTest::newRow("unlisted order") << fourTablesInOrder(lumDc, chrAc, lumAc, chrDc) << QByteArray();
    QByteArray damagedValues = toBytes(kDcTablesFirstSegment);
    // A value byte outside the compared headers does not stop the match.
    damagedValues[300] = char(0xEE);
    QTest::newRow("damaged values") << damagedValues << toBytes(kDcTablesFirstSegment);
    QByteArray damagedHeader = toBytes(kDcTablesFirstSegment);
    // The third table's class byte sits at 4 + 29 + 29 = 62, so byte 63 is its first count.
    damagedHeader[63] = char(0x01);  // a count of the third table
    QTest::newRow("damaged third header") << damagedHeader << QByteArray();
}

void HuffmanMatcherTest::oneSegmentChoosesByTableHeaders()
{
    QFETCH(QByteArray, segment);
    QFETCH(QByteArray, expected);
    lookUpDhtSegment(segment, 1);
    QCOMPARE(dhtReplacement(), expected);
}

void HuffmanMatcherTest::missAfterHitKeepsTheBuffer()
{
    const QByteArray hit = toBytes(kChrominanceAcSegment);
    lookUpDhtSegment(hit, 4);
    QCOMPARE(dhtReplacement(), hit);

    QByteArray miss = toBytes(kLuminanceDcSegment);
    // 0x05 in the class and id byte fits no catalogued single table.
    miss[4] = 0x05;
    lookUpDhtSegment(miss, 4);
    QCOMPARE(g_state.dhtReplacementSize, 0);
    // The miss sets the size to 0 but leaves the earlier hit's bytes in the buffer.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(g_state.dhtReplacement), hit.size()), hit);
}

// Header positions come from damaged counts and can point anywhere; only
// headers that lie wholly inside the entry can confirm it.
void HuffmanMatcherTest::headerPositionsOutsideTheEntry_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("replaced");
    // Each header is 17 bytes, a class and id byte plus 16 counts. 403 is the last offset at which
    // one still fits inside the 420-byte entry.
    QTest::newRow("last whole header") << 420 - 17 << true;
    QTest::newRow("one byte past the end") << 420 - 16 << false;
    QTest::newRow("at the end") << 420 << false;
    QTest::newRow("far past the end") << 12000 << false;
    // The extreme offsets check that position plus length neither wraps nor lets a negative start
    // pass.
    QTest::newRow("largest position") << std::numeric_limits<qint32>::max() << false;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("most negative") << std::numeric_limits<qint32>::min() << false;
}

void HuffmanMatcherTest::headerPositionsOutsideTheEntry()
{
    QFETCH(int, offset);
    QFETCH(bool, replaced);
    const QByteArray entry = toBytes(kLuminancePairFirstSegment);
    // Only the first 29 bytes of the entry are passed; the last 3 bytes of the array stay zero.
    quint8 prefix[32] = {};
    std::memcpy(prefix, entry.constData(), 29);
    for (int i = 0; i < 3; ++i) {
        g_state.dhtTableOffset[i] = offset;
        // Every header is the entry's final 17 bytes, so a header agrees with the entry exactly
        // when its offset is 403. All other rows fail on position alone.
        std::memcpy(g_state.dhtTableHeader[i], entry.constData() + entry.size() - 17, 17);
    }
    // Selects the one-segment mode, in which the stored headers must confirm the entry.
    g_state.dhtSegmentCount = 1;
    // 418 is the four-table length field; a hit reports the full 420-byte segment.
    Hoffmann().MatchKnownTable(prefix, 418);
    QCOMPARE(g_state.dhtReplacementSize, replaced ? 420 : 0);
}

QTEST_GUILESS_MAIN(HuffmanMatcherTest)
#include "tst_huffman_matcher.moc"
