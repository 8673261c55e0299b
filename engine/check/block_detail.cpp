#include "engine/check/block_detail.h"

#include "tables/quantization/quality_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// For each zigzag position, how sharply its pattern changes between
// neighbouring samples: 2 - 2 cos(pi f / 8) along each direction, f its
// frequency there.
std::array<double, quant::kTableValues> sharpnessPerValue()
{
    const double pi = std::acos(-1.0);
    std::array<double, quant::kTableValues> sharpness{};
    for (int i = 0; i < quant::kTableValues; ++i) {
        const int k = quant::detail::kZigzagToNatural[i];
        sharpness[std::size_t(i)] = 4 - 2 * std::cos(pi * (k % 8) / 8) - 2 * std::cos(pi * (k / 8) / 8);
    }
    return sharpness;
}

} // namespace

quint32 fineDetail(const CodedBlock& block, const qint32* reachPerValue)
{
    static const std::array<double, quant::kTableValues> sharpness = sharpnessPerValue();
    double detail = 0;
    for (int i = 0; i < block.count; ++i) {
        const CodedCoefficient& c = block.values[i];
        detail += std::abs(double(c.value)) * reachPerValue[c.zigzag] * sharpness[std::size_t(c.zigzag)];
    }
    // The reach is counted in sixteenths of a level.
    return quint32(std::min(detail / 16, double(0xFFFFFFFFu)));
}
