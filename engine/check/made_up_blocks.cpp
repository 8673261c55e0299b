#include "engine/check/made_up_blocks.h"

#include "engine/check/bounded_decoder.h"

namespace {

// The most values the blocks past the marker may hold (AC values, and DC
// levels that change from the block before in coding order). Healthy
// pictures, drawn ones made to end in faint detail included, hold 3 at
// most; cut ones from 13 to thousands, the few below in pictures of two
// rows of MCUs.
constexpr int kMostValuesPastMarker = 12;

// Counts the values of one block against the level of the block before it.
int valuesOf(const JBLOCKROW row, JDIMENSION x, JCOEF& level)
{
    int values = row[x][0] != level ? 1 : 0;
    level = row[x][0];
    for (int k = 1; k < DCTSIZE2; ++k)
        values += row[x][k] != 0 ? 1 : 0;
    return values;
}

// The values of component `index` from block row `firstRow` on, its
// blocks taken in coding order: a scan of that component alone codes its
// blocks row by row, an interleaved scan MCU by MCU (dummy blocks past the
// picture's edge included); `limit` ends the count early.
int valuesFrom(BoundedDecoder& decoder, int index, bool alone, int limit)
{
    const jpeg_decompress_struct& info = decoder.info();
    const jpeg_component_info& c = info.comp_info[index];
    const int h = alone ? 1 : c.h_samp_factor;
    const int v = alone ? 1 : c.v_samp_factor;
    const JDIMENSION wide = alone ? c.width_in_blocks : JDIMENSION(info.MCUs_per_row) * JDIMENSION(h);
    const JDIMENSION high = alone ? c.height_in_blocks : JDIMENSION(info.total_iMCU_rows) * JDIMENSION(v);
    const JDIMENSION firstRow = JDIMENSION(decoder.endMarkerRow() * c.v_samp_factor);
    JCOEF level = firstRow > 0 ? decoder.blockRow(index, firstRow - 1)[wide - 1][0] : 0;
    int values = 0;
    for (JDIMENSION top = firstRow; top < high && values <= limit; top += JDIMENSION(v)) {
        for (JDIMENSION left = 0; left < wide && values <= limit; left += JDIMENSION(h)) {
            for (int y = 0; y < v; ++y) {
                const JBLOCKROW row = decoder.blockRow(index, top + JDIMENSION(y));
                for (int x = 0; x < h; ++x)
                    values += valuesOf(row, left + JDIMENSION(x), level);
            }
        }
    }
    return values;
}

} // namespace

bool blocksMadeUpPastEndMarker(BoundedDecoder& decoder)
{
    if (decoder.endMarkerRow() < 0 || decoder.info().progressive_mode)
        return false;
    int values = 0;
    for (int i = 0; i < decoder.componentCount() && values <= kMostValuesPastMarker; ++i) {
        if (decoder.endMarkerScanCodes(i))
            values += valuesFrom(decoder, i, decoder.endMarkerScanAlone(), kMostValuesPastMarker - values);
    }
    return values > kMostValuesPastMarker;
}
