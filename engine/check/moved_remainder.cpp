#include "engine/check/moved_remainder.h"

#include "engine/check/colour_shift.h"
#include "engine/check/dc_differences.h"
#include "engine/check/garbled_blocks.h"
#include "engine/check/moved_back_range.h"
#include "engine/check/order_statistics.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <optional>

namespace {

// The least move that counts, in levels, and the least against the
// texture around it: a smaller one is a soft edge of the picture's own.
constexpr float kLeastMove = 3;
constexpr float kMoveToTexture = 3;
// The texture is taken as at least this many levels: flat areas have
// none, and the rounding of the blocks' values alone makes this much.
constexpr float kLeastTexture = 0.5f;
// The share of the contour's steps that must have the move's sign.
constexpr double kSameSignShare = 0.8;
// How far the contour's steps may spread around the move, against the
// texture: one error moves them all alike, an edge of the content varies.
constexpr float kSpreadToTexture = 1.5f;
constexpr float kSpreadLevels = 1;
// How far the moves of the contour's two parts may lie apart, as a share
// of the move.
constexpr float kPartsApart = 0.5f;
// The fewest block borders a contour must hold for its median and the share
// of its signs to tell a move from a picture's own straight edges: a
// shorter one, in a narrow picture or near the start of the first row, is
// as often a drawn edge along a row of blocks, and is judged only where
// the data show codes garbled where the move starts, or where the step
// ends at the break (see kOffContourShare).
constexpr std::size_t kFewestContourSteps = 48;
// The fewest such a contour must hold: where codes are garbled, and where
// the step ends at the break (a move from the fifth MCU of the first row
// on, in luma of two blocks to an MCU's width).
constexpr std::size_t kFewestContourStepsAtGarbledBlock = 16;
constexpr std::size_t kFewestContourStepsWhereStepEnds = 8;
// The most, as a share of the move, the median step off the contour in
// each of its border rows may be: a move steps only where moved blocks
// meet unmoved ones, while a drawn edge along the rows (a toolbar, a
// panel, a ruled line) runs on past the break in one of them, or both.
constexpr float kOffContourShare = 0.25f;
// The fewest MCUs each part of the contour spans.
constexpr int kFewestColumns = 2;
// The MCUs right past a break in the first row over which the border below
// the row must be quiet (see firstRowStepEnds).
constexpr int kQuietMcusPastBreak = 2;
// The fewest MCUs the contour of a break in the first or the last row
// spans: above the first and below the last is the picture's own edge, so
// the contour is one row's part alone, and a short run of it is too easily
// an edge of the content.
constexpr int kFewestEdgeRowColumns = 4;
// The squared error, in levels of R, G and B, the move must give the
// picture before it counts: about 33 dB; a move that leaves the picture
// closer than that is no reason to refuse it.
constexpr double kLeastSquaredError = 32;
// What a move of one level in Y, Cb or Cr adds to the squared error of R,
// G and B on average (the conversion of JFIF).
constexpr double kChannelWeights[3] = {1.0, (0.344136 * 0.344136 + 1.772 * 1.772) / 3,
                                       (1.402 * 1.402 + 0.714136 * 0.714136) / 3};
// The fewest flat blocks on either side of the break that tell whether the
// flat levels after it are moved.
constexpr std::size_t kFewestFlatBlocks = 16;
// A drawn picture's flat blocks take a few levels, its palette: each level
// of it holds this share of the flat blocks before the break at least, all
// of them together this share, and one of them, its background, this
// share; a photo's flat blocks (a sky) spread over many levels.
constexpr double kPaletteLevelShare = 0.02;
constexpr double kPaletteShare = 0.8;
constexpr double kBackgroundShare = 0.3;
// A move from a row's start shows along one border row only, which an edge
// of the content along the row shows too: the picture must go on across it,
// with texture on both sides, of this many levels at least and alike within
// this factor, and with its steps along the rows either side alike (their
// correlation at least this).
constexpr float kRowTexture = 0.4f;
constexpr float kRowTextureFactor = 3;
constexpr double kRowCorrelation = 0.3;
// The share of a move the blocks' own levels must show across the contour,
// beyond their slope there: a move shifts every block after the break
// whole, while a fine screen of the picture (lines a few rows apart) steps
// at the blocks' borders and leaves the blocks' means in line.
constexpr float kLevelsShowMoveShare = 0.5f;
// The contour steps looked at, at most, for each block of the frame: a
// crafted picture cannot make the look take longer.
constexpr qint64 kWorkPerBlock = 64;

// One component's blocks and the picture's steps at the borders between
// their rows: at(y, x) is the step from block row y - 1 to y in column x,
// in levels.
class Borders {
public:
    explicit Borders(const ComponentLevels& c) : levels(c), wide(c.blocksWide()), high(c.blocksHigh()) {}

    float at(int y, int x) const
    {
        return float(levels.stepsAbove[std::size_t(y) * std::size_t(wide) + std::size_t(x)]) / 4;
    }

