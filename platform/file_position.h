#pragma once

#include <QtGlobal>

#include <cstdio>

namespace platform {

// Positions in open streams, 64-bit on every platform, so files of 2 GiB and
// more are measured and reached as they are.

// Moves the stream to byte `pos` from its start; false when it cannot.
bool seekTo(FILE* file, qint64 pos);
// Moves the stream to its end; false when it cannot.
bool seekToEnd(FILE* file);
// The stream's position; -1 when it cannot be told.
qint64 positionOf(FILE* file);
// The size of the stream's file, with the stream left at its start; 0 when
// there is no stream or its size cannot be told.
qint64 streamSize(FILE* file);

} // namespace platform
