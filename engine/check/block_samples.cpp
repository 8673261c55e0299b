#include "engine/check/block_samples.h"

#include "engine/check/block_detail.h"
#include "engine/check/dct_basis.h"
#include "tables/quantization/quality_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// Levels past the sample range a block's samples may reach beside the
// rounding of its values: room for an encoder that lets saturated samples
// overshoot to hide their ringing.
constexpr double kOvershootLevels = 48;

} // namespace

BlockSampleBound::BlockSampleBound(const quint16* zigzagSteps)
{
    const DctBasis& p = dctBasis();
    double rounding[8][8] = {};
    for (int i = 0; i < quant::kTableValues; ++i) {
        const int k = quant::detail::kZigzagToNatural[i];
        m_steps[std::size_t(i)] = float(zigzagSteps[i]);
        double largest = 0;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const double magnitude = std::fabs(double(p.at[k % 8][x]) * p.at[k / 8][y]);
                largest = std::max(largest, magnitude);
                rounding[y][x] += zigzagSteps[i] / 2.0 * magnitude;
            }
        }
        m_reach[std::size_t(i)] = qint32(std::ceil(zigzagSteps[i] * largest * 16));
    }
    m_detail = detailPerValue(m_reach.data());
    double most = 0;
    for (const auto& row : rounding)
        most = std::max(most, *std::max_element(std::begin(row), std::end(row)));
    m_allowance = float(most + kOvershootLevels);
}

namespace {

// row[x] += coefficient * pattern[x], for the eight columns.
void addPattern(float* row, float coefficient, const float* pattern)
{
    for (int x = 0; x < 8; ++x)
        row[x] += coefficient * pattern[x];
}

} // namespace

bool BlockSampleBound::decodedBeyond(qint64 level, const CodedBlock& block, float middle) const
{
    const DctBasis& p = dctBasis();
    // Rows first: each value adds its pattern to its row. Zigzag order
    // takes each row's values from its lowest frequency up, so every sum
    // adds its terms in one fixed order.
    float rows[8][8] = {};
    int rowsUsed = 1;
    addPattern(rows[0], float(level), p.at[0]);
    for (int i = 0; i < block.count; ++i) {
        const CodedCoefficient& value = block.values[i];
        const int k = quant::detail::kZigzagToNatural[value.zigzag];
        addPattern(rows[k / 8], float(value.value) * m_steps[std::size_t(value.zigzag)], p.at[k % 8]);
        rowsUsed |= 1 << (k / 8);
    }
    const float lowest = -middle - m_allowance;
    const float highest = middle - 1 + m_allowance;
    // The rows bound each column's samples: most blocks end here. A row
    // without values adds nothing to any sum, and is passed over.
    float spread[8] = {};
    for (int v = 1; v < 8; ++v) {
        if (rowsUsed & (1 << v)) {
            for (int x = 0; x < 8; ++x)
                spread[x] += std::fabs(rows[v][x]) * p.largest[v];
        }
    }
    bool inside = true;
    for (int x = 0; x < 8; ++x) {
        const float base = rows[0][x] * p.at[0][0];
        inside = inside && base - spread[x] >= lowest && base + spread[x] <= highest;
    }
    if (inside)
        return false;
    float samples[8][8] = {};
    for (int y = 0; y < 8; ++y) {
        for (int v = 0; v < 8; ++v) {
            if (rowsUsed & (1 << v))
                addPattern(samples[y], p.at[v][y], rows[v]);
        }
    }
    for (const auto& row : samples) {
        for (float sample : row) {
            if (sample < lowest || sample > highest)
                return true;
        }
    }
    return false;
}
