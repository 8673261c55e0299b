// The walk of a JPEG's entropy-coded data: what intact, damaged and cut
// data show of themselves, the same levels for every lossless coding of a
// picture, and the bounds a crafted header or a cancel put on it.
#include "engine/check/scan_walk.h"
#include "engine/check/bounded_decoder.h"
#include "engine/check/decode_check.h"
#include "check_set.h"
#include "coefficient_edit.h"
#include "huffman_lookup.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "repair_run.h"
#include "temp_file.h"

#include <QDir>
#include <QTest>

#include <cmath>

namespace {

const QStringList kCamera = {"-quality", "90"};

QByteArray camera(const QStringList& more = {})
{
    return fixture::cjpegJpeg(fixture::photoPicture(320, 240, 5), kCamera + more);
}

// The camera picture with its lines from `firstFlat` on one flat grey:
// blocks with no detail, as drawn pictures end. An arithmetic coder codes
// a large flat part in the last few bits of its data, which it leaves out
// where they are zeros.
QImage flatFromLine(int firstFlat)
{
    QImage picture = fixture::photoPicture(320, 240, 5).convertToFormat(QImage::Format_RGB32);
    for (int y = firstFlat; y < 240; ++y) {
        for (int x = 0; x < 320; ++x)
            picture.setPixel(x, y, qRgb(128, 128, 128));
    }
    return picture;
}

// A place in the third restart interval of the first scan, a few bytes
// after the marker that starts it.
int insideThirdInterval(const QByteArray& jpeg)
{
    const int scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    return jpeg.indexOf(QByteArray("\xFF\xD1", 2), scan) + 6;
}

QByteArray withZeros(QByteArray jpeg, int at, int length)
{
    return jpeg.replace(at, length, QByteArray(length, '\0'));
}

// One grey all over: every block flat.
QImage flatPicture()
{
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(qRgb(128, 128, 128));
    return picture;
}

QByteArray withRun(QByteArray jpeg, int at, int length)
{
    for (int i = 0; i < length; ++i)
        jpeg[at + i] = char(0xA7);
    return jpeg;
}

// Where the entropy-coded data of the scan whose header starts at `scan`
// end: at the first marker after it.
int endOfScanData(const QByteArray& jpeg, int scan)
{
    const int length = quint8(jpeg[scan + 2]) << 8 | quint8(jpeg[scan + 3]);
    for (int p = scan + 2 + length; p + 1 < jpeg.size(); ++p) {
        const quint8 code = quint8(jpeg[p + 1]);
        if (quint8(jpeg[p]) == 0xFF && code != 0x00 && (code < 0xD0 || code > 0xD7))
            return p;
    }
    return -1;
}

// A flat grey 64 x 64 picture whose lines from `firstDarker` on are two
// levels darker and whose last row holds one fainter pixel where `dot`: an
// arithmetic coder codes such a change in the last bytes of its data, which
// the decoder reads ahead of the blocks it decodes.
QImage greyEnding(int firstDarker, bool dot)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(qRgb(200, 200, 200));
    for (int y = firstDarker; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(198, 198, 198));
    }
    if (dot)
        picture.setPixel(2, 63, qRgb(180, 180, 180));
    return picture;
}

// The first scan's data cut halfway, an end marker put right after them.
QByteArray cutAndEnded(const QByteArray& jpeg)
{
    const int scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    const int end = endOfScanData(jpeg, scan);
    return end < 0 ? QByteArray() : jpeg.left(scan + (end - scan) / 2) + QByteArray("\xFF\xD9", 2);
}

// `bytes` put after the data of the first scan, or of the last.
QByteArray withBytesAfterScan(const QByteArray& jpeg, bool lastScan, const QByteArray& bytes)
{
    const QByteArray header("\xFF\xDA", 2);
    const int scan = lastScan ? jpeg.lastIndexOf(header) : jpeg.indexOf(header);
    const int end = endOfScanData(jpeg, scan);
    return end < 0 ? QByteArray() : jpeg.left(end) + bytes + jpeg.mid(end);
}

