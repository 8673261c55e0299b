#pragma once

#include <QString>

// How the entropy-coded data of an image checked by imageDecodes may end.
enum class DataEnd {
    Complete,    // the source held the whole image: data that runs out is damage
    MayEndEarly, // the source was cut short: the image's missing part stays flat
};

// The test every repaired image must pass to be kept: the file decodes as a
// JPEG, at a reduced size but through every stage of a decode, within
// the decode bounds (see BoundedDecoder), and shows none of its
// quantization tables damaged (see tableSound). Then the data's own
// evidence decides (see walkScans): damage the walk finds fails it unless
// it is confined to restart intervals that hold at most a thousandth of
// the picture, the rest read intact; data read intact fail only when their
// picture breaks inside a row of MCUs at a block whose detail shows codes
// garbled (see breaksInsideRows), or the remainder of the picture
// moved (see remainderMoved), or the colours
// of their MCUs, or the block levels of a greyscale frame, show a DC value
// changed within its code or colours no encoder wrote (see
// colourShiftInCodingOrder, greyLevelsShiftInCodingOrder). Frames the
// walk does not read (lossless, hierarchical, or arithmetic-coded ones too
// large for its memory), and data whose decoder reported what the walk
// does not explain (bytes beyond the frame's MCUs, or bytes an arithmetic
// decoder left), are judged by the decoder's evidence and the picture, as
// follows. Data that runs out of an
// image whose source was complete fails it; zero bytes before the end
// marker are no damage; a progressive image with other damage reported
// fails, its damaged scan touching every block; a sequential one fails when
// its blocks are noise or its picture shows a break where the decoder fell
// out of step, or a stripe up to a restart marker (see breaksInScanOrder),
// or, with damage reported, the seam of an MCU the decoder made up (see
// seamFromMadeUpMcus), fails when it is too small to judge with damage
// reported, and fails when, with damage reported or levels clipped in many
// blocks, its data holds block levels no encoder writes (see
// blockLevelsBeyondRange).
bool imageDecodes(const QString& path, DataEnd end);
