#pragma once

class BoundedDecoder;

// Whether the blocks an arithmetic decoder read past the image's end marker
// (see BoundedDecoder::endMarkerRow), after readCoefficients, hold values
// that only data cut short give. An encoder leaves out the last bytes of
// its data where they are zeros, which the decoder reads in their place:
// that codes blocks with no AC value, each at the level of the block before.
// Zeros read where data were cut off make values up: levels that change,
// AC values. A progressive frame's blocks hold what its earlier scans gave
// too, so only a sequential frame is judged.
bool blocksMadeUpPastEndMarker(BoundedDecoder& decoder);
