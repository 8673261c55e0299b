#pragma once

#include <QByteArray>
#include <QtGlobal>

class FileWindow;
struct SurvivingDescription;

// The photo's thumbnail item as the damaged file still holds it.
struct OwnThumbnail {
    quint32 id = 0; // 0 when there is none whose data survive
    QByteArray data;
};

// The coded item that the file's surviving description names as the
// thumbnail of its primary item (a thmb reference), when its entry says it
// is an HEVC image and its data lie whole in the file: length-prefixed NAL
// units that fill it exactly.
OwnThumbnail readOwnThumbnail(FileWindow& damaged, const SurvivingDescription& description);
