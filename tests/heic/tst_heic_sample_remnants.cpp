#include "engine/run/global_state.h"
#include "heic/heic_state.h"
#include "heic_boxes.h"
#include "heic_photo.h"
#include "heic_run.h"
#include "heic_sample_repair.h"
#include "temp_file.h"

#include <QDir>
#include <QFile>
#include <QtTest>

Q_DECLARE_METATYPE(HeicGridShape)

// Advance Repair with a sample, where what survives of the damaged photo's
// own description decides: a sample coded with another decoder
// configuration is refused where the damaged file's hvcC survives, the
// photo keeps exactly the rotation and mirroring of its surviving
// properties, a grid that no surviving description fixes is listed only
// where the tiles' seams confirm it, and a sample of any size gets the same
// comparison. Every listed photo decodes to the undamaged original's pixels.
class HeicSampleRemnantsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sampleCodingMustAgree_data();
    void sampleCodingMustAgree();
    void orientationFollowsSurvivingProperties_data();
    void orientationFollowsSurvivingProperties();
    void seamsMustConfirmUndescribedGrid_data();
    void seamsMustConfirmUndescribedGrid();
    void paddedSampleComparedAlike_data();
    void paddedSampleComparedAlike();
    void unreadSampleLeavesGridToSeams_data();
    void unreadSampleLeavesGridToSeams();
};

namespace {

using O = HeicBoxLayout;

// What a row expects: the listed photo decodes to the original's pixels,
// or nothing is listed and the failure says the sample does not match.
const QString kIdentical = QStringLiteral("identical");
const QString kRefused = QStringLiteral("refused");

HeicGridShape shape(int columns, int rows, const QStringList& coding = {}, int bitDepth = 8)
{
    HeicGridShape grid;
    grid.columns = columns;
    grid.rows = rows;
    grid.coding = coding;
    grid.bitDepth = bitDepth;
    return grid;
}

HeicGridShape oriented(int quarterTurns, int mirrorAxis)
{
    HeicGridShape grid;
    grid.quarterTurns = quarterTurns;
    grid.mirrorAxis = mirrorAxis;
    return grid;
}

// The first hvcC property: the tiles' configuration in the made photos.
QByteArray tileConfig(const QByteArray& file)
{
    const FoundBox hvcC = findBox(file, "hvcC");
    return hvcC.start < 0 ? QByteArray() : file.mid(hvcC.start, hvcC.size);
}

// The sample with its tiles' hvcC declaring another level, a field that
// does not change how the tiles decode.
QByteArray withOtherLevel(QByteArray file)
{
    constexpr int kLevelAt = 8 + 12;
    const FoundBox hvcC = findBox(file, "hvcC");
    file[hvcC.start + kLevelAt] = char(quint8(file[hvcC.start + kLevelAt]) + 3);
    return file;
}

void checkOutcome(const SampleRepair& outcome, const QString& expected, const QString& originalPath)
{
    QVERIFY(expected == kIdentical || expected == kRefused);
    checkSampleRepair(outcome, expected == kIdentical, originalPath);
}

struct Coding {
    const char* name;
    QStringList options;
    int bitDepth;
};

} // namespace

void HeicSampleRemnantsTest::init()
{
    resetHeicTestState();
}

void HeicSampleRemnantsTest::cleanup()
{
    discardHeicRun();
}

