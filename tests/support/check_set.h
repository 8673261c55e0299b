#pragma once

#include <QString>
#include <QVector>

// The check set that ../shared/photos/make-cases writes from real photos:
// healthy photos with their lossless re-encodings, and damaged copies, each
// with what the repair must give.
namespace checkset {

struct Case {
    QString name;
    QString file;     // the case's input
    QString original; // the undamaged photo it was made from
    QString kind;     // how it was made ("as is", "flip", "dqt", ...)
    QString expect;   // "identical", "no-noise" or "dqt-mended"
};

// The folder of real photos beside the project's root.
QString photosFolder();
// Whether the photos and the program that makes the set are there.
bool photosExist();
// The list of a set made in `folder` before; empty when there is none.
QVector<Case> read(const QString& folder);
// Makes the set in `folder` (with the program's default seed) and reads its
// list; empty, with `error` saying why, when it could not be made.
QVector<Case> make(const QString& folder, QString* error);

} // namespace checkset
