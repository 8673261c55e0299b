/*
 * Walks a file laid out as a chain of length-prefixed HEVC units. The first slice is found by
 * scanning for the slice start words, and its four-byte length prefix sits just before the match.
 * walkUnitChain then hops from one prefix to the next and hands each unit whose body opens with a
 * slice start word to a callback. countHevcSlices uses the walk to record slice sizes and the
 * global slice count on the repair object. hevcSlicesAreContiguous checks that a given number of
 * slices sit back to back.
 */
#include "hevc_units.h"

#include "engine/file_io/file_window.h"
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "heic_state.h"

#include <algorithm>
#include <iterator>

namespace {

// Only a few bytes are read per unit; a small window keeps the jumps cheap.
constexpr std::size_t kChainWindow = 4096;
// Lengths are read only at positions that fit in 32 bits; the walk stops before it would pass
// this.
constexpr quint64 kMaxPos = 0xFFFFFFFFu;
// How many slice sizes countHevcSlices can store; slices beyond this are still counted, but their
// sizes are not kept.
constexpr int kStoredSizes = int(sizeof(jpg_repair::m_nalSizes) / sizeof(qint32));

bool stopRequested()
{
    return g_state.stopRequested.load(std::memory_order_relaxed) != 0;
}

} // namespace

bool isSliceStartWord(quint32 word)
{
    return std::find(std::begin(kSliceStartWords), std::end(kSliceStartWords), word)
        != std::end(kSliceStartWords);
}

// A prefix past 32-bit positions reads as 0; bigEndian must be exactly 1 for big-endian, and any
// other value reads little-endian.
quint32 readLength(FileWindow& file, quint64 pos, char bigEndian)
{
    if (pos > kMaxPos)
        return 0;
    return bigEndian == 1 ? file.be32(qint64(pos)) : file.le32(qint64(pos));
}

FirstSlice findFirstSlice(FileWindow& file, quint32 size, bool pollStop)
{
    FirstSlice first;
    const WordScanHit hit = scanForWords(file, 0, size,
        {kSliceStartWords[0], kSliceStartWords[1], kSliceStartWords[2], kSliceStartWords[3],
         kSliceStartWords[4]},
        pollStop);
    first.stopped = hit.status == WordScanHit::Stopped;
    // The match is the unit's first bytes, so its prefix is the four bytes before; a match in the
    // first four bytes has no room for one and counts as not found.
    if (hit.found() && hit.pos >= 4) {
        first.found = true;
        first.prefixPos = hit.pos - 4;
    }
    return first;
}

bool walkUnitChain(FileWindow& file, quint32 firstPrefix, quint32 size, char bigEndian,
                   bool pollStop, quint32* lastPos,
                   const std::function<bool(quint32, quint32)>& onSlice)
{
    // q is the current unit's body and length its size; starting with length 0 makes the first
    // prefix firstPrefix itself. E.g. a prefix at 100 holding 50 puts the body at 104 and the next
    // prefix at 154.
    quint64 q = firstPrefix;
    quint32 length = 0;
    bool completed = true;
    for (;;) {
        if (pollStop && stopRequested()) {
            completed = false;
            break;
        }
        if (q + length + 4 > kMaxPos)
            break;
        const quint64 prefix = q + length;
        length = readLength(file, prefix, bigEndian);
        q = prefix + 4;
        if (lastPos)
            *lastPos = quint32(q);
        // Units not opening with a slice start word are stepped over without a call; a callback
        // returning false ends the walk, which still counts as completed.
        if (isSliceStartWord(file.be32(qint64(q))) && !onSlice(quint32(prefix), length))
            break;
        if (q > size)
            break;
    }
    // False only when a polled stop request ended the walk.
    return completed;
}

bool countHevcSlices(jpg_repair& repair, FILE* file)
{
    // Per-file slice state is reset first, so a walk that stops early or finds no slice leaves no
    // stale sizes or count.
    std::fill(std::begin(repair.m_nalSizes), std::end(repair.m_nalSizes), 0);
    repair.m_nalIndex = 0;
    g_heicSliceCount = 0;
    FileWindow window(file, kChainWindow);
    const quint32 size = quint32(window.size());
    repair.m_heicFileSize = size;
    repair.m_heicPos = 0;
    const FirstSlice first = findFirstSlice(window, size, true);
    // A stop during the scan reports failure; a file without any slice succeeds with a count of
    // zero.
    if (first.stopped)
        return false;
    if (!first.found)
        return true;
    return walkUnitChain(window, first.prefixPos, size, char(repair.m_bigEndian), true,
        &repair.m_heicPos, [&repair](quint32, quint32 length) {
            // Each stored size includes the four-byte prefix.
            if (repair.m_nalIndex < kStoredSizes)
                repair.m_nalSizes[repair.m_nalIndex++] = qint32(length + 4);
            ++g_heicSliceCount;
            return true;
        });
}

bool hevcSlicesAreContiguous(FILE* file, int slices, char bigEndian)
{
    FileWindow window(file, kChainWindow);
    const quint32 size = quint32(window.size());
    const FirstSlice first = findFirstSlice(window, size, true);
    if (!first.found || first.stopped)
        return false;
    quint64 expected = first.prefixPos;
    int seen = 0;
    bool contiguous = true;
    walkUnitChain(window, first.prefixPos, size, bigEndian, false, nullptr,
        [&](quint32 prefixPos, quint32 length) {
            if (seen == slices)
                return false;
            // A gap or any unit between two slices moves the prefix off `expected`; e.g. a first
            // prefix at 200 with length 96 expects the next at 300.
            contiguous = prefixPos == expected && expected + 4 + length <= size;
            expected += quint64(length) + 4;
            ++seen;
            return contiguous;
        });
    // True only when exactly `slices` slices were seen, each following the last and ending inside
    // the file.
    return contiguous && seen == slices;
}
