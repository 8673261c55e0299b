#include "coefficient_edit.h"

#include "engine/check/entropy_reader.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

// Warnings are counted, not printed: a fixture may try values that its
// tables lack codes for.
void keepQuiet(j_common_ptr) {}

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

// The source's Huffman tables, and which of them each component codes
// with, given to the target in place of the library's own.
void keepHuffmanTables(jpeg_decompress_struct& source, jpeg_compress_struct& target)
{
    const auto copy = [&](JHUFF_TBL* from, JHUFF_TBL*& to) {
        if (!from)
            return;
        if (!to)
            to = jpeg_alloc_huff_table(reinterpret_cast<j_common_ptr>(&target));
        *to = *from;
        to->sent_table = FALSE;
    };
    for (int i = 0; i < NUM_HUFF_TBLS; ++i) {
        copy(source.dc_huff_tbl_ptrs[i], target.dc_huff_tbl_ptrs[i]);
        copy(source.ac_huff_tbl_ptrs[i], target.ac_huff_tbl_ptrs[i]);
    }
    for (int c = 0; c < source.num_components; ++c) {
        target.comp_info[c].dc_tbl_no = source.comp_info[c].dc_tbl_no;
        target.comp_info[c].ac_tbl_no = source.comp_info[c].ac_tbl_no;
    }
    target.optimize_coding = FALSE;
}

// How the edited coefficients are coded: with the library's tables, with
// the file's own, or with tables fitted to them.
enum class Codes { Library, Own, Fitted };

// `jpeg` read into its coefficients, changed by `edit` (false when it
// cannot), and coded again by the library, the rest kept as it was,
// restart interval included; empty when the library refuses (with the
// file's own tables, where they lack a code the values need).
template <typename Edit>
QByteArray recoded(const QByteArray& jpeg, Edit edit, Codes codes = Codes::Library)
{
    jpeg_decompress_struct source{};
    jpeg_compress_struct target{};
    ErrorJump errors{};
    unsigned char* written = nullptr;
    unsigned long writtenSize = 0;
    source.err = jpeg_std_error(&errors.manager);
    target.err = &errors.manager;
    errors.manager.error_exit = jumpOut;
    errors.manager.output_message = keepQuiet;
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
            if (codes == Codes::Own)
                keepHuffmanTables(source, target);
            target.optimize_coding = codes == Codes::Fitted ? TRUE : target.optimize_coding;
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

namespace {

// The values of every block of `jpeg`, component by component; empty where
// the library reads the data with a warning or not at all.
std::vector<JCOEF> coefficientsOf(const QByteArray& jpeg)
{
    std::vector<JCOEF> values;
    recoded(jpeg, [&](jpeg_decompress_struct& source, jvirt_barray_ptr* arrays) {
        for (int c = 0; c < source.num_components; ++c) {
            const jpeg_component_info& component = source.comp_info[c];
            for (int y = 0; y < int(component.height_in_blocks); ++y) {
                const JBLOCKROW row = blockRow(source, arrays, c, y);
                for (JDIMENSION x = 0; x < component.width_in_blocks; ++x)
                    values.insert(values.end(), row[x], row[x] + DCTSIZE2);
            }
        }
        if (source.err->num_warnings > 0)
            values.clear();
        return false;
    });
    return values;
}

bool sameCoefficients(const QByteArray& a, const QByteArray& b)
{
    const std::vector<JCOEF> values = coefficientsOf(a);
    return !values.empty() && values == coefficientsOf(b);
}

QByteArray withCoefficientCoded(const QByteArray& jpeg, const CoefficientPlace& place, int value, Codes codes)
{
    return recoded(
        jpeg,
        [&](jpeg_decompress_struct& source, jvirt_barray_ptr* arrays) {
            const jpeg_component_info* component =
                place.component < source.num_components ? &source.comp_info[place.component] : nullptr;
            if (!component || JDIMENSION(place.blockRow) >= component->height_in_blocks
                || JDIMENSION(place.blockColumn) >= component->width_in_blocks || place.natural >= DCTSIZE2)
                return false;
            blockRow(source, arrays, place.component, place.blockRow)[place.blockColumn][place.natural]
                = JCOEF(value);
            return true;
        },
        codes);
}

} // namespace

QByteArray withCoefficient(const QByteArray& jpeg, const CoefficientPlace& place, int value)
{
    return withCoefficientCoded(jpeg, place, value, Codes::Library);
}

QByteArray withCoefficientInOwnCodes(const QByteArray& jpeg, const CoefficientPlace& place, int value)
{
    // The library codes a value whose code a table lacks as nothing at all:
    // such data do not read back as the values given.
    const QByteArray own = withCoefficientCoded(jpeg, place, value, Codes::Own);
    return sameCoefficients(own, withCoefficient(jpeg, place, value)) ? own : QByteArray();
}

QByteArray withTablesFitted(const QByteArray& jpeg)
{
    return recoded(jpeg, [](jpeg_decompress_struct&, jvirt_barray_ptr*) { return true; }, Codes::Fitted);
}

namespace {

// A block among a component's own blocks; the one coded before the moved
// ones is absent at the start of the data or of a restart interval.
struct BlockAt {
    int x = 0;
    int y = 0;
    bool present = false;
};

// Whether the difference of `value` from `previous` keeps the size of its
// code when `value` moves by `steps`, coded whole and, as a progressive
// coding's first scan codes it, halved.
bool keepsCodeSize(int previous, int value, int steps)
{
    const auto same = [](int before, int after) { return before != 0 && valueSize(before) == valueSize(after); };
    return same(value - previous, value + steps - previous)
        && same((value >> 1) - (previous >> 1), ((value + steps) >> 1) - (previous >> 1));
}

// The DC value, in steps, nearest to the first moved block's own `value`
// whose difference from `previous` (coded before it; 0 after a restart)
// keeps the size of its code before the move by `steps` and after it, as a
// change within that code does.
int withinOneCode(int previous, int value, int steps)
{
    for (int offset = 0; offset < 4096; ++offset) {
        for (int candidate : {value - offset, value + offset}) {
            if (keepsCodeSize(previous, candidate, steps))
                return candidate;
        }
    }
    return value;
}

// Every block of `component` at (x, y), in its own blocks, that `moved`
// names moved by about `levels` sample levels, the first of them (`first`,
// coded after `previous`) taking the value nearest its own for which the
// move is a change within its code, coded again.
template <typename Moved, typename First>
QByteArray withDcMoved(const QByteArray& jpeg, int component, int levels, Moved moved, First first)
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
        BlockAt previous;
        const BlockAt start = first(source, c, previous);
        const int before = previous.present ? blockRow(source, arrays, component, previous.y)[previous.x][0] : 0;
        JCOEF& value = blockRow(source, arrays, component, start.y)[start.x][0];
        value = JCOEF(std::clamp(withinOneCode(before, value - steps, steps) + steps, -2047, 2047));
        return true;
    });
}

