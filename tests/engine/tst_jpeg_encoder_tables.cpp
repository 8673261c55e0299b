// Photos written by real encoders with the tables they choose keep those
// tables and come out pixel-identical; the same photos with a damaged DQT
// come out restored or fail, never listed with a wrong picture.
#include "check_set.h"
#include "dqt_damage.h"
#include "encoder_tables.h"
#include "engine/check/bounded_decoder.h"
#include "engine/check/decoded_block_samples.h"
#include "engine/check/quant_table_evidence.h"
#include "engine/run/global_state.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "repair_run.h"
#include "row_file.h"
#include "tables/quantization/closest_tables.h"
#include "tables/quantization/quality_tables.h"
#include "temp_file.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace repairrun;

namespace {

constexpr double kRestored = 35.0;
constexpr quint32 kCameraPhotos = 30;

// Rows whose garbled values the picture cannot prove wrong: listed as the
// damaged file decodes, below 30 dB (see verifyRestoredOrFailed).
const QSet<QString> kUnprovenGarbling = {"library preset web very high, table 1, random run",
                                         "library preset high, table 1, random run",
                                         "irregular tables, table 1, random run"};

// How a photo with one value of a table no catalogue holds made twelve
// times larger ends.
const char* const kMendedOutcome = "mended";
const char* const kFailedOutcome = "failed";

// The drawn photo of that size and seed, drawn once in the process for all
// the rows that use it.
QImage drawnPhoto(int width, int height, quint32 seed)
{
    static QHash<QString, QImage> drawn;
    const QString key = QString("%1 x %2, %3").arg(width).arg(height).arg(seed);
    if (!drawn.contains(key))
        drawn.insert(key, fixture::photoPicture(width, height, seed));
    return drawn.value(key);
}

const QSize kSmall(256, 192);

QImage smallPhoto(quint32 seed)
{
    return drawnPhoto(kSmall.width(), kSmall.height(), seed);
}

QStringList quality(int value)
{
    return {"-quality", QString::number(value)};
}

// cjpeg's file of the drawn photo of that size and seed.
RowFile cjpegOf(QSize size, quint32 seed, const QStringList& options)
{
    return [=] { return fixture::cjpegJpeg(drawnPhoto(size.width(), size.height(), seed), options); };
}

// cjpeg's file of the drawn photo with the tables of `set`.
RowFile cjpegWithTablesOf(QSize size, quint32 seed, const fixture::TableSet& set, const QStringList& options)
{
    return [=] { return fixture::cjpegWithTables(drawnPhoto(size.width(), size.height(), seed), set, options); };
}

// The tables of a file: every DQT segment's bytes.
QByteArray tablesOf(const QByteArray& jpeg)
{
    QByteArray tables;
    for (int values : fixture::quantTableOffsets(jpeg))
        tables += jpeg.mid(values - 1, 65);
    return tables;
}

// A camera-like photo: cjpeg at a camera's qualities, with a camera's 4:2:2
// sampling or 4:2:0.
QByteArray cameraPhoto(quint32 seed)
{
    const int qualities[] = {85, 90, 92, 95, 97, 98};
    const QStringList sampling = seed % 2 ? QStringList({"-sample", "2x1"}) : QStringList();
    return fixture::cjpegJpeg(drawnPhoto(480, 360, seed),
                              quality(qualities[seed % 6]) + sampling);
}

// Whether the block borders around the blocks that use the luminance value
// at `zigzag` of the file ask for a value at all.
bool bordersAskAt(const QString& path, int zigzag)
{
    BoundedDecoder image(path);
    const JQUANT_TBL* luminance = image.readCoefficients() ? image.componentTable(0) : nullptr;
    if (!luminance)
        return false;
    const QVector<int> table(luminance->quantval, luminance->quantval + quant::kTableValues);
    const int position = quant::detail::kZigzagToNatural[zigzag];
    return usedValueFromBorders(image, 0, spreadOf(image, 0), table.constData(), position).value > 0;
}

// The columns of the rows with a damaged DQT: the intact photo, and the
// damage done to it (fixture::withDqtDamage).
void addDamagedTableColumns()
{
    QTest::addColumn<RowFile>("encoded");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("damage");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("isRestored");
}

struct Outcome {
    bool listed = false;
    double psnr = 0;
};

// How a row of the real encoders' and the garbled tables' tests ends.
const char* const kIdenticalOutcome = "listed identical";
const char* const kRestoredOutcome = "listed at >= 35 dB";

// The picture a row names: a photo of ../shared/photos by its path there,
// or (an empty path) one drawn from `seed` at `drawnSize`; a null picture,
// with `missing` set, when the shared photos are not there.
QImage rowPicture(const QString& photo, quint32 seed, QSize drawnSize, bool* missing)
{
    *missing = !photo.isEmpty() && !checkset::photosExist();
    if (photo.isEmpty())
        return drawnPhoto(drawnSize.width(), drawnSize.height(), seed);
    return *missing ? QImage() : QImage(checkset::photosFolder() + "/" + photo);
}

// A table of values 1 to 60 at random, or of ones with four spikes of 40,
// as a user of the imaging library may give it (natural order).
QVector<int> ownTable(bool spiked, quint32 seed)
{
    QRandomGenerator random(seed);
    QVector<int> table(quant::kTableValues, 1);
    for (int& value : table)
        value = spiked ? 1 : 1 + int(random.bounded(60));
    for (int spike = 0; spiked && spike < 4; ++spike)
        table[int(random.bounded(quant::kTableValues))] = 40;
    return table;
}

// The values of the frame's tables in the order the file stores them.
QVector<QByteArray> frameTables(const QByteArray& jpeg)
{
    QVector<QByteArray> tables;
    for (int values : fixture::frameTableOffsets(jpeg))
        tables << jpeg.mid(values, quant::kTableValues);
    return tables;
}

QByteArray zigzagOf(const QVector<int>& natural)
{
    QByteArray zigzag(quant::kTableValues, 0);
    for (int i = 0; i < quant::kTableValues; ++i)
        zigzag[i] = char(natural[quant::detail::kZigzagToNatural[i]]);
    return zigzag;
}

// The imaging library's presets and the made-up shapes, by name.
QMap<QString, fixture::TableSet> tableSetsByName()
{
    QMap<QString, fixture::TableSet> sets;
    for (const fixture::TableSet& set : fixture::libraryPresetTableSets() + fixture::shapedTableSets())
        sets.insert(set.name, set);
    return sets;
}

// The encoders and settings of realEncodersKeepTheirTables.
struct EncoderRow {
    const char* encoder;
    const char* setting;
};
const EncoderRow kEncoderRows[] = {
    {"ffmpeg", "2"}, {"ffmpeg", "10"}, {"ffmpeg", "20"}, {"ffmpeg", "31"},
    {"imaging library", "5"}, {"imaging library", "50"}, {"imaging library", "95"},
    {"imaging library", "web_low"}, {"imaging library", "web_high"}, {"imaging library", "low"},
    {"imaging library", "medium"}, {"imaging library", "maximum"},
    {"imaging library random tables", "1"}, {"imaging library random tables", "2"},
    {"imaging library spiked tables", "1"}, {"imaging library spiked tables", "2"},
    {"GraphicsMagick", "10"}, {"GraphicsMagick", "50"}, {"GraphicsMagick", "92"},
    {"ImageMagick", "30"}, {"cjpeg 4:4:4", "15"}, {"cjpeg 4:2:2", "97"}};

// The picture as the row's encoder writes it, and whether the file is what
// the row's name says (`why` telling what it is not).
QByteArray encodedAsNamed(const QImage& picture, const QString& encoder, const QString& setting, QString* why)
{
    const int number = setting.toInt();
    QByteArray jpeg;
    if (encoder == "ffmpeg") {
        jpeg = fixture::ffmpegJpeg(picture, number);
        // One table for all components, its first AC values the scale
        // times 16 over 8.
        const QVector<QByteArray> tables = frameTables(jpeg);
        if (tables.size() != 1 || quint8(tables.first()[2]) != 2 * number)
            *why = "ffmpeg did not write one table with its first AC values twice the scale";
    } else if (encoder.startsWith("imaging library ")) {
        const bool spiked = encoder.endsWith("spiked tables");
        const QVector<QVector<int>> tables = {ownTable(spiked, quint32(number)), ownTable(spiked, quint32(number) + 100)};
        jpeg = fixture::imagingLibraryJpeg(picture, tables);
        if (frameTables(jpeg) != QVector<QByteArray>({zigzagOf(tables[0]), zigzagOf(tables[1])}))
            *why = "the file's tables are not the ones given";
    } else if (encoder == "imaging library") {
        jpeg = fixture::imagingLibraryJpeg(picture, setting);
    } else if (encoder == "GraphicsMagick") {
        jpeg = fixture::graphicsMagickJpeg(picture, number);
    } else if (encoder == "ImageMagick") {
        jpeg = fixture::convertJpeg(picture, {"-quality", setting});
    } else {
        jpeg = fixture::cjpegJpeg(picture, quality(number)
                                               + QStringList({"-sample", encoder.endsWith("4:4:4") ? "1x1" : "2x1"}));
    }
    if (jpeg.isEmpty() || decode(jpeg).isNull())
        *why = encoder + " wrote no picture";
    return jpeg;
}

} // namespace

class JpegEncoderTablesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void healthyPhotosComeOutIdentical_data();
    void healthyPhotosComeOutIdentical();
    void damagedTablesAreRestoredOrFail_data();
    void damagedTablesAreRestoredOrFail();
    void cameraPhotosWithDamagedTablesAreRestoredOrFail_data();
    void cameraPhotosWithDamagedTablesAreRestoredOrFail();
    void onlyValuesShownWrongAreReplaced();
    void valueNoCatalogueHoldsIsMendedByThePicture_data();
    void valueNoCatalogueHoldsIsMendedByThePicture();
    void garbledRunsOfACameraTableAreMendedOrFail_data();
    void garbledRunsOfACameraTableAreMendedOrFail();
    void tinyPicturesWithDamagedTablesAreRestoredOrFail_data();
    void tinyPicturesWithDamagedTablesAreRestoredOrFail();
    void valueTakingBlocksBeyondTheRangeIsReplaced_data();
    void valueTakingBlocksBeyondTheRangeIsReplaced();
    void realEncodersKeepTheirTables_data();
    void realEncodersKeepTheirTables();
    void garbledKnownTablesAreRestored_data();
    void garbledKnownTablesAreRestored();

private:
    Outcome repaired(const QByteArray& intact, const QByteArray& damaged);
    void verifyRestoredOrFailed();

    QString m_work;
    QString m_inputs;
};

void JpegEncoderTablesTest::init()
{
    resetRun();
    m_work = prepareWorkFolder();
    m_inputs = QDir::tempPath() + "/inputs";
    QDir().mkpath(m_inputs);
}

void JpegEncoderTablesTest::cleanup()
{
    resetRun();
    QDir(m_work).removeRecursively();
    QDir(m_inputs).removeRecursively();
}

