#include "own_metadata.h"

#include "box_at_tag.h"
#include "box_walk.h"
#include "engine/file_io/file_window.h"
#include "exif_block.h"
#include "item_locations.h"
#include "word_scan.h"

#include <QMap>
#include <QXmlStreamReader>

namespace {

const QByteArray kXmpContentType = QByteArrayLiteral("application/rdf+xml");

// Larger boxes are no item entry or item location box of a photo, larger
// items none of its metadata.
constexpr quint32 kMaxEntrySize = 4096;
constexpr quint32 kMaxIlocSize = 1024 * 1024;
constexpr quint64 kMaxItemSize = 16 * 1024 * 1024;
// Bytes read from an Exif marker found in the data to find its block's end.
constexpr quint32 kExifReadSize = 1024 * 1024;
// A file holds one iloc box and one Exif block; a few more are words of
// the data or blocks that do not hold together.
constexpr int kMostIlocTags = 8;
constexpr int kMostExifMarkers = 8;

// What a scan of the damaged file found: item entries, item location boxes
// and the positions of Exif markers followed by a TIFF header.
struct Sightings {
    QMap<quint32, OwnMetadataItem> entries; // Exif and XMP items by their ID
    QVector<QByteArray> ilocs;
    QVector<quint32> exifMarkers;
};

// An infe box (version 2 or 3) of an Exif item, or of a "mime" item of XMP.
void addEntry(const QByteArray& infe, Sightings* found)
{
    const int version = quint8(readBigEndian(infe, 8, 1));
    if (version < 2 || version > 3)
        return;
    const int idSize = version == 2 ? 2 : 4;
    const quint32 id = readBigEndian(infe, 12, idSize);
    const int typeAt = 12 + idSize + 2;
    OwnMetadataItem item;
    item.type = infe.mid(typeAt, 4);
    if (item.type == "mime") {
        const int nameEnd = infe.indexOf('\0', typeAt + 4);
        const int contentEnd = nameEnd < 0 ? -1 : infe.indexOf('\0', nameEnd + 1);
        item.contentType = contentEnd < 0 ? QByteArray() : infe.mid(nameEnd + 1, contentEnd - nameEnd - 1);
    }
    const bool metadata = item.type == "Exif" || (item.type == "mime" && item.contentType == kXmpContentType);
    if (metadata && !found->entries.contains(id))
        found->entries.insert(id, item);
}

void addBox(const QByteArray& box, QVector<QByteArray>* boxes)
{
    if (!box.isEmpty())
        boxes->append(box);
}

// True when the "Exif" word at pos begins a marker followed by a TIFF header.
bool exifMarkerIn(FileWindow& damaged, quint32 pos)
{
    QByteArray bytes(kExifMarkerAndHeaderSize, '\0');
    damaged.read(pos, bytes.data(), std::size_t(bytes.size()));
    return exifMarkerAt(bytes, 0);
}

std::optional<Sightings> scanDamaged(FileWindow& damaged)
{
    Sightings found;
    const quint32 size = quint32(qMin<qint64>(damaged.size(), 0xFFFFFFFF));
    const auto status = scanEachWord(damaged, 0, size, {fourCC("infe"), fourCC("iloc"), fourCC("Exif")}, true,
        [&](quint32 pos, quint32 word) {
            if (word == fourCC("infe"))
                addEntry(boxAtTag(damaged, pos, kMaxEntrySize), &found);
            else if (word == fourCC("iloc") && found.ilocs.size() < kMostIlocTags)
                addBox(boxAtTag(damaged, pos, kMaxIlocSize), &found.ilocs);
            else if (word == fourCC("Exif") && found.exifMarkers.size() < kMostExifMarkers
                     && exifMarkerIn(damaged, pos))
                found.exifMarkers.append(pos);
            return true;
        });
    if (status == WordScanHit::Stopped)
        return std::nullopt;
    return found;
}

// The item's bytes as its extents in the file hold them; empty when it is
// not stored in the file, an extent runs to the file's end unsaid (length
// 0) or past it, or the item is too large.
QByteArray itemBytes(FileWindow& damaged, const ItemLocation& location)
{
    const quint64 size = quint64(damaged.size());
    quint64 total = 0;
    for (const ItemExtent& extent : location.extents) {
        if (extent.length == 0 || extent.offset > size || extent.length > size - extent.offset)
            return QByteArray();
        total += extent.length;
        if (total > kMaxItemSize)
            return QByteArray();
    }
    if (location.method != 0 || total == 0)
        return QByteArray();
    QByteArray data(int(total), '\0');
    int at = 0;
    for (const ItemExtent& extent : location.extents) {
        damaged.read(qint64(extent.offset), data.data() + at, std::size_t(extent.length));
        at += int(extent.length);
    }
    return data;
}

// XMP is XML text: a zeroed or cut stretch breaks it.
bool xmpIntact(const QByteArray& data)
{
    if (data.contains('\0'))
        return false;
    QXmlStreamReader xml(data);
    bool element = false;
    while (!xml.atEnd())
        element = xml.readNext() == QXmlStreamReader::StartElement || element;
    return element && !xml.hasError();
}

// The first location of the item among the iloc boxes found.
ItemLocation locationOf(const Sightings& found, quint32 id)
{
    for (const QByteArray& iloc : found.ilocs) {
        const QHash<quint32, ItemLocation> locations = itemLocations(iloc, BoxSpan{0, iloc.size()});
        if (locations.contains(id))
            return locations.value(id);
    }
    return ItemLocation();
}

// The item of the first Exif block found by its marker whose TIFF
// structure holds.
OwnMetadataItem exifFromMarkers(FileWindow& damaged, const QVector<quint32>& markers)
{
    for (const quint32 marker : markers) {
        const quint32 length = quint32(qMin<qint64>(kExifReadSize, damaged.size() - marker));
        QByteArray bytes(int(length), '\0');
        damaged.read(marker, bytes.data(), length);
        const QByteArray item = exifItemAtMarker(bytes);
        if (!item.isEmpty())
            return {"Exif", QByteArray(), item};
    }
    return OwnMetadataItem();
}

} // namespace

std::optional<QVector<OwnMetadataItem>> readOwnMetadata(FileWindow& damaged)
{
    const std::optional<Sightings> found = scanDamaged(damaged);
    if (!found)
        return std::nullopt;
    QVector<OwnMetadataItem> items;
    bool exif = false;
    for (auto entry = found->entries.cbegin(); entry != found->entries.cend(); ++entry) {
        OwnMetadataItem item = entry.value();
        item.data = itemBytes(damaged, locationOf(*found, entry.key()));
        if (item.type == "Exif" ? !exifItemIntact(item.data) : !xmpIntact(item.data))
            continue;
        exif = exif || item.type == "Exif";
        items.append(item);
    }
    if (!exif) {
        const OwnMetadataItem scanned = exifFromMarkers(damaged, found->exifMarkers);
        if (!scanned.data.isEmpty())
            items.append(scanned);
    }
    return items;
}
