/*
 * Opens a HEIC file, counts its HEVC slices into the layout flags and checks its box order,
 * keeping shared state in g_state and the g_heic globals. CollectHevcSlices, and CheckHeic when it
 * succeeds, leave the damaged file open in g_state.heicFile for later steps. The sample check and
 * tile count close their files.
 */
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "file_open.h"
#include "heic_box_order.h"
#include "heic_state.h"
#include "heic_steps.h"
#include "hevc_units.h"

namespace {

void setBoxOrderFlag(HeicBoxLayout order)
{
    // Sets only the flag of the order found; the other flag keeps its value.
    if (order == HeicBoxLayout::MetaFirst)
        g_heicMetaFirst = 1;
    else
        g_heicMdatFirst = 1;
}

} // namespace

void collectHevcSlices(jpg_repair& repair, const QString& damagedPath)
{
    g_heicSliceCount = 0;
    // A stream left from an earlier run is closed before the global handle is replaced.
    closeHeicStream(g_state.heicFile);
    g_state.heicFile = platform::openFile(damagedPath, "rb");
    if (g_state.heicFile)
        countHevcSlices(repair, g_state.heicFile);
}

void checkSampleBoxOrder(jpg_repair& repair, const QString& samplePath)
{
    FILE* sample = platform::openFile(samplePath, "rb");
    if (!sample)
        return;
    // The sample's meta offset and iinf distance go to their own globals, which are written only
    // when meta follows ftyp.
    const auto order = checkHeicBoxOrder(sample, char(repair.m_bigEndian), &g_sampleMetaOffset,
                                         &g_sampleIinfDistance);
    std::fclose(sample);
    if (order)
        setBoxOrderFlag(*order);
}

int jpg_repair::CountHeicTiles(QString path)
{
    g_heicSliceCount = 0;
    setHeicLayoutFlags(0);
    FILE* file = platform::openFile(path, "rb");
    if (!file)
        return 0;
    countHevcSlices(*this, file);
    std::fclose(file);
    setHeicLayoutFlags(g_heicSliceCount);
    return g_heicSliceCount;
}

void jpg_repair::CollectHevcSlices(QString damagedPath)
{
    discardHeicRun();
    collectHevcSlices(*this, damagedPath);
}

int jpg_repair::CheckHeicBoxes(QString samplePath)
{
    discardHeicRun();
    checkSampleBoxOrder(*this, samplePath);
    return 0;
}

int jpg_repair::CheckHeic(QString path)
{
    discardHeicRun();
    setHeicLayoutFlags(0);
    g_state.heicValid = 0;
    g_state.heicUnknownCount = 0;
    g_state.heicFile = platform::openFile(path, "rb");
    if (!g_state.heicFile)
        return 0;
    const bool walked = countHevcSlices(*this, g_state.heicFile);
    // Layout flags are set even when the walk failed, and before anyHeicLayoutFlag reads them.
    setHeicLayoutFlags(g_heicSliceCount);
    if (!walked) {
        closeHeicStream(g_state.heicFile);
        return 0;
    }
    if (!anyHeicLayoutFlag()) {
        g_state.heicUnknownCount = 1;
        closeHeicStream(g_state.heicFile);
        return 0;
    }
    const auto order = checkHeicBoxOrder(g_state.heicFile, char(m_bigEndian), &g_heicMetaOffset,
                                         &g_heicIinfDistance);
    if (!order) {
        closeHeicStream(g_state.heicFile);
        return 0;
    }
    setBoxOrderFlag(*order);
    // On success the file stays open in g_state.heicFile.
    g_state.heicValid = 1;
    return 1;
}
