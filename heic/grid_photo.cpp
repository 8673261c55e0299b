/*
 * Reads the primary image of a HEIF file as a grid: its descriptor, and the coded data and decoder
 * configuration of its tiles. readGridPhoto finds the meta box's children and takes the primary
 * item from pitm and its tiles from its dimg references in iref. It reads the descriptor and tile
 * data through iloc and itemData, and each tile's hvcC and ispe through the ipma associations that
 * itemProperties gathers. A missing box or reference, or a descriptor that cannot be read, gives
 * no photo.
 */
#include "grid_photo.h"

#include "box_walk.h"
#include "field_reader.h"
#include "item_locations.h"

#include <QHash>

namespace {

constexpr int kFullHeader = 12;

QByteArray itemData(const QByteArray& file, const BoxSpan& idat, const ItemLocation& location)
{
    // Construction method 0 counts extent offsets from the file's start, and method 1 from the
    // data after idat's 8-byte header. Any other method, or method 1 without an idat, gives no
    // data. With idat at 100, an extent at 0 of 8 bytes is bytes 108 to 116.
    const int from = location.method == 1 ? idat.start + 8 : 0;
    const quint64 end = location.method == 1 ? quint64(idat.end()) : quint64(file.size());
    if (location.method > 1 || (location.method == 1 && idat.size == 0))
        return QByteArray();
    QByteArray data;
    for (const ItemExtent& extent : location.extents) {
        const quint64 start = quint64(from) + extent.offset;
        // An extent that starts or ends past its range makes the whole item empty rather than
        // partial. Extents are joined in order.
        if (start > end || extent.length > end - start)
            return QByteArray();
        data += file.mid(int(start), int(extent.length));
    }
    return data;
}

// The items that a reference box of that type leads to from `from`.
QVector<quint32> referencedItems(const QByteArray& file, const BoxSpan& iref, quint32 from,
                                 const char* type)
{
    // Version 0 of iref uses 16-bit item IDs, any other version 32-bit. Only the first reference
    // box of that type from `from` counts, and one cut short gives nothing.
    const int idSize = quint8(readBigEndian(file, iref.start + 8, 1)) == 0 ? 2 : 4;
    for (const BoxSpan& ref : childBoxes(file, iref.start + kFullHeader, iref.end())) {
        FieldReader in(file, ref.start + 8, ref.end());
        if (file.mid(ref.start + 4, 4) != type || in.read(idSize) != from)
            continue;
        QVector<quint32> to;
        const quint64 count = in.read(2);
        for (quint64 i = 0; i < count && !in.failed(); ++i)
            to.append(quint32(in.read(idSize)));
        return in.failed() ? QVector<quint32>() : to;
    }
    return {};
}

struct Properties {
    QVector<BoxSpan> boxes;               // ipco's children, index 1 first
    QHash<quint32, QVector<int>> byItem;  // item -> property indices from 1
};

Properties itemProperties(const QByteArray& file, const BoxSpan& iprp)
{
    Properties properties;
    const BoxSpan ipco = childBox(file, iprp.start + 8, iprp.end(), "ipco");
    const BoxSpan ipma = childBox(file, iprp.start + 8, iprp.end(), "ipma");
    if (!ipco.size || !ipma.size)
        return properties;
    properties.boxes = childBoxes(file, ipco.start + 8, ipco.end());
    const int version = quint8(readBigEndian(file, ipma.start + 8, 1));
    // Bit 0 of the flags, in the last byte of the full header, widens indices from 7 to 15 bits.
    // The top bit of each index is masked off. A later entry for the same item replaces an earlier
    // one.
    const bool wide = (quint8(readBigEndian(file, ipma.start + 11, 1)) & 1) != 0;
    FieldReader in(file, ipma.start + kFullHeader, ipma.end());
    const quint64 entries = in.read(4);
    for (quint64 i = 0; i < entries && !in.failed(); ++i) {
        const auto item = quint32(in.read(version < 1 ? 2 : 4));
        const quint64 count = in.read(1);
        QVector<int> indices;
        for (quint64 a = 0; a < count && !in.failed(); ++a)
            indices.append(int(in.read(wide ? 2 : 1) & (wide ? 0x7FFF : 0x7F)));
        properties.byItem.insert(item, indices);
    }
    return properties;
}

// The first property of that type associated with the item; empty when none.
QByteArray propertyOf(const QByteArray& file, const Properties& properties, quint32 item, const char* type)
{
    // Indices count from 1, so 0 and those past ipco's children are skipped. The result is the
    // whole box with its header.
    for (const int index : properties.byItem.value(item)) {
        if (index < 1 || index > properties.boxes.size())
            continue;
        const BoxSpan box = properties.boxes[index - 1];
        if (file.mid(box.start + 4, 4) == type)
            return file.mid(box.start, box.size);
    }
    return QByteArray();
}

QSize ispeSize(const QByteArray& ispe)
{
    if (ispe.size() < 20)
        return QSize();
    // The 32-bit width and height come after the full header. Sizes that do not fit an int give a
    // null size.
    const quint32 width = readBigEndian(ispe, 12, 4);
    const quint32 height = readBigEndian(ispe, 16, 4);
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return QSize();
    return QSize(int(width), int(height));
}

// The grid descriptor: version 0, flags (bit 0: 32-bit sizes), rows and
// columns minus one, output width and height.
bool readGridDescriptor(const QByteArray& grid, GridPhoto* photo)
{
    if (grid.size() < 8 || grid[0] != 0)
        return false;
    // Rows and columns are stored minus one, so each lies in 1 to 256. Bytes 00 00 01 02 0F00 0870
    // give 2 rows, 3 columns, 3840 by 2160.
    const int sizeWidth = (quint8(grid[1]) & 1) ? 4 : 2;
    if (grid.size() < 4 + 2 * sizeWidth)
        return false;
    photo->rows = quint8(grid[2]) + 1;
    photo->columns = quint8(grid[3]) + 1;
    const quint32 width = readBigEndian(grid, 4, sizeWidth);
    const quint32 height = readBigEndian(grid, 4 + sizeWidth, sizeWidth);
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return false;
    photo->outputSize = QSize(int(width), int(height));
    return true;
}

quint32 primaryItem(const QByteArray& file, const BoxSpan& pitm)
{
    return readBigEndian(file, pitm.start + kFullHeader, quint8(readBigEndian(file, pitm.start + 8, 1)) == 0 ? 2 : 4);
}

} // namespace

