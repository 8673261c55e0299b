// Counting the HEVC slices of a HEIC file runs on the user-interface thread:
// it must take at most three times as long as reading the file once.
// Repairing a damaged grid photo (check, rebuild, data copy with its decode
// check) must take at most one and a half times as long as one libheif decode
// of the same photo, also with a sample; a sample padded to 250 MB must
// raise the repair's peak memory by at most a fifth over the unpadded one.

#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "file_open.h"
#include "heic/heic_decode_check.h"
#include "heic/heic_state.h"
#include "heic_photo.h"
#include "peak_memory.h"
#include "temp_file.h"
#include "informational.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kSlices = 48;
constexpr int kSliceBody = 12 * 1024 * 1024 / kSlices;
constexpr int kRounds = 7;
// Tiles of 256 x 256 pixels: a grid photo of 2048 x 1536.
constexpr int kPhotoTile = 256;

void putBe32(QByteArray& out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

QByteArray box(const char* type, const QByteArray& payload)
{
    QByteArray out;
    putBe32(out, quint32(8 + payload.size()));
    return out.append(type, 4).append(payload);
}

// A meta-first HEIC of about 12 MB: ftyp, a meta box, then an mdat box with
// 48 length-prefixed IDR slices of noise.
QByteArray heicShapedFile()
{
    QByteArray media;
    quint32 state = 1;
    for (int i = 0; i < kSlices; ++i) {
        putBe32(media, quint32(kSliceBody + 4));
        putBe32(media, 0x2801AF80);
        QByteArray body(kSliceBody, '\0');
        for (char& b : body) {
            state = state * 1103515245u + 12345u;
            b = char(state >> 24);
        }
        media.append(body);
    }
    return box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16))
        + box("meta", QByteArray(4, '\0') + box("hdlr", QByteArray(25, '\0')))
        + box("mdat", media);
}

// One read of the file into a buffer made (and touched) before the clock
// starts, so the baseline times the read alone.
double readOnceMs(const QString& path, std::vector<char>& buffer)
{
    QElapsedTimer timer;
    timer.start();
    FILE* file = platform::openFile(path, "rb");
    std::size_t total = 0;
    while (file) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        total += got;
        if (got < buffer.size())
            break;
    }
    if (file)
        std::fclose(file);
    const double ms = timer.nsecsElapsed() / 1e6;
    return total > 0 ? ms : -1;
}

