#include "engine/run/jpg_repair.h"

#include "engine/file_io/file_window.h"
#include "engine/run/global_state.h"
#include "platform/file_position.h"

#include <algorithm>
#include <cstring>

// The full 64-bit end position: a 32-bit one turns sizes of 2 GiB and more
// negative, and callers refuse such inputs by comparing with their limit.
qint64 jpg_repair::FileSize(FILE* file)
{
    return platform::streamSize(file);
}

int jpg_repair::ReadAt(FILE* file, quint64 offset, void* buffer, quint32 length)
{
    std::memset(buffer, 0, length);
    // Bytes the input held when it was measured must arrive.
    const bool held = file == g_state.inputFile && qint64(std::min<quint64>(offset, INT64_MAX)) < g_state.inputFileSize;
    const qint64 due = held ? std::min<qint64>(length, g_state.inputFileSize - qint64(offset)) : 0;
    if (offset > quint64(INT64_MAX) || !platform::seekTo(file, qint64(offset)))
        return due > 0 ? 0 : 1;
    // Byte-sized elements keep the bytes of a read cut short by the end of the file.
    const std::size_t got = std::fread(buffer, 1, length, file);
    return qint64(got) < due ? 0 : 1;
}
