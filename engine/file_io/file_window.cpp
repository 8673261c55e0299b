/*
 * Serves positioned reads of a FILE stream from a refillable buffer. read copies from the window
 * when it covers the range. Otherwise it refills the window at the requested position through
 * fill, or goes to the stream through readDirect when the range is larger than the window. find
 * and findPair scan window by window, refilling as they advance, and byteAhead keeps a second
 * buffer so a distant look leaves the main window in place. Each fill and direct read compares
 * what fread delivered with what the size measured at construction promised, and sets
 * m_missedBytes on a shortfall.
 */
#include "engine/file_io/file_window.h"

#include "engine/file_io/byte_pair_search.h"
#include "platform/file_position.h"

#include <algorithm>
#include <cstring>
#include <limits>

FileWindow::FileWindow(FILE* file, std::size_t windowSize)
    : m_file(file), m_size(platform::streamSize(file)), m_window(std::max<std::size_t>(windowSize, 16))
{
}

void FileWindow::fill(qint64 start)
{
    m_windowStart = start;
    m_windowFilled = 0;
    // Bytes the file should hold from start: the window size clipped by the remaining size, and 0
    // at or past the end; e.g. window 65536, size 100000, start 90000 gives 10000.
    const std::size_t expected = std::size_t(std::max<qint64>(0, std::min<qint64>(qint64(m_window.size()), m_size - start)));
    // A failed seek leaves m_windowFilled at 0, so holds() is false everywhere and any expected
    // bytes count as missed.
    if (platform::seekTo(m_file, start))
        m_windowFilled = std::fread(m_window.data(), 1, m_window.size(), m_file);
    if (m_windowFilled < expected)
        m_missedBytes = true;
}

void FileWindow::readDirect(qint64 pos, quint8* dst, std::size_t length)
{
    std::size_t got = 0;
    if (platform::seekTo(m_file, pos))
        got = std::fread(dst, 1, length, m_file);
    if (got < length)
        m_missedBytes = true;
    // Zeroes whatever fread left unfilled, so the caller always gets length defined bytes.
    std::memset(dst + got, 0, length - got);
}

void FileWindow::read(qint64 pos, void* dst, std::size_t length)
{
    // Most reads of a scan lie inside the window.
    if (holds(pos) && pos + qint64(length) <= m_windowStart + qint64(m_windowFilled)) {
        std::memcpy(dst, m_window.data() + (pos - m_windowStart), length);
        return;
    }
    // Only the bytes that no read fills are zeroed: before 0, past the end,
    // and whatever a short read leaves.
    auto* out = static_cast<quint8*>(dst);
    if (pos < 0) {
        // Bytes of the request lying before offset 0, negated as unsigned so the negation cannot
        // overflow; e.g. pos -3, length 8 gives 3 zeros, then 5 bytes are read from 0.
        const std::size_t before = std::size_t(std::min<quint64>(0 - quint64(pos), length));
        std::memset(out, 0, before);
        out += before;
        length -= before;
        pos = 0;
    }
    if (length == 0)
        return;
    if (pos >= m_size) {
        std::memset(out, 0, length);
        return;
    }
    // Clips the request at the file end: pos 99998 of a 100000-byte file with length 4 gives 2
    // available, and the other 2 are zeroed.
    const std::size_t available = std::size_t(std::min<qint64>(qint64(length), m_size - pos));
    std::memset(out + available, 0, length - available);
    // A range larger than the window cannot be cached, so it is read straight from the stream and
    // the window stays as it was.
    if (available > m_window.size()) {
        readDirect(pos, out, available);
        return;
    }
    // The fast path above tested the unclipped length, so a read crossing the file end lands here
    // and reuses the window if the clipped range is inside it.
    const bool inside = m_windowStart >= 0 && pos >= m_windowStart
        && pos + qint64(available) <= m_windowStart + qint64(m_windowFilled);
    if (!inside)
        fill(pos);
    const qint64 offset = pos - m_windowStart;
    // After a refill, a short fread can leave less than available; usable takes what came, the
    // rest is zeroed, and fill has already recorded the miss.
    const std::size_t usable = std::size_t(std::max<qint64>(0, std::min<qint64>(qint64(available), qint64(m_windowFilled) - offset)));
    std::memcpy(out, m_window.data() + offset, usable);
    std::memset(out + usable, 0, available - usable);
}

qint64 FileWindow::find(quint8 value, qint64 from, qint64 end)
{
    // A negative start begins at 0, and the scan never passes the measured size.
    qint64 pos = std::max<qint64>(from, 0);
    const qint64 last = std::min(end, m_size);
    while (pos < last) {
        if (!holds(pos)) {
            fill(pos);
            // An empty refill means nothing more can be read, so the search stops and reports end.
            if (m_windowFilled == 0)
                break;
        }
        const qint64 offset = pos - m_windowStart;
        const qint64 stop = std::min<qint64>(last, m_windowStart + qint64(m_windowFilled));
        // Searches only the filled part of the window up to last; on a miss, pos moves to the
        // window's end and the next pass refills from there.
        const void* hit = std::memchr(m_window.data() + offset, value, std::size_t(stop - pos));
        if (hit)
            return m_windowStart + (static_cast<const quint8*>(hit) - m_window.data());
        pos = stop;
    }
    return end;
}

