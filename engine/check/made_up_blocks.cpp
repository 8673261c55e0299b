#include "engine/check/made_up_blocks.h"

#include "engine/check/bounded_decoder.h"

namespace {

// Whether component `index` holds, from block row `firstRow` on, a block
// with an AC value or at another level than the first of them.
bool blocksVaryFrom(BoundedDecoder& decoder, int index, JDIMENSION firstRow)
{
    const jpeg_component_info& info = decoder.info().comp_info[index];
    bool first = true;
    JCOEF level = 0;
    for (JDIMENSION y = firstRow; y < info.height_in_blocks; ++y) {
        const JBLOCKROW row = decoder.blockRow(index, y);
        for (JDIMENSION x = 0; x < info.width_in_blocks; ++x) {
            if (first)
                level = row[x][0];
            first = false;
            if (row[x][0] != level)
                return true;
            for (int k = 1; k < DCTSIZE2; ++k) {
                if (row[x][k] != 0)
                    return true;
            }
        }
    }
    return false;
}

} // namespace

bool blocksMadeUpPastEndMarker(BoundedDecoder& decoder)
{
    if (decoder.endMarkerRow() < 0 || decoder.info().progressive_mode)
        return false;
    for (int i = 0; i < decoder.componentCount(); ++i) {
        const int blockRows = decoder.info().comp_info[i].v_samp_factor;
        if (decoder.endMarkerScanCodes(i)
            && blocksVaryFrom(decoder, i, JDIMENSION(decoder.endMarkerRow() * blockRows)))
            return true;
    }
    return false;
}