double countMs(const QString& path, int* count)
{
    QElapsedTimer timer;
    timer.start();
    jpg_repair repair;
    *count = repair.CountHeicTiles(path);
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One libheif decode of the photo held in memory.
double decodeMs(const QByteArray& photo, bool* decoded)
{
    QElapsedTimer timer;
    timer.start();
    *decoded = heicDecodes(photo);
    return timer.nsecsElapsed() / 1e6;
}

// The repair without a sample as the repair run drives it; the output is
// removed afterwards so every round creates it anew.
double repairMs(const QString& path, bool* listed)
{
    g_state.producedFiles.clear();
    QElapsedTimer timer;
    timer.start();
    jpg_repair repair;
    *listed = repair.CheckHeic(path) && repair.CopyHevcData(repair.RebuildHeic(path));
    const double ms = timer.nsecsElapsed() / 1e6;
    QDir(g_state.workFolder).removeRecursively();
    return ms;
}

// The repair with a sample as the results list drives it; the output is
// removed afterwards.
double sampleRepairMs(const QString& path, const QString& sample, bool* listed)
{
    g_state.producedFiles.clear();
    QElapsedTimer timer;
    timer.start();
    jpg_repair().CountHeicTiles(path);
    jpg_repair repair;
    *listed = repair.CopyHevcData(repair.RebuildHeicFromSample(path, sample));
    const double ms = timer.nsecsElapsed() / 1e6;
    QDir(g_state.workFolder).removeRecursively();
    return ms;
}

// Peak resident memory, in kB, of one repair with the sample.
long sampleRepairPeakKb(const QString& path, const QString& sample, bool* listed)
{
    resetPeakResident();
    sampleRepairMs(path, sample, listed);
    return peakResidentKb();
}

// A grid photo made by the real encoder and one copy with its iloc box
// zeroed, which no decoder opens; false when the encoder is missing.
bool writePhotos(const QString& original, const QString& damaged)
{
    const HeicPhoto photo = makeHeicPhoto(HeicBoxLayout::MetaFirst, 1, kPhotoTile);
    if (photo.bytes.isEmpty()) {
        std::printf("bench_heic: %s\n", qPrintable(photo.error));
        return false;
    }
    QByteArray broken = photo.bytes;
    const FoundBox iloc = findBox(broken, "iloc");
    broken.replace(iloc.start + 12, iloc.size - 12, QByteArray(iloc.size - 12, '\0'));
    QFile a(original);
    QFile b(damaged);
    return a.open(QIODevice::WriteOnly) && a.write(photo.bytes) == photo.bytes.size()
        && b.open(QIODevice::WriteOnly) && b.write(broken) == broken.size();
}

struct DecodeAndRepair {
    double decodeMs = 0;
    double repairMs = 0;
    bool decoded = false;
    bool listed = false;
};

// Medians of kRounds libheif decodes of the photo and, taken in turns with
// them, repairs.
DecodeAndRepair timeDecodeAndRepair(const QString& original, const std::function<double(bool*)>& repairOnce)
{
    DecodeAndRepair times;
    std::vector<double> decodes;
    std::vector<double> repairs;
    const QByteArray photo = readFileBytes(original);
    for (int round = 0; round < kRounds; ++round) {
        decodes.push_back(decodeMs(photo, &times.decoded));
        repairs.push_back(repairOnce(&times.listed));
    }
    times.decodeMs = median(decodes);
    times.repairMs = median(repairs);
    return times;
}

// One libheif decode of the photo against the repair of its damaged copy.
bool benchRepair(const QTemporaryDir& dir)
{
    const QString original = dir.filePath(QStringLiteral("original.heic"));
    const QString damaged = dir.filePath(QStringLiteral("IMG_1.HEIC"));
    if (!writePhotos(original, damaged))
        return false;
    g_state.workFolder = dir.filePath(QStringLiteral("RepairedFiles"));
    const DecodeAndRepair times
        = timeDecodeAndRepair(original, [&](bool* listed) { return repairMs(damaged, listed); });
    const bool decoded = times.decoded;
    const bool listed = times.listed;
    const double decode = times.decodeMs;
    const double repaired = times.repairMs;
    std::printf("bench_heic: %lld-byte grid photo of 48 tiles, decoded %d, repair listed %d\n",
                QFileInfo(damaged).size(), int(decoded), int(listed));
    std::printf("  one libheif decode: %.3f ms, repair with decode check: %.3f ms\n", decode, repaired);
    std::printf("  ratio repair/decode: %.3f (target <= 1.5)\n", repaired / std::max(decode, 1e-3));
    return decoded && listed;
}

// A sample of another picture with the photo's settings, as it is and
// padded to 250 MB by a free box after its boxes (a sparse file).
bool writeSamples(const QString& sample, const QString& padded)
{
    constexpr qint64 kPaddedSize = qint64(250) << 20;
    const HeicPhoto photo = makeHeicPhoto(HeicBoxLayout::MetaFirst, 2, kPhotoTile);
    QByteArray free;
    putBe32(free, quint32(kPaddedSize - photo.bytes.size()));
    free.append("free", 4);
    QFile a(sample);
    QFile b(padded);
    return !photo.bytes.isEmpty() && a.open(QIODevice::WriteOnly) && a.write(photo.bytes) == photo.bytes.size()
        && b.open(QIODevice::WriteOnly) && b.write(photo.bytes + free) == photo.bytes.size() + free.size()
        && b.resize(kPaddedSize);
}

// The repair with a sample against one libheif decode of the photo, and
// its peak memory with the padded sample against the unpadded one.
bool benchSampleRepair(const QTemporaryDir& dir)
{
    const QString original = dir.filePath(QStringLiteral("original.heic"));
    const QString damaged = dir.filePath(QStringLiteral("IMG_1.HEIC"));
    const QString sample = dir.filePath(QStringLiteral("sample.HEIC"));
    const QString padded = dir.filePath(QStringLiteral("padded.HEIC"));
    if (!writeSamples(sample, padded))
        return false;
    const DecodeAndRepair times
        = timeDecodeAndRepair(original, [&](bool* listed) { return sampleRepairMs(damaged, sample, listed); });
    bool plainListed = false;
    bool paddedListed = false;
    const long plainPeak = sampleRepairPeakKb(damaged, sample, &plainListed);
    const long paddedPeak = sampleRepairPeakKb(damaged, padded, &paddedListed);
    const bool listed = times.listed && plainListed;
    const bool decoded = times.decoded;
    const double decode = times.decodeMs;
    const double repaired = times.repairMs;
    std::printf("bench_heic: repair with a sample, listed %d, with the padded sample listed %d\n", int(listed),
                int(paddedListed));
    std::printf("  one libheif decode: %.3f ms, repair with a sample: %.3f ms\n", decode, repaired);
    std::printf("  ratio sample repair/decode: %.3f (target <= 1.5)\n", repaired / std::max(decode, 1e-3));
    std::printf("  peak memory with the sample: %ld kB, with it padded to 250 MB: %ld kB\n", plainPeak, paddedPeak);
    std::printf("  ratio padded/plain peak: %.3f (target <= 1.2)\n", double(paddedPeak) / std::max(plainPeak, 1L));
    return decoded && listed && paddedListed;
}

} // namespace

int main()
{
    sayInformational("bench_heic");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.HEIC"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(heicShapedFile()) < 0)
        return 1;
    out.close();

    std::vector<char> buffer(16 * 1024 * 1024);
    std::vector<double> reads;
    std::vector<double> counts;
    int count = 0;
    for (int round = 0; round < kRounds; ++round) {
        reads.push_back(readOnceMs(path, buffer));
        counts.push_back(countMs(path, &count));
    }
    const double read = median(reads);
    const double counted = median(counts);
    const double ratio = counted / std::max(read, 1e-3);
    std::printf("bench_heic: %lld-byte HEIC, %d slices counted\n", QFileInfo(path).size(), count);
    std::printf("  read once: %.3f ms, CountHeicTiles: %.3f ms\n", read, counted);
    std::printf("  ratio count/read: %.3f (target <= 3)\n", ratio);
    const bool repaired = benchRepair(dir);
    const bool sampled = benchSampleRepair(dir);
    return count == kSlices && repaired && sampled ? 0 : 1;
}
