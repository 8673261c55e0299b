#pragma once

#include "engine/check/block_samples.h"

#include <QtGlobal>

// The samples along a block's top and bottom edge, each the mean of its
// edge row carried half a sample outwards by the step to the row inside it,
// in levels above the middle of the range: where two blocks meet, the top
// edge of the lower one less the bottom edge of the upper one is what the
// picture steps by at their border beyond its own slope there. Only the
// values of the block's first column of frequencies reach these means.
struct BlockEdges {
    float top;
    float bottom;
};

// The edges of the block of DC level `level` (its DC value times its
// step) and AC values `block`, with the steps `zigzagSteps` of its table
// in zigzag order.
BlockEdges blockEdges(qint64 level, const CodedBlock& block, const float* zigzagSteps);
