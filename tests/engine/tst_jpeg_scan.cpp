/*
 * Feeds hand-built and encoder-written JPEG bytes to jpg_repair's marker scanners and checks the
 * lists they leave in g_state: segment nodes, stray-marker offsets, the multi-image recovery flag
 * and related counters. Each data row is built with Layout, which appends pieces and at the same
 * time writes the expected node string ("code@start") and stray string (offsets counted from the
 * SOS marker), so expectations follow the bytes without hand-counted offsets. nodesOf and straysOf
 * turn the scanner's linked lists into strings of the same form for QCOMPARE. The scanners write
 * to the shared g_state, so each test reads it right after its scan, and some tests call
 * ResetState to free what the scan left.
 */
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "engine/structure/marker_order.h"
#include "engine/structure/segment_lists.h"
#include "engine_input.h"
#include "file_open.h"
#include "jpeg_fixture.h"
#include "temp_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace fixture;

namespace {

// Builds a file piece by piece and notes where the scanner should put a
// segment node or a stray-marker entry.
class Layout {
public:
    // Every expectation is noted before the piece is appended, so it holds the offset where the
    // piece starts.
    Layout& raw(const QByteArray& piece)
    {
        m_bytes += piece;
        return *this;
    }
    // The expected code is the byte after the FF, as two lower-case hex digits; for example, an
    // SOS appended at offset 120 is noted as "da@120".
    Layout& node(const QByteArray& piece)
    {
        // Remembering where SOS starts lets stray() count later entries from it, the origin the
        // scanner's stray list uses.
        if (quint8(piece[1]) == 0xDA)
            m_sos = m_bytes.size();
        m_nodes << QString("%1@%2").arg(quint8(piece[1]), 2, 16, QChar('0')).arg(m_bytes.size());
        return raw(piece);
    }
    Layout& stray(const QByteArray& piece)
    {
        // Until a node() with SOS has been added, m_sos is 0 and stray offsets are absolute.
        m_strays << QString::number(m_bytes.size() - m_sos);
        return raw(piece);
    }
    QByteArray bytes() const { return m_bytes; }
    QString nodes() const { return m_nodes.join(' '); }
    QString strays() const { return m_strays.join(' '); }

private:
    QByteArray m_bytes;
    QStringList m_nodes;
    QStringList m_strays;
    int m_sos = 0;
};

QByteArray pair(quint8 a, quint8 b)
{
    QByteArray bytes;
    return bytes.append(char(a)).append(char(b));
}

// Works for any node type with marker, offset and next, so the main and embedded lists share one
// printer.
template <typename Node>
QString nodesOf(const Node* node)
{
    QStringList out;
    for (; node; node = node->next)
        out << QString("%1@%2").arg(node->marker >> 8, 2, 16, QChar('0')).arg(node->offset - 2);
    return out.join(' ');
}

// An empty list gives an empty string, the same as a Layout with no strays.
QString straysOf(const OffsetNode* node)
{
    QStringList out;
    for (; node; node = node->next)
        out << QString::number(node->value);
    return out.join(' ');
}

// With PICTAVO_WRITE_SEEDS=<folder>, each fixture is also written there as a
// seed for the scanner's fuzz target (small fixtures only, so the fuzzer stays fast).
void writeSeed(const QByteArray& bytes)
{
    const QString folder = qEnvironmentVariable("PICTAVO_WRITE_SEEDS");
    // Fixtures over 8 KiB are not written, such as the chunk-edge row of over 2 MiB.
    if (folder.isEmpty() || bytes.size() > 8 * 1024)
        return;
    // Each run of characters other than letters and digits becomes one underscore, so the row "SOS
    // at 1000, FF 01 at 1500" is written as SOS_at_1000_FF_01_at_1500.jpg.
    QString name = QString(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
    writeFileBytes(folder + "/" + name + ".jpg", bytes);
}

void addRow(const char* name, const Layout& layout, int recovery)
{
    // Values go in the column order scanJpegMarkers_data declares: bytes, nodes, strays, recovery.
    QTest::newRow(name) << layout.bytes() << layout.nodes() << layout.strays() << recovery;
}

} // namespace

// The marker scanner over whole files: which markers become segment nodes,
// which scan-data pairs are stray, and when a file is taken as several images.
class JpegScanTest : public QObject {
    Q_OBJECT
private slots:
    void scanJpegMarkers_data();
    void scanJpegMarkers();
    void otherScanners_data();
    void otherScanners();
    void embeddedScanStartsFreshCounts();
    void stopRequestedRecordsNothing();
    void strayListIsBounded();
    void inputOfTwoGibibytesIsRefused();
    void recordsSeeFlagsOfTheirOwnSegment();
    void recoveryPassMatchesSingleSearches();
    void manyNestedImageStarts_data();
    void manyNestedImageStarts();
    void realImagesPassOrderCheck_data();
    void realImagesPassOrderCheck();
};

void JpegScanTest::scanJpegMarkers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("nodes");
    QTest::addColumn<QString>("strays");
    QTest::addColumn<int>("recovery");