    const ComponentLevels& levels;
    const int wide;
    const int high;
};

// The median size of the steps of the border rows `from` to `to`, the
// rows `skipped` left out; negative where there are none.
float medianStepSize(const Borders& b, int from, int to, std::initializer_list<int> skipped = {})
{
    std::vector<float> sizes;
    for (int y = std::max(1, from); y <= std::min(b.high - 1, to); ++y) {
        if (std::find(skipped.begin(), skipped.end(), y) != skipped.end())
            continue;
        for (int x = 0; x < b.wide; ++x)
            sizes.push_back(std::fabs(b.at(y, x)));
    }
    return sizes.empty() ? -1 : median(sizes);
}

// The texture around the block rows `upper` and `lower`: the median size of
// the steps of the other borders between and beside them.
float textureAround(const Borders& b, int upper, int lower, int cellHeight)
{
    return std::max(kLeastTexture, medianStepSize(b, upper - cellHeight, lower + cellHeight, {upper, lower}));
}

// The correlation of the steps from each block to the next along block
// rows `a` and `b` of a component: a picture that goes on from one row to
// the next has its edges cross both.
double stepsAlongRowsCorrelation(const ComponentLevels& c, int a, int b)
{
    const int count = c.blocksWide() - 1;
    if (count < 2)
        return 0;
    std::vector<double> first(std::size_t(count), 0);
    std::vector<double> second(std::size_t(count), 0);
    for (int x = 0; x < count; ++x) {
        first[std::size_t(x)] = double(c.at(x + 1, a)) - c.at(x, a);
        second[std::size_t(x)] = double(c.at(x + 1, b)) - c.at(x, b);
    }
    const auto centre = [](std::vector<double>& values) {
        const double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
        for (double& value : values)
            value -= mean;
    };
    centre(first);
    centre(second);
    const double spread = std::sqrt(std::inner_product(first.begin(), first.end(), first.begin(), 0.0)
                                    * std::inner_product(second.begin(), second.end(), second.begin(), 0.0));
    return spread > 0 ? std::inner_product(first.begin(), first.end(), second.begin(), 0.0) / spread : 0;
}

// Whether the picture has texture on both sides of border row `y`, alike
// (see kRowTexture): a drawn bar or panel along the row is flat.
bool texturedAcross(const Borders& b, int y, int cellHeight)
{
    const float above = medianStepSize(b, y - 2 * cellHeight, y - 1);
    const float below = medianStepSize(b, y + 1, y + 2 * cellHeight);
    return above >= kRowTexture && below >= kRowTexture
        && std::max(above, below) <= kRowTextureFactor * std::min(above, below);
}

// Whether the picture goes on across border row `y`, as it does across a
// move from a row's start (see kRowTexture).
bool pictureGoesOnAcross(const Borders& b, int y, int cellHeight)
{
    return texturedAcross(b, y, cellHeight) && stepsAlongRowsCorrelation(b.levels, y - 1, y) >= kRowCorrelation;
}

// The steps of one border row counted from its left, left of each column:
// how many rise and how many fall, and, once asked for, how many rise or
// fall by a given size or more.
struct SignCounts {
    std::vector<int> rising;
    std::vector<int> falling;
    std::vector<int> risingFar;
    std::vector<int> fallingFar;

    SignCounts(const Borders& b, int y) : m_borders(b), m_y(y)
    {
        count(rising, falling, [](float step) { return step > 0; }, [](float step) { return step < 0; });
    }

    void countFar(float least)
    {
        count(risingFar, fallingFar, [least](float step) { return step >= least; },
              [least](float step) { return step <= -least; });
    }

private:
    // Below the last row is the picture's edge: no steps.
    template <typename Rises, typename Falls>
    void count(std::vector<int>& up, std::vector<int>& down, Rises rises, Falls falls)
    {
        up.assign(std::size_t(m_borders.wide) + 1, 0);
        down.assign(std::size_t(m_borders.wide) + 1, 0);
        for (std::size_t x = 0; m_y < m_borders.high && x < std::size_t(m_borders.wide); ++x) {
            const float step = m_borders.at(m_y, int(x));
            up[x + 1] = up[x] + (rises(step) ? 1 : 0);
            down[x + 1] = down[x] + (falls(step) ? 1 : 0);
        }
    }

