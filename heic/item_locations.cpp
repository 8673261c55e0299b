/*
 * Reads an iloc box's field widths from its header, then each item's entry through a FieldReader
 * bounded to the box. Each extent offset becomes absolute by adding the item's base offset. The
 * item loop ends at the first read that fails, so later items are not reached.
 */
#include "item_locations.h"

#include "field_reader.h"

namespace {

constexpr int kFullHeader = 12;

} // namespace

QHash<quint32, ItemLocation> itemLocations(const QByteArray& bytes, const BoxSpan& iloc)
{
    QHash<quint32, ItemLocation> items;
    // The version byte sits right after the box's size and type. The count field is 2 bytes wide
    // before version 2 and 4 bytes from version 2 on.
    const int version = quint8(readBigEndian(bytes, iloc.start + 8, 1));
    if (version > 2 || iloc.size < kFullHeader + 4)
        return items;
    FieldReader in(bytes, iloc.start + kFullHeader, iloc.end());
    const int sizes = int(in.read(1));
    const int more = int(in.read(1));
    // Each nibble gives a field width in bytes. For example, a sizes byte of 0x44 makes both
    // offsets and lengths 4 bytes wide.
    const int offsetSize = sizes >> 4;
    const int lengthSize = sizes & 15;
    const int baseSize = more >> 4;
    // The low nibble of the second byte is an index width only from version 1 on.
    const int indexSize = version >= 1 ? more & 15 : 0;
    const quint64 count = in.read(version < 2 ? 2 : 4);
    for (quint64 i = 0; i < count && !in.failed(); ++i) {
        const auto id = quint32(in.read(version < 2 ? 2 : 4));
        ItemLocation location;
        if (version >= 1)
            location.method = int(in.read(2) & 15);
        // This skips the data reference index, which the returned location does not carry.
        in.read(2);
        const quint64 base = in.read(baseSize);
        const quint64 extents = in.read(2);
        for (quint64 e = 0; e < extents && !in.failed(); ++e) {
            in.read(indexSize);
            const quint64 offset = in.read(offsetSize);
            location.extents.append({base + offset, in.read(lengthSize)});
        }
        // An item cut off partway through its extents is dropped rather than stored with only some
        // of them.
        if (!in.failed())
            items.insert(id, location);
    }
    return items;
}
