// The decode check: the image is decoded at a reduced size, and the
// picture and the tables it was decoded with are judged.
#include "engine/check/decode_check.h"

#include "engine/check/block_levels.h"
#include "engine/check/bounded_decoder.h"
#include "engine/check/colour_shift.h"
#include "engine/check/garbled_blocks.h"
#include "engine/check/grey_shift.h"
#include "engine/check/moved_remainder.h"
#include "engine/check/picture_verdict.h"
#include "engine/check/quant_table_check.h"
#include "engine/check/quant_table_evidence.h"
#include "engine/check/scan_walk.h"
#include "engine/check/side_thread.h"
#include "engine/check/table_verdicts.h"
#include "tables/quantization/quality_tables.h"

#include <QVector>

namespace {

// CPU time the whole check may take before the look at its block levels
// ends, in quarters of what one decode of the image may take: a crafted
// file cannot make the check of one image take longer.
constexpr qint64 kCheckCpuQuarters = 9;

// The 8-bit table in zigzag order; false for a 16-bit one.
bool zigzagOf(const JQUANT_TBL& table, quint8* zigzag)
{
    for (int i = 0; i < quant::kTableValues; ++i) {
        const UINT16 value = table.quantval[quant::detail::kZigzagToNatural[i]];
        if (value > 255)
            return false;
        zigzag[i] = quint8(value);
    }
    return true;
}

// A table damaged beyond what the repair could mend gives a picture of
// wrong contrasts and block patterns, even when its blocks happen to look
// smooth. The picture is looked at only for a table whose shape gives
// reason to, other than a low DC step alone; it alone shows the damage, and
// a picture too small to show it (`tooSmall`) is not taken for sound.
// 16-bit tables are not judged.
bool damagedTablesUsed(const QString& path, const BoundedDecoder& decoder, bool tooSmall)
{
    QVector<int> ids;
    QVector<QVector<int>> tables;
    for (int c = 0; c < decoder.componentCount(); ++c) {
        const JQUANT_TBL* table = decoder.componentTable(c);
        if (!table)
            return true;
        quint8 zigzag[quant::kTableValues];
        const int id = decoder.componentTableId(c);
        // An encoder that keeps its DC step fixed sets it far below the AC
        // steps at coarse scales; no picture shows such a DC step wrong
        // beyond doubt, so such a table is kept as written.
        if (ids.contains(id) || !zigzagOf(*table, zigzag) || isPlausibleQuantTable(zigzag)
            || isPlausibleButForALowDc(zigzag))
            continue;
        if (tooSmall)
            return true;
        const QVector<int> natural(table->quantval, table->quantval + quant::kTableValues);
        // The mend that wrote the table has judged it already.
        if (const std::optional<bool> sound = table_verdicts::recall(path, id, natural)) {
            if (!*sound)
                return true;
            continue;
        }
        ids.append(id);
        tables.append(natural);
    }
    if (ids.isEmpty())
        return false;
    BoundedDecoder coefficients(path);
    if (!coefficients.readCoefficients())
        return true;
    for (int i = 0; i < ids.size(); ++i) {
        if (!tableSound(coefficients, ids[i], tables[i].constData()))
            return true;
    }
    return false;
}

// Levels that the picture shows clipped, or that damage reported may have
// moved, are looked at in the data itself, in what is left of the check's
// CPU time (it started at `started`; `decodeBound` is what one decode may
// take).
bool blockLevelsFit(const QString& path, const EighthPicture& picture, bool damageReported, qint64 started,
                    qint64 decodeBound)
{
    if (!damageReported && !looksSaturated(picture))
        return true;
    const qint64 checkBound = decodeBound / 4 * kCheckCpuQuarters;
    return !blockLevelsBeyondRange(path, checkBound - (BoundedDecoder::threadCpuNs() - started));
}

// The share of a picture's MCUs that damage confined to restart intervals
// may take: even if every pixel there were as wrong as can be, the picture
// keeps 30 dB against its undamaged decode.
constexpr double kMostDamagedShare = 0.001;

// The verdict on data the walk read: damage it found is kept only where it
// is confined to restart intervals so small a share of the picture that
// the rest, read intact, stands for it. Data that read intact can still
// have fallen out of step and back in, leaving a block garbled where they
// fell out and the picture broken there: the picture is judged for that
// on what it shows and the frame's grid, at the first block whose detail
// shows it garbled (elsewhere, a break is the picture's own).
bool evidenceAllows(const ScanEvidence& evidence, const McuBorders& borders)
{
    if (evidence.damaged)
        return evidence.confined && evidence.damagedShare <= kMostDamagedShare;
    return !breaksInsideRows(borders, [&] { return firstGarbledMcu(evidence.levels, borders.columns); });
}

// Whether the colours of the MCUs the walk read of a YCbCr frame show a DC
// value changed within its code, or colours no encoder wrote (see
// colourShiftInCodingOrder), whatever else the data explain or leave
// unexplained.
bool coloursShifted(const ScanEvidence& evidence, const BoundedDecoder& decoder)
{
    return evidence.walked && !evidence.damaged && decoder.info().jpeg_color_space == JCS_YCbCr
        && decoder.componentCount() == 3 && colourShiftInCodingOrder(evidence.levels);
}

// Whether the levels the walk read of a frame of one component show a DC
// value changed within its code (see greyLevelsShiftInCodingOrder): such a
// frame has no colours to show it. A cut leaves the blocks after it unread.
bool greyShifted(const ScanEvidence& evidence)
{
    return evidence.walked && !evidence.damaged && !evidence.cut && evidence.levels.size() == 1
        && greyLevelsShiftInCodingOrder(evidence.levels.front());
}

// Whether the levels the walk read show the picture moved from an MCU on
// (see remainderMoved). A cut leaves the MCUs after it unread, which is no
// move.
bool levelsMoved(const ScanEvidence& evidence, const BoundedDecoder& decoder)
{
    const FrameColours colours
        = decoder.info().jpeg_color_space == JCS_YCbCr ? FrameColours::YCbCr : FrameColours::Other;
    return evidence.walked && !evidence.damaged && !evidence.cut && remainderMoved(evidence.levels, colours);
}

// Whether the levels the walk read show a DC value changed within its code
// or the picture moved. The move is measured on a thread beside the
// colours: each is a pass over every block of a large photo.
bool levelsShifted(const ScanEvidence& evidence, const BoundedDecoder& decoder)
{
    std::future<bool> moved = onSideThread([&] { return levelsMoved(evidence, decoder); });
    const bool shifted = coloursShifted(evidence, decoder) || greyShifted(evidence);
    return moved.get() || shifted;
}

} // namespace