    const Borders& m_borders;
    int m_y;
};

// The counts along the contour of a break at block column `split`: the
// upper row's from it on, the lower row's before it.
int alongContour(const std::vector<int>& upper, const std::vector<int>& lower, std::size_t split)
{
    return upper.back() - upper[split] + lower[split];
}

// The flat blocks' DC values (in steps) before MCU `first` and after it.
void flatValues(const ComponentLevels& c, qint64 first, std::vector<qint32>& before, std::vector<qint32>& after)
{
    for (int y = 0; y < c.blocksHigh(); ++y) {
        for (int x = 0; x < c.blocksWide(); ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(c.blocksWide()) + std::size_t(x);
            if (!c.flat[at])
                continue;
            const qint64 mcu = qint64(y / c.cellHeight) * c.cellsWide + x / c.cellWidth;
            (mcu < first ? before : after).push_back(c.levels[at] / c.dcStep);
        }
    }
}

// The levels of a drawn picture's palette among `values` (sorted): none
// where the values spread as a photo's do.
std::vector<qint32> paletteOf(const std::vector<qint32>& values)
{
    std::vector<qint32> palette;
    std::size_t covered = 0;
    std::size_t background = 0;
    for (auto run = values.begin(); run != values.end();) {
        const auto end = std::upper_bound(run, values.end(), *run);
        const std::size_t count = std::size_t(end - run);
        if (double(count) >= kPaletteLevelShare * double(values.size())) {
            palette.push_back(*run);
            covered += count;
            background = std::max(background, count);
        }
        run = end;
    }
    const double all = double(values.size());
    return double(covered) >= kPaletteShare * all && double(background) >= kBackgroundShare * all
        ? palette
        : std::vector<qint32>();
}

// Whether the flat blocks after MCU `first` take the levels of the palette
// before it at least as often unmoved as moved by `move` steps: a drawn
// picture's panels of one colour on both sides of an edge.
bool flatLevelsStayUnmoved(const ComponentLevels& c, qint64 first, int move)
{
    std::vector<qint32> before;
    std::vector<qint32> after;
    flatValues(c, first, before, after);
    if (before.size() < kFewestFlatBlocks || after.size() < kFewestFlatBlocks)
        return false;
    std::sort(before.begin(), before.end());
    const std::vector<qint32> palette = paletteOf(before);
    if (palette.empty())
        return false;
    const auto taken = [&](int by) {
        return std::count_if(after.begin(), after.end(), [&](qint32 value) {
            return std::binary_search(palette.begin(), palette.end(), value - by);
        });
    };
    return taken(0) >= taken(move);
}

// A break at MCU (row, column) of one component, and what it is weighed
// against.
struct Break {
    int row;
    int column;
    float texture;
    double weight; // what a level of the component adds to the squared error
};

// Whether MCU row `row` is the component's last: below it is the
// picture's edge.
bool lastRow(const ComponentLevels& c, int row)
{
    return row + 1 == c.cellsHigh;
}

// The one border row along which the contour of a break near a row's
// start or end runs across the picture (see moveAt), for a break inside the
// picture's rows; -1 for other breaks.
int rowAcross(const ComponentLevels& c, const Break& at)
{
    if (at.row == 0 || lastRow(c, at.row))
        return -1;
    if (at.column < kFewestColumns)
        return at.row * c.cellHeight;
    return at.column + kFewestColumns > c.cellsWide ? (at.row + 1) * c.cellHeight : -1;
}

// The steps along the contour of a break in MCU row `row` at block column
// `split`: the upper row's from it on and the lower row's before it; in
// the first row, whose upper border is the picture's edge, the lower
// row's alone, and in the last, the upper row's alone.
std::size_t contourLength(int row, std::size_t split, const Borders& b)
{
    if (row == 0)
        return split;
    return lastRow(b.levels, row) ? std::size_t(b.wide) - split : std::size_t(b.wide);
}

// The first and the last MCU column a break in MCU row `row` is looked
// for at.
int firstBreakColumn(int row)
{
    return row == 0 ? kFewestEdgeRowColumns : 0;
}
int lastBreakColumn(const Borders& b, int row)
{
    return b.levels.cellsWide - (lastRow(b.levels, row) ? kFewestEdgeRowColumns : 1);
}

// Whether the contour of any break inside the row steps mostly one way.
bool mostlyOneWay(const Borders& b, int row, const SignCounts& above, const SignCounts& below)
{
    const int cellWidth = b.levels.cellWidth;
    for (std::size_t split = std::size_t(firstBreakColumn(row) * cellWidth);
         split <= std::size_t(lastBreakColumn(b, row) * cellWidth); split += std::size_t(cellWidth)) {
        const double most = kSameSignShare * double(contourLength(row, split, b));
        if (alongContour(above.rising, below.rising, split) >= most
            || alongContour(above.falling, below.falling, split) >= most)
            return true;
    }
    return false;
}

// The step of the blocks' mean levels in column `x` from block row y - 1
// to y, beyond the slope of the rows on either side of it.
float levelStepBeyondSlope(const ComponentLevels& c, int y, int x)
{
    // A block's DC value is eight times its mean level.
    const auto mean = [&](int row) { return float(c.at(x, row)) / 8; };
    float slope = 0;
    int sides = 0;
    if (y >= 2) {
        slope += mean(y - 1) - mean(y - 2);
        ++sides;
    }
    if (y + 1 < c.blocksHigh()) {
        slope += mean(y + 1) - mean(y);
        ++sides;
    }
    const float step = mean(y) - mean(y - 1);
    return sides > 0 ? step - slope / float(sides) : step;
}

// Whether a step of the blocks' mean levels, `shown`, has the sign of
// `move` and at least kLevelsShowMoveShare of its size.
bool shownAsMove(float shown, float move)
{
    return (shown > 0) == (move > 0) && std::fabs(shown) >= kLevelsShowMoveShare * std::fabs(move);
}

// Whether the blocks' mean levels along the contour of the break move by
// `move` too (see shownAsMove).
bool levelsShowMove(const ComponentLevels& c, const Break& at, float move)
{
    const int upper = at.row * c.cellHeight;
    const int split = at.column * c.cellWidth;
    std::vector<float> steps;
    if (at.row != 0) {
        for (int x = split; x < c.blocksWide(); ++x)
            steps.push_back(levelStepBeyondSlope(c, upper, x));
    }
    for (int x = 0; !lastRow(c, at.row) && x < split; ++x)
        steps.push_back(levelStepBeyondSlope(c, upper + c.cellHeight, x));
    return shownAsMove(median(steps), move);
}

// Whether the two parts of the contour, the first `upperCount` steps and
// the rest, move alike, as one error moves them both.
bool partsAlike(const std::vector<float>& contour, int upperCount, float move)
{
    std::vector<float> upperPart(contour.begin(), contour.begin() + upperCount);
    std::vector<float> lowerPart(contour.begin() + upperCount, contour.end());
    const float upperMove = median(upperPart);
    const float lowerMove = median(lowerPart);
    return (upperMove > 0) == (move > 0) && (lowerMove > 0) == (move > 0)
        && std::fabs(upperMove - lowerMove) <= kPartsApart * std::fabs(move);
}

// Whether the first `upperCount` steps of the contour of a break at a
// row's last MCU, along that MCU's top, step by `move` too on the whole
// (see shownAsMove): they alone tell the contour from the next row's top,
// along which the picture's own edge may run, and a move from that MCU
// steps there as along the rest.
bool lastMcuStepsToo(const std::vector<float>& contour, int upperCount, float move)
{
    const float sum = std::accumulate(contour.begin(), contour.begin() + upperCount, 0.0f);
    return shownAsMove(sum / float(upperCount), move);
}

// How far the steps of border row `y` over block columns [from, to) spread
// around `move`.
float spreadAround(const Borders& b, int y, int from, int to, float move)
{
    std::vector<float> sizes;
    for (int x = from; x < to; ++x)
        sizes.push_back(std::fabs(b.at(y, x) - move));
    return median(sizes);
}

// The median size of the steps of border row `y` over block columns
// [from, to).
float medianStepSizeAlong(const Borders& b, int y, int from, int to)
{
    return spreadAround(b, y, from, to, 0);
}

// Whether the steps of border row `y` over block columns [from, to) stay
// small against a move of `levels` (see kOffContourShare).
bool quietAlong(const Borders& b, int y, int from, int to, float levels)
{
    return medianStepSizeAlong(b, y, from, to) <= kOffContourShare * std::fabs(levels);
}

// Whether the step of `levels` ends at the break in each border row of its
// contour: along the upper row's borders before the break and the lower
// row's from it on, the steps' median stays small against the move. A
// break at a row's start has no such end to show.
bool stepEndsAtBreak(const Borders& b, const Break& at, float levels)
{
    const ComponentLevels& c = b.levels;
    const int upper = at.row * c.cellHeight;
    const int split = at.column * c.cellWidth;
    return split > 0 && (at.row == 0 || quietAlong(b, upper, 0, split, levels))
        && (lastRow(c, at.row) || quietAlong(b, upper + c.cellHeight, split, b.wide, levels));
}

// Whether a break in the last row, past its start, shows the step ending
// there: the upper border row is quiet before the break and steps by the
// move from it on. Below the last row is the picture's edge, so no lower
// border row shows whether the picture goes on across; an edge of the
// content along the row (a status bar, a frame) runs the whole row.
bool lastRowStepEnds(const Borders& b, const Break& at, float levels)
{
    return lastRow(b.levels, at.row) && at.column > 0 && stepEndsAtBreak(b, at, levels);
}

// Whether a break in the first row shows the step ending there, with
// texture alike on both sides of the row's lower border: above the first
// row is the picture's edge, so no upper border row shows the move, and
// the edges of a picture's own first row of blocks need not cross into the
// next; a drawn tab or bar along the first row is flat. That the picture
// goes on across the border tells nothing there: a window's title bar
// along the first row crosses it with the picture around it, and its
// shading steps alike all along it, past any break. The border must be
// quiet right past the break too, over kQuietMcusPastBreak MCUs, and not
// only along the rest of the row: a title's text along the first row steps
// on past MCU after MCU before the quiet rest of its bar.
bool firstRowStepEnds(const Borders& b, const Break& at, float levels)
{
    const ComponentLevels& c = b.levels;
    const int split = at.column * c.cellWidth;
    const int past = std::min(b.wide, split + kQuietMcusPastBreak * c.cellWidth);
    return stepEndsAtBreak(b, at, levels) && quietAlong(b, c.cellHeight, split, past, levels)
        && texturedAcross(b, c.cellHeight, c.cellHeight);
}

// The steps along the contour of the break, the upper row's part first
// (see contourLength).
void contourSteps(const Borders& b, const Break& at, std::vector<float>& contour)
{
    const ComponentLevels& c = b.levels;
    const int upper = at.row * c.cellHeight;
    const int split = at.column * c.cellWidth;
    contour.clear();
    if (at.row != 0) {
        for (int x = split; x < b.wide; ++x)
            contour.push_back(b.at(upper, x));
    }
    for (int x = 0; !lastRow(c, at.row) && x < split; ++x)
        contour.push_back(b.at(upper + c.cellHeight, x));
}

// The move of the remainder from the break on, in levels, that the
// contour shows (see remainderMoved); 0 where it shows none.
float moveAt(const Borders& b, const Break& at, std::vector<float>& contour)
{
    const ComponentLevels& c = b.levels;
    const int upper = at.row * c.cellHeight;
    const int lower = upper + c.cellHeight;
    const bool firstRow = at.row == 0;
    const bool inLastRow = lastRow(c, at.row);
    contourSteps(b, at, contour);
    if (contour.size() < kFewestContourStepsWhereStepEnds)
        return 0;
    std::vector<float> work = contour;
    const float move = median(work);
    if (std::fabs(move) < std::max(kLeastMove, kMoveToTexture * at.texture))
        return 0;
    for (float& step : work)
        step = std::fabs(step - move);
    const float spread = median(work);
    if (spread > kSpreadToTexture * at.texture + kSpreadLevels || !levelsShowMove(c, at, move))
        return 0;
    // A break near a row's start or end, or in the first or last row, shows
    // along one border row alone; further in, along both parts alike.
    const bool upperWhole = !firstRow && (inLastRow || at.column < kFewestColumns);
    const int upperCount = b.wide - at.column * c.cellWidth;
    const bool lowerWhole = firstRow || at.column + kFewestColumns > c.cellsWide;
    if (upperWhole || lowerWhole) {
        const bool shown = firstRow ? firstRowStepEnds(b, at, move)
                                    : pictureGoesOnAcross(b, upperWhole ? upper : lower, c.cellHeight)
                                          || lastRowStepEnds(b, at, move);
        if (!shown || (lowerWhole && !firstRow && !lastMcuStepsToo(contour, upperCount, move)))
            return 0;
    } else if (!partsAlike(contour, upperCount, move)) {
        return 0;
    }
    return move;
}

// The MCUs, in coding order, of the blocks holding a value that stands
// alone at its frequency (see LoneValues), of each component read as the
// frame's interleaved MCUs: codes read out of step there garble blocks of
// any component of their MCUs.
std::vector<qint64> loneValueMcus(const std::vector<ComponentLevels>& components)
{
    std::vector<qint64> mcus;
    for (const ComponentLevels& c : components) {
        const std::optional<qint64> block = c.lone ? c.lone->loneBlock() : std::nullopt;
        if (!block || c.codedAlone())
            continue;
        const int x = int(*block % c.blocksWide());
        const int y = int(*block / c.blocksWide());
        mcus.push_back(qint64(y / c.cellHeight) * c.cellsWide + x / c.cellWidth);
    }
    return mcus;
}

// Whether codes fell out of step where a move starts: a value standing
// alone (see loneValueMcus), or the component's peak of detail, standing
// out, lies in the MCU the break starts at or in the MCUs of the row before
// it in coding order, as damage that came back in step with a DC value
// changed leaves them. The peak is found once, its look over the
// component's blocks counted against `work`; each break's look after that
// against the MCUs it looks at.
class GarbledLook {
public:
    GarbledLook(const ComponentLevels& c, const std::vector<qint64>& loneMcus, qint64& work)
        : m_levels(c), m_loneMcus(loneMcus), m_work(work)
    {
    }

