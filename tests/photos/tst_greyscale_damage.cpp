// Greyscale pictures with damaged scan data, run through the repair as the
// app runs it: each fails, or is listed at 30 dB or more against its
// undamaged decode. A greyscale picture has no colours to show a changed
// level, so its data and borders alone must tell. The pictures come from
// real encoders: the shared greyscale pictures as they are, camera photos
// and a drawn scene turned grey and written by cjpeg -grayscale, and a
// drawn scene saved by the toolkit as an 8-bit grey picture.
#include "check_set.h"
#include "engine/check/bounded_decoder.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "repair_run.h"
#include "scan_damage.h"
#include "temp_file.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace repairrun;

namespace {

// Listed pictures reach at least this quality against the undamaged one.
constexpr double kListedQuality = 30.0;
// Damages of each kind per picture.
constexpr quint32 kSeeds = 4;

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

} // namespace

class GreyscaleDamageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void damagedGreyPicturesFailOrListClose_data();
    void damagedGreyPicturesFailOrListClose();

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
    const QString photos = checkset::photosFolder();
    QList<QPair<QString, QByteArray>> pictures;
    for (const char* drawn : {"opencv-doc__budapest", "opencv-doc__left02", "opencv-doc__sample_rec_cyl",
                              "imagemagick-6-doc__objects"})
        pictures.append({drawn, readFileBytes(photos + "/drawn/" + drawn + ".jpg")});
    pictures.append({"a camera photo by cjpeg at quality 85",
                     cjpegGrey(decodeFile(photos + "/camera/pillow__frozenpond.jpg"), 85)});
    pictures.append({"a camera photo by cjpeg at quality 95",
                     cjpegGrey(decodeFile(photos + "/camera/exif-js__DSCN0614_small.jpg"), 95)});
    pictures.append({"a drawn scene by cjpeg at quality 75", cjpegGrey(fixture::photoPicture(800, 600, 5), 75)});
    pictures.append({"a drawn scene saved by the toolkit", savedGrey(fixture::photoPicture(640, 480, 9))});
    for (const auto& picture : qAsConst(pictures)) {
        QVERIFY2(!picture.second.isEmpty(), qPrintable(picture.first + " was not made"));
        for (const auto damage : {fixture::ScanDamage::BitFlip, fixture::ScanDamage::ByteOverwrite,
                                  fixture::ScanDamage::SixteenByteRun}) {
            for (quint32 seed = 1; seed <= kSeeds; ++seed) {
                QTest::addRow("%s, %s, seed %u", qPrintable(picture.first), damageName(damage), seed)
                    << picture.second << fixture::withScanDamage(picture.second, damage, seed);
            }
        }
    }
}

// The fixture must be one grey component whose damage changed its picture.
void GreyscaleDamageTest::damagedGreyPicturesFailOrListClose()
{
    QFETCH(QByteArray, intact);
    QFETCH(QByteArray, damaged);
    const QString path = putFile(m_inputs.path(), "grey.jpg", damaged);
    BoundedDecoder decoder(path);
    EighthPicture picture;
    McuBorders borders;
    QVERIFY2(decoder.readPicture(picture, borders, PictureDetail::Quick), "the damaged picture does not decode");
    QCOMPARE(decoder.componentCount(), 1);
    const QImage undamaged = decode(intact);
    QVERIFY2(decode(damaged) != undamaged, "the damage left the picture as it was");

    const QString listed = listedPhoto(path);

    if (!listed.isEmpty()) {
        // Greyscale pictures whose damage nothing in the check sees yet:
        // a known fault, not yet mended (listed at 25.6 and 11.5 dB).
        for (const char* open : {"opencv-doc__budapest, 16 bytes overwritten, seed 1",
                                 "a camera photo by cjpeg at quality 85, 16 bytes overwritten, seed 1"})
            QEXPECT_FAIL(open, "the damage of a greyscale picture is not seen", Continue);
        const double quality = fixture::psnr(decodeFile(listed), undamaged);
        QVERIFY2(quality >= kListedQuality, qPrintable(QString("listed at %1 dB").arg(quality)));
    }
}

QTEST_MAIN(GreyscaleDamageTest)
#include "tst_greyscale_damage.moc"
