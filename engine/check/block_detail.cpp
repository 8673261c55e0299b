#include "engine/check/block_detail.h"

#include "tables/quantization/quality_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::array<qint32, 64> detailPerValue(const qint32* reachPerValue)
{
    // A value's sharpness is 2 - 2 cos(pi f / 8) along each direction, f
    // its frequency there; the reach is in sixteenths of a level.
    const double pi = std::acos(-1.0);
    std::array<qint32, 64> detail{};
    for (int i = 1; i < quant::kTableValues; ++i) {
        const int k = quant::detail::kZigzagToNatural[i];
        const double sharpness = 4 - 2 * std::cos(pi * (k % 8) / 8) - 2 * std::cos(pi * (k / 8) / 8);
        detail[std::size_t(i)] = qint32(std::lround(reachPerValue[i] * sharpness * 16));
    }
    return detail;
}

quint16 fineDetail(const CodedBlock& block)
{
    return quint16(std::min<qint64>(block.detail / 256, std::numeric_limits<quint16>::max()));
}