    // Sixteen 0x11 bytes contain no FF, so the scan data adds no pairs of its own.
    const QByteArray scan(16, '\x11');
    const QByteArray image = minimalJpeg(scan);
    const QByteArray eoi = marker(0xD9);

    addRow("empty file", Layout(), 0);
    // One leading zero byte moves FF D8 off the start, and the row expects nothing recorded even
    // though a whole image follows.
    addRow("first bytes not FF D8", Layout().raw(QByteArray(1, '\0') + image), 0);
    // The reference case: each marker of the image is a node, and the scan bytes between SOS and
    // EOI give no entry.
    addRow("single image",
           Layout().node(marker(0xD8)).node(dqt(1)).node(sof(0xC0, 3, 0)).node(dht()).node(sos())
               .raw(scan).node(eoi), 0);

    // FF 00, FF D3 and an FF D9 that has more scan data after it are expected to leave no entry.
    // FF FF, FF D8 and FF 01 each leave one, and so does a lone FF right before the EOI.
    addRow("stray pairs in scan data",
           Layout().node(marker(0xD8)).node(dqt(1)).node(sof(0xC0, 3, 0)).node(dht()).node(sos())
               .raw(scan + pair(0xFF, 0x00) + pair(0xFF, 0xD3) + pair(0xFF, 0xD9) + scan)
               .stray(pair(0xFF, 0xFF)).raw(QByteArray(2, '\0'))
               .stray(pair(0xFF, 0xD8)).raw(scan)
               .stray(pair(0xFF, 0x01)).raw(scan)
               .stray(QByteArray(1, '\xFF')).node(eoi), 0);

    // Between the scans of a multi-scan image stand whole segments; a frame
    // header, fill bytes or a segment code without its segment cannot.
    addRow("segments between scans",
           Layout().node(marker(0xD8)).node(dqt(1)).node(sof(0xC2, 3, 0)).node(dht()).node(sos())
               .raw(scan + dht() + segment(0xFE, "c") + dqt(1) + sos() + scan)
               .raw(segmentWithLength(0xDD, 4, QByteArray(2, '\0')) + sos() + scan).node(eoi), 0);
    // Unlike the whole segments of the row above, bare SOF, DHT and SOS pairs inside scan data are
    // strays. The lone FF before FF CE gets an entry of its own.
    addRow("card damage in scan data",
           Layout().node(marker(0xD8)).node(dqt(1)).node(sof(0xC0, 3, 0)).node(dht()).node(sos())
               .raw(scan).stray(QByteArray(1, '\xFF')).stray(pair(0xFF, 0xCE)).raw(scan)
               .stray(pair(0xFF, 0xC4)).raw(scan).stray(pair(0xFF, 0xDA)).raw(scan)
               .stray(pair(0xFF, 0xC0)).raw(scan).node(eoi), 0);
    // SOF9 with a DAC segment and no DHT still gets its SOS recorded as a node.
    addRow("arithmetic-coded frame with its conditioning",
           Layout().node(marker(0xD8)).node(dqt(1)).node(sof(0xC9, 3, 0))
               .node(segment(0xCC, QByteArray("\x00\x10\x10\x05", 4))).node(sos()).raw(scan)
               .node(eoi), 0);

    Layout openings;
    // Five images back to back, each opening with something other than DQT right after SOI. With
    // recovery set, only the SOI nodes are expected.
    for (const QByteArray& first : {segment(0xEC, "Ducky"), segment(0xFE, "c"), segment(0xE6, "x"),
                                    segment(0xEF, "y"), QByteArray(1, '\xFF') + dqt(1)})
        openings.node(marker(0xD8)).raw(first + image.mid(2));
    addRow("images opening with APP12, COM, APP6, APP15 or fill bytes", openings, 1);