// The one bits that pad the last byte of the last scan's data made zero
// bits, as a few encoders pad; empty where that byte ends in none or the
// picture changes. A colour picture's last code is its Cr block's end of
// block, two zero bits in the standard tables: the one bits after it are
// all padding.
QByteArray withZeroPadding(const QByteArray& jpeg)
{
    const int end = endOfScanData(jpeg, jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2)));
    if (end < 1)
        return QByteArray();
    const quint8 last = quint8(jpeg[end - 1]);
    int ones = 0;
    while (ones < 7 && (last >> ones & 1) != 0)
        ++ones;
    QByteArray padded = jpeg;
    padded[end - 1] = char(last & ~((1 << ones) - 1));
    return ones > 0 && repairrun::decode(padded) == repairrun::decode(jpeg) ? padded : QByteArray();
}

// The frame's height cut to `height` lines, its data left as they are: the
// codes of the MCU rows past it stand where damage that shortened the codes
// before them would push the last ones.
QByteArray withFrameHeight(QByteArray jpeg, int height)
{
    const int frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        return QByteArray();
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    return jpeg;
}

// How many symbols the Huffman tables before the first scan define.
int huffmanSymbolCount(const QByteArray& jpeg)
{
    int count = 0;
    for (const int table : dhtTablePositions(jpeg)) {
        for (int length = 1; length <= 16; ++length)
            count += quint8(jpeg[table + length]);
    }
    return count;
}

// `fitted` (its tables fitted to its data) with the first AC value, block
// by block in natural order, that set to one of a few values and coded with
// the file's own tables leaves a code of them unused: the tables fitted
// again to the changed data hold fewer symbols. Empty where none does.
QByteArray withACodeLeftUnused(const QByteArray& fitted, int blocksWide, int blocksHigh)
{
    const QImage picture = repairrun::decode(fitted);
    for (int component = 0; component < 3; ++component) {
        for (int block = 0; block < blocksWide * blocksHigh; ++block) {
            for (int natural = 1; natural < 64; ++natural) {
                for (const int value : {0, 1, -1, 3, -3, 7, -7}) {
                    const fixture::CoefficientPlace place{component, block / blocksWide, block % blocksWide, natural};
                    const QByteArray changed = fixture::withCoefficientInOwnCodes(fitted, place, value);
                    if (!changed.isEmpty() && repairrun::decode(changed) != picture
                        && huffmanSymbolCount(fixture::withTablesFitted(changed)) < huffmanSymbolCount(changed))
                        return changed;
                }
            }
        }
    }
    return QByteArray();
}

ScanEvidence walk(const QByteArray& jpeg, DataEnd end)
{
    const QString path = QDir::tempPath() + "/walked.jpg";
    writeFileBytes(path, jpeg);
    const std::atomic<bool> going{false};
    return walkScans(path, end, going);
}

} // namespace

class ScanWalkTest : public QObject {
    Q_OBJECT
private slots:
    void dataShowWhatTheyAre_data();
    void dataShowWhatTheyAre();
    void bytesNoMcuTakes_data();
    void bytesNoMcuTakes();
    void losslessCodingsGiveTheSameLevels_data();
    void losslessCodingsGiveTheSameLevels();
    void cancelEndsTheWalk();
    void zeroedDataReadInStepAreDamage_data();
    void zeroedDataReadInStepAreDamage();
    void zeroPaddedPhotoDamagedInItsScanFails_data();
    void zeroPaddedPhotoDamagedInItsScanFails();
    void arithmeticDataEndedEarlyShowIt_data();
    void arithmeticDataEndedEarlyShowIt();
    void smallPictureChangedInStepShowsInItsCodes_data();
    void smallPictureChangedInStepShowsInItsCodes();
};