    bool whereMoveStarts(const Break& at)
    {
        const qint64 first = qint64(at.row) * m_levels.cellsWide + at.column;
        return loneValueWithin(first, m_levels.cellsWide) || detailPeakNear(first);
    }

    // Whether a value standing alone lies in the MCU the break starts at or
    // in the one before it.
    bool loneValueAt(const Break& at) const
    {
        return loneValueWithin(qint64(at.row) * m_levels.cellsWide + at.column, 1);
    }

private:
    bool loneValueWithin(qint64 first, qint64 before) const
    {
        const auto near = [&](qint64 mcu) { return mcu <= first && mcu >= first - before; };
        return std::any_of(m_loneMcus.begin(), m_loneMcus.end(), near);
    }

    bool detailPeakNear(qint64 first)
    {
        const ComponentLevels& c = m_levels;
        if (!m_peak) {
            m_work -= qint64(c.detail.size());
            if (m_work < 0)
                return false;
            m_peak = detailPeakOf(c);
        }
        if (!m_peak->standsOut)
            return false;
        m_work -= (c.cellsWide + 1) * c.cellWidth * c.cellHeight;
        quint16 nearBreak = 0;
        for (qint64 mcu = std::max<qint64>(0, first - c.cellsWide); mcu <= first; ++mcu) {
            const int left = int(mcu % c.cellsWide) * c.cellWidth;
            const int top = int(mcu / c.cellsWide) * c.cellHeight;
            for (int y = top; y < top + c.cellHeight; ++y) {
                const auto row = c.detail.begin() + std::ptrdiff_t(y) * c.blocksWide();
                nearBreak = std::max(nearBreak, *std::max_element(row + left, row + left + c.cellWidth));
            }
        }
        return nearBreak == m_peak->most;
    }

