#pragma once

#include "hevc_tile_decode.h"

#include <QVector>

// True when the decoded tiles, taken in order row by row, meet clearly
// better in `columns` x `rows` than in every other grid shape with the
// same number of cells: the pictures along their borders continue across
// the seams of this grid and break across the seams of each other one.
// Where some other shape fits about as well (a page whose tile borders run
// between its lines of text, a smooth gradient, a flat picture) or the
// seams cannot be judged, the tiles do not confirm the grid. A shape of a
// whole multiple of this grid's columns, whose seams join tiles of one
// column some rows apart, need only fit less well. Faulty tiles (no
// borders) are left out of the comparison.
bool tilesConfirmGrid(const QVector<TileBorders>& tiles, int columns, int rows);