void ScanWalkTest::dataShowWhatTheyAre_data()
{
    QTest::addColumn<QByteArray>("intact");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("mayEndEarly");
    QTest::addColumn<bool>("walked");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<double>("damagedShare"); // of the scan's MCUs
    QTest::addColumn<bool>("codesOutOfStep");
    QTest::addColumn<bool>("cut");

    const QByteArray baseline = camera();
    const QByteArray restarts = camera({"-restart", "1"});
    for (const auto& coding : {std::make_pair("baseline", baseline), std::make_pair("restart every row", restarts),
                               std::make_pair("progressive", camera({"-progressive"})),
                               std::make_pair("optimised", camera({"-optimize"}))}) {
        QTest::addRow("%s, intact", coding.first) << coding.second << coding.second << false << true << false << 0.0
                                                   << false << false;
    }
    // Pictures whose decoded samples come closest to what the rounding of
    // their values allows: a coarse table, and hard edges of black and
    // white that ring.
    const QByteArray coarse = fixture::cjpegJpeg(fixture::photoPicture(320, 240, 5), {"-quality", "5"});
    const QByteArray edges = fixture::cjpegJpeg(fixture::testPicture(320, 240), {"-quality", "30"});
    QTest::newRow("quality 5, intact") << coarse << coarse << false << true << false << 0.0 << false << false;
    QTest::newRow("hard edges, quality 30, intact") << edges << edges << false << true << false << 0.0 << false
                                                    << false;
    // A garbled stretch inside one restart interval of the 15 rows of MCUs:
    // the decoder starts afresh at the next marker, so the damage stays in
    // that interval. Without restart markers the whole scan is unplaced.
    QTest::newRow("restart every row, a run garbled in one interval")
        << restarts << withRun(restarts, insideThirdInterval(restarts), 16) << false << true << true << 1.0 / 15
        << true << false;
    const int middle = baseline.indexOf(QByteArray("\xFF\xDA", 2)) + baseline.size() / 3;
    QTest::newRow("baseline, a run garbled")
        << baseline << withRun(baseline, middle, 16) << false << true << true << 1.0 << true << false;
    // Zeroed data read in step, every code the table's all-zero one: a
    // pattern of AC values no picture repeats block after block. A flat
    // picture's optimised codes are zero bits too, but hold no AC value.
    QTest::newRow("baseline, 512 bytes zeroed")
        << baseline << withZeros(baseline, middle, 512) << false << true << true << 1.0 << true << false;
    const QByteArray flat = fixture::cjpegJpeg(flatPicture(), kCamera + QStringList("-optimize"));
    QTest::newRow("optimised, a flat picture, intact") << flat << flat << false << true << false << 0.0 << false
                                                       << false;
    // A value changed within its code keeps the codes in step; one that
    // takes its block's samples further out than any encoder's rounding is
    // damage all the same, where it lies (luma block row 5 is in the third
    // row of MCUs).
    const fixture::CoefficientPlace firstAc{0, 5, 4, 1};
    QTest::newRow("baseline, an AC value no encoder writes")
        << baseline << fixture::withCoefficient(baseline, firstAc, 1000) << false << true << true << 1.0 << false
        << false;
    QTest::newRow("restart every row, an AC value no encoder writes in one interval")
        << restarts << fixture::withCoefficient(restarts, firstAc, -1000) << false << true << true << 1.0 / 15
        << false << false;
    QTest::newRow("baseline, a large AC value an encoder writes")
        << baseline << fixture::withCoefficient(baseline, firstAc, 40) << false << true << false << 0.0 << false
        << false;
    // A file cut short: what its data gave is read, the rest is missing.
    QByteArray cut = baseline.left(baseline.size() * 2 / 3);
    QTest::newRow("cut, the file may end early") << baseline << cut << true << true << false << 0.0 << false
                                                 << true;
    QTest::newRow("cut, the image was all there was") << baseline << cut << false << true << true << 1.0 << true
                                                      << false;
    // Arithmetic-coded data, whose values the JPEG library reads for the
    // walk: an error in them carries on with nothing to place it, so damage
    // reaches over the whole frame.
    const QByteArray arithmetic = fixture::jpegtranJpeg(baseline, {"-arithmetic"});
    const int arithmeticMiddle = arithmetic.indexOf(QByteArray("\xFF\xDA", 2)) + arithmetic.size() / 3;
    QTest::newRow("arithmetic, intact") << arithmetic << arithmetic << false << true << false << 0.0 << false
                                        << false;
    QTest::newRow("arithmetic, an AC value no encoder writes")
        << arithmetic << fixture::jpegtranJpeg(fixture::withCoefficient(baseline, firstAc, 1000), {"-arithmetic"})
        << false << true << true << 1.0 << false << false;
    QTest::newRow("arithmetic, a run garbled")
        << arithmetic << withRun(arithmetic, arithmeticMiddle, 16) << false << true << true << 1.0 << false << false;
    // Past its cut the arithmetic decoder makes values up from zeros: the
    // missing part shows noise, not the flat rest of a cut Huffman picture.
    const QByteArray arithmeticCut = arithmetic.left(arithmetic.size() * 2 / 3);
    QTest::newRow("arithmetic, cut, the file may end early")
        << arithmetic << arithmeticCut << true << true << true << 1.0 << true << false;
    QTest::newRow("arithmetic, cut, the image was all there was")
        << arithmetic << arithmeticCut << false << true << true << 1.0 << true << false;
    // A header declaring a frame far past the pixel limit: the walk keeps no
    // record of its blocks and leaves it to the decoder's bounds.
    const QByteArray declared = fixture::progressiveJpegDeclaring(64250, 64250);
    QTest::newRow("a tiny file declaring 64250 x 64250")
        << declared << declared << false << false << false << 0.0 << false << false;
}

