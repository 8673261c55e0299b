// Peak memory of the decode check of a progressive photo of full colour at
// the pixel limit (11584 x 11584, written by cjpeg), against the peak of the JPEG library
// reading the same file's coefficients through its own file source in the
// same run: the check holds the coefficients the decoder needs, not the
// file. Also prints the check's peak against the coefficients' bytes and
// the file's size.
#include "engine/check/decode_check.h"
#include "file_open.h"
#include "peak_memory.h"
#include "informational.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace {

constexpr int kWidth = 11584;
constexpr int kHeight = 11584;
constexpr int kWaitMs = 300000;

// Smooth gradients under strong noise, so the file is large for its
// pixels, handed to cjpeg row by row, so the picture is never held whole.
bool writeProgressiveJpeg(const QString& jpeg)
{
    QProcess cjpeg;
    cjpeg.start(QStandardPaths::findExecutable(QStringLiteral("cjpeg")),
                {QStringLiteral("-progressive"), QStringLiteral("-sample"), QStringLiteral("1x1"),
                 QStringLiteral("-quality"), QStringLiteral("92"), QStringLiteral("-outfile"), jpeg});
    if (!cjpeg.waitForStarted(kWaitMs))
        return false;
    cjpeg.write(QByteArray("P6\n") + QByteArray::number(kWidth) + ' ' + QByteArray::number(kHeight) + "\n255\n");
    QByteArray row(kWidth * 3, '\0');
    quint32 seed = 12345;
    const auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return int(seed >> 25) - 64;
    };
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            row[x * 3] = char(qBound(0, x * 255 / kWidth + noise(), 255));
            row[x * 3 + 1] = char(qBound(0, y * 255 / kHeight + noise(), 255));
            row[x * 3 + 2] = char(qBound(0, ((x / 40 + y / 30) % 2) * 120 + 60 + noise(), 255));
        }
        cjpeg.write(row);
        while (cjpeg.bytesToWrite() > 0) {
            if (!cjpeg.waitForBytesWritten(kWaitMs))
                return false;
        }
    }
    cjpeg.closeWriteChannel();
    return cjpeg.waitForFinished(kWaitMs) && cjpeg.exitCode() == 0;
}

// Peak resident growth, in kB, of one call.
template <typename Work>
long peakGrowthKb(Work work)
{
    resetPeakResident();
    const long before = peakResidentKb();
    work();
    return peakResidentKb() - before;
}

// The library's own decode of the coefficients from its file source; their
// bytes, 0 when it fails.
qint64 libraryCoefficients(const QString& path)
{
    FILE* file = platform::openFile(path, "rb");
    if (!file)
        return 0;
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    const jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&info);
    qint64 blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
        blocks += qint64(info.comp_info[c].width_in_blocks) * info.comp_info[c].height_in_blocks;
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return coefficients ? blocks * qint64(sizeof(JBLOCK)) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    sayInformational("bench_check_peak");
    QTemporaryDir dir;
    const QString jpeg = dir.filePath(QStringLiteral("photo.jpg"));
    if (!dir.isValid() || !writeProgressiveJpeg(jpeg)) {
        std::fprintf(stderr, "could not write the progressive photo with cjpeg\n");
        return 1;
    }
    const qint64 fileBytes = QFileInfo(jpeg).size();

    qint64 coefficientBytes = 0;
    const long libraryKb = peakGrowthKb([&] { coefficientBytes = libraryCoefficients(jpeg); });
    bool listed = false;
    const long checkKb = peakGrowthKb([&] { listed = imageDecodes(jpeg, DataEnd::Complete); });
    if (coefficientBytes == 0 || !listed || libraryKb <= 0) {
        std::fprintf(stderr, "the photo did not decode (library %d, check %d)\n", coefficientBytes > 0, listed);
        return 1;
    }
    std::printf("file %.0f MB, coefficients %.0f MB, check peak %.0f MB, library's own decode peak %.0f MB\n",
                fileBytes / 1e6, coefficientBytes / 1e6, checkKb * 1024 / 1e6, libraryKb * 1024 / 1e6);
    std::printf("check peak / library's own decode peak: %.2f\n", double(checkKb) / libraryKb);
    std::printf("check peak / coefficient bytes: %.2f\n", checkKb * 1024.0 / double(coefficientBytes));
    std::printf("check peak / file size: %.2f\n", checkKb * 1024.0 / double(fileBytes));
    return 0;
}
