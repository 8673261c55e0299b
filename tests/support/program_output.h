#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs an installed program to its end, waiting at most a minute, and
// returns its standard output; empty, with error saying what failed, when
// it is not installed, does not finish in time or exits with another code
// than 0.
QByteArray programOutput(const QString& program, const QStringList& arguments, QString* error);
