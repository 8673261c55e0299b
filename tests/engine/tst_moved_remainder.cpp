// A DC difference changed within its code moves every block of one
// component after it up to the next restart marker, the codes in step: a
// photo so moved from an MCU inside a row (the first row too) or from a
// row's start fails the check, in any coding (restart markers far enough
// apart, optimised tables, progressive), while the photo as written, moves
// too small or too late to take the picture far from it, and moves that
// the next restart marker ends after a few MCUs, are listed; a move that it
// ends at the end of a row, a band across the rest of it, fails, and so
// does one from the first MCUs that takes clipped areas past the range.
#include "check_set.h"
#include "coefficient_edit.h"
#include "encoder_tables.h"
#include "engine/check/decode_check.h"
#include "engine/check/moved_remainder.h"
#include "engine/check/scan_walk.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "repair_run.h"
#include "temp_file.h"

#include <QDir>
#include <QPainter>
#include <QTest>

namespace {

// 800 x 360 at 4:2:0: 50 MCUs to a row, 23 rows, so that the contours of
// the colour differences hold enough blocks to be judged.
constexpr int kWidth = 800;
constexpr int kMcusWide = 50;
constexpr int kMcusHigh = 23;

QByteArray photo()
{
    return fixture::cjpegJpeg(fixture::photoPicture(kWidth, 360, 7), {"-quality", "90"});
}

// `written` with restart markers every `interval` MCUs (none for 0).
QByteArray withRestarts(const QByteArray& written, int interval)
{
    return interval == 0 ? written : fixture::jpegtranJpeg(written, {"-restart", QString("%1B").arg(interval)});
}

// Where a move from MCU `first` ends: at the next restart marker, which
// starts the DC values afresh.
int moveEnd(int first, int interval)
{
    return interval == 0 ? -1 : (first / interval + 1) * interval;
}

// The walk of `jpeg`, written to a file at `path`.
ScanEvidence walkWritten(const QByteArray& jpeg, const QString& path)
{
    writeFileBytes(path, jpeg);
    const std::atomic<bool> going{false};
    return walkScans(path, DataEnd::Complete, going);
}

// The fixture does what the row says: a move that counts takes the picture
// below 30 dB, one that does not leaves it above.
bool pictureAsTheRowSays(const QByteArray& jpeg, const QByteArray& written, bool listed, double& quality)
{
    quality = fixture::psnr(repairrun::decode(jpeg), repairrun::decode(written));
    return listed ? quality >= 30 : quality < 30;
}

// Walks `jpeg` (`written` moved, as the row says) from a file at `path`
// and checks both verdicts against the row's: listed, or refused as moved.
void checkVerdicts(const QByteArray& jpeg, const QByteArray& written, const QString& path, bool listed)
{
    const ScanEvidence evidence = walkWritten(jpeg, path);
    QVERIFY2(evidence.walked && !evidence.damaged, "the codes stay in step");
    double quality = 0;
    QVERIFY2(pictureAsTheRowSays(jpeg, written, listed, quality),
             qPrintable(QString("the picture is at %1 dB").arg(quality)));

    QCOMPARE(remainderMoved(evidence.levels, FrameColours::YCbCr), !listed);
    QCOMPARE(imageDecodes(path, DataEnd::Complete), listed);
}

// Walks a healthy `jpeg` from a file `name` in the temporary folder: no
// move is found (else the test fails with `mistaken`), and the repair lists
// it pixel for pixel as it is.
void checkListedAsItIs(const QByteArray& jpeg, const QString& name, const char* mistaken)
{
    const QString path = QDir::tempPath() + "/" + name;
    const ScanEvidence evidence = walkWritten(jpeg, path);
    QVERIFY2(evidence.walked && !evidence.damaged, "the codes are intact");

    QVERIFY2(!remainderMoved(evidence.levels, FrameColours::YCbCr), mistaken);
    repairrun::prepareWorkFolder();
    const QString listed = repairrun::listedPhoto(path);
    const QImage output = repairrun::decodeFile(listed);
    repairrun::resetRun();
    QVERIFY2(!listed.isEmpty(), "the picture was not listed");
    QCOMPARE(output, repairrun::decode(jpeg));
}

// `picture` with dark vertical lines every 40 pixels, as a chart's grid
// has them.
QImage withGrid(QImage picture)
{
    QPainter painter(&picture);
    for (int x = 20; x < picture.width(); x += 40)
        painter.fillRect(x, 0, 2, picture.height(), QColor(30, 30, 30));
    return picture;
}

// A drawn figure of 800 x 360 whose lower panel, 40 levels brighter, starts
// at the top of MCU row 8 from MCU column `column` on and at the top of row
// 9 before it (column 0: one straight edge across), with a grid crossing
// both panels where `lines` asks for it.
QImage panelsAlongBlockRows(int column, bool lines)
{
    QImage picture(kWidth, 360, QImage::Format_RGB32);
    picture.fill(QColor(110, 110, 110));
    QPainter painter(&picture);
    painter.fillRect(column * 16, 8 * 16, kWidth - column * 16, 16, QColor(150, 150, 150));
    painter.fillRect(0, 9 * 16, kWidth, 360 - 9 * 16, QColor(150, 150, 150));
    painter.end();
    return lines ? withGrid(picture) : picture;
}

// `picture` under a fine screen: every `period`-th row of pixels `depth`
// levels darker, as an edited photo's halftone effect leaves it.
QImage screened(QImage picture, int period, int depth)
{
    picture = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); y += period) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(qMax(0, qRed(p) - depth), qMax(0, qGreen(p) - depth), qMax(0, qBlue(p) - depth));
        }
    }
    return picture;
}

// The picture written by the encoder the row names.
QByteArray encodedBy(const QString& encoder, const QImage& picture)
{
    if (encoder == "cjpeg 4:2:0")
        return fixture::cjpegJpeg(picture, {"-quality", "75"});
    if (encoder == "cjpeg 4:4:4")
        return fixture::cjpegJpeg(picture, {"-quality", "90", "-sample", "1x1"});
    if (encoder == "cjpeg greyscale")
        return fixture::cjpegJpeg(picture, {"-quality", "80", "-grayscale"});
    if (encoder == "ImageMagick")
        return fixture::convertJpeg(picture, {"-quality", "98"});
    if (encoder == "ImageMagick 85")
        return fixture::convertJpeg(picture, {"-quality", "85"});
    if (encoder == "GraphicsMagick")
        return fixture::graphicsMagickJpeg(picture, 60);
    // "ffmpeg N 4:2:0": ffmpeg's mjpeg at -q:v N, its chroma halved both ways.
    const QStringList words = encoder.split(' ');
    if (words.size() == 3 && words[0] == "ffmpeg" && words[2] == "4:2:0")
        return fixture::ffmpegJpeg(picture, words[1].toInt(), "yuvj420p");
    return fixture::ffmpegJpeg(picture, 31);
}

