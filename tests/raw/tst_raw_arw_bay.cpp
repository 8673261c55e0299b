/*
 * Tests ARW and BAY extraction against small TIFF files built in memory. twoDirectoryTiff lays out
 * a header, one or two directories and two fixture JPEGs, then patches each pointer and length
 * entry once the JPEGs' positions are known. Table-driven rows cover images found through the
 * directories, the fallback scan, truncation and absence. Separate slots compare ARW output with
 * exiftool, check the BAY byte-order flag left in jpg_repair, and check the stop flag. Each slot
 * starts from a reset ExtractionScene, which runs the extractor and collects the names and bytes
 * it writes.
 */
#include "engine/run/global_state.h"
#include "raw_fixture.h"

#include <QtTest>

namespace {

// The two JPEGs start with different segments, so a row can tell from the written bytes which one
// was taken.
const QByteArray kJpegA = fixtureJpeg(JpegStart::Quantization, 1);
const QByteArray kJpegB = fixtureJpeg(JpegStart::Huffman, 2);
// The 24-byte tail leaves room after the last image; the BAY rows show that four trailing bytes
// are not enough but these 24 are.
const QByteArray kTail(24, '\x5A');

// A TIFF whose first directory points at JPEG A and whose second points at
// JPEG B. Entries hold placeholders that are patched once the JPEGs are placed.
struct TwoDirectoryTiff {
    ByteLayout layout;
    quint32 dir0 = 0;
    // Zero when no second directory is written; otherwise it cannot be zero, since the header
    // comes first.
    quint32 dir1 = 0;
    // Absolute positions in the layout, prefix included; the values written into the entries are
    // these minus the prefix.
    quint32 jpegA = 0;
    quint32 jpegB = 0;
};

TwoDirectoryTiff twoDirectoryTiff(bool bigEndian, const QVector<IfdEntry>& first, const QVector<IfdEntry>& second,
                                  quint32 prefix = 0)
{
    TwoDirectoryTiff t{ByteLayout(bigEndian)};
    t.layout.appendZeros(int(prefix));
    t.layout.appendTiffHeader();
    const quint32 dir0 = t.dir0 = t.layout.appendDirectory(first);
    const quint32 dir1 = t.dir1 = second.isEmpty() ? 0 : t.layout.appendDirectory(second);
    // The next-directory link is relative to the header, so prefix is subtracted: a directory at
    // layout position 0x230 with prefix 0x200 is stored as 0x30. A value of 0 ends the chain when
    // second is empty.
    t.layout.put32(ByteLayout::nextField(dir0, first.size()), dir1 == 0 ? 0 : dir1 - prefix);
    t.layout.appendZeros(16);
    t.jpegA = t.layout.append(kJpegA);
    t.layout.appendZeros(8);
    t.jpegB = t.layout.append(kJpegB);
    t.layout.append(kTail);
    // Patch every pointer (0x0201) and length (0x0202) entry: first directory
    // to A, second to B, positions relative to the header.
    const auto patch = [&](quint32 dir, const QVector<IfdEntry>& entries, quint32 pos, quint32 length) {
        // Every matching entry is patched wherever it stands, so rows can place pointer and length
        // apart or behind many other entries.
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].tag == 0x0201)
                t.layout.put32(ByteLayout::valueField(dir, i), pos - prefix);
            if (entries[i].tag == 0x0202)
                t.layout.put32(ByteLayout::valueField(dir, i), length);
        }
    };
    // Patching runs only after both JPEGs are appended, because their positions are not known
    // before.
    patch(dir0, first, t.jpegA, quint32(kJpegA.size()));
    if (dir1 != 0)
        patch(dir1, second, t.jpegB, quint32(kJpegB.size()));
    return t;
}

// The pointer and length values are placeholders that twoDirectoryTiff overwrites.
const IfdEntry kWidth{0x0100, 24};
const IfdEntry kPointer{0x0201, 0};
const IfdEntry kLength{0x0202, 0};
const IfdEntry kBitsPerSample{0x0102, 8};

// Pads a directory with copies of the width entry.
QVector<IfdEntry> manyEntries(int count)
{
    return QVector<IfdEntry>(count, kWidth);
}

} // namespace

// ARW and BAY find their JPEGs through the pointer entries of TIFF directories.
class RawArwBayTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_scene.reset(); }
    void arw_data();
    void arw();
    void arwMatchesIndependentReader();
    void bay_data();
    void bay();
    void bayByteOrderKeptWhenNoHeader();
    void stopRequestEndsWalksAndScans();

private:
    // Shared by all slots; init resets it before each one.
    ExtractionScene m_scene;
};