    const ComponentLevels& m_levels;
    const std::vector<qint64>& m_loneMcus;
    qint64& m_work;
    std::optional<DetailPeak> m_peak;
};

// Whether a contour of `steps` block borders, too short to tell a move
// alone, shows one of `levels` all the same: the step ends at the break, a
// value standing alone lies where the move starts, or, on a contour long
// enough, the codes are garbled there.
bool shortContourCounts(const Borders& b, const Break& at, float levels, std::size_t steps, GarbledLook& garbled)
{
    return stepEndsAtBreak(b, at, levels) || garbled.loneValueAt(at)
        || (steps >= kFewestContourStepsAtGarbledBlock && garbled.whereMoveStarts(at));
}

// How far, in levels, a move's size read off the contour may lie from the
// change of a DC value that made it, beyond the texture around it.
constexpr double kMoveSlack = 1;
// Whether a move from the break reaches past its whole contour: a changed
// DC value, or codes out of step, reach only to the next restart.
bool reachesPastContour(const ComponentLevels& c, const Break& at)
{
    const qint64 first = qint64(at.row) * c.cellsWide + at.column;
    const qint64 interval = c.restartInterval;
    return interval == 0 || (first / interval + 1) * interval >= first + c.cellsWide;
}

// Whether a DC value changed within its code can move the component by
// `levels` from the break on: the changed block, the break's MCU's first or
// one of the MCU before it (whose contour the median passes over), must
// hold a coded difference that the move keeps within the size of its code
// (see changeWithinCodeFits). A straight edge of the picture along a row
// of blocks has blocks on the same side of it before and after the break,
// whose small difference no change within its code turns into a large
// move.
bool changedWithinCode(const ComponentLevels& c, const Break& at, float levels)
{
    const qint64 first = qint64(at.row) * c.cellsWide + at.column;
    const double unit = double(c.dcStep) * double(qint64(1) << c.dcShift) / 8;
    const double move = double(levels) / unit;
    const double tolerance = std::max(1.0, (double(at.texture) + kMoveSlack) / unit);
    const auto fits = [&](int x, int y) {
        return changeWithinCodeFits(codedDcDifference(c, x, y), move, tolerance);
    };
    const int left = at.column * c.cellWidth;
    const int top = at.row * c.cellHeight;
    if (fits(left, top))
        return true;
    if (first == 0)
        return false;
    const int leftBefore = int((first - 1) % c.cellsWide) * c.cellWidth;
    const int topBefore = int((first - 1) / c.cellsWide) * c.cellHeight;
    for (int y = topBefore; y < topBefore + c.cellHeight; ++y) {
        for (int x = leftBefore; x < leftBefore + c.cellWidth; ++x) {
            if (fits(x, y))
                return true;
        }
    }
    return false;
}

// The most of the blocks either side of a contour inside the picture's
// rows that may be flat for it to run through the picture's texture (see
// contourThroughTexture).
constexpr double kMostFlatAlongContour = 0.1;

// Whether the contour of a break inside the picture's rows (neither near a
// row's start or end nor in the first or last row), long enough to judge
// on its steps alone, runs through the picture's texture: of the blocks
// either side of it, at most kMostFlatAlongContour flat. A photo's own
// edges do not run straight along two rows of blocks across the picture,
// stepping alike along both, whatever the move; a drawn picture's do, over
// flat ground. Such a move needs no change within a code nor a garbled
// block to show for it: codes fell out of step and back in with no block
// garbled past the picture's own detail.
bool contourThroughTexture(const ComponentLevels& c, const Break& at)
{
    if (at.row == 0 || lastRow(c, at.row) || rowAcross(c, at) >= 0 || contourTooShortAlong(c.blocksWide()))
        return false;
    const int split = at.column * c.cellWidth;
    const auto flat = [&](int x, int y) {
        return c.flat[std::size_t(y) * std::size_t(c.blocksWide()) + std::size_t(x)] != 0;
    };
    int flatBlocks = 0;
    for (int x = 0; x < c.blocksWide(); ++x) {
        const int y = (x < split ? at.row + 1 : at.row) * c.cellHeight;
        flatBlocks += (flat(x, y - 1) ? 1 : 0) + (flat(x, y) ? 1 : 0);
    }
    return double(flatBlocks) <= kMostFlatAlongContour * 2 * double(c.blocksWide());
}

// A component's move from MCU `first` (in coding order) on by `levels`,
// and the squared error it gives the picture.
struct Move {
    qint64 first;
    float levels;
    double error;
};

// The share of the picture the MCUs from `first` on cover: of the last
// row's, only the part inside the picture.
double shareFrom(const ComponentLevels& c, qint64 first)
{
    const qint64 mcus = qint64(c.cellsWide) * c.cellsHigh;
    const double padding = 1 - c.lastRowShare;
    const double moved = double(mcus - first) - padding * double(std::min<qint64>(c.cellsWide, mcus - first));
    return moved / (double(mcus) - padding * double(c.cellsWide));
}

// The move the contour of the break shows by `levels`, weighed by the share
// of the picture it moves.
Move moveFrom(const ComponentLevels& c, const Break& at, float levels)
{
    const qint64 first = qint64(at.row) * c.cellsWide + at.column;
    return Move{first, levels, shareFrom(c, first) * at.weight * double(levels) * double(levels)};
}

// Whether a drawn picture's palette, rather than a move, explains the flat
// blocks after the move's first MCU (see flatLevelsStayUnmoved).
bool paletteExplains(const ComponentLevels& c, const Move& move)
{
    return flatLevelsStayUnmoved(c, move.first, int(std::lround(move.levels * 8 / float(c.dcStep))));
}

// The fewest MCUs a band moved up to the next restart must span, and the
// fewest blocks it must hold along each border row: a shorter one is as
// often the end of a drawn bar. The fewest MCUs of its interval before it.
constexpr int kFewestBandColumns = 4;
constexpr int kFewestBandBlocks = 8;
constexpr int kFewestColumnsBeforeBand = 2;

// The median of the steps of border row `y` over block columns [from, to).
float medianStepAlong(const Borders& b, int y, int from, int to)
{
    std::vector<float> steps;
    for (int x = from; x < to; ++x)
        steps.push_back(b.at(y, x));
    return median(steps);
}

// The median step of the blocks' mean levels from block row y - 1 to y over
// block columns [from, to).
float medianLevelStep(const ComponentLevels& c, int y, int from, int to)
{
    std::vector<float> steps;
    for (int x = from; x < to; ++x)
        steps.push_back(float(c.at(x, y) - c.at(x, y - 1)) / 8);
    return median(steps);
}

// The median size of the steps of the blocks' mean levels from each block
// to the next along block row `y`, over block columns [from, to).
float textureAlong(const ComponentLevels& c, int y, int from, int to)
{
    std::vector<float> sizes;
    for (int x = from; x + 1 < to; ++x)
        sizes.push_back(std::fabs(float(c.at(x + 1, y) - c.at(x, y)) / 8));
    return median(sizes);
}

// Whether the band's blocks have texture like the row above them over the
// same columns, as a picture moved whole does: a drawn bar is flat.
bool texturedLikeAbove(const ComponentLevels& c, int upper, int from, int to)
{
    const float inside = textureAlong(c, upper, from, to);
    const float above = textureAlong(c, upper - 1, from, to);
    return inside >= kRowTexture && above >= kRowTexture
        && std::max(inside, above) <= kRowTextureFactor * std::min(inside, above);
}

// A band of one row of MCUs, the MCU columns [column, end): from a break
// up to the next restart, which starts the DC values afresh; `start` is
// its interval's first column.
struct Band {
    int row;
    int start;
    int column;
    int end;
};

// The move of the band, in levels: its top steps by the move against the
// row above and its bottom back by as much against the row below, alike
// along both, the blocks' means with them, while before the band both
// border rows go on unstepped; and its blocks keep the texture of the
// picture above them. 0 where it shows none.
float bandMove(const Borders& b, const Band& band, float texture)
{
    const ComponentLevels& c = b.levels;
    const int upper = band.row * c.cellHeight;
    const int lower = upper + c.cellHeight;
    const int from = band.column * c.cellWidth;
    const int to = band.end * c.cellWidth;
    const float top = medianStepAlong(b, upper, from, to);
    const float bottom = medianStepAlong(b, lower, from, to);
    const float move = (top - bottom) / 2;
    if ((top > 0) == (bottom > 0) || std::fabs(top + bottom) > kPartsApart * std::fabs(move)
        || std::fabs(move) < std::max(kLeastMove, kMoveToTexture * texture))
        return 0;
    const float spread = kSpreadToTexture * texture + kSpreadLevels;
    if (spreadAround(b, upper, from, to, top) > spread || spreadAround(b, lower, from, to, bottom) > spread)
        return 0;
    const int before = band.start * c.cellWidth;
    const float quiet = kOffContourShare * std::fabs(move);
    if (medianStepSizeAlong(b, upper, before, from) > quiet || medianStepSizeAlong(b, lower, before, from) > quiet)
        return 0;
    return shownAsMove(medianLevelStep(c, upper, from, to), move)
            && shownAsMove(-medianLevelStep(c, lower, from, to), move) && texturedLikeAbove(c, upper, from, to)
        ? move
        : 0;
}

// Whether the block in column `x` of MCU row `row` steps at its top and
// back at its bottom by kLeastMove at least, the top's step of sign
// `rising`, as the blocks of a band moved up to the restart do.
bool stepsBothWays(const Borders& b, int row, int x, bool rising)
{
    const ComponentLevels& c = b.levels;
    const float top = b.at(row * c.cellHeight, x);
    const float bottom = b.at((row + 1) * c.cellHeight, x);
    return (top > 0) == rising && (bottom > 0) != rising && std::min(std::fabs(top), std::fabs(bottom)) >= kLeastMove;
}

// The MCU column from which a band up to `last` most likely runs: where
// the blocks from it on step both ways like the band's last block, and
// the blocks before it, from the interval's `start` on, do not, for the
// most of them. Each block of the interval is looked at twice.
int likeliestBandStart(const Borders& b, int row, int start, int last)
{
    const ComponentLevels& c = b.levels;
    const bool rising = b.at(row * c.cellHeight, last * c.cellWidth - 1) > 0;
    const auto vote = [&](int column) {
        int sum = 0;
        for (int x = column * c.cellWidth; x < (column + 1) * c.cellWidth; ++x)
            sum += stepsBothWays(b, row, x, rising) ? 1 : -1;
        return sum;
    };
    int after = 0;
    for (int column = start; column < last; ++column)
        after += vote(column);
    int before = 0;
    int best = start;
    int bestScore = after;
    for (int column = start; column < last; ++column) {
        const int score = after - before;
        if (score > bestScore) {
            bestScore = score;
            best = column;
        }
        const int own = vote(column);
        after -= own;
        before += own;
    }
    return best;
}

// Whether a DC value changed, or codes that fell out of step and back in,
// moved a band of a row of MCUs up to the next restart, inside that row,
// far enough to take the picture from what was coded (see bandMove). A
// restart interval that spans rows, or a band in the first or last row,
// with one border row alone, is not looked at. Counts the steps looked at
// against `work`.
bool bandMovedToRestart(const Borders& b, double weight, qint64& work)
{
    const ComponentLevels& c = b.levels;
    const qint64 interval = c.restartInterval;
    const qint64 mcus = qint64(c.cellsWide) * c.cellsHigh;
    if (interval < kFewestColumnsBeforeBand + kFewestBandColumns)
        return false;
    for (qint64 first = 0; first < mcus; first += interval) {
        const int row = int(first / c.cellsWide);
        const qint64 end = std::min(first + interval, mcus);
        if (row == 0 || row + 1 >= c.cellsHigh || (end - 1) / c.cellsWide != row)
            continue;
        const int start = int(first % c.cellsWide);
        const int last = int((end - 1) % c.cellsWide) + 1;
        const int lastBlock = last * c.cellWidth - 1;
        if (!stepsBothWays(b, row, lastBlock, b.at(row * c.cellHeight, lastBlock) > 0))
            continue;
        // Two looks along the interval, about ten along the band, four
        // border rows for the texture.
        work -= 12 * qint64(last - start) * c.cellWidth + 4 * qint64(b.wide);
        if (work < 0)
            return false;
        const int column = likeliestBandStart(b, row, start, last);
        if (column < start + kFewestColumnsBeforeBand || column + kFewestBandColumns > last
            || (last - column) * c.cellWidth < kFewestBandBlocks)
            continue;
        const float texture = textureAround(b, row * c.cellHeight, (row + 1) * c.cellHeight, c.cellHeight);
        const float levels = bandMove(b, Band{row, start, column, last}, texture);
        if (double(last - column) / double(mcus) * weight * double(levels) * double(levels) >= kLeastSquaredError)
            return true;
    }
    return false;
}

// How many blocks the frame's components hold.
qint64 frameBlocks(const std::vector<ComponentLevels>& components)
{
    qint64 blocks = 0;
    for (const ComponentLevels& c : components)
        blocks += qint64(c.levels.size());
    return blocks;
}

// A YCbCr frame's components and the one looked at, for the colours of its
// moves (see ownColoursExplain); none for other frames, nor for a
// component coded in scans of its own.
struct ColourFrame {
    const std::vector<ComponentLevels>* ycbcr = nullptr;
    std::size_t component = 0;
};

// Whether the colours of a YCbCr frame show the move of one of its
// components from the break to be the picture's own: the other components
// step along no contour of a move from the same MCU, as a DC value changed
// within its code moves one component alone, and moving it back would carry
// colours out of the RGB cube (see movedBackOutOfCube). Codes that fell out
// of step and back in can move every component at once, and moving one of
// them back then says nothing.
bool ownColoursExplain(const ColourFrame& frame, const Break& at, float levels)
{
    const std::vector<ComponentLevels>& ycbcr = *frame.ycbcr;
    std::vector<float> contour;
    for (std::size_t j = 0; j < ycbcr.size(); ++j) {
        if (j == frame.component)
            continue;
        if (!ycbcr[j].hasEdges())
            return false;
        contourSteps(Borders(ycbcr[j]), at, contour);
        if (contour.empty() || std::fabs(median(contour)) >= kLeastMove)
            return false;
    }
    const ComponentLevels& c = ycbcr[frame.component];
    return movedBackOutOfCube(ycbcr, frame.component, qint64(at.row) * c.cellsWide + at.column, levels,
                              at.texture + kMoveSlack);
}

// A component coded in scans of its own as a frame of that component
// alone: its own blocks, without the MCUs' padding, each an MCU, in the
// order they were coded, so that a move shows along its contour there. Its
// last row of blocks is taken as inside the picture whole.
ComponentLevels inCodingOrder(const ComponentLevels& c)
{
    ComponentLevels view;
    view.cellsWide = std::min(c.codedWide, c.blocksWide());
    view.cellsHigh = std::min(c.codedHigh, c.blocksHigh());
    view.dcStep = c.dcStep;
    view.dcShift = c.dcShift;
    view.restartInterval = c.restartInterval;
    const auto keepCodedBlocks = [&](const auto& all, auto& kept) {
        for (int y = 0; y < view.cellsHigh; ++y) {
            const auto row = all.begin() + long(y) * c.blocksWide();
            kept.insert(kept.end(), row, row + view.cellsWide);
        }
    };
    keepCodedBlocks(c.levels, view.levels);
    keepCodedBlocks(c.stepsAbove, view.stepsAbove);
    keepCodedBlocks(c.flat, view.flat);
    return view;
}

// How far, as a share of a move, the median step of a border between rows
// of MCUs may lie from it for the border to step alike it: a move adds to
// the steps a screen over a photo makes at every few borders alike, and
// takes its border's well past theirs.
constexpr float kAlikeShare = 1.0f / 3;

// The borders between rows of MCUs of one component, each with its median
// step across the picture and how many of its steps rise and fall: a drawn
// picture laid out on the grid of MCUs (a dialog's bars and rules) steps
// one way across it at several of them, each as a move from a row's start
// would step along one. Measured once, on first asking, its look over the
// component's borders counted against `work`.
class EdgesAcross {
public:
    EdgesAcross(const Borders& b, qint64& work) : m_borders(b), m_work(work) {}