// Whether the decoded picture shows the screen: each darkened row of
// pixels lies below the mean of the rows either side of it.
bool showsScreen(const QImage& decoded, int period)
{
    const auto rowMean = [&](int y) {
        qint64 sum = 0;
        for (int x = 0; x < decoded.width(); ++x)
            sum += qGray(decoded.pixel(x, y));
        return double(sum) / decoded.width();
    };
    int darker = 0;
    int rows = 0;
    for (int y = period; y + 1 < decoded.height(); y += period, ++rows)
        darker += rowMean(y) < (rowMean(y - 1) + rowMean(y + 1)) / 2 - 2 ? 1 : 0;
    return darker * 10 >= rows * 9;
}

// A photo of 160 x 120 at 4:2:0: 10 MCUs to a row, so that a move's
// contour along the rows of blocks is short.
constexpr int kNarrowMcusWide = 10;

QByteArray narrowPhoto()
{
    return fixture::cjpegJpeg(fixture::photoPicture(160, 120, 5), {"-quality", "90"});
}

// `picture` with `levels` added to the pixels of the rectangle `area`
// (taken where negative), clipped to the sample range.
QImage lifted(QImage picture, const QRect& area, int levels)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = line[x];
            const auto shifted = [levels](int value) { return qBound(0, value + levels, 255); };
            line[x] = qRgb(shifted(qRed(p)), shifted(qGreen(p)), shifted(qBlue(p)));
        }
    }
    return picture;
}

// The narrow photo with drawn steps along rows of blocks that a move would
// leave as well: a screenshot's bars, `levels` brighter from the top of MCU
// row 2 on and twice that from the top of row 3 on, across the whole width
// ("stairs"); a tab `levels` brighter over the first four MCUs of the
// first row ("tab"); or a status bar `levels` brighter over the last row
// from its third MCU on ("bar").
QImage steppedAlongBlockRows(const QString& steps, int levels)
{
    const QImage picture = fixture::photoPicture(160, 120, 5);
    if (steps == "tab")
        return lifted(picture, QRect(0, 0, 4 * 16, 16), levels);
    if (steps == "bar")
        return lifted(picture, QRect(2 * 16, 7 * 16, picture.width() - 2 * 16, picture.height() - 7 * 16), levels);
    const QRect below(0, 2 * 16, picture.width(), picture.height() - 2 * 16);
    return lifted(lifted(picture, below, levels), below.adjusted(0, 16, 0, 0), levels);
}

// `jpeg` with the top left luma block of MCU `mcu` garbled as codes that
// fell out of step give it: large values spread over its high frequencies.
QByteArray withGarbledBlock(QByteArray jpeg, int mcu)
{
    const int blockRow = mcu / kNarrowMcusWide * 2;
    const int blockColumn = mcu % kNarrowMcusWide * 2;
    int sign = 1;
    for (int natural : {63, 62, 55, 47, 54, 61, 46, 39, 53, 60}) {
        jpeg = fixture::withCoefficient(jpeg, {0, blockRow, blockColumn, natural}, 6 * sign);
        sign = -sign;
    }
    return jpeg;
}

// `jpeg` with one value of the bottom right luma block of MCU `mcu` made
// many times what any other block holds at its frequency, as codes read
// out of step put one.
QByteArray withLoneValue(const QByteArray& jpeg, int mcu)
{
    const int blockRow = mcu / kNarrowMcusWide * 2 + 1;
    const int blockColumn = mcu % kNarrowMcusWide * 2 + 1;
    return fixture::withCoefficient(jpeg, {0, blockRow, blockColumn, 6 * 8 + 1}, 12);
}

// `picture` with orange labels, their red and blue at the RGB cube's
// edges, in the rows of MCUs from 12 on.
QImage labelled(QImage picture)
{
    picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    for (const QRect& label : {QRect(96, 192, 160, 48), QRect(400, 240, 192, 64), QRect(640, 304, 128, 48)})
        painter.fillRect(label, QColor(255, 170, 0));
    return picture;
}

// The narrow photo with ochre bars across it, their blue at the cube's
// edge, from the third row of MCUs on.
QImage narrowPhotoWithBars()
{
    QImage picture = fixture::photoPicture(160, 120, 5).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int y = 40; y < picture.height(); y += 24)
        painter.fillRect(8, y, 144, 12, QColor(200, 170, 0));
    return picture;
}

} // namespace

class MovedRemainderTest : public QObject {
    Q_OBJECT
private slots:
    void movedRemainderFails_data();
    void movedComponentCodedAloneFails_data();
    void movedComponentCodedAloneFails();
    void movedRemainderFails();
    void movesOfComponentsAddUp_data();
    void movesOfComponentsAddUp();
    void straightEdgesAlongBlockRowsAreListed_data();
    void straightEdgesAlongBlockRowsAreListed();
    void realPicturesWithStraightEdgesAreListed_data();
    void realPicturesWithStraightEdgesAreListed();
    void barsUpToTheRestartAreListed_data();
    void barsUpToTheRestartAreListed();
    void finelyScreenedPicturesAreListed_data();
    void finelyScreenedPicturesAreListed();
    void movesInTheLastRowCountItsPictureAlone_data();
    void movesInTheLastRowCountItsPictureAlone();
    void narrowPicturesMovedFail_data();
    void narrowPicturesMovedFail();
    void movesPastTheSampleRangeFail_data();
    void movesPastTheSampleRangeFail();
    void narrowPicturesSteppedAlongBlockRowsAreListed_data();
    void narrowPicturesSteppedAlongBlockRowsAreListed();
    void photosDamagedInTheirScanFail_data();
    void photosDamagedInTheirScanFail();
    void movesColoursExplainAreListed_data();
    void movesColoursExplainAreListed();
    void componentsMovedTogetherFail_data();
    void componentsMovedTogetherFail();
};

