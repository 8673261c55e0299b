#include "engine/check/block_levels.h"

#include "engine/check/bounded_decoder.h"

namespace {

// The fewest such blocks that count: damage moves every block after it.
constexpr qint64 kFewestBeyond = 16;

// The blocks of one component beyond the range.
qint64 componentBlocksBeyond(BoundedDecoder& image, int component)
{
    const JQUANT_TBL* table = image.componentTable(component);
    if (!table)
        return 0;
    const jpeg_component_info& info = image.info().comp_info[component];
    const qint64 step = table->quantval[0];
    const DcRange range = dcRange(step, image.info().data_precision);
    qint64 beyond = 0;
    for (JDIMENSION row = 0; row < info.height_in_blocks; ++row) {
        JBLOCKROW blocks = image.blockRow(component, row);
        for (JDIMENSION b = 0; b < info.width_in_blocks; ++b) {
            const qint64 dc = qint64(blocks[b][0]) * step;
            beyond += dc < range.lowest || dc > range.highest ? 1 : 0;
        }
    }
    return beyond;
}

} // namespace

DcRange dcRange(qint64 step, int precision)
{
    // A block's mean is DC x step / 8 above the middle of the range; the
    // rounding of DC moves it by less than step / 8.
    const qint64 middle = qint64(1) << (precision - 1);
    const qint64 margin = step / 8 + 1;
    return {(-middle - margin) * 8, (middle - 1 + margin) * 8};
}

bool blockLevelsBeyondRange(const QString& path, qint64 cpuBudget)
{
    BoundedDecoder image(path);
    image.limitCpu(cpuBudget);
    if (!image.readCoefficients())
        return true;
    qint64 beyond = 0;
    for (int c = 0; c < image.componentCount(); ++c)
        beyond += componentBlocksBeyond(image, c);
    return beyond >= kFewestBeyond;
}
