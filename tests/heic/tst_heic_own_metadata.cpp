#include "camera_exif.h"
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "heic/heic_state.h"
#include "heic_metadata_blocks.h"
#include "heic_photo.h"
#include "heic_run.h"
#include "program_output.h"
#include "temp_file.h"

#include <QFile>
#include <QtTest>

// A rebuilt HEIC carries the damaged photo's own Exif and XMP items where
// their bytes survive, found through its surviving item boxes or by the Exif
// block's own marker in the data, and never the sample's. The photos are
// grids of tiles that heif-enc coded, whose Exif items hold the Exif blocks
// of two cameras as exiftool writes them; libheif and exiftool read the
// rebuilt files.
class HeicOwnMetadataTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sampleRebuildKeepsOwnMetadata_data();
    void sampleRebuildKeepsOwnMetadata();
    void rebuildWithoutSampleKeepsOwnExif_data();
    void rebuildWithoutSampleKeepsOwnExif();

private:
    QByteArray m_ownExif;    // the damaged photo's Exif item
    QByteArray m_sampleExif; // the sample's
};

namespace {

using O = HeicBoxLayout;

// The damaged photo's Exif comes from one camera, the sample's from another.
const CameraExif& kOwnCamera = kNikonD70;
const CameraExif& kSampleCamera = kCanon300D;
const char* const kOwnTags = "NIKON CORPORATION|NIKON D70|2004:03:30 10:43:46";

const QByteArray kXmp = QByteArrayLiteral(
    "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
    "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
    "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Harbour at dusk</rdf:li></rdf:Alt></dc:title>"
    "</rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>");

QByteArray zeroed(QByteArray file, int from, int length)
{
    file.replace(from, length, QByteArray(length, '\0'));
    return file;
}

// The damage of a row, given the photo and where its metadata item lies.
QByteArray damaged(const QByteArray& file, const QString& damage, int item)
{
    if (damage == QLatin1String("file start zeroed"))
        return zeroed(file, 0, 64);
    if (damage == QLatin1String("whole meta box zeroed"))
        return withPayloadZeroed(file, "meta", 8);
    if (damage == QLatin1String("iloc zeroed"))
        return withPayloadZeroed(file, "iloc", 12);
    if (damage == QLatin1String("file start and Exif offset zeroed"))
        return zeroed(zeroed(file, 0, 64), item, 4);
    // The first directory: its entry count and first entries, behind the
    // offset, the marker and the TIFF header.
    if (damage == QLatin1String("file start and Exif directory zeroed"))
        return zeroed(zeroed(file, 0, 64), item + 4 + 6 + 8, 40);
    if (damage == QLatin1String("file start zeroed and XMP cut"))
        return zeroed(zeroed(file, 0, 64), item + 100, 16);
    return QByteArray();
}

// The camera's make and model and the date taken as exiftool reads them,
// joined by '|', "-" where absent; error says what failed.
QString exiftoolTags(const QString& path, QString* error)
{
    const QByteArray out = programOutput(QStringLiteral("exiftool"),
                                         {QStringLiteral("-s3"), QStringLiteral("-f"), QStringLiteral("-Make"),
                                          QStringLiteral("-Model"), QStringLiteral("-DateTimeOriginal"), path},
                                         error);
    return QString::fromUtf8(out).trimmed().split(QLatin1Char('\n')).join(QLatin1Char('|'));
}

QString outputPath(const QString& name)
{
    return heicOutputFolder() + QLatin1Char('/') + name;
}

QImage picturePixels(O order, int picture)
{
    const HeicPhoto made = makeHeicPhoto(order, picture);
    return decodeHeicInProcess(writeHeicFixture(QStringLiteral("pixels.heic"), made.bytes));
}

} // namespace