void MovedRemainderTest::movedRemainderFails_data()
{
    QTest::addColumn<int>("interval");         // MCUs between restart markers, 0: none
    QTest::addColumn<QStringList>("recoding"); // jpegtran's options after the move; none: as written
    QTest::addColumn<int>("component");        // -1: nothing moved
    QTest::addColumn<int>("row");              // of the first moved MCU
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("listed");

    const QStringList none;
    QTest::newRow("as written") << 0 << none << -1 << 0 << 0 << 0 << true;
    QTest::newRow("luma moved 14 levels from inside a row") << 0 << none << 0 << 8 << 11 << 14 << false;
    QTest::newRow("the same, restart marker every 20 rows") << 20 * kMcusWide << none << 0 << 8 << 11 << 14 << false;
    QTest::newRow("the same, optimised tables") << 0 << QStringList({"-optimize"}) << 0 << 8 << 11 << 14 << false;
    QTest::newRow("the same, progressive") << 0 << QStringList({"-progressive"}) << 0 << 8 << 11 << 14 << false;
    QTest::newRow("as written, progressive") << 0 << QStringList({"-progressive"}) << -1 << 0 << 0 << 0 << true;
    QTest::newRow("luma moved 14 levels down") << 0 << none << 0 << 8 << 11 << -14 << false;
    QTest::newRow("blue difference moved 14 levels") << 0 << none << 1 << 5 << 20 << 14 << false;
    QTest::newRow("red difference moved 16 levels") << 0 << none << 2 << 12 << 4 << -16 << false;
    QTest::newRow("luma moved 14 levels from a row's start") << 0 << none << 0 << 8 << 0 << 14 << false;
    QTest::newRow("luma moved 14 levels from a row's last MCU") << 0 << none << 0 << 8 << kMcusWide - 1 << -14 << false;
    // Above the first row is the picture's edge: the move shows only along
    // the top of the second row, left of the break.
    QTest::newRow("luma moved 14 levels from inside the first row") << 0 << none << 0 << 0 << 30 << 14 << false;
    QTest::newRow("luma moved 14 levels down from the first row's 25th MCU") << 0 << none << 0 << 0 << 24 << -14 << false;
    // The picture stays close to what was coded: nothing to refuse.
    QTest::newRow("luma moved 2 levels") << 0 << none << 0 << 8 << 11 << 2 << true;
    QTest::newRow("luma moved 14 levels in the last row") << 0 << none << 0 << kMcusHigh - 1 << 11 << 14 << true;
    // The next restart marker ends the move: a few MCUs.
    QTest::newRow("luma moved 14 levels from inside the first row up to the next restart, every 4 MCUs")
        << 4 << none << 0 << 0 << 30 << 14 << true;
    // Or the rest of its row: a band that steps at its top and back at its
    // bottom, the picture going on inside it.
    QTest::newRow("luma moved 48 levels from inside a row up to the next restart, every row")
        << kMcusWide << none << 0 << 8 << 5 << 48 << false;
    QTest::newRow("luma moved 48 levels down from inside a row up to the next restart, every row")
        << kMcusWide << none << 0 << 14 << 12 << -48 << false;

}

void MovedRemainderTest::movedRemainderFails()
{
    QFETCH(int, interval);
    QFETCH(QStringList, recoding);
    QFETCH(int, component);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, levels);
    QFETCH(bool, listed);
    const QByteArray written = withRestarts(photo(), interval);
    QVERIFY2(!written.isEmpty(), "cjpeg and jpegtran wrote the photo");
    const int first = row * kMcusWide + column;
    QByteArray jpeg =
        component < 0 ? written : fixture::withDcMovedFrom(written, component, first, levels, moveEnd(first, interval));
    QVERIFY2(!jpeg.isEmpty(), "the library recoded the photo");
    if (!recoding.isEmpty())
        jpeg = fixture::jpegtranJpeg(jpeg, recoding);
    QVERIFY2(!jpeg.isEmpty(), "jpegtran recoded the photo");
    checkVerdicts(jpeg, written, QDir::tempPath() + "/moved.jpg", listed);
}

void MovedRemainderTest::movedComponentCodedAloneFails_data()
{
    QTest::addColumn<int>("component"); // -1: nothing moved
    QTest::addColumn<int>("firstBlock"); // in the order of the component's own blocks
    QTest::addColumn<bool>("listed");
    // 100 luma blocks to a row, 50 of each colour difference.
    QTest::newRow("as written") << -1 << 0 << true;
    QTest::newRow("luma moved from an odd block inside a row") << 0 << 17 * 100 + 23 << false;
    QTest::newRow("blue difference moved from inside a row") << 1 << 9 * 50 + 11 << false;
}

// A component coded in scans of its own moves from a block on in the order
// of its own blocks, across the MCUs' borders.
void MovedRemainderTest::movedComponentCodedAloneFails()
{
    QFETCH(int, component);
    QFETCH(int, firstBlock);
    QFETCH(bool, listed);
    const QByteArray written = photo();
    QVERIFY2(!written.isEmpty(), "cjpeg wrote the photo");
    const QByteArray moved = component < 0 ? written : fixture::withDcMovedFromBlock(written, component, firstBlock, 16);
    const QByteArray jpeg = fixture::scanPerComponentJpeg(moved);
    QVERIFY2(!jpeg.isEmpty(), "jpegtran recoded the photo");
    const QString path = QDir::tempPath() + "/moved-alone.jpg";
    const ScanEvidence evidence = walkWritten(jpeg, path);
    QVERIFY2(evidence.walked && !evidence.damaged, "the codes stay in step");
    QVERIFY2(evidence.levels.size() == 3 && evidence.levels[0].codedAlone(), "each component has a scan of its own");
    double quality = 0;
    QVERIFY2(pictureAsTheRowSays(jpeg, written, listed, quality),
             qPrintable(QString("the picture is at %1 dB").arg(quality)));

    QCOMPARE(imageDecodes(path, DataEnd::Complete), listed);
}

void MovedRemainderTest::movesOfComponentsAddUp_data()
{
    QTest::addColumn<int>("interval");           // MCUs between restart markers, 0: none
    QTest::addColumn<QStringList>("recoding");   // jpegtran's options after the moves; none: as written
    QTest::addColumn<QVector<int>>("firstMcus"); // of luma, blue and red difference
    QTest::addColumn<QVector<int>>("levels");    // 0: that component not moved
    QTest::addColumn<bool>("listed");

    const int inside = 8 * kMcusWide + 11;
    const QStringList none;
    QTest::newRow("luma moved 6 levels alone") << 0 << none << QVector<int>{inside, 0, 0} << QVector<int>{6, 0, 0}
                                               << true;
    QTest::newRow("all three moved from one MCU, each as little")
        << 0 << none << QVector<int>{inside, inside, inside} << QVector<int>{6, 5, 5} << false;
    QTest::newRow("the same, progressive")
        << 0 << QStringList({"-progressive"}) << QVector<int>{inside, inside, inside} << QVector<int>{6, 5, 5} << false;
    QTest::newRow("all three moved as little, from MCUs far apart")
        << 0 << none << QVector<int>{inside, 14 * kMcusWide + 3, 18 * kMcusWide + 20} << QVector<int>{6, 5, 5}
        << true;
    QTest::newRow("all three moved from one MCU up to the next restart, every 4 MCUs")
        << 4 << none << QVector<int>{inside, inside, inside} << QVector<int>{6, 5, 5} << true;
}

// Garbled codes that stay in step can change the DC values of every
// component at once: moves too small to count alone count together when
// they start at one MCU.
void MovedRemainderTest::movesOfComponentsAddUp()
{
    QFETCH(int, interval);
    QFETCH(QStringList, recoding);
    QFETCH(QVector<int>, firstMcus);
    QFETCH(QVector<int>, levels);
    QFETCH(bool, listed);
    const QByteArray written = withRestarts(photo(), interval);
    QVERIFY2(!written.isEmpty(), "cjpeg and jpegtran wrote the photo");
    QByteArray jpeg = written;
    for (int component = 0; component < levels.size(); ++component) {
        const int first = firstMcus[component];
        if (levels[component] != 0)
            jpeg = fixture::withDcMovedFrom(jpeg, component, first, levels[component], moveEnd(first, interval));
        QVERIFY2(!jpeg.isEmpty(), "the library recoded the photo");
    }
    if (!recoding.isEmpty())
        jpeg = fixture::jpegtranJpeg(jpeg, recoding);
    QVERIFY2(!jpeg.isEmpty(), "jpegtran recoded the photo");
    checkVerdicts(jpeg, written, QDir::tempPath() + "/moved-together.jpg", listed);
}

