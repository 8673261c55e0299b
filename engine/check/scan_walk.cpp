#include "engine/check/scan_walk.h"

#include "engine/check/block_detail.h"
#include "engine/check/block_edges.h"
#include "engine/check/block_levels.h"
#include "engine/check/decoded_block_samples.h"
#include "engine/check/bounded_decoder.h"
#include "engine/check/code_use.h"
#include "engine/check/entropy_reader.h"
#include "engine/check/first_column_values.h"
#include "engine/check/made_up_blocks.h"
#include "engine/check/moved_remainder.h"
#include "engine/check/picture_verdict.h"
#include "engine/check/side_thread.h"
#include "engine/check/zero_bit_block.h"
#include "engine/file_io/file_window.h"
#include "engine/structure/jpeg_markers.h"
#include "engine/run/global_state.h"
#include "platform/file_open.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>
#include <vector>

namespace {

// MCUs walked between two looks at the CPU time and the stop request.
constexpr int kMcusBetweenLooks = 1024;
// How many blocks in a row must read as zero bits (see readsAsZeroBits)
// for the data there to count as zeroed.
constexpr int kFewestZeroBitBlocks = 2;
// The memory the walk's record of a frame's blocks may take.
constexpr qint64 kMostMemory = qint64(128) << 20;

struct Component {
    int id = 0;
    int h = 1;
    int v = 1;
    int table = 0;
    int blocksWide = 0; // of its own, without the MCUs' padding
    int blocksHigh = 0;
};

struct Frame {
    bool progressive = false;
    bool arithmetic = false; // read by the JPEG library, not walked
    int precision = 8;
    int width = 0;
    int height = 0;
    int hMax = 1;
    int vMax = 1;
    std::vector<Component> components;
    int mcusWide() const { return (width + 8 * hMax - 1) / (8 * hMax); }
    int mcusHigh() const { return (height + 8 * vMax - 1) / (8 * vMax); }
    // The share of the last row of cells, `cellsHigh` rows of cells of
    // `cellPixels` rows of pixels each, inside the picture.
    double lastRowShare(int cellsHigh, int cellPixels) const
    {
        return double(height - (cellsHigh - 1) * cellPixels) / double(cellPixels);
    }
    // The same of the last column of cells.
    double lastColumnShare(int cellsWide, int cellPixels) const
    {
        return double(width - (cellsWide - 1) * cellPixels) / double(cellPixels);
    }
};

struct ScanPart {
    int component; // index into the frame's components
    int dcTable;
    int acTable;
};

struct Scan {
    std::vector<ScanPart> parts;
    int ss = 0;
    int se = 63;
    int ah = 0;
    int al = 0;
};

// How the walk of one restart interval ended.
enum class Interval { Intact, Damaged, Cut };

class ScanWalk {
public:
    ScanWalk(const QString& path, FileWindow& file, DataEnd end, const std::atomic<bool>& cancelled)
        : m_path(path), m_file(file), m_end(end), m_cancelled(cancelled), m_startNs(BoundedDecoder::threadCpuNs()),
          m_cpuLimitNs(m_startNs + BoundedDecoder::cpuBoundFor(0, 0))
    {
    }
    ScanEvidence run();

private:
    bool readSegment(quint8 code, qint64 at, int length);
    bool readTables(qint64 at, int length);
    bool readQuantTables(qint64 at, int length);
    bool readFrame(quint8 code, qint64 at, int length);
    bool readScanHeader(qint64 at, int length, Scan& scan) const;
    bool tablesReady(const Scan& scan) const;
    void markReferenced(const Scan& scan);
    void judgeCodeUse(const CodeUse& use);
    void noteDcScan(const Scan& scan);
    qint64 walkScan(const Scan& scan, qint64 start);
    bool judgeDecodedBlocks();
    bool decodedComponentInRange(BoundedDecoder& decoder, int index);
    Interval walkInterval(EntropyReader& reader, const Scan& scan, qint64 first, qint64 end);
    bool intervalEndsRight(EntropyReader& reader, const Scan& scan, qint64 end, qint64 mcuCount, int index);
    bool restReadsAsMcus(EntropyReader& reader, const Scan& scan, qint64 mcuCount);
    bool endsInFiller(qint64 marker) const;
    bool segmentFollows(qint64 at) const;
    bool walkMcu(EntropyReader& reader, const Scan& scan, qint64 mcu);
    void keepLevelsBefore(const Scan& scan, qint64 mcu);
    bool walkBlock(EntropyReader& reader, const Scan& scan, const ScanPart& part, qint64 block, int x, int y);
    bool walkSequentialBlock(EntropyReader& reader, const ScanPart& part, qint64 level, int x, int y);
    void keepEdges(int component, int x, int y, const BlockEdges& edges, bool flat);
    void keepDetail(int component, int x, int y, const CodedBlock& block);
    void keepProgressiveEdges();
    bool walkDc(EntropyReader& reader, const Scan& scan, const ScanPart& part, int x, int y, qint64& level);
    bool walkAcFirst(EntropyReader& reader, const Scan& scan, const ScanPart& part, qint64 block);
    bool walkAcRefine(EntropyReader& reader, const Scan& scan, const ScanPart& part, qint64 block);
    void takeCorrection(EntropyReader& reader, int component, qint64 block, int k, int unit);
    // Whether the value at zigzag place `k` of a progressive frame's block
    // is one its edges take, and kept.
    bool keepsColumnValue(int k) const { return !m_firstColumns.empty() && FirstColumnValues::holds(k); }
    qint64 segmentAfter(qint64 marker) const;
    bool outOfTime() const;
    void markDamaged(qint64 mcus, qint64 mcuCount);

