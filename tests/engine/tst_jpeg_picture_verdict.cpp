// The picture verdict of the repair judges damage, not content: pictures
// with long straight edges and flat bands, and photos, that carry a
// harmless warning stay listed and identical, small damaged photos are
// judged at full size, and damaged scan data is never listed as a poor
// picture. Real files from the toolkit's and cjpeg's encoders, run through
// the repair as the app runs it.
#include "engine/check/bounded_decoder.h"
#include "coefficient_edit.h"
#include "edge_pictures.h"
#include "engine/run/global_state.h"
#include "exif_fixture.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "repair_run.h"
#include "row_file.h"
#include "scan_damage.h"
#include "temp_file.h"

#include <QDir>
#include <QSet>
#include <QTest>

using namespace repairrun;

namespace {

// Listed pictures reach at least this quality against the undamaged photo.
constexpr double kListedQuality = 30.0;

const QByteArray kEndMarker("\xFF\xD9", 2);

// Bytes the decoder reads past before the end marker.
QByteArray withBytesBeforeEnd(const QByteArray& jpeg, const QByteArray& bytes)
{
    return jpeg.left(jpeg.size() - 2) + bytes + kEndMarker;
}

// Every restart marker numbered four on from its due number: the data
// between them is intact, and the decoder takes each for the one it waits
// for.
QByteArray withRestartsRenumbered(QByteArray jpeg)
{
    const int scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    for (int p = scan; p + 1 < jpeg.size(); ++p) {
        const quint8 code = quint8(jpeg[p + 1]);
        if (quint8(jpeg[p]) == 0xFF && code >= 0xD0 && code <= 0xD7)
            jpeg[p + 1] = char(0xD0 + ((code - 0xD0 + 4) & 7));
    }
    return jpeg;
}

// The picture with its contrast tripled about mid-grey: a third of it or
// more clipped to black or white.
QImage contrasted(QImage picture)
{
    picture = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const auto stretch = [](int value) { return qBound(0, 128 + 3 * (value - 128), 255); };
            line[x] = qRgb(stretch(qRed(line[x])), stretch(qGreen(line[x])), stretch(qBlue(line[x])));
        }
    }
    return picture;
}

// Two bytes of the scan data in its middle replaced by a marker pair that
// cannot stand there, as a card's damage leaves it.
QByteArray withStrayMarker(QByteArray jpeg)
{
    const int middle = jpeg.size() / 2;
    jpeg[middle] = char(0xFF);
    jpeg[middle + 1] = char(0xC5);
    return jpeg;
}

// Extraneous bytes before the end marker, as an encoder or editor may leave.
QByteArray withRunBeforeEnd(const QByteArray& jpeg)
{
    return withBytesBeforeEnd(jpeg, QByteArray(37, '\x5A'));
}

// cjpeg's file of the picture that `draw` makes.
RowFile cjpegOfPicture(const std::function<QImage()>& draw, const QStringList& options)
{
    return [=] { return fixture::cjpegJpeg(draw(), options); };
}

// cjpeg's file of the drawn photo of that size and seed.
RowFile cjpegOfPhoto(QSize size, quint32 seed, const QStringList& options)
{
    return cjpegOfPicture([=] { return fixture::photoPicture(size.width(), size.height(), seed); }, options);
}

RowDamage scanDamage(fixture::ScanDamage damage, quint32 seed)
{
    return [=](const QByteArray& jpeg) { return fixture::withScanDamage(jpeg, damage, seed); };
}

} // namespace

class JpegPictureVerdictTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void harmlessWarningsKeepEdgePictures_data();
    void harmlessWarningsKeepEdgePictures();
    void harmlessWarningsKeepPhotos_data();
    void harmlessWarningsKeepPhotos();
    void smallDamagedPicturesAreListedCloseOrFail_data();
    void smallDamagedPicturesAreListedCloseOrFail();
    void tinyPictureWithReportedDamageFails();
    void valuesNoEncoderWritesFail_data();
    void valuesNoEncoderWritesFail();
    void damagedScanDataIsNeverListedPoor_data();
    void damagedScanDataIsNeverListedPoor();

private:
    // Repairs the bytes as "name" and returns the listed picture, or a null
    // one when the row failed.
    QImage listed(const QByteArray& input);
    // Verifies that the row's input (its photo with its damage), which
    // decodes as the photo does, is listed so.
    void verifyListedAsIntact();
    void verifyListedCloseOrFails();

    QString m_work;
    QString m_inputs;
};