void RawArwBayTest::arw_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("contents");

    const QVector<IfdEntry> pair{kWidth, kPointer, kLength};
    const TwoDirectoryTiff both = twoDirectoryTiff(false, pair, pair);
    QTest::newRow("found: both directories") << both.layout.bytes() << QStringList{"DSC_1.jpg", "DSC_2.jpg"}
                                             << QList<QByteArray>{kJpegA, kJpegB};

    const TwoDirectoryTiff first = twoDirectoryTiff(false, pair, {});
    QTest::newRow("found: first directory only") << first.layout.bytes() << QStringList{"DSC_1.jpg"}
                                                 << QList<QByteArray>{kJpegA};

    // Pointer and length are both present in the first directory but not adjacent, and the row
    // expects that image dropped while the second directory still yields _2.
    const TwoDirectoryTiff split = twoDirectoryTiff(false, {kPointer, kWidth, kLength}, pair);
    QTest::newRow("found: first pointer without length writes only _2")
        << split.layout.bytes() << QStringList{"DSC_2.jpg"} << QList<QByteArray>{kJpegB};

    // 79 entries, with the pair after 77 width entries; the row expects the first directory's pair
    // ignored but its next-directory link still followed.
    const TwoDirectoryTiff crowded = twoDirectoryTiff(false, manyEntries(77) << kPointer << kLength, pair);
    QTest::newRow("found: crowded first directory still leads to the second")
        << crowded.layout.bytes() << QStringList{"DSC_2.jpg"} << QList<QByteArray>{kJpegB};

    // Per the row name, a big-endian header sends ARW to the fallback scan, which still finds both
    // JPEGs in order.
    const TwoDirectoryTiff bigEndian = twoDirectoryTiff(true, pair, pair);
    QTest::newRow("fallback: big-endian header") << bigEndian.layout.bytes()
                                                 << QStringList{"DSC_1.jpg", "DSC_2.jpg"}
                                                 << QList<QByteArray>{kJpegA, kJpegB};

    TwoDirectoryTiff offCentre = twoDirectoryTiff(false, pair, pair);
    // Entry 1 is the pointer: JPEG A's pointer lands two bytes inside it and JPEG B's is zeroed,
    // yet both must still be recovered.
    offCentre.layout.put32(ByteLayout::valueField(offCentre.dir0, 1), offCentre.jpegA + 2);
    offCentre.layout.put32(ByteLayout::valueField(offCentre.dir1, 1), 0);
    QTest::newRow("fallback: pointers not at a start") << offCentre.layout.bytes()
                                                      << QStringList{"DSC_1.jpg", "DSC_2.jpg"}
                                                      << QList<QByteArray>{kJpegA, kJpegB};

    const TwoDirectoryTiff cut = twoDirectoryTiff(false, pair, pair);
    // Keeping only 100 bytes of JPEG B cuts it short, while JPEG A before it is still written.
    QTest::newRow("truncated: second image runs past the end")
        << cut.layout.bytes().left(int(cut.jpegB) + 100) << QStringList{"DSC_1.jpg"}
        << QList<QByteArray>{kJpegA};

    // A header and a one-entry directory followed by zeros, with no JPEG to find.
    ByteLayout plain;
    plain.appendTiffHeader();
    plain.appendDirectory({kWidth});
    plain.appendZeros(200);
    QTest::newRow("absent: no JPEG anywhere") << plain.bytes() << QStringList() << QList<QByteArray>();
    QTest::newRow("absent: empty file") << QByteArray() << QStringList() << QList<QByteArray>();
}

void RawArwBayTest::arw()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, contents);

    // The expected names show the output base ends at the first dot: DSC.0001.ARW gives DSC_1.jpg.
    compareOutputs(m_scene.run(&jpg_repair::ExtractARW, "DSC.0001.ARW", file), names, contents);
}

// The fixture is an ARW structure that another reader understands: its
// preview is "_1" and its thumbnail "_2".
void RawArwBayTest::arwMatchesIndependentReader()
{
    if (!exiftoolAvailable())
        QSKIP("exiftool is not installed");
    const QVector<IfdEntry> pair{kWidth, kPointer, kLength};
    const QString path = m_scene.writeInput("ORACLE.ARW", twoDirectoryTiff(false, pair, pair).layout.bytes());
    const ExtractionRun run = m_scene.runPath(&jpg_repair::ExtractARW, path);
    QCOMPARE(exiftoolBinary("PreviewImage", path), kJpegA);
    QCOMPARE(run.output("ORACLE_1.jpg"), kJpegA);
    QCOMPARE(exiftoolBinary("ThumbnailImage", path), kJpegB);
    QCOMPARE(run.output("ORACLE_2.jpg"), kJpegB);
}

