#include "engine/check/grey_shift.h"

#include "engine/check/order_statistics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <map>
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

// The steps above one row of blocks, in sample levels, and the medians of
// the steps left of each column (`left[k]`: columns [0, k)) and right of
// it (`right[k]`: columns [k, width)).
struct RowSteps {
    std::vector<double> steps;
    std::vector<double> left;
    std::vector<double> right;
};

RowSteps rowSteps(const ComponentLevels& grey, int row)
{
    RowSteps r;
    const int width = grey.blocksWide();
    r.steps.resize(std::size_t(width));
    for (int x = 0; x < width; ++x)
        r.steps[std::size_t(x)] = grey.stepsAbove[std::size_t(row) * std::size_t(width) + std::size_t(x)] / 4.0;
    r.left = runningMedians(r.steps);
    std::vector<double> reversed(r.steps.rbegin(), r.steps.rend());
    const std::vector<double> fromRight = runningMedians(reversed);
    r.right.assign(fromRight.rbegin(), fromRight.rend());
    return r;
}

// The picture's texture at a row of borders: the median size of its steps.
double texture(const RowSteps& row)
{
    std::vector<double> sizes;
    sizes.reserve(row.steps.size());
    for (double step : row.steps)
        sizes.push_back(std::abs(step));
    return sizes.empty() ? 0.0 : median(sizes);
}

// A shift from block `column` of the row whose upper borders are `here`;
// `below` are the next row's upper borders, `textureBeside` the texture of
// the borders above and below those two rows.
bool shiftsAt(const RowSteps& here, const RowSteps& below, double textureBeside, std::size_t column)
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

// The share of the blocks from `first` on (in coding order) whose levels,
// moved back by `move`, meet the levels of the blocks before it, counted
// on bins of kBinLevels: the overlap of the two histograms.
double overlapMovedBack(const ComponentLevels& grey, std::size_t first, qint32 move)
{
    std::map<qint32, qint64> before;
    std::map<qint32, qint64> after;
    const auto bin = [](qint32 level) { return qint32(std::floor(double(level) / kBinLevels)); };
    const std::size_t count = std::size_t(grey.blocksWide()) * std::size_t(grey.blocksHigh());
    for (std::size_t i = 0; i < count; ++i) {
        if (i < first)
            ++before[bin(grey.levels[i])];
        else
            ++after[bin(grey.levels[i] - move)];
    }
    const double countBefore = double(first);
    const double countAfter = double(count - first);
    double shared = 0;
    for (const auto& [level, count] : after) {
        const auto match = before.find(level);
        if (match != before.end())
            shared += std::min(double(count) / countAfter, double(match->second) / countBefore);
    }
    return shared;
}

// Whether the levels after the break meet those before it better moved
// back by the shift than as they are: a picture whose content changes
// there keeps its levels (the same background, the same panels on either
// side of an edge), a moved remainder holds them all moved by one level.
bool levelsMovedBy(const ComponentLevels& grey, std::size_t first, double shift)
{
    const double asTheyAre = overlapMovedBack(grey, first, 0);
    double best = 0;
    for (double share = 1 - kShiftTolerance; share <= 1 + kShiftTolerance + kShiftTry / 2; share += kShiftTry)
        best = std::max(best, overlapMovedBack(grey, first, qint32(std::lround(kLevelsPerSample * shift * share))));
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
    std::vector<RowSteps> rows;
    rows.reserve(std::size_t(height));
    for (int row = 0; row < height; ++row)
        rows.push_back(rowSteps(grey, row));
    std::vector<double> textures(std::size_t(height), 0.0);
    for (int row = 0; row < height; ++row)
        textures[std::size_t(row)] = texture(rows[std::size_t(row)]);
    int comparisons = 0;
    for (int row = 1; row + 1 < height; ++row) {
        // The borders above and below the two rows have both sides moved
        // or neither: the picture's own steps.
        const double above = row >= 2 ? textures[std::size_t(row - 1)] : 0.0;
        const double after = row + 2 < height ? textures[std::size_t(row + 2)] : 0.0;
        const double beside = std::max(above, after);
        for (int column = kFewestColumns; column + kFewestColumns <= width; ++column) {
            const RowSteps& here = rows[std::size_t(row)];
            if (!shiftsAt(here, rows[std::size_t(row + 1)], beside, std::size_t(column)))
                continue;
            if (++comparisons > kMostComparisons)
                return false;
            const std::size_t first = std::size_t(row) * std::size_t(width) + std::size_t(column);
            if (levelsMovedBy(grey, first, here.right[std::size_t(column)]))
                return true;
        }
    }
    return false;
}
