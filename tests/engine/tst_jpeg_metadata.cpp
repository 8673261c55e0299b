// What a repaired photo keeps of its metadata: every intact APP and COM
// segment of its own image, byte for byte and in order, in the repaired
// photo, in each image of a file of several, in a salvaged photo and in a
// thumbnail of its own; damaged segments and the MPF index are left out.
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "exif_fixture.h"
#include "jpeg_fixture.h"
#include "metadata_fixture.h"
#include "metadata_segments.h"
#include "repair_run.h"
#include "temp_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <algorithm>

using namespace repairrun;
using fixture::MetadataSegment;

namespace {

constexpr int kTiffAfterMarker = 10; // FF E1, length, "Exif\0\0"

QByteArray photo()
{
    return fixture::realJpeg(320, 240, 85);
}

// A thumbnail with a comment of its own.
QByteArray thumbnail()
{
    return fixture::withSegments(fixture::realJpeg(160, 120, 80),
                                 {fixture::segment(0xFE, "thumbnail of the harbour")});
}

QByteArray richPhoto()
{
    return fixture::withSegments(photo(), fixture::everyKindOfMetadata(thumbnail()));
}

QByteArrayList bytesOf(const QVector<MetadataSegment>& segments)
{
    QByteArrayList list;
    for (const MetadataSegment& segment : segments)
        list.append(segment.bytes);
    return list;
}

int offsetOf(const QByteArray& jpeg, const QByteArray& segment)
{
    return jpeg.indexOf(segment);
}

bool holdsMpfIndex(const QByteArray& jpeg)
{
    const QVector<MetadataSegment> segments = fixture::metadataSegments(jpeg);
    return std::any_of(segments.begin(), segments.end(), fixture::isMpfIndex);
}

// The photo with an MPF index and, after its end, a preview whose own
// metadata is a comment; `preview` receives the preview's bytes.
QByteArray photoWithMpfPreview(QByteArray* preview)
{
    *preview = fixture::withSegments(fixture::realJpeg(160, 120, 80),
                                     {fixture::segment(0xFE, "preview")});
    const QByteArray placeholder = fixture::mpfSegment(0, 0, 0);
    QByteArray first = fixture::withSegments(
        photo(), {fixture::iptcSegment("Pier", "boats"), placeholder, fixture::segment(0xFE, "photo")});
    const quint32 tiff = quint32(offsetOf(first, placeholder) + 8);
    const QByteArray index = fixture::mpfSegment(quint32(first.size()), quint32(preview->size()),
                                                 quint32(first.size()) - tiff);
    first.replace(offsetOf(first, placeholder), placeholder.size(), index);
    return first + *preview;
}

} // namespace

class JpegMetadataTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsTheSegmentsInOrder();
    void repairKeepsIntactMetadata_data();
    void repairKeepsIntactMetadata();
    void thumbnailKeepsItsOwnMetadata_data();
    void thumbnailKeepsItsOwnMetadata();
    void concatenatedPhotosKeepTheirOwn();
    void salvageKeepsMetadata_data();
    void salvageKeepsMetadata();

private:
    QString m_work;
    QString m_inputs;
};

void JpegMetadataTest::init()
{
    resetRun();
    m_work = prepareWorkFolder();
    m_inputs = QDir::tempPath() + "/inputs";
    QDir().mkpath(m_inputs);
}

void JpegMetadataTest::cleanup()
{
    resetRun();
    QDir(m_work).removeRecursively();
    QDir(m_inputs).removeRecursively();
}

// The listing the other tests rely on finds every segment the fixture put
// in, in order, and none of the tables or the scan.
void JpegMetadataTest::listsTheSegmentsInOrder()
{
    const QVector<QByteArray> inserted = fixture::everyKindOfMetadata(thumbnail());
    const QByteArrayList listed = bytesOf(fixture::metadataSegments(richPhoto()));
    QCOMPARE(listed.size(), inserted.size() + 1); // the encoder's own JFIF header first
    QCOMPARE(listed.mid(1), QByteArrayList(inserted.toList()));
    QVERIFY(listed.first().startsWith(QByteArray("\xFF\xE0\x00\x10JFIF", 9)));
    QVERIFY(fixture::lostMetadataSegments(richPhoto(), richPhoto()).isEmpty());
    QCOMPARE(fixture::lostMetadataSegments(richPhoto(), photo()).size(), inserted.size());
}

