#include "engine/structure/kept_app_segments.h"

#include "engine/file_io/file_window.h"
#include "engine/structure/jpeg_markers.h"

#include <cstring>

namespace {

constexpr int kExifIdentifierSize = 6;
constexpr int kLongestIdentifier = 12;

// A TIFF header ("II" 2A 00 or "MM" 00 2A) whose first IFD, with its entry
// count, its entries and the link to the next IFD, lies inside the size bytes
// of the block at tiff.
bool hasValidTiffHeader(FileWindow& in, qint64 tiff, qint64 size)
{
    quint8 header[4];
    in.read(tiff, header, sizeof header);
    const bool little = header[0] == 'I' && header[1] == 'I' && header[2] == 0x2A && header[3] == 0;
    const bool big = header[0] == 'M' && header[1] == 'M' && header[2] == 0 && header[3] == 0x2A;
    if (!little && !big)
        return false;
    const qint64 ifd = little ? in.le32(tiff + 4) : in.be32(tiff + 4);
    if (ifd < 8 || ifd + 2 > size)
        return false;
    const qint64 entries = little ? in.le16(tiff + ifd) : in.be16(tiff + ifd);
    return ifd + 2 + 12 * entries + 4 <= size;
}

// Whether the segment's body starts with the identifier (size bytes, its
// terminating zero included).
bool hasIdentifier(FileWindow& in, qint64 markerPos, int length, const char* identifier, int size)
{
    if (length - 2 < size)
        return false;
    char read[kLongestIdentifier];
    in.read(markerPos + 4, read, std::size_t(size));
    return std::memcmp(read, identifier, std::size_t(size)) == 0;
}

bool isMpfIndex(FileWindow& in, qint64 markerPos, quint16 marker, int length)
{
    return marker == jpeg::kAPP2 && hasIdentifier(in, markerPos, length, "MPF", 4);
}

// Whether the segment's identifier names a kind the repair knows but its
// fixed fields do not hold; a segment the repair has no rule for is never
// found damaged here.
bool lacksFixedFields(FileWindow& in, qint64 markerPos, quint16 marker, int length)
{
    struct Kind {
        quint16 marker;
        const char* identifier;
        int identifierSize;
        int minLength;
        bool tiffFollows; // an EXIF block: the identifier is followed by a TIFF header
    };
    // Identifiers with their terminating zero bytes ("Exif" has two).
    static const Kind kKinds[] = {
        {jpeg::kAPP0, "JFIF", 5, 16, false},
        {jpeg::kAPP1, "Exif\0", kExifIdentifierSize, 2 + kExifIdentifierSize + 8, true},
        {jpeg::kAPP2, "ICC_PROFILE", 12, 16, false},
        {jpeg::kAPP14, "Adobe", 5, 14, false},
    };
    for (const Kind& kind : kKinds) {
        if (kind.marker != marker
            || !hasIdentifier(in, markerPos, length, kind.identifier, kind.identifierSize))
            continue;
        if (length < kind.minLength)
            return true;
        const qint64 tiff = markerPos + 4 + kExifIdentifierSize;
        return kind.tiffFollows && !hasValidTiffHeader(in, tiff, length - 2 - kExifIdentifierSize);
    }
    return false;
}

// Whether the segment's bytes lie inside the file and another marker (or a
// fill byte before one) follows them.
bool endsAtMarker(FileWindow& in, qint64 markerPos, int length)
{
    const qint64 end = markerPos + 2 + length;
    return length >= 2 && end + 2 <= in.size() && in.byteAt(end) == 0xFF && in.byteAt(end + 1) != 0;
}

} // namespace

bool isMetadataMarker(quint16 marker)
{
    return jpeg::isApp(marker) || marker == jpeg::kCOM;
}

bool isKeptAppSegment(FileWindow& in, qint64 markerPos, quint16 marker, int length)
{
    return isMetadataMarker(marker) && endsAtMarker(in, markerPos, length)
        && !isMpfIndex(in, markerPos, marker, length) && !lacksFixedFields(in, markerPos, marker, length);
}