void HeicSampleRemnantsTest::sampleCodingMustAgree_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<HeicGridShape>("sampleShape");
    QTest::addColumn<bool>("levelEdited");
    QTest::addColumn<QString>("outcome");
    const Coding codings[] = {
        {"coded 4:4:4", {QStringLiteral("chroma=444")}, 8},
        {"coded at 10 bits", {}, 10},
        {"coded with the ultrafast preset", {QStringLiteral("preset=ultrafast")}, 8},
        {"coded without sign hiding", {QStringLiteral("x265:signhide=0")}, 8},
        {"coded with chroma QP offsets", {QStringLiteral("x265:cbqpoffs=3"), QStringLiteral("x265:crqpoffs=-3")}, 8},
        {"coded with transform skip", {QStringLiteral("x265:tskip=1")}, 8},
        {"coded with another intra depth", {QStringLiteral("x265:tu-intra-depth=3")}, 8},
        {"coded with scaling lists", {QStringLiteral("x265:scaling-list=default")}, 8},
        {"coded with other deblocking offsets", {QStringLiteral("x265:deblock=-3:2")}, 8},
        {"coded for limited range", {QStringLiteral("x265:range=limited")}, 8},
    };
    const std::pair<O, const char*> damages[] = {
        {O::MetaFirst, "header zeroed"}, {O::MetaFirst, "iloc zeroed"}, {O::MetaFirst, "first 64 bytes zeroed"},
        {O::MdatFirst, "meta cut"}, {O::MdatFirst, "iloc zeroed"}, {O::MdatFirst, "first 64 bytes zeroed"},
    };
    for (const auto& [order, damage] : damages) {
        const char* orderName = order == O::MetaFirst ? "meta-first" : "mdat-first";
        QTest::addRow("%s, %s, sample coded alike", orderName, damage)
            << int(order) << QString::fromLatin1(damage) << shape(8, 6) << false << kIdentical;
        QTest::addRow("%s, %s, sample coded alike, other level", orderName, damage)
            << int(order) << QString::fromLatin1(damage) << shape(8, 6) << true << kIdentical;
        for (const Coding& coding : codings) {
            QTest::addRow("%s, %s, sample %s", orderName, damage, coding.name)
                << int(order) << QString::fromLatin1(damage) << shape(8, 6, coding.options, coding.bitDepth)
                << false << kRefused;
        }
    }
}

// Where the damaged file's own hvcC survives, a sample whose decoder
// configuration differs is refused, and a fitting one is rebuilt with the
// damaged file's own hvcC.
void HeicSampleRemnantsTest::sampleCodingMustAgree()
{
    QFETCH(int, order);
    QFETCH(QString, damage);
    QFETCH(HeicGridShape, sampleShape);
    QFETCH(bool, levelEdited);
    QFETCH(QString, outcome);
    const QByteArray original = madeHeicPhoto(O(order), 1, shape(8, 6));
    QByteArray sample = madeHeicPhoto(O(order), 2, sampleShape);
    QVERIFY(!original.isEmpty() && !sample.isEmpty());
    if (levelEdited)
        sample = withOtherLevel(sample);
    // The case shows: the sample's configuration differs exactly where the
    // row says, and the damage leaves no photo that libheif opens.
    QCOMPARE(tileConfig(sample) == tileConfig(original), outcome == kIdentical && !levelEdited);
    const QString originalPath = writeHeicFixture(QStringLiteral("original.heic"), original);
    const QString path = writeHeicFixture(QStringLiteral("IMG_1.HEIC"), withDescriptionDamaged(original, O(order), damage));
    const QString samplePath = writeHeicFixture(QStringLiteral("sample.HEIC"), sample);
    QVERIFY2(decodeHeicInProcess(path).isNull(), "the damage leaves a photo libheif opens");

    const SampleRepair repaired = repairWithSample(path, samplePath);
    checkOutcome(repaired, outcome, originalPath);
    if (outcome == kIdentical)
        QCOMPARE(tileConfig(readFileBytes(heicOutputPath(repaired.name))), tileConfig(original));
}

void HeicSampleRemnantsTest::orientationFollowsSurvivingProperties_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<HeicGridShape>("photoShape");
    QTest::addColumn<HeicGridShape>("sampleShape");
    // "original": the original's pixels; "sample's": turned as the sample.
    QTest::addColumn<QString>("outcome");
    QTest::newRow("own properties without rotation, sample turned")
        << QStringLiteral("header zeroed") << oriented(0, -1) << oriented(1, -1) << QStringLiteral("original");
    QTest::newRow("own properties without mirroring, sample mirrored")
        << QStringLiteral("header zeroed") << oriented(0, -1) << oriented(0, 0) << QStringLiteral("original");
    QTest::newRow("own properties without either, sample turned and mirrored")
        << QStringLiteral("header zeroed") << oriented(0, -1) << oriented(3, 1) << QStringLiteral("original");
    QTest::newRow("own mirroring, sample neither")
        << QStringLiteral("header zeroed") << oriented(0, 1) << oriented(0, -1) << QStringLiteral("original");
    QTest::newRow("own turn and mirroring, sample other ones")
        << QStringLiteral("header zeroed") << oriented(1, 0) << oriented(2, 1) << QStringLiteral("original");
    QTest::newRow("own properties lost, sample turned")
        << QStringLiteral("meta zeroed") << oriented(0, -1) << oriented(1, -1) << QStringLiteral("sample's");
}

