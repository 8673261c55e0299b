#pragma once

#include "engine/file_io/file_window.h"

#include <cstdio>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

// Hands the JPEG library a file a buffer at a time, read through a
// FileWindow, so a decode holds no more of the file than that buffer
// besides its own memory. Past the file's end the library finds an end
// marker and a warning that the data ended, as with a file read whole; a
// read that delivers fewer bytes than the file held ends the decode as an
// error.
class JpegFileSource {
public:
    explicit JpegFileSource(FileWindow& file);
    JpegFileSource(const JpegFileSource&) = delete;
    JpegFileSource& operator=(const JpegFileSource&) = delete;

    // Makes the decoder read the file from its start.
    void attach(j_decompress_ptr cinfo);

private:
    static JpegFileSource& of(j_decompress_ptr cinfo);
    static void start(j_decompress_ptr cinfo);
    static boolean fill(j_decompress_ptr cinfo);
    static void skip(j_decompress_ptr cinfo, long count);
    static void finish(j_decompress_ptr cinfo);

    jpeg_source_mgr m_manager{}; // first, so the decoder's pointer to it is one to this
    FileWindow& m_file;
    qint64 m_next = 0; // file position of the byte after the buffer
    std::vector<JOCTET> m_buffer;
};