void RawArwBayTest::bay_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<int>("bigEndian");

    const QVector<IfdEntry> pair{kWidth, kPointer, kLength};
    // No pointer entries in the first directory, so BAY's image must come from the second
    // directory or from the fallback.
    const QVector<IfdEntry> first{kWidth, kWidth};
    // Headers at 0x200 and 0x31 show BAY finding the header away from the file start and recording
    // its byte order in m_bigEndian.
    QTest::newRow("found: little-endian header at 0x200")
        << twoDirectoryTiff(false, first, pair, 0x200).layout.bytes() << QList<QByteArray>{kJpegB} << 0;
    QTest::newRow("found: big-endian header at 0x31")
        << twoDirectoryTiff(true, first, pair, 0x31).layout.bytes() << QList<QByteArray>{kJpegB} << 1;
    // The second directory leads with BitsPerSample, and the row expects the fallback to take JPEG
    // A, the first in the file, instead of B.
    QTest::newRow("fallback: bits-per-sample taken for the pointer")
        << twoDirectoryTiff(false, first, {kBitsPerSample, kPointer, kLength}, 0x10).layout.bytes()
        << QList<QByteArray>{kJpegA} << 0;
    // 76 width entries plus a pointer without a length make 77 entries, again leaving the fallback
    // to write JPEG A.
    QTest::newRow("fallback: second directory of 77 entries")
        << twoDirectoryTiff(false, first, manyEntries(76) << kPointer, 0).layout.bytes()
        << QList<QByteArray>{kJpegA} << 0;
    QTest::newRow("fallback: no second directory")
        << twoDirectoryTiff(true, first, {}, 0).layout.bytes() << QList<QByteArray>{kJpegA} << 1;

    // With a 4-byte prefix and the file cut 50 bytes into JPEG B, nothing is written, even though
    // JPEG A lies whole before the cut.
    const TwoDirectoryTiff cut = twoDirectoryTiff(false, first, pair, 4);
    QTest::newRow("truncated: image runs past the end")
        << cut.layout.bytes().left(int(cut.jpegB) + 50) << QList<QByteArray>() << 0;
    // Only four bytes follow the JPEG here, while bayByteOrderKeptWhenNoHeader writes the same
    // JPEG with the 24-byte tail after it. The expected flag of 1 is what the fresh jpg_repair
    // holds after a run that finds no header.
    QTest::newRow("absent: jpeg without room after it")
        << QByteArray(kJpegA + "1234") << QList<QByteArray>() << 1;
}

void RawArwBayTest::bay()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QByteArray>, contents);
    QFETCH(int, bigEndian);

    // A local jpg_repair is passed so that m_bigEndian can be read after the run.
    jpg_repair repair;
    const ExtractionRun run = m_scene.run(&jpg_repair::ExtractBAY, "CAM.0001.BAY", file, &repair);
    compareOutputs(run, contents.isEmpty() ? QStringList() : QStringList{"CAM_1.jpg"}, contents);
    QCOMPARE(repair.m_bigEndian, bigEndian);
}

void RawArwBayTest::bayByteOrderKeptWhenNoHeader()
{
    jpg_repair repair;
    // Setting the flag to 0 first shows that a file without a TIFF header leaves it unchanged
    // while the fallback still writes the JPEG.
    repair.m_bigEndian = 0;
    m_scene.run(&jpg_repair::ExtractBAY, "A.BAY", kJpegA + kTail, &repair);
    QCOMPARE(repair.m_bigEndian, 0);
    QCOMPARE(g_state.producedFiles, QStringList{"A_1.jpg"});
}

// With the stop flag set, neither the directory walks nor the fallback scan
// look at the file.
void RawArwBayTest::stopRequestEndsWalksAndScans()
{
    const QVector<IfdEntry> pair{kWidth, kPointer, kLength};
    const QByteArray file = twoDirectoryTiff(false, pair, pair).layout.bytes();
    g_state.stopRequested = 1;
    QVERIFY(m_scene.run(&jpg_repair::ExtractARW, "A.ARW", file).names.isEmpty());
    QVERIFY(m_scene.run(&jpg_repair::ExtractBAY, "A.BAY", file).names.isEmpty());
    // A bare JPEG with the tail, which would otherwise reach the fallback scan.
    QVERIFY(m_scene.run(&jpg_repair::ExtractARW, "B.ARW", kJpegA + kTail).names.isEmpty());
}

QTEST_GUILESS_MAIN(RawArwBayTest)
#include "tst_raw_arw_bay.moc"
