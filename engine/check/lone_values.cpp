#include "engine/check/lone_values.h"

#include <algorithm>

namespace {

// How many times the next largest value at its frequency (taken as one at
// least), and by how many steps, a value must exceed it to stand alone.
constexpr quint32 kLoneFactor = 8;
constexpr quint32 kLeastLoneGap = 4;

} // namespace

void LoneValues::takeLarger(std::size_t zigzag, quint32 size, qint64 index)
{
    if (size > m_most[zigzag]) {
        m_next[zigzag] = m_most[zigzag];
        m_most[zigzag] = size;
        m_where[zigzag] = index;
    } else {
        m_next[zigzag] = size;
    }
}

std::optional<qint64> LoneValues::loneBlock() const
{
    std::optional<qint64> lone;
    double furthest = 0;
    for (std::size_t k = 1; k < m_most.size(); ++k) {
        const quint32 next = std::max<quint32>(m_next[k], 1);
        if (m_most[k] < kLoneFactor * next || m_most[k] - m_next[k] < kLeastLoneGap)
            continue;
        const double ratio = double(m_most[k]) / next;
        if (ratio > furthest) {
            furthest = ratio;
            lone = m_where[k];
        }
    }
    return lone;
}
