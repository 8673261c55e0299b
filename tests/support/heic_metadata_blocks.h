#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The primary image's Exif and XMP blocks and its thumbnail count as
// libheif finds them in a file.
struct HeicMetadataBlocks {
    bool opened = false; // libheif read the file and found its primary image
    QList<QByteArray> exif;
    QList<QByteArray> xmp;
    int thumbnails = 0;
};

HeicMetadataBlocks heicMetadataBlocks(const QString& path);