void JpegPictureVerdictTest::init()
{
    resetRun();
    m_work = prepareWorkFolder();
    m_inputs = QDir::tempPath() + "/inputs";
    QDir().mkpath(m_inputs);
}

void JpegPictureVerdictTest::cleanup()
{
    resetRun();
    QDir(m_work).removeRecursively();
    QDir(m_inputs).removeRecursively();
}

QImage JpegPictureVerdictTest::listed(const QByteArray& input)
{
    repairFile(putFile(m_inputs, "photo.jpg", input));
    if (!g_state.producedFiles.contains("/photo.jpg")) {
        // A failed main image is offered the salvage and Advance Repair.
        [&] { QCOMPARE(g_state.invalidFileCount, 1); }();
        return QImage();
    }
    return decodeFile(m_work + "/photo.jpg");
}

void JpegPictureVerdictTest::verifyListedAsIntact()
{
    QFETCH(RowFile, photo);
    QFETCH(RowDamage, damage);
    const QByteArray intact = photo();
    QVERIFY2(!intact.isEmpty(), "the encoder wrote nothing");
    const QByteArray input = damage(intact);
    QVERIFY(input != intact);
    QCOMPARE(decode(input), decode(intact));

    const QImage output = listed(input);

    QVERIFY2(!output.isNull(), "the photo was not listed");
    QCOMPARE(output, decode(intact));
}

void JpegPictureVerdictTest::verifyListedCloseOrFails()
{
    QFETCH(RowFile, photo);
    QFETCH(RowDamage, damage);
    QFETCH(bool, isListed);
    const QByteArray intact = photo();
    QVERIFY2(!intact.isEmpty(), "the encoder wrote nothing");
    const QByteArray input = damage(intact);
    QVERIFY2(decode(input) != decode(intact), "the damage left the picture as it was");

    const QImage output = listed(input);

    QCOMPARE(!output.isNull(), isListed);
    if (isListed) {
        const double quality = fixture::psnr(output, decode(intact));
        QVERIFY2(quality >= kListedQuality, qPrintable(QString("listed at %1 dB").arg(quality)));
    }
}

void JpegPictureVerdictTest::harmlessWarningsKeepEdgePictures_data()
{
    QTest::addColumn<RowFile>("photo");
    QTest::addColumn<RowDamage>("damage");

    using fixture::EdgeScene;
    const QList<QPair<const char*, EdgeScene>> scenes = {
        {"buildings", EdgeScene::Buildings}, {"horizon", EdgeScene::Horizon},
        {"text", EdgeScene::Text},           {"screenshot", EdgeScene::Screenshot},
        {"panels", EdgeScene::Panels},
        {"grey band", EdgeScene::GreyBand},  {"black bands", EdgeScene::BlackBands},
        {"page of text", EdgeScene::Page},   {"pillarbox", EdgeScene::Pillarbox}};
    // Encoders and layouts, each with extraneous bytes before its end marker
    // or, coded with restart markers, with those renumbered.
    const QList<QPair<const char*, QStringList>> extraneous = {
        {"cjpeg 4:2:0", {"-quality", "85", "-optimize"}},
        {"cjpeg 4:2:2", {"-sample", "2x1"}},
        {"cjpeg grayscale", {"-grayscale"}},
        {"cjpeg progressive", {"-progressive"}}};
    const QList<QPair<const char*, QStringList>> renumbered = {
        {"cjpeg 4:2:0", {"-restart", "1"}},
        {"cjpeg 4:4:0", {"-sample", "1x2", "-restart", "1"}}};
    for (const auto& scene : scenes) {
        const auto picture = [edges = scene.second] { return fixture::edgePicture(edges, 640, 480); };
        QTest::addRow("%s, toolkit, extraneous bytes before the end", scene.first)
            << RowFile([picture] { return fixture::encodeJpeg(picture(), 90); })
            << RowDamage([](const QByteArray& jpeg) { return withBytesBeforeEnd(jpeg, "\x12\x34\x56\x78\x9A"); });
        for (const auto& encoder : extraneous) {
            QTest::addRow("%s, %s, extraneous bytes before the end", scene.first, encoder.first)
                << cjpegOfPicture(picture, encoder.second) << RowDamage(withRunBeforeEnd);
        }
        for (const auto& encoder : renumbered) {
            QTest::addRow("%s, %s, restart markers renumbered", scene.first, encoder.first)
                << cjpegOfPicture(picture, encoder.second) << RowDamage(withRestartsRenumbered);
        }
    }
}

