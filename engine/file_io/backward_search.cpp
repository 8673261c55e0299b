/*
 * Finds the highest position of a two-byte pair by reading the file in 64 KiB blocks from the
 * search start downwards, testing each block from its top.
 */
#include "engine/file_io/backward_search.h"

#include "engine/file_io/file_window.h"

#include <algorithm>
#include <vector>

qint64 findLastPair(FileWindow& file, qint64 from, qint64 lowest, quint8 first, quint8 second)
{
    constexpr qint64 kBlock = 64 * 1024;
    lowest = std::max<qint64>(lowest, 0);
    // One byte beyond a block is kept because a candidate o needs byte o + 1: a search from 100
    // with lowest 0 reads bytes 0 to 101.
    std::vector<quint8> block(std::size_t(kBlock) + 1);
    qint64 end = from; // highest candidate still to look at
    while (end >= lowest) {
        const qint64 start = std::max(lowest, end - kBlock + 1);
        const std::size_t count = std::size_t(end - start + 2);
        file.read(start, block.data(), count);
        for (qint64 o = end; o >= start; --o) {
            const std::size_t i = std::size_t(o - start);
            if (block[i] == first && block[i + 1] == second)
                return o;
        }
        // The next block ends just below this one and still reads this block's first byte, so a
        // pair that straddles two blocks is found.
        end = start - 1;
    }
    return -1;
}
