/*
 * Tests the parts every preview extractor shares. RawInput reads and searches a file, the tiff
 * functions walk directory entries, and the marker scans find JPEG starts and ends. PreviewWriter
 * names, checks and writes an image into g_state.workFolder and appends its name to
 * g_state.producedFiles. Most tests build bytes in memory, write them through ExtractionScene,
 * open them with RawInput and call one part directly, while a few run an extractor end to end.
 * Several set g_state.stopRequested to show that walks and scans give up when a stop is requested.
 */
#include "engine/run/global_state.h"
#include "raw/marker_scan.h"
#include "raw/preview_extraction.h"
#include "raw/preview_writer.h"
#include "raw/raw_input.h"
#include "raw/tiff_directory.h"
#include "raw_fixture.h"
#include "temp_file.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

namespace {

QByteArray filler(int count, char value = 0x11)
{
    return QByteArray(count, value);
}

} // namespace

// The shared frame of the preview extractors: names, value reads, directory
// walks, marker scans and the write step.
class RawFrameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void fixtureJpegsDecode_data();
    void fixtureJpegsDecode();
    void outputNames_data();
    void outputNames();
    void clashingBaseNamesKeepEveryOutput();
    void writeStep_data();
    void writeStep();
    void failedWriteListsNothing();
    void prefixedWrite();
    void pointerPair_data();
    void pointerPair();
    void pointerWalkPollsStop();
    void twoImageScan_data();
    void twoImageScan();
    void firstImageScan_data();
    void firstImageScan();
    void scanStartTest();
    void findAcrossChunks();
    void locatedImagesSuppressFallback();
    void unopenableInput();
    void refusesFilesOf4GiB();

private:
    // Opens bytes as a file of the scene.
    bool openInput(RawInput& input, const QByteArray& bytes, const QString& name = QStringLiteral("in.bin"));
    ExtractionScene m_scene;
};

void RawFrameTest::init()
{
    m_scene.reset();
    // Direct PreviewWriter calls write to g_state.workFolder, so it must point at the scene's
    // folder before each test.
    g_state.workFolder = m_scene.workFolder();
}

bool RawFrameTest::openInput(RawInput& input, const QByteArray& bytes, const QString& name)
{
    return input.open(m_scene.writeInput(name, bytes));
}

void RawFrameTest::fixtureJpegsDecode_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("leading");

    QTest::newRow("app0") << int(JpegStart::App0) << hexBytes("FFD8 FFE0");
    QTest::newRow("quantization") << int(JpegStart::Quantization) << hexBytes("FFD8 FFDB");
    QTest::newRow("huffman") << int(JpegStart::Huffman) << hexBytes("FFD8 FFC4");
    QTest::newRow("adobe") << int(JpegStart::Adobe) << hexBytes("FFD8 FFEE");
    QTest::newRow("exif") << int(JpegStart::Exif) << hexBytes("FFD8 FFE1");
}

// The fixtures the extractor tests embed are real, decodable JPEGs.
void RawFrameTest::fixtureJpegsDecode()
{
    QFETCH(int, start);
    QFETCH(QByteArray, leading);

    // With no size given, the fixture decodes as 24 by 16 pixels.
    const QByteArray jpeg = fixtureJpeg(JpegStart(start), 5);
    QVERIFY(jpeg.startsWith(leading));
    QVERIFY(jpeg.endsWith(hexBytes("FFD9")));
    // Exactly one FFD9, so a scan that stops at the first end marker takes the whole JPEG.
    QCOMPARE(jpeg.count(hexBytes("FFD9")), 1);
    QCOMPARE(QImage::fromData(jpeg, "JPG").size(), QSize(24, 16));
}

