#include "tool_output_cache.h"

#include "temp_file.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString cacheFolder()
{
    return QStringLiteral(PICTAVO_BUILD_DIR "/tests/tool-output-cache");
}

// The tool's file by path, size and time: an updated tool makes new outputs.
QByteArray toolIdentity(const QString& tool)
{
    const QFileInfo file(QStandardPaths::findExecutable(tool));
    return file.canonicalFilePath().toUtf8() + ' ' + QByteArray::number(file.size()) + ' '
        + QByteArray::number(file.lastModified().toMSecsSinceEpoch());
}

// Written under another name and renamed, so a reader never sees part of it.
void writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

} // namespace

QByteArray cachedToolOutput(const QString& tool, const QByteArray& input, int waitMs,
                            const std::function<QByteArray(QString* error)>& make, QString* error)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(toolIdentity(tool));
    hash.addData(input);
    const QString path = cacheFolder() + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex());
    if (!QDir().mkpath(cacheFolder()))
        return make(error);

    // Only the lock of a process that has ended is taken over.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(waitMs)) {
        *error = QStringLiteral("waited %1 ms for another test process making the same %2 output (%3)")
                     .arg(waitMs).arg(tool, path);
        return QByteArray();
    }
    if (QFileInfo::exists(path))
        return readFileBytes(path);
    const QByteArray output = make(error);
    // An output that cannot be kept costs the next process only time.
    if (!output.isEmpty())
        writeWhole(path, output);
    return output;
}