    // A DHT too long to use stays off the list. With no usable DHT the SOS is not recorded either,
    // while the EOI still is.
    addRow("DHT of length 420 first",
           Layout().node(marker(0xD8)).raw(dht(420)).node(dqt(1)).node(sof(0xC0, 3, 0))
               .raw(sos()).raw(scan).node(eoi), 0);
    // Once a usable DHT follows, both it and the SOS become nodes; the long DHT still does not.
    addRow("DHT of length 420 then a usable DHT",
           Layout().node(marker(0xD8)).raw(dht(420)).node(dqt(1)).node(sof(0xC0, 3, 0))
               .node(dht()).node(sos()).raw(scan).node(eoi), 0);
    // Three zero bytes between segments are passed over without an entry, and the walk finds the
    // DHT after them.
    addRow("padding bytes after DQT",
           Layout().node(marker(0xD8)).node(dqt(1)).raw(QByteArray(3, '\0')).node(dht())
               .node(sof(0xC0, 3, 0)).node(sos()).raw(scan).node(eoi), 0);

    Layout three;
    for (int i = 0; i < 3; ++i)
        three.node(marker(0xD8)).raw(image.mid(2));
    // Concatenated images set the recovery flag, and only image starts are recorded.
    addRow("three concatenated images", three, 1);

    // Whether or not the file ends exactly at the last EOI, two images give recovery 1.
    addRow("two images, file not ending in FF D9",
           Layout().node(marker(0xD8)).raw(image.mid(2)).node(marker(0xD8)).raw(image.mid(2))
               .raw(QByteArray(1, '\0')), 1);

    addRow("two images ending in FF D9",
           Layout().node(marker(0xD8)).raw(image.mid(2)).node(marker(0xD8)).raw(image.mid(2)), 1);

    // The second image's frame is 16 x 8: a preview of the photo, which is
    // walked alone.
    QByteArray previewSof = sof(0xC0, 3, 0);
    // Byte 6 of an SOF segment is the low byte of the frame's line count (FF Cn, length,
    // precision, height, width).
    previewSof[6] = 8;
    // The main image's EOI right after its scan is expected to leave no node. The preview's SOI
    // and SOF are strays counted from the main SOS, and the walk ends at the file's last EOI with
    // recovery 0. The mid() takes the minimal image from after its SOF up to, but not including,
    // its EOI.
    addRow("an image and a smaller preview ending in FF D9",
           Layout().node(marker(0xD8)).node(dqt(1)).node(sof(0xC0, 3, 0)).node(dht()).node(sos())
               .raw(scan + eoi).stray(marker(0xD8)).raw(dqt(1)).stray(previewSof)
               .raw(image.mid(2 + dqt(1).size() + previewSof.size(),
                              image.size() - 4 - dqt(1).size() - previewSof.size()))
               .node(eoi), 0);

    // A second SOI right after the first image's SOF becomes a node, but the second image's own
    // segments do not, and recovery stays 0.
    addRow("first image breaks off before its scan",
           Layout().node(marker(0xD8)).node(dqt(1)).node(sof(0xC0, 3, 0))
               .node(marker(0xD8)).raw(image.mid(2, image.size() - 4)).node(eoi), 0);

    const QByteArray exif = QByteArray("Exif\0\0", 6) + realJpeg(16, 16);
    // A complete JPEG inside APP1 is stepped over with its segment: its markers leave no nodes and
    // do not set recovery.
    addRow("EXIF thumbnail in APP1",
           Layout().node(marker(0xD8)).node(segment(0xE1, exif)).node(dqt(1))
               .node(sof(0xC0, 3, 0)).node(dht()).node(sos()).raw(scan).node(eoi), 0);

