#pragma once

#include <QtGlobal>

// Frames with more pixels than this are not decoded: the bound every check
// of a repaired photo keeps, JPEG and HEIC alike.
constexpr qint64 kMaxDecodedPixels = qint64(1) << 27;
