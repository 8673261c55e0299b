/*
 * Feeds the JPEG library from a FileWindow through a jpeg_source_mgr whose callbacks are static
 * functions. Each callback recovers the object from cinfo->src. fill reads the next buffer from
 * m_next, and skip either moves within the buffer or advances m_next past it. attach must run
 * before decoding starts.
 */
#include "engine/check/jpeg_file_source.h"

#include <algorithm>

extern "C" {
#include <jerror.h>
}

namespace {

// Larger than the FileWindow's own window, so it reads each buffer straight
// into place.
constexpr std::size_t kBufferSize = 256 * 1024;

const JOCTET kEndMarker[2] = {0xFF, JPEG_EOI};

} // namespace

JpegFileSource::JpegFileSource(FileWindow& file) : m_file(file), m_buffer(kBufferSize)
{
    m_manager.init_source = start;
    m_manager.fill_input_buffer = fill;
    m_manager.skip_input_data = skip;
    // The library's own handling of a missing restart marker.
    m_manager.resync_to_restart = jpeg_resync_to_restart;
    m_manager.term_source = finish;
}

void JpegFileSource::attach(j_decompress_ptr cinfo)
{
    // An empty buffer makes the library's first read call fill, which starts at byte 0.
    m_next = 0;
    m_manager.next_input_byte = nullptr;
    m_manager.bytes_in_buffer = 0;
    cinfo->src = &m_manager;
}

JpegFileSource& JpegFileSource::of(j_decompress_ptr cinfo)
{
    // Valid because m_manager is the first member, and attach sets cinfo->src to it.
    return *reinterpret_cast<JpegFileSource*>(cinfo->src);
}

void JpegFileSource::start(j_decompress_ptr)
{
}

void JpegFileSource::finish(j_decompress_ptr)
{
}

boolean JpegFileSource::fill(j_decompress_ptr cinfo)
{
    JpegFileSource& self = of(cinfo);
    jpeg_source_mgr& manager = self.m_manager;
    const qint64 left = self.m_file.size() - self.m_next;
    if (left <= 0) {
        WARNMS(cinfo, JWRN_JPEG_EOF);
        // A fake end marker lets the library finish the image instead of waiting for bytes that
        // will never come.
        manager.next_input_byte = kEndMarker;
        manager.bytes_in_buffer = sizeof(kEndMarker);
        return TRUE;
    }
    const std::size_t count = std::size_t(std::min<qint64>(left, qint64(self.m_buffer.size())));
    self.m_file.read(self.m_next, self.m_buffer.data(), count);
    if (self.m_file.missedBytes())
        ERREXIT(cinfo, JERR_FILE_READ);
    self.m_next += qint64(count);
    manager.next_input_byte = self.m_buffer.data();
    manager.bytes_in_buffer = count;
    return TRUE;
}

// Bytes past the buffer are skipped by reading on from after them.
void JpegFileSource::skip(j_decompress_ptr cinfo, long count)
{
    jpeg_source_mgr& manager = of(cinfo).m_manager;
    if (count <= 0)
        return;
    if (std::size_t(count) <= manager.bytes_in_buffer) {
        manager.next_input_byte += count;
        manager.bytes_in_buffer -= std::size_t(count);
        return;
    }
    // With 100 bytes buffered and a count of 250, m_next moves on by 150, and the emptied buffer
    // makes the next fill read from there.
    of(cinfo).m_next += qint64(std::size_t(count) - manager.bytes_in_buffer);
    manager.bytes_in_buffer = 0;
}