// Where the damaged file's properties survive, the photo is turned and
// mirrored exactly as they say, none where they hold none; only where they
// are lost does the sample's rotation apply.
void HeicSampleRemnantsTest::orientationFollowsSurvivingProperties()
{
    QFETCH(QString, damage);
    QFETCH(HeicGridShape, photoShape);
    QFETCH(HeicGridShape, sampleShape);
    QFETCH(QString, outcome);
    const QByteArray original = madeHeicPhoto(O::MetaFirst, 1, photoShape);
    const QString originalPath = writeHeicFixture(QStringLiteral("original.heic"), original);
    const QString path = writeHeicFixture(QStringLiteral("IMG_2.HEIC"), withDescriptionDamaged(original, O::MetaFirst, damage));
    const QString sample = writeHeicFixture(QStringLiteral("sample.HEIC"), madeHeicPhoto(O::MetaFirst, 2, sampleShape));
    QVERIFY2(decodeHeicInProcess(path).isNull(), "the damage leaves a photo libheif opens");
    const QImage expected = decodeHeicInProcess(originalPath);
    // The case shows: the sample's orientation would change the picture.
    const QImage unturned = decodeHeicInProcess(sample);
    QVERIFY(!expected.isNull() && !unturned.isNull());

    const SampleRepair repaired = repairWithSample(path, sample);
    QVERIFY2(repaired.listed, "the photo rebuilt from the sample is not listed");
    const QImage rebuilt = decodeHeicInProcess(heicOutputPath(repaired.name));
    if (outcome == QLatin1String("original")) {
        QCOMPARE(rebuilt, expected);
        return;
    }
    QCOMPARE(outcome, QStringLiteral("sample's"));
    QCOMPARE(rebuilt.size(), expected.size().transposed());
}

void HeicSampleRemnantsTest::seamsMustConfirmUndescribedGrid_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("picture");
    QTest::addColumn<HeicGridShape>("photoShape");
    QTest::addColumn<HeicGridShape>("sampleShape");
    QTest::addColumn<QString>("outcome");
    struct Picture {
        const char* name;
        int picture;
        // Whether its seams tell its own grid from the others of 48 tiles:
        // the gradient's rows of tiles differ too little, and a tile in the
        // same row of another grid meets it about as well.
        bool seamsConfirm;
    };
    const Picture pictures[] = {
        {"text across tile rows", kTextAcrossTileRows, true},
        {"text between tile rows", kTextBetweenTileRows, false},
        {"sky gradient", kGradientSky, false},
        {"stripes", kStripes, false},
        {"coloured blocks", kColouredBlocks, true},
        {"tile checkerboard", kTileCheckerboard, false},
    };
    const std::pair<const char*, HeicGridShape> shapes[] = {
        {"8x6", shape(8, 6)}, {"6x8", shape(6, 8)}, {"12x4", shape(12, 4)}};
    for (const char* damage : {"meta zeroed", "header zeroed"}) {
        const bool described = QByteArray(damage) == "header zeroed";
        for (const Picture& picture : pictures) {
            for (const auto& [photoName, photo] : shapes) {
                for (const auto& [sampleName, sample] : shapes) {
                    const bool fits = photo.columns == sample.columns;
                    QTest::addRow("%s, %s, photo %s, sample %s", damage, picture.name, photoName, sampleName)
                        << QString::fromLatin1(damage) << picture.picture << photo << sample
                        << (fits && (described || picture.seamsConfirm) ? kIdentical : kRefused);
                }
            }
        }
    }
}

// Where nothing fixes the grid, the sample's is listed only where the
// tiles' seams confirm it, never re-arranged; a surviving grid that agrees
// with the sample is never overridden by the seams.
void HeicSampleRemnantsTest::seamsMustConfirmUndescribedGrid()
{
    QFETCH(QString, damage);
    QFETCH(int, picture);
    QFETCH(HeicGridShape, photoShape);
    QFETCH(HeicGridShape, sampleShape);
    QFETCH(QString, outcome);
    const QByteArray original = madeHeicPhoto(O::MetaFirst, picture, photoShape);
    const QByteArray sample = madeHeicPhoto(O::MetaFirst, 2, sampleShape);
    QVERIFY(!original.isEmpty() && !sample.isEmpty());
    const QString originalPath = writeHeicFixture(QStringLiteral("original.heic"), original);
    const QString path = writeHeicFixture(QStringLiteral("IMG_3.HEIC"), withDescriptionDamaged(original, O::MetaFirst, damage));
    const QString samplePath = writeHeicFixture(QStringLiteral("sample.HEIC"), sample);
    QVERIFY2(decodeHeicInProcess(path).isNull(), "the damage leaves a photo libheif opens");
    checkOutcome(repairWithSample(path, samplePath), outcome, originalPath);
}

