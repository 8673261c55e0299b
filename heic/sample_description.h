#pragma once

#include "grid_photo.h"

#include <cstdio>
#include <optional>

// The grid that a sample file's primary item describes, read from its meta
// box alone: the file's top-level boxes are stepped over by their sizes and
// only the meta box is read, so a sample of any size is compared in bounded
// memory. The tiles' data are not read (`tiles` stays empty). None when the
// file has no meta box among its top-level boxes, the box is larger than a
// photo's description can be, or readGridPhoto finds no grid in it.
std::optional<GridPhoto> readSampleDescription(FILE* sample);
