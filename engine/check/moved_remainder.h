#pragma once

#include "engine/check/scan_walk.h"

#include <vector>

// Whether the levels the walk read show a DC value changed within its code,
// which the decoder reads in step: every block of one component from some MCU
// on is moved by one level. When that MCU lies inside a row of MCUs, the moved
// blocks meet the blocks before them along the top of the rest of that row and
// the top of the next row up to it, and the picture steps along that whole
// contour by the same amount, of one sign, beyond its own slope there (see
// BlockEdges), on both its parts alike, while the borders around it keep the
// picture's texture. From a row's start (or its last MCU) the contour is one
// border row, which an edge of the content along it makes too: there the
// picture must also go on across it, with like texture on both sides and its
// edges crossing both, and from a row's last MCU the top of that MCU, which
// alone tells the contour from the next row's top, must step by the move as
// well. So it is from inside the first row, whose moved MCUs
// have the picture's edge above them: the contour is the top of the next row up
// to the break, over a few MCUs at least, and past the row's start the step may
// end at the break instead, where the picture has like texture above and below
// that border (a drawn tab or title bar along the first row is flat); and from
// inside the last row, which has the picture's edge below it: the contour is
// the top of that row from the break on, over a few MCUs at least, and there
// the step may end at the break instead, the top of the row before it
// unstepped, which an edge of the content along the whole row does not leave.
// It counts only where the move would take the picture far from what was coded,
// alone or with the moves of the other components from the same MCU (garbled
// codes that stay in step can change every component's DC value at once), and
// only where the blocks' means move with the contour, as whole blocks move: the
// lines of a fine screen over the picture step at the blocks' borders and leave
// their means in line. Not where the flat blocks after it take the levels of a
// drawn picture's palette before it unmoved, as its panels do. Nor where no
// change within a code explains it: the move must reach past the contour before
// the next restart, and a block at the break must hold a coded DC difference
// that the move keeps within the size of its code, which a straight edge of the
// picture along a row of blocks, with the blocks before and after the break on
// one side of it, does not; or else the block of most fine detail, or a value
// standing alone (see below), must lie where the move starts, where codes fell
// out of step and back in; or else the contour, from inside a row other than
// the first and the last, of 48 block borders at least, must run through the
// picture's texture, at most a tenth of the blocks either side of it flat: a
// photo's own edges do not run straight along two rows of blocks across it,
// stepping alike along both, while a drawn picture's do over flat ground.
// Nor where the blocks the move reached, from a row of MCUs after the break
// on, less the move, would lie past the range of the samples: no encoder
// wrote such a picture, so the step is the picture's own. A contour of fewer
// than 48 block borders, whose median and signs are as often a drawn edge's,
// is judged only where the step ends at the break in each of its
// border rows, the picture going on unstepped along them past it, which a drawn
// edge that runs along the row does not (from 8 borders on), or where the
// component's block of most fine detail, far above the rest, lies where the
// move starts (from 16 on), or where a block of the MCU the move starts at or
// of the one before it, in a frame whose rows hold fewer than 48 blocks, holds
// a value many times any other block's at its frequency (from 8 on; see
// LoneValues): codes garbled there fell out of step and back in. Where a
// restart marker ends the move inside the row it starts in, the moved blocks
// are a band up to the marker: its top steps by the move and its bottom back by
// as much, alike along both, the blocks' means with them, while the border rows
// before it go on unstepped and its blocks keep the texture of the row above
// them (a drawn bar is flat); such a band counts from 4 MCUs and 8 blocks on, 2
// MCUs at least after its interval's start, outside the first and last rows. A
// component coded in scans of its own is judged in the order of its own blocks,
// as its data move.
// In a YCbCr frame, a move of one component alone (the others step along no
// contour of a move from the same MCU) that moving back would carry the
// colours of its MCUs out of the RGB cube does not count either (see
// movedBackOutOfCube): a drawn edge of one colour shows so.
enum class FrameColours { YCbCr, Other };
bool remainderMoved(const std::vector<ComponentLevels>& components, FrameColours colours);

// Whether a move's contour along rows of `blocksWide` blocks is too short to
// be judged on its steps alone (see remainderMoved).
bool contourTooShortAlong(int blocksWide);
