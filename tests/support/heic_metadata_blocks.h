#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// The primary image's Exif and XMP blocks, its thumbnail count and its
// first thumbnail's picture as libheif finds them in a file.
struct HeicMetadataBlocks {
    bool opened = false; // libheif read the file and found its primary image
    QList<QByteArray> exif;
    QList<QByteArray> xmp;
    int thumbnails = 0;
    QImage thumbnail; // null when there is none or it does not decode
};

HeicMetadataBlocks heicMetadataBlocks(const QString& path);
