// The table-by-table lookup on DHT segments of the typical tables and of an
// encoder's own tables, damaged in their counts or their values.
#include "engine/run/global_state.h"
#include "huffman_lookup.h"
#include "jpeg_fixture.h"
#include "tables/huffman/hoffmann.h"
#include "tables/huffman/typical_huffman_tables.h"

#include <QtTest>

#include <cstring>

using namespace typical_huffman;

namespace {

// XOR with 0x5A always changes a byte. A position listed twice is restored to its original value.
QByteArray withBytesGarbled(QByteArray segment, const QList<int>& positions)
{
    for (int position : positions)
        segment[position] = char(quint8(segment[position]) ^ 0x5A);
    return segment;
}

// Sets the length field to size - 2. For example, a 541-byte segment gets 0x02 0x1B.
QByteArray withLengthField(QByteArray segment)
{
    const int length = segment.size() - 2;
    segment[2] = char(length >> 8);
    segment[3] = char(length & 0xFF);
    return segment;
}

QByteArray tablesInOrder(const QVector<QByteArray>& singleTableSegments)
{
    // The zero length is a placeholder until withLengthField sets it from the final size.
    QByteArray segment("\xFF\xC4\0\0", 4);
    for (const QByteArray& single : singleTableSegments)
        segment += single.mid(4);
    return withLengthField(segment);
}

// The class and id byte sits at tableAt, so positions tableAt + 1 to tableAt + 16 are the 16
// counts. everyCount(4) gives 5 to 20.
QList<int> everyCount(int tableAt)
{
    QList<int> positions;
    for (int i = 1; i <= 16; ++i)
        positions << tableAt + i;
    return positions;
}

} // namespace

class HuffmanTableByTableTest : public QObject {
    Q_OBJECT
private slots:
    void tablesAreFoundOneByOne_data();
    void tablesAreFoundOneByOne();
    void unknownTablesAreLeftAsRead_data();
    void unknownTablesAreLeftAsRead();
};

void HuffmanTableByTableTest::tablesAreFoundOneByOne_data()
{
    QTest::addColumn<QByteArray>("segment");
    QTest::addColumn<QByteArray>("expected"); // empty: no replacement
    const QByteArray lumDc = toBytes(kLuminanceDcSegment), chrDc = toBytes(kChrominanceDcSegment);
    const QByteArray lumAc = toBytes(kLuminanceAcSegment), chrAc = toBytes(kChrominanceAcSegment);
    const QByteArray pairFirst = toBytes(kLuminancePairFirstSegment);
    const QByteArray unlisted = tablesInOrder({chrDc, lumDc, chrAc, lumAc});

    // Byte 6 is the second count, since the class byte is at 4.
    QTest::newRow("luminance DC, one count") << withBytesGarbled(lumDc, {6}) << lumDc;
    QTest::newRow("chrominance DC, every count") << withBytesGarbled(chrDc, everyCount(4)) << chrDc;
    // Both DC tables hold the values 0 to 11: the counts that survived decide.
    QByteArray lumDcAsTable1 = lumDc;
    // Gives the luminance DC table id 1. Its values then cannot tell it from the chrominance
    // table, so the intact counts must.
    lumDcAsTable1[4] = 0x01;
    QTest::newRow("luminance DC as table 1, two counts")
        << withBytesGarbled(lumDcAsTable1, {5, 7}) << lumDcAsTable1;
    // Byte 20 is the sixteenth count.
    QTest::newRow("luminance AC, the last count") << withBytesGarbled(lumAc, {20}) << lumAc;
    QTest::newRow("four tables, counts of the second and fourth")
        << withBytesGarbled(pairFirst, {21 + 12 + 3, 21 + 12 + 179 + 29 + 9}) << pairFirst;
    QTest::newRow("four tables in an unlisted order, first counts")
        << withBytesGarbled(unlisted, {6, 8}) << unlisted;
    QByteArray repeatedValue = unlisted;
    // Copies one value over its neighbour in the last table, so a value appears twice; the table
    // is still restored.
    repeatedValue[unlisted.size() - 5] = repeatedValue[unlisted.size() - 6];
    QTest::newRow("four tables in an unlisted order, a value repeated") << repeatedValue << unlisted;
    QTest::newRow("intact tables stay as they are") << unlisted << unlisted;

    QByteArray badClass = withBytesGarbled(lumAc, {20});
    // A class byte of 0x21, together with a damaged count, leaves the segment unreplaced.
    badClass[4] = 0x21;
    QTest::newRow("class byte damaged") << badClass << QByteArray();
    // Dropping the last byte leaves one value missing; the length field is refitted so that only
    // the missing value differs.
    QTest::newRow("a value short") << withLengthField(withBytesGarbled(lumAc, {20}).chopped(1)) << QByteArray();
    // A header needs bytes 4 to 20, and 20 bytes end one short of that.
    QTest::newRow("no whole table header") << withLengthField(lumDc.left(20)) << QByteArray();
    QTest::newRow("longer than the exchange buffer")
        << tablesInOrder({lumAc, chrAc, withBytesGarbled(lumAc, {20})}) << QByteArray();
}

void HuffmanTableByTableTest::tablesAreFoundOneByOne()
{
    QFETCH(QByteArray, segment);
    QFETCH(QByteArray, expected);
    // The 0xEE fill shows whether a miss wrote into the buffer.
    std::memset(g_state.dhtReplacement, 0xEE, sizeof g_state.dhtReplacement);
    Hoffmann().MatchTableByTable(reinterpret_cast<const quint8*>(segment.constData()), segment.size());
    QCOMPARE(dhtReplacement(), expected);
    if (expected.isEmpty())
        QCOMPARE(g_state.dhtReplacement[0], quint8(0xEE));
}

void HuffmanTableByTableTest::unknownTablesAreLeftAsRead_data()
{
    QTest::addColumn<QByteArray>("segment");
    QTest::addColumn<int>("segmentCount");
    // The encoder's own tables for this picture: no catalogue table has their
    // counts or their values.
    const QVector<QByteArray> own =
        dhtSegmentsOf(fixture::cjpegJpeg(fixture::testPicture(320, 240), {"-optimize"}));
    QCOMPARE(own.size(), 4);
    // The counts run from byte 5, so byte 16 is the twelfth count.
    const QByteArray acCount = withBytesGarbled(own[1], {5 + 11});
    QTest::newRow("an own AC table, a count") << acCount << 4;
    QTest::newRow("an own AC table, a count, the only segment") << acCount << 1;
    QByteArray repeatedValue = own[1];
    // Byte 21 is the first value, so the first value repeats in the second place.
    repeatedValue[22] = repeatedValue[21];
    QTest::newRow("an own AC table, a value repeated") << repeatedValue << 4;
    const QByteArray joined = tablesInOrder(own);
    QTest::newRow("own tables in one segment, an AC count")
        << withBytesGarbled(joined, {own[0].size() + 1 + 10}) << 1;
    // Byte 8 is the fourth count of the first table.
    QTest::newRow("own tables in one segment, a DC count") << withBytesGarbled(joined, {5 + 3}) << 1;
}

// The rewrite's two lookups find nothing, so it writes the segment as read.
void HuffmanTableByTableTest::unknownTablesAreLeftAsRead()
{
    QFETCH(QByteArray, segment);
    QFETCH(int, segmentCount);
    lookUpDhtSegmentAsRewrite(segment, segmentCount);
    QCOMPARE(g_state.dhtReplacementSize, 0);
}

QTEST_MAIN(HuffmanTableByTableTest)
#include "tst_huffman_table_by_table.moc"