void RawFrameTest::outputNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("expected");

    const int beforeDot = int(PreviewWriter::BaseName::BeforeFirstDot);
    const int whole = int(PreviewWriter::BaseName::WholeFileName);
    QTest::newRow("plain") << "DSC01234.ARW" << beforeDot << ".jpg" << 1 << "DSC01234_1.jpg";
    QTest::newRow("second") << "DSC01234.ARW" << beforeDot << ".jpg" << 2 << "DSC01234_2.jpg";
    QTest::newRow("several dots") << "IMG.0001.CR2" << beforeDot << ".jpg" << 1 << "IMG_1.jpg";
    // A leading dot is skipped before taking the text up to the next dot: ".x.ARW" gives "x".
    QTest::newRow("leading dot") << ".x.ARW" << beforeDot << ".jpg" << 2 << "x_2.jpg";
    QTest::newRow("no suffix") << "raw" << beforeDot << ".jpg" << 1 << "raw_1.jpg";
    QTest::newRow("pef extension") << "IMGP0001.PEF" << beforeDot << ".jpeg" << 2 << "IMGP0001_2.jpeg";
    QTest::newRow("whole name") << "PICT0001.MRW" << whole << ".jpg" << 1 << "PICT0001.MRW_1.jpg";
    QTest::newRow("third") << "A.CR3" << beforeDot << ".jpg" << 3 << "A_3.jpg";
}

void RawFrameTest::outputNames()
{
    QFETCH(QString, fileName);
    QFETCH(int, rule);
    QFETCH(QString, extension);
    QFETCH(int, k);
    QFETCH(QString, expected);

    // Only the file name feeds the output name; the folder part of the path is dropped.
    const PreviewWriter writer(QStringLiteral("/some/folder/") + fileName, PreviewWriter::BaseName(rule), extension);
    QCOMPARE(writer.outputName(k), expected);
}

void RawFrameTest::clashingBaseNamesKeepEveryOutput()
{
    const QByteArray first = fixtureJpeg(JpegStart::Quantization, 1);
    const QByteArray second = fixtureJpeg(JpegStart::Quantization, 2);
    const QByteArray third = fixtureJpeg(JpegStart::Quantization, 3);
    const QByteArray tail = filler(16);

    // The scene is not reset between the three runs, so all outputs land in one work folder, and a
    // name that is already taken gets (2), then (3), after the _1.
    const ExtractionRun a = m_scene.run(&jpg_repair::ExtractARW, "IMG.0001.ARW", first + tail);
    QCOMPARE(a.names, QStringList{"IMG_1.jpg"});
    const ExtractionRun b = m_scene.run(&jpg_repair::ExtractARW, "IMG.0002.ARW", second + tail);
    QCOMPARE(b.names, QStringList{"IMG_1(2).jpg"});
    const ExtractionRun c = m_scene.run(&jpg_repair::ExtractARW, "IMG.ARW", third + tail);
    QCOMPARE(c.names, QStringList{"IMG_1(3).jpg"});

    QCOMPARE(a.output("IMG_1.jpg"), first);
    QCOMPARE(b.output("IMG_1(2).jpg"), second);
    QCOMPARE(c.output("IMG_1(3).jpg"), third);
    // No output replaced another: all three files remain.
    QCOMPARE(c.filesInWorkFolder().size(), 3);
}

void RawFrameTest::writeStep_data()
{
    QTest::addColumn<quint32>("offset");
    QTest::addColumn<quint32>("length");
    QTest::addColumn<bool>("written");

    // The file is 100 bytes long.
    QTest::newRow("inside") << 10u << 20u << true;
    // 10 + 90 = 100 ends exactly at the last byte and is accepted.
    QTest::newRow("up to the last byte") << 10u << 90u << true;
    QTest::newRow("zero length") << 10u << 0u << false;
    // Offset 0 with the file's whole length of 100 is refused, although it would fit.
    QTest::newRow("length of the whole file") << 0u << 100u << false;
    QTest::newRow("length above the size") << 0u << 150u << false;
    QTest::newRow("offset at the end") << 100u << 1u << false;
    QTest::newRow("runs one byte past the end") << 10u << 91u << false;
    // 50 + 0xFFFFFFF0 wraps to 0x40 = 64 in 32 bits, which would look like a range inside the
    // file; the row expects a refusal.
    QTest::newRow("wrapped length") << 50u << 0xFFFFFFF0u << false;
    // 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32 bits; this must be refused as well.
    QTest::newRow("offset and length overflow 32 bits") << 0xFFFFFFF0u << 0x20u << false;
}

