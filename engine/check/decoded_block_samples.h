#pragma once

#include "engine/check/block_samples.h"
#include "engine/check/bounded_decoder.h"

#include <QVector>

// The AC values of a block the JPEG library decoded (natural order), as
// the walk reads them from the data, their reach and detail summed with
// `weights`.
void takeAcValues(const JCOEF* natural, const ValueWeights& weights, CodedBlock& block);

// Whether a block of the components of `image` (its coefficients read)
// that use table `id` decodes beyond the range its samples allow (see
// BlockSampleBound) when dequantized with `table` (natural order): values
// no encoder writes with that table.
bool anyBlockBeyondRange(BoundedDecoder& image, int id, const int* table);

// A block of a component, by its column and row of blocks.
struct BlockPlace {
    int component;
    int x;
    int y;
};

// The blocks that anyBlockBeyondRange looks for, at most `most` of them,
// in the order the components and their rows hold them.
QVector<BlockPlace> blocksBeyondRange(BoundedDecoder& image, int id, const int* table, int most);

// Whether one of the blocks at `places` decodes beyond the range with
// `table` (natural order).
bool anyBeyondRangeAt(BoundedDecoder& image, const QVector<BlockPlace>& places, const int* table);
