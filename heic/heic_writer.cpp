/*
 * Appends a rebuilt file to an output stream and keeps the first failure: once m_ok is false every
 * later write is skipped, so callers check ok() once after a run of writes. copyRange streams a
 * range of another file through a buffer of at most 1 MiB. completeMdat seeks back to fill in the
 * size of an mdat header written before its data, then returns to the end. Write, seek and flush
 * failures set the repair state's fileFailed.
 */
#include "heic_writer.h"

#include "engine/file_io/file_window.h"
#include "engine/run/global_state.h"
#include "file_position.h"

#include <algorithm>
#include <vector>

namespace {

constexpr quint64 kCopyChunk = 1024 * 1024;

} // namespace

void HeicWriter::bytes(const void* data, std::size_t length)
{
    // A zero-length write succeeds even without a stream.
    if (!m_ok || length == 0)
        return;
    if (!m_out) {
        m_ok = false;
        return;
    }
    // A short write counts as a failure just as an error does.
    if (std::fwrite(data, 1, length, m_out) != length) {
        m_ok = false;
        g_state.fileFailed = 1;
        return;
    }
    m_written += length;
}

void HeicWriter::be16(quint16 value)
{
    const quint8 b[2] = {quint8(value >> 8), quint8(value)};
    bytes(b, sizeof b);
}

void HeicWriter::be32(quint32 value)
{
    const quint8 b[4] = {quint8(value >> 24), quint8(value >> 16), quint8(value >> 8), quint8(value)};
    bytes(b, sizeof b);
}

void HeicWriter::copyRange(FileWindow& file, quint64 start, quint64 length)
{
    // The buffer holds at most one chunk: a 300-byte range allocates 300 bytes, and an empty range
    // allocates nothing and skips the loop.
    std::vector<quint8> chunk(std::size_t(std::min(length, kCopyChunk)));
    for (quint64 done = 0; done < length && m_ok; done += chunk.size()) {
        const std::size_t part = std::size_t(std::min<quint64>(chunk.size(), length - done));
        file.read(qint64(start + done), chunk.data(), part);
        // Bytes the file held but that did not arrive are never written.
        if (file.missedBytes()) {
            m_ok = false;
            g_state.fileFailed = 1;
            return;
        }
        bytes(chunk.data(), part);
    }
}

bool HeicWriter::completeMdat(FILE* out, quint64 dataStart, quint64 dataEnd)
{
    // With data from 1000 to 5000, the size 4008 is written at 992. dataStart must be at least the
    // header size, and the box size must fit the header's 32-bit field.
    const quint64 boxSize = dataEnd - dataStart + kMdatHeaderSize;
    if (!out || dataStart < kMdatHeaderSize || dataEnd < dataStart || boxSize > 0xFFFFFFFFu)
        return false;
    HeicWriter writer(out);
    if (!platform::seekTo(out, qint64(dataStart - kMdatHeaderSize))) {
        g_state.fileFailed = 1;
        return false;
    }
    writer.be32(quint32(boxSize));
    // Returning to the end lets later writes append instead of overwriting the data.
    return writer.ok() && platform::seekToEnd(out);
}

bool HeicWriter::flush(FILE* out)
{
    if (!out)
        return false;
    if (std::fflush(out) == 0)
        return true;
    g_state.fileFailed = 1;
    return false;
}
