#pragma once

#include "engine/check/scan_walk.h"

#include <optional>
#include <vector>

// The fine detail of a component's most detailed block, and whether it holds
// twice the detail of all its blocks but the most detailed hundredth at
// least (of its detailed blocks, where nearly all are flat), as a block
// whose codes fell out of step does: codes read out of step scatter large
// values over every frequency, and the picture's own detail, however sharp,
// recurs over many blocks.
struct DetailPeak {
    quint16 most = 0;
    bool standsOut = false;
};

DetailPeak detailPeakOf(const ComponentLevels& c);

// The first MCU, in coding order on a grid `columns` MCUs wide, that holds a
// component's peak of detail where it stands out: where the codes may have
// fallen out of step. Before it, the data were read in step. Only components
// whose MCUs are the grid's, read as a frame's interleaved MCUs, are looked
// at; none where no such peak stands out.
std::optional<qint64> firstGarbledMcu(const std::vector<ComponentLevels>& components, int columns);
