#pragma once

#include "engine/check/block_samples.h"

#include <QtGlobal>

#include <array>
#include <optional>

// Of one component's blocks, per frequency, the two largest AC values (their
// size, in steps) and the block that holds the largest. Codes read out of
// step put values where they fall, and a value many times any other block's
// at its frequency is one of them, or a lone feature of the picture (a dot,
// a short line on a flat ground): it tells of garbled codes only where other
// evidence places damage.
class LoneValues {
public:
    // Takes the values of the block at `index`: most are no larger than the
    // next largest so far at their frequency, and are passed over at once.
    void take(const CodedBlock& block, qint64 index)
    {
        for (int i = 0; i < block.count; ++i) {
            const CodedCoefficient& value = block.values[i];
            const quint32 size = quint32(value.value < 0 ? -value.value : value.value);
            if (size > m_next[std::size_t(value.zigzag)])
                takeLarger(std::size_t(value.zigzag), size, index);
        }
    }
    // The block whose value stands furthest beyond every other block's at
    // its frequency, where one stands far enough; none otherwise.
    std::optional<qint64> loneBlock() const;

private:
    void takeLarger(std::size_t zigzag, quint32 size, qint64 index);

    std::array<quint32, 64> m_most{};
    std::array<quint32, 64> m_next{};
    std::array<qint64, 64> m_where{};
};