// A harmless warning makes the picture judged; an edge of its content is
// no damage, so it stays listed, decoding as the undamaged file does.
void JpegPictureVerdictTest::harmlessWarningsKeepEdgePictures()
{
    verifyListedAsIntact();
}

void JpegPictureVerdictTest::harmlessWarningsKeepPhotos_data()
{
    QTest::addColumn<RowFile>("photo");
    QTest::addColumn<RowDamage>("damage");

    // Photos whose objects' outlines meet the borders of MCUs near the
    // picture's top and left edges, where a damaged stretch leaves its
    // marks too.
    struct Photo {
        int width;
        int height;
        quint32 seed;
        QStringList encoder;
    };
    const QList<Photo> photos = {{1024, 768, 221732, {"-quality", "60"}},
                                 {800, 600, 7919, {"-quality", "92"}},
                                 {1600, 1200, 15838, {"-quality", "85", "-optimize"}},
                                 {640, 480, 23757, {"-quality", "95", "-sample", "2x1"}},
                                 {1200, 1600, 31676, {"-quality", "90", "-sample", "1x2"}}};
    for (const Photo& photo : photos) {
        QTest::addRow("%d x %d, seed %u, extraneous bytes before the end", photo.width, photo.height, photo.seed)
            << cjpegOfPhoto({photo.width, photo.height}, photo.seed, photo.encoder) << RowDamage(withRunBeforeEnd);
    }
    // Blown highlights and crushed shadows: blocks at the ends of the range
    // in every channel, coded within it.
    QTest::newRow("over-exposed, extraneous bytes before the end")
        << cjpegOfPicture([] { return contrasted(fixture::photoPicture(800, 600, 5)); }, {})
        << RowDamage(withRunBeforeEnd);
    // Restart intervals of a row, as cameras write them.
    for (const QStringList& encoder : {QStringList{"-quality", "92", "-restart", "1"},
                                       QStringList{"-quality", "90", "-sample", "2x1", "-restart", "1"}}) {
        QTest::addRow("%s, restart markers renumbered", qPrintable(encoder.join(' ')))
            << cjpegOfPhoto({1600, 1200}, 12, encoder) << RowDamage(withRestartsRenumbered);
        QTest::addRow("%s, extraneous bytes before the end", qPrintable(encoder.join(' ')))
            << cjpegOfPhoto({1600, 1200}, 12, encoder) << RowDamage(withRunBeforeEnd);
    }
}

// A harmless warning on a photo: its texture and outlines are no damage.
void JpegPictureVerdictTest::harmlessWarningsKeepPhotos()
{
    verifyListedAsIntact();
}

void JpegPictureVerdictTest::smallDamagedPicturesAreListedCloseOrFail_data()
{
    QTest::addColumn<RowFile>("photo");
    QTest::addColumn<RowDamage>("damage");
    QTest::addColumn<bool>("isListed");

    // The rows whose break the small picture's borders show: they fail.
    const QSet<QString> failed = {
        "96 x 64, byte overwritten, seed 1",
        "96 x 64, byte overwritten, seed 3",
        "160 x 120, byte overwritten, seed 1",
        "160 x 120, byte overwritten, seed 3",
        "240 x 160, stray marker",
        "240 x 160, byte overwritten, seed 1",
        "240 x 160, byte overwritten, seed 3"};
    for (const QSize size : {QSize(96, 64), QSize(160, 120), QSize(240, 160)}) {
        const RowFile photo = cjpegOfPhoto(size, 11, {});
        const QString stray = QString("%1 x %2, stray marker").arg(size.width()).arg(size.height());
        QTest::newRow(qPrintable(stray)) << photo << RowDamage(withStrayMarker) << !failed.contains(stray);
        for (quint32 seed : {1u, 3u}) {
            const QString overwritten =
                QString("%1 x %2, byte overwritten, seed %3").arg(size.width()).arg(size.height()).arg(seed);
            QTest::newRow(qPrintable(overwritten))
                << photo << scanDamage(fixture::ScanDamage::ByteOverwrite, seed) << !failed.contains(overwritten);
        }
    }
}

// A small picture is judged at full size, where its borders are enough to
// show a break: it is listed, close to the photo, or fails as its row says.
void JpegPictureVerdictTest::smallDamagedPicturesAreListedCloseOrFail()
{
    verifyListedCloseOrFails();
}