void MovedRemainderTest::straightEdgesAlongBlockRowsAreListed_data()
{
    QTest::addColumn<int>("column"); // where the edge steps down a row of MCUs
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QStringList>("recoding");
    QTest::addColumn<bool>("listed");

    for (const QStringList& recoding : {QStringList(), QStringList({"-restart", "4B"}), QStringList({"-progressive"})}) {
        const QString coding = recoding.isEmpty() ? QStringLiteral("as written") : recoding.join(' ');
        QTest::addRow("one edge across, lines crossing it, %s", qPrintable(coding)) << 0 << true << recoding << true;
        QTest::addRow("a panel's edge that steps down a row inside it, %s", qPrintable(coding))
            << 11 << false << recoding << true;
        QTest::addRow("an edge that steps down at the last MCU, lines crossing it, %s", qPrintable(coding))
            << kMcusWide - 1 << true << recoding << true;
    }
}

// A drawn picture's straight edges along rows of blocks step along the
// contour a move from their corner would leave, but the blocks on either
// side of the corner lie on one side of the edge: their small DC difference
// is no change within a code, and the picture is listed.
void MovedRemainderTest::straightEdgesAlongBlockRowsAreListed()
{
    QFETCH(int, column);
    QFETCH(bool, lines);
    QFETCH(QStringList, recoding);
    QFETCH(bool, listed);
    QByteArray jpeg = fixture::cjpegJpeg(panelsAlongBlockRows(column, lines), {"-quality", "90"});
    QVERIFY2(!jpeg.isEmpty(), "cjpeg wrote the picture");
    if (!recoding.isEmpty())
        jpeg = fixture::jpegtranJpeg(jpeg, recoding);
    QVERIFY2(!jpeg.isEmpty(), "jpegtran recoded the picture");
    const QString path = QDir::tempPath() + "/panels.jpg";
    const ScanEvidence evidence = walkWritten(jpeg, path);
    QVERIFY2(evidence.walked && !evidence.damaged, "the codes are intact");
    // The edge steps by what a move that counts would: from the corner on,
    // the rest of the picture lies 40 levels above the blocks before it.
    const QImage decoded = repairrun::decode(jpeg);
    const int above = qGray(decoded.pixel(column * 16 + 8, 8 * 16 - 4));
    const int below = qGray(decoded.pixel(column * 16 + 8, 8 * 16 + 4));
    QVERIFY2(below - above >= 30, qPrintable(QString("the edge steps by %1 levels").arg(below - above)));

    QCOMPARE(remainderMoved(evidence.levels, FrameColours::YCbCr), !listed);
    QCOMPARE(imageDecodes(path, DataEnd::Complete), listed);
}

void MovedRemainderTest::realPicturesWithStraightEdgesAreListed_data()
{
    QTest::addColumn<QString>("picture"); // under ../shared/photos
    QTest::addColumn<QString>("coding");  // "as is", "greyscale" (jpegtran), or an encoder of encodedBy
    // Edges along a row of blocks that a move from a row's start or last MCU
    // would leave too, where the blocks after them, moved back, would leave
    // the range of the samples (a figure's white page, a screenshot's dark
    // panel).
    QTest::newRow("figure of two photos, ffmpeg") << "drawn/opencv-doc__epiresult.jpg" << "ffmpeg";
    QTest::newRow("game screenshot, greyscale") << "drawn/opencv-doc__res_mario.jpg" << "greyscale";
    QTest::newRow("panel of photos, greyscale") << "drawn/opencv-doc__nlm_multi.jpg" << "greyscale";
    QTest::newRow("build output screenshot, greyscale") << "drawn/opencv-doc__CMakeOutputPackageNotFound.jpg"
                                                         << "greyscale";
    QTest::newRow("stereo figure, greyscale") << "drawn/opencv-doc__stereo_undistort.jpg" << "greyscale";
    // Title bars along the first row that end inside it, over a photo or a
    // window: the step along the row's bottom ends where a move from there
    // would, but the bars are flat.
    QTest::newRow("three windows side by side, their title bars in the first row")
        << "drawn/opencv-doc__CopyMakeBorder_Tutorial_Results.jpg" << "as is";
    QTest::newRow("a tool's window, its title bar in the first row") << "drawn/opencv-doc__toolwindow.jpg"
                                                                      << "as is";
    // A desktop whose windows' title bars cross the first row's bottom
    // border, their shading stepping alike all along it: the picture goes
    // on across, but the step runs on past every MCU where a move could
    // start, and ends at none.
    QTest::newRow("desktop with windows, their title bars across the first row, cjpeg")
        << "drawn/opencv-doc__screen_charuco.jpg" << "cjpeg 4:2:0";
    // The first row's bottom border steps on past the MCU where a move would
    // start, under a title's text or a lit hand, before the quiet rest of
    // the row.
    QTest::newRow("a tool's window, its title's text along the first row, ImageMagick 85")
        << "drawn/opencv-doc__toolwindow.jpg" << "ImageMagick 85";
    QTest::newRow("a dark photo lit at its top left corner, ffmpeg 7 4:2:0") << "camera/exif__evil1.jpg"
                                                                              << "ffmpeg 7 4:2:0";
    // Written anew, the title's text along the first row's bottom border
    // ends at an MCU's border: moving the window below back by its step
    // would carry the colours of its orange labels out of the RGB cube.
    for (const char* encoder : {"cjpeg 4:2:0", "GraphicsMagick"})
        QTest::addRow("a tool's window, its title's text along the first row, %s", encoder)
            << "drawn/opencv-doc__toolwindow.jpg" << encoder;
    // A drawn picture laid out on the grid of MCUs: an edge across it at a
    // row's start, as a move from there would leave, and others across it
    // at other rows of MCUs that step alike.
    QTest::newRow("dialog with bars and rules across it, cjpeg 4:4:4") << "drawn/opencv-doc__CMakeSelectBin.jpg"
                                                                       << "cjpeg 4:4:4";
    QTest::newRow("random coloured lines, ImageMagick") << "drawn/opencv-doc__Drawing_2_Tutorial_Result_2.jpg"
                                                        << "ImageMagick";
    // Drawn edges that meet at a border between MCUs inside a row, as a
    // break where codes fell out of step does, before any block of the
    // data shows codes garbled.
    QTest::newRow("figure of matched features, cjpeg") << "drawn/opencv-doc__surf_matching.jpg" << "cjpeg 4:2:0";
    QTest::newRow("photo with text boxes drawn, ffmpeg") << "drawn/opencv-doc__scenetext03.jpg" << "ffmpeg";
    for (const char* encoder : {"ImageMagick", "cjpeg 4:4:4"})
        QTest::addRow("settings dialog screenshot, %s", encoder)
            << "drawn/opencv-doc__PropertySheetOpenCVLibrariesDebugSmple.jpg" << encoder;
    // Or far from the one block whose detail stands out, a title's letter,
    // where the picture runs on intact between them.
    QTest::newRow("title over a blue ground, an edge along a row of blocks far below it, ffmpeg 20 4:2:0")
        << "drawn/kodi-data__fanart.jpg" << "ffmpeg 20 4:2:0";
    // A highlighted row's edges along the tops of two rows of MCUs, stepping
    // alike on both sides of one MCU, over a flat dark ground.
    QTest::newRow("screenshot of a list, a highlighted row across it, cjpeg")
        << "drawn/kodi-data__screenshot-12.jpg" << "cjpeg 4:2:0";
    // A table's edge along the bottom of a row of MCUs, its chroma stepping
    // where a move from the row's last MCU would, but not at that MCU's top.
    QTest::newRow("photo of two boards on a table, GraphicsMagick") << "drawn/opencv-doc__dualCircles.jpg"
                                                                   << "GraphicsMagick";
    // A grey screenshot whose only colour is in a few icons: the sharpest of
    // them stands out against the flat rest of the colour, as no garbled
    // block does against the blocks with colour.
    for (const char* encoder : {"cjpeg 4:4:4", "ImageMagick"})
        QTest::addRow("grey screenshot of a list, coloured icons, %s", encoder)
            << "drawn/opencv-doc__09_overview_filtered_type_match.jpg" << encoder;
    // One whose icons stand out even against the blocks with colour, and
    // whose panels' edges meet at one MCU border far below them, where the
    // border before it shows no break, as it would after damage.
    for (const char* encoder : {"cjpeg 4:4:4", "ImageMagick"})
        QTest::addRow("grey screenshot, coloured icons, a panel's corner far below them, %s", encoder)
            << "drawn/opencv-doc__08_overview_all.jpg" << encoder;
    // A table whose yellow panel's bottom edge is the picture's last row of
    // pixels, the only one of its last row of MCUs.
    for (const char* encoder : {"cjpeg 4:2:0", "ImageMagick"})
        QTest::addRow("table ending in the last row's padding, %s", encoder)
            << "drawn/opencv-doc__MatBasicImageForComputer.jpg" << encoder;
}