void RawFrameTest::writeStep()
{
    QFETCH(quint32, offset);
    QFETCH(quint32, length);
    QFETCH(bool, written);

    QByteArray bytes(100, '\0');
    // Each byte holds its own index, so a written file shows exactly which range was copied.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i);
    RawInput input;
    QVERIFY(openInput(input, bytes, "A.CR2"));
    // Default rule and extension: A.CR2 becomes A_1.jpg.
    PreviewWriter writer("A.CR2");
    QCOMPARE(writer.writeAndList(input, PreviewImage{offset, length}, 1), written);
    // A name is listed only when its file was written.
    QCOMPARE(g_state.producedFiles, written ? QStringList{"A_1.jpg"} : QStringList());
    const QString path = m_scene.workFolder() + "/A_1.jpg";
    QCOMPARE(QFile::exists(path), written);
    if (written)
        QCOMPARE(readFileBytes(path), bytes.mid(int(offset), int(length)));
}

void RawFrameTest::failedWriteListsNothing()
{
    RawInput input;
    QVERIFY(openInput(input, fixtureJpeg(JpegStart::Quantization) + filler(8)));
    // A plain file where the work folder should be: nothing can be created in it.
    const QString blocked = m_scene.workFolder() + "-blocked";
    QVERIFY(writeFileBytes(blocked, "x"));
    g_state.workFolder = blocked;
    PreviewWriter writer("A.ARW");
    QVERIFY(!writer.writeAndList(input, PreviewImage{0, 20}, 1));
    QVERIFY(g_state.producedFiles.isEmpty());

    // An empty work folder also makes the write fail without listing anything.
    g_state.workFolder.clear();
    QVERIFY(!writer.writeAndList(input, PreviewImage{0, 20}, 1));
    QVERIFY(g_state.producedFiles.isEmpty());
}

void RawFrameTest::prefixedWrite()
{
    RawInput input;
    const QByteArray body = hexBytes("00D8 FFDB 0004 1234 FFD9");
    QVERIFY(openInput(input, filler(4) + body + filler(8)));
    PreviewWriter writer("PICT0001.MRW", PreviewWriter::BaseName::WholeFileName);
    // body is 12 bytes from position 4, so the image starts at its D8, position 5, with 11 bytes;
    // the FF prefix restores a 12-byte JPEG.
    QVERIFY(writer.writeAndList(input, PreviewImage{5, quint32(body.size() - 1)}, 1, hexBytes("FF")));
    QCOMPARE(readFileBytes(m_scene.workFolder() + "/PICT0001.MRW_1.jpg"), hexBytes("FFD8 FFDB 0004 1234 FFD9"));
}

void RawFrameTest::pointerPair_data()
{
    QTest::addColumn<QVector<IfdEntry>>("entries");
    QTest::addColumn<int>("walk");
    QTest::addColumn<bool>("lengthNeedsRoom");
    QTest::addColumn<PreviewImage>("expected");

    // EndAtFirstPointer stops at a pointer that has no length right after it; GoOnToCompletePair
    // keeps walking so that a later complete pair replaces it, as the rows show.
    const int first = int(tiff::PairWalk::EndAtFirstPointer);
    const int complete = int(tiff::PairWalk::GoOnToCompletePair);
    const IfdEntry width{0x0100, 24};
    const IfdEntry pointer{0x0201, 500};
    const IfdEntry length{0x0202, 40};
    const IfdEntry laterPointer{0x0201, 600};
    const IfdEntry laterLength{0x0202, 60};
    const IfdEntry other{0x0103, 6};

    QTest::newRow("pair") << QVector<IfdEntry>{width, pointer, length} << first << false << PreviewImage{500, 40};
    QTest::newRow("length not next: first pointer ends")
        << QVector<IfdEntry>{pointer, other, length} << first << false << PreviewImage{500, 0};
    QTest::newRow("length not next: later pair replaces")
        << QVector<IfdEntry>{pointer, other, laterPointer, laterLength} << complete << false << PreviewImage{600, 60};
    // The entry right after a pointer is consumed as its possible length, so laterPointer is not
    // taken as a new pointer and laterLength is left alone.
    QTest::newRow("entry after the pointer is passed over")
        << QVector<IfdEntry>{pointer, laterPointer, laterLength} << complete << false << PreviewImage{500, 0};
    QTest::newRow("length alone") << QVector<IfdEntry>{width, length} << first << false << PreviewImage{};
    QTest::newRow("no pointer") << QVector<IfdEntry>{width, other} << complete << false << PreviewImage{};
    // With lengthNeedsRoom a length entry whose value ends the file is not used, leaving the
    // pointer with length 0.
    QTest::newRow("length at the end of the file")
        << QVector<IfdEntry>{pointer, length} << first << true << PreviewImage{500, 0};
}

