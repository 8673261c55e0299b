/*
 * Runs a program found on the PATH, waits up to kWait ms, and returns its standard output. It
 * returns an empty array and sets *error when the program is missing, does not finish in time, or
 * exits with a code other than 0.
 */
#include "program_output.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int kWait = 60000;

} // namespace

QByteArray programOutput(const QString& program, const QStringList& arguments, QString* error)
{
    const QString executable = QStandardPaths::findExecutable(program);
    QProcess process;
    process.start(executable, arguments);
    // A missing executable leads to the same error path as a timeout or a non-zero exit.
    if (executable.isEmpty() || !process.waitForFinished(kWait) || process.exitCode() != 0) {
        // The process is killed and waited for, so it has ended before the QProcess is destroyed.
        process.kill();
        process.waitForFinished(kWait);
        *error = QStringLiteral("%1 did not finish within %2 ms with exit code 0: %3")
                     .arg(program).arg(kWait).arg(QString::fromLocal8Bit(process.readAllStandardError()));
        return QByteArray();
    }
    return process.readAllStandardOutput();
}
