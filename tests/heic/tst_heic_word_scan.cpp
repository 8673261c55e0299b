/*
 * Writes files of 0x11 bytes with "iloc" at chosen offsets and checks the first position that
 * scanForWords reports between a start and a limit. Sizes lie around the 256 KiB block, so words
 * fall across a block's end, in a later block, and on the file's last four bytes.
 */
#include "engine/file_io/file_window.h"
#include "file_open.h"
#include "heic/word_scan.h"
#include "temp_file.h"

#include <QTemporaryDir>
#include <QtTest>

// The search for box words over files smaller and larger than the block it
// reads at a time, with ranges that start late or end early, and words on
// the range's and the file's last positions.
class HeicWordScanTest : public QObject {
    Q_OBJECT
private slots:
    void firstWordInRange_data();
    void firstWordInRange();
};

namespace {

// The block size the scan is taken to read at a time; sizes and offsets in the rows are set
// relative to it.
constexpr int kBlock = 256 * 1024;

// `size` bytes of 0x11 with "iloc" at each of `at`.
QByteArray fileWithWords(int size, const QVector<int>& at)
{
    // The filler byte can never form "iloc", so the only matches are the words placed here.
    QByteArray bytes(size, '\x11');
    for (const int pos : at)
        bytes.replace(pos, 4, "iloc");
    return bytes;
}

} // namespace

void HeicWordScanTest::firstWordInRange_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QVector<int>>("words");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("expected");

    // The limit bounds where a word starts, not where it ends. A word at 36 ends at the file's end
    // 40 and is found with limit 40 but not with limit 36. The range 20 to 21 finds the word at
    // 20.
    QTest::newRow("small file, word at its last position: found") << 40 << QVector<int>{36} << 0 << 40 << true << 36;
    QTest::newRow("small file, range ends before the word: none") << 40 << QVector<int>{36} << 0 << 36 << false << 0;
    QTest::newRow("small file, range starts past the first word: the second")
        << 40 << QVector<int>{4, 20} << 5 << 40 << true << 20;
    QTest::newRow("range of one position on the word: found") << 40 << QVector<int>{20} << 20 << 21 << true << 20;
    QTest::newRow("empty range: none") << 40 << QVector<int>{20} << 20 << 20 << false << 0;
    // The word starts two bytes before the first block's end, so its bytes come from two reads.
    QTest::newRow("word across the first block's end: found")
        << kBlock + 100 << QVector<int>{kBlock - 2} << 0 << kBlock + 100 << true << kBlock - 2;
    QTest::newRow("word in the second block, range from inside the first: found")
        << 2 * kBlock + 10 << QVector<int>{kBlock + 7} << 1000 << 2 * kBlock + 10 << true << kBlock + 7;
    QTest::newRow("large file, range ending before the word: none")
        << kBlock + 100 << QVector<int>{kBlock + 50} << 10 << kBlock + 50 << false << 0;
}

void HeicWordScanTest::firstWordInRange()
{
    QFETCH(int, size);
    QFETCH(QVector<int>, words);
    QFETCH(int, from);
    QFETCH(int, limit);
    QFETCH(bool, found);
    QFETCH(int, expected);

    const QByteArray bytes = fileWithWords(size, words);
    QCOMPARE(bytes.size(), size);
    for (const int pos : words)
        QCOMPARE(bytes.mid(pos, 4), QByteArray("iloc"));
    QTemporaryDir folder;
    QVERIFY2(folder.isValid(), "no temporary folder");
    const QString path = folder.filePath(QStringLiteral("words.bin"));
    QVERIFY2(writeFileBytes(path, bytes), "the test file could not be written");
    FILE* file = platform::openFile(path, "rb");
    QVERIFY2(file, "the test file could not be opened");
    FileWindow window(file);
    const WordScanHit hit = scanForWords(window, quint32(from), quint32(limit), {fourCC("iloc")}, false);
    std::fclose(file);

    QCOMPARE(hit.found(), found);
    if (found)
        QCOMPARE(int(hit.pos), expected);
}

QTEST_GUILESS_MAIN(HeicWordScanTest)
#include "tst_heic_word_scan.moc"
