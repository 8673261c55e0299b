// The colours of a photo's MCUs as evidence of a DC value changed within
// its code: the levels a walk reads of a real encoder's photo, as they are
// and with the shift such a change leaves on every block after it.
#include "engine/check/colour_shift.h"
#include "encoder_tables.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "temp_file.h"

#include <QDir>
#include <QTest>

#include <array>
#include <functional>

// A change of a photo's block levels, as damage or a camera leaves them.
using LevelsChange = std::function<std::vector<ComponentLevels>(const std::vector<ComponentLevels>&)>;
Q_DECLARE_METATYPE(LevelsChange)

namespace {

std::vector<ComponentLevels> levelsOf(const QByteArray& jpeg)
{
    const QString path = QDir::tempPath() + "/colours.jpg";
    writeFileBytes(path, jpeg);
    const std::atomic<bool> going{false};
    return walkScans(path, DataEnd::Complete, going).levels;
}

// Every block of `component` from the MCU `share` of the way through the
// coding order on moved by `levels` sample levels, as a DC difference
// changed by that much moves them.
std::vector<ComponentLevels> shifted(std::vector<ComponentLevels> ycbcr, int component, double share, int levels)
{
    ComponentLevels& c = ycbcr[std::size_t(component)];
    const int from = int(share * c.cellsWide * c.cellsHigh);
    for (int mcu = from; mcu < c.cellsWide * c.cellsHigh; ++mcu) {
        const int row = mcu / c.cellsWide;
        const int column = mcu % c.cellsWide;
        for (int y = 0; y < c.cellHeight; ++y) {
            for (int x = 0; x < c.cellWidth; ++x)
                c.levels[std::size_t((row * c.cellHeight + y) * c.blocksWide() + column * c.cellWidth + x)] += 8 * levels;
        }
    }
    return ycbcr;
}

// Every block of MCU `mcu` given the colour `levels` (Y, Cb, Cr, each less
// 128).
void paintMcu(std::vector<ComponentLevels>& ycbcr, int mcu, const std::array<int, 3>& levels)
{
    for (std::size_t k = 0; k < ycbcr.size(); ++k) {
        ComponentLevels& c = ycbcr[k];
        const int row = mcu / c.cellsWide;
        const int column = mcu % c.cellsWide;
        for (int y = 0; y < c.cellHeight; ++y) {
            for (int x = 0; x < c.cellWidth; ++x)
                c.levels[std::size_t((row * c.cellHeight + y) * c.blocksWide() + column * c.cellWidth + x)] =
                    8 * levels[k];
        }
    }
}

// Five MCUs from the middle on, a tenth of the way apart, made a white a
// little brighter than the cube allows (24 levels of luma past it), as a
// camera's own saturated highlights can lie, and their colour neutral.
std::vector<ComponentLevels> withStrayHighlights(std::vector<ComponentLevels> ycbcr)
{
    const ComponentLevels& luma = ycbcr.front();
    for (int i = 0; i < 5; ++i)
        paintMcu(ycbcr, int((0.5 + 0.1 * i) * luma.cellsWide * luma.cellsHigh), {127 + 24, 0, 0});
    return ycbcr;
}

// A saturated object of the camera's own from the middle on: a tenth of the
// MCUs after it, in a block of rows, coloured by turns a red brighter than
// the cube allows and a yellow with less than no blue (20 levels past it
// each, on sides no one component's step brings back together), as a
// camera whose colours reach beyond the cube shows a flower.
std::vector<ComponentLevels> withSaturatedObject(std::vector<ComponentLevels> ycbcr)
{
    const ComponentLevels& luma = ycbcr.front();
    const int mcus = luma.cellsWide * luma.cellsHigh;
    const int first = mcus / 2;
    const int width = luma.cellsWide / 2;
    for (int i = 0; i < (mcus - first) / 10; ++i) {
        const int mcu = first + i / width * luma.cellsWide + i % width;
        paintMcu(ycbcr, mcu, i % 2 == 0 ? std::array<int, 3>{-28, -20, 125} : std::array<int, 3>{-28, -68, 0});
    }
    return ycbcr;
}

// A picture of a blue field whose last row of pixels is light, 33 rows
// high: one row of pixels in its last row of MCUs.
QImage lightLastRow()
{
    QImage picture(64, 33, QImage::Format_RGB32);
    picture.fill(QColor(36, 105, 172));
    for (int x = 0; x < picture.width(); ++x)
        picture.setPixelColor(x, picture.height() - 1, QColor(210, 240, 250));
    return picture;
}

// Every MCU of the last column given a white brighter than the cube allows,
// as an encoder may fill the MCUs past the picture's right edge.
std::vector<ComponentLevels> lastColumnPastTheCube(std::vector<ComponentLevels> ycbcr)
{
    const ComponentLevels& luma = ycbcr.front();
    for (int row = 0; row < luma.cellsHigh; ++row)
        paintMcu(ycbcr, row * luma.cellsWide + luma.cellsWide - 1, {127 + 40, 0, 0});
    return ycbcr;
}

// The same levels as though the last row and column of MCUs lay wholly
// inside the picture.
std::vector<ComponentLevels> judgedWhole(std::vector<ComponentLevels> ycbcr)
{
    for (ComponentLevels& c : ycbcr) {
        c.lastRowShare = 1;
        c.lastColumnShare = 1;
    }
    return ycbcr;
}

} // namespace