// The MCU of block (x, y) of `c`, in coding order.
int mcuOf(const jpeg_decompress_struct& source, const jpeg_component_info& c, int x, int y)
{
    const McuGrid grid = mcuGrid(source, c);
    return (y / grid.blocksDown) * grid.wide + x / grid.blocksAcross;
}

} // namespace

QByteArray withDcMovedFrom(const QByteArray& jpeg, int component, int firstMcu, int levels, int endMcu)
{
    return withDcMoved(
        jpeg, component, levels,
        [firstMcu, endMcu](const jpeg_decompress_struct& source, const jpeg_component_info& c, int x, int y) {
            const int mcu = mcuOf(source, c, x, y);
            return mcu >= firstMcu && (endMcu < 0 || mcu < endMcu);
        },
        [firstMcu](const jpeg_decompress_struct& source, const jpeg_component_info& c, BlockAt& previous) {
            const McuGrid grid = mcuGrid(source, c);
            const int restart = int(source.restart_interval);
            const int before = firstMcu - 1;
            previous = {(before % grid.wide) * grid.blocksAcross + grid.blocksAcross - 1,
                        (before / grid.wide) * grid.blocksDown + grid.blocksDown - 1,
                        firstMcu > 0 && (restart == 0 || firstMcu % restart != 0)};
            return BlockAt{(firstMcu % grid.wide) * grid.blocksAcross, (firstMcu / grid.wide) * grid.blocksDown, true};
        });
}

QByteArray withDcMovedFromBlock(const QByteArray& jpeg, int component, int firstBlock, int levels)
{
    return withDcMoved(
        jpeg, component, levels,
        [firstBlock](const jpeg_decompress_struct&, const jpeg_component_info& c, int x, int y) {
            return y * int(c.width_in_blocks) + x >= firstBlock;
        },
        [firstBlock](const jpeg_decompress_struct& source, const jpeg_component_info& c, BlockAt& previous) {
            const int wide = int(c.width_in_blocks);
            const int restart = int(source.restart_interval);
            const int before = firstBlock - 1;
            previous = {before % wide, before / wide, firstBlock > 0 && (restart == 0 || firstBlock % restart != 0)};
            return BlockAt{firstBlock % wide, firstBlock / wide, true};
        });
}

} // namespace fixture
