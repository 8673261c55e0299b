#pragma once

#include "engine/check/block_samples.h"

#include <QtGlobal>

#include <array>

// The samples along a block's top and bottom edge, each the mean of its
// edge row carried half a sample outwards by the step to the row inside it,
// in levels above the middle of the range: where two blocks meet, the top
// edge of the lower one less the bottom edge of the upper one is what the
// picture steps by at their border beyond its own slope there. Only the
// values of the block's first column of frequencies reach these means.
struct BlockEdges {
    float top;
    float bottom;
};

// What each value of a block, in steps of one quantization table, adds to
// its edges.
class BlockEdgeWeights {
public:
    BlockEdgeWeights() = default;
    // `zigzagSteps`: the table's 64 steps in the order the file holds them.
    explicit BlockEdgeWeights(const quint16* zigzagSteps);

    // The edges of the block of DC level `level` (its DC value times its
    // step) and AC values `block`.
    BlockEdges edges(qint64 level, const CodedBlock& block) const
    {
        BlockEdges edges{float(level) * m_dcTop, float(level) * m_dcBottom};
        for (int i = 0; i < block.count; ++i) {
            const std::size_t at = std::size_t(block.values[i].zigzag);
            edges.top += float(block.values[i].value) * m_top[at];
            edges.bottom += float(block.values[i].value) * m_bottom[at];
        }
        return edges;
    }

private:
    float m_dcTop = 0; // for a level, not a value in steps
    float m_dcBottom = 0;
    std::array<float, 64> m_top{}; // zigzag order; 0 beyond the first column
    std::array<float, 64> m_bottom{};
};