void ScanWalkTest::dataShowWhatTheyAre()
{
    QFETCH(QByteArray, intact);
    QFETCH(QByteArray, input);
    QFETCH(bool, mayEndEarly);
    QFETCH(bool, walked);
    QFETCH(bool, damaged);
    QFETCH(double, damagedShare);
    QFETCH(bool, codesOutOfStep);
    QFETCH(bool, cut);
    QVERIFY2(!input.isEmpty(), "the fixture could not be made");
    if (input != intact)
        QVERIFY2(repairrun::decode(input) != repairrun::decode(intact), "the damage leaves the picture as it was");

    const ScanEvidence evidence = walk(input, mayEndEarly ? DataEnd::MayEndEarly : DataEnd::Complete);

    QCOMPARE(evidence.walked, walked);
    QCOMPARE(evidence.damaged, damaged);
    QVERIFY2(std::abs(evidence.damagedShare - damagedShare) < 1e-6,
             qPrintable(QString("damaged share %1").arg(evidence.damagedShare)));
    QCOMPARE(evidence.codesOutOfStep, codesOutOfStep);
    QCOMPARE(evidence.cut, cut);
}

void ScanWalkTest::bytesNoMcuTakes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("strayBytesAtEnd");

    const QByteArray stray("\x12\x34\x56", 3);
    const QByteArray perComponent = fixture::scanPerComponentJpeg(camera());
    const QByteArray progressive = camera({"-progressive"});
    // Between two scans the bits no MCU took were left by damage that
    // shortened the codes before them, in a sequential image as in a
    // progressive one.
    QTest::newRow("sequential, a scan per component, between scans")
        << withBytesAfterScan(perComponent, false, stray) << true << false;
    QTest::newRow("progressive, between scans") << withBytesAfterScan(progressive, false, stray) << true << false;
    // Before the image's end they may have been added after it was
    // written: they are left to the picture to judge.
    QTest::newRow("sequential, a scan per component, before the end")
        << withBytesAfterScan(perComponent, true, stray) << false << true;
    QTest::newRow("sequential, one scan, before the end")
        << withBytesAfterScan(camera(), true, stray) << false << true;
    QTest::newRow("sequential, one scan, text before the end")
        << withBytesAfterScan(camera(), true, "written by a device") << false << true;
    // A filler byte repeated may read as flat blocks of a grey picture:
    // nothing there shows codes of a picture.
    QTest::newRow("grey, one scan, a filler byte repeated before the end")
        << withBytesAfterScan(camera({"-grayscale"}), true, QByteArray(37, '\x5A')) << false << true;
    // Bytes that read on as whole MCUs up to the marker, with detail in
    // them, are the scan's own last MCUs, pushed out by damage before them.
    QTest::newRow("sequential, one scan, a row of MCUs before the end") << withFrameHeight(camera(), 224) << true
                                                                        << false;
    QTest::newRow("sequential, a scan per component, a row of blocks before the end")
        << withFrameHeight(perComponent, 224) << true << false;
    // An encoder that pads with zero bits ends its MCUs so too: its picture
    // is left to judge where nothing follows, and MCUs before the end are
    // the scan's own.
    const QByteArray zeroPadded = withZeroPadding(camera());
    QTest::newRow("sequential, one scan, padded with zero bits") << zeroPadded << false << true;
    QTest::newRow("sequential, one scan, padded with zero bits, a row of MCUs before the end")
        << withFrameHeight(zeroPadded, 224) << true << false;
    // Codes that run on from the last MCU without the padding of its byte
    // are the scan's own, even where their blocks hold no detail.
    const QImage flatBottom = flatFromLine(224); // its last two rows of blocks
    QTest::newRow("grey, one scan, a flat row of blocks before the end")
        << withFrameHeight(fixture::cjpegJpeg(flatBottom, kCamera + QStringList("-grayscale")), 224) << true
        << false;
    // Some encoders end the last interval with its restart marker (the
    // fifteenth: RST6) too, which the decoder passes over; bits after it
    // are no such marker.
    const QByteArray restarts = camera({"-restart", "1"});
    QTest::newRow("restart every row, the last interval's marker before the end")
        << withBytesAfterScan(restarts, true, QByteArray("\xFF\xD6", 2)) << false << false;
    QTest::newRow("restart every row, bytes after the last interval's marker")
        << withBytesAfterScan(restarts, true, QByteArray("\xFF\xD6", 2) + stray) << true << false;
}