    QString m_path;
    FileWindow& m_file;
    DataEnd m_end;
    const std::atomic<bool>& m_cancelled;
    qint64 m_startNs;
    qint64 m_cpuLimitNs; // the least bound until the frame is read
    ScanEvidence m_evidence;
    Frame m_frame;
    bool m_frameSeen = false;
    int m_restartInterval = 0;
    std::array<HuffmanCodes, 4> m_dc;
    std::array<HuffmanCodes, 4> m_ac;
    std::array<bool, 4> m_dcSet{};
    std::array<bool, 4> m_acSet{};
    // Of a sequential frame too small for its picture to show damage, which
    // codes of each table the data used (see CodeUse); nothing is marked in
    // a larger one.
    bool m_marksCodes = false;
    std::array<CodeUse, 4> m_dcUse;
    std::array<CodeUse, 4> m_acUse;
    std::array<int, 4> m_dcStep{}; // each quantization table's DC step; 0 before it is defined
    std::array<BlockSampleBound, 4> m_sampleBounds;
    std::array<BlockEdgeWeights, 4> m_edgeWeights;
    std::array<int, 4> m_predictions{};
    qint64 m_eobRun = 0;
    std::vector<std::vector<quint64>> m_nonZero; // per component and block, the coefficients coded non-zero
    // Of a progressive frame, where memory allows, the values its edges take.
    FirstColumnValues m_firstColumns;
    // Per component of a sequential frame, the bottom edges of the blocks of
    // the last rows walked (two MCUs high), for the steps at the borders
    // below them.
    std::vector<std::vector<float>> m_bottomEdges;
    qint64 m_damagedInScan = 0;
    // The last failed block failed on its levels alone (its DC level, or
    // its samples), which a wrong quantization step gives too.
    bool m_levelBeyondRange = false;
    // Whether the walk reads past the frame's last MCU: nothing it reads
    // there is kept, nor are its levels judged.
    bool m_pastLastMcu = false;
    // Whether a block read there held AC values.
    bool m_detailPastLastMcu = false;
    // Blocks in a row, in coding order, that read as zero bits (see
    // readsAsZeroBits).
    int m_zeroBitBlocks = 0;
};

bool ScanWalk::outOfTime() const
{
    return BoundedDecoder::threadCpuNs() > m_cpuLimitNs || g_state.stopRequested != 0 || m_cancelled;
}

bool ScanWalk::readTables(qint64 at, int length)
{
    qint64 p = at + 4;
    const qint64 end = at + 2 + length;
    while (p < end) {
        const quint8 classAndId = m_file.byteAt(p);
        const int tableClass = classAndId >> 4;
        const int id = classAndId & 15;
        quint8 counts[16];
        m_file.read(p + 1, counts, sizeof counts);
        int symbolCount = 0;
        for (quint8 count : counts)
            symbolCount += count;
        if (tableClass > 1 || id > 3 || symbolCount > 256 || p + 17 + symbolCount > end)
            return false;
        quint8 symbols[256];
        m_file.read(p + 17, symbols, std::size_t(symbolCount));
        HuffmanCodes& table = tableClass == 0 ? m_dc[std::size_t(id)] : m_ac[std::size_t(id)];
        const bool built = table.build(counts, symbols, symbolCount);
        // The table this one takes the place of was used by the scans before.
        CodeUse& use = tableClass == 0 ? m_dcUse[std::size_t(id)] : m_acUse[std::size_t(id)];
        judgeCodeUse(use);
        use.define(tableClass == 0, symbols, symbolCount);
        (tableClass == 0 ? m_dcSet : m_acSet)[std::size_t(id)] = built;
        p += 17 + symbolCount;
    }
    return true;
}

bool ScanWalk::readQuantTables(qint64 at, int length)
{
    qint64 p = at + 4;
    const qint64 end = at + 2 + length;
    while (p < end) {
        const quint8 precisionAndId = m_file.byteAt(p);
        const bool wide = (precisionAndId >> 4) != 0;
        const int id = precisionAndId & 15;
        if (id > 3 || p + 1 + (wide ? 128 : 64) > end)
            return false;
        quint16 steps[64];
        for (int i = 0; i < 64; ++i)
            steps[i] = wide ? m_file.be16(p + 1 + 2 * i) : m_file.byteAt(p + 1 + i);
        m_dcStep[std::size_t(id)] = steps[0];
        m_sampleBounds[std::size_t(id)] = BlockSampleBound(steps);
        m_edgeWeights[std::size_t(id)] = BlockEdgeWeights(steps);
        p += 1 + (wide ? 128 : 64);
    }
    return true;
}

bool ScanWalk::readFrame(quint8 code, qint64 at, int length)
{
    // Huffman-coded sequential and progressive frames are walked, and
    // arithmetic-coded ones read by the JPEG library (see
    // judgeDecodedBlocks); the others (lossless, hierarchical) are not read.
    const quint16 marker = jpeg::markerWord(code);
    if (!jpeg::isRepairableFrame(marker))
        return false;
    Frame frame;
    frame.arithmetic = jpeg::isArithmeticFrame(marker);
    frame.progressive = marker == jpeg::kSOF2 || marker == jpeg::kSOF10;
    frame.precision = m_file.byteAt(at + 4);
    frame.height = m_file.be16(at + 5);
    frame.width = m_file.be16(at + 7);
    const int count = m_file.byteAt(at + 9);
    if ((frame.precision != 8 && frame.precision != 12) || frame.width == 0 || frame.height == 0 || count == 0
        || count > 4 || length != 8 + 3 * count)
        return false;
    for (int i = 0; i < count; ++i) {
        Component c;
        c.id = m_file.byteAt(at + 10 + 3 * i);
        c.h = m_file.byteAt(at + 11 + 3 * i) >> 4;
        c.v = m_file.byteAt(at + 11 + 3 * i) & 15;
        c.table = m_file.byteAt(at + 12 + 3 * i);
        if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4 || c.table > 3)
            return false;
        frame.hMax = std::max(frame.hMax, c.h);
        frame.vMax = std::max(frame.vMax, c.v);
        frame.components.push_back(c);
    }
    for (Component& c : frame.components) {
        c.blocksWide = ((frame.width * c.h + frame.hMax - 1) / frame.hMax + 7) / 8;
        c.blocksHigh = ((frame.height * c.v + frame.vMax - 1) / frame.vMax + 7) / 8;
    }
    m_frame = frame;
    m_frameSeen = true;
    m_marksCodes = !frame.progressive && !frame.arithmetic && tooSmallToJudge(frame.mcusHigh(), frame.mcusWide());
    qint64 blocks = 0;
    for (const Component& c : frame.components)
        blocks += qint64(c.blocksWide) * c.blocksHigh;
    // A level of every block, for a progressive frame the coefficients
    // coded in it so far, and its edges (for a progressive frame, where the
    // values they take fit too): more than a frame within the decoder's
    // pixel limit needs is not taken, whatever a header declares.
    const qint64 perLevel = frame.progressive ? qint64(sizeof(qint32) + sizeof(quint64)) : qint64(sizeof(qint32));
    const qint64 perEdges = qint64(sizeof(qint16) + sizeof(quint8))
        + (frame.progressive ? FirstColumnValues::kBytesPerBlock : qint64(sizeof(quint16)));
    if (blocks * perLevel > kMostMemory)
        return false;
    // The JPEG library keeps every block's values whole while it reads
    // arithmetic-coded data for the walk, beside the decode of the check:
    // only a frame whose values fit in the walk's memory is read so.
    if (frame.arithmetic && blocks * qint64(sizeof(JBLOCK)) > kMostMemory)
        return false;
    const bool keepsEdges = blocks * (perLevel + perEdges) <= kMostMemory;
    m_cpuLimitNs = m_startNs + BoundedDecoder::cpuBoundFor(blocks, m_file.size());
    for (const Component& c : frame.components) {
        ComponentLevels levels;
        const bool single = frame.components.size() == 1;
        levels.cellWidth = single ? 1 : c.h;
        levels.cellHeight = single ? 1 : c.v;
        levels.cellsWide = single ? c.blocksWide : frame.mcusWide();
        levels.cellsHigh = single ? c.blocksHigh : frame.mcusHigh();
        levels.lastRowShare = frame.lastRowShare(levels.cellsHigh, single ? 8 : 8 * frame.vMax);
        levels.lastColumnShare = frame.lastColumnShare(levels.cellsWide, single ? 8 : 8 * frame.hMax);
        levels.precision = frame.precision;
        const std::size_t count = std::size_t(levels.blocksWide()) * std::size_t(levels.blocksHigh());
        levels.levels.assign(count, 0);
        if (keepsEdges) {
            levels.stepsAbove.assign(count, 0);
            levels.flat.assign(count, 0);
            if (!frame.progressive)
                levels.detail.assign(count, 0);
            if (!frame.progressive && contourTooShortAlong(levels.blocksWide()))
                levels.lone = std::make_shared<LoneValues>();
            m_bottomEdges.emplace_back(std::size_t(levels.blocksWide()) * std::size_t(2 * levels.cellHeight), 0.0f);
        }
        m_evidence.levels.push_back(std::move(levels));
    }
    if (frame.progressive && !frame.arithmetic) {
        m_nonZero.clear();
        std::vector<qint64> blocksPerComponent;
        for (const Component& c : frame.components) {
            m_nonZero.emplace_back(std::size_t(c.blocksWide) * std::size_t(c.blocksHigh), 0);
            blocksPerComponent.push_back(qint64(c.blocksWide) * c.blocksHigh);
        }
        if (keepsEdges)
            m_firstColumns.reset(blocksPerComponent);
    }
    return true;
}