// Healthy pictures whose straight edges along rows of blocks a DC value
// changed within its code could have made: the picture around them shows
// they are its own, and they are listed as they are.
void MovedRemainderTest::realPicturesWithStraightEdgesAreListed()
{
    QFETCH(QString, picture);
    QFETCH(QString, coding);
    if (!checkset::photosExist())
        QSKIP("the shared photos are not beside the project");
    const QByteArray original = readFileBytes(checkset::photosFolder() + "/" + picture);
    QVERIFY2(!original.isEmpty(), "the picture is there");
    const QByteArray jpeg = coding == "as is"       ? original
                            : coding == "greyscale" ? fixture::jpegtranJpeg(original, {"-grayscale"})
                                                    : encodedBy(coding, repairrun::decode(original));
    QVERIFY2(!jpeg.isEmpty(), "the encoder wrote the picture");
    checkListedAsItIs(jpeg, "straight-edges.jpg", "the picture's edge was taken for a move");
}

void MovedRemainderTest::barsUpToTheRestartAreListed_data()
{
    QTest::addColumn<bool>("photo"); // the bar over a photo, or else over a drawn figure with a grid
    QTest::newRow("a caption bar over a photo") << true;
    QTest::newRow("a bar over a figure's grid") << false;
}

// A drawn bar one row of MCUs high, from inside the row to the picture's
// right edge, where a restart marker starts every row: its top and bottom
// step as a band moved up to the restart would, but the bar is flat, while
// a moved band keeps the picture's texture. The picture is listed as it is.
void MovedRemainderTest::barsUpToTheRestartAreListed()
{
    QFETCH(bool, photo);
    QImage picture(kWidth, 360, QImage::Format_RGB32);
    picture.fill(QColor(110, 110, 110));
    if (photo)
        picture = fixture::photoPicture(kWidth, 360, 7).convertToFormat(QImage::Format_RGB32);
    QPainter(&picture).fillRect(5 * 16, 8 * 16, kWidth - 5 * 16, 16, QColor(200, 200, 200));
    if (!photo)
        picture = withGrid(picture);
    const QByteArray jpeg = withRestarts(fixture::cjpegJpeg(picture, {"-quality", "90"}), kMcusWide);
    QVERIFY2(!jpeg.isEmpty(), "cjpeg and jpegtran wrote the picture");
    checkListedAsItIs(jpeg, "bar.jpg", "the bar was taken for a moved band");
}

void MovedRemainderTest::finelyScreenedPicturesAreListed_data()
{
    QTest::addColumn<QString>("picture"); // under ../shared/photos; empty: a photo-like picture of the fixture's
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("encoder");
    for (const int period : {3, 6}) {
        for (const char* encoder : {"cjpeg 4:2:0", "cjpeg 4:4:4"})
            QTest::addRow("photo, a line every %d rows, %s", period, encoder) << QString() << period << encoder;
    }
    for (const char* encoder :
         {"cjpeg 4:2:0", "cjpeg 4:4:4", "cjpeg greyscale", "ImageMagick", "GraphicsMagick", "ffmpeg"})
        QTest::addRow("camera photo under a screen, %s", encoder) << "camera/exif__evil1.jpg" << 0 << encoder;
}

// A fine screen over a photo steps the picture at many a border between
// rows of blocks, the same way along the whole row, as a move from a row's
// start would; but the blocks' means go on smoothly across it, which a move
// does not leave them, and the picture is listed as it is.
void MovedRemainderTest::finelyScreenedPicturesAreListed()
{
    QFETCH(QString, picture);
    QFETCH(int, period);
    QFETCH(QString, encoder);
    QImage source;
    if (picture.isEmpty()) {
        source = screened(fixture::photoPicture(kWidth, 360, 11), period, 12);
    } else {
        if (!checkset::photosExist())
            QSKIP("the shared photos are not beside the project");
        source = repairrun::decode(readFileBytes(checkset::photosFolder() + "/" + picture));
    }
    const QByteArray jpeg = encodedBy(encoder, source);
    QVERIFY2(!jpeg.isEmpty(), qPrintable(encoder + " wrote the picture"));
    QVERIFY2(period == 0 || showsScreen(repairrun::decode(jpeg), period), "the encoded picture shows its screen");
    checkListedAsItIs(jpeg, "screened.jpg", "the screen was taken for a move");
}