void JpegMetadataTest::repairKeepsIntactMetadata_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("reference"); // the undamaged photo
    QTest::addColumn<QByteArray>("leftOut");   // the one segment left out; empty: none
    QTest::addColumn<bool>("showsCase");

    const QByteArray rich = richPhoto();
    const QVector<MetadataSegment> segments = fixture::metadataSegments(rich);
    QTest::newRow("every kind kept") << rich << rich << QByteArray() << (segments.size() == 15);

    // A length field 16 short ends the XMP packet inside its own text.
    const QByteArray xmp = segments[4].bytes;
    QByteArray shortened = rich;
    const int at = offsetOf(rich, xmp);
    const int length = xmp.size() - 2 - 16;
    shortened[at + 2] = char(length >> 8);
    shortened[at + 3] = char(length & 0xFF);
    QTest::newRow("XMP with a damaged length: left out, the rest kept")
        << shortened << rich << xmp
        << (xmp.mid(4, 28) == "http://ns.adobe.com/xap/1.0/"
            && quint8(shortened[at + xmp.size() - 16]) != 0xFF);

    // The second EXIF block's TIFF header no longer reads as one.
    const QByteArray exif = segments[3].bytes;
    QByteArray broken = rich;
    const int exifAt = offsetOf(rich, exif);
    broken[exifAt + kTiffAfterMarker + 1] = 'X';
    QTest::newRow("EXIF with a damaged TIFF header: left out, the rest kept")
        << broken << rich << exif
        << (exif.mid(4, 6) == QByteArray("Exif\0\0", 6) && broken.mid(exifAt + kTiffAfterMarker, 2) == "MX");

    // A comment and a maker's segment between the tables and the frame.
    const QByteArray plain = photo();
    const int frame = fixture::markerOffset(plain, 0xC0);
    const QByteArray between = plain.left(frame) + fixture::segment(0xFE, "between the tables")
        + fixture::segment(0xEA, QByteArray("Maker\0", 6) + QByteArray(40, '\x11')) + plain.mid(frame);
    QTest::newRow("segments between the tables: kept, ahead of them")
        << between << between << QByteArray() << !fixture::metadataAheadOfTables(between);

    QByteArray preview;
    const QByteArray mpf = photoWithMpfPreview(&preview);
    QTest::newRow("MPF index: left out, the rest kept")
        << mpf << mpf.left(mpf.size() - preview.size()) << QByteArray() << holdsMpfIndex(mpf);
}

// The repaired photo holds the reference's metadata segments byte for byte
// and in order, ahead of the tables, but for the one the damage reached, and
// nothing else; it never holds an MPF index, and its pixels are the photo's
// own.
void JpegMetadataTest::repairKeepsIntactMetadata()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, reference);
    QFETCH(QByteArray, leftOut);
    QFETCH(bool, showsCase);
    QVERIFY2(showsCase, "the fixture does not show its case");
    const QString path = putFile(m_inputs, "described.jpg", input);

    repairFile(path);

    QCOMPARE(g_state.invalidFileCount, 0);
    QVERIFY(!g_state.producedFiles.isEmpty());
    QCOMPARE(g_state.producedFiles.first(), QString("/described.jpg"));
    const QByteArray output = readFileBytes(m_work + "/described.jpg");
    const QByteArrayList lost = bytesOf(fixture::lostMetadataSegments(reference, output));
    QCOMPARE(lost, leftOut.isEmpty() ? QByteArrayList() : QByteArrayList({leftOut}));
    // Nor is a damaged segment copied in a cut-down form.
    QCOMPARE(bytesOf(fixture::lostMetadataSegments(output, reference)), QByteArrayList());
    QVERIFY(!holdsMpfIndex(output));
    QVERIFY(fixture::metadataAheadOfTables(output));
    const QImage pixels = decode(output);
    QVERIFY(!pixels.isNull());
    QCOMPARE(pixels, decode(photo()));
}

void JpegMetadataTest::thumbnailKeepsItsOwnMetadata_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("embedded"); // the thumbnail or preview as stored

    QTest::newRow("EXIF thumbnail with its comment") << richPhoto() << thumbnail();
    // A maker's preview stored in an APP2 segment of its own.
    const QByteArray preview = fixture::withSegments(fixture::realJpeg(200, 150, 80),
                                                     {fixture::segment(0xFE, "preview")});
    const QByteArray stored = fixture::segment(0xE2, QByteArray("Preview", 8) + preview);
    QTest::newRow("APP2 preview with its comment")
        << fixture::withSegments(photo(), {fixture::iptcSegment("Pier", "boats"), stored}) << preview;
}

