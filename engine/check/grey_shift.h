#pragma once

#include "engine/check/scan_walk.h"

// Whether the block levels of a frame of one component show a DC value
// changed within its code: every block after it in coding order, to the
// end of the data, is moved by one level. One block makes one MCU, coded
// row by row, so from block `k` of a row on the step at the border above
// each block jumps by that level for the rest of the row, and so does the
// step above the next row's blocks left of `k`; the steps above the other
// blocks of those rows, with both sides moved or neither, keep the
// picture's own. An edge of the picture's content runs along one row, and
// where it ends in one row it does not go on at the same step in the next.
// Frames with restart intervals, whose decoder starts afresh at each
// marker, are not judged.
bool greyLevelsShiftInCodingOrder(const ComponentLevels& grey);