// Repairs `damaged` and measures the listed output against `intact`.
Outcome JpegEncoderTablesTest::repaired(const QByteArray& intact, const QByteArray& damaged)
{
    repairFile(putFile(m_inputs, "photo.jpg", damaged));
    Outcome outcome;
    outcome.listed = g_state.producedFiles.contains("/photo.jpg");
    if (outcome.listed)
        outcome.psnr = fixture::psnr(decodeFile(m_work + "/photo.jpg"), decode(intact));
    resetRun();
    QDir(m_work).removeRecursively();
    m_work = prepareWorkFolder();
    return outcome;
}

void JpegEncoderTablesTest::healthyPhotosComeOutIdentical_data()
{
    QTest::addColumn<RowFile>("encoded");
    for (int q : {1, 5, 10, 20, 30, 40, 50, 60, 70, 75, 80, 85, 90, 95, 98, 100}) {
        QTest::addRow("cjpeg quality %d", q) << cjpegOf(kSmall, 1, quality(q));
        QTest::addRow("cjpeg quality %d optimized", q) << cjpegOf(kSmall, 1, quality(q) + QStringList("-optimize"));
    }
    for (int q : {20, 50, 75, 95}) {
        QTest::addRow("cjpeg quality %d 4:4:4", q) << cjpegOf(kSmall, 1, quality(q) + QStringList({"-sample", "1x1"}));
        QTest::addRow("cjpeg quality %d 4:2:2", q) << cjpegOf(kSmall, 1, quality(q) + QStringList({"-sample", "2x1"}));
        // A camera's portrait frame: chrominance halved vertically.
        QTest::addRow("cjpeg quality %d 4:4:0", q) << cjpegOf(kSmall, 1, quality(q) + QStringList({"-sample", "1x2"}));
        QTest::addRow("cjpeg quality %d grayscale", q) << cjpegOf(kSmall, 1, quality(q) + QStringList("-grayscale"));
    }
    // The web encoder's sets at its qualities, the presets as they stand
    // (quality 50 leaves a -qtables file unscaled) and the made-up shapes.
    for (const fixture::TableSet& set : fixture::webEncoderTableSets()) {
        for (int q : {30, 50, 75, 90})
            QTest::addRow("web encoder %s, quality %d", qPrintable(set.name), q)
                << cjpegWithTablesOf(kSmall, 1, set, quality(q));
        QTest::addRow("web encoder %s, progressive", qPrintable(set.name))
            << cjpegWithTablesOf(kSmall, 1, set, quality(80) + QStringList({"-progressive", "-optimize"}));
        QTest::addRow("web encoder %s, grayscale", qPrintable(set.name))
            << cjpegWithTablesOf(kSmall, 1, set, quality(70) + QStringList("-grayscale"));
    }
    for (const fixture::TableSet& set : fixture::libraryPresetTableSets()) {
        QTest::addRow("library preset %s", qPrintable(set.name)) << cjpegWithTablesOf(kSmall, 1, set, quality(50));
        QTest::addRow("library preset %s, 4:4:4", qPrintable(set.name))
            << cjpegWithTablesOf(kSmall, 2, set, quality(50) + QStringList({"-sample", "1x1"}));
        QTest::addRow("library preset %s, 4:4:0", qPrintable(set.name))
            << cjpegWithTablesOf(kSmall, 2, set, quality(50) + QStringList({"-sample", "1x2"}));
    }
    for (const fixture::TableSet& set : fixture::shapedTableSets()) {
        for (int q : {50, 75})
            QTest::addRow("%s tables, quality %d", qPrintable(set.name), q)
                << cjpegWithTablesOf(kSmall, 3, set, quality(q));
    }
    for (int q : {20, 50, 75, 92, 100})
        QTest::addRow("ImageMagick quality %d", q)
            << RowFile([q] { return fixture::convertJpeg(smallPhoto(4), {"-quality", QString::number(q)}); });
    // An editor's CMYK and YCCK files with its own tables.
    for (const fixture::TableSet& set : fixture::libraryPresetTableSets()) {
        for (const bool ycck : {false, true})
            QTest::addRow("%s, %s", ycck ? "YCCK" : "CMYK", qPrintable(set.name))
                << RowFile([=] { return fixture::fourComponentJpeg(smallPhoto(13), ycck, set.tables); });
    }
    // A larger photo gives the picture many coefficients, and its strengths
    // the bumps of its own content.
    for (const auto& sets : {fixture::webEncoderTableSets(), fixture::libraryPresetTableSets()}) {
        for (const fixture::TableSet& set : sets)
            QTest::addRow("800 x 600, %s", qPrintable(set.name)) << cjpegWithTablesOf({800, 600}, 12, set, quality(90));
    }
    // Small photos give the picture few coefficients to judge by.
    for (const QSize size : {QSize(64, 48), QSize(120, 90)}) {
        for (const auto& sets : {fixture::webEncoderTableSets(), fixture::libraryPresetTableSets(), fixture::shapedTableSets()}) {
            for (const fixture::TableSet& set : sets)
                QTest::addRow("%d x %d, %s", size.width(), size.height(), qPrintable(set.name))
                    << cjpegWithTablesOf(size, 10, set, quality(75));
        }
    }
}