// Whether the tables a scan needs were defined before it: the DC step of
// each component whose DC values it codes, and, for Huffman-coded data,
// its code tables.
bool ScanWalk::tablesReady(const Scan& scan) const
{
    for (const ScanPart& part : scan.parts) {
        const bool dcNeeded = scan.ss == 0 && scan.ah == 0;
        const bool acNeeded = scan.se > 0;
        const int quant = m_frame.components[std::size_t(part.component)].table;
        if (dcNeeded && m_dcStep[std::size_t(quant)] == 0)
            return false;
        if (m_frame.arithmetic)
            continue;
        if ((dcNeeded && !m_dcSet[std::size_t(part.dcTable)]) || (acNeeded && !m_acSet[std::size_t(part.acTable)]))
            return false;
    }
    return true;
}

bool ScanWalk::readScanHeader(qint64 at, int length, Scan& scan) const
{
    const int count = m_file.byteAt(at + 4);
    if (count < 1 || count > 4 || length != 6 + 2 * count)
        return false;
    for (int i = 0; i < count; ++i) {
        const int id = m_file.byteAt(at + 5 + 2 * i);
        const quint8 tables = m_file.byteAt(at + 6 + 2 * i);
        const auto found = std::find_if(m_frame.components.begin(), m_frame.components.end(),
                                        [id](const Component& c) { return c.id == id; });
        if (found == m_frame.components.end() || (tables >> 4) > 3 || (tables & 15) > 3)
            return false;
        scan.parts.push_back({int(found - m_frame.components.begin()), tables >> 4, tables & 15});
    }
    const qint64 p = at + 5 + 2 * count;
    scan.ss = m_file.byteAt(p);
    scan.se = m_file.byteAt(p + 1);
    scan.ah = m_file.byteAt(p + 2) >> 4;
    scan.al = m_file.byteAt(p + 2) & 15;
    if (!m_frame.progressive)
        return scan.ss == 0 && scan.se == 63 && scan.ah == 0 && scan.al == 0;
    // A progressive scan codes either the DC values of any components or
    // one band of AC coefficients of one component.
    const bool dc = scan.ss == 0 && scan.se == 0;
    const bool ac = scan.ss >= 1 && scan.ss <= scan.se && scan.se <= 63 && count == 1;
    return (dc || ac) && scan.al <= 13 && scan.ah <= 13;
}

