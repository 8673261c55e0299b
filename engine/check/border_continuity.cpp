#include "engine/check/border_continuity.h"

#include "engine/check/dct_basis.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kSide = 8;
constexpr int kBlockValues = kSide * kSide;
constexpr float kNoDetail = 0.01f;
constexpr std::size_t kMinClosings = 100;

// The pixels the block's coefficients give with the one at `left` out,
// and the pixels that one gives per unit of its value.
void splitPixels(const JCOEF* coefficients, const int* table, int left, float* rest, float* unit)
{
    const DctBasis& cos = dctBasis();
    const int u = left / kSide, v = left % kSide;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            unit[y * kSide + x] = float(coefficients[left]) * cos.at[u][y] * cos.at[v][x];
    }
    float dequantized[kBlockValues];
    for (int i = 0; i < kBlockValues; ++i)
        dequantized[i] = float(coefficients[i]) * float(table[i]);
    dequantized[left] = 0;
    float* pixels = rest;
    float rows[kBlockValues];
    for (int y = 0; y < kSide; ++y) {
        for (int v = 0; v < kSide; ++v) {
            float sum = 0;
            for (int u = 0; u < kSide; ++u)
                sum += cos.at[u][y] * dequantized[u * kSide + v];
            rows[y * kSide + v] = sum;
        }
    }
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            float sum = 0;
            for (int v = 0; v < kSide; ++v)
                sum += cos.at[v][x] * rows[y * kSide + v];
            pixels[y * kSide + x] = sum;
        }
    }
}

using Closing = BorderValue::Closing;

// The step across the border between `first` and `second` (pixels along
// lines that cross it, `across` apart along a line and `along` apart from
// line to line, `first` ending where `second` begins) beyond what the
// slopes on either side lead to.
float stepAt(const float* first, const float* second, int across, int along, int line)
{
    const float* a = first + line * along;
    const float* b = second + line * along;
    const float last = a[(kSide - 1) * across];
    const float beforeLast = a[(kSide - 2) * across];
    return (b[0] - last) - ((last - beforeLast) + (b[across] - b[0])) / 2;
}

struct Split {
    const float* rest;
    const float* unit;
};

void addBorder(Split first, Split second, int across, int along, std::vector<Closing>& out)
{
    for (int line = 0; line < kSide; ++line) {
        const float moved = stepAt(first.unit, second.unit, across, along, line);
        const float step = stepAt(first.rest, second.rest, across, along, line);
        // Blocks without detail along the line, or a value that does not
        // move the step, say nothing.
        if (std::fabs(moved) < kNoDetail || std::fabs(step) < kNoDetail)
            continue;
        out.push_back({-step / moved, std::fabs(moved)});
    }
}

// The closings sorted by value.
double weightedMedian(const std::vector<Closing>& closings)
{
    double total = 0;
    for (const Closing& c : closings)
        total += c.weight;
    double below = 0;
    for (const Closing& c : closings) {
        below += c.weight;
        if (below >= total / 2)
            return c.value;
    }
    return 0;
}

// Which blocks of a row hold a nonzero coefficient at `position`: a border
// between two blocks without one is not moved by the value there.
void markHolding(JBLOCKROW blocks, int position, std::vector<char>& holding)
{
    for (std::size_t b = 0; b < holding.size(); ++b)
        holding[b] = blocks[b][position] != 0 ? 1 : 0;
}

// Whether the border below block `b` of a pair of block rows is moved by
// the value, and the one to its right in the upper row.
bool movesBelow(const std::vector<char>& upperHolding, const std::vector<char>& lowerHolding, std::size_t b)
{
    return upperHolding[b] || lowerHolding[b];
}

bool movesRight(const std::vector<char>& upperHolding, std::size_t b)
{
    return b + 1 < upperHolding.size() && (upperHolding[b] || upperHolding[b + 1]);
}