    // The file is read in chunks of 1 MiB: pairs and image starts that
    // straddle a chunk edge, and byte stuffing right before one.
    const int mebibyte = 1024 * 1024;
    Layout edges;
    edges.node(marker(0xD8)).node(dqt(1)).node(sof(0xC0, 3, 0)).node(dht()).node(sos());
    // The fill ends at 1 MiB − 1, so the FF of FF 01 is the first chunk's last byte and the 01 is
    // the next chunk's first byte.
    edges.raw(QByteArray(mebibyte - 1 - edges.bytes().size(), '\x11')).stray(pair(0xFF, 0x01));
    // After 1 MiB − 2 more bytes, the FF of the stuffed FF 00 sits at 2 MiB − 1, the second
    // chunk's last byte. The FF FF right after it, at 2 MiB + 1, must still count as a stray.
    edges.raw(QByteArray(mebibyte - 2, '\x22')).raw(pair(0xFF, 0x00)).stray(pair(0xFF, 0xFF))
        .raw(QByteArray(1, '\0'));
    // Here the fill works out to zero bytes, so the SOI and DQT pairs, each a stray, start at 2
    // MiB + 4 and 2 MiB + 6.
    edges.raw(QByteArray(2 * mebibyte + 5 - 1 - edges.bytes().size(), '\x33'))
        .stray(marker(0xD8)).stray(dqt(1)).raw(scan).node(eoi);
    addRow("pairs across chunk edges", edges, 0);

    // SOS at offset 1000 with length 12, FF 01 at offset 1500.
    const QByteArray head = marker(0xD8) + dqt(1) + sof(0xC0, 3, 0) + dht();
    // The COM payload is 1000 minus the header and the COM's own 4 bytes (FF FE and the length),
    // so the COM ends, and the SOS starts, at exactly 1000.
    const QByteArray comment = segment(0xFE, QByteArray(1000 - head.size() - 4, 'c'));
    Layout at1000;
    // Scan data starts at 1014, after the SOS's 2 marker bytes and 12 length bytes, so 486 fill
    // bytes put FF 01 at 1500.
    at1000.node(marker(0xD8)).node(dqt(1)).node(sof(0xC0, 3, 0)).node(dht()).node(comment)
        .node(sos()).raw(QByteArray(1500 - 1014, '\x11')).stray(pair(0xFF, 0x01)).raw(scan)
        .node(eoi);
    // The stray column is given as a fixed 500 instead of the Layout's string, which checks the
    // SOS-relative count against a hand figure.
    QTest::newRow("SOS at 1000, FF 01 at 1500")
        << at1000.bytes() << at1000.nodes() << QString("500") << 0;
}

void JpegScanTest::scanJpegMarkers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, nodes);
    QFETCH(QString, strays);
    QFETCH(int, recovery);

    // The seed is written before the scan, so a fixture that crashes the scanner is still saved.
    writeSeed(bytes);
    EngineInput input(bytes);
    jpg_repair repair;
    repair.ScanJpegMarkers(input.path(), input.file(), 0);
    QCOMPARE(nodesOf(g_state.segmentHead), nodes);
    QCOMPARE(straysOf(g_state.strayMarkerHead), strays);
    QCOMPARE(g_state.multiImageRecovery, recovery);
    // sourceFileSize must equal the whole input's length, also for the empty and malformed rows.
    QCOMPARE(g_state.sourceFileSize, qint64(bytes.size()));
}

void JpegScanTest::otherScanners_data()
{
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("nodes");

    const QByteArray scan(16, '\x11');
    const QByteArray image = minimalJpeg(scan);
    // Each layout is built once for each scanner; the suffix keeps the row tags distinct.
    for (const bool embedded : {false, true}) {
        const char* suffix = embedded ? " (embedded)" : " (thumbnail)";
        Layout frameFirst;
        // The standard lets the frame come before the tables: it is kept.
        frameFirst.node(marker(0xD8)).node(sof(0xC0, 3, 0)).node(dqt(1)).node(dht())
            .node(sos()).raw(scan).node(marker(0xD9));
        QTest::newRow(qPrintable(QString("frame before any table") + suffix))
            << embedded << frameFirst.bytes() << frameFirst.nodes();

        Layout earlyEnd;
        // Nodes stop at the early EOI; the complete image after it leaves none.
        earlyEnd.node(marker(0xD8)).node(segment(0xE0, "JFIF")).node(marker(0xD9))
            .raw(image.mid(2));
        QTest::newRow(qPrintable(QString("FF D9 between segments ends the walk") + suffix))
            << embedded << earlyEnd.bytes() << earlyEnd.nodes();

        Layout shifted;
        // Two zero bytes shift everything: the SOI is expected at 2 and the final EOI at the end,
        // with the image's inner segments unrecorded.
        shifted.raw(QByteArray(2, '\0')).node(marker(0xD8)).raw(image.mid(2, image.size() - 4))
            .node(marker(0xD9));
        QTest::newRow(qPrintable(QString("first FF D8 not at offset 0") + suffix))
            << embedded << shifted.bytes() << shifted.nodes();
    }
}

