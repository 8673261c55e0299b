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

// How a photo's arithmetic-coded version in the set keeps its segments.
enum class Segments { All, CommentsOnly };
// Where the set in `folder` holds the arithmetic-coded version of the case
// `name` (a photo as it is).
QString arithmeticVersion(const QString& folder, const QString& name, Segments segments);
// Writes both arithmetic-coded versions of every photo as it is among
// `cases` into `folder` with jpegtran; false, with `error` saying which,
// when one could not be made.
bool makeArithmeticVersions(const QString& folder, const QVector<Case>& cases, QString* error);

} // namespace checkset
