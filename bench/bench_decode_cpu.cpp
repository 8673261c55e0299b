// The CPU time the check's decodes need per block, by the frame's coding,
// against the room the bounded decoder gives them. A picture of noise at
// full quality in full colour is the most a block can hold; it is encoded
// by cjpeg in each coding and decoded as the check decodes it (its quick
// picture, then its coefficients). Prints, for each coding, the need per
// block, its ratio to the need of Huffman progressive coding measured in the
// same run, and the room: the allowance per block over the need. Target: a
// room of at least 3 in every coding, for a slow or busy machine.
#include "engine/check/bounded_decoder.h"
#include "engine/check/mcu_borders.h"
#include "informational.h"

#include <QByteArray>
#include <QFile>
#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
constexpr int kRounds = 3;
constexpr double kTargetRoom = 3.0;

struct Coding {
    const char* name;
    QStringList options;
};

QImage noise()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    QRandomGenerator random(7);
    for (int y = 0; y < kHeight; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < kWidth * 3; ++x)
            line[x] = uchar(random.bounded(256));
    }
    return image;
}

bool encode(const QString& ppm, const QStringList& options, const QString& jpeg)
{
    QProcess cjpeg;
    cjpeg.start("cjpeg", QStringList({"-quality", "100", "-sample", "1x1"}) + options
                             + QStringList({"-outfile", jpeg, ppm}));
    return cjpeg.waitForFinished(120000) && cjpeg.exitCode() == 0 && QFile(jpeg).size() > 0;
}

// The least CPU time of kRounds decodes as the check makes them, in
// nanoseconds per block; the allowance per block of that file in `allowed`.
double needPerBlock(const QString& path, qint64* allowed)
{
    double best = -1;
    for (int round = 0; round < kRounds; ++round) {
        const qint64 start = BoundedDecoder::threadCpuNs();
        BoundedDecoder picture(path);
        EighthPicture eighth;
        McuBorders borders;
        BoundedDecoder coefficients(path);
        if (!picture.readPicture(eighth, borders, PictureDetail::Quick) || !coefficients.readCoefficients())
            return -1;
        const double taken = double(BoundedDecoder::threadCpuNs() - start);
        const jpeg_decompress_struct& info = coefficients.info();
        qint64 blocks = 0;
        for (int c = 0; c < info.num_components; ++c)
            blocks += qint64(info.comp_info[c].width_in_blocks) * info.comp_info[c].height_in_blocks;
        *allowed = cpuNsPerBlock(info);
        // Two decodes of the same blocks.
        const double perBlock = taken / double(blocks) / 2;
        best = best < 0 ? perBlock : std::min(best, perBlock);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    sayInformational("bench_decode_cpu");
    QTemporaryDir dir;
    const QString ppm = dir.path() + "/noise.ppm";
    if (!noise().save(ppm, "PPM")) {
        std::printf("cannot write the picture\n");
        return 1;
    }
    const Coding codings[] = {
        {"Huffman, progressive", {"-progressive"}},
        {"Huffman, sequential", {}},
        {"arithmetic, sequential", {"-arithmetic"}},
        {"arithmetic, progressive", {"-arithmetic", "-progressive"}},
    };
    double baseline = -1;
    bool met = true;
    for (const Coding& coding : codings) {
        const QString jpeg = dir.path() + "/noise.jpg";
        qint64 allowed = 0;
        const double need = encode(ppm, coding.options, jpeg) ? needPerBlock(jpeg, &allowed) : -1;
        if (need <= 0) {
            std::printf("%s: cannot encode or decode\n", coding.name);
            return 1;
        }
        if (baseline < 0)
            baseline = need;
        const double room = double(allowed) / need;
        met = met && room >= kTargetRoom;
        std::printf("%-24s need %6.2f us per block, %5.2f x Huffman progressive; allowance %5.1f us, room %5.2f "
                    "(target >= %.0f)\n",
                    coding.name, need / 1000, need / baseline, double(allowed) / 1000, room, kTargetRoom);
    }
    std::printf("%s\n", met ? "target met" : "target missed");
    return 0;
}
