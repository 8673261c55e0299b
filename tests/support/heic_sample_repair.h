#pragma once

#include "heic/heic_state.h"
#include "heic_photo.h"

#include <QByteArray>
#include <QString>

// Advance Repair of a damaged grid photo with a sample, as the results list
// runs it, for the tests of sample fitting.

// What the run gave: the output name, whether the rebuilt photo was listed
// and whether the failure says that the sample does not match.
struct SampleRepair {
    QString name;
    bool listed = false;
    bool mismatch = false;
};

SampleRepair repairWithSample(const QString& path, const QString& sample);

// Checks a run's outcome with Qt Test: with `identical`, the rebuilt photo
// is listed alone and libheif decodes it to the pixels of the original at
// `originalPath`; otherwise nothing is listed or left in the output folder
// and the failure says the sample does not match.
void checkSampleRepair(const SampleRepair& outcome, bool identical, const QString& originalPath);

// The made photo's bytes; empty, with a warning saying why, when the
// encoder failed.
QByteArray madeHeicPhoto(HeicBoxLayout order, int picture, const HeicGridShape& shape);

// The path of a rebuilt file in the output folder.
QString heicOutputPath(const QString& name);

// Damage that takes (part of) the photo's own description:
// "meta zeroed": all of the meta box;
// "header zeroed": its start up to the item properties, which survive with
// the grid and, meta-first, the item locations;
// "header zeroed, grid size zeroed": as before, with the grid's image size
// lost inside the surviving properties;
// "meta cut" (mdat-first): the end of the file from inside the meta box, so
// the properties survive and the grid does not;
// "iloc zeroed": the item locations, all else surviving;
// "first 64 bytes zeroed": the file's start, with its ftyp box.
// Empty for a damage that does not apply to the box order.
QByteArray withDescriptionDamaged(const QByteArray& file, HeicBoxLayout order, const QString& damage);