// Tables and scan are untouched: the same tables, the same picture.
void JpegEncoderTablesTest::healthyPhotosComeOutIdentical()
{
    QFETCH(RowFile, encoded);
    const QByteArray input = encoded();
    QVERIFY2(!input.isEmpty(), "the encoder wrote nothing");
    repairFile(putFile(m_inputs, "photo.jpg", input));
    QCOMPARE(g_state.producedFiles, QStringList({"/photo.jpg"}));
    QFile output(m_work + "/photo.jpg");
    QVERIFY(output.open(QIODevice::ReadOnly));
    QCOMPARE(tablesOf(output.readAll()), tablesOf(input));
    QCOMPARE(decodeFile(m_work + "/photo.jpg"), decode(input));
    QCOMPARE(g_state.invalidFileCount, 0);
}

void JpegEncoderTablesTest::damagedTablesAreRestoredOrFail_data()
{
    addDamagedTableColumns();
    // The rows the repair refuses rather than list with a wrong picture.
    const QSet<QString> failed = {
        "web encoder ms-ssim, table 0, truncated",
        "web encoder robidoux, table 0, zero run",
        "web encoder klein, table 0, zero run",
        "web encoder ahumada, table 0, zero run",
        "web encoder peterson, table 0, truncated",
        "web encoder peterson, table 1, random run",
        "library preset web high, table 0, zero run",
        "library preset web very high, table 0, truncated",
        "library preset web very high, table 1, random run",
        "library preset low, table 0, truncated",
        "library preset low, table 1, random run",
        "library preset medium, table 0, zero run",
        "library preset high, table 0, truncated",
        "library preset high, table 1, random run",
        "radial tables, table 0, zero run",
        "irregular tables, table 0, truncated",
        "irregular tables, table 1, random run",
        "rows apart from columns tables, table 1, shifted"};
    const QVector<fixture::DqtDamage> damages = {fixture::DqtDamage::RandomRun, fixture::DqtDamage::ZeroRun,
                                                 fixture::DqtDamage::Shifted, fixture::DqtDamage::Truncated};
    QVector<QPair<QString, RowFile>> photos;
    for (int q : {50, 75, 90})
        photos.append({QString("cjpeg quality %1").arg(q), cjpegOf(kSmall, 5, quality(q))});
    for (const fixture::TableSet& set : fixture::webEncoderTableSets())
        photos.append({"web encoder " + set.name, cjpegWithTablesOf(kSmall, 6, set, quality(75))});
    for (const fixture::TableSet& set : fixture::libraryPresetTableSets())
        photos.append({"library preset " + set.name, cjpegWithTablesOf(kSmall, 7, set, quality(50))});
    for (const fixture::TableSet& set : fixture::shapedTableSets())
        photos.append({set.name + " tables", cjpegWithTablesOf(kSmall, 8, set, quality(75))});
    photos.append({"ImageMagick quality 85", [] { return fixture::convertJpeg(smallPhoto(9), {"-quality", "85"}); }});
    quint32 seed = 0;
    for (const auto& photo : qAsConst(photos)) {
        for (int table = 0; table < 2; ++table) {
            const fixture::DqtDamage damage = damages[int(++seed % damages.size())];
            const QString name =
                QString("%1, table %2, %3").arg(photo.first).arg(table).arg(fixture::nameOf(damage));
            QTest::newRow(qPrintable(name)) << photo.second << table << int(damage) << seed << !failed.contains(name);
        }
    }
}

// Listed with the picture restored, or failed, as the row says.
void JpegEncoderTablesTest::damagedTablesAreRestoredOrFail()
{
    verifyRestoredOrFailed();
}

void JpegEncoderTablesTest::cameraPhotosWithDamagedTablesAreRestoredOrFail_data()
{
    addDamagedTableColumns();
    // The rows the repair refuses rather than list with a wrong picture.
    const QSet<QString> failed = {
        "photo 3, table 1, truncated",
        "photo 11, table 1, truncated",
        "photo 27, table 1, truncated"};
    const fixture::DqtDamage damages[] = {fixture::DqtDamage::RandomRun, fixture::DqtDamage::ZeroRun,
                                          fixture::DqtDamage::Shifted, fixture::DqtDamage::Truncated};
    for (quint32 seed = 1; seed <= kCameraPhotos; ++seed) {
        const fixture::DqtDamage damage = damages[seed % 4];
        const QString name = QString("photo %1, table %2, %3").arg(seed).arg(seed % 2).arg(fixture::nameOf(damage));
        QTest::newRow(qPrintable(name)) << RowFile([seed] { return cameraPhoto(seed); }) << int(seed % 2)
                                        << int(damage) << seed << !failed.contains(name);
    }
}

// Camera-like photos, each with a DQT damaged one of the ways: each comes
// out restored or fails as its row says, none is listed with a wrong
// picture.
void JpegEncoderTablesTest::cameraPhotosWithDamagedTablesAreRestoredOrFail()
{
    verifyRestoredOrFailed();
}

void JpegEncoderTablesTest::verifyRestoredOrFailed()
{
    QFETCH(RowFile, encoded);
    QFETCH(int, table);
    QFETCH(int, damage);
    QFETCH(quint32, seed);
    QFETCH(bool, isRestored);
    const QByteArray intact = encoded();
    QVERIFY2(!intact.isEmpty(), "the encoder wrote nothing");
    const QByteArray damaged = fixture::withDqtDamage(intact, table, fixture::DqtDamage(damage), seed);
    QVERIFY(!damaged.isEmpty());
    QVERIFY2(tablesOf(damaged) != tablesOf(intact), "the damage left the tables as they were");

    const Outcome outcome = repaired(intact, damaged);

    // Random bytes at frequencies that few blocks use, in tables no
    // catalogue holds: neither the strengths nor the borders prove them
    // wrong beyond doubt, so the table stays, as an encoder's would, and
    // the photo is listed as the file decodes.
    if (kUnprovenGarbling.contains(QTest::currentDataTag()))
        QEXPECT_FAIL("", "the picture cannot prove these garbled values wrong", Abort);
    QVERIFY2(outcome.listed == isRestored,
             outcome.listed ? qPrintable(QString("listed at %1 dB, expected to fail").arg(outcome.psnr))
                            : "failed, expected to be restored");
    if (outcome.listed)
        QVERIFY2(outcome.psnr >= kRestored, qPrintable(QString("listed at %1 dB").arg(outcome.psnr)));
}

