#include "engine/check/garbled_blocks.h"

#include <algorithm>

namespace {

// The share of a component's blocks whose detail is taken as the picture's
// own, and how many times the most of it a garbled block holds at least.
constexpr double kOwnDetailShare = 0.99;
constexpr double kGarbledDetailFactor = 2;

} // namespace

DetailPeak detailPeakOf(const ComponentLevels& c)
{
    DetailPeak peak;
    if (!c.hasDetail())
        return peak;
    std::vector<quint16> all = c.detail;
    const auto own = all.begin() + std::ptrdiff_t(kOwnDetailShare * double(all.size() - 1));
    std::nth_element(all.begin(), own, all.end());
    peak.most = *std::max_element(own, all.end());
    peak.standsOut = peak.most > 0 && double(peak.most) >= kGarbledDetailFactor * double(*own);
    return peak;
}

std::optional<qint64> firstGarbledMcu(const std::vector<ComponentLevels>& components, int columns)
{
    std::optional<qint64> first;
    for (const ComponentLevels& c : components) {
        if (c.codedAlone() || c.cellsWide != columns)
            continue;
        const DetailPeak peak = detailPeakOf(c);
        if (!peak.standsOut)
            continue;
        const std::size_t wide = std::size_t(c.blocksWide());
        for (std::size_t at = 0; at < c.detail.size(); ++at) {
            if (c.detail[at] != peak.most)
                continue;
            const int x = int(at % wide);
            const int y = int(at / wide);
            const qint64 mcu = qint64(y / c.cellHeight) * c.cellsWide + x / c.cellWidth;
            first = std::min(first.value_or(mcu), mcu);
        }
    }
    return first;
}
