/*
 * Finds the shared test photos in the source tree and makes lossless jpegtran rewrites of them,
 * read from jpegtran's standard output.
 */
#include "shared_photos.h"

#include <QDebug>
#include <QDir>
#include <QProcess>

namespace fixture {

namespace {

constexpr int kJpegtranTimeoutMs = 60000;

} // namespace

QStringList sharedJpegPhotos()
{
    QStringList paths;
    // Camera photos come before variants, each folder's names are sorted separately, and the four
    // patterns catch both lower-case and upper-case extensions.
    for (const char* folder : {"camera", "variants"}) {
        const QDir dir(QStringLiteral(PICTAVO_SOURCE_DIR "/../shared/photos/") + folder);
        const QStringList names =
            dir.entryList({"*.jpg", "*.jpeg", "*.JPG", "*.JPEG"}, QDir::Files, QDir::Name);
        for (const QString& name : names)
            paths.append(dir.filePath(name));
    }
    return paths;
}

QByteArray jpegtranVersion(const QString& path, const QStringList& options)
{
    QProcess jpegtran;
    jpegtran.start("jpegtran", QStringList({"-copy", "all"}) + options + QStringList({path}));
    if (!jpegtran.waitForFinished(kJpegtranTimeoutMs)) {
        // A jpegtran that times out is killed and waited for again, so no process is left running,
        // and the result is empty as for a failure.
        jpegtran.kill();
        jpegtran.waitForFinished(kJpegtranTimeoutMs);
        qWarning() << "timed out waiting for jpegtran on" << path;
        return QByteArray();
    }
    return jpegtran.exitCode() == 0 ? jpegtran.readAllStandardOutput() : QByteArray();
}

} // namespace fixture
