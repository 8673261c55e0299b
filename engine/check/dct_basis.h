#pragma once

// The cosines of the 8 x 8 inverse DCT with their share of its scaling: a
// block's sample at column x, row y is the sum over the frequencies u
// (across) and v (down) of its coefficient there times at[u][x] times
// at[v][y].
struct DctBasis {
    float at[8][8];   // at[u][x]: the cosine of frequency u at place x
    float largest[8]; // of each frequency's cosine, at any place
};

const DctBasis& dctBasis();
