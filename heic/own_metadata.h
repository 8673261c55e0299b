#pragma once

#include <QByteArray>
#include <QVector>

#include <optional>

class FileWindow;

// An Exif or XMP item of a damaged HEIC file whose bytes survived.
struct OwnMetadataItem {
    QByteArray type;        // "Exif", or "mime" for XMP
    QByteArray contentType; // the MIME type of a "mime" item
    QByteArray data;
};

// The damaged file's own Exif and XMP items: those its surviving infe and
// iloc boxes lead to whose bytes hold together, and, when no Exif item is
// found so, the first Exif block found by its own header in the data.
// None on a stop.
std::optional<QVector<OwnMetadataItem>> readOwnMetadata(FileWindow& damaged);
