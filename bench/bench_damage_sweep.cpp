// Single-bit flips and byte overwrites swept over the scan data of camera-like
// photos, each run through the repair as the app runs it: counts of the
// damaged photos listed at 30 dB or more, listed below it, and failed, and
// of the undamaged photos not listed identical. Arguments: photos (default
// 4), damages per photo (default 25), width and height (default 800 x 600),
// and a folder to keep the inputs listed below 30 dB in (none by default).
// With "--cases FOLDER" it runs the check set of real photos instead (made
// there by ../shared/photos/make-cases unless FOLDER holds one): counts per
// kind of damage, the healthy cases listed identical, and the changed
// quantization values mended; the cases off their goal are named, with the
// listed photo's PSNR against the original.

#include "check_set.h"
#include "engine/run/global_state.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "repair_run.h"
#include "scan_damage.h"
#include "informational.h"

#include <QDir>
#include <QMap>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kListedQuality = 30.0;

struct Counts {
    int good = 0;
    int poor = 0;
    int failed = 0;
};

// The photo listed for the input, or a null picture.
QImage repaired(const QString& inputs, const QString& work, const QByteArray& bytes)
{
    repairrun::resetRun();
    QDir(work).removeRecursively();
    repairrun::prepareWorkFolder();
    repairrun::repairFile(repairrun::putFile(inputs, "photo.jpg", bytes));
    return g_state.producedFiles.contains("/photo.jpg") ? repairrun::decodeFile(work + "/photo.jpg")
                                                        : QImage();
}

// What the repair gave for one case of the check set, and the listed
// photo's PSNR against the original where it differs from it.
enum class Outcome { Identical, Good, Poor, Failed };

struct Result {
    Outcome outcome = Outcome::Failed;
    double psnr = 0.0;
};

Result outcomeOf(const checkset::Case& c)
{
    const QString listed = repairrun::listedPhoto(c.file);
    if (listed.isEmpty())
        return {};
    const QImage out = repairrun::decodeFile(listed);
    const QImage original = repairrun::decodeFile(c.original);
    if (out == original)
        return {Outcome::Identical, 0.0};
    const double psnr = fixture::psnr(out, original);
    const double goal = c.expect == QLatin1String("dqt-mended")
                            ? fixture::psnr(repairrun::decodeFile(c.file), original)
                            : kListedQuality;
    return {psnr >= goal ? Outcome::Good : Outcome::Poor, psnr};
}

// Whether an outcome misses what the case expects.
bool offGoal(const checkset::Case& c, Outcome outcome)
{
    if (c.expect == QLatin1String("identical"))
        return outcome != Outcome::Identical;
    if (c.expect == QLatin1String("dqt-mended"))
        return outcome == Outcome::Poor || outcome == Outcome::Failed;
    return outcome == Outcome::Poor;
}

int runCheckSet(const QString& folder)
{
    QVector<checkset::Case> cases = checkset::read(folder);
    QString error;
    if (cases.isEmpty())
        cases = checkset::make(folder, &error);
    if (cases.isEmpty()) {
        std::printf("no check set: %s\n", qPrintable(error));
        return 1;
    }
    repairrun::prepareWorkFolder();
    QMap<QString, std::array<int, 4>> counts; // per kind: identical, >= 30 dB, below, failed
    int off = 0;
    for (const checkset::Case& c : qAsConst(cases)) {
        const Result result = outcomeOf(c);
        ++counts[c.kind][std::size_t(result.outcome)];
        if (offGoal(c, result.outcome)) {
            ++off;
            std::printf("  off goal: %s (%s)", qPrintable(c.name), qPrintable(c.kind));
            if (result.outcome == Outcome::Failed)
                std::printf(" failed\n");
            else
                std::printf(" listed at %.1f dB\n", result.psnr);
        }
    }
    std::printf("check set of %d cases (%s):\n", int(cases.size()), qPrintable(folder));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        std::printf("  %-22s identical %3d, listed >= %.0f dB %3d, listed below %3d, failed %3d\n",
                    qPrintable(it.key()), it.value()[0], kListedQuality, it.value()[1], it.value()[2],
                    it.value()[3]);
    }
    std::printf("cases off their goal: %d\n", off);
    return 0;
}

int argument(int argc, char** argv, int index, int otherwise)
{
    return argc > index ? std::atoi(argv[index]) : otherwise;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    sayInformational("bench_damage_sweep");
    QTemporaryDir dir;
    qputenv("TMPDIR", dir.path().toUtf8());
    if (argc > 2 && qstrcmp(argv[1], "--cases") == 0)
        return runCheckSet(QString::fromLocal8Bit(argv[2]));
    const int photos = argument(argc, argv, 1, 4);
    const int perPhoto = argument(argc, argv, 2, 25);
    const int width = argument(argc, argv, 3, 800);
    const int height = argument(argc, argv, 4, 600);
    const QString keepFolder = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();
    const QString inputs = dir.path() + "/inputs";
    QDir().mkpath(inputs);
    const QString work = repairrun::prepareWorkFolder();
    // Settings of camera encoders: plain, optimised tables, 4:2:2 sampling.
    const QStringList encoders[] = {{"-quality", "92"}, {"-quality", "85", "-optimize"},
                                    {"-quality", "95", "-sample", "2x1"}};
    Counts counts;
    int healthyDropped = 0;
    for (int p = 0; p < photos; ++p) {
        const QImage picture = fixture::photoPicture(width, height, quint32(p + 1));
        const QByteArray photo = fixture::cjpegJpeg(picture, encoders[p % 3]);
        const QImage intact = repairrun::decode(photo);
        if (repaired(inputs, work, photo) != intact)
            ++healthyDropped;
        for (int d = 0; d < perPhoto; ++d) {
            const auto damage = d % 2 == 0 ? fixture::ScanDamage::BitFlip : fixture::ScanDamage::ByteOverwrite;
            const QByteArray input = fixture::withScanDamage(photo, damage, quint32(p * 1000 + d));
            const QImage out = repaired(inputs, work, input);
            if (out.isNull()) {
                ++counts.failed;
                continue;
            }
            const double quality = fixture::psnr(out, intact);
            if (quality >= kListedQuality) {
                ++counts.good;
            } else {
                ++counts.poor;
                std::printf("  photo %d, damage %d: listed at %.1f dB\n", p, d, quality);
                if (!keepFolder.isEmpty())
                    repairrun::putFile(keepFolder, QString("photo%1_damage%2.jpg").arg(p).arg(d), input);
            }
        }
    }
    std::printf("damage sweep over %d photos of %d x %d, %d damages each: listed >= %.0f dB %d, "
                "listed below %d, failed %d; undamaged photos not listed identical %d\n",
                photos, width, height, perPhoto, kListedQuality, counts.good, counts.poor, counts.failed,
                healthyDropped);
    return healthyDropped == 0 ? 0 : 1;
}
