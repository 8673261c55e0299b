#include "engine/check/moved_back_range.h"

#include <algorithm>

namespace {

// How far, in levels, a block's mean may lie past the sample range in a
// picture an encoder wrote, beside the rounding of its DC value.
constexpr double kMeanPastRange = 8;
// The fewest blocks past the range that show the picture was never moved.
constexpr int kFewestPastRange = 4;

} // namespace

bool movedBackPastRange(const ComponentLevels& c, qint64 first, float levels, double uncertainty)
{
    const qint64 mcus = qint64(c.cellsWide) * c.cellsHigh;
    const qint64 end = moveEnd(first, c.restartInterval, mcus);
    // The low bits a progressive picture's first DC scan left out may lie
    // anywhere up to their whole.
    const double unread = double(c.dcStep) * double((qint64(1) << c.dcShift) - 1) / 8;
    const double slack = uncertainty + kMeanPastRange + double(c.dcStep) / 16 + unread;
    const double middle = double(qint64(1) << (c.precision - 1));
    const double lowest = -middle - slack;
    const double highest = middle - 1 + slack;
    int past = 0;
    for (qint64 mcu = first + c.cellsWide; mcu < end; ++mcu) {
        const int left = int(mcu % c.cellsWide) * c.cellWidth;
        const int top = int(mcu / c.cellsWide) * c.cellHeight;
        for (int y = top; y < top + c.cellHeight; ++y) {
            for (int x = left; x < left + c.cellWidth; ++x) {
                const double mean = double(c.at(x, y)) / 8 - double(levels);
                if ((mean < lowest || mean > highest) && ++past >= kFewestPastRange)
                    return true;
            }
        }
    }
    return false;
}

qint64 moveEnd(qint64 first, qint64 interval, qint64 mcus)
{
    return interval > 0 ? std::min(mcus, (first / interval + 1) * interval) : mcus;
}