// The blocks of a pair of rows that lie beside a border the value moves.
void markNeeded(const std::vector<char>& upperHolding, const std::vector<char>& lowerHolding,
                std::vector<char>& upperNeeded, std::vector<char>& lowerNeeded)
{
    std::fill(upperNeeded.begin(), upperNeeded.end(), 0);
    std::fill(lowerNeeded.begin(), lowerNeeded.end(), 0);
    for (std::size_t b = 0; b < upperHolding.size(); ++b) {
        if (movesBelow(upperHolding, lowerHolding, b))
            upperNeeded[b] = lowerNeeded[b] = 1;
        if (movesRight(upperHolding, b))
            upperNeeded[b] = upperNeeded[b + 1] = 1;
    }
}

// The blocks of a row that `needed` marks, split (see splitPixels).
void splitMarked(JBLOCKROW blocks, const std::vector<char>& needed, const int* table, int position,
                 std::vector<float>& rest, std::vector<float>& unit)
{
    for (std::size_t b = 0; b < needed.size(); ++b) {
        if (needed[b])
            splitPixels(blocks[b], table, position, &rest[b * kBlockValues], &unit[b * kBlockValues]);
    }
}

// Only the blocks beside a border that the value moves are split: at a
// frequency few blocks use, that is a small share of the rows' blocks.
void addComponent(BoundedDecoder& image, int component, const int* table, int position,
                  qint64 maxBlocks, std::vector<Closing>& closings)
{
    const jpeg_component_info& info = image.info().comp_info[component];
    const JDIMENSION width = info.width_in_blocks;
    const JDIMENSION height = info.height_in_blocks;
    if (width == 0 || height < 2)
        return;
    const qint64 pairs = std::max<qint64>(1, maxBlocks / (qint64(width) * 2));
    const JDIMENSION step = std::max<JDIMENSION>(2, JDIMENSION((height - 1) / pairs));
    const std::size_t rowValues = std::size_t(width) * kBlockValues;
    std::vector<float> upper(rowValues), upperUnit(rowValues), lower(rowValues), lowerUnit(rowValues);
    std::vector<char> upperHolding(width), lowerHolding(width), upperNeeded(width), lowerNeeded(width);
    for (JDIMENSION row = 0; row + 1 < height; row += step) {
        markHolding(image.blockRow(component, row + 1), position, lowerHolding);
        markHolding(image.blockRow(component, row), position, upperHolding);
        markNeeded(upperHolding, lowerHolding, upperNeeded, lowerNeeded);
        splitMarked(image.blockRow(component, row), upperNeeded, table, position, upper, upperUnit);
        splitMarked(image.blockRow(component, row + 1), lowerNeeded, table, position, lower, lowerUnit);
        for (JDIMENSION b = 0; b < width; ++b) {
            const Split up = {&upper[b * kBlockValues], &upperUnit[b * kBlockValues]};
            if (movesBelow(upperHolding, lowerHolding, b))
                addBorder(up, {&lower[b * kBlockValues], &lowerUnit[b * kBlockValues]}, kSide, 1, closings);
            if (movesRight(upperHolding, b))
                addBorder(up, {&upper[(b + 1) * kBlockValues], &upperUnit[(b + 1) * kBlockValues]}, 1,
                          kSide, closings);
        }
    }
}

} // namespace

double BorderValue::stepsWith(double candidate) const
{
    double steps = 0;
    for (const Closing& c : closings)
        steps += double(c.weight) * std::fabs(candidate - double(c.value));
    return steps;
}

BorderValue valueFromBorders(BoundedDecoder& image, int id, const int* table, int position,
                             qint64 maxBlocks)
{
    std::vector<Closing> closings;
    for (int c = 0; c < image.componentCount(); ++c) {
        if (image.info().comp_info[c].quant_tbl_no == id)
            addComponent(image, c, table, position, maxBlocks, closings);
    }
    // Few border lines leave the middle to chance.
    if (closings.size() < kMinClosings)
        return {};
    std::sort(closings.begin(), closings.end(),
              [](const Closing& a, const Closing& b) { return a.value < b.value; });
    BorderValue measured;
    measured.value = std::max(0.0, weightedMedian(closings));
    measured.closings = std::move(closings);
    return measured;
}
