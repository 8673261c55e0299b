// Healthy real photos from cameras, phones and encoders, each as it is and
// in lossless re-encodings (restart markers, progressive, optimised
// tables, arithmetic coding), repaired as the app runs it: every one is listed, decodes
// pixel for pixel as its input does and keeps every metadata segment of it.
// A real photo with one value of a quantization table changed is listed at
// least as close to the photo as its own decode. A real photo whose damage
// its data prove fails, and so does one whose luma a DC difference changed
// within its code moves from an MCU on. Arithmetic-coded data garbled in
// the middle, or cut short there (the decoder makes up the missing part
// from zeros), fail. The build makes the set of cases once (make_check_set),
// so the rows only read it, whichever of them a run is given.
#include "check_set.h"
#include "coefficient_edit.h"
#include "dqt_damage.h"
#include "engine/check/scan_walk.h"
#include "jpeg_fixture.h"
#include "metadata_segments.h"
#include "photo_fixture.h"
#include "repair_run.h"
#include "temp_file.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace repairrun;

namespace {

// How a photo with a changed quantization value ends.
const char* const kMendedOutcome = "mended";
const char* const kFailedOutcome = "failed";
// How a damaged photo that is listed ends.
const char* const kListedOutcome = "listed";

// The bytes a garbled arithmetic-coded row overwrites.
constexpr int kGarbledBytes = 16;

// The check set the build made.
const QString kCheckSet = QStringLiteral(PICTAVO_CHECK_SET);

// The sanitizer build, several times slower, runs every third healthy row in
// their order (tests/CMakeLists.txt sets the stride), the normal build every
// one. A stride prime to a photo's four and seven versions checks each
// version of some photos.
constexpr int kHealthyRowStride = PICTAVO_HEALTHY_ROW_STRIDE;

// The values of every 8-bit quantization table of a file.
QByteArray tableValues(const QByteArray& jpeg)
{
    QByteArray values;
    for (int offset : fixture::quantTableOffsets(jpeg))
        values += jpeg.mid(offset, 64);
    return values;
}

// The photo with 16 AC values of its main image's first quantization table
// replaced by random bytes, as a damaged card garbles a table.
QByteArray withFirstTableGarbled(QByteArray jpeg, quint32 seed)
{
    const int values = fixture::frameTableOffsets(jpeg).value(0, -1);
    if (values < 0)
        return QByteArray();
    QRandomGenerator random(seed);
    QVector<int> positions;
    while (positions.size() < 16) {
        const int position = 1 + int(random.bounded(63));
        if (!positions.contains(position))
            positions.append(position);
    }
    for (int position : positions)
        jpeg[values + position] = char(random.bounded(256));
    return jpeg;
}

// Where the first scan's entropy-coded data start, past its header.
int scanDataStart(const QByteArray& jpeg)
{
    const int scan = int(jpeg.indexOf(QByteArray("\xFF\xDA", 2)));
    if (scan < 0 || scan + 4 > jpeg.size())
        return jpeg.size();
    return scan + 2 + (quint8(jpeg[scan + 2]) << 8 | quint8(jpeg[scan + 3]));
}

// Whether the damaged file is the recoded one garbled in its scan data:
// as long, and differing in one run of at most kGarbledBytes bytes of the
// first scan's data, with no marker or FF byte there before.
bool garbledInScanData(const QByteArray& recoded, const QByteArray& damaged)
{
    if (damaged.size() != recoded.size())
        return false;
    int first = 0;
    while (first < recoded.size() && recoded[first] == damaged[first])
        ++first;
    int last = recoded.size() - 1;
    while (last > first && recoded[last] == damaged[last])
        --last;
    return first < recoded.size() && last - first < kGarbledBytes && first >= scanDataStart(recoded)
        && !recoded.mid(first - 1, last - first + 2).contains('\xFF');
}

// Whether the damaged file is the recoded one cut inside its scan data:
// its start, up to a byte of the first scan's data before the end marker.
bool cutInScanData(const QByteArray& recoded, const QByteArray& damaged)
{
    return damaged.size() < recoded.size() - 2 && recoded.startsWith(damaged)
        && damaged.size() > scanDataStart(recoded);
}

} // namespace

class RealPhotosTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void healthyPhotosComeOutIdentical_data();
    void healthyPhotosComeOutIdentical();
    void changedTableValuesAreMended_data();
    void changedTableValuesAreMended();
    void garbledTablesAreRestoredOrFail_data();
    void garbledTablesAreRestoredOrFail();
    void garbledNeighboursHideNoKnownTable();
    void levelsMovedPastTheRangeFail();
    void codesShortenedByDamageFail_data();
    void codesShortenedByDamageFail();
    void remainderMovedFails_data();
    void remainderMovedFails();
    void damagedArithmeticDataFail_data();
    void damagedArithmeticDataFail();

private:
    // The rows of remainderMovedFails and of damagedArithmeticDataFail.
    struct MovedRemainder {
        QString tag;
        QString file;
        int firstMcu;
    };
    struct DamagedArithmetic {
        QString tag;
        QString file;
        QByteArray recoded;
        QByteArray damaged;
        bool cut;
    };

    // Each is found once in a process: Qt Test makes a function's table anew
    // for every row it is given by name.
    const QVector<checkset::Case>& cases();
    const QVector<MovedRemainder>& movedRemainders();
    const QVector<DamagedArithmetic>& damagedArithmetic();

    QTemporaryDir m_scratch;
    QVector<checkset::Case> m_cases;
    QVector<MovedRemainder> m_movedRemainders;
    bool m_movedRemaindersFound = false;
    QVector<DamagedArithmetic> m_damagedArithmetic;
    bool m_damagedArithmeticFound = false;
};

const QVector<checkset::Case>& RealPhotosTest::cases()
{
    if (m_cases.isEmpty())
        m_cases = checkset::read(kCheckSet);
    return m_cases;
}

void RealPhotosTest::initTestCase()
{
    QVERIFY2(checkset::photosExist(), qPrintable("no photos at " + checkset::photosFolder()));
    QVERIFY2(!cases().isEmpty(), qPrintable("no check set in " + kCheckSet + " (the build's make_check_set writes it)"));
    QVERIFY(m_scratch.isValid());
    prepareWorkFolder();
}

void RealPhotosTest::cleanup()
{
    resetRun();
}

void RealPhotosTest::healthyPhotosComeOutIdentical_data()
{
    QTest::addColumn<QString>("file");
    int healthy = 0;
    int row = 0;
    const auto addRow = [&row](const QString& name, const QString& file) {
        if (row++ % kHealthyRowStride == 0)
            QTest::newRow(qPrintable(name)) << file;
    };
    for (const checkset::Case& c : cases()) {
        if (c.expect == QLatin1String("identical")) {
            addRow(c.name, c.file);
            ++healthy;
        }
        // Arithmetic coding is one more lossless coding of the same picture.
        if (c.kind == QLatin1String("as is"))
            addRow(c.name + "_arithmetic", checkset::arithmeticVersion(kCheckSet, c.name, checkset::Segments::All));
    }
    // Each photo as it is and in five lossless versions.
    QVERIFY2(healthy >= 6, "the set holds no healthy cases");
}

void RealPhotosTest::healthyPhotosComeOutIdentical()
{
    QFETCH(QString, file);
    const QImage input = decodeFile(file);
    QVERIFY2(!input.isNull(), "the photo itself does not decode");

    const QString listed = listedPhoto(file);

    QVERIFY2(!listed.isEmpty(), "the photo was not listed");
    QCOMPARE(decodeFile(listed), input);
    // Every APP and COM segment but the MPF index, whose offsets name
    // pictures the output does not carry.
    const QByteArray output = readFileBytes(listed);
    QCOMPARE(fixture::describeSegments(fixture::lostMetadataSegments(readFileBytes(file), output)), QStringList());
}

void RealPhotosTest::changedTableValuesAreMended_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("outcome");
    int changed = 0;
    for (const checkset::Case& c : cases()) {
        if (c.expect == QLatin1String("dqt-mended")) {
            QTest::newRow(qPrintable(c.name)) << c.file << c.original << QString(kMendedOutcome);
            ++changed;
        }
    }
    QVERIFY2(changed >= 2, "the set holds no photos with a changed table value");
}

