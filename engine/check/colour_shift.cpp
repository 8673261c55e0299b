#include "engine/check/colour_shift.h"

#include "engine/check/moved_back_range.h"

#include <algorithm>
#include <array>

namespace {

// How far, in sample levels, an MCU's mean colour may lie outside the RGB
// cube beyond what the rounding of its DC values allows: an encoder's own
// rounding of the colours and of the chroma's averaging.
constexpr double kMargin = 8;
// MCUs outside the cube that one shift must explain before it counts: a
// stray MCU or two any step explains.
constexpr int kFewestOutside = 4;
// The least share of the MCUs from the first outside the cube on that lie
// outside it: a camera's own saturated colours (a few blue MCUs of a sign)
// leave a handful, which a small shift of one component brings back when
// nothing else lies near the cube's other side.
constexpr double kLeastOutsideShare = 0.01;
// The share of the MCUs from the first outside the cube on that, lying
// outside it, shows colours no encoder wrote, whatever moved them: a
// camera's own colours beyond the cube are its most saturated few, while
// data read out of step (a component's levels moved, or taken for
// another's) carry a large part of the picture out of it.
constexpr double kDepartedShare = 0.25;
// The least share of an MCU's rows and of its columns inside the picture
// for its colour to count.
constexpr double kLeastInsideShare = 0.5;
// The largest shift looked for, in sample levels: half the range.
constexpr int kLargestShift = 128;

using MeanColour = std::array<double, 3>; // Y, Cb, Cr less 128

// How many MCUs of the frame's grid every component covers; none when the
// components do not share the grid.
std::size_t sharedMcuCount(const std::vector<ComponentLevels>& ycbcr)
{
    const int wide = ycbcr[0].cellsWide;
    int high = ycbcr[0].cellsHigh;
    for (const ComponentLevels& c : ycbcr) {
        if (c.cellsWide != wide)
            return 0;
        high = std::min(high, c.cellsHigh);
    }
    return std::size_t(std::max(wide, 0)) * std::size_t(std::max(high, 0));
}

// The mean colour of MCU `mcu` in coding order, from the components' levels
// (eight times a block's mean less 128).
MeanColour meanOf(const std::vector<ComponentLevels>& ycbcr, std::size_t mcu)
{
    const int row = int(mcu / std::size_t(ycbcr[0].cellsWide));
    const int column = int(mcu % std::size_t(ycbcr[0].cellsWide));
    MeanColour mean{};
    for (std::size_t k = 0; k < 3; ++k) {
        const ComponentLevels& c = ycbcr[k];
        double sum = 0;
        for (int y = 0; y < c.cellHeight; ++y) {
            for (int x = 0; x < c.cellWidth; ++x)
                sum += c.at(column * c.cellWidth + x, row * c.cellHeight + y);
        }
        mean[k] = sum / (8.0 * c.cellWidth * c.cellHeight);
    }
    return mean;
}

// Whether MCU `mcu` in coding order lies mostly inside the picture. An
// encoder fills the last row and column of MCUs past the picture's edge
// with its last pixels, whose colours a chroma filter reaching across rows
// can carry out of the cube (a light last row under a blue field): filling
// most of an MCU, they outweigh the pixels the mean stands for.
bool mostlyInside(const std::vector<ComponentLevels>& ycbcr, std::size_t mcu)
{
    const int row = int(mcu / std::size_t(ycbcr[0].cellsWide));
    const int column = int(mcu % std::size_t(ycbcr[0].cellsWide));
    return std::all_of(ycbcr.begin(), ycbcr.end(), [&](const ComponentLevels& c) {
        return (row < c.cellsHigh - 1 || c.lastRowShare >= kLeastInsideShare)
            && (column < c.cellsWide - 1 || c.lastColumnShare >= kLeastInsideShare);
    });
}

// How far the colour lies outside the RGB cube (the conversion of JFIF).
double outsideBy(const MeanColour& colour)
{
    const double y = colour[0] + 128;
    const double r = y + 1.402 * colour[2];
    const double g = y - 0.344136 * colour[1] - 0.714136 * colour[2];
    const double b = y + 1.772 * colour[1];
    return std::max({-r, -g, -b, r - 255, g - 255, b - 255});
}

// How far outside the cube the rounding of DC values of these steps can put
// a colour: a block's mean moves by up to a sixteenth of its DC step, and
// each of R, G and B mixes the three components.
double roundingMargin(const std::vector<ComponentLevels>& ycbcr)
{
    const double y = ycbcr[0].dcStep / 16.0;
    const double cb = ycbcr[1].dcStep / 16.0;
    const double cr = ycbcr[2].dcStep / 16.0;
    return kMargin + std::max({y + 1.402 * cr, y + 0.344136 * cb + 0.714136 * cr, y + 1.772 * cb});
}

// How far a level of each component moves R, G or B at most.
constexpr double kLevelReach[3] = {1.0, 1.772, 1.402};

// Whether `count` MCUs outside the cube of `span` looked at are as many as
// one shift takes to show: more than a stray few, and a share of them.
bool enoughOutside(std::size_t count, std::size_t span)
{
    return count >= std::size_t(kFewestOutside) && double(count) >= kLeastOutsideShare * double(span);
}

// Whether every MCU of `means` lies within `margin` of the cube once
// component `k`'s mean is moved back by `shift`.
bool shiftExplains(const std::vector<MeanColour>& means, std::size_t k, int shift, double margin)
{
    for (MeanColour moved : means) {
        moved[k] -= shift;
        if (outsideBy(moved) > margin)
            return false;
    }
    return true;
}

} // namespace