bool ScanWalk::walkDc(EntropyReader& reader, const Scan& scan, const ScanPart& part, int x, int y, qint64& level)
{
    const int step = m_dcStep[std::size_t(m_frame.components[std::size_t(part.component)].table)];
    ComponentLevels& levels = m_evidence.levels[std::size_t(part.component)];
    levels.dcStep = std::max(levels.dcStep, step);
    const bool inside = x < levels.blocksWide() && y < levels.cellsHigh * levels.cellHeight && !m_pastLastMcu;
    const std::size_t index = std::size_t(y) * std::size_t(levels.blocksWide()) + std::size_t(x);
    qint32* kept = inside ? &levels.levels[index] : nullptr;
    if (scan.ah != 0) {
        // A refinement bit of the DC value.
        if (reader.take(1) != 0 && kept)
            *kept += (qint32(1) << scan.al) * step;
        return true;
    }
    int difference = 0;
    if (!reader.takeDcDifference(m_dc[std::size_t(part.dcTable)], m_frame.precision + 3, difference))
        return false;
    if (m_marksCodes && !m_pastLastMcu)
        m_dcUse[std::size_t(part.dcTable)].take(valueSize(difference));
    int& prediction = m_predictions[std::size_t(part.component)];
    prediction += difference;
    const DcRange range = dcRange(step, m_frame.precision);
    // The bits below al come in later scans: the level may lie anywhere up
    // to their whole.
    const qint64 low = qint64(prediction) * (qint64(1) << scan.al) * step;
    const qint64 high = low + ((qint64(1) << scan.al) - 1) * step;
    if (kept)
        *kept = qint32(low);
    level = low;
    m_levelBeyondRange = high < range.lowest || low > range.highest;
    return !m_levelBeyondRange || m_pastLastMcu;
}

bool ScanWalk::walkSequentialBlock(EntropyReader& reader, const ScanPart& part, qint64 level, int x, int y)
{
    const std::size_t table = std::size_t(m_frame.components[std::size_t(part.component)].table);
    const BlockSampleBound& bound = m_sampleBounds[table];
    CodedBlock block;
    CodeUse* use = m_marksCodes && !m_pastLastMcu ? &m_acUse[std::size_t(part.acTable)] : nullptr;
    if (!reader.takeSequentialAc(m_ac[std::size_t(part.acTable)], m_frame.precision + 2, bound.weights(), block, use))
        return false;
    keepEdges(part.component, x, y, m_edgeWeights[table].edges(level, block), block.count == 0);
    keepDetail(part.component, x, y, block);
    m_detailPastLastMcu = m_detailPastLastMcu || (m_pastLastMcu && block.count > 0);
    // Zeroed data decode in step, as a pattern no picture repeats: the
    // codes read there are not the picture's.
    m_zeroBitBlocks = readsAsZeroBits(block) ? m_zeroBitBlocks + 1 : 0;
    if (m_zeroBitBlocks >= kFewestZeroBitBlocks && !m_pastLastMcu)
        return false;
    m_levelBeyondRange = bound.beyond(level, block, m_frame.precision);
    return !m_levelBeyondRange || m_pastLastMcu;
}

void ScanWalk::keepEdges(int component, int x, int y, const BlockEdges& edges, bool flat)
{
    ComponentLevels& levels = m_evidence.levels[std::size_t(component)];
    if (!levels.hasEdges() || x >= levels.blocksWide() || y >= levels.blocksHigh() || m_pastLastMcu)
        return;
    // The block above was walked before this one, in either order of blocks.
    std::vector<float>& bottoms = m_bottomEdges[std::size_t(component)];
    const auto bottomAt = [&](int row) -> float& {
        return bottoms[std::size_t(row % (2 * levels.cellHeight)) * std::size_t(levels.blocksWide()) + std::size_t(x)];
    };
    const std::size_t index = std::size_t(y) * std::size_t(levels.blocksWide()) + std::size_t(x);
    if (y > 0) {
        const float quarters = std::clamp((edges.top - bottomAt(y - 1)) * 4, -32767.0f, 32767.0f);
        levels.stepsAbove[index] = qint16(quarters + (quarters < 0 ? -0.5f : 0.5f));
    }
    levels.flat[index] = flat ? 1 : 0;
    bottomAt(y) = edges.bottom;
}

void ScanWalk::keepDetail(int component, int x, int y, const CodedBlock& block)
{
    ComponentLevels& levels = m_evidence.levels[std::size_t(component)];
    if (!levels.hasDetail() || x >= levels.blocksWide() || y >= levels.blocksHigh() || m_pastLastMcu)
        return;
    const qint64 index = qint64(y) * levels.blocksWide() + x;
    levels.detail[std::size_t(index)] = fineDetail(block);
    if (levels.lone)
        levels.lone->take(block, index);
}