// A table of quality 85 in natural order, its highest frequencies (the
// last `coarser` values in zigzag order) made a quarter coarser, as an
// encoder may choose: no catalogue table holds them.
QVector<int> withCoarserTail(const quant::QuantTable& table, int coarser)
{
    QVector<int> natural(quant::kTableValues);
    for (int i = 0; i < quant::kTableValues; ++i) {
        const int value = table.v[i];
        natural[quant::detail::kZigzagToNatural[i]] = i >= quant::kTableValues - coarser ? value * 5 / 4 : value;
    }
    return natural;
}

// One value of a table garbled: it alone is shown wrong and replaced; the
// values the encoder chose on purpose, which no catalogue table holds and
// the picture cannot judge, stay as they are.
void JpegEncoderTablesTest::onlyValuesShownWrongAreReplaced()
{
    const fixture::TableSet set{"quality 85, coarser highest frequencies",
                                {withCoarserTail(quant::luminanceAtQuality(85), 10),
                                 withCoarserTail(quant::chrominanceAtQuality(85), 10)}};
    const QByteArray intact = fixture::cjpegWithTables(drawnPhoto(800, 600, 3), set, quality(50));
    QVERIFY2(!intact.isEmpty(), "cjpeg wrote the photo");
    const int luminance = fixture::quantTableOffsets(intact).first();
    QByteArray damaged = intact;
    damaged[luminance + 12] = char(quint8(damaged[luminance + 12]) * 12);
    QVERIFY(damaged != intact);

    repairFile(putFile(m_inputs, "photo.jpg", damaged));

    QVERIFY2(g_state.producedFiles.contains("/photo.jpg"), "the photo was not listed");
    const QByteArray output = readFileBytes(m_work + "/photo.jpg");
    const QList<int> tables = fixture::quantTableOffsets(output);
    QCOMPARE(tables.size(), 2);
    QCOMPARE(output.mid(tables[0], quant::kTableValues), intact.mid(luminance, quant::kTableValues));
}

void JpegEncoderTablesTest::valueNoCatalogueHoldsIsMendedByThePicture_data()
{
    QTest::addColumn<RowFile>("encoded");
    QTest::addColumn<int>("zigzag"); // of the luminance value made larger
    QTest::addColumn<QString>("outcome");
    const QMap<QString, fixture::TableSet> sets = tableSetsByName();
    struct Row {
        const char* set;
        QSize size;
        quint32 seed;
        int zigzag;
        const char* outcome;
    };
    // The last three values of the large photo are used by fewer than 40
    // of its 30,000 blocks, too few for the borders of a sample of them;
    // in the last row the borders ask for no value at all.
    const Row rows[] = {{"maximum", {480, 360}, 1, 20, kMendedOutcome},
                        {"maximum", {480, 360}, 1, 35, kMendedOutcome},
                        {"maximum", {480, 360}, 1, 44, kMendedOutcome},
                        {"web very high", {480, 360}, 1, 27, kMendedOutcome},
                        {"web high", {480, 360}, 1, 35, kMendedOutcome},
                        {"web high", {1600, 1200}, 1, 38, kMendedOutcome},
                        {"web high", {1600, 1200}, 1, 40, kMendedOutcome},
                        {"web high", {1600, 1200}, 1, 44, kMendedOutcome},
                        {"maximum", {480, 360}, 2, 38, kFailedOutcome}};
    for (const Row& row : rows) {
        QVERIFY2(sets.contains(row.set), row.set);
        QTest::addRow("%s, %d x %d, photo %u, value %d times 12: %s", row.set, row.size.width(), row.size.height(),
                      row.seed, row.zigzag, row.outcome)
            << cjpegWithTablesOf(row.size, row.seed, sets.value(row.set), quality(50)) << row.zigzag
            << QString(row.outcome);
    }
}

// The strengths of the coefficients show the value wrong, and the block
// borders around the blocks that use it decide for what the strengths ask
// for against it: it is replaced by that, and the photo comes out at least
// as close to the undamaged one as its own decode. Where the borders ask
// for no value, the value stays and the photo fails.
void JpegEncoderTablesTest::valueNoCatalogueHoldsIsMendedByThePicture()
{
    QFETCH(RowFile, encoded);
    QFETCH(int, zigzag);
    QFETCH(QString, outcome);
    const QByteArray intact = encoded();
    QVERIFY2(!intact.isEmpty(), "cjpeg wrote the photo");
    const int luminance = fixture::quantTableOffsets(intact).first();
    QByteArray damaged = intact;
    damaged[luminance + zigzag] = char(qMin(255, quint8(intact[luminance + zigzag]) * 12));
    QVERIFY2(decode(damaged) != decode(intact), "no block uses the value made larger");
    const auto* values = reinterpret_cast<const quint8*>(damaged.constData()) + luminance;
    QVERIFY2(quant::closestCatalogueTables(values, 1, quant::kTableValues / 2).isEmpty(),
             "a catalogue table agrees with the damaged one");
    const QString path = putFile(m_inputs, "photo.jpg", damaged);
    QVERIFY2(bordersAskAt(path, zigzag) == (outcome == kMendedOutcome),
             outcome == kMendedOutcome ? "the borders ask for no value" : "the borders ask for a value");

    const Outcome result = repaired(intact, damaged);

    QCOMPARE(QString(result.listed ? kMendedOutcome : kFailedOutcome), outcome);
    if (result.listed) {
        const double own = fixture::psnr(decode(damaged), decode(intact));
        QVERIFY2(result.psnr >= own && result.psnr >= kRestored,
                 qPrintable(QString("listed at %1 dB, its own decode at %2 dB").arg(result.psnr).arg(own)));
    }
}