bool FileWindow::holds(qint64 pos) const
{
    // A start of -1 marks a window never filled, so no position is held before the first fill.
    return m_windowStart >= 0 && pos >= m_windowStart && pos < m_windowStart + qint64(m_windowFilled);
}

// Each window is searched up to its last byte but one, so that every pair
// tested lies inside it; the next window starts at that last byte.
qint64 FileWindow::findPair(const BytePair* pairs, int count, qint64 from, qint64 end)
{
    qint64 pos = std::max<qint64>(from, 0);
    const qint64 last = std::min(end, m_size);
    while (pos < last) {
        // Both bytes of a pair must be inside the window; otherwise it is refilled to start at
        // pos.
        if (!holds(pos) || !holds(pos + 1)) {
            fill(pos);
            if (!holds(pos))
                break;
        }
        const qint64 windowEnd = m_windowStart + qint64(m_windowFilled);
        const quint8* window = m_window.data();
        const quint8* at = window + (pos - m_windowStart);
        // Only a refill at pos that returned a single byte gets here, so pos is the file's last
        // byte or the read came back short; its pair is tested against a trailing 0.
        if (windowEnd == pos + 1) {
            // The last byte there is: what follows it reads as 0.
            const quint8 tail[2] = {*at, 0};
            return findBytePair(tail, tail + 1, pairs, count) == tail ? pos : end;
        }
        // Stops one short of the window end so p + 1 stays inside; e.g. a window [0, 65536) tests
        // p in [0, 65535), and the next window starts at 65535.
        const qint64 stop = std::min(last, windowEnd - 1);
        const quint8* stopAt = window + (stop - m_windowStart);
        const quint8* hit = findBytePair(at, stopAt, pairs, count);
        if (hit != stopAt)
            return pos + (hit - at);
        pos = stop;
    }
    return end;
}

quint8 FileWindow::byteAt(qint64 pos)
{
    if (holds(pos))
        return m_window[std::size_t(pos - m_windowStart)];
    // Outside the window, read supplies the byte and may move the window to pos; positions outside
    // the file give 0.
    quint8 value = 0;
    read(pos, &value, 1);
    return value;
}

quint8 FileWindow::byteAhead(qint64 pos)
{
    constexpr std::size_t kAheadWindow = 4096;
    // Bytes the main window holds, and positions outside the file, go through byteAt and leave the
    // ahead buffer untouched.
    if (holds(pos) || pos < 0 || pos >= m_size)
        return byteAt(pos);
    // Starting at -1 with nothing filled, the first call always misses; a miss refills the ahead
    // buffer from pos.
    if (pos < m_aheadStart || pos >= m_aheadStart + qint64(m_aheadFilled)) {
        m_ahead.resize(kAheadWindow);
        m_aheadStart = pos;
        m_aheadFilled = 0;
        const std::size_t expected = std::size_t(std::min<qint64>(qint64(kAheadWindow), m_size - pos));
        if (platform::seekTo(m_file, pos))
            m_aheadFilled = std::fread(m_ahead.data(), 1, kAheadWindow, m_file);
        if (m_aheadFilled < expected)
            m_missedBytes = true;
        // expected is at least 1 here, so an empty read is already recorded as missed.
        if (m_aheadFilled == 0)
            return 0;
    }
    return m_ahead[std::size_t(pos - m_aheadStart)];
}

quint16 FileWindow::be16(qint64 pos)
{
    quint8 b[2];
    read(pos, b, 2);
    // Big-endian: bytes 12 34 give 0x1234; a byte past the end contributes 0.
    return quint16(b[0] << 8 | b[1]);
}

quint32 FileWindow::be32(qint64 pos)
{
    quint8 b[4];
    read(pos, b, 4);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3];
}

quint16 FileWindow::le16(qint64 pos)
{
    quint8 b[2];
    read(pos, b, 2);
    // Little-endian: bytes FF D8 give 0xD8FF.
    return quint16(b[1] << 8 | b[0]);
}

quint32 FileWindow::le32(qint64 pos)
{
    quint8 b[4];
    read(pos, b, 4);
    return quint32(b[3]) << 24 | quint32(b[2]) << 16 | quint32(b[1]) << 8 | b[0];
}

QByteArray readWholeStream(FILE* file, qint64 limit)
{
    if (!file)
        return QByteArray();
    FileWindow window(file);
    // Refuses an empty stream, and any size above limit or above what an int-sized QByteArray can
    // hold.
    if (window.size() <= 0 || window.size() > std::min<qint64>(limit, std::numeric_limits<int>::max()))
        return QByteArray();
    QByteArray bytes(int(window.size()), '\0');
    window.read(0, bytes.data(), std::size_t(bytes.size()));
    // Any shortfall while reading discards the whole result.
    return window.missedBytes() ? QByteArray() : bytes;
}