class ColourShiftTest : public QObject {
    Q_OBJECT
private slots:
    void shiftsShowInTheColours_data();
    void shiftsShowInTheColours();
    void strayHighlightsAreNoShift();
    void coloursNoEncoderWroteShow_data();
    void coloursNoEncoderWroteShow();
    void edgeMcusCountWhenMostlyInside_data();
    void edgeMcusCountWhenMostlyInside();
};

void ColourShiftTest::shiftsShowInTheColours_data()
{
    QTest::addColumn<QStringList>("encoder");
    QTest::addColumn<int>("component"); // -1: as the encoder wrote it
    QTest::addColumn<double>("from");   // share of the coding order
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("isShift");

    const QStringList camera = {"-quality", "90"};
    QTest::newRow("as written") << camera << -1 << 0.0 << 0 << false;
    // DC values rounded to steps of up to 255 move the means far, but by
    // rounding: no shift.
    QTest::newRow("as written at quality 1") << QStringList({"-quality", "1"}) << -1 << 0.0 << 0 << false;
    QTest::newRow("as written, 4:4:4") << QStringList({"-quality", "95", "-sample", "1x1"}) << -1 << 0.0 << 0 << false;
    QTest::newRow("red difference raised from a third on") << camera << 2 << 0.33 << 30 << true;
    QTest::newRow("blue difference lowered from the middle") << camera << 1 << 0.5 << -60 << true;
    QTest::newRow("luma raised from the middle, 4:4:4") << QStringList({"-quality", "95", "-sample", "1x1"}) << 0 << 0.5
                                                        << 60 << true;
    // Within what rounding allows, or in too few MCUs to tell.
    QTest::newRow("red difference raised by two levels") << camera << 2 << 0.33 << 2 << false;
    QTest::newRow("red difference raised in the last MCU") << camera << 2 << 0.9999 << 30 << false;

}

void ColourShiftTest::shiftsShowInTheColours()
{
    QFETCH(QStringList, encoder);
    QFETCH(int, component);
    QFETCH(double, from);
    QFETCH(int, levels);
    QFETCH(bool, isShift);
    const std::vector<ComponentLevels> written = levelsOf(fixture::cjpegJpeg(fixture::photoPicture(480, 360, 11), encoder));
    QCOMPARE(written.size(), std::size_t(3));
    const std::vector<ComponentLevels> ycbcr = component < 0 ? written : shifted(written, component, from, levels);

    QCOMPARE(colourShiftInCodingOrder(ycbcr), isShift);
}