void JpegEncoderTablesTest::garbledRunsOfACameraTableAreMendedOrFail_data()
{
    QTest::addColumn<QString>("photo"); // in ../shared/photos
    QTest::addColumn<int>("start");     // zigzag position of the first luminance value garbled
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("outcome");
    struct Row {
        const char* photo;
        int start;
        int length;
        const char* outcome;
    };
    // Runs whose random bytes include values the picture cannot prove
    // wrong, or frequencies whose borders ask for no value, keep them: the
    // table stays damaged and the photo fails.
    const Row rows[] = {{"camera/exif__sony-alpha-6000.jpg", 15, 11, kRestoredOutcome},
                        {"camera/exif__sony-alpha-6000.jpg", 17, 11, kFailedOutcome},
                        {"camera/exif__sony-alpha-6000.jpg", 30, 8, kFailedOutcome},
                        {"camera/exif__sony-alpha-6000.jpg", 6, 12, kFailedOutcome},
                        {"camera/qtbase-opensource-src__image1.jpg", 12, 6, kRestoredOutcome},
                        {"camera/qtbase-opensource-src__image1.jpg", 20, 8, kRestoredOutcome},
                        {"camera/qtbase-opensource-src__image1.jpg", 5, 10, kFailedOutcome},
                        {"camera/qtbase-opensource-src__image1.jpg", 33, 9, kFailedOutcome}};
    for (const Row& row : rows)
        QTest::addRow("%s, values %d to %d garbled: %s", row.photo, row.start, row.start + row.length - 1,
                      row.outcome)
            << QString(row.photo) << row.start << row.length << QString(row.outcome);
}

// A run of a camera's own table (no catalogue holds it) overwritten by
// random bytes, as a damaged sector leaves it. Where the strengths of the
// coefficients prove every garbled value wrong beyond doubt, or find it
// damaged where it stands far off its neighbours in the table and what
// they ask for fits them, and the block borders, which step little with
// any value at such frequencies, lean towards what the strengths ask for,
// the values are replaced by that and the photo is listed at 35 dB or
// more; else it fails, never listed with a wrong picture.
void JpegEncoderTablesTest::garbledRunsOfACameraTableAreMendedOrFail()
{
    QFETCH(QString, photo);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, outcome);
    if (!checkset::photosExist())
        QSKIP("no ../shared/photos beside the project");
    const QByteArray intact = readFileBytes(checkset::photosFolder() + "/" + photo);
    const QList<int> tables = fixture::frameTableOffsets(intact);
    QVERIFY2(!tables.isEmpty(), "the photo has no tables of its own");
    const auto* own = reinterpret_cast<const quint8*>(intact.constData()) + tables.first();
    QVERIFY2(quant::closestCatalogueTables(own, 1, quant::kTableValues / 2).isEmpty(),
             "a catalogue table agrees with the photo's");
    const QByteArray damaged = fixture::withGarbledRun(intact, 0, start, length, quint32(start));
    QVERIFY2(decode(damaged) != decode(intact), "the garbled values change no pixel");

    const Outcome result = repaired(intact, damaged);

    QCOMPARE(QString(result.listed ? kRestoredOutcome : kFailedOutcome), outcome);
    if (result.listed)
        QVERIFY2(result.psnr >= kRestored, qPrintable(QString("listed at %1 dB").arg(result.psnr)));
}

void JpegEncoderTablesTest::tinyPicturesWithDamagedTablesAreRestoredOrFail_data()
{
    QTest::addColumn<RowFile>("encoded");
    QTest::addColumn<QVector<int>>("garbled"); // zigzag positions of the luminance values made 9 times larger
    QTest::addColumn<QString>("outcome");

    // A picture of one MCU has no border between blocks and a handful of
    // coefficients: it cannot show a table value wrong. A known table with
    // one value garbled is restored whole, two sources agreeing on every
    // other value; one garbled in several values fails rather than being
    // mended by guess or kept.
    for (const QSize size : {QSize(16, 12), QSize(5, 8)}) {
        const RowFile intact = cjpegOf(size, 7, quality(90));
        QTest::addRow("%d x %d, its own table: %s", size.width(), size.height(), kIdenticalOutcome)
            << intact << QVector<int>() << QString(kIdenticalOutcome);
        QTest::addRow("%d x %d, one low frequency garbled: restored identical", size.width(), size.height())
            << intact << QVector<int>({2}) << QString(kIdenticalOutcome);
        QTest::addRow("%d x %d, low frequencies garbled: %s", size.width(), size.height(), kFailedOutcome)
            << intact << QVector<int>({1, 2, 8}) << QString(kFailedOutcome);
    }
}

