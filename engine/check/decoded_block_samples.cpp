#include "engine/check/decoded_block_samples.h"

#include "tables/quantization/quality_tables.h"

#include <algorithm>
#include <cstdlib>

void takeAcValues(const JCOEF* natural, const ValueWeights& weights, CodedBlock& block)
{
    block.count = 0;
    block.reach = 0;
    block.detail = 0;
    for (int k = 1; k < quant::kTableValues; ++k) {
        const int value = natural[quant::detail::kZigzagToNatural[k]];
        if (value == 0)
            continue;
        block.values[block.count++] = {k, value};
        block.reach += qint64(std::abs(value)) * weights.reach[k];
        block.detail += qint64(std::abs(value)) * weights.detail[k];
    }
}

namespace {

// The bound of the samples of the blocks a table (natural order) dequantizes.
struct TableBound {
    explicit TableBound(const int* table)
    {
        for (int i = 0; i < quant::kTableValues; ++i)
            zigzag[i] = quint16(std::clamp(table[quant::detail::kZigzagToNatural[i]], 1, 65535));
        bound = BlockSampleBound(zigzag);
        for (int i = 1; i < quant::kTableValues; ++i)
            naturalReach[quant::detail::kZigzagToNatural[i]] = bound.reachPerValue()[i];
    }
    bool beyond(const JCOEF* natural, int precision) const
    {
        // The reach alone, in the order the block holds its values, clears
        // most blocks before their values are gathered.
        const qint64 level = qint64(natural[0]) * zigzag[0];
        qint64 reach = 0;
        for (int k = 1; k < quant::kTableValues; ++k)
            reach += qint64(std::abs(int(natural[k]))) * naturalReach[k];
        if (bound.clearlyInside(level, reach, precision))
            return false;
        CodedBlock block;
        takeAcValues(natural, bound.weights(), block);
        return bound.beyond(level, block, precision);
    }
    quint16 zigzag[quant::kTableValues];
    qint32 naturalReach[quant::kTableValues] = {};
    BlockSampleBound bound;
};

// The blocks of a component the data code: its own, rounded up to whole
// MCUs as the coefficient arrays hold them.
int codedBlocks(JDIMENSION blocks, int samplingFactor)
{
    return (int(blocks) + samplingFactor - 1) / samplingFactor * samplingFactor;
}

// Appends the component's blocks beyond the range to `places` while it
// holds fewer than `most`.
void collectBeyond(BoundedDecoder& image, int component, const TableBound& bound, int most,
                   QVector<BlockPlace>& places)
{
    const jpeg_component_info& info = image.info().comp_info[component];
    const int wide = codedBlocks(info.width_in_blocks, info.h_samp_factor);
    const int high = codedBlocks(info.height_in_blocks, info.v_samp_factor);
    for (int y = 0; y < high && places.size() < most; ++y) {
        const JBLOCKROW row = image.blockRow(component, JDIMENSION(y));
        for (int x = 0; x < wide && places.size() < most; ++x) {
            if (bound.beyond(row[x], image.info().data_precision))
                places.append({component, x, y});
        }
    }
}

} // namespace

QVector<BlockPlace> blocksBeyondRange(BoundedDecoder& image, int id, const int* table, int most)
{
    const TableBound bound(table);
    QVector<BlockPlace> places;
    for (int c = 0; c < image.componentCount(); ++c) {
        if (image.info().comp_info[c].quant_tbl_no == id)
            collectBeyond(image, c, bound, most, places);
    }
    return places;
}

bool anyBlockBeyondRange(BoundedDecoder& image, int id, const int* table)
{
    return !blocksBeyondRange(image, id, table, 1).isEmpty();
}

bool anyBeyondRangeAt(BoundedDecoder& image, const QVector<BlockPlace>& places, const int* table)
{
    const TableBound bound(table);
    return std::any_of(places.begin(), places.end(), [&](const BlockPlace& place) {
        return bound.beyond(image.blockRow(place.component, JDIMENSION(place.y))[place.x],
                            image.info().data_precision);
    });
}
