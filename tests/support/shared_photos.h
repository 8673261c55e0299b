#pragma once

#include <QByteArray>
#include <QStringList>

// The real photos of ../shared/photos (next to the project root), and the
// lossless versions of them that jpegtran writes.
namespace fixture {

// Paths of the JPEG photos of ../shared/photos/camera and
// ../shared/photos/variants, sorted by name within each folder.
QStringList sharedJpegPhotos();

// The photo at path rewritten by jpegtran with "-copy all" and the options
// (such as "-progressive" or "-restart 1"); empty when jpegtran fails.
QByteArray jpegtranVersion(const QString& path, const QStringList& options);

} // namespace fixture
