// Peak memory of RepairFile on inputs that flood the marker recording (4
// million empty comment segments; 450,000 tiny images after a photo) against
// its peak on the plain photo, each measured in a child process of its own
// in the same run. Target: at most 64 MB above the plain photo's peak.
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "engine/run/save_file.h"
#include "peak_memory.h"
#include "repair_once.h"
#include "informational.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Each comment unit is 4 bytes, so the flood adds 16,000,000 bytes; each tiny-image unit is 8
// bytes, so that flood adds 3,600,000 bytes.
constexpr int kCommentSegments = 4000000;
constexpr int kTinyImages = 450000;
// The target is only printed: a run 32 MB above the plain photo's peak prints a ratio of 0.50.
constexpr double kTargetMb = 64.0;

QByteArray photo()
{
    // The channel values stay inside 0..255 (at most 252, 235 and 220), so the gradient never
    // clips before it is saved as JPEG at quality 90 into memory.
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x + y) * 2));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// The photo's start of image, then `count` repetitions of `unit`, then the
// rest of the photo.
bool writeFlood(const QString& path, const QByteArray& photoBytes, const QByteArray& unit, int count,
                bool unitsFirst)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Units go out in blocks of 4096, a few large writes instead of millions of small ones:
    // 4,000,000 units make 976 blocks and a remainder of 2,304, while a count of 0 writes only an
    // empty array.
    const QByteArray block = unit.repeated(4096);
    auto writeUnits = [&] {
        int left = count;
        while (left >= 4096) {
            file.write(block);
            left -= 4096;
        }
        file.write(unit.repeated(left));
    };
    // With unitsFirst the units follow the photo's first two bytes and come before all its other
    // bytes; otherwise they come after the whole photo.
    if (unitsFirst) {
        file.write(photoBytes.left(2));
        writeUnits();
        file.write(photoBytes.mid(2));
    } else {
        file.write(photoBytes);
        writeUnits();
    }
    // The error state covers every write since the open, so a failed write in any branch returns
    // false.
    return file.error() == QFileDevice::NoError;
}

// Child: repairs one file into a work folder beside it and prints its peak.
int repairOne(const QString& path)
{
    const QString workFolder = QFileInfo(path).path() + "/RepairedFiles";
    QDir().mkpath(workFolder);
    g_state.workFolderName = "RepairedFiles";
    repairOnce(path, workFolder);
    // The child prints "peakKb outputs", which measure parses with the same format. The peak is
    // read before the work folder is removed.
    std::printf("%ld %d\n", peakResidentKb(), int(g_state.producedFiles.size()));
    QDir(workFolder).removeRecursively();
    return 0;
}

struct ChildPeak {
    // kb stays -1 when the child runs past the timeout or sscanf matches nothing.
    long kb = -1;
    int outputs = 0;
};

ChildPeak measure(const QString& program, const QString& path)
{
    QProcess child;
    child.start(program, {QStringLiteral("--repair"), path});
    ChildPeak peak;
    // 600000 ms is the 10 minutes the message names.
    if (!child.waitForFinished(600000)) {
        std::fprintf(stderr, "repair of %s did not finish within 10 minutes\n", qPrintable(path));
        return peak;
    }
    std::sscanf(child.readAllStandardOutput().constData(), "%ld %d", &peak.kb, &peak.outputs);
    return peak;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is set before the QGuiApplication exists, so no display is needed,
    // and the empty handler drops every Qt log message.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication app(argc, argv);
    // The same program started with "--repair path" acts as the child, so each input's peak is
    // measured in a fresh process.
    if (argc == 3 && QByteArray(argv[1]) == "--repair")
        return repairOne(QString::fromLocal8Bit(argv[2]));
    sayInformational("bench_segment_flood");

    QTemporaryDir dir;
    const QByteArray photoBytes = photo();
    const QString plain = dir.filePath("plain.jpg");
    const QString comments = dir.filePath("comments.jpg");
    const QString images = dir.filePath("images.jpg");
    const QByteArray emptyComment = QByteArray::fromHex("fffe0002");
    const QByteArray tinyImage = QByteArray::fromHex("ffd8ffe10002ffd9");
    if (!writeFlood(plain, photoBytes, QByteArray(), 0, false)
        || !writeFlood(comments, photoBytes, emptyComment, kCommentSegments, true)
        || !writeFlood(images, photoBytes, tinyImage, kTinyImages, false)) {
        std::fprintf(stderr, "could not write the inputs in %s\n", qPrintable(dir.path()));
        return 1;
    }

    const QString self = QCoreApplication::applicationFilePath();
    // The plain photo is measured first because each later row subtracts its peak.
    const ChildPeak base = measure(self, plain);
    std::printf("plain photo (%lld bytes): peak %.1f MB, %d outputs\n",
                static_cast<long long>(QFileInfo(plain).size()), base.kb / 1024.0, base.outputs);
    const struct {
        const char* label;
        QString path;
    } rows[] = {{"4,000,000 empty comment segments", comments}, {"450,000 tiny images", images}};
    for (const auto& row : rows) {
        const ChildPeak peak = measure(self, row.path);
        // For a 100 MB peak against a 60 MB base this gives 40 MB above the base, a ratio of
        // 0.625.
        const double aboveMb = (peak.kb - base.kb) / 1024.0;
        std::printf("%s (%lld bytes): peak %.1f MB, %.1f MB above the plain photo "
                    "(target at most %.0f), ratio %.2f of the target, %d outputs\n",
                    row.label, static_cast<long long>(QFileInfo(row.path).size()), peak.kb / 1024.0,
                    aboveMb, kTargetMb, aboveMb / kTargetMb, peak.outputs);
    }
    return 0;
}
