// Drives the three marker scanners and the segment order check over
// arbitrary bytes, set up the way the per-file entry sets up a JPEG.
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "engine/structure/marker_order.h"
#include "engine/structure/segment_lists.h"
#include "file_open.h"
#include "flood_input.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <cstdint>
#include <cstdio>

namespace {

QString inputPath()
{
    // Static, so each input reuses one file per process, and the process id in its name keeps
    // parallel fuzzing processes off each other's input.
    static const QString path =
        QDir::tempPath() + QString("/fuzz_jpeg_scan_%1.jpg").arg(QCoreApplication::applicationPid());
    return path;
}

bool openInput()
{
    g_state.inputFile = platform::openFile(inputPath(), "rb");
    g_state.inputFileSize = jpg_repair::FileSize(g_state.inputFile);
    // The file is reopened before each scan, so each scanner starts from a fresh handle and a
    // freshly read size, and each scan runs only when the open succeeded.
    return g_state.inputFile != nullptr;
}

bool writeInput(const uint8_t* data, size_t size)
{
    FILE* out = platform::openFile(inputPath(), "wb");
    if (!out)
        return false;
    // fromRawData wraps the fuzzer's bytes without copying them.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    // Inputs that isFloodInput recognizes are expanded by floodFile before writing, and all others
    // are written as they are.
    const QByteArray bytes = isFloodInput(input) ? floodFile(input) : input;
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out)
        == std::size_t(bytes.size());
    // The input counts as written only when every byte went out and the close succeeded, so a
    // partly written file is never scanned.
    return std::fclose(out) == 0 && written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!writeInput(data, size))
        return 0;

    jpg_repair repair;
    g_state.runActive = 1;
    g_state.skipFirstImageOff = 0;

    if (openInput()) {
        repair.ScanJpegMarkers(inputPath(), g_state.inputFile, 0);
        // The main scan's segment list goes through the order check twice, with its second
        // argument set to 0 and then to 1.
        IsSegmentOrderValid(g_state.segmentHead, 0);
        IsSegmentOrderValid(g_state.segmentHead, 1);
    }
    // Runs after each scan, whether or not the file opened, before the next scan reads the same
    // file.
    repair.ResetState();
    g_state.multiImageRecovery = 0;

    if (openInput()) {
        repair.ScanThumbnailMarkers(inputPath(), g_state.inputFile, 0);
        IsSegmentOrderValid(g_state.segmentHead, 1);
    }
    repair.ResetState();

    // The embedded-image scan runs with multiImageRecovery set to 1, and every flag set here is
    // cleared at the end because g_state outlives each input.
    g_state.multiImageRecovery = 1;
    if (openInput()) {
        repair.ScanEmbeddedImageMarkers(inputPath(), g_state.inputFile, 0);
        IsEmbeddedSegmentOrderValid(g_state.embeddedSegmentHead);
    }
    repair.FreeEmbeddedSegments();
    repair.ResetState();
    g_state.multiImageRecovery = 0;
    g_state.thumbnailFound = 0;
    return 0;
}
