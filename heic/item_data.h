#pragma once

#include "item_locations.h"

#include <QByteArray>
#include <QtGlobal>

class FileWindow;

// An item's bytes as its extents in the file hold them; empty when it is
// not stored in the file, an extent runs to the file's end unsaid (length
// 0) or past it, or the item is larger than `largest`.
QByteArray itemData(FileWindow& file, const ItemLocation& location, quint64 largest);
