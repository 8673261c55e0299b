#pragma once

#include "box_walk.h"

#include <QByteArray>
#include <QHash>
#include <QVector>
#include <QtGlobal>

struct ItemExtent {
    quint64 offset = 0;
    quint64 length = 0;
};

struct ItemLocation {
    int method = 0; // 0: in the file, 1: in idat
    QVector<ItemExtent> extents;
};

// The locations an iloc box (versions 0 to 2) lists, by item; an item whose
// fields run past the box's end is left out, and so are those after it.
QHash<quint32, ItemLocation> itemLocations(const QByteArray& bytes, const BoxSpan& iloc);
