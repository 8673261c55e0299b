/*
 * Keeps each component's blocks' first-column AC values, and rebuilds a block's non-zero ones in
 * zigzag order as a CodedBlock for the edge weights to score.
 */
#include "engine/check/first_column_values.h"

void FirstColumnValues::reset(const std::vector<qint64>& blocksPerComponent)
{
    m_values.clear();
    for (qint64 blocks : blocksPerComponent)
        m_values.emplace_back(std::size_t(blocks), Values{});
}

BlockEdges FirstColumnValues::edges(const BlockEdgeWeights& weights, int component, qint64 block, qint64 level) const
{
    const Values& values = m_values[std::size_t(component)][std::size_t(block)];
    CodedBlock coded;
    // Starts at 1, skipping the DC place; places outside the first column, and zero values, are
    // left out.
    for (int zigzag = 1; zigzag < 64; ++zigzag) {
        const int index = kIndexAt[std::size_t(zigzag)];
        if (index >= 0 && values[std::size_t(index)] != 0)
            coded.values[coded.count++] = {zigzag, values[std::size_t(index)]};
    }
    return weights.edges(level, coded);
}
