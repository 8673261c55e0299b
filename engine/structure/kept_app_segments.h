#pragma once

#include <QtGlobal>

class FileWindow;

// An APP or COM marker: the segments that carry a photo's metadata.
bool isMetadataMarker(quint16 marker);

// The metadata segments a repaired image keeps: every APP segment (EXIF in
// one or more APP1 segments, XMP and extended XMP, ICC profile chunks, IPTC,
// JFIF and JFXX, Adobe, makers' own segments) and every COM segment that is
// intact, copied as it stands. A segment is intact when its bytes lie inside
// the file and a marker follows right after them (a damaged length field
// ends elsewhere), and when a kind the repair knows by its identifier holds
// its fixed fields: the JFIF header, an ICC chunk's numbering, the Adobe
// colour transform, an EXIF block's valid TIFF header. An MPF index is never
// kept: it gives the offsets of the file's other pictures, which the repaired
// image does not carry. `length` is the segment's length field.
bool isKeptAppSegment(FileWindow& in, qint64 markerPos, quint16 marker, int length);
