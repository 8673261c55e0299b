/*
 * Moves and reads stream positions through fseeko and ftello, which take off_t rather than long.
 */
#include "file_position.h"

#include <sys/types.h>

namespace platform {

bool seekTo(FILE* file, qint64 pos)
{
    // A negative position is refused before the off_t cast.
    return file && pos >= 0 && fseeko(file, off_t(pos), SEEK_SET) == 0;
}

bool seekToEnd(FILE* file)
{
    return file && fseeko(file, 0, SEEK_END) == 0;
}

qint64 positionOf(FILE* file)
{
    return file ? qint64(ftello(file)) : -1;
}

qint64 streamSize(FILE* file)
{
    if (!seekToEnd(file))
        return 0;
    const qint64 size = positionOf(file);
    // When the stream cannot seek back to its start, the size is reported as 0.
    return seekTo(file, 0) && size > 0 ? size : 0;
}

} // namespace platform