// The edges of a progressive frame's blocks, once its scans gave all their
// values; the blocks that pad its MCUs, which no scan of AC values codes,
// as flat ones.
void ScanWalk::keepProgressiveEdges()
{
    const CodedBlock none{};
    for (std::size_t i = 0; i < m_evidence.levels.size(); ++i) {
        const ComponentLevels& levels = m_evidence.levels[i];
        const Component& c = m_frame.components[i];
        const BlockEdgeWeights& weights = m_edgeWeights[std::size_t(c.table)];
        for (int y = 0; y < levels.blocksHigh(); ++y) {
            for (int x = 0; x < levels.blocksWide(); ++x) {
                const qint64 level = levels.at(x, y);
                if (x >= c.blocksWide || y >= c.blocksHigh) {
                    keepEdges(int(i), x, y, weights.edges(level, none), true);
                    continue;
                }
                const qint64 block = qint64(y) * c.blocksWide + x;
                keepEdges(int(i), x, y, m_firstColumns.edges(weights, int(i), block, level),
                          m_nonZero[i][std::size_t(block)] == 0);
            }
        }
    }
}

bool ScanWalk::walkAcFirst(EntropyReader& reader, const Scan& scan, const ScanPart& part, qint64 block)
{
    if (m_eobRun > 0) {
        --m_eobRun;
        return true;
    }
    const HuffmanCodes& table = m_ac[std::size_t(part.acTable)];
    quint64& nonZero = m_nonZero[std::size_t(part.component)][std::size_t(block)];
    for (int k = scan.ss; k <= scan.se;) {
        const int symbol = reader.decode(table);
        if (symbol < 0)
            return false;
        const int run = symbol >> 4;
        const int size = symbol & 15;
        const bool kept = keepsColumnValue(k + run);
        const int bits = kept ? reader.take(size) : 0;
        if (!kept)
            reader.skip(size);
        if (size == 0) {
            if (run < 15) {
                m_eobRun = (qint64(1) << run) - 1 + reader.take(run);
                return true;
            }
            k += 16;
            if (k > scan.se)
                return false;
            continue;
        }
        k += run;
        if (k > scan.se || size > m_frame.precision + 2)
            return false;
        nonZero |= quint64(1) << k;
        if (kept)
            m_firstColumns.set(part.component, block, k, extendedValue(bits, size) * (1 << scan.al));
        ++k;
    }
    return true;
}

bool ScanWalk::walkAcRefine(EntropyReader& reader, const Scan& scan, const ScanPart& part, qint64 block)
{
    const HuffmanCodes& table = m_ac[std::size_t(part.acTable)];
    quint64& nonZero = m_nonZero[std::size_t(part.component)][std::size_t(block)];
    const int unit = 1 << scan.al;
    int k = scan.ss;
    if (m_eobRun == 0) {
        for (; k <= scan.se; ++k) {
            const int symbol = reader.decode(table);
            if (symbol < 0)
                return false;
            int run = symbol >> 4;
            const int size = symbol & 15;
            if (size > 1)
                return false;
            if (size == 0 && run < 15) {
                m_eobRun = (qint64(1) << run) + reader.take(run);
                break;
            }
            const int positive = size == 1 ? reader.take(1) : 0; // the new value's sign
            // Zeros to pass over, with a correction bit for each value
            // already non-zero on the way.
            for (; k <= scan.se; ++k) {
                if (nonZero & (quint64(1) << k))
                    takeCorrection(reader, part.component, block, k, unit);
                else if (--run < 0)
                    break;
            }
            if (size == 1) {
                if (k > scan.se)
                    return false;
                nonZero |= quint64(1) << k;
                if (keepsColumnValue(k))
                    m_firstColumns.set(part.component, block, k, positive ? unit : -unit);
            }
        }
    }
    if (m_eobRun > 0) {
        for (; k <= scan.se; ++k) {
            if (nonZero & (quint64(1) << k))
                takeCorrection(reader, part.component, block, k, unit);
        }
        --m_eobRun;
    }
    return true;
}

void ScanWalk::takeCorrection(EntropyReader& reader, int component, qint64 block, int k, int unit)
{
    if (reader.take(1) != 0 && keepsColumnValue(k))
        m_firstColumns.refine(component, block, k, unit);
}

bool ScanWalk::walkBlock(EntropyReader& reader, const Scan& scan, const ScanPart& part, qint64 block, int x,
                         int y)
{
    qint64 level = 0;
    if (!m_frame.progressive)
        return walkDc(reader, scan, part, x, y, level) && walkSequentialBlock(reader, part, level, x, y);
    if (scan.ss == 0)
        return walkDc(reader, scan, part, x, y, level);
    return scan.ah == 0 ? walkAcFirst(reader, scan, part, block) : walkAcRefine(reader, scan, part, block);
}

bool ScanWalk::walkMcu(EntropyReader& reader, const Scan& scan, qint64 mcu)
{
    if (scan.parts.size() == 1) {
        // One component: its blocks one by one, without the MCUs' padding.
        const Component& c = m_frame.components[std::size_t(scan.parts[0].component)];
        return walkBlock(reader, scan, scan.parts[0], mcu, int(mcu % c.blocksWide), int(mcu / c.blocksWide));
    }
    const int column = int(mcu % m_frame.mcusWide());
    const int row = int(mcu / m_frame.mcusWide());
    for (const ScanPart& part : scan.parts) {
        const Component& c = m_frame.components[std::size_t(part.component)];
        for (int b = 0; b < c.h * c.v; ++b) {
            if (!walkBlock(reader, scan, part, -1, column * c.h + b % c.h, row * c.v + b / c.h))
                return false;
        }
    }
    return true;
}