// Bytes after the last MCU of a scan, which the decoder passes over with a
// warning while the picture stays as it was.
void ScanWalkTest::bytesNoMcuTakes()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, damaged);
    QFETCH(bool, strayBytesAtEnd);
    QVERIFY2(!input.isEmpty(), "the fixture could not be made");

    const ScanEvidence evidence = walk(input, DataEnd::Complete);

    QVERIFY(evidence.walked);
    QCOMPARE(evidence.damaged, damaged);
    QCOMPARE(evidence.strayBytesAtEnd, strayBytesAtEnd);
}

void ScanWalkTest::losslessCodingsGiveTheSameLevels_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("restart every row") << QStringList({"-restart", "1"});
    QTest::newRow("restart every 4 MCUs") << QStringList({"-restart", "4B"});
    QTest::newRow("progressive") << QStringList("-progressive");
    QTest::newRow("optimised") << QStringList("-optimize");
    QTest::newRow("arithmetic") << QStringList("-arithmetic");
    QTest::newRow("arithmetic, progressive") << QStringList({"-arithmetic", "-progressive"});
}

// The levels and edges the picture measures are judged on come from the
// coefficients, which a lossless recoding keeps: the same for every coding.
void ScanWalkTest::losslessCodingsGiveTheSameLevels()
{
    QFETCH(QStringList, options);
    const QByteArray original = camera({"-sample", "2x2"});
    const QByteArray other = fixture::jpegtranJpeg(original, options);
    QVERIFY2(!other.isEmpty(), "jpegtran wrote the recoding");
    QVERIFY(other != original);
    QCOMPARE(repairrun::decode(other), repairrun::decode(original));

    const ScanEvidence first = walk(original, DataEnd::Complete);
    const ScanEvidence second = walk(other, DataEnd::Complete);

    QVERIFY(first.walked && second.walked && !first.damaged && !second.damaged);
    QCOMPARE(second.levels.size(), first.levels.size());
    for (std::size_t c = 0; c < first.levels.size(); ++c) {
        QCOMPARE(second.levels[c].levels, first.levels[c].levels);
        QVERIFY(first.levels[c].hasEdges());
        QCOMPARE(second.levels[c].stepsAbove, first.levels[c].stepsAbove);
        QCOMPARE(second.levels[c].flat, first.levels[c].flat);
    }
}

void ScanWalkTest::cancelEndsTheWalk()
{
    const QString path = QDir::tempPath() + "/cancelled.jpg";
    writeFileBytes(path, camera());
    const std::atomic<bool> cancelled{true};

    QVERIFY(!walkScans(path, DataEnd::Complete, cancelled).walked);
}

void ScanWalkTest::zeroedDataReadInStepAreDamage_data()
{
    QTest::addColumn<QString>("picture"); // under ../shared/photos
    QTest::addColumn<int>("at");          // where 512 bytes are zeroed
    // A small camera photo whose codes fall back in step after the zeros,
    // the picture after them moved: nothing else in its data shows it.
    for (const int at : {54200, 54430, 54438})
        QTest::addRow("camera thumbnail-sized photo, zeroed at %d", at) << "camera/jhead__xp-stuff2.jpg" << at;
}

