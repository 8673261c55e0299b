#pragma once

#include <QByteArray>
#include <QVector>

#include <functional>
#include <optional>

class FileWindow;
struct SurvivingDescription;

// An Exif or XMP item of a damaged HEIC file whose bytes survived.
struct OwnMetadataItem {
    QByteArray type;        // "Exif", or "mime" for XMP
    QByteArray contentType; // the MIME type of a "mime" item
    QByteArray data;
};

// The damaged photo's own Exif and XMP, at most one item of each. Where the
// file still says which items it holds and where they lie, the item of each
// kind that describes its primary item (its cdsc reference; with the
// references lost, the first of that kind), when its bytes hold together, or
// for Exif the block they hold behind a lost offset. Where it no longer
// does, the one Exif block that its marker and TIFF structure prove and the
// one XMP packet found whole by its own start. None on a stop, which
// `stopRequested` is asked for before each block is read.
std::optional<QVector<OwnMetadataItem>> readOwnMetadata(FileWindow& damaged, const SurvivingDescription& description,
                                                        const std::function<bool()>& stopRequested);
