/*
 * Reads the metadata of a JPEG for test comparisons. A shared walk lists every segment between the
 * SOI and the first SOS. The public functions filter that list for APP and COM segments, check
 * that no metadata follows a table segment, and find input segments that an output no longer
 * holds. describeSegments turns segments into lines for failure messages.
 */
#include "metadata_segments.h"

namespace fixture {

namespace {

constexpr quint8 kSos = 0xDA;
constexpr quint8 kCom = 0xFE;

quint8 byteAt(const QByteArray& bytes, int pos)
{
    return quint8(bytes.at(pos));
}

bool isMetadataCode(quint8 code)
{
    return (code >= 0xE0 && code <= 0xEF) || code == kCom;
}

// Every segment from the SOI up to the first SOS, walked by the length
// fields; the walk stops early at bytes that are no marker or at a segment
// running past the end.
QVector<MetadataSegment> segmentsBeforeScan(const QByteArray& jpeg)
{
    QVector<MetadataSegment> segments;
    // Without an SOI at the start, the result is empty.
    if (jpeg.size() < 2 || byteAt(jpeg, 0) != 0xFF || byteAt(jpeg, 1) != 0xD8)
        return segments;
    int p = 2;
    // The loop needs four bytes for the marker and the length field.
    while (p + 4 <= jpeg.size() && byteAt(jpeg, p) == 0xFF) {
        const quint8 code = byteAt(jpeg, p + 1);
        if (code == 0xFF) { // a fill byte before the marker
            ++p;
            continue;
        }
        if (code == kSos)
            break;
        // The length counts its own two bytes but not the marker, so a segment spans 2 + length
        // bytes. For example, a length of 16 gives 18 bytes.
        const int length = byteAt(jpeg, p + 2) << 8 | byteAt(jpeg, p + 3);
        // A length below 2 is impossible, and a segment running past the end is cut off; either
        // one ends the walk.
        if (length < 2 || p + 2 + length > jpeg.size())
            break;
        segments.append({code, jpeg.mid(p, 2 + length)});
        p += 2 + length;
    }
    return segments;
}

} // namespace

QVector<MetadataSegment> metadataSegments(const QByteArray& jpeg)
{
    QVector<MetadataSegment> segments;
    for (const MetadataSegment& segment : segmentsBeforeScan(jpeg)) {
        if (isMetadataCode(segment.code))
            segments.append(segment);
    }
    return segments;
}

bool metadataAheadOfTables(const QByteArray& jpeg)
{
    bool tablesSeen = false;
    for (const MetadataSegment& segment : segmentsBeforeScan(jpeg)) {
        const bool metadata = isMetadataCode(segment.code);
        if (metadata && tablesSeen)
            return false;
        // Once any table or frame segment has been seen, every later APP or COM segment makes the
        // result false.
        tablesSeen = tablesSeen || !metadata;
    }
    return true;
}

bool isMpfIndex(const MetadataSegment& segment)
{
    // Bytes 4 to 7 are the first body bytes, after the marker and the length field.
    return segment.code == 0xE2 && segment.bytes.mid(4, 4) == QByteArray("MPF\0", 4);
}

QVector<MetadataSegment> lostMetadataSegments(const QByteArray& input, const QByteArray& output)
{
    const QVector<MetadataSegment> kept = metadataSegments(output);
    QVector<MetadataSegment> lost;
    int next = 0;
    for (const MetadataSegment& segment : metadataSegments(input)) {
        if (isMpfIndex(segment))
            continue;
        // The search starts after the previous match, which keeps the order. A segment that is not
        // found does not move `next`. For example, with input A, B, C and output A, C, only B is
        // lost.
        int at = next;
        while (at < kept.size() && kept[at].bytes != segment.bytes)
            ++at;
        if (at == kept.size()) {
            lost.append(segment);
            continue;
        }
        next = at + 1;
    }
    return lost;
}

QStringList describeSegments(const QVector<MetadataSegment>& segments)
{
    QStringList lines;
    for (const MetadataSegment& segment : segments)
        lines.append(QString("%1 (%2 bytes) %3")
                         .arg(segment.code, 2, 16)
                         .arg(segment.bytes.size())
                         .arg(QString::fromLatin1(segment.bytes.mid(4, 12).toHex())));
    return lines;
}

} // namespace fixture
