/*
 * Measures the TIFF structure inside an Exif block and wraps a block that starts with the marker
 * as a HEIF Exif item. tiffBlockLength walks directories breadth-first through a shared Walk.
 * walkDirectory queues the next directory, and walkEntry queues sub-directories, records the
 * thumbnail and pushes the end past out-of-line values. Any damage makes the length 0, which both
 * item functions take as failure.
 */
#include "exif_block.h"

#include <QSet>
#include <QVector>

#include <algorithm>

namespace {

constexpr int kTiffHeaderSize = 8;
constexpr int kMarkerSize = 6; // "Exif" and two zero bytes
// More entries than this, or directories than that, are no Exif block's.
constexpr quint32 kMostEntries = 1000;
constexpr int kMostDirectories = 16;

constexpr quint16 kExifDirectoryTag = 0x8769;
constexpr quint16 kGpsDirectoryTag = 0x8825;
constexpr quint16 kInteropDirectoryTag = 0xA005;
constexpr quint16 kThumbnailOffsetTag = 0x0201;
constexpr quint16 kThumbnailLengthTag = 0x0202;

// Reads the TIFF structure's values in its own byte order; offsets count
// from its header.
class TiffBytes {
public:
    TiffBytes(const QByteArray& bytes, int tiff) : m_bytes(bytes), m_tiff(tiff) {}

    quint64 room() const { return quint64(m_bytes.size() - m_tiff); }
    bool bigEndian() const { return m_bytes.at(m_tiff) == 'M'; }

    // Takes bytes from the front for 'MM' and from the back for 'II', so 'II' bytes 34 12 at width
    // 2 read 0x1234. A byte at or past room() counts as 0 instead of being read.
    quint32 value(quint64 offset, int width) const
    {
        quint32 result = 0;
        for (int i = 0; i < width; ++i) {
            const quint64 at = offset + quint64(bigEndian() ? i : width - 1 - i);
            result = result << 8 | (at < room() ? quint8(m_bytes.at(m_tiff + int(at))) : 0u);
        }
        return result;
    }

private:
    const QByteArray& m_bytes;
    int m_tiff;
};

bool tiffHeaderAt(const QByteArray& bytes, int pos)
{
    const QByteArray header = bytes.mid(pos, 4);
    return header == QByteArray("II*\0", 4) || header == QByteArray("MM\0*", 4);
}

// Bytes per value of the TIFF field types 1 to 13; 0 for a type no Exif
// block uses, which is what a damaged entry shows.
int typeSize(quint32 type)
{
    static const int sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < sizeof sizes / sizeof *sizes ? sizes[type] : 0;
}

// `end` starts past the header and only grows. `pending` queues directory offsets, `seen` keeps a
// directory reached twice from being walked again, and `damaged` ends the walk.
struct Walk {
    explicit Walk(const TiffBytes& bytes) : tiff(bytes) {}