// Whether the decoder takes restart marker `found` for the one it waits
// for: it reads on from a marker numbered within a few of it as from its
// own, and loses step at one of the two before or after it.
bool decoderTakesAs(int found, int wanted)
{
    const int distance = (found - wanted) & 7;
    return distance == 0 || (distance >= 3 && distance <= 5);
}

// Whether a segment of marker `code` belongs to the next scan: its tables,
// its restart interval or its header.
bool startsNextScan(quint8 code)
{
    return code == 0xC4 || code == 0xDB || code == 0xDD || code == 0xDA;
}

// Whether the end marker, or the tables or header of another scan, start
// at `at`.
bool ScanWalk::segmentFollows(qint64 at) const
{
    const quint8 code = m_file.byteAt(at + 1);
    return m_file.byteAt(at) == 0xFF && (code == 0xD9 || startsNextScan(code));
}

// Whether the bytes before the marker at `marker` are a filler of one to
// four bytes repeated, as a writer pads with; a picture's codes never are.
bool ScanWalk::endsInFiller(qint64 marker) const
{
    constexpr int kFillerLength = 16;
    if (marker < kFillerLength)
        return false;
    for (int period : {1, 2, 4}) {
        bool repeated = true;
        for (qint64 p = marker - kFillerLength; p + period < marker && repeated; ++p)
            repeated = m_file.byteAt(p) == m_file.byteAt(p + period);
        if (repeated)
            return true;
    }
    return false;
}

// Whether the bytes left after the last MCU of a sequential scan read on
// as whole MCUs, the last of them ending in padding at the marker (one
// bits, or zero bits as a few encoders pad), and some of their blocks hold
// detail: they are then the scan's own last MCUs, pushed out by damage
// that shortened the codes before them. Bytes added to healthy data seldom
// read so, unless a filler repeated falls in step with the codes. Their
// levels are not judged: damage before them moved those.
bool ScanWalk::restReadsAsMcus(EntropyReader& reader, const Scan& scan, qint64 mcuCount)
{
    if (endsInFiller(reader.markerPosition()))
        return false;
    m_pastLastMcu = true;
    m_detailPastLastMcu = false;
    bool mcusRead = false;
    for (qint64 mcu = mcuCount; mcu < 2 * mcuCount; ++mcu) {
        const bool look = (mcu - mcuCount) % kMcusBetweenLooks == kMcusBetweenLooks - 1;
        if ((look && outOfTime()) || !walkMcu(reader, scan, mcu) || reader.ranOut())
            break;
        const EntropyReader::Rest rest = reader.rest();
        mcusRead = rest.onesOnly || rest.zerosOnly;
        if (mcusRead)
            break;
    }
    m_pastLastMcu = false;
    return mcusRead && m_detailPastLastMcu;
}

bool ScanWalk::intervalEndsRight(EntropyReader& reader, const Scan& scan, qint64 end, qint64 mcuCount, int index)
{
    const EntropyReader::Rest rest = reader.rest();
    const quint8 code = m_file.byteAt(reader.markerPosition() + 1);
    const bool restart = code >= 0xD0 && code <= 0xD7;
    if (end < mcuCount)
        return rest.onesOnly && restart && decoderTakesAs(code - 0xD0, index & 7);
    // Some encoders end the last interval with its restart marker too; the
    // decoder passes over it where the next segment follows it at once.
    if (restart)
        return rest.onesOnly && decoderTakesAs(code - 0xD0, index & 7) && segmentFollows(reader.markerPosition() + 2);
    // Zero bytes after the last MCU's padding are padding of the file.
    if (rest.onesOnly || rest.paddingThenZeros)
        return true;
    // Bytes after the last MCU of a scan that another scan follows (its
    // tables or its header next) are bits no MCU took: damage shortened the
    // codes before them.
    if (startsNextScan(code))
        return false;
    // Bytes added after a scan was written follow the padding of the byte
    // its last MCU ended in. Codes that run on from the last MCU without
    // that padding are the scan's own: damage before them put the codes out
    // of step and back in, with fewer bits to the frame's MCUs.
    if (!rest.padded)
        return false;
    // Bytes between a progressive image's last scan and its end are left
    // over from its writing; after the last MCU of sequential data nothing
    // tells whether they were added or left by damage that shortened the
    // codes before them.
    if (m_frame.progressive)
        return code == 0xD9;
    if (restReadsAsMcus(reader, scan, mcuCount))
        return false;
    m_evidence.strayBytesAtEnd = true;
    return true;
}

Interval ScanWalk::walkInterval(EntropyReader& reader, const Scan& scan, qint64 first, qint64 end)
{
    m_predictions.fill(0);
    m_eobRun = 0;
    m_zeroBitBlocks = 0;
    for (qint64 mcu = first; mcu < end; ++mcu) {
        if ((mcu - first) % kMcusBetweenLooks == kMcusBetweenLooks - 1 && outOfTime())
            return Interval::Damaged;
        m_levelBeyondRange = false;
        if (!walkMcu(reader, scan, mcu) || reader.ranOut()) {
            // The data of a file cut short run out at its end, or at the
            // end marker written after them.
            const bool atFileEnd = reader.markerPosition() >= m_file.size() - 2;
            if (!reader.ranOut() || !atFileEnd || m_end != DataEnd::MayEndEarly) {
                m_evidence.codesOutOfStep = m_evidence.codesOutOfStep || !m_levelBeyondRange;
                return Interval::Damaged;
            }
            keepLevelsBefore(scan, mcu);
            return Interval::Cut;
        }
        // An encoder ends a run of empty blocks within its interval.
        if (mcu + 1 == end) {
            m_evidence.codesOutOfStep = m_evidence.codesOutOfStep || m_eobRun != 0;
            return m_eobRun == 0 ? Interval::Intact : Interval::Damaged;
        }
    }
    return Interval::Damaged;
}

