/*
 * Gathers an item's bytes by joining its extents in the order its location lists them. Before
 * anything is read, every extent is checked to lie inside the file, and their sum is checked
 * against the caller's limit.
 */
#include "item_data.h"

#include "engine/file_io/file_window.h"

QByteArray itemData(FileWindow& file, const ItemLocation& location, quint64 largest)
{
    const quint64 size = quint64(file.size());
    quint64 total = 0;
    for (const ItemExtent& extent : location.extents) {
        // Checking length against size minus offset, not offset plus length against size, keeps
        // the test from overflowing. A zero length is refused rather than resolved to the file's
        // end.
        if (extent.length == 0 || extent.offset > size || extent.length > size - extent.offset)
            return QByteArray();
        total += extent.length;
        if (total > largest)
            return QByteArray();
    }
    if (location.method != 0 || total == 0)
        return QByteArray();
    QByteArray data(int(total), '\0');
    int at = 0;
    for (const ItemExtent& extent : location.extents) {
        file.read(qint64(extent.offset), data.data() + at, std::size_t(extent.length));
        at += int(extent.length);
    }
    return data;
}
