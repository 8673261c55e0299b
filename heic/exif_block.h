#pragma once

#include <QByteArray>
#include <QtGlobal>

// The Exif block of a HEIF Exif item: a 4-byte offset from its end to the
// TIFF header, which the "Exif\0\0" marker usually precedes.

// The length of the TIFF structure whose header lies at `tiff`: up to the
// end of the farthest of its directories (the first one and those it leads
// to), their values and its thumbnail. 0 when its header, a directory or an
// entry's type is damaged, or a directory, value or the thumbnail reaches
// past the bytes.
quint32 tiffBlockLength(const QByteArray& bytes, int tiff);

// True when the item's offset leads to a TIFF structure that is whole
// inside the item.
bool exifItemIntact(const QByteArray& item);

// True when the "Exif\0\0" marker lies at `marker` with a TIFF header, in
// either byte order, right after it.
bool exifMarkerAt(const QByteArray& bytes, int marker);

// Bytes that the marker and the TIFF header after it take.
constexpr int kExifMarkerAndHeaderSize = 10;

// The Exif item whose marker starts `bytes`: the offset (6) to its TIFF
// header, the marker and the whole TIFF structure; empty when the marker,
// header or structure does not hold.
QByteArray exifItemAtMarker(const QByteArray& bytes);