void ScanWalk::keepLevelsBefore(const Scan& scan, qint64 mcu)
{
    const bool dcCoded = scan.ss == 0 && scan.ah == 0;
    for (const ScanPart& part : scan.parts) {
        if (!dcCoded)
            continue;
        ComponentLevels& levels = m_evidence.levels[std::size_t(part.component)];
        const Component& c = m_frame.components[std::size_t(part.component)];
        // The rows of MCUs the data gave whole.
        const qint64 row = scan.parts.size() == 1 ? mcu / c.blocksWide / levels.cellHeight : mcu / m_frame.mcusWide();
        if (row < levels.cellsHigh) {
            levels.cellsHigh = int(row);
            levels.lastRowShare = 1;
        }
    }
}

void ScanWalk::markDamaged(qint64 mcus, qint64 mcuCount)
{
    m_evidence.damaged = true;
    m_damagedInScan += mcus;
    m_evidence.damagedShare = std::max(m_evidence.damagedShare, double(m_damagedInScan) / double(mcuCount));
}

qint64 ScanWalk::walkScan(const Scan& scan, qint64 start)
{
    const Component& only = m_frame.components[std::size_t(scan.parts[0].component)];
    const qint64 mcuCount = scan.parts.size() == 1 ? qint64(only.blocksWide) * only.blocksHigh
                                                   : qint64(m_frame.mcusWide()) * m_frame.mcusHigh();
    const qint64 interval = m_restartInterval > 0 ? m_restartInterval : mcuCount;
    EntropyReader reader(m_file, start);
    m_damagedInScan = 0;
    noteDcScan(scan);
    markReferenced(scan);
    for (qint64 first = 0, index = 0; first < mcuCount; first += interval, ++index) {
        const qint64 end = std::min(first + interval, mcuCount);
        const Interval result = walkInterval(reader, scan, first, end);
        if (result == Interval::Cut) {
            m_evidence.cut = true;
            return m_file.size();
        }
        if (result == Interval::Damaged) {
            markDamaged(end - first, mcuCount);
        } else if (!intervalEndsRight(reader, scan, end, mcuCount, int(index))) {
            m_evidence.codesOutOfStep = true;
            markDamaged(end - first, mcuCount);
        }
        if (end == mcuCount)
            break;
        // The next interval starts after the marker that ends this one; one
        // found out of its place leaves the rest unplaced.
        const int code = m_file.byteAt(reader.markerPosition() + 1);
        if (code < 0xD0 || code > 0xD7 || !decoderTakesAs(code - 0xD0, int(index & 7))) {
            markDamaged(mcuCount - end, mcuCount);
            m_evidence.codesOutOfStep = true;
            m_evidence.confined = false;
            return segmentAfter(reader.markerPosition());
        }
        reader.restartAfterMarker();
    }
    return segmentAfter(reader.markerPosition());
}

// The tables a scan codes with, where their codes are marked.
void ScanWalk::markReferenced(const Scan& scan)
{
    if (!m_marksCodes)
        return;
    for (const ScanPart& part : scan.parts) {
        m_dcUse[std::size_t(part.dcTable)].markReferenced();
        m_acUse[std::size_t(part.acTable)].markReferenced();
    }
}

// A table fitted to data that left codes of it unused: the data were
// changed since it was fitted, their codes in step.
void ScanWalk::judgeCodeUse(const CodeUse& use)
{
    m_evidence.fittedCodesUnused = m_evidence.fittedCodesUnused || use.fittedCodesUnused();
}

// How a scan that first codes DC values codes them: the low bits it leaves
// to later scans and its restart interval. A component whose DC values come
// in a scan of its own is coded block by block in rows of its own blocks.
void ScanWalk::noteDcScan(const Scan& scan)
{
    if (scan.ss != 0 || scan.ah != 0)
        return;
    for (const ScanPart& part : scan.parts) {
        ComponentLevels& levels = m_evidence.levels[std::size_t(part.component)];
        levels.dcShift = scan.al;
        levels.restartInterval = std::max(0, m_restartInterval);
    }
    if (scan.parts.size() == 1 && m_frame.components.size() > 1) {
        const Component& only = m_frame.components[std::size_t(scan.parts[0].component)];
        ComponentLevels& levels = m_evidence.levels[std::size_t(scan.parts[0].component)];
        levels.codedWide = only.blocksWide;
        levels.codedHigh = only.blocksHigh;
    }
}

// The values of arithmetic-coded data, as the JPEG library decodes them,
// judged block by block as the walk judges those it reads: each block's
// samples inside the range, its levels and edges kept. Such data carry an
// error on to the next restart marker with nothing to place where it
// starts or ends, so damage is taken as reaching over the whole frame.
// False when the library does not decode the data within its bounds.
bool ScanWalk::judgeDecodedBlocks()
{
    BoundedDecoder decoder(m_path);
    decoder.stopWhen(m_cancelled);
    if (!decoder.readCoefficients() || decoder.componentCount() != int(m_frame.components.size()))
        return false;
    bool inRange = true;
    for (int i = 0; i < decoder.componentCount(); ++i)
        inRange = decodedComponentInRange(decoder, i) && inRange;
    // A code the library cannot decode puts it out of step. So do data that
    // ran out, even in a file cut short: the arithmetic decoder reads on
    // from zeros and makes up values for the missing part, which a picture
    // cut short shows as noise where the rest of it should stand. Data cut
    // short and closed by an end marker give no warning: the blocks read
    // past the marker show it.
    const bool outOfStep = decoder.badArithmeticCodes() > 0 || decoder.earlyEnds() > 0
        || blocksMadeUpPastEndMarker(decoder);
    if (!inRange || outOfStep) {
        m_evidence.codesOutOfStep = outOfStep;
        m_evidence.confined = false;
        markDamaged(1, 1);
    }
    return true;
}