void JpegEncoderTablesTest::tinyPicturesWithDamagedTablesAreRestoredOrFail()
{
    QFETCH(RowFile, encoded);
    QFETCH(QVector<int>, garbled);
    QFETCH(QString, outcome);
    const QByteArray intact = encoded();
    QVERIFY2(!intact.isEmpty(), "cjpeg wrote the photo");
    const int luminance = fixture::quantTableOffsets(intact).first();
    QByteArray input = intact;
    for (int value : garbled)
        input[luminance + value] = char(quint8(input[luminance + value]) * 9);
    if (input != intact)
        QVERIFY2(decode(input) != decode(intact), "the garbled table leaves the picture as it was");

    repairFile(putFile(m_inputs, "photo.jpg", input));

    const bool listed = g_state.producedFiles.contains("/photo.jpg");
    QCOMPARE(QString(listed ? kIdenticalOutcome : kFailedOutcome), outcome);
    if (listed) {
        QCOMPARE(tablesOf(readFileBytes(m_work + "/photo.jpg")), tablesOf(intact));
        QCOMPARE(decodeFile(m_work + "/photo.jpg"), decode(intact));
    }
}

void JpegEncoderTablesTest::valueTakingBlocksBeyondTheRangeIsReplaced_data()
{
    QTest::addColumn<RowFile>("encoded");
    QTest::addColumn<int>("zigzag"); // of the luminance value made larger
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("outcome");
    const QMap<QString, fixture::TableSet> sets = tableSetsByName();
    struct Row {
        const char* set;
        quint32 seed;
        int zigzag;
        int value;
    };
    const Row rows[] = {{"web high", 1, 1, 200}, {"web high", 2, 2, 230}, {"maximum", 3, 1, 180},
                        {"maximum", 4, 5, 250}, {"web very high", 5, 1, 250}};
    for (const Row& row : rows) {
        QVERIFY2(sets.contains(row.set), row.set);
        QTest::addRow("%s, photo %u, value %d made %d: %s", row.set, row.seed, row.zigzag, row.value,
                      kRestoredOutcome)
            << cjpegWithTablesOf({480, 360}, row.seed, sets.value(row.set), quality(50))
            << row.zigzag << row.value << QString(kRestoredOutcome);
    }
}

// One value of a table no catalogue holds made so large that some blocks
// decode beyond the range of their samples, which no encoder's data and
// table give: the value is replaced, and the photo comes out at least as
// close to the undamaged one as its own decode, and at 35 dB or more.
void JpegEncoderTablesTest::valueTakingBlocksBeyondTheRangeIsReplaced()
{
    QFETCH(RowFile, encoded);
    QFETCH(int, zigzag);
    QFETCH(int, value);
    QFETCH(QString, outcome);
    const QByteArray intact = encoded();
    QVERIFY2(!intact.isEmpty(), "cjpeg wrote the photo");
    const int luminance = fixture::quantTableOffsets(intact).first();
    QByteArray damaged = intact;
    damaged[luminance + zigzag] = char(value);
    const auto* values = reinterpret_cast<const quint8*>(damaged.constData()) + luminance;
    QVERIFY2(quant::closestCatalogueTables(values, 1, quant::kTableValues / 2).isEmpty(),
             "a catalogue table agrees with the damaged one");
    const QString path = putFile(m_inputs, "photo.jpg", damaged);
    {
        BoundedDecoder image(path);
        QVERIFY2(image.readCoefficients(), "the damaged photo does not decode");
        const JQUANT_TBL* table = image.componentTable(0);
        QVERIFY(table);
        const QVector<int> natural(table->quantval, table->quantval + quant::kTableValues);
        QVERIFY2(anyBlockBeyondRange(image, 0, natural.constData()), "no block decodes beyond the range");
    }

    const Outcome result = repaired(intact, damaged);

    QCOMPARE(QString(result.listed ? kRestoredOutcome : kFailedOutcome), outcome);
    const double own = fixture::psnr(decode(damaged), decode(intact));
    QVERIFY2(result.psnr >= own && result.psnr >= kRestored,
             qPrintable(QString("listed at %1 dB, its own decode at %2 dB").arg(result.psnr).arg(own)));
}

void JpegEncoderTablesTest::realEncodersKeepTheirTables_data()
{
    QTest::addColumn<QString>("photo"); // under ../shared/photos; empty: drawn
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QSize>("drawnSize");
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("outcome");
    const QSize drawnSize(480, 360);
    const QStringList photos = {"", "camera/pillow__frozenpond.jpg", "camera/exif-js__DSCN0614_small.jpg"};
    quint32 seed = 30;
    for (const QString& photo : photos) {
        ++seed;
        for (const EncoderRow& row : kEncoderRows)
            QTest::addRow("%s %s, %s: %s", row.encoder, row.setting,
                          qPrintable(photo.isEmpty() ? QString("drawn photo %1").arg(seed) : photo), kIdenticalOutcome)
                << photo << seed << drawnSize << QString(row.encoder) << QString(row.setting)
                << QString(kIdenticalOutcome);
    }
    // A 13-megapixel camera photo whose picture shows the preset's smooth,
    // steep chroma table apart from a known one in a run, as a garbled
    // known table would be.
    const QString camera = "camera/gdk-pixbuf__issue70.jpg";
    QTest::addRow("imaging library web_high, %s: %s", qPrintable(camera), kIdenticalOutcome)
        << camera << seed << drawnSize << QString("imaging library") << QString("web_high")
        << QString(kIdenticalOutcome);
    // Pictures of one MCU, too small to judge a table by, whose table has
    // its DC step far below the AC steps, as the video encoder's coarse
    // scales write it.
    for (const QSize tiny : {QSize(16, 12), QSize(5, 8)}) {
        for (const char* scale : {"20", "31"})
            QTest::addRow("ffmpeg %s, drawn photo of %d x %d: %s", scale, tiny.width(), tiny.height(),
                          kIdenticalOutcome)
                << QString() << seed << tiny << QString("ffmpeg") << QString(scale) << QString(kIdenticalOutcome);
    }
    // Small pictures large enough to judge a table by, with that table: no
    // picture proves a DC step wrong beyond doubt.
    const QString sprite = "drawn/imagemagick-6-doc__sprite.jpg";
    for (const char* scale : {"14", "20", "28"}) {
        QTest::addRow("ffmpeg %s, %s: %s", scale, qPrintable(sprite), kIdenticalOutcome)
            << sprite << seed << drawnSize << QString("ffmpeg") << QString(scale) << QString(kIdenticalOutcome);
    }
}

