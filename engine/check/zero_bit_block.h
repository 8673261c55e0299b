#pragma once

#include "engine/check/block_samples.h"

// Whether a block's AC values are what a run of zero bits decodes to: one
// value, the lowest of its size, at even steps up to the block's last
// coefficient, a few times at least. Each of its codes and value bits is
// then the table's all-zero code; an encoder writes that only for content
// of that very pattern, which no picture repeats block after block.
bool readsAsZeroBits(const CodedBlock& block);