// A picture too small for any measure: the damage reported cannot be ruled
// out, so it fails.
void JpegPictureVerdictTest::tinyPictureWithReportedDamageFails()
{
    const QByteArray tiny = fixture::realJpeg(48, 32, 90);
    const QByteArray input = withBytesBeforeEnd(tiny, "\x12\x34");
    QVERIFY(input != tiny);
    QCOMPARE(decode(input), decode(tiny));

    QVERIFY2(listed(input).isNull(), "a picture too small to judge was listed with damage reported");
}

void JpegPictureVerdictTest::valuesNoEncoderWritesFail_data()
{
    QTest::addColumn<RowFile>("photo");
    QTest::addColumn<RowDamage>("damage");
    QTest::addColumn<bool>("isListed");

    // One AC value of a luma block, in the picture's middle, changed within
    // its code to one whose block decodes far outside the sample range.
    const RowDamage firstAcFar = [](const QByteArray& jpeg) {
        return fixture::withCoefficient(jpeg, fixture::CoefficientPlace{0, 20, 30, 1}, 900);
    };
    QTest::newRow("no restart markers") << cjpegOfPhoto({800, 600}, 3, {"-quality", "92"}) << firstAcFar << false;
    QTest::newRow("a restart marker after every row")
        << cjpegOfPhoto({800, 600}, 3, {"-quality", "92", "-restart", "1"}) << firstAcFar << false;
    // An interval of one MCU in thousands: the rest, read intact, stands
    // for the picture.
    QTest::newRow("a restart marker after every MCU")
        << cjpegOfPhoto({1600, 1200}, 3, {"-quality", "92", "-restart", "1B"}) << firstAcFar << true;
}

// A value no encoder writes is damage the data prove, though their codes
// stay in step: it fails the row unless confined to a sliver of it.
void JpegPictureVerdictTest::valuesNoEncoderWritesFail()
{
    verifyListedCloseOrFails();
}

