#pragma once

#include "engine/check/decode_check.h"
#include "engine/check/lone_values.h"

#include <QString>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

// The DC levels of one component's blocks as the data give them, times
// their quantization step (eight times the block's mean above the middle
// of the range), on the frame's grid of MCUs: `cellWidth` x `cellHeight`
// blocks of the component to each MCU, or one block each where the frame
// has one component.
struct ComponentLevels {
    int cellWidth = 1;
    int cellHeight = 1;
    int cellsWide = 0;
    int cellsHigh = 0;
    // The share of the last row of cells that lies inside the picture: the
    // rest of it is padding the decoder drops.
    double lastRowShare = 1;
    // The same of the last column of cells.
    double lastColumnShare = 1;
    int dcStep = 1; // the DC quantization step the levels were read with (the largest, if several)
    int precision = 8; // bits per sample of the frame
    // Where the component's DC values came in scans of its own, block by
    // block in rows of its blocks rather than MCU by MCU: how many blocks
    // those rows hold and how many rows there are (its own blocks, without
    // the MCUs' padding); 0 otherwise.
    int codedWide = 0;
    int codedHigh = 0;
    // How its first DC scan coded the values: the low bits it left to later
    // scans, and its restart interval in that scan's MCUs (0: none).
    int dcShift = 0;
    qint64 restartInterval = 0;
    std::vector<qint32> levels; // rows of cellsWide x cellWidth blocks
    // Of the frame's blocks, on the same grid: the step of the picture at
    // each block's top border beyond its slope there (its top edge less the
    // bottom edge of the block above, see BlockEdges), in quarters of a
    // level (0 along the top), and whether it holds no AC value; empty for
    // a frame too large to keep them for.
    std::vector<qint16> stepsAbove;
    std::vector<quint8> flat;
    // Of a sequential frame's blocks whose edges are kept, on the same
    // grid: the fine detail of each (see fineDetail); empty otherwise.
    std::vector<quint16> detail;
    // Of the same blocks, where the component's rows are too short for a
    // move's contour along them to be judged on its steps alone (see
    // contourTooShortAlong), the values that stand alone at their
    // frequency; none are kept otherwise.
    std::shared_ptr<LoneValues> lone;
    int blocksWide() const { return cellsWide * cellWidth; }
    int blocksHigh() const { return cellsHigh * cellHeight; }
    qint32 at(int x, int y) const { return levels[std::size_t(y) * std::size_t(blocksWide()) + std::size_t(x)]; }
    bool hasEdges() const { return !stepsAbove.empty(); }
    bool hasDetail() const { return !detail.empty(); }
    bool codedAlone() const { return codedWide > 0; }
};

// What the entropy-coded data of a JPEG show of themselves, read code by code
// with the file's own Huffman tables, whatever the picture shows. Intact data
// fill every restart interval with exactly its MCUs and end it at its marker,
// next in number, with only one bits of padding; every scan ends at the marker
// after its last MCU; every code is one of its table's; no run carries a
// coefficient past the end of its block (or its band of a progressive scan),
// every block's DC level lies inside the range the samples allow, and no two
// blocks in a row of a sequential scan read as zeroed data (see
// readsAsZeroBits). Data that break any of these are damaged in the interval
// where they do; the decoder starts afresh at the next restart marker, so the
// damage reaches no further when that marker stands where it should.
// Arithmetic-coded data are decoded by the JPEG library: a code it cannot
// decode, data that run out (past them it makes values up from zeros) or a
// block's samples past the range is damage that nothing places, so it reaches
// over the whole frame.
struct ScanEvidence {
    // Whether the frame is one the walk reads: sequential or progressive,
    // of 8 or 12 bits, Huffman-coded or arithmetic-coded (whose values the
    // JPEG library reads for it, see the evidence below). Otherwise nothing
    // else here holds.
    bool walked = false;
    // Whether any data proved damaged.
    bool damaged = false;
    // Whether codes fell out of step somewhere (a code no table holds, a
    // run past its block, an interval of the wrong length), as against
    // DC levels alone past the range, which a wrong DC step also gives.
    bool codesOutOfStep = false;
    // Whether every damaged interval ends at the marker that starts the
    // next one, so that the rest of the data were read and found intact.
    bool confined = true;
    // The largest share, over the scans, of MCUs in damaged intervals.
    double damagedShare = 0;
    // Bytes other than zeros after the last MCU of a sequential scan and the
    // padding of its byte that do not read on as its MCUs (codes without
    // that padding, or that do, are damage): the data hold more than the
    // frame's MCUs, which damage or a harmless addition leaves alike.
    bool strayBytesAtEnd = false;
    // Whether the data ran out at the end of a file cut short: what they
    // gave up to there was read, and the rest of the picture is missing.
    bool cut = false;
    // Whether the sequential data of a frame too small for its picture to
    // show damage left codes of a table fitted to them unused (see
    // CodeUse): they were changed in step since.
    bool fittedCodesUnused = false;
    // Each component's block levels, where the data were read intact.
    std::vector<ComponentLevels> levels;
};

// Walks the scans of the JPEG file at `path` within the CPU time a decode
// of its frame may take (see BoundedDecoder::cpuBoundFor; nothing is walked
// past it, nor after a stop request or once `cancelled` is set). With
// DataEnd::MayEndEarly, Huffman-coded data that run out at the file's end
// are its cut, not damage.
ScanEvidence walkScans(const QString& path, DataEnd end, const std::atomic<bool>& cancelled);

// The walk of a file on a thread of its own (see onSideThread), for a caller
// that decodes the same file meanwhile: each is about one pass over the
// data. Leaving the scope before the result was taken cancels the walk and
// waits for it.
class ScanWalkBeside {
public:
    ScanWalkBeside(const QString& path, DataEnd end);
    ~ScanWalkBeside();
    ScanWalkBeside(const ScanWalkBeside&) = delete;
    ScanWalkBeside& operator=(const ScanWalkBeside&) = delete;

    // Ends the walk early: its result tells nothing.
    void cancel() { m_cancelled = true; }
    ScanEvidence result() { return m_walk.get(); }

private:
    std::atomic<bool> m_cancelled{false};
    std::future<ScanEvidence> m_walk;
};
