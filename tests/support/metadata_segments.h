#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVector>

// The metadata segments of a JPEG as a test compares them: its APP and COM
// segments up to its first SOS.
namespace fixture {

struct MetadataSegment {
    quint8 code;      // E0 to EF, or FE
    QByteArray bytes; // the whole segment: FF, code, length field and body
};

// The APP and COM segments of the JPEG, in file order, found by walking its
// segments from the SOI by their length fields up to the first SOS; the walk
// stops early at bytes that are no marker or at a segment running past the
// end.
QVector<MetadataSegment> metadataSegments(const QByteArray& jpeg);

// Whether no APP or COM segment comes after a table or frame segment, up to
// the first SOS.
bool metadataAheadOfTables(const QByteArray& jpeg);

// Whether the segment is an MPF index (APP2 "MPF"), which names the offsets
// of its file's other pictures.
bool isMpfIndex(const MetadataSegment& segment);

// The input's metadata segments, MPF indexes aside, that the output does not
// hold byte for byte in the same order: each one is looked for among the
// output's segments after the one found for its predecessor.
QVector<MetadataSegment> lostMetadataSegments(const QByteArray& input, const QByteArray& output);

// One line per segment for a failure message: its code, its size and the
// first bytes of its body (the identifier of its kind).
QStringList describeSegments(const QVector<MetadataSegment>& segments);

} // namespace fixture
