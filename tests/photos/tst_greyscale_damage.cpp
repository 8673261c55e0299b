// Greyscale pictures with damaged scan data, run through the repair as the
// app runs it: each fails, or, where its row names the damage harmless, is
// listed at 30 dB or more against its undamaged decode. A greyscale picture has no colours to show a changed
// level, so its data and borders alone must tell. The pictures come from
// real encoders: the shared greyscale pictures as they are, camera photos
// and a drawn scene turned grey and written by cjpeg -grayscale, and a
// drawn scene saved by the toolkit as an 8-bit grey picture. Besides the
// damage of random bytes, each picture has a DC value changed within its
// code, which leaves the data in step and moves every block after it; and
// each comes out of the repair as it is when healthy.
#include "check_set.h"
#include "coefficient_edit.h"
#include "engine/check/bounded_decoder.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "repair_run.h"
#include "scan_damage.h"
#include "temp_file.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>

#include <array>

using namespace repairrun;

namespace {

// Listed pictures reach at least this quality against the undamaged one.
constexpr double kListedQuality = 30.0;
// Damages of each kind per picture.
constexpr quint32 kSeeds = 4;
// The move of a DC value changed within its code, in sample levels: enough
// to take the picture below 30 dB from a block in its upper half on.
constexpr int kDcMoveLevels = 40;

// The picture saved by the toolkit as an 8-bit grey JPEG.
QByteArray savedGrey(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_Grayscale8).save(&buffer, "JPG", 88);
    return bytes;
}

// The picture of a file turned grey and written by cjpeg.
QByteArray cjpegGrey(const QImage& picture, int quality)
{
    return fixture::cjpegJpeg(picture, {"-grayscale", "-quality", QString::number(quality)});
}

const char* damageName(fixture::ScanDamage damage)
{
    switch (damage) {
    case fixture::ScanDamage::BitFlip:
        return "a bit flipped";
    case fixture::ScanDamage::ByteOverwrite:
        return "a byte overwritten";
    case fixture::ScanDamage::SixteenByteRun:
        return "16 bytes overwritten";
    }
    return "";
}

// A greyscale picture the rows are made from, and the seeds of each kind of
// damage (a bit flipped, a byte overwritten, 16 bytes overwritten) whose
// damage its data show as harmless, so that it is listed; every other
// damage fails it.
struct GreyPicture {
    QString name;
    QByteArray jpeg;
    std::array<QVector<quint32>, 3> listedSeeds;
};

QVector<GreyPicture> greyPictures()
{
    const QString photos = checkset::photosFolder();
    const auto drawn = [&](const char* name) { return readFileBytes(photos + "/drawn/" + name + ".jpg"); };
    const auto camera = [&](const char* name) { return decodeFile(photos + "/camera/" + name + ".jpg"); };
    return {
        {"opencv-doc__budapest", drawn("opencv-doc__budapest"), {{{3, 4}, {2, 3}, {}}}},
        {"opencv-doc__left02", drawn("opencv-doc__left02"), {{{1, 2}, {2}, {}}}},
        {"opencv-doc__sample_rec_cyl", drawn("opencv-doc__sample_rec_cyl"), {{{2, 3, 4}, {1, 2, 4}, {}}}},
        {"imagemagick-6-doc__objects", drawn("imagemagick-6-doc__objects"), {{{1, 2}, {1, 2}, {}}}},
        {"a camera photo by cjpeg at quality 85", cjpegGrey(camera("pillow__frozenpond"), 85),
         {{{2, 3, 4}, {2, 4}, {}}}},
        {"a camera photo by cjpeg at quality 95", cjpegGrey(camera("exif-js__DSCN0614_small"), 95),
         {{{1, 2, 4}, {1, 3, 4}, {3}}}},
        {"a drawn scene by cjpeg at quality 75", cjpegGrey(fixture::photoPicture(800, 600, 5), 75), {{{3, 4}, {}, {}}}},
        {"a drawn scene saved by the toolkit", savedGrey(fixture::photoPicture(640, 480, 9)),
         {{{1, 2, 4}, {1, 2, 4}, {2}}}},
    };
}

// The block a third of the way down a one-component picture and a third of
// the way along its row: the remainder from there on is most of it.
int blockInUpperHalf(const QByteArray& jpeg)
{
    const QImage picture = decode(jpeg);
    const int wide = (picture.width() + 7) / 8;
    const int high = (picture.height() + 7) / 8;
    return high / 3 * wide + wide / 3;
}

