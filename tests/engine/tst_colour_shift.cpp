// The colours of a photo's MCUs as evidence of a DC value changed within
// its code: the levels a walk reads of a real encoder's photo, as they are
// and with the shift such a change leaves on every block after it.
#include "engine/check/colour_shift.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "temp_file.h"

#include <QDir>
#include <QTest>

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

// Five MCUs from the middle on, a tenth of the way apart, made a white a
// little brighter than the cube allows (24 levels of luma past it), as a
// camera's own saturated highlights can lie, and their colour neutral.
std::vector<ComponentLevels> withStrayHighlights(std::vector<ComponentLevels> ycbcr)
{
    for (int i = 0; i < 5; ++i) {
        const double share = 0.5 + 0.1 * i;
        for (std::size_t k = 0; k < ycbcr.size(); ++k) {
            ComponentLevels& c = ycbcr[k];
            const int mcu = int(share * c.cellsWide * c.cellsHigh);
            const int row = mcu / c.cellsWide;
            const int column = mcu % c.cellsWide;
            for (int y = 0; y < c.cellHeight; ++y) {
                for (int x = 0; x < c.cellWidth; ++x)
                    c.levels[std::size_t((row * c.cellHeight + y) * c.blocksWide() + column * c.cellWidth + x)] =
                        k == 0 ? 8 * (127 + 24) : 0;
            }
        }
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

QTEST_MAIN(ColourShiftTest)
#include "tst_colour_shift.moc"