void HeicOwnMetadataTest::initTestCase()
{
    QString error;
    m_ownExif = cameraExifItem(kOwnCamera, &error);
    m_sampleExif = cameraExifItem(kSampleCamera, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void HeicOwnMetadataTest::init()
{
    resetHeicTestState();
}

void HeicOwnMetadataTest::cleanup()
{
    discardHeicRun();
}

void HeicOwnMetadataTest::sampleRebuildKeepsOwnMetadata_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QByteArray>("type"); // the damaged photo's metadata item
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("kept"); // its item in the rebuilt photo, else none at all
    const QByteArray exif = "Exif";
    const QByteArray xmp = "mime";
    QTest::newRow("meta-first, Exif, item boxes survive")
        << int(O::MetaFirst) << exif << QStringLiteral("file start zeroed") << true;
    QTest::newRow("meta-first, Exif, item boxes lost")
        << int(O::MetaFirst) << exif << QStringLiteral("whole meta box zeroed") << true;
    QTest::newRow("mdat-first, Exif, item boxes lost")
        << int(O::MdatFirst) << exif << QStringLiteral("whole meta box zeroed") << true;
    // Its entry survives but not its offset; the block is found by its marker.
    QTest::newRow("meta-first, Exif offset lost")
        << int(O::MetaFirst) << exif << QStringLiteral("file start and Exif offset zeroed") << true;
    QTest::newRow("meta-first, Exif directory lost")
        << int(O::MetaFirst) << exif << QStringLiteral("file start and Exif directory zeroed") << false;
    // The first 64 bytes of this order hold the start of the Exif block.
    QTest::newRow("mdat-first, Exif start lost")
        << int(O::MdatFirst) << exif << QStringLiteral("file start zeroed") << false;
    QTest::newRow("meta-first, XMP, item boxes survive")
        << int(O::MetaFirst) << xmp << QStringLiteral("file start zeroed") << true;
    QTest::newRow("meta-first, XMP cut")
        << int(O::MetaFirst) << xmp << QStringLiteral("file start zeroed and XMP cut") << false;
}

void HeicOwnMetadataTest::sampleRebuildKeepsOwnMetadata()
{
    QFETCH(int, order);
    QFETCH(QByteArray, type);
    QFETCH(QString, damage);
    QFETCH(bool, kept);
    const QByteArray own = type == "Exif" ? m_ownExif : kXmp;
    const HeicPhoto photo = makeHeicPhoto(O(order), 1, HeicGridShape(), {type, own});
    const HeicPhoto sample = makeHeicPhoto(O(order), 2, HeicGridShape(), {"Exif", m_sampleExif});
    QVERIFY2(photo.error.isEmpty() && sample.error.isEmpty(), qPrintable(photo.error + sample.error));
    const int item = photo.bytes.indexOf(own);
    const QByteArray bytes = damaged(photo.bytes, damage, item);
    const QString path = writeHeicFixture(QStringLiteral("IMG_7.HEIC"), bytes);
    const QString samplePath = writeHeicFixture(QStringLiteral("sample.HEIC"), sample.bytes);
    QVERIFY2(decodeHeicInProcess(path).isNull(), "the damage leaves a photo libheif opens");
    QVERIFY2(bytes.contains(own.mid(4)) == kept, "the damage does not leave the item's bytes as the row says");

    QVERIFY(jpg_repair().CountHeicTiles(path) > 0);
    jpg_repair repair;
    const QString name = repair.RebuildHeicFromSample(path, samplePath);
    QVERIFY2(repair.CopyHevcData(name), "the photo rebuilt from the sample is not listed");
    const QImage rebuilt = decodeHeicInProcess(outputPath(name));
    QVERIFY2(!rebuilt.isNull(), "libheif does not open the photo rebuilt from the sample");
    QCOMPARE(rebuilt, picturePixels(O(order), 1));

    const HeicMetadataBlocks found = heicMetadataBlocks(outputPath(name));
    QVERIFY(found.opened);
    const QList<QByteArray> expected = kept ? QList<QByteArray>{own} : QList<QByteArray>();
    QCOMPARE(type == "Exif" ? found.exif : found.xmp, expected);
    // The sample's Exif never stands for the photo's.
    QCOMPARE(found.exif.size(), type == "Exif" && kept ? 1 : 0);
    QVERIFY(!readFileBytes(outputPath(name)).contains(m_sampleExif.mid(10, 64)));
    if (type == "Exif") {
        QString error;
        const QString tags = exiftoolTags(outputPath(name), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(tags, kept ? QString::fromLatin1(kOwnTags) : QStringLiteral("-|-|-"));
    }
}

void HeicOwnMetadataTest::rebuildWithoutSampleKeepsOwnExif_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("locatedByBoxes"); // else found by its marker
    for (const O order : {O::MetaFirst, O::MdatFirst}) {
        const char* name = order == O::MetaFirst ? "meta-first" : "mdat-first";
        QTest::addRow("%s, hdlr and brands zeroed", name) << int(order) << QStringLiteral("hdlr and brands") << true;
        QTest::addRow("%s, iloc zeroed", name) << int(order) << QStringLiteral("iloc zeroed") << false;
    }
}

void HeicOwnMetadataTest::rebuildWithoutSampleKeepsOwnExif()
{
    QFETCH(int, order);
    QFETCH(QString, damage);
    QFETCH(bool, locatedByBoxes);
    const HeicPhoto photo = makeHeicPhoto(O(order), 1, HeicGridShape(), {"Exif", m_ownExif});
    QVERIFY2(photo.error.isEmpty(), qPrintable(photo.error));
    const QByteArray bytes = damage == QLatin1String("hdlr and brands")
        ? withPayloadZeroed(withPayloadZeroed(photo.bytes, "hdlr", 12), "ftyp", 8)
        : damaged(photo.bytes, damage, 0);
    const QString path = writeHeicFixture(QStringLiteral("IMG_8.HEIC"), bytes);
    QVERIFY2(decodeHeicInProcess(path).isNull(), "the damage leaves a photo libheif opens");
    QCOMPARE(bytes.contains(photo.bytes.mid(findBox(photo.bytes, "iloc").start, findBox(photo.bytes, "iloc").size)),
             locatedByBoxes);

    jpg_repair repair;
    QVERIFY(repair.CheckHeic(path));
    const QString name = repair.RebuildHeic(path);
    QVERIFY2(repair.CopyHevcData(name), "the rebuilt photo is not listed");
    QCOMPARE(decodeHeicInProcess(outputPath(name)), picturePixels(O(order), 1));
    QCOMPARE(heicMetadataBlocks(outputPath(name)).exif, QList<QByteArray>{m_ownExif});
    QString error;
    const QString tags = exiftoolTags(outputPath(name), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(tags, QString::fromLatin1(kOwnTags));
}

QTEST_MAIN(HeicOwnMetadataTest)
#include "tst_heic_own_metadata.moc"
