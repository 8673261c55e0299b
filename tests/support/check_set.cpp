/*
 * Reads and makes the check set of photos. make runs make-cases with python3, then read parses the
 * cases.tsv it wrote. read skips the header line and keeps only rows that have exactly five
 * tab-separated fields, in the order of the Case members. makeArithmeticVersions recodes each "as
 * is" case with jpegtran into two subfolders, one with all segments copied and one with the
 * default copying; arithmeticVersion gives where each copy goes. A missing list, a failed run or a
 * failed write ends up as an empty result or false, with error explaining why.
 */
#include "check_set.h"

#include "jpeg_fixture.h"
#include "temp_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

namespace checkset {

namespace {

// Making the set copies and damages a few dozen photos with jpegtran.
constexpr int kMakeTimeoutMs = 10 * 60 * 1000;

} // namespace

QVector<Case> read(const QString& folder)
{
    const QString path = folder + "/cases.tsv";
    QVector<Case> cases;
    QFile file(path);
    // A missing or unreadable list gives an empty list, which make reports as an error.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return cases;
    QTextStream in(&file);
    in.readLine(); // the column names
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        // Rows with more or fewer than five fields are dropped without notice.
        if (fields.size() == 5)
            cases.append({fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
    return cases;
}

QString photosFolder()
{
    return QFileInfo(QStringLiteral(PICTAVO_SOURCE_DIR "/../shared/photos")).absoluteFilePath();
}

bool photosExist()
{
    return QFileInfo(photosFolder() + "/make-cases").isFile();
}

QVector<Case> make(const QString& folder, QString* error)
{
    QProcess maker;
    maker.setProcessChannelMode(QProcess::MergedChannels);
    maker.start(QStringLiteral("python3"), {photosFolder() + "/make-cases", folder});
    // A timeout, a crash and a nonzero exit code are all reported with the program's merged
    // output.
    if (!maker.waitForFinished(kMakeTimeoutMs) || maker.exitStatus() != QProcess::NormalExit
        || maker.exitCode() != 0) {
        *error = QStringLiteral("make-cases did not finish within %1 s: %2")
                     .arg(kMakeTimeoutMs / 1000)
                     .arg(QString::fromLocal8Bit(maker.readAll()));
        return {};
    }
    const QVector<Case> cases = read(folder);
    if (cases.isEmpty())
        *error = QStringLiteral("make-cases wrote no cases to %1").arg(folder);
    return cases;
}

QString arithmeticVersion(const QString& folder, const QString& name, Segments segments)
{
    // For example, name "a" with Segments::All gives folder/arithmetic/a.jpg.
    const QString subfolder = segments == Segments::All ? QStringLiteral("arithmetic") : QStringLiteral("arithmetic-comments");
    return folder + QLatin1Char('/') + subfolder + QLatin1Char('/') + name + QStringLiteral(".jpg");
}

bool makeArithmeticVersions(const QString& folder, const QVector<Case>& cases, QString* error)
{
    for (const Segments segments : {Segments::All, Segments::CommentsOnly}) {
        // jpegtran copies the comments only unless told otherwise.
        const QStringList options = segments == Segments::All ? QStringList{"-copy", "all", "-arithmetic"}
                                                              : QStringList{"-arithmetic"};
        for (const Case& c : cases) {
            // Damaged cases are not recoded; only photos kept as they are get arithmetic versions.
            if (c.kind != QLatin1String("as is"))
                continue;
            const QString path = arithmeticVersion(folder, c.name, segments);
            const QByteArray recoded = fixture::jpegtranJpeg(readFileBytes(c.file), options);
            // The subfolder is created before the first write, and an empty jpegtran result counts
            // as a failure.
            if (recoded.isEmpty() || !QDir().mkpath(QFileInfo(path).path()) || !writeFileBytes(path, recoded)) {
                *error = QStringLiteral("jpegtran %1 did not write %2").arg(options.join(QLatin1Char(' ')), path);
                // Stops at the first failure, and files already written stay in place.
                return false;
            }
        }
    }
    return true;
}

} // namespace checkset
