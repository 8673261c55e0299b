#pragma once

#include "item_boxes.h"

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

class FileWindow;
struct SurvivingDescription;

// The photo's thumbnail item as the damaged file still holds it: its coded
// data and the properties its description associates with it.
struct OwnThumbnail {
    bool found = false;
    QByteArray data;
    QVector<ItemProperty> properties;
};

// The coded item that the file's surviving description names as the
// thumbnail of its primary item (a thmb reference), when its entry says it
// is an HEVC image, its data lie whole in the file (length-prefixed NAL
// units that fill it exactly) and its surviving properties hold its decoder
// configuration and image size.
OwnThumbnail readOwnThumbnail(FileWindow& damaged, const SurvivingDescription& description);
