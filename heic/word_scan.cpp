/*
 * Searches a byte range of a file for any of a set of 4-byte big-endian words, one block at a
 * time. A two-byte prefilter jumps to the places where a word can begin, and the whole word is
 * compared at each one. Every match goes to a callback that decides whether the search goes on;
 * scanForWords stops at the first match.
 */
#include "word_scan.h"

#include "engine/file_io/byte_pair_search.h"
#include "engine/file_io/file_window.h"
#include "engine/run/global_state.h"

#include <algorithm>
#include <vector>

namespace {

// Positions searched per read; each read takes 3 bytes more, so a word starting at a block's last
// position is compared whole.
constexpr quint32 kBlock = 256 * 1024;

quint32 wordAt(const quint8* p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

// The distinct first two bytes of the words, so the search can jump between
// the places where a word can begin.
BytePairs leadingPairs(std::initializer_list<quint32> words)
{
    BytePairs pairs;
    for (const quint32 word : words)
        addDistinctPair(pairs, {quint8(word >> 24), quint8(word >> 16), BytePair::SecondIs});
    return pairs;
}

// The byte pair matches only a word's first two bytes; the whole value is checked here.
bool isOneOf(quint32 value, std::initializer_list<quint32> words)
{
    return std::find(words.begin(), words.end(), value) != words.end();
}

} // namespace

WordScanHit::Status scanEachWord(FileWindow& file, quint32 from, quint32 limit,
                                 std::initializer_list<quint32> words, bool pollStop,
                                 const std::function<bool(quint32, quint32)>& onMatch)
{
    const auto stateStop = [pollStop] {
        // Without pollStop the check always answers no, so the search runs to the limit.
        return pollStop && g_state.stopRequested.load(std::memory_order_relaxed) != 0;
    };
    return scanEachWord(file, from, limit, words, stateStop, onMatch);
}

WordScanHit::Status scanEachWord(FileWindow& file, quint32 from, quint32 limit,
                                 std::initializer_list<quint32> words,
                                 const std::function<bool()>& stopRequested,
                                 const std::function<bool(quint32, quint32)>& onMatch)
{
    const BytePairs pairs = leadingPairs(words);
    // With no words there are no pairs, and nothing is read.
    if (pairs.isEmpty())
        return WordScanHit::NotFound;
    // No larger than the range needs: a small file gets a small buffer.
    std::vector<quint8> buffer(std::size_t(std::min<quint64>(kBlock, limit > from ? limit - from : 0)) + 3);
    // The counter is 64-bit, so adding a block past a limit near 4 GiB cannot wrap. From 0 to a
    // limit of 600 KiB, blocks start at 0, 256 KiB and 512 KiB, the last with 88 KiB of positions.
    for (quint64 start = from; start < limit; start += kBlock) {
        if (stopRequested())
            return WordScanHit::Stopped;
        const std::size_t positions = std::size_t(std::min<quint64>(kBlock, limit - start));
        file.read(qint64(start), buffer.data(), positions + 3);
        const quint8* const data = buffer.data();
        const quint8* const end = data + positions;
        for (const quint8* at = findBytePair(data, end, pairs.constData(), pairs.size()); at < end;
             at = findBytePair(at + 1, end, pairs.constData(), pairs.size())) {
            const quint32 value = wordAt(at);
            // A callback that returns false ends the search as Found; the match lies at the block
            // start plus the word's offset in the block.
            if (isOneOf(value, words) && !onMatch(quint32(start + quint64(at - data)), value))
                return WordScanHit::Found;
        }
    }
    return WordScanHit::NotFound;
}

WordScanHit scanForWords(FileWindow& file, quint32 from, quint32 limit,
                         std::initializer_list<quint32> words, bool pollStop)
{
    WordScanHit hit;
    // Keeps only the first match; with none, pos and word stay 0.
    hit.status = scanEachWord(file, from, limit, words, pollStop, [&hit](quint32 pos, quint32 word) {
        hit.pos = pos;
        hit.word = word;
        return false;
    });
    return hit;
}
