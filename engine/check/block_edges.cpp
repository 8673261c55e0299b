#include "engine/check/block_edges.h"

#include "engine/check/dct_basis.h"
#include "tables/quantization/quality_tables.h"

BlockEdgeWeights::BlockEdgeWeights(const quint16* zigzagSteps)
{
    const DctBasis& p = dctBasis();
    // Across a row only the patterns of horizontal frequency 0 have a mean,
    // at[0][x], the same at every place: the mean of row y of the pattern
    // of vertical frequency v is at[0][0] * at[v][y].
    const auto top = [&](int v) { return p.at[0][0] * (1.5f * p.at[v][0] - 0.5f * p.at[v][1]); };
    const auto bottom = [&](int v) { return p.at[0][0] * (1.5f * p.at[v][7] - 0.5f * p.at[v][6]); };
    m_dcTop = top(0);
    m_dcBottom = bottom(0);
    for (int i = 1; i < quant::kTableValues; ++i) {
        const int k = quant::detail::kZigzagToNatural[i];
        if (k % 8 != 0)
            continue;
        m_top[std::size_t(i)] = float(zigzagSteps[i]) * top(k / 8);
        m_bottom[std::size_t(i)] = float(zigzagSteps[i]) * bottom(k / 8);
    }
}