void MovedRemainderTest::movesInTheLastRowCountItsPictureAlone_data()
{
    QTest::addColumn<int>("height"); // of the photo, 800 pixels wide
    QTest::addColumn<bool>("listed");
    QTest::newRow("last row of MCUs whole") << 352 << false;
    QTest::newRow("one row of pixels in the last row of MCUs, the rest padding") << 337 << true;
}

// Luma moved 64 levels from the 12th MCU of the last row on: where that row
// lies in the picture whole, the move takes it below 30 dB and fails; where
// the picture ends after the row's first row of pixels, the rest padding
// the decoder drops, the move changes that one row alone, the picture stays
// above 30 dB and is listed.
void MovedRemainderTest::movesInTheLastRowCountItsPictureAlone()
{
    QFETCH(int, height);
    QFETCH(bool, listed);
    const QByteArray written = fixture::cjpegJpeg(fixture::photoPicture(kWidth, height, 7), {"-quality", "90"});
    QVERIFY2(!written.isEmpty(), "cjpeg wrote the photo");
    const int lastRow = (height + 15) / 16 - 1;
    const QByteArray jpeg = fixture::withDcMovedFrom(written, 0, lastRow * kMcusWide + 11, 64, -1);
    QVERIFY2(!jpeg.isEmpty(), "the library recoded the photo");
    checkVerdicts(jpeg, written, QDir::tempPath() + "/moved-last-row.jpg", listed);
}

void MovedRemainderTest::narrowPicturesMovedFail_data()
{
    QTest::addColumn<int>("garbledMcu"); // -1: none
    QTest::addColumn<int>("loneMcu");    // of a value alone at its frequency; -1: none
    QTest::addColumn<int>("first");      // the MCU the move starts at
    QTest::addColumn<int>("levels");     // of luma from there on; 0: no move
    QTest::addColumn<bool>("listed");
    // The steps end where the move does: along the top of the break's row
    // before it and of the next row from it on, the picture goes on.
    QTest::newRow("luma moved 24 levels from inside a row, nothing garbled: fails") << -1 << -1 << 34 << 24 << false;
    QTest::newRow("luma moved 32 levels down from a row's last MCU, nothing garbled: fails")
        << -1 << -1 << 59 << -32 << false;
    QTest::newRow("luma moved 32 levels from the first row's fifth MCU, nothing garbled: fails")
        << -1 << -1 << 4 << 32 << false;
    QTest::newRow("luma moved 24 levels, a block garbled where it starts: fails") << 34 << -1 << 34 << 24 << false;
    QTest::newRow("luma moved 24 levels, a block garbled in the row before: fails") << 27 << -1 << 34 << 24 << false;
    // Below the last row is the picture's edge: the move shows along the
    // top of that row alone, from the break on.
    QTest::newRow("luma moved 48 levels in the last row, a block garbled where it starts: fails")
        << kNarrowMcusWide * 7 + 2 << -1 << kNarrowMcusWide * 7 + 2 << 48 << false;
    // A move from a row's start steps along one border row alone, as a
    // drawn edge does; a value alone at its frequency in the MCU before it
    // shows where codes fell out of step.
    QTest::newRow("luma moved 24 levels from a row's start, a value alone in the MCU before: fails")
        << -1 << 29 << 30 << 24 << false;
    // A block of sharp detail alone, or a value alone, is the picture's own.
    QTest::newRow("a block of sharp detail, nothing moved: listed") << 34 << -1 << 34 << 0 << true;
    QTest::newRow("a value alone, nothing moved: listed") << -1 << 29 << 30 << 0 << true;
}

// A move in a narrow picture has a short contour, which a drawn edge along a
// row of blocks gives as often; where the codes were garbled where the move
// starts, as damage that puts them out of step and back in leaves them, or
// where the steps end at the break, the move counts.
void MovedRemainderTest::narrowPicturesMovedFail()
{
    QFETCH(int, garbledMcu);
    QFETCH(int, loneMcu);
    QFETCH(int, first);
    QFETCH(int, levels);
    QFETCH(bool, listed);
    const QByteArray written = narrowPhoto();
    QVERIFY2(!written.isEmpty(), "cjpeg wrote the photo");
    QByteArray jpeg = levels == 0 ? written : fixture::withDcMovedFrom(written, 0, first, levels);
    if (garbledMcu >= 0)
        jpeg = withGarbledBlock(jpeg, garbledMcu);
    if (loneMcu >= 0)
        jpeg = withLoneValue(jpeg, loneMcu);
    QVERIFY2(!jpeg.isEmpty(), "the library recoded the photo");
    if (loneMcu >= 0) {
        const ScanEvidence evidence = walkWritten(jpeg, QDir::tempPath() + "/narrow.jpg");
        QVERIFY2(!evidence.levels.empty() && evidence.levels[0].lone && evidence.levels[0].lone->loneBlock(), "no value stands alone");
    }
    if (listed) {
        checkListedAsItIs(jpeg, "narrow.jpg", "the picture's own detail was taken for a move");
        return;
    }
    checkVerdicts(jpeg, written, QDir::tempPath() + "/narrow.jpg", listed);
}

void MovedRemainderTest::movesPastTheSampleRangeFail_data()
{
    QTest::addColumn<int>("lift");   // levels added to the whole narrow photo before it is written
    QTest::addColumn<int>("levels"); // luma moved from the second MCU on; 0: no move
    QTest::addColumn<bool>("listed");
    QTest::newRow("a bright photo, luma moved 24 levels up from the second MCU: fails") << 90 << 24 << false;
    QTest::newRow("a dark photo, luma moved 24 levels down from the second MCU: fails") << -90 << -24 << false;
    QTest::newRow("a bright photo as written: listed") << 90 << 0 << true;
    QTest::newRow("a dark photo as written: listed") << -90 << 0 << true;
}

// A move from the picture's first MCUs leaves no blocks before it to show
// it; in a picture with bright or dark areas it takes the means of their
// blocks past the sample range, by less than a saturated sample may
// overshoot but beyond what any encoder's rounding gives a mean. The photo
// so moved fails; the photo as written, clipped areas and all, is listed.
void MovedRemainderTest::movesPastTheSampleRangeFail()
{
    QFETCH(int, lift);
    QFETCH(int, levels);
    QFETCH(bool, listed);
    const QImage photo = fixture::photoPicture(160, 120, 5);
    const QImage picture = lifted(photo, photo.rect(), lift);
    const QByteArray written = fixture::cjpegJpeg(picture, {"-quality", "90"});
    QVERIFY2(!written.isEmpty(), "cjpeg wrote the photo");
    if (listed) {
        checkListedAsItIs(written, "clipped.jpg", "a photo with clipped areas was taken for a move");
        return;
    }
    const QByteArray jpeg = fixture::withDcMovedFrom(written, 0, 1, levels);
    QVERIFY2(!jpeg.isEmpty(), "the library recoded the photo");
    double quality = 0;
    QVERIFY2(pictureAsTheRowSays(jpeg, written, false, quality),
             qPrintable(QString("the picture is at %1 dB").arg(quality)));
    const QString path = QDir::tempPath() + "/clipped-moved.jpg";
    const ScanEvidence evidence = walkWritten(jpeg, path);
    QVERIFY2(evidence.walked && !evidence.codesOutOfStep, "the codes stay in step");

    QVERIFY2(evidence.damaged, "blocks whose means lie past the sample range were taken as written");
    repairrun::prepareWorkFolder();
    const QString output = repairrun::listedPhoto(path);
    repairrun::resetRun();
    QVERIFY2(output.isEmpty(), "the moved photo was listed");
}