// A handful of MCUs outside the cube among the many after the first of
// them: a shift of the luma alone brings them back and leaves the rest
// inside, as it would for a shift, but so few prove none.
void ColourShiftTest::strayHighlightsAreNoShift()
{
    const std::vector<ComponentLevels> written =
        levelsOf(fixture::cjpegJpeg(fixture::photoPicture(960, 720, 11), {"-quality", "90"}));
    QCOMPARE(written.size(), std::size_t(3));

    QVERIFY(!colourShiftInCodingOrder(withStrayHighlights(written)));
}

void ColourShiftTest::coloursNoEncoderWroteShow_data()
{
    QTest::addColumn<LevelsChange>("change");
    QTest::addColumn<bool>("isDamage");

    using Levels = std::vector<ComponentLevels>;
    // Codes that fall out of step and back in can move every component's
    // DC value at once, by different amounts: no single component's step
    // brings the colours back.
    QTest::newRow("every component moved from a third on")
        << LevelsChange([](const Levels& l) {
               return shifted(shifted(shifted(l, 0, 0.33, 35), 1, 0.33, -17), 2, 0.33, 38);
           })
        << true;
    QTest::newRow("a camera's saturated object past the cube in a tenth of the MCUs after it")
        << LevelsChange(withSaturatedObject) << false;
}

// Colours past the cube in a large part of the picture from some MCU on
// are damage, whatever moved them; a camera's own saturated colours lie
// past it in a smaller part.
void ColourShiftTest::coloursNoEncoderWroteShow()
{
    using Levels = std::vector<ComponentLevels>;
    QFETCH(LevelsChange, change);
    QFETCH(bool, isDamage);
    const Levels written =
        levelsOf(fixture::cjpegJpeg(fixture::photoPicture(480, 360, 11), {"-quality", "90", "-sample", "1x1"}));
    QCOMPARE(written.size(), std::size_t(3));
    QVERIFY2(!colourShiftInCodingOrder(written), "the photo as written shows no damage");

    QCOMPARE(colourShiftInCodingOrder(change(written)), isDamage);
}

void ColourShiftTest::edgeMcusCountWhenMostlyInside_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<LevelsChange>("change");
    QTest::addColumn<bool>("counts");

    using Levels = std::vector<ComponentLevels>;
    // ffmpeg's conversion to 4:2:0 blends the light row's chroma with the
    // field's, and fills the rest of the last row of MCUs with that row.
    QTest::newRow("ffmpeg 4:2:0, a light last row under a blue field, 1 of 16 rows inside")
        << fixture::ffmpegJpeg(lightLastRow(), 5, "yuvj420p") << LevelsChange([](const Levels& l) { return l; })
        << false;
    QTest::newRow("cjpeg, the last column past the cube, 1 of 16 columns inside")
        << fixture::cjpegJpeg(fixture::photoPicture(481, 360, 11), {"-quality", "90"})
        << LevelsChange(lastColumnPastTheCube) << false;
    QTest::newRow("cjpeg, the last column past the cube, 8 of 16 columns inside")
        << fixture::cjpegJpeg(fixture::photoPicture(488, 360, 11), {"-quality", "90"})
        << LevelsChange(lastColumnPastTheCube) << true;
}

// The MCUs of the last row and column are filled past the picture's edge
// with its last pixels: their colours count only where most of them lies
// inside the picture.
void ColourShiftTest::edgeMcusCountWhenMostlyInside()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(LevelsChange, change);
    QFETCH(bool, counts);
    QVERIFY2(!jpeg.isEmpty(), "the encoder wrote the picture");
    const std::vector<ComponentLevels> ycbcr = change(levelsOf(jpeg));
    QCOMPARE(ycbcr.size(), std::size_t(3));
    QVERIFY2(colourShiftInCodingOrder(judgedWhole(ycbcr)), "judged whole, the edge MCUs lie past the cube");

    QCOMPARE(colourShiftInCodingOrder(ycbcr), counts);
}

QTEST_MAIN(ColourShiftTest)
#include "tst_colour_shift.moc"