void JpegScanTest::otherScanners()
{
    QFETCH(bool, embedded);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, nodes);

    EngineInput input(bytes);
    jpg_repair repair;
    if (embedded) {
        // The embedded scanner runs with the recovery flag set. Its nodes must go to the embedded
        // list while segmentHead stays empty.
        g_state.multiImageRecovery = 1;
        repair.ScanEmbeddedImageMarkers(input.path(), input.file(), 0);
        QCOMPARE(nodesOf(g_state.embeddedSegmentHead), nodes);
        QVERIFY(!g_state.segmentHead);
    } else {
        repair.ScanThumbnailMarkers(input.path(), input.file(), 0);
        QCOMPARE(nodesOf(g_state.segmentHead), nodes);
    }
}

void JpegScanTest::embeddedScanStartsFreshCounts()
{
    EngineInput input(minimalJpeg());
    g_state.multiImageRecovery = 1;
    // Counts preset to 7 must come out as 1, not 8, so the embedded scan starts them afresh
    // instead of adding to them.
    g_state.dqtSegmentCount = 7;
    g_state.dhtSegmentCount = 7;
    jpg_repair repair;
    repair.ScanEmbeddedImageMarkers(input.path(), input.file(), 0);
    QCOMPARE(g_state.dqtSegmentCount, 1);
    QCOMPARE(g_state.dhtSegmentCount, 1);
}

// Scan data of FF bytes only, as erased memory reads: one entry per pair up
// to the bound, then no more; the FF D9 that ends the file still ends the
// walk.
void JpegScanTest::strayListIsBounded()
{
    // kMaxStrayMarkers + 1000 FF bytes form far more FF pairs than the bound allows.
    const QByteArray bytes = minimalJpeg(QByteArray(int(kMaxStrayMarkers) + 1000, '\xFF'));
    EngineInput input(bytes);
    jpg_repair repair;
    repair.ScanJpegMarkers(input.path(), input.file(), 0);
    // Past the bound, the scan still reaches the EOI in the file's last two bytes.
    QVERIFY(nodesOf(g_state.segmentHead).endsWith(QString(" d9@%1").arg(bytes.size() - 2)));
    qint64 count = 0;
    quint64 last = 0;
    for (const OffsetNode* node = g_state.strayMarkerHead; node; node = node->next) {
        ++count;
        last = node->value;
    }
    // Exactly the bound, no more and no fewer, with a real offset in the last entry.
    QCOMPARE(count, kMaxStrayMarkers);
    QVERIFY(last > 0);
    // Frees the long list before the next test.
    repair.ResetState();
}

void JpegScanTest::stopRequestedRecordsNothing()
{
    EngineInput input(minimalJpeg());
    g_state.stopRequested = 1;
    jpg_repair repair;
    repair.ScanJpegMarkers(input.path(), input.file(), 0);
    // Cleared before the checks, because a failed QVERIFY returns at once and would leave the flag
    // set for later tests.
    g_state.stopRequested = 0;
    QVERIFY(!g_state.segmentHead);
    QVERIFY(!g_state.strayMarkerHead);
}

void JpegScanTest::inputOfTwoGibibytesIsRefused()
{
    // A sparse file: a real image at its start, then zeros up to 2 GiB + 2.
    const QString path = QDir::tempPath() + "/huge.jpg";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(minimalJpeg());
        // resize extends the file without writing data where the file system allows sparse files.
        // Where it fails, the test is skipped instead of failing.
        if (!file.resize(kMaxJpegInputSize + 3))
            QSKIP("no sparse file of 2 GiB here");
    }
    // The file is opened, sized and marked active by hand, so the scan sees a run already set up
    // on this input.
    g_state.inputFile = platform::openFile(path, "rb");
    QVERIFY(g_state.inputFile);
    g_state.inputFileSize = jpg_repair::FileSize(g_state.inputFile);
    QCOMPARE(g_state.inputFileSize, kMaxJpegInputSize + 3);
    g_state.runActive = 1;

    jpg_repair repair;
    // The scan refuses the input: no nodes, no strays, no recovery.
    repair.ScanJpegMarkers(path, g_state.inputFile, 0);
    QVERIFY(!g_state.segmentHead);
    QVERIFY(!g_state.strayMarkerHead);
    QCOMPARE(g_state.multiImageRecovery, 0);
    repair.ResetState();
    // ResetState must also close and clear the input file.
    QVERIFY(!g_state.inputFile);
    QFile::remove(path);
}