// Whether every block of component `index` lies inside the range; its
// levels and edges are kept.
bool ScanWalk::decodedComponentInRange(BoundedDecoder& decoder, int index)
{
    ComponentLevels& levels = m_evidence.levels[std::size_t(index)];
    const Component& c = m_frame.components[std::size_t(index)];
    const std::size_t table = std::size_t(c.table);
    const qint64 step = m_dcStep[table];
    levels.dcStep = std::max(levels.dcStep, int(step));
    const DcRange range = dcRange(step, m_frame.precision);
    const jpeg_component_info& info = decoder.info().comp_info[index];
    const auto roundUp = [](int value, int unit) { return (value + unit - 1) / unit * unit; };
    const int wide = std::min(levels.blocksWide(), roundUp(int(info.width_in_blocks), info.h_samp_factor));
    const int high = std::min(levels.blocksHigh(), roundUp(int(info.height_in_blocks), info.v_samp_factor));
    bool inRange = true;
    CodedBlock block;
    for (int y = 0; y < high; ++y) {
        const JBLOCKROW row = decoder.blockRow(index, JDIMENSION(y));
        for (int x = 0; x < wide; ++x) {
            const qint64 level = qint64(row[x][0]) * step;
            takeAcValues(row[x], m_sampleBounds[table].weights(), block);
            levels.levels[std::size_t(y) * std::size_t(levels.blocksWide()) + std::size_t(x)] = qint32(level);
            keepEdges(index, x, y, m_edgeWeights[table].edges(level, block), block.count == 0);
            keepDetail(index, x, y, block);
            inRange = inRange && level >= range.lowest && level <= range.highest
                && !m_sampleBounds[table].beyond(level, block, m_frame.precision);
        }
    }
    return inRange;
}

qint64 ScanWalk::segmentAfter(qint64 marker) const
{
    const qint64 end = m_file.size();
    for (qint64 p = marker; p < end; p = m_file.find(0xFF, p + 1, end)) {
        const quint8 code = m_file.byteAt(p + 1);
        if (code != 0x00 && code != 0xFF && (code < 0xD0 || code > 0xD7))
            return p;
    }
    return end;
}

bool ScanWalk::readSegment(quint8 code, qint64 at, int length)
{
    switch (code) {
    case 0xC4:
        return readTables(at, length);
    case 0xDB:
        return readQuantTables(at, length);
    case 0xDD:
        m_restartInterval = length == 4 ? m_file.be16(at + 4) : -1;
        return m_restartInterval >= 0;
    default:
        if (code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC)
            return !m_frameSeen && readFrame(code, at, length);
        return true;
    }
}

ScanEvidence ScanWalk::run()
{
    if (m_file.be16(0) != 0xFFD8)
        return m_evidence;
    qint64 p = 2;
    bool scanned = false;
    while (p + 4 <= m_file.size() && !outOfTime()) {
        if (m_file.byteAt(p) != 0xFF)
            return ScanEvidence(); // the decoder's own look judges what lies between segments
        const quint8 code = m_file.byteAt(p + 1);
        if (code == 0xFF) {
            ++p;
            continue;
        }
        if (code == 0xD9)
            break;
        const int length = m_file.be16(p + 2);
        if (length < 2 || p + 2 + length > m_file.size())
            return ScanEvidence();
        if (code != 0xDA) {
            if (!readSegment(code, p, length))
                return ScanEvidence();
            p += 2 + length;
            continue;
        }
        Scan scan;
        if (!m_frameSeen || !readScanHeader(p, length, scan) || !tablesReady(scan))
            return ScanEvidence();
        if (m_frame.arithmetic) {
            noteDcScan(scan);
            p = segmentAfter(m_file.find(0xFF, p + 2 + length, m_file.size()));
        } else {
            p = walkScan(scan, p + 2 + length);
        }
        scanned = true;
        if (!m_evidence.confined)
            break;
    }
    if (outOfTime() || (scanned && m_frame.arithmetic && !judgeDecodedBlocks()))
        return ScanEvidence();
    m_evidence.walked = scanned && m_frameSeen;
    // A cut leaves codes unread.
    for (std::size_t i = 0; i < m_dcUse.size() && !m_evidence.cut; ++i) {
        judgeCodeUse(m_dcUse[i]);
        judgeCodeUse(m_acUse[i]);
    }
    if (m_evidence.damaged)
        m_evidence.levels.clear();
    else if (m_frame.progressive && !m_firstColumns.empty())
        keepProgressiveEdges();
    // A walk runs once: its levels are handed over, not copied.
    return std::move(m_evidence);
}

} // namespace

ScanEvidence walkScans(const QString& path, DataEnd end, const std::atomic<bool>& cancelled)
{
    FILE* file = platform::openFile(path, "rb");
    if (!file)
        return ScanEvidence();
    ScanEvidence evidence;
    {
        FileWindow window(file);
        evidence = ScanWalk(path, window, end, cancelled).run();
    }
    std::fclose(file);
    return evidence;
}

ScanWalkBeside::ScanWalkBeside(const QString& path, DataEnd end)
    : m_walk(onSideThread([this, path, end] { return walkScans(path, end, m_cancelled); }))
{
}

ScanWalkBeside::~ScanWalkBeside()
{
    if (m_walk.valid()) {
        cancel();
        m_walk.wait();
    }
}
