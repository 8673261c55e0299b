#pragma once

#include "engine/check/scan_walk.h"

#include <QtGlobal>

// The DC difference a component's data coded for its block at (x, y) on the
// grid of its levels: the block's DC value, at the precision its first DC
// scan coded it, less the one coded before it in coding order (0 at the
// start of the data and of each restart interval).
qint32 codedDcDifference(const ComponentLevels& c, int x, int y);

// Whether a DC difference coded as `coded` can be a value of the same code
// changed by `move` (give or take `tolerance`), both in the units coded: a
// changed value within its code keeps the code's size, so the value read
// and the one coded lie in one size category. One of size 0 has no bits to
// change.
bool changeWithinCodeFits(qint32 coded, double move, double tolerance);

