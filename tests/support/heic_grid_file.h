#pragma once

#include "heic_photo.h"

#include <QByteArray>
#include <QSize>

// A meta-first HEIF file whose primary item is a grid of `columns` x `rows`
// cells (at most 256 each), every cell one tile item whose data is the same
// coded picture of `tileSize`, stored once in the media data. The boxes are
// only those the rebuilt-photo check and libheif read: hdlr, pitm, iinf,
// iref, iprp, idat and iloc.
QByteArray repeatedTileGrid(const HevcCodedImage& tile, QSize tileSize, int columns, int rows);