bool imageDecodes(const QString& path, DataEnd end)
{
    const qint64 started = BoundedDecoder::threadCpuNs();
    ScanWalkBeside walk(path, end);
    BoundedDecoder decoder(path);
    EighthPicture picture;
    McuBorders borders;
    const bool decoded = decoder.readPicture(picture, borders, PictureDetail::Quick);
    if (!decoded)
        walk.cancel();
    const ScanEvidence evidence = walk.result();
    // Data that no longer use every code of the tables fitted to them were
    // changed, in a picture too small to show it.
    if (!decoded || evidence.fittedCodesUnused
        || damagedTablesUsed(path, decoder,
                             tooSmallToJudgeTables(int(decoder.info().MCUs_per_row),
                                                   int(decoder.info().total_iMCU_rows))))
        return false;
    // Warnings the data's own consistency does not explain, bytes beyond
    // the frame's MCUs, and data cut short (damage before the cut reads
    // as a cut too) leave the picture to be judged.
    const bool unexplained = evidence.strayBytesAtEnd || evidence.cut || decoder.corruptWarnings() > 0;
    const bool judgedByEvidence = evidence.walked && (evidence.damaged || !unexplained);
    // Another pass over the picture's blocks, made meanwhile.
    std::future<bool> allowed;
    if (judgedByEvidence)
        allowed = onSideThread([&] { return evidenceAllows(evidence, borders); });
    if (levelsShifted(evidence, decoder))
        return false;
    if (judgedByEvidence)
        return allowed.get();
    // Data that runs out in an image that was all there was read out of
    // step: the decoder took more bits than the image has.
    if (end == DataEnd::Complete && decoder.earlyEnds() > 0)
        return false;
    const bool damageReported = decoder.corruptWarnings() > 0;
    // Damage in a scan of a progressive image touches every block the scan
    // refines, and the blocks of its scans come in no single order.
    if (decoder.info().progressive_mode)
        return !damageReported;
    // A damaged stretch puts the decoder out of step, most often without a
    // warning: the picture shows it, as noise or as a break.
    if (damageReported && looksNoisy(picture))
        return false;
    // Reported damage is looked at finer.
    if (damageReported && decoder.finerScaleExists()) {
        BoundedDecoder finer(path);
        if (!finer.readPicture(picture, borders, PictureDetail::Fine))
            return false;
    }
    // One too small to judge fails when damage was reported, as nothing
    // shows it whole.
    if (tooSmallToJudge(borders))
        return !damageReported;
    if (breaksInScanOrder(borders, damageReported, int(decoder.info().restart_interval))
        || (damageReported && seamFromMadeUpMcus(borders)))
        return false;
    return blockLevelsFit(path, picture, damageReported, started, decoder.cpuBound());
}
