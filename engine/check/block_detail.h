#pragma once

#include "engine/check/block_samples.h"

#include <QtGlobal>

#include <array>

// What one unit of each AC value (zigzag order) adds to a block's detail:
// its reach weighted by how sharply its pattern changes from one sample to
// the next, from 0 for the mean to 8 for the finest checkerboard, in
// 256ths of a level.
std::array<qint32, 64> detailPerValue(const qint32* reachPerValue);

// How much fine detail a block's AC values give it, in levels. A picture's
// blocks hold most of their detail at low frequencies; codes garbled by
// damage spread large values over all.
quint16 fineDetail(const CodedBlock& block);