// Each node is recorded with the scanner flags as they stood at its own
// marker: a usable DHT counts even when a later DHT is too long, and the
// second SOI searches the images after it.
void JpegScanTest::recordsSeeFlagsOfTheirOwnSegment()
{
    const QByteArray image = minimalJpeg();
    // broken has a usable DHT, then a DHT of length 420, and no scan; a whole image follows.
    const QByteArray broken = marker(0xD8) + dqt(1) + sof(0xC0, 3, 0) + dht() + dht(420);
    EngineInput input(broken + image);
    jpg_repair repair;
    repair.ScanJpegMarkers(input.path(), input.file(), 0);
    // dqt(1) spans 2 to 71, sof 71 to 90 and dht 90 to 123. Unlike the row where the long DHT
    // comes first, here it is a node, because a usable DHT came before it.
    QCOMPARE(nodesOf(g_state.segmentHead),
             QString("d8@0 db@2 c0@71 c4@90 c4@123 d8@%1 d9@%2")
                 .arg(broken.size())
                 .arg(broken.size() + image.size() - 2));
    QCOMPARE(g_state.dhtSegmentCount, 1);
    // At the end m_dhtUsable is 0 after the long DHT, while the count of 1 shows the usable one
    // was taken when it was met.
    QCOMPARE(repair.m_dhtUsable, 0);
    QCOMPARE(repair.m_secondSoi, 1);
    const SegmentNode* secondSoi = g_state.segmentHead;
    // Steps past five nodes to the second SOI.
    for (int i = 0; i < 5; ++i)
        secondSoi = secondSoi->next;
    // The second SOI's search records two images; the first starts at that SOI itself and spans
    // the whole image after it.
    QCOMPARE(int(secondSoi->soiImages), 2);
    QCOMPARE(secondSoi->embeddedStart[0], broken.size());
    QCOMPARE(secondSoi->embeddedLength[0], image.size());
    QCOMPARE(g_state.thumbnailFound, 1);
}

// The recovery pass records each image start with a search for its end.
// Starts nested in an image already searched reuse that search; each record
// must equal what a search of its own gives.
void JpegScanTest::recoveryPassMatchesSingleSearches()
{
    const QByteArray thumb = realJpeg(8, 8);
    const QByteArray garbageStart = marker(0xD8) + segment(0xFE, "abc");
    const QByteArray withThumb = marker(0xD8) + segment(0xE1, QByteArray("Exif\0\0", 6) + thumb)
        + garbageStart + minimalJpeg().mid(2);
    QByteArray startsInApp1 = marker(0xD8) + dqt(1);
    for (int i = 0; i < 5; ++i)
        startsInApp1 += segment(0xE1, marker(0xD8) + segmentWithLength(0xDB, 2, QByteArray()));
    startsInApp1 += marker(0xD9);
    const QByteArray file = withThumb + garbageStart + garbageStart + minimalJpeg() + withThumb
        + startsInApp1 + withThumb + garbageStart + segment(0xE2, thumb + garbageStart)
        + QByteArray(3, '\0');

    EngineInput input(file);
    jpg_repair repair;
    repair.ScanJpegMarkers(input.path(), input.file(), 0);
    QCOMPARE(g_state.multiImageRecovery, 1);
    // The list is taken out of g_state, so this test owns it and frees it below.
    SegmentNode* scanned = g_state.segmentHead;
    g_state.segmentHead = nullptr;

    int nodes = 0;
    for (const SegmentNode* node = scanned; node; node = node->next, ++nodes) {
        const qint64 pos = node->offset - 2;
        quint8 header[71];
        // The header bytes at the marker are read back and given to AddSegment on a fresh
        // jpg_repair with an empty list, which runs the search for that one start alone.
        jpg_repair::ReadAt(g_state.inputFile, quint64(pos), header, sizeof header);
        jpg_repair single;
        SegmentNode* head = nullptr;
        SegmentNode* tail = nullptr;
        single.AddSegment(&head, &tail, header, pos);
        // Every node of the recovery pass is an SOI.
        QCOMPARE(node->marker, quint16(0xD8FF));
        QCOMPARE(node->soiImages, head->soiImages);
        QCOMPARE(node->soiImageFlag, head->soiImageFlag);
        QCOMPARE(node->embeddedStart[0], head->embeddedStart[0]);
        QCOMPARE(node->embeddedLength[0], head->embeddedLength[0]);
        delete head;
    }
    // Image starts inside the APP segments are stepped over with them.
    QCOMPARE(nodes, 11);
    while (scanned) {
        SegmentNode* next = scanned->next;
        delete scanned;
        scanned = next;
    }
}

