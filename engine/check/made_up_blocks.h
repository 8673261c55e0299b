#pragma once

class BoundedDecoder;

// Whether the blocks an arithmetic decoder read past the image's end marker
// (see BoundedDecoder::endMarkerRow), after readCoefficients, hold more
// values than a healthy picture's do. An encoder leaves out the zero bytes
// at the end of its data, which the decoder reads in their place; past the
// marker only the few bytes it had read ahead still code anything, a few
// values at most (an AC value, a change of level). Zeros read where data
// were cut off make up many. A progressive frame's blocks hold what its
// earlier scans gave too, so only a sequential frame is judged.
bool blocksMadeUpPastEndMarker(BoundedDecoder& decoder);
