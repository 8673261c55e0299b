/*
 * Checks FileWindow::find and findPair against a byte-by-byte walk over the same bytes held in
 * memory. find runs on a fixed 100-byte file with a 16-byte window and a table of start and end
 * positions. findPair runs on a seeded random file drawn from a small alphabet plus a chosen tail,
 * under three window sizes, for every start from two before the file to two past it, several ends,
 * and two earlier window positions. In every case a miss returns end itself, not the file size.
 */
#include "engine/file_io/byte_pair_search.h"
#include "engine/file_io/file_window.h"
#include "file_open.h"
#include "temp_file.h"

#include <QDir>
#include <QtTest>

#include <random>

// FileWindow::find and findPair over a file read through a small window, so
// that hits lie in later windows and the search crosses window edges.
class FileWindowFindTest : public QObject {
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void findPair_data();
    void findPair();
};

namespace {

// Whether bytes p and p + 1 of the file form pair; the byte after the
// file's last reads as 0.
bool pairAt(const QByteArray& bytes, qint64 p, const BytePair& pair)
{
    const quint8 second = p + 1 < bytes.size() ? quint8(bytes[int(p + 1)]) : 0;
    // The caller keeps p inside the file; only the byte after p may lie past it.
    if (quint8(bytes[int(p)]) != pair.first)
        return false;
    switch (pair.rule) {
    case BytePair::SecondIs:
        return second == pair.second;
    case BytePair::SecondIsNot:
        return second != pair.second;
    case BytePair::AnySecond:
        return true;
    case BytePair::SecondInRange:
        // Both bounds are inclusive: with second 3 and secondLast 5, the values 3, 4 and 5 match.
        return second >= pair.second && second <= pair.secondLast;
    }
    // Reached only for a rule value outside the four cases.
    return false;
}

// The reference answer is the first p in [max(from, 0), min(end, size)) where the pair matches,
// otherwise end. With from 60 and end 50 the loop never runs, and 50 is returned.
qint64 walkedHit(const QByteArray& bytes, qint64 from, qint64 end, const BytePair& pair)
{
    for (qint64 p = std::max<qint64>(from, 0); p < std::min<qint64>(end, bytes.size()); ++p) {
        if (pairAt(bytes, p, pair))
            return p;
    }
    return end;
}

} // namespace

void FileWindowFindTest::find_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<qint64>("expected");

    // The file holds 0x7F at 5, 40 and 99 of 100 bytes; zeros elsewhere.
    QTest::newRow("first hit") << qint64(0) << qint64(100) << qint64(5);
    QTest::newRow("hit is the start") << qint64(5) << qint64(100) << qint64(5);
    QTest::newRow("hit in a later window") << qint64(6) << qint64(100) << qint64(40);
    QTest::newRow("last byte of the file") << qint64(41) << qint64(100) << qint64(99);
    QTest::newRow("end stops the search") << qint64(6) << qint64(40) << qint64(40);
    QTest::newRow("none before end") << qint64(6) << qint64(30) << qint64(30);
    // The search starts at the file's end, so nothing is found and the result is 500, the end
    // given, not 100.
    QTest::newRow("end past the file") << qint64(100) << qint64(500) << qint64(500);
    // A negative start is treated as the file's start.
    QTest::newRow("from before the file") << qint64(-8) << qint64(100) << qint64(5);
    QTest::newRow("from after end") << qint64(60) << qint64(50) << qint64(50);
}

void FileWindowFindTest::find()
{
    QFETCH(qint64, from);
    QFETCH(qint64, end);
    QFETCH(qint64, expected);

    QByteArray bytes(100, '\0');
    bytes[5] = bytes[40] = bytes[99] = char(0x7F);
    const QString path = QDir::tempPath() + "/find.bin";
    QVERIFY(writeFileBytes(path, bytes));
    FILE* file = platform::openFile(path, "rb");
    QVERIFY(file);
    FileWindow window(file, 16);
    window.byteAt(70); // the window starts somewhere else
    QCOMPARE(window.find(0x7F, from, end), expected);
    // After the search, the window still answers a position the search went past.
    QCOMPARE(window.byteAt(40), quint8(0x7F));
    std::fclose(file);
}

void FileWindowFindTest::findPair_data()
{
    QTest::addColumn<QByteArray>("alphabet");
    QTest::addColumn<QByteArray>("lastBytes");
    QTest::addColumn<quint8>("first");
    QTest::addColumn<quint8>("second");
    QTest::addColumn<int>("rule");

    // Four of the seven letters are FF, so runs of FF are common and a pair that begins at the
    // last FF of a run must still be found.
    const QByteArray denseFF = QByteArray::fromHex("ffffffff00d8d9");
    QTest::newRow("FF D8 among runs of FF") << denseFF << QByteArray::fromHex("ffd8") << quint8(0xFF)
                                            << quint8(0xD8) << int(BytePair::SecondIs);
    // The file ends in FF, and the byte after it reads as 0, so SecondIsNot 00 cannot match at the
    // last byte, while SecondIs 00 in the next row can.
    QTest::newRow("FF not before 00, file ends in FF")
        << denseFF << QByteArray::fromHex("00ff") << quint8(0xFF) << quint8(0x00) << int(BytePair::SecondIsNot);
    QTest::newRow("FF before 00, file ends in FF")
        << denseFF << QByteArray::fromHex("d8ff") << quint8(0xFF) << quint8(0x00) << int(BytePair::SecondIs);
    // Every byte before the tail is FF, so the search passes FF FF pairs all the way and the only
    // FF D8 is at bytes 150 and 151.
    QTest::newRow("FF D8 only at the end") << QByteArray::fromHex("ff") << QByteArray::fromHex("ffd8") << quint8(0xFF)
                                           << quint8(0xD8) << int(BytePair::SecondIs);
}

// Every start near the window edges and every end up to past the file give
// the position a byte-by-byte walk gives, whatever the window held before.
void FileWindowFindTest::findPair()
{
    QFETCH(QByteArray, alphabet);
    QFETCH(QByteArray, lastBytes);
    QFETCH(quint8, first);
    QFETCH(quint8, second);
    QFETCH(int, rule);

    // A fixed seed gives the same file on every run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray bytes(150, '\0');
    for (char& b : bytes)
        b = alphabet.at(int(random() % unsigned(alphabet.size())));
    bytes += lastBytes;
    const QString path = QDir::tempPath() + "/find_pair.bin";
    QVERIFY(writeFileBytes(path, bytes));
    FILE* file = platform::openFile(path, "rb");
    QVERIFY(file);
    const BytePair pair{first, second, BytePair::Rule(rule)};
    // All three sizes are smaller than the 152-byte file, so every search crosses window edges.
    for (const std::size_t windowSize : {16, 17, 64}) {
        FileWindow window(file, windowSize);
        for (qint64 from = -2; from < bytes.size() + 2; ++from) {
            // The ends are just after from, short and long spans, one byte before the file's end,
            // at it, and well past it.
            for (const qint64 end : {from + 1, from + 16, from + 40, qint64(bytes.size()) - 1, qint64(bytes.size()), qint64(500)}) {
                // The window starts somewhere else, or just after from.
                for (const qint64 held : {(from * 37) % bytes.size(), from + 1}) {
                    window.byteAt(held);
                    QCOMPARE(window.findPair(&pair, 1, from, end), walkedHit(bytes, from, end, pair));
                }
            }
        }
    }
    std::fclose(file);
}

QTEST_GUILESS_MAIN(FileWindowFindTest)
#include "tst_file_window_find.moc"