void RawFrameTest::pointerPair()
{
    QFETCH(QVector<IfdEntry>, entries);
    QFETCH(int, walk);
    QFETCH(bool, lengthNeedsRoom);
    QFETCH(PreviewImage, expected);

    ByteLayout layout;
    layout.appendTiffHeader();
    const quint32 dir = layout.appendDirectory(entries);
    // Without next-directory field the last entry's value ends the file.
    layout.truncate(layout.size() - 4);
    RawInput input;
    QVERIFY(openInput(input, layout.bytes()));
    tiff::PointerRule rule;
    rule.walk = tiff::PairWalk(walk);
    rule.lengthNeedsRoom = lengthNeedsRoom;
    // dir + 2 skips the directory's 2-byte entry count, so the walk starts at the first entry.
    QCOMPARE(tiff::findPointerPair(input, dir + 2, quint32(entries.size()), rule), expected);
}

void RawFrameTest::pointerWalkPollsStop()
{
    ByteLayout layout;
    layout.appendTiffHeader();
    const quint32 dir = layout.appendDirectory({{0x0201, 500}, {0x0202, 40}});
    RawInput input;
    QVERIFY(openInput(input, layout.bytes()));
    // With a stop requested the walk returns no pair and findEntry returns -1, although both
    // entries are present.
    g_state.stopRequested = 1;
    QCOMPARE(tiff::findPointerPair(input, dir + 2, 2, tiff::PointerRule()), PreviewImage{});
    QCOMPARE(tiff::findEntry(input, dir + 2, 2, TagMatch::littleEndian(0x0201)), qint64(-1));
}

void RawFrameTest::twoImageScan_data()
{
    QTest::addColumn<int>("jpegCount");
    QTest::addColumn<int>("tail");
    QTest::addColumn<bool>("endNeedsRoom");
    QTest::addColumn<QVector<int>>("expectedJpegs");  // which JPEGs become _1 and _2

    QTest::newRow("one") << 1 << 16 << true << QVector<int>{0};
    QTest::newRow("two") << 2 << 16 << true << QVector<int>{0, 1};
    // With three or more JPEGs the second output is the third JPEG, as the rows for three and five
    // both show.
    QTest::newRow("three: first and third") << 3 << 16 << true << QVector<int>{0, 2};
    QTest::newRow("five: first and third") << 5 << 16 << true << QVector<int>{0, 2};
    // Four bytes after the last end marker are too few when endNeedsRoom is set, so only the first
    // JPEG is kept.
    QTest::newRow("last end without room") << 2 << 4 << true << QVector<int>{0};
    QTest::newRow("last end kept without room test") << 2 << 0 << false << QVector<int>{0, 1};
    QTest::newRow("none") << 0 << 16 << true << QVector<int>{};
}

