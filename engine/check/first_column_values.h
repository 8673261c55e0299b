#pragma once

#include "engine/check/block_edges.h"
#include "tables/quantization/quality_tables.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <vector>

// The AC values of each block's first column of frequencies, the only ones
// that reach its top and bottom edges (see BlockEdges), as the scans of a
// progressive frame give them: a band of values at a time, each first with
// its bits from `al` up, then a bit at a time below.
class FirstColumnValues {
public:
    static constexpr int kValues = 7;
    static constexpr qint64 kBytesPerBlock = kValues * qint64(sizeof(qint16));

    // Room for the blocks of each component, all values 0.
    void reset(const std::vector<qint64>& blocksPerComponent);
    bool empty() const { return m_values.empty(); }

    // Whether zigzag place `zigzag` lies in the first column.
    static bool holds(int zigzag) { return zigzag < 64 && kIndexAt[std::size_t(zigzag)] >= 0; }
    // The value at `zigzag` of a block, from the first scan of its band.
    void set(int component, qint64 block, int zigzag, int value)
    {
        at(component, block, zigzag) = qint16(std::clamp(value, -32767, 32767));
    }
    // A correction bit of 1 for the non-zero value at `zigzag`: it lies
    // `unit` further from 0.
    void refine(int component, qint64 block, int zigzag, int unit)
    {
        qint16& value = at(component, block, zigzag);
        value = qint16(std::clamp(value + (value > 0 ? unit : -unit), -32767, 32767));
    }

    // The edges of a block of DC level `level` (its DC value times its
    // step) with the values given so far.
    BlockEdges edges(const BlockEdgeWeights& weights, int component, qint64 block, qint64 level) const;

private:
    using Values = std::array<qint16, kValues>;
    // For each zigzag place, its index among the first column's values; -1
    // for the others.
    static constexpr std::array<int, 64> kIndexAt = [] {
        std::array<int, 64> index{};
        int next = 0;
        for (int i = 0; i < 64; ++i)
            index[std::size_t(i)] = i > 0 && quant::detail::kZigzagToNatural[i] % 8 == 0 ? next++ : -1;
        return index;
    }();
    qint16& at(int component, qint64 block, int zigzag)
    {
        return m_values[std::size_t(component)][std::size_t(block)][std::size_t(kIndexAt[std::size_t(zigzag)])];
    }

    std::vector<std::vector<Values>> m_values;
};
