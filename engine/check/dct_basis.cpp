/*
 * Builds once, on first use, the shared table of scaled 8-point inverse DCT cosines, and the
 * largest magnitude each frequency reaches over the eight places.
 */
#include "engine/check/dct_basis.h"

#include <algorithm>
#include <cmath>

namespace {

DctBasis built()
{
    DctBasis basis{};
    const double pi = std::acos(-1.0);
    for (int u = 0; u < 8; ++u) {
        // Frequency 0 takes sqrt(1/8) and the others take 1/2.
        const double scale = u == 0 ? std::sqrt(0.125) : 0.5;
        for (int x = 0; x < 8; ++x) {
            basis.at[u][x] = float(scale * std::cos((2 * x + 1) * u * pi / 16));
            basis.largest[u] = std::max(basis.largest[u], std::fabs(basis.at[u][x]));
        }
    }
    return basis;
}

} // namespace

const DctBasis& dctBasis()
{
    static const DctBasis shared = built();
    return shared;
}
