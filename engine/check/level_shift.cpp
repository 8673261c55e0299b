#include "engine/check/level_shift.h"

#include <algorithm>
#include <vector>

namespace {

// Levels are eight times a block's mean. The smallest shift looked for, of
// about eighteen levels, clearer than the edges of photos' own along their
// rows of MCUs.
constexpr qint32 kSmallestShift = 140;
// A border that steps by two levels or more, and the shares of borders
// stepping so among those a shift moves and those beside them.
constexpr qint32 kStepLevel = 16;
constexpr double kStepShare = 0.4;
constexpr double kContrast = 0.15;
// The mean curvature, of a level, that counts as texture.
constexpr qint64 kTexture = 8;

// The curvature of the levels across the border between blocks a and b
// (b below or right of a), with a0 before a and b1 after b: the step
// there, less the mean of the steps beside it. A shift of every block from
// b on shows whole; a smooth gradient of the picture leaves nothing.
qint32 curvature(qint32 a0, qint32 a, qint32 b, qint32 b1)
{
    return (b - a) - ((a - a0) + (b1 - b)) / 2;
}

struct Borders {
    int cells = 0;
    std::vector<qint32> above; // per MCU in coding order; 0 where not measured
    std::vector<qint32> left;
};

qint32 levelAt(const ComponentLevels& c, int x, int y)
{
    const int high = c.cellsHigh * c.cellHeight;
    return c.at(std::clamp(x, 0, c.blocksWide() - 1), std::clamp(y, 0, high - 1));
}

Borders measure(const ComponentLevels& c)
{
    Borders b;
    b.cells = c.cellsWide * c.cellsHigh;
    b.above.assign(std::size_t(b.cells), 0);
    b.left.assign(std::size_t(b.cells), 0);
    for (int row = 0; row < c.cellsHigh; ++row) {
        for (int column = 0; column < c.cellsWide; ++column) {
            const int x0 = column * c.cellWidth;
            const int y0 = row * c.cellHeight;
            qint64 above = 0;
            for (int x = x0; x < x0 + c.cellWidth && y0 > 0; ++x)
                above += curvature(levelAt(c, x, y0 - 2), levelAt(c, x, y0 - 1), levelAt(c, x, y0), levelAt(c, x, y0 + 1));
            qint64 left = 0;
            for (int y = y0; y < y0 + c.cellHeight && x0 > 0; ++y)
                left += curvature(levelAt(c, x0 - 2, y), levelAt(c, x0 - 1, y), levelAt(c, x0, y), levelAt(c, x0 + 1, y));
            const std::size_t i = std::size_t(row) * std::size_t(c.cellsWide) + std::size_t(column);
            b.above[i] = qint32(above / c.cellWidth);
            b.left[i] = qint32(left / c.cellHeight);
        }
    }
    return b;
}

// Running counts of the borders above that step up (or down) by at least
// `threshold`.
std::vector<int> runningCounts(const std::vector<qint32>& above, qint32 threshold, int sign)
{
    std::vector<int> counts(above.size() + 1, 0);
    for (std::size_t i = 0; i < above.size(); ++i)
        counts[i + 1] = counts[i] + (sign * above[i] >= threshold ? 1 : 0);
    return counts;
}

double share(const std::vector<int>& counts, qint64 from, qint64 to)
{
    from = std::max<qint64>(from, 0);
    to = std::min<qint64>(to, qint64(counts.size()) - 1);
    return to > from ? double(counts[std::size_t(to)] - counts[std::size_t(from)]) / double(to - from) : 0;
}

qint32 medianOf(std::vector<qint32> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

qint32 medianBetween(const std::vector<qint32>& values, qint64 from, qint64 to)
{
    return medianOf(std::vector<qint32>(values.begin() + from, values.begin() + to));
}

// How clearly the borders show a shift from the MCU at `column` of `row`
// on, in the direction `sign`: the least of the steps above the rest of
// the row, above the next row up to the column and left of the MCU, less
// the largest step above the MCUs beside them. The picture's own edges
// seldom step alike on all three while keeping flat beside them.
qint32 shiftClarity(const Borders& b, int width, int row, int column, int sign)
{
    const qint64 first = qint64(row) * width;
    const qint64 next = first + width;
    const qint32 rest = sign * medianBetween(b.above, first + column, next);
    const qint32 nextStart = sign * medianBetween(b.above, next, next + column);
    const qint32 side = sign * b.left[std::size_t(first + column)];
    const qint32 rowStart = std::abs(medianBetween(b.above, first, first + column));
    const qint32 nextRest = std::abs(medianBetween(b.above, next + column, next + width));
    return std::min({rest, nextStart, side}) - std::max(rowStart, nextRest);
}

// Whether the borders beside the shift's have texture of their own: over
// flat drawn areas, whose edges may step at MCU borders, a drawn edge and
// a shift look alike.
bool textureBeside(const Borders& b, qint64 first, qint64 next, int width, int column)
{
    qint64 sum = 0;
    for (qint64 i = first; i < first + column; ++i)
        sum += std::abs(b.above[std::size_t(i)]);
    for (qint64 i = next + column; i < next + width; ++i)
        sum += std::abs(b.above[std::size_t(i)]);
    return sum >= kTexture * width;
}

// Whether the borders around the MCU at `column` of `row` show a shift
// from it on: most of the borders a shift moves step in its direction,
// clearly more than those beside them, and clearly by a like amount, while
// those beside keep the picture's texture.
bool shiftsFrom(const Borders& b, const std::vector<int>& counts, int width, int row, int column, int sign)
{
    const qint64 first = qint64(row) * width;
    const qint64 next = first + width;
    const double inside = std::min(share(counts, first + column, next), share(counts, next, next + column));
    const double beside = std::max(share(counts, first, first + column), share(counts, next + column, next + width));
    return inside >= kStepShare && inside - beside >= kContrast
        && shiftClarity(b, width, row, column, sign) >= kSmallestShift && textureBeside(b, first, next, width, column);
}

} // namespace

bool levelShiftInCodingOrder(const ComponentLevels& component)
{
    const int width = component.cellsWide;
    if (width < 5 || component.cellsHigh < 3)
        return false;
    const Borders b = measure(component);
    for (int sign : {1, -1}) {
        const std::vector<int> counts = runningCounts(b.above, kStepLevel, sign);
        for (int row = 1; row + 1 < component.cellsHigh; ++row) {
            // Two MCUs at least on each side of the column, so that an edge
            // of the picture along a row is not taken for a shift from its
            // start or end.
            for (int column = 2; column + 2 <= width; ++column) {
                if (shiftsFrom(b, counts, width, row, column, sign))
                    return true;
            }
        }
    }
    return false;
}
