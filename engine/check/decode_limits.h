#pragma once

#include <QtGlobal>

#include <algorithm>

// Frames with more pixels than this are not decoded: the bound every check
// of a repaired photo keeps, JPEG and HEIC alike.
constexpr qint64 kMaxDecodedPixels = qint64(1) << 27;

// Coded pictures up to this many pixels together (4 megapixels) are always
// decoded. More, up to kMaxDecodedPixels, only where their coded data holds
// at least a byte for each 8 x 8 block, as a photo's data does (a phone's
// 12-megapixel photo holds about ten): as with the JPEG decode's memory and
// CPU time, a small file declaring large pictures gets no more work than a
// photo of its size.
constexpr qint64 kAlwaysDecodedPixels = qint64(1) << 22;
constexpr qint64 kPixelsPerCodedByte = 64;

// The pixels that coded data of `bytes` bytes may decode to.
constexpr qint64 decodedPixelsAllowed(qint64 bytes)
{
    return std::min(kMaxDecodedPixels, std::max(kAlwaysDecodedPixels, bytes * kPixelsPerCodedByte));
}
