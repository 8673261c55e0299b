#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The output of a tool whose bytes depend only on its input (an encoder given
// a picture and its options), kept in the build folder: every test process
// of a run, the parts of a program run as several tests included, and the
// runs after it make each fixture once. `input` holds all that decides the
// output (the tool's arguments and input bytes; the tool's own file is added
// here); `make` runs the tool and returns its output, or empty with *error
// set. A process making the same output holds a lock that the others wait
// for, at most `waitMs`, and then fail with a message saying what they
// waited for.
QByteArray cachedToolOutput(const QString& tool, const QByteArray& input, int waitMs,
                            const std::function<QByteArray(QString* error)>& make, QString* error);