void JpegPictureVerdictTest::damagedScanDataIsNeverListedPoor_data()
{
    QTest::addColumn<RowFile>("photo");
    QTest::addColumn<RowDamage>("damage");
    QTest::addColumn<bool>("silent"); // named so: the decoder reads the damaged data without a warning

    // A camera-like photo, damaged where its decode breaks: the decoder
    // falls out of step and the remainder is shifted or changed in level,
    // with or without a warning.
    const RowFile photo = cjpegOfPhoto({640, 480}, 7, {"-quality", "92"});
    using fixture::ScanDamage;
    const QList<QPair<ScanDamage, quint32>> damages = {
        {ScanDamage::BitFlip, 4},        {ScanDamage::ByteOverwrite, 6},  {ScanDamage::ByteOverwrite, 12},
        {ScanDamage::BitFlip, 16},       {ScanDamage::BitFlip, 34},       {ScanDamage::ByteOverwrite, 22},
        {ScanDamage::BitFlip, 52},       {ScanDamage::ByteOverwrite, 58}};
    for (const auto& damage : damages) {
        QTest::addRow("%s, seed %u", damage.first == ScanDamage::BitFlip ? "bit flipped" : "byte overwritten",
                      damage.second)
            << photo << scanDamage(damage.first, damage.second) << false;
    }
    // Breaks of every kind a damaged stretch leaves in camera-like photos
    // (plain, optimised tables, 4:2:2), each listed below 30 dB once.
    struct Break {
        const char* kind;
        QSize size;
        quint32 picture;
        QStringList encoder;
        ScanDamage damage;
        quint32 seed;
        int grain = 0; // amplitude of the grain added to the picture, and its seed
        quint32 grainSeed = 0;
    };
    const QStringList plain = {"-quality", "92"};
    const QStringList optimised = {"-quality", "85", "-optimize"};
    const QStringList sampled = {"-quality", "95", "-sample", "2x1"};
    const QStringList plainRestarts = {"-quality", "92", "-restart", "1"};
    const QStringList sampledRestarts = {"-quality", "95", "-sample", "2x1", "-restart", "1"};
    const QSize small(800, 600);
    const QSize medium(1024, 768);
    const QSize large(1600, 1200);
    const QList<Break> breaks = {
        {"a few MCUs garbled after the break", small, 2, optimised, ScanDamage::ByteOverwrite, 1025},
        {"garbled MCUs, parts of unlike jumps", small, 5, optimised, ScanDamage::ByteOverwrite, 4017},
        {"silent, a row changed in level from its start", small, 2, optimised, ScanDamage::ByteOverwrite, 1011},
        {"silent, a row changed in level after the row above ended", small, 11, optimised,
         ScanDamage::ByteOverwrite, 10021},
        {"silent, a row changed in level, a colour pushed past its range", large, 13, plain, ScanDamage::BitFlip,
         12018},
        {"silent, a row changed in level, the rest flat in a colour", medium, 13, plain, ScanDamage::ByteOverwrite,
         12027},
        {"silent, a row changed in level, the rest flat in a colour, 4:2:2", medium, 3, sampled,
         ScanDamage::ByteOverwrite, 2007},
        {"silent, a break in the first row", small, 6, sampled, ScanDamage::BitFlip, 5012},
        {"silent, a break in the first row, optimised tables", small, 11, optimised, ScanDamage::BitFlip, 10026},
        {"an MCU made up, the rest one MCU on", small, 9, sampled, ScanDamage::BitFlip, 8022},
        {"an MCU made up, reported as extraneous bytes", small, 2, optimised, ScanDamage::BitFlip, 1008},
        {"an MCU made up, little change of level", small, 7, plain, ScanDamage::ByteOverwrite, 6035},
        {"silent, a small change of level", small, 8, optimised, ScanDamage::BitFlip, 7022},
        {"silent, the rest pushed past the range", small, 7, plain, ScanDamage::ByteOverwrite, 6023},
        {"silent, the rest pushed past the range, 4:2:2", small, 12, sampled, ScanDamage::BitFlip, 11018},
        {"silent, the rest of a large photo pushed past the range", large, 4, plain, ScanDamage::BitFlip, 3016},
        {"the rest four MCUs on and pushed past the range", small, 6, sampled, ScanDamage::BitFlip, 5030},
        {"a break at one MCU column alone, next to the garbled MCUs", small, 33, sampled, ScanDamage::ByteOverwrite,
         32017},
        {"restart intervals, silent, a stripe to the interval's end", small, 1, plainRestarts, ScanDamage::BitFlip, 6},
        {"restart intervals, silent, a garbled stripe", small, 4, plainRestarts, ScanDamage::ByteOverwrite, 3017},
        {"restart intervals, a stripe, extraneous bytes", small, 4, plainRestarts, ScanDamage::BitFlip, 3018},
        {"restart intervals, 4:2:2, a stripe", small, 3, sampledRestarts, ScanDamage::ByteOverwrite, 2013},
        {"grainy, an MCU made up in the first row, every row one MCU on", small, 12, sampled,
         ScanDamage::ByteOverwrite, 11017, 9, 344712},
        {"grainy, an MCU made up in the first row, optimised tables", small, 5, optimised, ScanDamage::ByteOverwrite,
         4023, 6, 125353}};
    for (const Break& b : breaks) {
        const auto picture = [b] {
            const QImage drawn = fixture::photoPicture(b.size.width(), b.size.height(), b.picture);
            return b.grain > 0 ? fixture::withGrain(drawn, b.grain, b.grainSeed) : drawn;
        };
        QTest::addRow("%s", b.kind) << cjpegOfPicture(picture, b.encoder) << scanDamage(b.damage, b.seed)
                                    << QByteArray(b.kind).contains("silent");
    }
}

// Damaged scan data, reported by the decoder or silent, fails: no row is
// listed. The damage must change the picture, and the decoder must read it
// without a warning where the row names it silent.
void JpegPictureVerdictTest::damagedScanDataIsNeverListedPoor()
{
    QFETCH(RowFile, photo);
    QFETCH(RowDamage, damage);
    QFETCH(bool, silent);
    const QByteArray intact = photo();
    QVERIFY2(!intact.isEmpty(), "cjpeg wrote nothing");
    const QByteArray input = damage(intact);
    QVERIFY2(decode(input) != decode(intact), "the damage left the picture as it was");
    const QString damaged = putFile(m_inputs, "damaged.jpg", input);
    BoundedDecoder decoder(damaged);
    EighthPicture picture;
    McuBorders borders;
    QVERIFY(decoder.readPicture(picture, borders, PictureDetail::Quick));
    if (silent)
        QCOMPARE(decoder.corruptWarnings(), 0);

    const QImage output = listed(input);
    QVERIFY2(output.isNull(), "the damaged photo was listed");
}

QTEST_MAIN(JpegPictureVerdictTest)
#include "tst_jpeg_picture_verdict.moc"