void MovedRemainderTest::narrowPicturesSteppedAlongBlockRowsAreListed_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QVector<QLine>>("across"); // pixels either side of each drawn edge
    QVector<QLine> bars;
    for (int x = 8; x < 160; x += 16)
        bars << QLine(x, 2 * 16 - 2, x, 2 * 16 + 1) << QLine(x, 3 * 16 - 2, x, 3 * 16 + 1);
    QTest::newRow("two bars across the whole width") << "stairs" << bars;
    QTest::newRow("a tab over the first four MCUs") << "tab" << QVector<QLine>{{8, 14, 8, 17}, {56, 14, 56, 17}};
    QTest::newRow("a status bar over the last row from its third MCU")
        << "bar" << QVector<QLine>{{40, 7 * 16 - 2, 40, 7 * 16 + 1}, {152, 7 * 16 - 2, 152, 7 * 16 + 1}};
}

// A narrow picture whose drawn steps along rows of blocks make the contour
// a move would: bars across the whole width go on past every break in
// both border rows, and the blocks either side of a tab's or a status
// bar's corner lie on one side of its edge, their small difference no
// change within a code. The picture is listed as it is.
void MovedRemainderTest::narrowPicturesSteppedAlongBlockRowsAreListed()
{
    QFETCH(QString, steps);
    QFETCH(QVector<QLine>, across);
    const QByteArray jpeg = fixture::cjpegJpeg(steppedAlongBlockRows(steps, 30), {"-quality", "90"});
    QVERIFY2(!jpeg.isEmpty(), "cjpeg wrote the picture");
    const QImage decoded = repairrun::decode(jpeg);
    for (const QLine& pair : across) {
        const int step = std::abs(qGray(decoded.pixel(pair.p2())) - qGray(decoded.pixel(pair.p1())));
        const QString shown = QString("the edge at x %1, y %2 steps by %3").arg(pair.x2()).arg(pair.y2()).arg(step);
        QVERIFY2(step >= 15, qPrintable(shown));
    }
    checkListedAsItIs(jpeg, "stepped.jpg", "the picture's steps were taken for a move");
}

void MovedRemainderTest::photosDamagedInTheirScanFail_data()
{
    QTest::addColumn<QString>("picture"); // under ../shared/photos
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes"); // written over the file's there
    QTest::addColumn<bool>("inserted");    // or else put in before them
    const QString orientation = "camera/jhead__two-orientation.jpg";
    QTest::newRow("160 x 120 camera photo, 16 bytes overwritten")
        << orientation << 36399 << QByteArray::fromHex("9919e1a65b3168a65063b6b74058fcdf") << false;
    QTest::newRow("160 x 120 camera photo, 16 other bytes overwritten")
        << orientation << 36408 << QByteArray::fromHex("71309c8ab7e5723f88438218e92c9260") << false;
    QTest::newRow("160 x 107 camera photo, a byte overwritten")
        << "camera/jhead__canon-300d.jpg" << 14752 << QByteArray::fromHex("35") << false;
    QTest::newRow("227 x 149 photo, 16 bytes overwritten")
        << "variants/libjpeg-turbo__testorig.jpg" << 1229 << QByteArray::fromHex("24983004b08a977f51cf97befd9ab572")
        << false;
    QTest::newRow("150 x 91 camera photo, a byte overwritten in its last row of MCUs")
        << "camera/exiv2__exiv2-canon-eos-300d.jpg" << 16606 << QByteArray::fromHex("02") << false;
    // The codes stay in step or come back in without a garbled block: the
    // move's steps end where it starts.
    const QString nikon = "camera/exiv2__exiv2-nikon-d70.jpg";
    QTest::newRow("150 x 91 camera photo, a byte overwritten, nothing garbled")
        << nikon << 40562 << QByteArray::fromHex("1f") << false;
    QTest::newRow("150 x 91 camera photo, 16 bytes overwritten, nothing garbled")
        << nikon << 40797 << QByteArray::fromHex("195d65f04f84843aeef2b0a8f34a2d27") << false;
    QTest::newRow("227 x 149 photo, a byte overwritten, nothing garbled")
        << "variants/libjpeg-turbo__testimgint.jpg" << 1527 << QByteArray::fromHex("41") << false;
    QTest::newRow("240 x 160 camera photo, a byte overwritten, nothing garbled")
        << "camera/exiv2__exiv2-bug884c.jpg" << 56126 << QByteArray::fromHex("1c") << false;
    // The move starts in the last row, whose bottom is the picture's edge:
    // along the top of the row, the step ends at the break.
    const QString canon = "camera/jhead__canon-300d.jpg";
    QTest::newRow("160 x 107 camera photo, a byte overwritten in its last row of MCUs, nothing garbled")
        << canon << 16663 << QByteArray::fromHex("94") << false;
    QTest::newRow("160 x 107 camera photo, a bit flipped in its last row of MCUs, nothing garbled")
        << canon << 16568 << QByteArray::fromHex("bf") << false;
    // The move starts near the end of the first row, whose top is the
    // picture's edge: along the bottom of the row, the step ends at the
    // break, and the photo's texture goes on below it.
    QTest::newRow("480 x 360 camera photo, a byte overwritten in its first row of MCUs, nothing garbled")
        << "camera/exif__short-ascii-MM.jpg" << 7970 << QByteArray::fromHex("49") << false;
    // Codes out of step and back in: the move is no change within a code,
    // but a block garbled where it starts shows where they fell out.
    QTest::newRow("227 x 149 photo, 3 bytes inserted")
        << "variants/libjpeg-turbo__testorig.jpg" << 3353 << QByteArray::fromHex("39da5c") << true;
    // A restart marker every row ends the move at the row's end: a band.
    QTest::newRow("400 x 266 camera photo, restart every row, a byte overwritten")
        << "camera/exif-js__dsc_09827.jpg" << 42321 << QByteArray::fromHex("a5") << false;
    QTest::newRow("500 x 375 camera photo, restart every row, 16 bytes overwritten")
        << "camera/golang-github-rwcarlsen-goexif-dev__sample1.jpg" << 39510
        << QByteArray::fromHex("d9a761f0f81045c3d1e491ac6c4b67a3") << false;
    // Codes out of step and back in that left a value alone at its
    // frequency, many times any other block's there, in the MCUs before
    // the move: it shows where they fell out, on a contour too short to
    // tell a move alone.
    QTest::newRow("160 x 107 camera photo, a byte overwritten, a value alone before a move from a row's start")
        << canon << 15824 << QByteArray::fromHex("17") << false;
    QTest::newRow("160 x 107 camera photo, a bit flipped in its first row, a value alone before the move")
        << canon << 13194 << QByteArray::fromHex("1c") << false;
    QTest::newRow("180 x 135 camera photo, a byte overwritten, a value alone where the move starts")
        << "camera/exif__test3.jpg" << 17140 << QByteArray::fromHex("b6") << false;
    QTest::newRow("227 x 149 photo, 16 bytes overwritten, a value alone before the move")
        << "variants/libjpeg-turbo__testorig.jpg" << 4256 << QByteArray::fromHex("3602902ac32d6021d3553f1b653d4e54")
        << false;
    // Codes out of step and back in with no block garbled past the picture's
    // own detail: the move's contour runs across the picture, from inside a
    // row, through its texture.
    QTest::newRow("640 x 428 camera photo, a byte overwritten, luma moved far from inside a row")
        << "camera/gdk-pixbuf__bug143608-comment.jpg" << 164569 << QByteArray::fromHex("da") << false;
    QTest::newRow("384 x 288 photo of flowers, a bit flipped")
        << "drawn/imagemagick-6-doc__bluebells_log.jpg" << 14865 << QByteArray::fromHex("89") << false;
    QTest::newRow("720 x 479 photo of a tree, a byte overwritten")
        << "drawn/opencv-doc__retina_TreeHdr_small.jpg" << 89512 << QByteArray::fromHex("82") << false;
    QTest::newRow("450 x 192 figure of two photos marked with circles, 16 bytes overwritten")
        << "drawn/opencv-doc__fast_kp.jpg" << 14031 << QByteArray::fromHex("8a2920c66d35c7133c91743ffda01cc6")
        << false;
}

