#include "engine/check/grey_shift.h"

#include "engine/check/moved_back_range.h"
#include "engine/check/order_statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <queue>
#include <optional>
#include <vector>

namespace {

// The least shift, in sample levels, that is looked for: a smaller one
// moves no picture below 30 dB.
constexpr double kLeastShift = 6.0;
// How many times the picture's own texture beside the two rows a shift
// must be, so that the picture's steps do not make it up.
constexpr double kShiftToTexture = 2.0;
// The most the steps beside the shift (above the blocks that moved with
// their upper neighbours, or not at all) may show of it.
constexpr double kBesideShare = 0.25;
// The most the two parts' shifts may differ by, as a share of the larger.
constexpr double kPartBalance = 0.3;
// The fewest blocks each part of a shift spans.
constexpr int kFewestColumns = 2;
// The fewest rows and columns of blocks a frame is judged on.
constexpr int kFewestRows = 3;
constexpr int kFewestColumnsJudged = 4;
// Block levels are eight times a block's mean; they are compared on bins
// of two sample levels.
constexpr double kLevelsPerSample = 8.0;
constexpr double kBinLevels = 2 * kLevelsPerSample;
// The outermost bin either way: the levels of 12-bit samples, and more.
constexpr long kOuterBin = 4096;
// How far the measured shift may be off the one that moves the levels
// back, as a share of it, in steps of kShiftTry.
constexpr double kShiftTolerance = 0.25;
constexpr double kShiftTry = 0.05;
// How many times the overlap as the levels are the moved-back levels must
// reach.
constexpr double kMovedOverlap = 1.2;
// The most breaks whose levels are compared: each compares the whole
// picture, and a picture with more candidates than this is not judged.
constexpr int kMostComparisons = 8;

// The medians of the first k values of `values`, for k = 0..n (0 for none),
// kept as two heaps as the values come in.
std::vector<double> runningMedians(const std::vector<double>& values)
{
    std::vector<double> medians(values.size() + 1, 0.0);
    std::priority_queue<double> lower;
    std::priority_queue<double, std::vector<double>, std::greater<double>> upper;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (lower.empty() || values[i] <= lower.top())
            lower.push(values[i]);
        else
            upper.push(values[i]);
        if (lower.size() > upper.size() + 1) {
            upper.push(lower.top());
            lower.pop();
        } else if (upper.size() > lower.size()) {
            lower.push(upper.top());
            upper.pop();
        }
        medians[i + 1] = lower.size() > upper.size() ? lower.top() : (lower.top() + upper.top()) / 2;
    }
    return medians;
}

// The steps above one row of blocks, in sample levels; their texture (the
// median size of a step); and how many of the steps left of each column
// (columns [0, k)) are rises, or falls, of kLeastShift or more.
struct RowSteps {
    std::vector<double> steps;
    double texture = 0;
    std::vector<int> rises;
    std::vector<int> falls;
};

RowSteps rowSteps(const ComponentLevels& grey, int row)
{
    RowSteps r;
    const int width = grey.blocksWide();
    r.steps.resize(std::size_t(width));
    r.rises.assign(std::size_t(width) + 1, 0);
    r.falls.assign(std::size_t(width) + 1, 0);
    std::vector<double> sizes(static_cast<std::size_t>(width));
    for (std::size_t x = 0; x < std::size_t(width); ++x) {
        const double step = grey.stepsAbove[std::size_t(row) * std::size_t(width) + x] / 4.0;
        r.steps[x] = step;
        sizes[x] = std::abs(step);
        r.rises[x + 1] = r.rises[x] + (step >= kLeastShift ? 1 : 0);
        r.falls[x + 1] = r.falls[x] + (step <= -kLeastShift ? 1 : 0);
    }
    r.texture = median(sizes);
    return r;
}

// The medians of a row's steps left of each column (`left[k]`: columns
// [0, k)) and right of it (`right[k]`: columns [k, width)).
struct RowMedians {
    std::vector<double> left;
    std::vector<double> right;
};

RowMedians rowMedians(const RowSteps& row)
{
    RowMedians m;
    m.left = runningMedians(row.steps);
    const std::vector<double> reversed(row.steps.rbegin(), row.steps.rend());
    const std::vector<double> fromRight = runningMedians(reversed);
    m.right.assign(fromRight.rbegin(), fromRight.rend());
    return m;
}

// Whether half the steps right of `column` in `here` and left of it in
// `below` rise, or half of both fall, by kLeastShift or more: without that
// neither median reaches it, and no medians need working out.
bool mayShiftAt(const RowSteps& here, const RowSteps& below, std::size_t column)
{
    const std::size_t width = here.steps.size();
    const int right = int(width - column);
    const int left = int(column);
    const auto half = [](int count, int of) { return 2 * count >= of; };
    return (half(here.rises[width] - here.rises[column], right) && half(below.rises[column], left))
        || (half(here.falls[width] - here.falls[column], right) && half(below.falls[column], left));
}

