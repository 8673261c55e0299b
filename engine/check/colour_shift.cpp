#include "engine/check/colour_shift.h"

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
// The largest shift looked for, in sample levels: half the range.
constexpr int kLargestShift = 128;

using MeanColour = std::array<double, 3>; // Y, Cb, Cr less 128

// The means of each MCU, in coding order, from the components' levels
// (eight times a block's mean less 128); none when the components do not
// share the frame's grid of MCUs.
std::vector<MeanColour> mcuMeans(const std::vector<ComponentLevels>& ycbcr)
{
    const int wide = ycbcr[0].cellsWide;
    int high = ycbcr[0].cellsHigh;
    for (const ComponentLevels& c : ycbcr) {
        if (c.cellsWide != wide)
            return {};
        high = std::min(high, c.cellsHigh);
    }
    std::vector<MeanColour> means(std::size_t(wide) * std::size_t(std::max(high, 0)));
    for (int row = 0; row < high; ++row) {
        for (int column = 0; column < wide; ++column) {
            for (std::size_t k = 0; k < 3; ++k) {
                const ComponentLevels& c = ycbcr[k];
                double sum = 0;
                for (int y = 0; y < c.cellHeight; ++y) {
                    for (int x = 0; x < c.cellWidth; ++x)
                        sum += c.at(column * c.cellWidth + x, row * c.cellHeight + y);
                }
                means[std::size_t(row) * std::size_t(wide) + std::size_t(column)][k] =
                    sum / (8.0 * c.cellWidth * c.cellHeight);
            }
        }
    }
    return means;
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

// Whether every MCU from `first` on lies within `margin` of the cube once
// component `k`'s mean is moved back by `shift`.
bool shiftExplains(const std::vector<MeanColour>& means, std::size_t first, std::size_t k, int shift, double margin)
{
    for (std::size_t i = first; i < means.size(); ++i) {
        MeanColour moved = means[i];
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
    const std::vector<MeanColour> means = mcuMeans(ycbcr);
    const double margin = roundingMargin(ycbcr);
    const auto outside = [margin](const MeanColour& colour) { return outsideBy(colour) > margin; };
    const auto first = std::find_if(means.begin(), means.end(), outside);
    const auto count = std::count_if(first, means.end(), outside);
    if (count < kFewestOutside || double(count) < kLeastOutsideShare * double(means.end() - first))
        return false;
    if (double(count) >= kDepartedShare * double(means.end() - first))
        return true;
    const std::size_t from = std::size_t(first - means.begin());
    for (std::size_t k = 0; k < 3; ++k) {
        for (int shift = -kLargestShift; shift <= kLargestShift; ++shift) {
            if (shift != 0 && shiftExplains(means, from, k, shift, margin))
                return true;
        }
    }
    return false;
}