// Real photos, most of them narrow, whose scan data were overwritten, or
// added to, where the codes fall out of step and back in: they read intact,
// but the picture is moved from where the codes were garbled on up to the
// next restart or the end, far from the photo; they fail.
void MovedRemainderTest::photosDamagedInTheirScanFail()
{
    QFETCH(QString, picture);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, inserted);
    if (!checkset::photosExist())
        QSKIP("the shared photos are not beside the project");
    const QByteArray intact = readFileBytes(checkset::photosFolder() + "/" + picture);
    QVERIFY2(offset + bytes.size() <= intact.size(), "the photo is shorter than the row says");
    const QByteArray damaged =
        inserted ? QByteArray(intact).insert(offset, bytes) : QByteArray(intact).replace(offset, bytes.size(), bytes);
    QVERIFY2(damaged != intact, "the bytes are the photo's own");
    QVERIFY2(offset > intact.lastIndexOf("\xFF\xDA"), "the bytes lie before the scan data");
    const QString path = QDir::tempPath() + "/damaged.jpg";
    writeFileBytes(path, damaged);
    const double quality = fixture::psnr(repairrun::decode(damaged), repairrun::decode(intact));
    QVERIFY2(quality < 30, qPrintable(QString("the damage leaves the picture at %1 dB").arg(quality)));

    repairrun::prepareWorkFolder();
    const QString listed = repairrun::listedPhoto(path);
    repairrun::resetRun();
    QVERIFY2(listed.isEmpty(), "the damaged photo was listed");
}

void MovedRemainderTest::movesColoursExplainAreListed_data()
{
    QTest::addColumn<bool>("writtenAnew"); // the moved photo's picture written anew by cjpeg
    QTest::addColumn<bool>("listed");
    QTest::newRow("luma moved 30 levels down over orange labels") << false << false;
    QTest::newRow("the same picture written anew") << true << true;
}

// A photo with orange labels whose luma moves 30 levels down from an MCU
// inside a row fails the check. The same photo moved, the labels drawn on
// it after the move and written anew by an encoder, steps along the same
// contour; but moving its luma back up would carry the labels' red past the
// cube, which no encoder wrote: the step is the picture's own, and it is
// listed.
void MovedRemainderTest::movesColoursExplainAreListed()
{
    QFETCH(bool, writtenAnew);
    QFETCH(bool, listed);
    const QImage photo = fixture::photoPicture(kWidth, 360, 7);
    const auto movedDown = [](const QImage& picture) {
        const QByteArray written = fixture::cjpegJpeg(picture, {"-quality", "90"});
        return written.isEmpty() ? written : fixture::withDcMovedFrom(written, 0, 8 * kMcusWide + 11, -30);
    };
    const QByteArray jpeg = writtenAnew
        ? fixture::cjpegJpeg(labelled(repairrun::decode(movedDown(photo))), {"-quality", "90"})
        : movedDown(labelled(photo));
    QVERIFY2(!jpeg.isEmpty(), "cjpeg and the library wrote the moved picture");
    const QString path = QDir::tempPath() + "/moved-over-labels.jpg";
    const ScanEvidence evidence = walkWritten(jpeg, path);
    QVERIFY2(evidence.walked && !evidence.damaged, "the codes are intact");
    QVERIFY2(remainderMoved(evidence.levels, FrameColours::Other), "the step along the contour shows no move");

    QCOMPARE(remainderMoved(evidence.levels, FrameColours::YCbCr), !listed);
    if (listed)
        checkListedAsItIs(jpeg, "labels-written-anew.jpg", "the picture's step was taken for a move");
    else
        QVERIFY(!imageDecodes(path, DataEnd::Complete));
}

void MovedRemainderTest::componentsMovedTogetherFail_data()
{
    QTest::addColumn<int>("firstMcu");
    QTest::newRow("from the first row's fifth MCU") << 4;
    QTest::newRow("from inside the third row") << 25;
}

// Codes that fall out of step and back in can move the luma and a colour
// difference at once: here the luma 24 levels up and the blue difference 9
// down. Moving the luma back alone would carry the ochre bars' blue below
// the cube, but the blue difference steps along the same contour, so the
// colours show nothing of the picture's own, and the photo fails the check.
void MovedRemainderTest::componentsMovedTogetherFail()
{
    QFETCH(int, firstMcu);
    const QByteArray written = fixture::cjpegJpeg(narrowPhotoWithBars(), {"-quality", "90"});
    QVERIFY2(!written.isEmpty(), "cjpeg wrote the photo");
    const QByteArray lumaMoved = fixture::withDcMovedFrom(written, 0, firstMcu, 24);
    const QByteArray jpeg = lumaMoved.isEmpty() ? lumaMoved : fixture::withDcMovedFrom(lumaMoved, 1, firstMcu, -9);
    QVERIFY2(!jpeg.isEmpty(), "the library recoded the photo");
    checkVerdicts(jpeg, written, QDir::tempPath() + "/moved-together-over-bars.jpg", false);
}

QTEST_MAIN(MovedRemainderTest)
#include "tst_moved_remainder.moc"
