#pragma once

#include "engine/check/scan_walk.h"

// Whether the blocks of component `c` that a move of `levels` (sample
// levels) from MCU `first` (in coding order) on would have moved, less that
// move, hold means past the range of the samples: no encoder wrote the
// picture the move would undo, so the step the move stands for is the
// picture's own edge. A move reaches the next restart or the end of the
// component. `uncertainty` is how far, in levels, the move's size may be
// off. Garbled blocks right after a break may lie anywhere, so the look
// starts a row of MCUs after it, and a few blocks must lie past the range.
bool movedBackPastRange(const ComponentLevels& c, qint64 first, float levels, double uncertainty);

// The MCU, in coding order, at which a move from MCU `first` ends: the next
// restart, which starts the DC values afresh (every `interval` MCUs; 0:
// none), or the end of the frame's `mcus`.
qint64 moveEnd(qint64 first, qint64 interval, qint64 mcus);
