#include "own_thumbnail.h"

#include "box_walk.h"
#include "item_data.h"
#include "item_locations.h"
#include "surviving_description.h"

namespace {

// Larger items are no thumbnail.
constexpr quint64 kMaxThumbnailSize = 4 * 1024 * 1024;

// NAL units, each behind its 4-byte length, fill the data to its end; each
// unit's header has its forbidden bit clear and at least one is a coded
// slice.
bool codedUnits(const QByteArray& data)
{
    bool slice = false;
    qint64 pos = 0;
    while (pos + 4 < data.size()) {
        const quint32 length = readBigEndian(data, int(pos), 4);
        const int header = int(pos) + 4;
        if (length < 2 || quint64(length) > quint64(data.size() - header) || (quint8(data[header]) & 0x80) != 0)
            return false;
        slice = slice || (quint8(data[header]) >> 1) < 32;
        pos = header + qint64(length);
    }
    return slice && pos == data.size();
}

bool hevcEntry(const QVector<ItemEntry>& entries, quint32 id)
{
    for (const ItemEntry& entry : entries) {
        if (entry.id == id)
            return entry.type == "hvc1";
    }
    return false;
}

} // namespace

OwnThumbnail readOwnThumbnail(FileWindow& damaged, const SurvivingDescription& description)
{
    if (!description.itemsDescribed() || description.primary == 0)
        return OwnThumbnail();
    const QVector<quint32> thumbnails = itemsReferringTo(description.iref, "thmb", description.primary);
    if (thumbnails.isEmpty() || !hevcEntry(itemEntries(description.iinf), thumbnails.first()))
        return OwnThumbnail();
    const QHash<quint32, ItemLocation> locations
        = itemLocations(description.iloc, BoxSpan{0, description.iloc.size()});
    const quint32 id = thumbnails.first();
    const QByteArray data = itemData(damaged, locations.value(id), kMaxThumbnailSize);
    return codedUnits(data) ? OwnThumbnail{id, data} : OwnThumbnail();
}
