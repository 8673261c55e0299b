#include "engine/check/block_edges.h"

#include "engine/check/dct_basis.h"
#include "tables/quantization/quality_tables.h"

namespace {

// What one unit of the coefficient of vertical frequency v (and horizontal
// frequency 0) adds to each edge: the mean along the edge row of its
// pattern, carried half a sample outwards by its step to the row inside.
struct EdgeWeights {
    float top[8];
    float bottom[8];
};

const EdgeWeights& edgeWeights()
{
    static const EdgeWeights weights = [] {
        const DctBasis& p = dctBasis();
        EdgeWeights w{};
        // Across a row only the patterns of horizontal frequency 0 have a
        // mean: at[0][x], the same at every place.
        for (int v = 0; v < 8; ++v) {
            w.top[v] = p.at[0][0] * (1.5f * p.at[v][0] - 0.5f * p.at[v][1]);
            w.bottom[v] = p.at[0][0] * (1.5f * p.at[v][7] - 0.5f * p.at[v][6]);
        }
        return w;
    }();
    return weights;
}

} // namespace

BlockEdges blockEdges(qint64 level, const CodedBlock& block, const float* zigzagSteps)
{
    const EdgeWeights& w = edgeWeights();
    BlockEdges edges{float(level) * w.top[0], float(level) * w.bottom[0]};
    for (int i = 0; i < block.count; ++i) {
        const CodedCoefficient& value = block.values[i];
        const int k = quant::detail::kZigzagToNatural[value.zigzag];
        if (k % 8 != 0)
            continue;
        const float coefficient = float(value.value) * zigzagSteps[value.zigzag];
        edges.top += coefficient * w.top[k / 8];
        edges.bottom += coefficient * w.bottom[k / 8];
    }
    return edges;
}
