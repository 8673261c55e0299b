#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// The items of the source that a rebuilt file keeps: the tile items
// 1 .. tiles, whose extents its iloc box lists in the media data, and the
// grid item stored in idat.
struct KeptItems {
    quint32 tiles = 0;
    quint32 grid = 0;
    bool contains(quint32 id) const { return (id >= 1 && id <= tiles) || id == grid; }
};

// Copies of a source's item boxes (whole boxes, header included) that speak
// only of the kept items: the iinf box without the other items' entries, the
// iref box without references from or to them, the iprp box without their
// property associations. Sizes and counts are set to what remains. A box too
// short to hold its own header comes back unchanged.
QByteArray iinfWithItems(const QByteArray& iinf, const KeptItems& kept);
QByteArray irefWithItems(const QByteArray& iref, const KeptItems& kept);
QByteArray iprpWithItems(const QByteArray& iprp, const KeptItems& kept);

// The iprp box without the properties that no item is associated with, the
// associations renumbered to match; unchanged when it has no ipma box, its
// ipco box is not filled by whole properties or an ipma box cannot be read
// to its end.
QByteArray iprpWithUsedProperties(const QByteArray& iprp);

// One property box of an item and whether its association marks it
// essential.
struct ItemProperty {
    QByteArray box;
    bool essential = false;
};

// The properties a whole iprp box associates with `item`, in the order of
// its associations; none when its ipco box is not filled by whole
// properties, its first ipma box cannot be read to its end or an
// association names no property.
QVector<ItemProperty> itemProperties(const QByteArray& iprp, quint32 item);

// The iprp box with `properties` added after the last of its ipco box and
// associated with `item` by a new entry of its first ipma box; empty when it
// has no whole ipco or readable ipma box, or a new index does not fit the
// ipma box's index width.
QByteArray iprpWithItemProperties(const QByteArray& iprp, quint32 item, const QVector<ItemProperty>& properties);