void RawFrameTest::twoImageScan()
{
    QFETCH(int, jpegCount);
    QFETCH(int, tail);
    QFETCH(bool, endNeedsRoom);
    QFETCH(QVector<int>, expectedJpegs);

    // 33 filler bytes, then each JPEG followed by 7 filler bytes; the last 7 are chopped so that
    // only tail bytes follow the final JPEG.
    QByteArray bytes = filler(33);
    QVector<PreviewImage> jpegs;
    for (int i = 0; i < jpegCount; ++i) {
        const QByteArray jpeg = fixtureJpeg(i % 2 ? JpegStart::Huffman : JpegStart::Quantization, i);
        // Records each JPEG's position and size so the rows can name the expected images by index.
        jpegs.append(PreviewImage{quint32(bytes.size()), quint32(jpeg.size())});
        bytes += jpeg + filler(7);
    }
    bytes.chop(7);
    bytes += filler(tail);

    RawInput input;
    QVERIFY(openInput(input, bytes));
    MarkerScan scan;
    scan.starts = quantizationOrHuffmanStarts();
    scan.endNeedsRoom = endNeedsRoom;
    const PreviewImages found = scanTwoImages(input, scan);
    QVector<PreviewImage> writable;
    for (const PreviewImage& image : found) {
        // Only images PreviewWriter::fits accepts are compared, the same check the write step
        // makes.
        if (PreviewWriter::fits(input, image))
            writable.append(image);
    }
    QVector<PreviewImage> expected;
    for (int index : expectedJpegs)
        expected.append(jpegs[index]);
    QCOMPARE(writable, expected);
}

void RawFrameTest::firstImageScan_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("endNeedsRoom");
    QTest::addColumn<PreviewImage>("expected");

    const QByteArray jpeg = fixtureJpeg(JpegStart::Huffman);
    const quint32 length = quint32(jpeg.size());
    QTest::newRow("bare jpeg with five bytes after it") << jpeg + filler(5) << true << PreviewImage{0, length};
    // With endNeedsRoom the end marker needs at least five bytes after it; four are not enough, as
    // the row before shows.
    QTest::newRow("four bytes after it") << jpeg + filler(4) << true << PreviewImage{};
    QTest::newRow("four bytes after it, no room test") << jpeg + filler(4) << false << PreviewImage{0, length};
    QTest::newRow("inside other bytes") << filler(9) + jpeg + filler(9) << true << PreviewImage{9, length};
    // Only the start at 3 is tried: its scan runs through the 40-byte partial copy into the full
    // JPEG's end marker, so the length is 40 + length.
    QTest::newRow("only the first start is tried")
        << filler(3) + jpeg.left(40) + jpeg + filler(9) << true << PreviewImage{3, length + 40};
    QTest::newRow("no end marker") << filler(3) + jpeg.left(jpeg.size() - 2) + filler(9) << true << PreviewImage{};
    QTest::newRow("start pattern at the very end") << filler(3) + hexBytes("FFD8 FFDB") << true << PreviewImage{};
    QTest::newRow("empty file") << QByteArray() << true << PreviewImage{};
}

void RawFrameTest::firstImageScan()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, endNeedsRoom);
    QFETCH(PreviewImage, expected);

    RawInput input;
    QVERIFY(openInput(input, bytes));
    MarkerScan scan;
    scan.starts = quantizationOrHuffmanStarts();
    scan.endNeedsRoom = endNeedsRoom;
    const PreviewImages found = scanFirstImage(input, scan);
    QCOMPARE(found.empty() ? PreviewImage{} : found.front(), expected);

    // A requested stop empties both scans' results on the same input.
    g_state.stopRequested = 1;
    QVERIFY(scanFirstImage(input, scan).empty());
    QVERIFY(scanTwoImages(input, scan).empty());
}

void RawFrameTest::scanStartTest()
{
    const QByteArray decoy = hexBytes("FFD8 FFDB 0004 0000 1234");
    const QByteArray jpeg = fixtureJpeg(JpegStart::Quantization);
    RawInput input;
    QVERIFY(openInput(input, filler(5) + decoy + jpeg + filler(8)));
    MarkerScan scan;
    scan.starts = quantizationOrHuffmanStarts();
    // The first segment must be followed by another table segment.
    scan.startTest = [](RawInput& in, quint64 p) {
        const quint16 next = in.wordAt(p + 4 + in.be16(p + 4));
        return next == 0xFFDB || next == 0xFFC4;
    };
    // The decoy's length word is 4, so the word at p + 8 is 1234, not a table marker; the start at
    // 5 is rejected and the fixture at 5 + 10 = 15 is returned.
    QCOMPARE(findScanStart(input, 0, scan), qint64(5 + decoy.size()));
}

