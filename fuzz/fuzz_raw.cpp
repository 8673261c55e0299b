// Feeds arbitrary bytes to the RAW and TIFF preview extractors. The input's
// first line names the suffix that picks the extractor (e.g. "CR2"); the rest
// is written to a file of that suffix and extracted into a scratch work folder.
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

// Pairs a file suffix with the jpg_repair member that extracts from files of that suffix; the
// suffix also names the file written.
struct Target {
    const char* suffix;
    void (jpg_repair::*extract)(QString);
};

// Matched case-sensitively against the first line, so only these upper-case spellings reach an
// extractor; TIF and TIFF share ExtractTIFF.
const Target kTargets[] = {
    {"ARW", &jpg_repair::ExtractARW},
    {"BAY", &jpg_repair::ExtractBAY},
    {"CR2", &jpg_repair::ExtractCR2},
    {"CR3", &jpg_repair::ExtractCR3},
    {"CRW", &jpg_repair::ExtractCRW},
    {"DNG", &jpg_repair::ExtractDNG},
    {"ERF", &jpg_repair::ExtractERF},
    {"MRW", &jpg_repair::ExtractMRW},
    {"NEF", &jpg_repair::ExtractNEF},
    {"NRW", &jpg_repair::ExtractNRW},
    {"ORF", &jpg_repair::ExtractORF},
    {"PEF", &jpg_repair::ExtractPEF},
    {"RAF", &jpg_repair::ExtractRAF},
    {"RAW", &jpg_repair::ExtractRAW},
    {"RW2", &jpg_repair::ExtractRW2},
    {"SR2", &jpg_repair::ExtractSR2},
    {"SRF", &jpg_repair::ExtractSRF},
    {"SRW", &jpg_repair::ExtractSRW},
    {"TIF", &jpg_repair::ExtractTIFF},
    {"TIFF", &jpg_repair::ExtractTIFF},
};

// Linear search that returns nullptr for a suffix not in the table, and the caller then skips the
// input.
const Target* targetFor(const QByteArray& suffix)
{
    for (const Target& target : kTargets) {
        if (suffix == target.suffix)
            return &target;
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    // Without a newline there is no suffix line, so the input is dropped; for "CR2\nabc" the
    // suffix is "CR2" and only "abc" is written to the file.
    const int lineEnd = input.indexOf('\n');
    if (lineEnd < 0)
        return 0;
    const Target* target = targetFor(input.left(lineEnd));
    if (!target)
        return 0;

    static const QString scratch = QDir::tempPath() + QStringLiteral("/fuzz_raw_%1").arg(QCoreApplication::applicationPid());
    // Made once per process and named by its process id; mkpath runs per input, which is harmless
    // when the folder exists.
    QDir().mkpath(scratch);
    const QString path = scratch + QStringLiteral("/input.") + QLatin1String(target->suffix);
    QFile file(path);
    // An input file that cannot be opened for writing skips the input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(input.mid(lineEnd + 1));
    file.close();

    // The work folder, the produced-file list and the stop flag are reset per input, since g_state
    // outlives each input.
    g_state.workFolder = scratch + QStringLiteral("/RepairedFiles");
    g_state.producedFiles.clear();
    g_state.stopRequested = 0;
    {
        // The repair object lives in its own scope, so it is destroyed before the work folder is
        // removed.
        jpg_repair repair;
        (repair.*target->extract)(path);
    }
    QDir(g_state.workFolder).removeRecursively();
    return 0;
}