// A thumbnail or preview written as an output of its own carries its own
// metadata segments, none of the photo's.
void JpegMetadataTest::thumbnailKeepsItsOwnMetadata()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, embedded);
    QVERIFY(input.contains(embedded));
    const QString path = putFile(m_inputs, "described.jpg", input);

    repairFile(path);

    QVERIFY2(g_state.producedFiles.contains("/described_[T1].jpg"), "no thumbnail output");
    const QByteArray output = readFileBytes(m_work + "/Thumbnail Repaired/described_[T1].jpg");
    QCOMPARE(bytesOf(fixture::metadataSegments(output)), bytesOf(fixture::metadataSegments(embedded)));
    QCOMPARE(decode(output), decode(embedded));
}

// Two photos of one size written one after the other: each comes back with
// its own metadata, not the other's.
void JpegMetadataTest::concatenatedPhotosKeepTheirOwn()
{
    const QByteArray first = richPhoto();
    const QByteArray second = fixture::withSegments(
        fixture::realJpeg(320, 240, 70),
        {fixture::iptcSegment("Second photo", "pier"), fixture::segment(0xFE, "second")});
    const QString path = putFile(m_inputs, "joined.jpg", first + second);

    repairFile(path);

    const QStringList produced = g_state.producedFiles;
    QVERIFY2(produced.size() >= 2, qPrintable(produced.join(", ")));
    QList<QByteArray> outputs;
    for (const QString& name : filesBelow(m_work))
        outputs.append(readFileBytes(m_work + "/" + name));
    for (const QByteArray& own : {first, second}) {
        const auto mine = std::find_if(outputs.begin(), outputs.end(), [&own](const QByteArray& output) {
            return decode(output) == decode(own);
        });
        QVERIFY2(mine != outputs.end(), "an image of the file has no output");
        QCOMPARE(bytesOf(fixture::lostMetadataSegments(own, *mine)), QByteArrayList());
        QCOMPARE(fixture::metadataSegments(*mine).size(), fixture::metadataSegments(own).size());
    }
}

void JpegMetadataTest::salvageKeepsMetadata_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("output"); // below the work folder
    QTest::addColumn<QByteArray>("own"); // the image that comes back, as it was stored
    QTest::addColumn<bool>("showsCase");

    QByteArray wiped = richPhoto();
    wiped.replace(0, 2, QByteArray(2, '\0'));
    QTest::newRow("start wiped: the photo with all its metadata")
        << wiped << QString("/wiped.jpg") << richPhoto() << !wiped.startsWith("\xFF\xD8");

    // With the photo's frame header gone, its thumbnail is all that comes
    // back, with the thumbnail's comment and none of the photo's segments.
    QByteArray noFrame = fixture::withSegments(
        photo(), {fixture::exifApp1(thumbnail()), fixture::iptcSegment("Pier", "boats"),
                  fixture::segment(0xFE, "photo")});
    noFrame.replace(0, 2, QByteArray(2, '\0'));
    const int frame = noFrame.lastIndexOf(QByteArray("\xFF\xC0", 2));
    noFrame.replace(frame, 2, QByteArray(2, '\0'));
    QTest::newRow("photo frame wiped: the thumbnail with its own metadata")
        << noFrame << QString("/Thumbnail Repaired/wiped_[T1].jpg") << thumbnail()
        << (noFrame.count(QByteArray("\xFF\xC0", 2)) == 1);
}

// A salvaged image, photo or thumbnail, carries exactly the metadata
// segments of its own that follow the lost bytes.
void JpegMetadataTest::salvageKeepsMetadata()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, output);
    QFETCH(QByteArray, own);
    QFETCH(bool, showsCase);
    QVERIFY2(showsCase, "the fixture does not show its case");
    const QString path = putFile(m_inputs, "wiped.jpg", input);

    repairFile(path);
    QCOMPARE(g_state.invalidFileCount, 1);
    jpg_repair().SalvageJpeg(path);

    QCOMPARE(g_state.producedFiles, QStringList({"/" + QFileInfo(output).fileName()}));
    const QByteArray salvaged = readFileBytes(m_work + output);
    QCOMPARE(bytesOf(fixture::metadataSegments(salvaged)), bytesOf(fixture::metadataSegments(own)));
    QCOMPARE(decode(salvaged), decode(own));
}

QTEST_MAIN(JpegMetadataTest)
#include "tst_jpeg_metadata.moc"
