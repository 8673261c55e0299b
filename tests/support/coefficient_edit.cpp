#include "coefficient_edit.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace fixture {

namespace {

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jumpOut(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// Blocks per MCU across and down, and MCUs per row, of component `c` as
// the frame's scans code it: one block each where the frame has one
// component.
struct McuGrid {
    int blocksAcross;
    int blocksDown;
    int wide;
};

McuGrid mcuGrid(const jpeg_decompress_struct& source, const jpeg_component_info& c)
{
    if (source.num_components == 1)
        return {1, 1, int(c.width_in_blocks)};
    const int mcuWidth = DCTSIZE * source.max_h_samp_factor;
    return {c.h_samp_factor, c.v_samp_factor, int((source.image_width + JDIMENSION(mcuWidth) - 1) / JDIMENSION(mcuWidth))};
}

// `jpeg` read into its coefficients, changed by `edit` (false when it
// cannot), and coded again by the library, the rest kept as it was,
// restart interval included; empty when the library refuses.
template <typename Edit>
QByteArray recoded(const QByteArray& jpeg, Edit edit)
{
    jpeg_decompress_struct source{};
    jpeg_compress_struct target{};
    ErrorJump errors{};
    unsigned char* written = nullptr;
    unsigned long writtenSize = 0;
    source.err = jpeg_std_error(&errors.manager);
    target.err = &errors.manager;
    errors.manager.error_exit = jumpOut;
    jpeg_create_decompress(&source);
    jpeg_create_compress(&target);
    QByteArray result;
    if (setjmp(errors.jump) == 0) {
        jpeg_mem_src(&source, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
        jpeg_read_header(&source, TRUE);
        jvirt_barray_ptr* arrays = jpeg_read_coefficients(&source);
        if (edit(source, arrays)) {
            jpeg_copy_critical_parameters(&source, &target);
            target.restart_interval = source.restart_interval;
            jpeg_mem_dest(&target, &written, &writtenSize);
            jpeg_write_coefficients(&target, arrays);
            jpeg_finish_compress(&target);
            result = QByteArray(reinterpret_cast<const char*>(written), int(writtenSize));
        }
    }
    jpeg_destroy_compress(&target);
    jpeg_destroy_decompress(&source);
    std::free(written);
    return result;
}

JBLOCKROW blockRow(jpeg_decompress_struct& source, jvirt_barray_ptr* arrays, int component, int row)
{
    return source.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&source), arrays[component], JDIMENSION(row),
                                          1, TRUE)[0];
}

} // namespace

QByteArray withCoefficient(const QByteArray& jpeg, const CoefficientPlace& place, int value)
{
    return recoded(jpeg, [&](jpeg_decompress_struct& source, jvirt_barray_ptr* arrays) {
        const jpeg_component_info* component =
            place.component < source.num_components ? &source.comp_info[place.component] : nullptr;
        if (!component || JDIMENSION(place.blockRow) >= component->height_in_blocks
            || JDIMENSION(place.blockColumn) >= component->width_in_blocks || place.natural >= DCTSIZE2)
            return false;
        blockRow(source, arrays, place.component, place.blockRow)[place.blockColumn][place.natural] = JCOEF(value);
        return true;
    });
}

namespace {

// Every block of `component` at (x, y), in its own blocks, that `moved`
// names moved by about `levels` sample levels, coded again.
template <typename Moved>
QByteArray withDcMoved(const QByteArray& jpeg, int component, int levels, Moved moved)
{
    return recoded(jpeg, [&](jpeg_decompress_struct& source, jvirt_barray_ptr* arrays) {
        if (component >= source.num_components || !source.comp_info[component].quant_table)
            return false;
        const jpeg_component_info& c = source.comp_info[component];
        // A block's mean moves by an eighth of its DC value.
        const int steps = int(std::lround(8.0 * levels / c.quant_table->quantval[0]));
        for (int y = 0; y < int(c.height_in_blocks); ++y) {
            JBLOCKROW row = blockRow(source, arrays, component, y);
            for (int x = 0; x < int(c.width_in_blocks); ++x) {
                if (moved(source, c, x, y))
                    row[x][0] = JCOEF(std::clamp(row[x][0] + steps, -2047, 2047));
            }
        }
        return true;
    });
}

} // namespace

QByteArray withDcMovedFrom(const QByteArray& jpeg, int component, int firstMcu, int levels)
{
    return withDcMoved(jpeg, component, levels,
                       [firstMcu](const jpeg_decompress_struct& source, const jpeg_component_info& c, int x, int y) {
                           const McuGrid grid = mcuGrid(source, c);
                           return (y / grid.blocksDown) * grid.wide + x / grid.blocksAcross >= firstMcu;
                       });
}

QByteArray withDcMovedFromBlock(const QByteArray& jpeg, int component, int firstBlock, int levels)
{
    return withDcMoved(jpeg, component, levels,
                       [firstBlock](const jpeg_decompress_struct&, const jpeg_component_info& c, int x, int y) {
                           return y * int(c.width_in_blocks) + x >= firstBlock;
                       });
}

} // namespace fixture
