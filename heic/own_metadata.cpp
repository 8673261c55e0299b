#include "own_metadata.h"

#include "engine/file_io/file_window.h"
#include "exif_block.h"
#include "item_data.h"
#include "item_locations.h"
#include "surviving_description.h"

#include <QSet>
#include <QXmlStreamReader>

namespace {

const QByteArray kXmpContentType = QByteArrayLiteral("application/rdf+xml");
const QByteArray kExifMarker("Exif\0\0", 6);

// Larger items are none of a photo's metadata.
constexpr quint64 kMaxItemSize = 16 * 1024 * 1024;
// Bytes read from a block's start found in the data to find its end: a
// phone's or camera's Exif block or XMP packet is far smaller.
constexpr quint32 kBlockReadSize = 1024 * 1024;
// Markers tried inside one item whose offset was lost.
constexpr int kMostMarkersInItem = 8;

enum class Kind { Exif, Xmp };

bool isKind(const ItemEntry& entry, Kind kind)
{
    return kind == Kind::Exif ? entry.type == "Exif"
                              : entry.type == "mime" && entry.contentType == kXmpContentType;
}

OwnMetadataItem metadataItem(Kind kind, const QByteArray& data)
{
    return kind == Kind::Exif ? OwnMetadataItem{"Exif", QByteArray(), data}
                              : OwnMetadataItem{"mime", kXmpContentType, data};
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

// The item of that kind the photo's entries name for it: the first that
// describes the primary item or, with the references lost, the first.
// 0 when there is none.
quint32 describedItem(const SurvivingDescription& description, const QVector<ItemEntry>& entries, Kind kind)
{
    const bool referencesSurvive = !description.iref.isEmpty() && description.primary != 0;
    QSet<quint32> describing;
    if (referencesSurvive) {
        for (const quint32 item : itemsReferringTo(description.iref, "cdsc", description.primary))
            describing.insert(item);
    }
    for (const ItemEntry& entry : entries) {
        if (isKind(entry, kind) && (!referencesSurvive || describing.contains(entry.id)))
            return entry.id;
    }
    return 0;
}

// The Exif block an item holds behind an offset that was lost: the first
// of its markers whose TIFF structure holds.
QByteArray exifBehindLostOffset(const QByteArray& item)
{
    int marker = item.indexOf(kExifMarker);
    for (int tried = 0; marker >= 0 && tried < kMostMarkersInItem; ++tried) {
        const QByteArray block = exifItemAtMarker(item.mid(marker));
        if (!block.isEmpty())
            return block;
        marker = item.indexOf(kExifMarker, marker + 1);
    }
    return QByteArray();
}

QByteArray describedBlock(const QByteArray& data, Kind kind)
{
    if (kind == Kind::Xmp)
        return xmpIntact(data) ? data : QByteArray();
    return exifItemIntact(data) ? data : exifBehindLostOffset(data);
}

// The XMP packet that starts `bytes`, up to its end marker; empty when its
// end is not among them or it does not hold together.
QByteArray xmpPacket(const QByteArray& bytes)
{
    int end = -1;
    if (bytes.startsWith("<?xpacket")) {
        const int endMarker = bytes.indexOf("<?xpacket end=");
        const int close = endMarker < 0 ? -1 : bytes.indexOf("?>", endMarker);
        end = close < 0 ? -1 : close + 2;
    } else {
        const QByteArray closing = QByteArrayLiteral("</x:xmpmeta>");
        const int close = bytes.indexOf(closing);
        end = close < 0 ? -1 : close + closing.size();
    }
    const QByteArray packet = end < 0 ? QByteArray() : bytes.left(end);
    return xmpIntact(packet) ? packet : QByteArray();
}

// The block of that kind whose start lies at pos, read from the file.
QByteArray blockAt(FileWindow& damaged, quint32 pos, Kind kind)
{
    const quint32 length = quint32(qMin<qint64>(kBlockReadSize, damaged.size() - pos));
    QByteArray bytes(int(length), '\0');
    damaged.read(pos, bytes.data(), length);
    return kind == Kind::Exif ? exifItemAtMarker(bytes) : xmpPacket(bytes);
}

// The one block of that kind that its start proves, where the file no
// longer says where its items lie: starts inside a block already proven
// are part of it; two different blocks leave it open which is the photo's,
// and none is taken. False on a stop.
bool provenBlock(FileWindow& damaged, const QVector<quint32>& starts, Kind kind,
                 const std::function<bool()>& stopRequested, QByteArray* proven)
{
    quint64 provenEnd = 0;
    for (const quint32 start : starts) {
        if (stopRequested())
            return false;
        if (start < provenEnd)
            continue;
        const QByteArray block = blockAt(damaged, start, kind);
        if (block.isEmpty())
            continue;
        if (!proven->isEmpty()) {
            proven->clear();
            return true;
        }
        *proven = block;
        // An Exif item holds 4 bytes of offset before its marker.
        provenEnd = quint64(start) + quint64(block.size()) - (kind == Kind::Exif ? 4 : 0);
    }
    return true;
}

// The photo's block of one kind; empty when it has none that holds. False
// on a stop.
bool ownBlock(FileWindow& damaged, const SurvivingDescription& description, const QVector<ItemEntry>& entries,
              const QHash<quint32, ItemLocation>& locations, Kind kind,
              const std::function<bool()>& stopRequested, QByteArray* block)
{
    const quint32 item = describedItem(description, entries, kind);
    if (description.itemsDescribed() && (item == 0 || locations.contains(item))) {
        if (item == 0)
            return true;
        if (stopRequested())
            return false;
        *block = describedBlock(itemData(damaged, locations.value(item), kMaxItemSize), kind);
        return true;
    }
    return provenBlock(damaged, kind == Kind::Exif ? description.exifMarkers : description.xmpStarts, kind,
                       stopRequested, block);
}

} // namespace

std::optional<QVector<OwnMetadataItem>> readOwnMetadata(FileWindow& damaged, const SurvivingDescription& description,
                                                        const std::function<bool()>& stopRequested)
{
    const QVector<ItemEntry> entries = itemEntries(description.iinf);
    const QHash<quint32, ItemLocation> locations
        = itemLocations(description.iloc, BoxSpan{0, description.iloc.size()});
    QVector<OwnMetadataItem> items;
    for (const Kind kind : {Kind::Exif, Kind::Xmp}) {
        QByteArray block;
        if (!ownBlock(damaged, description, entries, locations, kind, stopRequested, &block))
            return std::nullopt;
        if (!block.isEmpty())
            items.append(metadataItem(kind, block));
    }
    return items;
}
