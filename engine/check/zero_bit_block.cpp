#include "engine/check/zero_bit_block.h"

namespace {

// The fewest values such a block must hold: fewer, spaced far apart, are
// a picture's own high frequencies as often.
constexpr int kFewestValues = 3;

// Whether `value` is the lowest of its size, -(2^s - 1), as zero value bits
// code it.
bool lowestOfItsSize(int value)
{
    return value < 0 && ((-value + 1) & -value) == 0;
}

} // namespace

bool readsAsZeroBits(const CodedBlock& block)
{
    if (block.count < kFewestValues || block.values[block.count - 1].zigzag != 63)
        return false;
    const CodedCoefficient first = block.values[0];
    if (!lowestOfItsSize(first.value))
        return false;
    for (int i = 1; i < block.count; ++i) {
        if (block.values[i].value != first.value || block.values[i].zigzag != (i + 1) * first.zigzag)
            return false;
    }
    return true;
}
