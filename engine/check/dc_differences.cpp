#include "engine/check/dc_differences.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The value a block's first DC scan coded: its DC value in steps, without
// the bits later scans refine.
qint32 codedValue(const ComponentLevels& c, std::size_t index)
{
    const qint32 steps = c.levels[index] / std::max(1, c.dcStep);
    return steps >= 0 ? steps >> c.dcShift : -((-steps + (1 << c.dcShift) - 1) >> c.dcShift);
}

// The size category of a DC difference: how many bits its magnitude takes.
int category(qint32 value)
{
    int bits = 0;
    for (quint32 magnitude = quint32(std::abs(value)); magnitude != 0; magnitude >>= 1)
        ++bits;
    return bits;
}

} // namespace

std::vector<qint32> codedDcDifferences(const ComponentLevels& c)
{
    std::vector<qint32> differences(c.levels.size(), 0);
    const qint64 mcus = qint64(c.cellsWide) * c.cellsHigh;
    qint32 previous = 0;
    for (qint64 mcu = 0; mcu < mcus; ++mcu) {
        if (c.restartInterval > 0 && mcu % c.restartInterval == 0)
            previous = 0;
        const int left = int(mcu % c.cellsWide) * c.cellWidth;
        const int top = int(mcu / c.cellsWide) * c.cellHeight;
        for (int y = top; y < top + c.cellHeight; ++y) {
            for (int x = left; x < left + c.cellWidth; ++x) {
                const std::size_t index = std::size_t(y) * std::size_t(c.blocksWide()) + std::size_t(x);
                const qint32 value = codedValue(c, index);
                differences[index] = value - previous;
                previous = value;
            }
        }
    }
    return differences;
}

bool changeWithinCodeFits(qint32 coded, double move, double tolerance)
{
    const int size = category(coded);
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