    // Whether a border between rows of MCUs other than block row `y` steps
    // across the picture as a move of `levels` would: most of its steps
    // (kSameSignShare) with the move's sign, its median alike the move
    // (see kAlikeShare). Out of work, it answers yes: nothing more is
    // judged.
    bool alikeElsewhere(int y, float levels)
    {
        if (m_rows.empty() && !measure())
            return true;
        const ComponentLevels& c = m_borders.levels;
        const double most = kSameSignShare * double(m_borders.wide);
        for (int row = 1; row < c.cellsHigh; ++row) {
            const Row& edge = m_rows[std::size_t(row)];
            if (row * c.cellHeight != y && double(levels > 0 ? edge.rising : edge.falling) >= most
                && std::fabs(edge.median - levels) <= kAlikeShare * std::fabs(levels))
                return true;
        }
        return false;
    }

private:
    struct Row {
        float median = 0;
        int rising = 0;
        int falling = 0;
    };

    bool measure()
    {
        const ComponentLevels& c = m_borders.levels;
        m_work -= qint64(c.cellsHigh) * m_borders.wide;
        if (m_work < 0)
            return false;
        m_rows.resize(std::size_t(c.cellsHigh));
        for (int row = 1; row < c.cellsHigh; ++row) {
            const int y = row * c.cellHeight;
            const SignCounts signs(m_borders, y);
            m_rows[std::size_t(row)] = Row{medianStepAlong(m_borders, y, 0, m_borders.wide), signs.rising.back(),
                                           signs.falling.back()};
        }
        return true;
    }