// The tables real encoders write, however steep, flat, spiked or random,
// are the encoder's: the picture comes out with them as they are.
void JpegEncoderTablesTest::realEncodersKeepTheirTables()
{
    QFETCH(QString, photo);
    QFETCH(quint32, seed);
    QFETCH(QSize, drawnSize);
    QFETCH(QString, encoder);
    QFETCH(QString, setting);
    QFETCH(QString, outcome);
    bool missing = false;
    const QImage picture = rowPicture(photo, seed, drawnSize, &missing);
    if (missing)
        QSKIP("no ../shared/photos beside the project");
    QVERIFY2(!picture.isNull(), qPrintable(photo + " does not load"));
    QString why;
    const QByteArray input = encodedAsNamed(picture, encoder, setting, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));

    repairFile(putFile(m_inputs, "photo.jpg", input));

    QCOMPARE(outcome, QString(kIdenticalOutcome));
    QCOMPARE(g_state.producedFiles, QStringList({"/photo.jpg"}));
    const QByteArray output = readFileBytes(m_work + "/photo.jpg");
    QCOMPARE(tablesOf(output), tablesOf(input));
    QCOMPARE(decode(output), decode(input));
}

void JpegEncoderTablesTest::garbledKnownTablesAreRestored_data()
{
    QTest::addColumn<QString>("photo"); // under ../shared/photos; empty: drawn and written by cjpeg
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("outcome");
    // Camera photos whose tables are known ones, of 150 x 91 to 1278 x 720
    // pixels; the pictures drawn at cjpeg's qualities.
    const QStringList photos = {"camera/exif-parser__starfish.jpg", "camera/exif__short-ascii-MM.jpg",
                                "camera/exif__test1.jpg", "camera/exif__test3.jpg",
                                "camera/exiv2__exiv2-canon-eos-300d.jpg", "camera/exiv2__exiv2-nikon-d70.jpg",
                                "camera/gdk-pixbuf__bug143608-comment.jpg"};
    quint32 seed = 0;
    for (const QString& photo : photos + QStringList({"", "", "", ""})) {
        ++seed;
        QTest::addRow("%s, seed %u: %s", qPrintable(photo.isEmpty() ? "drawn photo" : photo), seed, kRestoredOutcome)
            << photo << seed << QString(kRestoredOutcome);
    }
}

// A run of a known table's values overwritten by random bytes: where the
// picture judges a value, the table is the known one's, and the file's own
// values there are shown wrong, so the known table is restored whole.
void JpegEncoderTablesTest::garbledKnownTablesAreRestored()
{
    QFETCH(QString, photo);
    QFETCH(quint32, seed);
    QFETCH(QString, outcome);
    QByteArray intact;
    if (photo.isEmpty()) {
        const int qualities[] = {75, 85, 92, 97};
        intact = fixture::cjpegJpeg(drawnPhoto(640, 480, seed), quality(qualities[seed % 4]));
    } else {
        if (!checkset::photosExist())
            QSKIP("no ../shared/photos beside the project");
        intact = readFileBytes(checkset::photosFolder() + "/" + photo);
    }
    const QList<int> tables = fixture::frameTableOffsets(intact);
    QVERIFY2(!tables.isEmpty(), "the photo has no tables of its own");
    // A run of 6 to 32 values of one of the frame's tables, drawn again
    // while it falls where no coefficient of the picture is nonzero.
    QRandomGenerator random(seed);
    const QImage picture = decode(intact);
    QByteArray damaged;
    int table = 0;
    for (int attempt = 0; attempt < 20 && (damaged.isEmpty() || decode(damaged) == picture); ++attempt) {
        table = int(random.bounded(tables.size()));
        const int length = 6 + int(random.bounded(27));
        const int start = int(random.bounded(quant::kTableValues - length + 1));
        damaged = fixture::withGarbledRun(intact, table, start, length, random.generate());
    }
    QVERIFY2(decode(damaged) != picture, "the garbled values change no pixel");
    const auto* known = reinterpret_cast<const quint8*>(intact.constData()) + tables[table];
    QVERIFY2(!quant::closestCatalogueTables(known, 1, quant::kTableValues).isEmpty(),
             "the photo's table is not a known one");
    const auto* garbled = reinterpret_cast<const quint8*>(damaged.constData()) + tables[table];
    QVERIFY2(quant::agreeingValues(known, garbled) < quant::kTableValues, "the random bytes left the table as it was");

    const Outcome result = repaired(intact, damaged);

    QCOMPARE(outcome, QString(kRestoredOutcome));
    QVERIFY2(result.listed, "the photo was refused");
    QVERIFY2(result.psnr >= kRestored, qPrintable(QString("listed at %1 dB").arg(result.psnr)));
}

QTEST_MAIN(JpegEncoderTablesTest)
#include "tst_jpeg_encoder_tables.moc"
