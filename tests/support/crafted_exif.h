#pragma once

#include <QByteArray>

// An Exif item as a HEIF file holds it, made here rather than taken from a
// photo: the offset (6) to the TIFF header, the "Exif\0\0" marker, and a
// big-endian TIFF block whose first directory holds the camera's make and
// model and, when `padding` is above 0, a private value of that many bytes,
// so that the block grows by that much.
QByteArray craftedExifItem(const QByteArray& make, const QByteArray& model, int padding = 0);
