/*
 * Turns a capture layout, a box order and the source's item count E into the plan of a rebuilt
 * iloc box (item count, tile count, grid item). chooseHeicVariant first picks, for the box order,
 * the first row in table order whose layout flag is set. planHeicIloc then takes the first row of
 * that layout that accepts E and derives the plan by the row's rule, checking it against the
 * damaged file's slice count. largestRebuiltTileCount bounds the tiles over every accepted E of
 * every row.
 */
#include "heic_variants.h"

#include "engine/run/global_state.h"

#include <algorithm>
#include <iterator>

namespace {

enum class TileRule {
    Fixed,          // every value from the row
    FromEntryCount, // item_count and grid E - 2, tiles E - 3
    FromSliceCount, // tiles = slices
};

struct HeicVariant {
    HeicTileLayout layout;
    quint16 accepted[5]; // accepted item counts E; 0 ends the list
    TileRule rule;
    quint16 itemCount;
    quint16 tiles;
    quint16 gridId;
};

using L = HeicTileLayout;

// In each box order's order of preference.
const HeicVariant kMetaFirstVariants[] = {
    {L::standard, {51, 52, 53, 54, 55}, TileRule::Fixed, 49, 48, 49},
    {L::nine_ratio_Sixteen, {43, 44, 45}, TileRule::Fixed, 41, 40, 41},
    {L::selfie_nine_ratio_Sixteen, {31, 33}, TileRule::Fixed, 29, 28, 29},
    {L::standard_selfie, {9}, TileRule::FromSliceCount, 7, 0, 7},
    {L::standard_selfie, {38, 39, 40, 52}, TileRule::FromSliceCount, 36, 0, 36},
    {L::square_Iphone_OR_selfieThreeRatioFour_Android, {39, 40, 41}, TileRule::Fixed, 37, 36, 37},
    {L::square_selfieIphone_OR_FullPhotoAndroid, {28, 30}, TileRule::Fixed, 26, 25, 26},
};

// The FromEntryCount rows leave their fixed fields at 0 because planFor derives all three values
// from E.
const HeicVariant kMdatFirstVariants[] = {
    {L::Three_RatioFour, {51, 73}, TileRule::FromEntryCount, 0, 0, 0},
    {L::selfie_Three_Ratio_Four, {33, 38}, TileRule::FromEntryCount, 0, 0, 0},
    {L::one_Ratio_one, {39, 52}, TileRule::FromEntryCount, 0, 0, 0},
    {L::selfie_one_ratio_one, {28}, TileRule::Fixed, 26, 25, 26},
    {L::Nine_Ratio_Sixteen, {43, 63}, TileRule::FromEntryCount, 0, 0, 0},
    {L::selfie_Nine_ratio_Sixteen, {31}, TileRule::Fixed, 29, 28, 29},
    {L::FullPhoto, {27, 35, 53}, TileRule::FromEntryCount, 0, 0, 0},
    {L::FullPhoto_selfie, {24}, TileRule::Fixed, 22, 21, 22},
    {L::High_MP_Camera, {269, 435}, TileRule::FromEntryCount, 0, 0, 0},
    {L::selfie_four_ratio_five, {45}, TileRule::Fixed, 43, 42, 43},
};

bool accepts(const HeicVariant& variant, int entryCount)
{
    // An E of 0 is refused outright, so the zeros that pad the accepted list can never match.
    return entryCount != 0
        && std::find(std::begin(variant.accepted), std::end(variant.accepted), entryCount)
        != std::end(variant.accepted);
}

// The plan of a row for the source's E and the damaged file's slice count.
// Every tile must have a slice that the data copy appends (all of them
// meta-first, all but the last mdat-first). False when the row's items
// cannot describe those slices.
bool planFor(const HeicVariant& v, int entryCount, int sliceCount, IlocPlan* plan)
{
    switch (v.rule) {
    case TileRule::Fixed:
        *plan = {v.itemCount, v.tiles, v.gridId};
        return true;
    case TileRule::FromEntryCount:
        // E = 51 under Three_RatioFour needs at least 49 slices. It gives 49 items, tiles 1 to 48
        // and grid item 49, so one slice is left beyond the tiles.
        if (sliceCount < entryCount - 2)
            return false;
        *plan = {quint16(entryCount - 2), quint16(entryCount - 3), quint16(entryCount - 2)};
        return true;
    case TileRule::FromSliceCount:
        // The standard_selfie row with item count 7 needs exactly 6 slices and gets 6 tiles and
        // grid 7. The row with item count 36 needs 35 slices, the same counts that kLayoutCounts
        // lists for that layout.
        if (sliceCount + 1 != v.itemCount)
            return false;
        *plan = {v.itemCount, quint16(sliceCount), v.gridId};
        return true;
    }
    // Reached only for a rule value that the switch does not list.
    return false;
}

// The most tiles a row plans, over the item counts it accepts.
int largestTileCount(const HeicVariant& v)
{
    int largest = 0;
    for (const quint16 entryCount : v.accepted) {
        if (entryCount == 0)
            break;
        switch (v.rule) {
        case TileRule::Fixed:
            largest = std::max(largest, int(v.tiles));
            break;
        case TileRule::FromEntryCount:
            // High_MP_Camera with E = 435 gives 432 tiles, the largest of any row, so
            // largestRebuiltTileCount returns 432.
            largest = std::max(largest, entryCount - 3);
            break;
        case TileRule::FromSliceCount:
            // Tiles equal the slices, and planFor requires slices + 1 = itemCount, so a row gives
            // itemCount − 1 tiles whatever E it accepts.
            largest = std::max(largest, v.itemCount - 1);
            break;
        }
    }
    return largest;
}

template <std::size_t N>
int largestTileCount(const HeicVariant (&variants)[N])
{
    int largest = 0;
    for (const HeicVariant& variant : variants)
        largest = std::max(largest, largestTileCount(variant));
    return largest;
}

template <std::size_t N>
bool layoutOf(const HeicVariant (&variants)[N], HeicTileLayout* layout)
{
    for (const HeicVariant& variant : variants) {
        // Table order is the preference. With 25 slices both
        // square_selfieIphone_OR_FullPhotoAndroid and FullPhoto are flagged; meta-first picks the
        // former and mdat-first the latter, since each lies in only one table.
        if (g_state.heicLayoutFlags[int(variant.layout)]) {
            *layout = variant.layout;
            return true;
        }
    }
    return false;
}

template <std::size_t N>
bool planOf(const HeicVariant (&variants)[N], HeicTileLayout layout, int entryCount,
            int sliceCount, IlocPlan* plan)
{
    for (const HeicVariant& variant : variants) {
        // The first row of the layout that accepts E decides, and a later row is not tried when
        // its planFor fails.
        if (variant.layout == layout && accepts(variant, entryCount))
            return planFor(variant, entryCount, sliceCount, plan);
    }
    return false;
}

} // namespace

bool chooseHeicVariant(HeicBoxLayout order, HeicTileLayout* layout)
{
    return order == HeicBoxLayout::MetaFirst ? layoutOf(kMetaFirstVariants, layout)
                                             : layoutOf(kMdatFirstVariants, layout);
}

bool planHeicIloc(HeicTileLayout layout, int entryCount, int sliceCount, IlocPlan* plan)
{
    // No layout has rows in both tables, so at most one of the two searches can find a row.
    return planOf(kMetaFirstVariants, layout, entryCount, sliceCount, plan)
        || planOf(kMdatFirstVariants, layout, entryCount, sliceCount, plan);
}

int largestRebuiltTileCount()
{
    return std::max(largestTileCount(kMetaFirstVariants), largestTileCount(kMdatFirstVariants));
}