void ScanWalkTest::zeroedDataReadInStepAreDamage()
{
    QFETCH(QString, picture);
    QFETCH(int, at);
    if (!checkset::photosExist())
        QSKIP("the shared photos are not beside the project");
    const QByteArray intact = readFileBytes(checkset::photosFolder() + "/" + picture);
    QVERIFY2(intact.size() > at + 512 && intact.indexOf(QByteArray("\xFF\xDA", 2)) < at, "the zeros lie in scan data");
    const QByteArray zeroed = withZeros(intact, at, 512);
    QVERIFY2(repairrun::decode(zeroed) != repairrun::decode(intact), "the zeros change the picture");

    const ScanEvidence evidence = walk(zeroed, DataEnd::Complete);
    QVERIFY(evidence.walked);
    QVERIFY2(evidence.damaged && evidence.codesOutOfStep, "the zeroed data read as the picture's own");
    const QString path = QDir::tempPath() + "/zeroed.jpg";
    writeFileBytes(path, zeroed);
    QVERIFY2(!imageDecodes(path, DataEnd::Complete), "the zeroed photo passes the check");
}

void ScanWalkTest::zeroPaddedPhotoDamagedInItsScanFails_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QByteArray>("put"); // in place of the bytes removed
    // The codes fall out of step and back in a whole MCU late: the rest of
    // the photo is moved one MCU on and its colours changed, and its last
    // MCU is left before the end marker, ending in the zero bits this
    // photo's encoder pads with.
    QTest::newRow("a byte deleted") << 33924 << 1 << QByteArray();
    QTest::newRow("16 bytes overwritten") << 22177 << 16
                                          << QByteArray::fromHex("fcc8e1c0696a6ae92850d53b6b6f645f");
}

void ScanWalkTest::zeroPaddedPhotoDamagedInItsScanFails()
{
    QFETCH(int, at);
    QFETCH(int, removed);
    QFETCH(QByteArray, put);
    if (!checkset::photosExist())
        QSKIP("the shared photos are not beside the project");
    const QByteArray intact = readFileBytes(checkset::photosFolder() + "/camera/pillow__frozenpond.jpg");
    QVERIFY2(intact.size() > at + removed && intact.indexOf(QByteArray("\xFF\xDA", 2)) < at,
             "the damage lies in scan data");
    QVERIFY2(intact.endsWith(QByteArray("\xB0\xFF\xD9", 3)), "the photo's data end in zero bits");
    const QByteArray damaged = QByteArray(intact).replace(at, removed, put);
    const double quality = fixture::psnr(repairrun::decode(damaged), repairrun::decode(intact));
    QVERIFY2(quality < 20, qPrintable(QString("the damage leaves the picture at %1 dB").arg(quality)));

    const ScanEvidence evidence = walk(damaged, DataEnd::Complete);
    QVERIFY(evidence.walked);
    QVERIFY2(evidence.damaged, "the MCUs before the end marker read as bytes added after the scan");
    const QString path = QDir::tempPath() + "/damaged.jpg";
    writeFileBytes(path, damaged);
    QVERIFY2(!imageDecodes(path, DataEnd::Complete), "the damaged photo passes the check");
}

void ScanWalkTest::arithmeticDataEndedEarlyShowIt_data()
{
    QTest::addColumn<QByteArray>("intact");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("mayEndEarly");
    QTest::addColumn<bool>("madeUp"); // values made up past the end marker
    const QImage flatLowerHalf = flatFromLine(120);
    const QByteArray flatHalf = fixture::cjpegJpeg(flatLowerHalf, kCamera + QStringList("-arithmetic"));
    const QByteArray photo = fixture::jpegtranJpeg(camera(), {"-arithmetic"});
    QTest::newRow("a flat lower half, intact") << flatHalf << flatHalf << false << false;
    const QByteArray dot = fixture::cjpegJpeg(greyEnding(64, true), {"-quality", "75", "-arithmetic"});
    QTest::newRow("flat, a faint dot in its last row, intact") << dot << dot << false << false;
    const QByteArray darker
        = fixture::cjpegJpeg(greyEnding(56, false), {"-quality", "50", "-sample", "1x1", "-arithmetic"});
    QTest::newRow("flat, its last lines darker, intact") << darker << darker << false << false;
    QTest::newRow("a flat lower half, cut in the detail, the file may end early")
        << flatHalf << cutAndEnded(flatHalf) << true << true;
    QTest::newRow("a camera photo, cut, the file may end early") << photo << cutAndEnded(photo) << true << true;
    QTest::newRow("a camera photo, cut, the image was all there was")
        << photo << cutAndEnded(photo) << false << true;
}