    const TiffBytes& tiff;
    quint64 end = kTiffHeaderSize;
    quint64 thumbnailOffset = 0;
    quint64 thumbnailLength = 0;
    QVector<quint64> pending;
    QSet<quint64> seen;
    bool damaged = false;
};

// Walks one entry: its value's end, and the directories and thumbnail it
// leads to.
void walkEntry(Walk& walk, quint64 entry)
{
    const TiffBytes& tiff = walk.tiff;
    const quint16 tag = quint16(tiff.value(entry, 2));
    const int unit = typeSize(tiff.value(entry + 2, 2));
    if (unit == 0) {
        walk.damaged = true;
        return;
    }
    // Above 4 bytes the value field is an offset to the data: count 3 of type 3 is 6 bytes, ending
    // at value + 6. The sums are 64-bit, so a huge count cannot wrap past the check.
    const quint64 size = quint64(tiff.value(entry + 4, 4)) * quint64(unit);
    const quint32 value = tiff.value(entry + 8, 4);
    if (size > 4) {
        // A value cut off by the block's end shows the block cut.
        if (value + size > tiff.room())
            walk.damaged = true;
        walk.end = std::max(walk.end, value + size);
    }
    if (tag == kExifDirectoryTag || tag == kGpsDirectoryTag || tag == kInteropDirectoryTag)
        walk.pending.append(value);
    else if (tag == kThumbnailOffsetTag)
        walk.thumbnailOffset = value;
    else if (tag == kThumbnailLengthTag)
        walk.thumbnailLength = value;
}

// Walks the directory at `directory` and queues the next one.
void walkDirectory(Walk& walk, quint64 directory)
{
    const TiffBytes& tiff = walk.tiff;
    const quint32 count = tiff.value(directory, 2);
    // `next` locates the following directory's offset: 3 entries at 8 put it at 8 + 2 + 36 = 46,
    // so the directory reaches 50.
    const quint64 next = directory + 2 + 12 * quint64(count);
    if (directory < kTiffHeaderSize || count == 0 || count > kMostEntries || next + 4 > tiff.room()) {
        walk.damaged = true;
        return;
    }
    walk.end = std::max(walk.end, next + 4);
    for (quint32 i = 0; i < count && !walk.damaged; ++i)
        walkEntry(walk, directory + 2 + 12 * quint64(i));
    // An offset of 0 ends the chain. The seen check in tiffBlockLength drops a repeated offset, so
    // a loop of directories ends.
    if (const quint32 following = tiff.value(next, 4))
        walk.pending.append(following);
}

} // namespace

quint32 tiffBlockLength(const QByteArray& bytes, int tiff)
{
    if (tiff < 0 || !tiffHeaderAt(bytes, tiff))
        return 0;
    const TiffBytes block(bytes, tiff);
    Walk walk(block);
    walk.pending.append(block.value(4, 4));
    while (!walk.pending.isEmpty() && !walk.damaged) {
        const quint64 directory = walk.pending.takeFirst();
        if (walk.seen.contains(directory))
            continue;
        walk.seen.insert(directory);
        if (walk.seen.size() > kMostDirectories)
            walk.damaged = true;
        else
            walkDirectory(walk, directory);
    }
    const quint64 thumbnailEnd = walk.thumbnailOffset + walk.thumbnailLength;
    // A thumbnail counts only with a non-zero length. It must then end within the bytes, and it
    // may lengthen the block past its last directory.
    if (walk.damaged || (walk.thumbnailLength > 0 && thumbnailEnd > block.room()))
        return 0;
    return quint32(std::max(walk.end, walk.thumbnailLength > 0 ? thumbnailEnd : 0));
}

bool exifItemIntact(const QByteArray& item)
{
    if (item.size() < 4 + kTiffHeaderSize)
        return false;
    const quint32 offset = quint32(quint8(item[0])) << 24 | quint32(quint8(item[1])) << 16
        | quint32(quint8(item[2])) << 8 | quint32(quint8(item[3]));
    // The bound keeps a whole 8-byte TIFF header inside the item. item.size() is at least 12 here,
    // so the subtraction stays non-negative.
    return offset <= quint32(item.size() - 4 - kTiffHeaderSize)
        && tiffBlockLength(item, 4 + int(offset)) > 0;
}

bool exifMarkerAt(const QByteArray& bytes, int marker)
{
    return marker >= 0 && bytes.mid(marker, kMarkerSize) == QByteArray("Exif\0\0", kMarkerSize)
        && tiffHeaderAt(bytes, marker + kMarkerSize);
}

QByteArray exifItemAtMarker(const QByteArray& bytes)
{
    const quint32 length = exifMarkerAt(bytes, 0) ? tiffBlockLength(bytes, kMarkerSize) : 0;
    if (length == 0)
        return QByteArray();
    QByteArray item;
    // Offset 6 skips the marker, putting the header at 4 + 6 = 10; a 26-byte TIFF structure gives
    // a 36-byte item.
    item.append(char(0)).append(char(0)).append(char(0)).append(char(kMarkerSize));
    return item + bytes.left(kMarkerSize + int(length));
}