// Whether the file decodes, as a picture of one component.
bool decodesAsOneComponent(const QString& path)
{
    BoundedDecoder decoder(path);
    EighthPicture picture;
    McuBorders borders;
    return decoder.readPicture(picture, borders, PictureDetail::Quick) && decoder.componentCount() == 1;
}

} // namespace

class GreyscaleDamageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void damagedGreyPicturesFailOrListClose_data();
    void damagedGreyPicturesFailOrListClose();
    void healthyGreyPicturesListIdentical_data();
    void healthyGreyPicturesListIdentical();

private:
    QTemporaryDir m_inputs;
};

void GreyscaleDamageTest::initTestCase()
{
    QVERIFY2(checkset::photosExist(), qPrintable("no photos at " + checkset::photosFolder()));
    QVERIFY(m_inputs.isValid());
    prepareWorkFolder();
}

void GreyscaleDamageTest::cleanup()
{
    resetRun();
}

void GreyscaleDamageTest::damagedGreyPicturesFailOrListClose_data()
{
    QTest::addColumn<QByteArray>("intact");
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<bool>("isListed"); // else it fails
    const std::array<fixture::ScanDamage, 3> damages = {
        fixture::ScanDamage::BitFlip, fixture::ScanDamage::ByteOverwrite, fixture::ScanDamage::SixteenByteRun};
    for (const GreyPicture& picture : greyPictures()) {
        QVERIFY2(!picture.jpeg.isEmpty(), qPrintable(picture.name + " was not made"));
        for (std::size_t kind = 0; kind < damages.size(); ++kind) {
            for (quint32 seed = 1; seed <= kSeeds; ++seed) {
                QTest::addRow("%s, %s, seed %u", qPrintable(picture.name), damageName(damages[kind]), seed)
                    << picture.jpeg << fixture::withScanDamage(picture.jpeg, damages[kind], seed)
                    << picture.listedSeeds[kind].contains(seed);
            }
        }
        QTest::addRow("%s, a DC value changed within its code", qPrintable(picture.name))
            << picture.jpeg << fixture::withDcMovedFrom(picture.jpeg, 0, blockInUpperHalf(picture.jpeg), kDcMoveLevels)
            << false;
    }
}

// The fixture must be one grey component whose damage changed its picture.
// A listed one comes out at 30 dB or more against the undamaged picture.
void GreyscaleDamageTest::damagedGreyPicturesFailOrListClose()
{
    QFETCH(QByteArray, intact);
    QFETCH(QByteArray, damaged);
    QFETCH(bool, isListed);
    const QString path = putFile(m_inputs.path(), "grey.jpg", damaged);
    QVERIFY2(decodesAsOneComponent(path), "the damaged picture does not decode as one component");
    const QImage undamaged = decode(intact);
    QVERIFY2(decode(damaged) != undamaged, "the damage left the picture as it was");

    const QString listed = listedPhoto(path);

    const double quality = listed.isEmpty() ? 0.0 : fixture::psnr(decodeFile(listed), undamaged);
    QVERIFY2(listed.isEmpty() != isListed,
             listed.isEmpty() ? "failed, expected to be listed"
                              : qPrintable(QString("listed at %1 dB, expected to fail").arg(quality)));
    if (isListed)
        QVERIFY2(quality >= kListedQuality, qPrintable(QString("listed at %1 dB").arg(quality)));
}

void GreyscaleDamageTest::healthyGreyPicturesListIdentical_data()
{
    QTest::addColumn<QByteArray>("healthy");
    for (const GreyPicture& picture : greyPictures()) {
        QVERIFY2(!picture.jpeg.isEmpty(), qPrintable(picture.name + " was not made"));
        QTest::addRow("%s", qPrintable(picture.name)) << picture.jpeg;
    }
}

// A healthy greyscale picture is listed, pixel for pixel as it decodes.
void GreyscaleDamageTest::healthyGreyPicturesListIdentical()
{
    QFETCH(QByteArray, healthy);
    const QString path = putFile(m_inputs.path(), "grey.jpg", healthy);
    QVERIFY2(decodesAsOneComponent(path), "the picture does not decode as one component");

    const QString listed = listedPhoto(path);

    QVERIFY2(!listed.isEmpty(), "the healthy picture was not listed");
    QCOMPARE(decodeFile(listed), decode(healthy));
}

QTEST_MAIN(GreyscaleDamageTest)
#include "tst_greyscale_damage.moc"