bool colourShiftInCodingOrder(const std::vector<ComponentLevels>& ycbcr)
{
    if (ycbcr.size() != 3)
        return false;
    const std::size_t mcus = sharedMcuCount(ycbcr);
    const double margin = roundingMargin(ycbcr);
    const auto outside = [&](std::size_t mcu) { return outsideBy(meanOf(ycbcr, mcu)) > margin; };
    // Most pictures have no MCU outside the cube: their means are measured
    // once and kept nowhere.
    std::size_t first = 0;
    while (first < mcus && !(mostlyInside(ycbcr, first) && outside(first)))
        ++first;
    std::size_t judged = 0;
    std::size_t count = 0;
    for (std::size_t mcu = first; mcu < mcus; ++mcu) {
        if (!mostlyInside(ycbcr, mcu))
            continue;
        ++judged;
        count += outside(mcu) ? 1 : 0;
    }
    const double span = double(judged);
    if (!enoughOutside(count, judged))
        return false;
    if (double(count) >= kDepartedShare * span)
        return true;
    std::vector<MeanColour> means;
    means.reserve(judged);
    for (std::size_t mcu = first; mcu < mcus; ++mcu) {
        if (mostlyInside(ycbcr, mcu))
            means.push_back(meanOf(ycbcr, mcu));
    }
    for (std::size_t k = 0; k < 3; ++k) {
        for (int shift = -kLargestShift; shift <= kLargestShift; ++shift) {
            if (shift != 0 && shiftExplains(means, k, shift, margin))
                return true;
        }
    }
    return false;
}

bool movedBackOutOfCube(const std::vector<ComponentLevels>& ycbcr, std::size_t k, qint64 first, float levels,
                        double uncertainty)
{
    if (ycbcr.size() != 3 || k >= 3)
        return false;
    const qint64 mcus = qint64(sharedMcuCount(ycbcr));
    const qint64 wide = ycbcr[0].cellsWide;
    const qint64 end = moveEnd(first, ycbcr[k].restartInterval, mcus);
    const double margin = roundingMargin(ycbcr);
    const double movedMargin = margin + kLevelReach[k] * uncertainty;
    std::size_t looked = 0;
    std::size_t carriedOut = 0;
    for (qint64 mcu = first + wide; mcu < end; ++mcu) {
        if (!mostlyInside(ycbcr, std::size_t(mcu)))
            continue;
        MeanColour mean = meanOf(ycbcr, std::size_t(mcu));
        if (outsideBy(mean) > margin)
            continue;
        ++looked;
        mean[k] -= levels;
        carriedOut += outsideBy(mean) > movedMargin ? 1 : 0;
    }
    return enoughOutside(carriedOut, looked);
}
