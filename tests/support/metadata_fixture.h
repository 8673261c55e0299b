#pragma once

#include <QByteArray>
#include <QVector>

// Metadata segments as cameras, phones and editors write them, for the tests
// of what a repaired photo keeps.
namespace fixture {

// An XMP packet in APP1 whose extended part (`extendedSize` bytes of XML)
// follows in APP1 segments of the extended-XMP form, at most 65,000 bytes
// each, as a phone stores a depth map and a second picture.
QVector<QByteArray> xmpWithExtension(int extendedSize);

// An ICC profile (the toolkit's sRGB profile) split into `chunks` APP2
// segments numbered 1 to chunks.
QVector<QByteArray> iccChunks(int chunks);

// An APP13 Photoshop 3.0 segment with an IPTC record holding a caption and
// keywords.
QByteArray iptcSegment(const QByteArray& caption, const QByteArray& keyword);

// An APP0 JFXX segment holding a thumbnail stored as a JPEG.
QByteArray jfxxSegment(const QByteArray& thumbnail);

// An APP14 Adobe segment declaring the YCbCr colour transform.
QByteArray adobeSegment();

// An APP2 MPF index naming the file's first picture (`firstSize` bytes) and
// a second one of `secondSize` bytes at `secondOffset`, counted from the
// index's TIFF header as the format does.
QByteArray mpfSegment(quint32 firstSize, quint32 secondSize, quint32 secondOffset);

// The JPEG with the segments inserted after its SOI and its JFIF header.
QByteArray withSegments(const QByteArray& jpeg, const QVector<QByteArray>& segments);

// The segments of a photo that carries every kind of metadata: JFXX with a
// thumbnail, EXIF in two APP1 segments (the first with its own thumbnail),
// XMP with an extended part in several segments, an ICC profile in three
// chunks, a maker's own APP5 segment, IPTC, Adobe and a comment.
// `thumbnail` is the EXIF thumbnail's JPEG.
QVector<QByteArray> everyKindOfMetadata(const QByteArray& thumbnail);

} // namespace fixture