// Among them are a photo of 234 x 168 pixels whose changed value few of
// its blocks use, and a chroma value of a 24-megapixel photo that fewer
// than one in a thousand of its chroma blocks use, each made about twelve
// times larger.
void RealPhotosTest::changedTableValuesAreMended()
{
    QFETCH(QString, file);
    QFETCH(QString, original);
    QFETCH(QString, outcome);
    QVERIFY2(tableValues(readFileBytes(file)) != tableValues(readFileBytes(original)),
             "the file's tables are the photo's");
    const QImage photo = decodeFile(original);
    const double own = fixture::psnr(decodeFile(file), photo);

    const QString listed = listedPhoto(file);

    QCOMPARE(QString(listed.isEmpty() ? kFailedOutcome : kMendedOutcome), outcome);
    const double mended = fixture::psnr(decodeFile(listed), photo);
    QVERIFY2(mended >= own, qPrintable(QString("listed at %1 dB, its own decode at %2 dB").arg(mended).arg(own)));
}

void RealPhotosTest::garbledTablesAreRestoredOrFail_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<quint32>("seed");
    for (const checkset::Case& c : cases()) {
        if (c.kind == QLatin1String("as is") && c.original.contains("/camera/")) {
            for (quint32 seed = 1; seed <= 2; ++seed)
                QTest::addRow("%s, seed %u", qPrintable(c.name), seed) << c.original << seed;
        }
    }
}

// A camera photo whose table a damaged card garbled in a quarter of its
// values is listed close to the photo (its known table restored where the
// values the picture judges show it) or fails; it is never listed with the
// garbled values' picture (listed at 27 to 30 dB before).
void RealPhotosTest::garbledTablesAreRestoredOrFail()
{
    QFETCH(QString, original);
    QFETCH(quint32, seed);
    const QByteArray intact = readFileBytes(original);
    const QByteArray garbled = withFirstTableGarbled(intact, seed);
    QVERIFY2(!garbled.isEmpty() && tableValues(garbled) != tableValues(intact), "the photo's table was not garbled");
    const QString damaged = m_scratch.filePath("garbled-table.jpg");
    QVERIFY(writeFileBytes(damaged, garbled));

    const QString listed = listedPhoto(damaged);

    if (listed.isEmpty())
        return;
    const double quality = fixture::psnr(decodeFile(listed), decodeFile(original));
    QVERIFY2(quality >= 30, qPrintable(QString("listed at %1 dB").arg(quality)));
}

// A 640 x 480 camera photo with 16 luminance values garbled (zigzag
// positions and the bytes a damaged card left). The values at frequencies
// too few blocks use to judge lie beside one the picture judges; judged
// with them as they stand, that one seemed to ask for a value far from its
// known one, and the photo was refused. Judged with the known values put in
// where the picture cannot tell, the known table is restored whole.
void RealPhotosTest::garbledNeighboursHideNoKnownTable()
{
    const QString original = checkset::photosFolder() + "/camera/exif__evil1.jpg";
    const QByteArray intact = readFileBytes(original);
    QByteArray garbled = intact;
    const int values = fixture::frameTableOffsets(intact).value(0, -1);
    QVERIFY2(values >= 0, "the photo has no quantization table");
    const QVector<QPair<int, int>> damage = {{4, 183},  {7, 197},  {13, 18},  {14, 185}, {22, 2},   {27, 180},
                                             {33, 159}, {35, 208}, {40, 218}, {41, 95},  {42, 37},  {43, 217},
                                             {45, 39},  {47, 184}, {50, 130}, {53, 61}};
    for (const auto& [position, value] : damage)
        garbled[values + position] = char(value);
    QVERIFY2(tableValues(garbled) != tableValues(intact), "the photo's table was not garbled");
    const QString damaged = m_scratch.filePath("garbled-neighbours.jpg");
    QVERIFY(writeFileBytes(damaged, garbled));

    const QString listed = listedPhoto(damaged);

    QVERIFY2(!listed.isEmpty(), "the photo was not listed");
    QCOMPARE(decodeFile(listed), decodeFile(original));
}

// A camera's photo at its lowest quality, whose tables look damaged (the
// higher half of each at the coarsest step), with a byte of its last rows
// overwritten: the codes stay in step, and the DC levels from there on lie
// far below the range. The table mend is asked, and the damaged borders ask
// for a DC step of 1 beside first AC steps of 10, which no encoder writes:
// the camera's own step stays and the row fails (it was listed at 8 dB
// with the step the borders asked for).
void RealPhotosTest::levelsMovedPastTheRangeFail()
{
    QByteArray photo = readFileBytes(checkset::photosFolder() + "/camera/jhead__two-orientation.jpg");
    QVERIFY2(photo.size() > 36773, "the photo is not there");
    photo[36773] = char(0x97);
    const QString damaged = m_scratch.filePath("levels-moved.jpg");
    writeFileBytes(damaged, photo);
    const std::atomic<bool> going{false};
    const ScanEvidence evidence = walkScans(damaged, DataEnd::Complete, going);
    QVERIFY2(evidence.damaged && !evidence.codesOutOfStep, "the damage does not move the levels past the range");

    QVERIFY2(listedPhoto(damaged).isEmpty(), "the damaged photo was listed");
}

