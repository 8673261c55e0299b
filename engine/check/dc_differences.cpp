#include "engine/check/dc_differences.h"

#include "engine/check/entropy_reader.h"

#include <algorithm>

namespace {

// The value a block's first DC scan coded: its DC value in steps, without
// the bits later scans refine.
qint32 codedValue(const ComponentLevels& c, std::size_t index)
{
    const qint32 steps = c.levels[index] / std::max(1, c.dcStep);
    return steps >= 0 ? steps >> c.dcShift : -((-steps + (1 << c.dcShift) - 1) >> c.dcShift);
}

} // namespace

qint32 codedDcDifference(const ComponentLevels& c, int x, int y)
{
    const auto at = [&c](int blockX, int blockY) {
        return codedValue(c, std::size_t(blockY) * std::size_t(c.blocksWide()) + std::size_t(blockX));
    };
    const qint32 value = at(x, y);
    // Within an MCU its blocks follow one another row by row.
    if (x % c.cellWidth > 0)
        return value - at(x - 1, y);
    if (y % c.cellHeight > 0)
        return value - at(x + c.cellWidth - 1, y - 1);
    // An MCU's first block follows the last block of the MCU before it,
    // unless the data or an interval starts with it.
    const qint64 mcu = qint64(y / c.cellHeight) * c.cellsWide + x / c.cellWidth;
    if (mcu == 0 || (c.restartInterval > 0 && mcu % c.restartInterval == 0))
        return value;
    const int lastX = int((mcu - 1) % c.cellsWide) * c.cellWidth + c.cellWidth - 1;
    const int lastY = int((mcu - 1) / c.cellsWide) * c.cellHeight + c.cellHeight - 1;
    return value - at(lastX, lastY);
}

bool changeWithinCodeFits(qint32 coded, double move, double tolerance)
{
    const int size = valueSize(coded);
    if (size == 0)
        return false;
    // The coded value lies in [low, high] or [-high, -low].
    const double low = double(qint64(1) << (size - 1));
    const double high = double((qint64(1) << size) - 1);
    const double nearest = double(coded) - move - tolerance;
    const double furthest = double(coded) - move + tolerance;
    const auto meets = [&](double from, double to) { return nearest <= to && furthest >= from; };
    return meets(low, high) || meets(-high, -low);
}

