#include "coefficient_edit.h"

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

void setCoefficient(j_decompress_ptr source, jvirt_barray_ptr* arrays, const CoefficientPlace& place, int value)
{
    JBLOCKARRAY rows = source->mem->access_virt_barray(reinterpret_cast<j_common_ptr>(source),
                                                       arrays[place.component], JDIMENSION(place.blockRow), 1, TRUE);
    rows[0][place.blockColumn][place.natural] = JCOEF(value);
}

} // namespace

QByteArray withCoefficient(const QByteArray& jpeg, const CoefficientPlace& place, int value)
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
        const jpeg_component_info* component =
            place.component < source.num_components ? &source.comp_info[place.component] : nullptr;
        if (component && JDIMENSION(place.blockRow) < component->height_in_blocks
            && JDIMENSION(place.blockColumn) < component->width_in_blocks && place.natural < DCTSIZE2) {
            setCoefficient(&source, arrays, place, value);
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

} // namespace fixture