void RealPhotosTest::codesShortenedByDamageFail_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::newRow("a 1.5 MP photo, a byte a fifth in") << "libextractor__exiv2_iptc" << 78801 << 0x8E;
    QTest::newRow("a 1.5 MP photo, a bit three quarters in") << "libextractor__exiv2_iptc" << 265970 << 0xA2;
    QTest::newRow("a 160 px photo, a byte in its last rows") << "jhead__two-orientation" << 37554 << 0x74;
}

// A byte of the scan data changed so that the codes read shorter up to
// where they fall in step again: the frame's MCUs end before the data do,
// and what is left reads as the last MCUs (the decoder warns of extraneous
// bytes, and the picture is moved along from the damage on). Such rows
// were listed at 19 to 29 dB.
void RealPhotosTest::codesShortenedByDamageFail()
{
    QFETCH(QString, photo);
    QFETCH(int, offset);
    QFETCH(int, value);
    const QString original = checkset::photosFolder() + "/camera/" + photo + ".jpg";
    QByteArray bytes = readFileBytes(original);
    QVERIFY2(bytes.size() > offset, "the photo is not there");
    bytes[offset] = char(value);
    const QString damaged = m_scratch.filePath("shortened.jpg");
    writeFileBytes(damaged, bytes);
    const std::atomic<bool> going{false};
    // The walk finds it where the codes end before the data do, or before
    // that, at a block the moved levels take past the sample range.
    const ScanEvidence evidence = walkScans(damaged, DataEnd::Complete, going);
    QVERIFY2(evidence.damaged, "the data do not show the damage");
    const double quality = fixture::psnr(decodeFile(damaged), decodeFile(original));
    QVERIFY2(quality < 30, qPrintable(QString("the damaged photo decodes at %1 dB").arg(quality)));

    QVERIFY2(listedPhoto(damaged).isEmpty(), "the damaged photo was listed");
}

void RealPhotosTest::remainderMovedFails_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("firstMcu");
    for (const MovedRemainder& row : movedRemainders())
        QTest::newRow(qPrintable(row.tag)) << row.file << row.firstMcu;
}

const QVector<RealPhotosTest::MovedRemainder>& RealPhotosTest::movedRemainders()
{
    if (m_movedRemaindersFound)
        return m_movedRemainders;
    m_movedRemaindersFound = true;
    const std::atomic<bool> going{false};
    for (const checkset::Case& c : cases()) {
        // The photos of cameras and encoders: a drawn picture's flat blocks
        // hold DC differences too small for a change within their code to
        // move it as far as the fixture does.
        if (c.kind != QLatin1String("as is") || c.original.contains(QLatin1String("/drawn/")))
            continue;
        const ScanEvidence evidence = walkScans(c.file, DataEnd::Complete, going);
        if (evidence.levels.empty() || !evidence.levels[0].hasEdges())
            continue;
        const ComponentLevels& luma = evidence.levels[0];
        // A restart marker ends a move where it stands: one from two fifths
        // down cannot reach over the rest of such a photo.
        if (luma.restartInterval > 0)
            continue;
        // A contour of fewer than 48 blocks is not judged (see
        // remainderMoved): in a narrower photo a move passes.
        if (luma.blocksWide() < 48)
            continue;
        const int row = luma.cellsHigh * 2 / 5;
        m_movedRemainders.append({c.name + ", inside a row", c.file, row * luma.cellsWide + luma.cellsWide / 3});
        m_movedRemainders.append({c.name + ", from a row's start", c.file, row * luma.cellsWide});
    }
    return m_movedRemainders;
}

