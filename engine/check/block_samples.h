#pragma once

#include <QtGlobal>

#include <array>

// One AC value of a block as the data code it: its place in zigzag order
// and its value in steps of its quantization table.
struct CodedCoefficient {
    int zigzag;
    int value;
};

// The AC values of one block, and how far they can take a sample from the
// block's mean, in sixteenths of a level: each value times its
// `BlockSampleBound::reachPerValue`, summed. `detail` sums them with
// `detailPerValue` instead (see fineDetail).
struct CodedBlock {
    CodedCoefficient values[63];
    int count = 0;
    qint64 reach = 0;
    qint64 detail = 0;
};

// What one unit of each AC value adds to a block's reach and to its detail,
// in zigzag order.
struct ValueWeights {
    const qint32* reach;
    const qint32* detail;
};

// The samples the blocks of one quantization table can decode to. An
// encoder codes samples of the sample range, and rounding a coefficient to
// its step moves each decoded sample by at most half that step times the
// coefficient's pattern there: a block that decodes further outside the
// range than all of them together (and than the overshoot an encoder may
// give saturated areas) holds values no encoder wrote. Only the values
// count, never how they were coded.
class BlockSampleBound {
public:
    BlockSampleBound() = default;
    // `zigzagSteps`: the table's 64 steps in the order the file holds them.
    explicit BlockSampleBound(const quint16* zigzagSteps);

    // The most one unit of each value moves a sample, in sixteenths of a
    // level (rounded up), in zigzag order.
    const qint32* reachPerValue() const { return m_reach.data(); }
    // The same with the detail each value adds.
    ValueWeights weights() const { return {m_reach.data(), m_detail.data()}; }

    // Whether the block of DC level `level` (its DC value times its step)
    // and AC values `block` decodes outside what samples of `precision`
    // bits allow.
    bool beyond(qint64 level, const CodedBlock& block, int precision) const
    {
        // Most blocks lie so far inside that their values cannot take any
        // sample out: they need no decode.
        if (clearlyInside(level, block.reach, precision))
            return false;
        return decodedBeyond(level, block, float(qint64(1) << (precision - 1)));
    }

    // Whether a block of DC level `level` whose AC values sum to `reach`
    // (each value's size times its reachPerValue) cannot take any sample
    // outside what samples of `precision` bits allow.
    bool clearlyInside(qint64 level, qint64 reach, int precision) const
    {
        const float middle = float(qint64(1) << (precision - 1));
        const float mean = float(level) / 8;
        const float most = float(reach) / 16;
        return mean - most >= -middle - m_allowance && mean + most <= middle - 1 + m_allowance;
    }

private:
    // The same, by the block's samples (less the middle of the range).
    bool decodedBeyond(qint64 level, const CodedBlock& block, float middle) const;

    std::array<float, 64> m_steps{};   // zigzag order
    std::array<qint32, 64> m_reach{};  // each step times its pattern's largest magnitude
    std::array<qint32, 64> m_detail{}; // the same times its pattern's sharpness
    float m_allowance = 0;             // the most rounding and overshoot take a sample out
};
