#pragma once

#include "engine/check/scan_walk.h"

// Whether one component's block levels show a DC value changed within its
// code, which the data's own consistency cannot show: every block after it,
// in the order the data code the MCUs, carries the same error. So the
// borders above the next row's worth of MCUs from there (the rest of its
// row and the next row up to its column) all step by that error, and so
// does the border left of its first MCU, while the borders above the row's
// worth of MCUs before and after them keep the picture's own variation.
// Only the levels and the frame's grid count, never the coding: a photo and
// its lossless re-encodings get the same answer.
bool levelShiftInCodingOrder(const ComponentLevels& component);