// Moved 20 levels from two fifths down, a third along its row or from its
// start.
void RealPhotosTest::remainderMovedFails()
{
    QFETCH(QString, file);
    QFETCH(int, firstMcu);
    const QByteArray photo = readFileBytes(file);
    const QByteArray moved = fixture::withDcMovedFrom(photo, 0, firstMcu, 20);
    QVERIFY2(!moved.isEmpty(), "the library recoded the photo");
    const QString damaged = m_scratch.filePath("moved.jpg");
    writeFileBytes(damaged, moved);
    const std::atomic<bool> going{false};
    const ScanEvidence evidence = walkScans(damaged, DataEnd::Complete, going);
    QVERIFY2(evidence.walked && !evidence.codesOutOfStep, "the codes stay in step");
    const double quality = fixture::psnr(decodeFile(damaged), decodeFile(file));
    QVERIFY2(quality < 30, qPrintable(QString("the moved photo is at %1 dB").arg(quality)));

    QVERIFY2(listedPhoto(damaged).isEmpty(), "the moved photo was listed");
}

void RealPhotosTest::damagedArithmeticDataFail_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("recoded");
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("outcome");
    for (const DamagedArithmetic& row : damagedArithmetic()) {
        QVERIFY2(!row.recoded.isEmpty(), qPrintable(row.tag + ": the arithmetic-coded version is not in the set"));
        QTest::newRow(qPrintable(row.tag))
            << row.file << row.recoded << row.damaged << row.cut << QString(kFailedOutcome);
    }
}

const QVector<RealPhotosTest::DamagedArithmetic>& RealPhotosTest::damagedArithmetic()
{
    if (m_damagedArithmeticFound)
        return m_damagedArithmetic;
    m_damagedArithmeticFound = true;
    for (const checkset::Case& c : cases()) {
        if (c.kind != QLatin1String("as is"))
            continue;
        const QByteArray recoded
            = readFileBytes(checkset::arithmeticVersion(kCheckSet, c.name, checkset::Segments::CommentsOnly));
        // The file cut halfway from the first scan's marker to its end, in
        // the scan's data (a tiny picture's header may reach that far); and
        // 16 bytes with no marker among them or before them overwritten
        // from there on, where the data hold such a stretch.
        const int scan = int(recoded.indexOf(QByteArray("\xFF\xDA", 2)));
        int middle = std::max(scan + (recoded.size() - scan) / 2, scanDataStart(recoded) + 1);
        m_damagedArithmetic.append({c.name + ", cut", c.file, recoded, recoded.left(middle), true});
        while (middle + kGarbledBytes < recoded.size()
               && recoded.mid(middle - 1, kGarbledBytes + 1).contains('\xFF'))
            ++middle;
        if (middle + kGarbledBytes >= recoded.size())
            continue;
        const QByteArray garbled
            = QByteArray(recoded).replace(middle, kGarbledBytes, QByteArray(kGarbledBytes, char(0xA7)));
        m_damagedArithmetic.append({c.name + ", garbled", c.file, recoded, garbled, false});
    }
    // Every photo's cut row before the garbled ones: the two rows of a large
    // photo then run in different tests of a program run as several.
    std::stable_partition(m_damagedArithmetic.begin(), m_damagedArithmetic.end(),
                          [](const DamagedArithmetic& row) { return row.cut; });
    return m_damagedArithmetic;
}

void RealPhotosTest::damagedArithmeticDataFail()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, recoded);
    QFETCH(QByteArray, damaged);
    QFETCH(bool, cut);
    QFETCH(QString, outcome);
    QVERIFY2(cut ? cutInScanData(recoded, damaged) : garbledInScanData(recoded, damaged),
             cut ? "the file is not cut inside its scan data" : "the file is not garbled inside its scan data");
    const QString path = m_scratch.filePath("damaged-arithmetic.jpg");
    writeFileBytes(path, damaged);
    const QImage photo = decodeFile(file);
    QVERIFY2(decodeFile(path) != photo, "the damaged data decode as the photo");

    const QString listed = listedPhoto(path);

    // A photo of one row of MCUs, cut: its decoder meets the end marker
    // inside its only row, so no row read past the marker shows the values
    // made up there. A known fault, not yet mended (listed at 22.4 dB).
    QEXPECT_FAIL("qtbase-opensource-src__jpeg_exif_QTBUG-45865, cut",
                 "the surviving part of a cut arithmetic-coded photo of one row of MCUs is listed", Abort);
    QCOMPARE(QString(listed.isEmpty() ? kFailedOutcome : kListedOutcome), outcome);
}

QTEST_MAIN(RealPhotosTest)
#include "tst_real_photos.moc"