void JpegScanTest::manyNestedImageStarts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("starts");

    // Thousands of image starts inside one image, each of whose searches
    // would otherwise run to the image's end.
    const QByteArray start = marker(0xD8) + segment(0xFE, QByteArray());
    // Two complete images after the first EOI, each a start followed by its EOI.
    const QByteArray completeImages = marker(0xD9) + (start + marker(0xD9)).repeated(2);
    // 16000 starts of 6 bytes each (SOI plus an empty 4-byte COM) put the first EOI at 96000. The
    // two complete images add two more starts, 16002 in all.
    QTest::newRow("bare starts") << start.repeated(16000) + completeImages << 16002;
    // Starts inside APP segments are stepped over with their segment.
    const QByteArray inApp1 = segment(0xE1, start);
    // Each APP1 holding a start is skipped whole. That leaves the first start and the two complete
    // images: 3.
    QTest::newRow("starts inside APP1 segments")
        << start + inApp1.repeated(6500) + completeImages << 3;
}

void JpegScanTest::manyNestedImageStarts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, starts);

    writeSeed(bytes);
    EngineInput input(bytes);
    jpg_repair repair;
    repair.ScanJpegMarkers(input.path(), input.file(), 0);
    QCOMPARE(g_state.multiImageRecovery, 1);
    int nodes = 0;
    const qint64 firstEnd = bytes.indexOf(marker(0xD9));
    for (const SegmentNode* node = g_state.segmentHead; node; node = node->next, ++nodes) {
        const qint64 pos = node->offset - 2;
        // Starts before the first EOI share it as their end; later starts end at the next EOI
        // after them.
        const qint64 end = pos < firstEnd ? firstEnd : bytes.indexOf(marker(0xD9), int(pos));
        // The length runs through the EOI's two bytes: the bare row's first node expects 96000 − 0
        // + 2 = 96002.
        QCOMPARE(qint64(node->embeddedLength[0]), end - pos + 2);
    }
    QCOMPARE(nodes, starts);
}

void JpegScanTest::realImagesPassOrderCheck_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("quality");

    QTest::newRow("small, quality 90") << 8 << 8 << 90;
    QTest::newRow("odd size, quality 50") << 37 << 21 << 50;
    QTest::newRow("larger, quality 100") << 320 << 200 << 100;
}

// An image written by the toolkit's encoder is one image with its tables
// ahead of its scan: no recovery pass, and the order check accepts it.
void JpegScanTest::realImagesPassOrderCheck()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, quality);

    const QByteArray bytes = realJpeg(width, height, quality);
    writeSeed(bytes);
    EngineInput input(bytes);
    jpg_repair repair;
    repair.ScanJpegMarkers(input.path(), input.file(), 0);
    QCOMPARE(g_state.multiImageRecovery, 0);
    QVERIFY(g_state.segmentHead);
    QCOMPARE(g_state.segmentHead->marker, quint16(0xD8FF));
    QCOMPARE(g_state.segmentTail->marker, quint16(0xD9FF));
    // Node offsets point past the marker, so the EOI's offset equals the file size.
    QCOMPARE(g_state.segmentTail->offset, qint64(bytes.size()));
    // The order check on the main image (index 0) must return 1.
    QCOMPARE(IsSegmentOrderValid(g_state.segmentHead, 0), 1u);
}

QTEST_GUILESS_MAIN(JpegScanTest)
#include "tst_jpeg_scan.moc"
