#pragma once

#include <QByteArray>

enum class RebuiltPhotoVerdict {
    Listed,         // the picture is whole, or the best its data allow
    Failed,         // no picture, or one whose tiles mostly decode with errors
    SampleMismatch, // the sample's geometry or coding does not fit the tiles
};

// Judges a rebuilt HEIC before it is listed. Its grid must fit its tiles
// (as many cells as tiles, no more tiles than the rebuild's largest layout,
// an output size the tiles cover, coded pictures of no more pixels together
// than a file of its size may decode to), most tiles must
// decode cleanly with its decoder configuration and libheif must decode its
// picture. A rebuild with a sample whose grid no surviving description of
// the damaged photo fixed (`gridDescribed` false) must also have its tiles
// confirm that grid: their pictures continue each other across its seams
// clearly better than across those of any other grid of as many tiles. A
// rebuild whose own sample brought what does not fit is a SampleMismatch.
// A stop request of the repair state, in any phase, ends the check early
// and fails the photo.
RebuiltPhotoVerdict judgeRebuiltPhoto(const QByteArray& file, bool fromSample, bool gridDescribed = false);
