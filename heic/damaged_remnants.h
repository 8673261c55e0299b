#pragma once

#include <QByteArray>
#include <QSize>
#include <QVector>
#include <QtGlobal>

#include <optional>

class FileWindow;
struct GridPhoto;

// What a damaged HEIC file still says about its own picture: the item
// properties and the grid description that survived the damage, found by
// their box tags wherever they lie.
struct DamagedRemnants {
    // The sizes of the ispe properties and the hvcC properties themselves
    // of its item property box, when that survived whole.
    QVector<QSize> imageSizes;
    QVector<QByteArray> configs;
    struct Grid {
        int rows = 0;
        int columns = 0;
        QSize outputSize;
    };
    std::optional<Grid> grid;  // from its idat box
    QByteArray irot;           // its first irot and imir boxes, whole
    QByteArray imir;
    // The item property box survived whole: irot and imir are exactly what
    // it holds, and empty ones mean the photo is neither turned nor mirrored.
    bool orientationKnown = false;
    bool stopped = false;
};

DamagedRemnants readDamagedRemnants(FileWindow& damaged);

// True when the sample's grid cannot be the damaged photo's: a surviving
// grid description, image size or decoder configuration of the damaged file
// disagrees with it.
bool remnantsContradict(const DamagedRemnants& remnants, const GridPhoto& sample);

// True when what survives fixes the grid's shape: its grid description, or
// the image sizes of its properties, of which the grid's output size and
// tile size give its columns and rows. A sample that does not contradict
// such remnants has the damaged photo's own grid.
bool remnantsDescribeGrid(const DamagedRemnants& remnants);

// The sample's iprp box with the damaged file's own rotation and mirroring
// where those survive: in place of the sample's, or added to the primary
// item when the sample has none; where the damaged file's properties
// survived whole without them, the sample's are no longer associated with
// any item.
QByteArray withDamagedOrientation(const QByteArray& iprp, const DamagedRemnants& remnants,
                                  quint32 primary);