// Arithmetic-coded data that meet the image's end marker with rows of MCUs
// still to decode, which the decoder reads on from zeros with no warning:
// a healthy picture's rows past it hold the few values its last bytes code,
// as its encoder left the zeros after them out; a cut picture's hold many
// values made up.
void ScanWalkTest::arithmeticDataEndedEarlyShowIt()
{
    QFETCH(QByteArray, intact);
    QFETCH(QByteArray, input);
    QFETCH(bool, mayEndEarly);
    QFETCH(bool, madeUp);
    QVERIFY2(!input.isEmpty(), "the fixture could not be made");
    if (input != intact)
        QVERIFY2(repairrun::decode(input) != repairrun::decode(intact), "the cut leaves the picture as it was");
    const QString path = QDir::tempPath() + "/ended.jpg";
    writeFileBytes(path, input);
    BoundedDecoder decoder(path);
    QVERIFY2(decoder.readCoefficients(), "the data do not decode");
    QVERIFY2(decoder.endMarkerRow() >= 0 && decoder.earlyEnds() == 0,
             "the data do not meet the end marker, unwarned, with rows of MCUs to come");
    const DataEnd end = mayEndEarly ? DataEnd::MayEndEarly : DataEnd::Complete;

    const ScanEvidence evidence = walk(input, end);

    QVERIFY(evidence.walked);
    QCOMPARE(evidence.damaged, madeUp);
    QCOMPARE(evidence.codesOutOfStep, madeUp);
    QCOMPARE(imageDecodes(path, end), !madeUp);
}

void ScanWalkTest::smallPictureChangedInStepShowsInItsCodes_data()
{
    QTest::addColumn<QByteArray>("intact");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("listed"); // pixel for pixel as it is; otherwise the repair fails
    // Pictures of one row of one to seven MCUs, too few for their content
    // to show damage, their tables fitted to their data by the encoder.
    const struct {
        const char* name;
        int width;
        int height;
    } sizes[] = {{"one MCU", 16, 16}, {"two MCUs", 32, 16}, {"a row of seven MCUs", 112, 16}};
    for (const auto& size : sizes) {
        const QByteArray fitted = fixture::cjpegJpeg(fixture::photoPicture(size.width, size.height, 3),
                                                     {"-quality", "90", "-optimize"});
        // Chroma halved both ways: the luma's blocks of the picture.
        const QByteArray changed = withACodeLeftUnused(fitted, size.width / 8, size.height / 8);
        QTest::addRow("%s, fitted tables, intact", size.name) << fitted << fitted << true;
        QTest::addRow("%s, fitted tables, a value changed in step", size.name) << fitted << changed << false;
        // The same changed picture as an encoder writes it: every code of
        // its tables used, or a fixed table's codes.
        QTest::addRow("%s, the change with tables fitted to it", size.name)
            << fitted << (changed.isEmpty() ? changed : fixture::withTablesFitted(changed)) << true;
        QTest::addRow("%s, the change with the standard tables", size.name)
            << fitted << (changed.isEmpty() ? changed : fixture::jpegtranJpeg(changed, {})) << true;
    }
}

// A value changed in step leaves a picture too small to show it looking
// whole; where the encoder fitted its tables to the data, the data no longer
// use every code of them.
void ScanWalkTest::smallPictureChangedInStepShowsInItsCodes()
{
    QFETCH(QByteArray, intact);
    QFETCH(QByteArray, input);
    QFETCH(bool, listed);
    QVERIFY2(!input.isEmpty(), "no value left a code unused when changed");
    if (input != intact)
        QVERIFY2(repairrun::decode(input) != repairrun::decode(intact), "the change leaves the picture as it was");
    const ScanEvidence evidence = walk(input, DataEnd::Complete);
    QVERIFY2(evidence.walked && !evidence.damaged, "the codes are not intact");

    const QString path = QDir::tempPath() + "/small.jpg";
    writeFileBytes(path, input);
    repairrun::prepareWorkFolder();
    const QString output = repairrun::listedPhoto(path);
    const QImage repaired = output.isEmpty() ? QImage() : repairrun::decodeFile(output);
    repairrun::resetRun();
    QCOMPARE(!output.isEmpty(), listed);
    if (listed)
        QCOMPARE(repaired, repairrun::decode(input));
}

QTEST_MAIN(ScanWalkTest)

#include "tst_scan_walk.moc"
