#pragma once

#include "engine/check/scan_walk.h"

#include <vector>

// Whether the block levels of a YCbCr frame (luma, then the two chroma
// components) show a DC value changed within its code by the colours of its
// MCUs. An encoder codes pixels of RGB colours, and the mean of colours
// inside the RGB cube lies inside it too, so the mean colour of every MCU
// mostly inside the picture does, within the rounding of its DC values (the
// MCUs of its last row and column are filled with its last pixels). A
// changed DC value moves every block of its component after it by one
// step: the shift shows where the MCUs from some MCU on leave the cube, and
// the MCUs from the first one outside on all come back into it when one
// component's levels are moved back by one step. A photo whose own colours stray outside the cube (as
// some cameras' do) strays in places no single step explains. So does data
// read out of step with its components' levels moved at once or taken for
// one another, but that carries a quarter or more of the MCUs from the
// first outside on out of the cube, which no camera's colours do. Only the
// levels and the frame's grid count, never the coding.
bool colourShiftInCodingOrder(const std::vector<ComponentLevels>& ycbcr);

// Whether moving component `k` of a YCbCr frame back by `levels` (sample
// levels) from MCU `first` (in coding order) up to the next restart would
// carry mean colours of its MCUs that lie inside the RGB cube out of it, in
// as many MCUs as a shift above takes: no encoder wrote the picture the
// move would undo, so the step the move stands for is the picture's own
// edge. `uncertainty` is how far, in levels, the move's size may be off.
// Garbled blocks right after a break may lie anywhere, so the look starts a
// row of MCUs after it; the components must share the frame's grid.
bool movedBackOutOfCube(const std::vector<ComponentLevels>& ycbcr, std::size_t k, qint64 first, float levels,
                        double uncertainty);
