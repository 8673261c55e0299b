#pragma once

#include "engine/check/block_samples.h"

#include <QtGlobal>

// How much fine detail a block's AC values give it, in levels: each value's
// reach (see CodedBlock) weighted by how sharply its pattern changes from
// one sample to the next, from 0 for the mean to 8 for the finest
// checkerboard. A picture's blocks hold most of their detail at low
// frequencies; codes garbled by damage spread large values over all.
quint32 fineDetail(const CodedBlock& block, const qint32* reachPerValue);
