#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The value that `share` of the values stay below; the values are
// reordered.
template <typename T>
T quantile(std::vector<T>& values, double share)
{
    const auto at = values.begin() + std::ptrdiff_t(double(values.size()) * share);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

template <typename T>
T median(std::vector<T>& values)
{
    return quantile(values, 0.5);
}