    const Borders& m_borders;
    qint64& m_work;
    std::vector<Row> m_rows;
};

// Whether one component shows a moved remainder, looking at no more than
// `work` contour steps (counted down). The moves it shows that are too
// small to count alone are added to `smaller`, in coding order.
bool componentMoved(const ComponentLevels& c, const ColourFrame& colours, double weight,
                    const std::vector<qint64>& loneMcus, qint64& work, std::vector<Move>& smaller)
{
    if (c.codedAlone() && c.hasEdges()) {
        // Its blocks are not the frame's MCUs: its moves add to no other
        // component's, as damage in its own scans moves it alone.
        std::vector<Move> ownOrder;
        return componentMoved(inCodingOrder(c), ColourFrame{}, weight, {}, work, ownOrder);
    }
    if (!c.hasEdges() || c.cellsWide < 2 * kFewestColumns || c.cellsHigh < 3)
        return false;
    const Borders b(c);
    GarbledLook garbled(c, loneMcus, work);
    EdgesAcross edges(b, work);
    std::vector<float> contour;
    for (int row = 0; row < c.cellsHigh; ++row) {
        const int upper = row * c.cellHeight;
        const int lower = upper + c.cellHeight;
        // A move's median is past what counts: half the contour at least
        // steps that far, and most of it the same way. The texture is
        // measured only for rows whose steps could be one.
        SignCounts above(b, upper);
        SignCounts below(b, lower);
        if (!mostlyOneWay(b, row, above, below))
            continue;
        const float texture = textureAround(b, upper, lower, c.cellHeight);
        const float least = std::max(kLeastMove, kMoveToTexture * texture);
        above.countFar(least);
        below.countFar(least);
        for (int column = firstBreakColumn(row); column <= lastBreakColumn(b, row); ++column) {
            const std::size_t split = std::size_t(column * c.cellWidth);
            const double length = double(contourLength(row, split, b));
            const bool rises = alongContour(above.rising, below.rising, split) >= kSameSignShare * length
                && 2 * alongContour(above.risingFar, below.risingFar, split) >= length;
            const bool falls = alongContour(above.falling, below.falling, split) >= kSameSignShare * length
                && 2 * alongContour(above.fallingFar, below.fallingFar, split) >= length;
            if (!rises && !falls)
                continue;
            work -= b.wide;
            if (work < 0)
                return false;
            const Break at{row, column, texture, weight};
            const float levels = moveAt(b, at, contour);
            if (levels == 0
                || (contour.size() < kFewestContourSteps
                    && !shortContourCounts(b, at, levels, contour.size(), garbled)))
                continue;
            // One border row across the picture is all a move from near a
            // row's start or end shows: where other rows of MCUs step alike,
            // the picture's own layout steps so too.
            const int across = rowAcross(c, at);
            if (across >= 0 && edges.alikeElsewhere(across, levels))
                continue;
            // A DC value changed within its code made the move, or codes
            // that fell out of step where it starts came back in step with
            // the DC values changed, garbling a block there unless the
            // contour runs through the picture's texture.
            if (!reachesPastContour(c, at)
                || (!changedWithinCode(c, at, levels) && !garbled.whereMoveStarts(at)
                    && !contourThroughTexture(c, at)))
                continue;
            work -= qint64(c.levels.size());
            if (work < 0)
                return false;
            if (movedBackPastRange(c, qint64(at.row) * c.cellsWide + at.column, levels, at.texture + kMoveSlack))
                continue;
            const Move move = moveFrom(c, at, levels);
            if (move.error < kLeastSquaredError) {
                smaller.push_back(move);
                continue;
            }
            if (paletteExplains(c, move))
                continue;
            if (colours.ycbcr == nullptr)
                return true;
            work -= frameBlocks(*colours.ycbcr);
            if (work < 0)
                return false;
            if (!ownColoursExplain(colours, at, levels))
                return true;
        }
    }
    return bandMovedToRestart(b, weight, work);
}

// Whether moves too small to count alone, of several components from one
// MCU, count together: garbled codes that stay in step can change the DC
// values of every component at once, and the errors they give the picture
// add up. Each palette look is counted against `work`.
bool smallerMovesAddUp(const std::vector<ComponentLevels>& components, const std::vector<std::vector<Move>>& smaller,
                       qint64& work)
{
    struct Part {
        std::size_t component;
        const Move* move;
    };
    std::vector<Part> parts;
    for (std::size_t k = 0; k < smaller.size(); ++k) {
        for (const Move& move : smaller[k])
            parts.push_back(Part{k, &move});
    }
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part& a, const Part& b) { return a.move->first < b.move->first; });
    for (auto group = parts.begin(); group != parts.end();) {
        const auto end = std::find_if(group, parts.end(),
                                      [&](const Part& part) { return part.move->first != group->move->first; });
        double error = 0;
        for (auto part = group; part != end; ++part)
            error += part->move->error;
        if (end - group > 1 && error >= kLeastSquaredError) {
            for (auto part = group; part != end; ++part)
                work -= qint64(components[part->component].levels.size());
            if (work < 0)
                return false;
            for (auto part = group; part != end; ++part) {
                if (paletteExplains(components[part->component], *part->move))
                    error -= part->move->error;
            }
            if (error >= kLeastSquaredError)
                return true;
        }
        group = end;
    }
    return false;
}

} // namespace

bool remainderMoved(const std::vector<ComponentLevels>& components, FrameColours colours)
{
    qint64 work = frameBlocks(components) * kWorkPerBlock;
    std::vector<std::vector<Move>> smaller(components.size());
    const std::vector<qint64> loneMcus = loneValueMcus(components);
    for (std::size_t k = 0; k < components.size(); ++k) {
        const double weight = components.size() == 3 ? kChannelWeights[k] : 1.0;
        const bool ycbcr = colours == FrameColours::YCbCr && components.size() == 3;
        const ColourFrame frame = ycbcr ? ColourFrame{&components, k} : ColourFrame{};
        if (componentMoved(components[k], frame, weight, loneMcus, work, smaller[k]))
            return true;
    }
    return smallerMovesAddUp(components, smaller, work);
}

bool contourTooShortAlong(int blocksWide)
{
    return std::size_t(blocksWide) < kFewestContourSteps;
}
