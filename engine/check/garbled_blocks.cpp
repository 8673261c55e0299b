#include "engine/check/garbled_blocks.h"

#include <algorithm>

namespace {

// The share of a component's blocks whose detail is taken as the picture's
// own, and how many times the most of it a garbled block holds at least.
constexpr double kOwnDetailShare = 0.99;
constexpr double kGarbledDetailFactor = 2;

// The detail of all `blocks` but the most detailed hundredth.
quint16 ownDetail(std::vector<quint16>& blocks)
{
    const auto own = blocks.begin() + std::ptrdiff_t(kOwnDetailShare * double(blocks.size() - 1));
    std::nth_element(blocks.begin(), own, blocks.end());
    return *own;
}

} // namespace

DetailPeak detailPeakOf(const ComponentLevels& c)
{
    DetailPeak peak;
    if (!c.hasDetail())
        return peak;
    std::vector<quint16> all = c.detail;
    peak.most = *std::max_element(all.begin(), all.end());
    quint16 own = ownDetail(all);
    // Where nearly every block is flat (a drawn picture's colour, in a few
    // icons on grey panels), the flat ones say nothing of the picture's own
    // detail, and its sharpest mark would stand out against them: it is
    // measured against the blocks with detail.
    if (own == 0) {
        all.erase(std::remove(all.begin(), all.end(), quint16(0)), all.end());
        if (!all.empty())
            own = ownDetail(all);
    }
    peak.standsOut = peak.most > 0 && double(peak.most) >= kGarbledDetailFactor * double(own);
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
