// A DC difference changed within its code moves every block of one
// component after it, the codes in step: a photo so moved from an MCU
// inside a row (the first row too) or from a row's start fails the check,
// in any coding (restart markers, optimised tables, progressive), while
// the photo as written, and moves too small or too late to take the
// picture far from it, are listed.
#include "coefficient_edit.h"
#include "engine/check/decode_check.h"
#include "engine/check/moved_remainder.h"
#include "engine/check/scan_walk.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "repair_run.h"
#include "temp_file.h"

#include <QDir>
#include <QTest>

namespace {

// 480 x 360 at 4:2:0: 30 MCUs to a row, 23 rows.
constexpr int kMcusWide = 30;
constexpr int kMcusHigh = 23;

QByteArray photo()
{
    return fixture::cjpegJpeg(fixture::photoPicture(480, 360, 7), {"-quality", "90"});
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

    QCOMPARE(remainderMoved(evidence.levels), !listed);
    QCOMPARE(imageDecodes(path, DataEnd::Complete), listed);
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
};

void MovedRemainderTest::movedRemainderFails_data()
{
    QTest::addColumn<QStringList>("recoding"); // jpegtran's options; none: as cjpeg wrote it
    QTest::addColumn<int>("component");        // -1: nothing moved
    QTest::addColumn<int>("row");              // of the first moved MCU
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("listed");

    QTest::newRow("as written") << QStringList() << -1 << 0 << 0 << 0 << true;
    QTest::newRow("luma moved 14 levels from inside a row") << QStringList() << 0 << 8 << 11 << 14 << false;
    QTest::newRow("the same, restart marker every row")
        << QStringList({"-restart", "1"}) << 0 << 8 << 11 << 14 << false;
    QTest::newRow("the same, optimised tables") << QStringList({"-optimize"}) << 0 << 8 << 11 << 14 << false;
    QTest::newRow("the same, progressive") << QStringList({"-progressive"}) << 0 << 8 << 11 << 14 << false;
    QTest::newRow("as written, progressive") << QStringList({"-progressive"}) << -1 << 0 << 0 << 0 << true;
    QTest::newRow("luma moved 14 levels down") << QStringList() << 0 << 8 << 11 << -14 << false;
    QTest::newRow("blue difference moved 14 levels") << QStringList() << 1 << 5 << 20 << 14 << false;
    QTest::newRow("red difference moved 16 levels") << QStringList() << 2 << 12 << 4 << -16 << false;
    QTest::newRow("luma moved 14 levels from a row's start") << QStringList() << 0 << 8 << 0 << 14 << false;
    QTest::newRow("luma moved 14 levels from a row's last MCU")
        << QStringList() << 0 << 8 << kMcusWide - 1 << -14 << false;
    // Above the first row is the picture's edge: the move shows only along
    // the top of the second row, left of the break.
    QTest::newRow("luma moved 14 levels from inside the first row") << QStringList() << 0 << 0 << 15 << 14 << false;
    QTest::newRow("the same, restart marker every 4 MCUs")
        << QStringList({"-restart", "4B"}) << 0 << 0 << 15 << 14 << false;
    QTest::newRow("luma moved 14 levels down from the first row's fifth MCU")
        << QStringList() << 0 << 0 << 4 << -14 << false;
    // The picture stays close to what was coded: nothing to refuse.
    QTest::newRow("luma moved 2 levels") << QStringList() << 0 << 8 << 11 << 2 << true;
    QTest::newRow("luma moved 14 levels in the last row") << QStringList() << 0 << kMcusHigh - 1 << 11 << 14 << true;
}

void MovedRemainderTest::movedRemainderFails()
{
    QFETCH(QStringList, recoding);
    QFETCH(int, component);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, levels);
    QFETCH(bool, listed);
    const QByteArray written = photo();
    QVERIFY2(!written.isEmpty(), "cjpeg wrote the photo");
    QByteArray jpeg = component < 0 ? written : fixture::withDcMovedFrom(written, component, row * kMcusWide + column, levels);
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
    // 60 luma blocks to a row, 30 of each colour difference.
    QTest::newRow("as written") << -1 << 0 << true;
    QTest::newRow("luma moved from an odd block inside a row") << 0 << 17 * 60 + 23 << false;
    QTest::newRow("blue difference moved from inside a row") << 1 << 9 * 30 + 11 << false;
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
    QTest::addColumn<QStringList>("recoding"); // jpegtran's options; none: as cjpeg wrote it
    QTest::addColumn<QVector<int>>("firstMcus"); // of luma, blue and red difference
    QTest::addColumn<QVector<int>>("levels");    // 0: that component not moved
    QTest::addColumn<bool>("listed");

    const int inside = 8 * kMcusWide + 11;
    QTest::newRow("luma moved 6 levels alone") << QStringList() << QVector<int>{inside, 0, 0} << QVector<int>{6, 0, 0}
                                               << true;
    QTest::newRow("all three moved from one MCU, each as little")
        << QStringList() << QVector<int>{inside, inside, inside} << QVector<int>{6, 5, 5} << false;
    QTest::newRow("the same, progressive")
        << QStringList({"-progressive"}) << QVector<int>{inside, inside, inside} << QVector<int>{6, 5, 5} << false;
    QTest::newRow("the same, restart marker every 4 MCUs")
        << QStringList({"-restart", "4B"}) << QVector<int>{inside, inside, inside} << QVector<int>{6, 5, 5} << false;
    QTest::newRow("all three moved as little, from MCUs far apart")
        << QStringList() << QVector<int>{inside, 14 * kMcusWide + 3, 18 * kMcusWide + 20} << QVector<int>{6, 5, 5}
        << true;
}

// Garbled codes that stay in step can change the DC values of every
// component at once: moves too small to count alone count together when
// they start at one MCU.
void MovedRemainderTest::movesOfComponentsAddUp()
{
    QFETCH(QStringList, recoding);
    QFETCH(QVector<int>, firstMcus);
    QFETCH(QVector<int>, levels);
    QFETCH(bool, listed);
    const QByteArray written = photo();
    QVERIFY2(!written.isEmpty(), "cjpeg wrote the photo");
    QByteArray jpeg = written;
    for (int component = 0; component < levels.size(); ++component) {
        if (levels[component] != 0)
            jpeg = fixture::withDcMovedFrom(jpeg, component, firstMcus[component], levels[component]);
        QVERIFY2(!jpeg.isEmpty(), "the library recoded the photo");
    }
    if (!recoding.isEmpty())
        jpeg = fixture::jpegtranJpeg(jpeg, recoding);
    QVERIFY2(!jpeg.isEmpty(), "jpegtran recoded the photo");
    checkVerdicts(jpeg, written, QDir::tempPath() + "/moved-together.jpg", listed);
}

QTEST_MAIN(MovedRemainderTest)
#include "tst_moved_remainder.moc"
