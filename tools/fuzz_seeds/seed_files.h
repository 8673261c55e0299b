#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

using Seed = QPair<QString, QByteArray>;

// Writes each seed as a file of its name in the folder; an empty string, or
// the seed that could not be written.
QString writeSeedFiles(const QString& folder, const QList<Seed>& seeds);