std::optional<GridPhoto> readGridPhoto(const QByteArray& file)
{
    const BoxSpan meta = childBox(file, 0, file.size(), "meta");
    if (!meta.size)
        return std::nullopt;
    const int from = meta.start + kFullHeader;
    const BoxSpan pitm = childBox(file, from, meta.end(), "pitm");
    const BoxSpan iloc = childBox(file, from, meta.end(), "iloc");
    const BoxSpan iref = childBox(file, from, meta.end(), "iref");
    const BoxSpan iprp = childBox(file, from, meta.end(), "iprp");
    const BoxSpan idat = childBox(file, from, meta.end(), "idat");
    if (!pitm.size || !iloc.size || !iref.size || !iprp.size)
        return std::nullopt;
    const quint32 primary = primaryItem(file, pitm);
    const QHash<quint32, ItemLocation> locations = itemLocations(file, iloc);
    const QVector<quint32> tileItems = referencedItems(file, iref, primary, "dimg");
    GridPhoto photo;
    if (tileItems.isEmpty() || !locations.contains(primary)
        || !readGridDescriptor(itemData(file, idat, locations.value(primary)), &photo))
        return std::nullopt;
    const Properties properties = itemProperties(file, iprp);
    // The first tile sets the configuration and size, and uniformTiles is cleared once any tile's
    // hvcC or ispe differs from them.
    photo.tileConfig = propertyOf(file, properties, tileItems.first(), "hvcC");
    photo.tileSize = ispeSize(propertyOf(file, properties, tileItems.first(), "ispe"));
    for (const quint32 item : tileItems) {
        photo.uniformTiles = photo.uniformTiles
            && propertyOf(file, properties, item, "hvcC") == photo.tileConfig
            && ispeSize(propertyOf(file, properties, item, "ispe")) == photo.tileSize;
        // A tile without a location still gets an empty entry, which keeps the tiles in the order
        // of the dimg references.
        photo.tiles.append(locations.contains(item) ? itemData(file, idat, locations.value(item))
                                                    : QByteArray());
    }
    return photo;
}
