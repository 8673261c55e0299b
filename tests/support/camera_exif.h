#pragma once

#include <QByteArray>
#include <QString>

// A camera's Exif block as exiftool writes it into a JPEG that cjpeg coded:
// the make and model in the first directory, the time taken in the Exif
// directory, and a JPEG thumbnail in the second directory, whose bytes end
// the block, as a camera writes them.
struct CameraExif {
    const char* make;
    const char* model;
    const char* taken;     // "YYYY:MM:DD HH:MM:SS"
    const char* byteOrder; // "MM" (big-endian) or "II"
};

inline constexpr CameraExif kNikonD70 = {"NIKON CORPORATION", "NIKON D70", "2004:03:30 10:43:46", "MM"};
inline constexpr CameraExif kCanon300D = {"Canon", "Canon EOS 300D DIGITAL", "2003:12:14 12:01:44", "II"};

// The payload of that APP1 Exif segment ("Exif\0\0" and the TIFF block);
// empty, with error saying why, when cjpeg or exiftool fails.
QByteArray cameraExifPayload(const CameraExif& camera, QString* error);

// That Exif block as a HEIF Exif item holds it: the offset (6) from the
// item's fifth byte to the TIFF header, then the payload; empty, with error
// saying why, when it cannot be made.
QByteArray cameraExifItem(const CameraExif& camera, QString* error);