// A shift from block `column` of the row whose upper borders' medians are
// `here`; `below` are the next row's, `textureBeside` the texture of the
// borders above and below those two rows.
bool shiftsAt(const RowMedians& here, const RowMedians& below, double textureBeside, std::size_t column)
{
    const double moved = here.right[column];
    const double movedBelow = below.left[column];
    if (moved * movedBelow <= 0)
        return false;
    const double least = std::min(std::abs(moved), std::abs(movedBelow));
    const double most = std::max(std::abs(moved), std::abs(movedBelow));
    if (least < std::max(kLeastShift, kShiftToTexture * textureBeside) || most - least > kPartBalance * most)
        return false;
    return std::abs(here.left[column]) <= kBesideShare * least && std::abs(below.right[column]) <= kBesideShare * least;
}

// Histograms of the block levels before a block (in coding order) and from
// it on, each a share of its blocks, on bins of kBinLevels; levels beyond
// kOuterBin bins either way count in the outermost.
struct LevelHistograms {
    std::vector<double> before;
    std::vector<double> after;
};

LevelHistograms levelHistograms(const ComponentLevels& grey, std::size_t first, std::size_t count)
{
    LevelHistograms h{std::vector<double>(2 * kOuterBin + 1, 0.0), std::vector<double>(2 * kOuterBin + 1, 0.0)};
    const double shareBefore = 1.0 / double(first);
    const double shareAfter = 1.0 / double(count - first);
    for (std::size_t i = 0; i < count; ++i) {
        const double bin = std::floor(double(grey.levels[i]) / kBinLevels);
        const std::size_t at = std::size_t(std::clamp(bin, -double(kOuterBin), double(kOuterBin)) + kOuterBin);
        if (i < first)
            h.before[at] += shareBefore;
        else
            h.after[at] += shareAfter;
    }
    return h;
}

// The share of the blocks from the break on whose levels, moved back by
// `bins`, meet the levels of the blocks before it: the overlap of the two
// histograms.
double overlapMovedBack(const LevelHistograms& h, long bins)
{
    const long size = long(h.before.size());
    double shared = 0;
    for (long at = 0; at < size; ++at) {
        const long from = at + bins;
        if (from >= 0 && from < size)
            shared += std::min(h.before[std::size_t(at)], h.after[std::size_t(from)]);
    }
    return shared;
}

// Whether the levels after the break meet those before it better moved
// back by the shift than as they are: a picture whose content changes
// there keeps its levels (the same background, the same panels on either
// side of an edge), a moved remainder holds them all moved by one level.
bool levelsMovedBy(const ComponentLevels& grey, std::size_t first, std::size_t count, double shift)
{
    const LevelHistograms h = levelHistograms(grey, first, count);
    const double asTheyAre = overlapMovedBack(h, 0);
    double best = 0;
    for (double share = 1 - kShiftTolerance; share <= 1 + kShiftTolerance + kShiftTry / 2; share += kShiftTry)
        best = std::max(best, overlapMovedBack(h, std::lround(kLevelsPerSample * shift * share / kBinLevels)));
    return best >= kMovedOverlap * asTheyAre;
}

} // namespace

bool greyLevelsShiftInCodingOrder(const ComponentLevels& grey)
{
    const int width = grey.blocksWide();
    const int height = grey.blocksHigh();
    if (grey.restartInterval > 0 || !grey.hasEdges() || width < kFewestColumnsJudged || height < kFewestRows)
        return false;
    const std::size_t blocks = std::size_t(width) * std::size_t(height);
    if (grey.levels.size() < blocks || grey.stepsAbove.size() < blocks)
        return false;
    // Rows row - 1 to row + 2 are kept, each worked out once as the
    // judgement moves down, its medians when first asked for.
    constexpr int kKept = 4;
    std::array<RowSteps, kKept> rows;
    std::array<std::optional<RowMedians>, kKept> medians;
    const auto slot = [](int row) { return std::size_t(row % kKept); };
    const auto mediansOf = [&](int row) -> const RowMedians& {
        std::optional<RowMedians>& m = medians[slot(row)];
        if (!m)
            m = rowMedians(rows[slot(row)]);
        return *m;
    };
    for (int row = 0; row < kKept - 1; ++row)
        rows[slot(row)] = rowSteps(grey, row);
    int comparisons = 0;
    for (int row = 1; row + 1 < height; ++row) {
        if (row + 2 < height) {
            rows[slot(row + 2)] = rowSteps(grey, row + 2);
            medians[slot(row + 2)].reset();
        }
        // The borders above and below the two rows have both sides moved
        // or neither: the picture's own steps.
        const double above = row >= 2 ? rows[slot(row - 1)].texture : 0.0;
        const double after = row + 2 < height ? rows[slot(row + 2)].texture : 0.0;
        const double beside = std::max(above, after);
        for (int column = kFewestColumns; column + kFewestColumns <= width; ++column) {
            const std::size_t at = std::size_t(column);
            if (!mayShiftAt(rows[slot(row)], rows[slot(row + 1)], at)
                || !shiftsAt(mediansOf(row), mediansOf(row + 1), beside, at))
                continue;
            if (++comparisons > kMostComparisons)
                return false;
            const std::size_t first = std::size_t(row) * std::size_t(width) + at;
            const double shift = mediansOf(row).right[at];
            if (levelsMovedBy(grey, first, blocks, shift)
                && !movedBackPastRange(grey, qint64(first), float(shift), rows[slot(row)].texture))
                return true;
        }
    }
    return false;
}