void RawFrameTest::findAcrossChunks()
{
    // Patterns that straddle the scan buffer's refills are still found, and
    // bytes past the end of the file read as zero.
    QByteArray bytes(700 * 1024, '\x33');
    // Two bytes before the 256 KiB mark, so the four-byte pattern spans it.
    const int straddling = 256 * 1024 - 2;
    bytes.replace(straddling, 4, hexBytes("FFD8 FFC4"));
    bytes.replace(bytes.size() - 2, 2, hexBytes("4949"));
    RawInput input;
    QVERIFY(openInput(input, bytes));
    QCOMPARE(input.find(0, quantizationOrHuffmanStarts(), StopPolling::Poll), qint64(straddling));
    // From one byte later there is no other start anywhere in the file.
    QCOMPARE(input.find(straddling + 1, quantizationOrHuffmanStarts(), StopPolling::Poll), qint64(-1));
    // Only 4949 is in the file; the two bytes past its end read as zero, so the four-byte pattern
    // matches at size - 2.
    QCOMPARE(input.find(0, {hexBytes("4949 0000")}, StopPolling::Poll), qint64(bytes.size() - 2));
    QCOMPARE(input.le32(bytes.size() - 2), quint32(0x4949));
    g_state.stopRequested = 1;
    // Poll gives up on a requested stop, while Ignore searches as usual and still finds the
    // pattern.
    QCOMPARE(input.find(0, quantizationOrHuffmanStarts(), StopPolling::Poll), qint64(-1));
    QCOMPARE(input.find(0, quantizationOrHuffmanStarts(), StopPolling::Ignore), qint64(straddling));
}

void RawFrameTest::locatedImagesSuppressFallback()
{
    const QByteArray jpeg = fixtureJpeg(JpegStart::Quantization);
    RawInput input;
    // The JPEG sits at 10 between ten filler bytes on each side, so offsets 3 and 0 below lie in
    // filler.
    QVERIFY(openInput(input, filler(10) + jpeg + filler(10), "A.ARW"));
    PreviewWriter writer("A.ARW");
    MarkerScan scan;
    scan.starts = quantizationOrHuffmanStarts();

    // A pointer without its length passes the start check: nothing written, no fallback.
    writeLocatedOrScanTwo(input, writer, {PreviewImage{10, 0}, PreviewImage{}}, scan);
    QVERIFY(g_state.producedFiles.isEmpty());

    // Pairs that fail the start check leave the fallback to find the JPEG.
    writeLocatedOrScanTwo(input, writer, {PreviewImage{3, 40}, PreviewImage{0, 50}}, scan);
    QCOMPARE(g_state.producedFiles, QStringList{"A_1.jpg"});
    QCOMPARE(readFileBytes(m_scene.workFolder() + "/A_1.jpg"), jpeg);
}

void RawFrameTest::unopenableInput()
{
    const ExtractionRun run = m_scene.runPath(&jpg_repair::ExtractARW, m_scene.workFolder() + "/missing.ARW");
    QVERIFY(run.names.isEmpty());
    // A run whose input cannot be opened creates no work folder.
    QVERIFY(!QDir(m_scene.workFolder()).exists());
    RawInput input;
    // An empty path does not open.
    QVERIFY(!input.open(QString()));
}

void RawFrameTest::refusesFilesOf4GiB()
{
    // A sparse file: its JPEG at the start would be found by any scan.
    const QString path = m_scene.writeInput("HUGE.ARW", fixtureJpeg(JpegStart::Quantization) + filler(16));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Grows the file to 2^32 bytes, one past the largest 32-bit offset; the JPEG at the start
    // stays in place.
    if (!file.resize(qint64(1) << 32))
        QSKIP("the file system cannot hold a sparse 4 GiB file");
    file.close();
    RawInput input;
    // RawInput refuses the file, so the extractor writes nothing even though a JPEG starts at 0.
    QVERIFY(!input.open(path));
    QVERIFY(m_scene.runPath(&jpg_repair::ExtractARW, path).names.isEmpty());
    // Removes the 4 GiB file so it does not stay behind in the scene's folder.
    QFile::remove(path);
}

QTEST_GUILESS_MAIN(RawFrameTest)
#include "tst_raw_frame.moc"
