#include "engine/check/moved_remainder.h"

#include <algorithm>
#include <cmath>

namespace {

// The least move that counts, in levels, and the least against the
// texture around it: a smaller one is a soft edge of the picture's own.
constexpr float kLeastMove = 3;
constexpr float kMoveToTexture = 2;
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
// The fewest MCUs each part of the contour spans.
constexpr int kFewestColumns = 2;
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
// The contour steps looked at, at most, for each block of the frame: a
// crafted picture cannot make the look take longer.
constexpr qint64 kWorkPerBlock = 64;

float median(std::vector<float>& values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// One component's blocks and the picture's steps at the borders between
// their rows: at(y, x) is the step from block row y - 1 to y in column x.
class Borders {
public:
    explicit Borders(const ComponentLevels& c)
        : levels(c), wide(c.blocksWide()), high(c.blocksHigh()), m_steps(std::size_t(wide) * std::size_t(high), 0)
    {
        for (int y = 1; y < high; ++y) {
            for (int x = 0; x < wide; ++x)
                m_steps[index(y, x)] = float(c.topEdges[index(y, x)] - c.bottomEdges[index(y - 1, x)]) / 4;
        }
    }

    float at(int y, int x) const { return m_steps[index(y, x)]; }
    std::size_t index(int y, int x) const { return std::size_t(y) * std::size_t(wide) + std::size_t(x); }

    const ComponentLevels& levels;
    const int wide;
    const int high;

private:
    std::vector<float> m_steps;
};

// The texture around the block rows `upper` and `lower`: the median size of
// the steps of the other borders between and beside them.
float textureAround(const Borders& b, int upper, int lower, int cellHeight)
{
    std::vector<float> sizes;
    for (int y = std::max(1, upper - cellHeight); y <= std::min(b.high - 1, lower + cellHeight); ++y) {
        if (y == upper || y == lower)
            continue;
        for (int x = 0; x < b.wide; ++x)
            sizes.push_back(std::fabs(b.at(y, x)));
    }
    return sizes.empty() ? kLeastTexture : std::max(kLeastTexture, median(sizes));
}

// The steps of one border row counted from its left, left of each column:
// how many rise, how many fall, and how many rise or fall by `least` or
// more.
struct SignCounts {
    std::vector<int> rising;
    std::vector<int> falling;
    std::vector<int> risingFar;
    std::vector<int> fallingFar;

    SignCounts(const Borders& b, int y, float least)
    {
        for (std::vector<int>* counts : {&rising, &falling, &risingFar, &fallingFar})
            counts->assign(std::size_t(b.wide) + 1, 0);
        for (std::size_t x = 0; x < std::size_t(b.wide); ++x) {
            const float step = b.at(y, int(x));
            rising[x + 1] = rising[x] + (step > 0 ? 1 : 0);
            falling[x + 1] = falling[x] + (step < 0 ? 1 : 0);
            risingFar[x + 1] = risingFar[x] + (step >= least ? 1 : 0);
            fallingFar[x + 1] = fallingFar[x] + (step <= -least ? 1 : 0);
        }
    }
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

// Whether the flat blocks after MCU `first` take the flat levels before it
// at least as often unmoved as moved by `move` steps: a drawn picture's
// panels of one colour on both sides of an edge.
bool flatLevelsStayUnmoved(const ComponentLevels& c, qint64 first, int move)
{
    std::vector<qint32> before;
    std::vector<qint32> after;
    flatValues(c, first, before, after);
    if (before.size() < kFewestFlatBlocks || after.size() < kFewestFlatBlocks)
        return false;
    std::sort(before.begin(), before.end());
    const auto taken = [&](int by) {
        return std::count_if(after.begin(), after.end(),
                             [&](qint32 value) { return std::binary_search(before.begin(), before.end(), value - by); });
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

// Whether the contour of any break inside the row steps mostly one way.
bool mostlyOneWay(const SignCounts& above, const SignCounts& below, int cellWidth)
{
    const double most = kSameSignShare * double(above.rising.size() - 1);
    for (std::size_t split = std::size_t(kFewestColumns * cellWidth);
         split + std::size_t(kFewestColumns * cellWidth) < above.rising.size(); split += std::size_t(cellWidth)) {
        if (alongContour(above.rising, below.rising, split) >= most
            || alongContour(above.falling, below.falling, split) >= most)
            return true;
    }
    return false;
}

// Whether the remainder from the break on is moved: see
// remainderMovedInsideRow.
bool movedFrom(const Borders& b, const Break& at, std::vector<float>& contour)
{
    const ComponentLevels& c = b.levels;
    const int upper = at.row * c.cellHeight;
    const int lower = upper + c.cellHeight;
    const int split = at.column * c.cellWidth;
    contour.clear();
    for (int x = split; x < b.wide; ++x)
        contour.push_back(b.at(upper, x));
    for (int x = 0; x < split; ++x)
        contour.push_back(b.at(lower, x));
    std::vector<float> work = contour;
    const float move = median(work);
    if (std::fabs(move) < std::max(kLeastMove, kMoveToTexture * at.texture))
        return false;
    const qint64 mcus = qint64(c.cellsWide) * c.cellsHigh;
    const qint64 first = qint64(at.row) * c.cellsWide + at.column;
    if (double(mcus - first) / double(mcus) * at.weight * double(move) * double(move) < kLeastSquaredError)
        return false;
    for (float& step : work)
        step = std::fabs(step - move);
    const float spread = median(work);
    if (spread > kSpreadToTexture * at.texture + kSpreadLevels)
        return false;
    std::vector<float> upperPart(contour.begin(), contour.begin() + (b.wide - split));
    std::vector<float> lowerPart(contour.begin() + (b.wide - split), contour.end());
    const float upperMove = median(upperPart);
    const float lowerMove = median(lowerPart);
    if ((upperMove > 0) != (move > 0) || (lowerMove > 0) != (move > 0)
        || std::fabs(upperMove - lowerMove) > kPartsApart * std::fabs(move))
        return false;
    return !flatLevelsStayUnmoved(c, first, int(std::lround(move * 8 / float(c.dcStep))));
}

// Whether one component shows a moved remainder, looking at no more than
// `work` contour steps (counted down).
bool componentMoved(const ComponentLevels& c, double weight, qint64& work)
{
    if (!c.hasEdges() || c.codedAlone || c.cellsWide < 2 * kFewestColumns || c.cellsHigh < 3)
        return false;
    const Borders b(c);
    std::vector<float> contour;
    for (int row = 1; row + 1 < c.cellsHigh; ++row) {
        const int upper = row * c.cellHeight;
        const int lower = upper + c.cellHeight;
        // A move's median is past what counts: half the contour at least
        // steps that far, and most of it the same way. The texture is
        // measured only for rows whose steps could be one.
        if (!mostlyOneWay(SignCounts(b, upper, kLeastMove), SignCounts(b, lower, kLeastMove), c.cellWidth))
            continue;
        const float texture = textureAround(b, upper, lower, c.cellHeight);
        const float least = std::max(kLeastMove, kMoveToTexture * texture);
        const SignCounts above(b, upper, least);
        const SignCounts below(b, lower, least);
        for (int column = kFewestColumns; column + kFewestColumns <= c.cellsWide; ++column) {
            const std::size_t split = std::size_t(column * c.cellWidth);
            const bool rises = alongContour(above.rising, below.rising, split) >= kSameSignShare * b.wide
                && 2 * alongContour(above.risingFar, below.risingFar, split) >= b.wide;
            const bool falls = alongContour(above.falling, below.falling, split) >= kSameSignShare * b.wide
                && 2 * alongContour(above.fallingFar, below.fallingFar, split) >= b.wide;
            if (!rises && !falls)
                continue;
            work -= b.wide;
            if (work < 0)
                return false;
            if (movedFrom(b, Break{row, column, texture, weight}, contour))
                return true;
        }
    }
    return false;
}

} // namespace

bool remainderMovedInsideRow(const std::vector<ComponentLevels>& components)
{
    qint64 blocks = 0;
    for (const ComponentLevels& c : components)
        blocks += qint64(c.levels.size());
    qint64 work = blocks * kWorkPerBlock;
    for (std::size_t k = 0; k < components.size(); ++k) {
        const double weight = components.size() == 3 ? kChannelWeights[k] : 1.0;
        if (componentMoved(components[k], weight, work))
            return true;
    }
    return false;
}
