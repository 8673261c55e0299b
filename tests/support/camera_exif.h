#pragma once

#include <QByteArray>

// The payload of the APP1 Exif segment ("Exif\0\0" and the TIFF block) of a
// camera photo of ../shared/photos/camera, named by its file name; empty
// when the photo holds none.
QByteArray cameraExifPayload(const char* photo);

// That Exif block as a HEIF Exif item holds it: the offset (6) from the
// item's fifth byte to the TIFF header, then the payload; empty when the
// photo holds none.
QByteArray cameraExifItem(const char* photo);
