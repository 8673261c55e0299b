#pragma once

#include "engine/check/decode_limits.h"
#include "engine/check/jpeg_file_source.h"
#include "engine/check/mcu_borders.h"
#include "engine/file_io/file_window.h"

#include <QString>

#include <atomic>
#include <csetjmp>
#include <limits>
#include <cstdio>
#include <memory>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

// The CPU time a decode may take per block of the frame `info` has read, in
// nanoseconds, by what the JPEG library needs for the frame's coding.
qint64 cpuNsPerBlock(const jpeg_decompress_struct& info);

// A picture at an eighth of its size: one value per 8 x 8 block and colour
// channel, the blocks' mean values.
struct EighthPicture {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<quint8> pixels; // rows of width x channels values
};

// How finely a picture is decoded for the check: quickly (at full size when
// small, else at a quarter), or finer (full size up to 16 megapixels).
enum class PictureDetail { Quick, Fine };

// One JPEG file decoded by the JPEG library within fixed bounds: a frame
// that its bytes cannot encode, one above kMaxDecodedPixels or above the
// decoder's memory bound, a damaged Huffman table, more than 2 s of CPU
// time (more for a large frame of a photo's data) or a stop request end the
// decode as failed. Warnings about the data are counted. The file is read a
// buffer at a time, so the decode holds little more than the decoder's own
// memory, however large the file.
class BoundedDecoder {
public:
    explicit BoundedDecoder(const QString& path);
    ~BoundedDecoder();
    BoundedDecoder(const BoundedDecoder&) = delete;
    BoundedDecoder& operator=(const BoundedDecoder&) = delete;

    // CPU time this thread has taken, in nanoseconds.
    static qint64 threadCpuNs();
    // The CPU time a Huffman-coded decode of a frame of `blocks` blocks
    // may take from a file of `fileSize` bytes.
    static qint64 cpuBoundFor(qint64 blocks, qint64 fileSize);
    // Lets each decode take no more CPU time than `budget` nanoseconds
    // (none when it is not positive), within the bound every decode has.
    void limitCpu(qint64 budget) { m_cpuBudgetNs = budget; }
    // Ends each decode as failed once `cancelled` is set.
    void stopWhen(const std::atomic<bool>& cancelled) { m_errors.cancelled = &cancelled; }
    // The CPU time each decode of this file may take, in nanoseconds, once
    // a decode has read its header.
    qint64 cpuBound() const { return m_cpuBoundNs; }

    // Decodes the file into its DCT coefficients; false when it does not
    // decode within the bounds.
    bool readCoefficients();
    // Decodes the file through every stage a full decode takes (every
    // Huffman code, sampling, colour conversion), at the scale `detail`
    // asks for, into its blocks' means and the borders between its rows of
    // MCUs; false when it does not decode within the bounds.
    bool readPicture(EighthPicture& blocks, McuBorders& borders, PictureDetail detail);
    // Whether PictureDetail::Fine decodes the picture at a larger scale than
    // the last readPicture did.
    bool finerScaleExists() const;

    // Warnings about corrupt data met in the scans.
    int corruptWarnings() const { return m_errors.corrupt; }
    // Of those, arithmetic-coded data that no encoder writes.
    int badArithmeticCodes() const { return m_errors.badArithmeticCodes; }
    // Warnings that the data ran out before the frame was complete.
    int earlyEnds() const { return m_errors.endedEarly; }
    // The row of MCUs in which the data first ran out; the frame's row
    // count when it never did.
    int firstEarlyEndRow() const;
    // Where arithmetic-coded data met the image's end marker with a row of
    // MCUs still to decode: the rows of MCUs read by then, whether the scan
    // being read codes component c, and whether it codes one component
    // alone; -1 and none when the data lasted into the last row. Past the
    // marker the decoder reads on from zeros, with no warning.
    int endMarkerRow() const { return m_errors.endMarkerRow; }
    bool endMarkerScanCodes(int component) const { return (m_errors.endMarkerComponents >> component) & 1U; }
    bool endMarkerScanAlone() const { return m_errors.endMarkerScanAlone; }

    const jpeg_decompress_struct& info() const { return m_info; }
    int componentCount() const { return int(m_tableIds.size()); }
    // The number of the quantization table that component c names.
    int componentTableId(int component) const;
    // That table, as the file last defines it (natural order).
    const JQUANT_TBL* componentTable(int component) const;
    // Row `row` of blocks of component c, after readCoefficients; valid
    // until the next call.
    JBLOCKROW blockRow(int component, JDIMENSION row);

    struct Errors {
        jpeg_error_mgr manager; // first, so the decoder's pointer to it is one to this
        std::jmp_buf escape;
        bool inImageData = false;
        int corrupt = 0;
        int badArithmeticCodes = 0;
        int endedEarly = 0;
        int earlyEndRow = -1; // MCU row of the first early end
        int endMarkerRow = -1;
        unsigned endMarkerComponents = 0; // one bit per component index
        bool endMarkerScanAlone = false;
        qint64 cpuLimitNs = 0;
        const std::atomic<bool>* cancelled = nullptr;
        FileWindow* file = nullptr; // for a look at the file's end
    };

private:
    bool openFile();
    bool readHeader();
    bool decodeCoefficients();
    bool decodePicture(EighthPicture& blocks, McuBorders& borders, PictureDetail detail);
    void startBounds();

    QString m_path;
    FILE* m_stream = nullptr;
    std::unique_ptr<FileWindow> m_window;
    std::unique_ptr<JpegFileSource> m_source;
    jpeg_decompress_struct m_info;
    Errors m_errors;
    jpeg_progress_mgr m_progress{};
    qint64 m_cpuBudgetNs = std::numeric_limits<qint64>::max();
    qint64 m_cpuBoundNs = 0;
    qint64 m_startNs = 0; // CPU time of the thread when the decode started
    jvirt_barray_ptr* m_coefficients = nullptr;
    std::vector<int> m_tableIds; // quantization table of each component
    std::vector<JSAMPLE> m_cellRows;    // a row of MCUs of a picture, and the pixel row above it
    std::vector<JSAMPROW> m_cellRowStarts;
    std::vector<quint32> m_blockSums;   // column sums over a row of blocks
};