void HeicSampleRemnantsTest::paddedSampleComparedAlike_data()
{
    QTest::addColumn<HeicGridShape>("sampleShape");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("fitting sample") << shape(8, 6) << kIdentical;
    QTest::newRow("sample of another grid") << shape(6, 8) << kRefused;
    QTest::newRow("sample with chroma QP offsets")
        << shape(8, 6, {QStringLiteral("x265:cbqpoffs=3"), QStringLiteral("x265:crqpoffs=-3")}) << kRefused;
}

// A sample padded past 256 MB by a free box after its meta box gets the
// comparison it gets at its own size.
void HeicSampleRemnantsTest::paddedSampleComparedAlike()
{
    QFETCH(HeicGridShape, sampleShape);
    QFETCH(QString, outcome);
    constexpr qint64 kPadding = qint64(257) << 20;
    const QByteArray original = madeHeicPhoto(O::MetaFirst, 1, shape(8, 6));
    const QString originalPath = writeHeicFixture(QStringLiteral("original.heic"), original);
    const QString path = writeHeicFixture(QStringLiteral("IMG_4.HEIC"),
                                          withDescriptionDamaged(original, O::MetaFirst, QStringLiteral("header zeroed")));
    QByteArray freeHeader;
    appendBe(freeHeader, quint32(kPadding), 4);
    freeHeader.append("free", 4);
    const QByteArray sample = madeHeicPhoto(O::MetaFirst, 2, sampleShape);
    const QString samplePath = writeHeicFixture(QStringLiteral("sample.HEIC"), sample + freeHeader);
    QFile padded(samplePath);
    QVERIFY(padded.resize(sample.size() + kPadding));
    QVERIFY2(padded.size() > (qint64(256) << 20), "the padded sample is not past 256 MB");
    checkOutcome(repairWithSample(path, samplePath), outcome, originalPath);
    QVERIFY(QFile::remove(samplePath));
}

void HeicSampleRemnantsTest::unreadSampleLeavesGridToSeams_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<HeicGridShape>("sampleShape");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("camera picture, fitting sample") << 1 << shape(8, 6) << kIdentical;
    QTest::newRow("camera picture, sample of another grid") << 1 << shape(6, 8) << kRefused;
    QTest::newRow("text between tile rows, fitting sample") << int(kTextBetweenTileRows) << shape(8, 6) << kRefused;
    QTest::newRow("text between tile rows, sample of another grid")
        << int(kTextBetweenTileRows) << shape(6, 8) << kRefused;
}

// A sample whose own description cannot be read from its top-level boxes
// (its meta box claims more than the file holds) was compared with nothing that
// survives of the damaged photo, so its grid is listed only where the
// tiles' seams confirm it.
void HeicSampleRemnantsTest::unreadSampleLeavesGridToSeams()
{
    QFETCH(int, picture);
    QFETCH(HeicGridShape, sampleShape);
    QFETCH(QString, outcome);
    const QByteArray original = madeHeicPhoto(O::MetaFirst, picture, shape(8, 6));
    const QString originalPath = writeHeicFixture(QStringLiteral("original.heic"), original);
    const QString path = writeHeicFixture(QStringLiteral("IMG_5.HEIC"),
                                          withDescriptionDamaged(original, O::MetaFirst, QStringLiteral("header zeroed")));
    QByteArray sample = madeHeicPhoto(O::MetaFirst, 2, sampleShape);
    const int meta = findBox(sample, "meta").start;
    QVERIFY(meta > 0);
    sample.replace(meta, 4, QByteArray::fromHex("00FFFFF0"));
    QCOMPARE(findBox(sample, "meta").start, -1);
    checkOutcome(repairWithSample(path, writeHeicFixture(QStringLiteral("sample.HEIC"), sample)), outcome, originalPath);
}

QTEST_GUILESS_MAIN(HeicSampleRemnantsTest)
#include "tst_heic_sample_remnants.moc"
