#include "rebuilt_photo_check.h"

#include "engine/check/decode_limits.h"
#include "engine/run/global_state.h"
#include "grid_photo.h"
#include "heic_decode_check.h"
#include "heic_variants.h"
#include "hevc_picture_size.h"
#include "hevc_tile_decode.h"
#include "tile_seams.h"

namespace {

// The grid's cells are the tiles, no more than the rebuild gives any
// photo, and its output size is covered by them with less than one tile to
// spare in each direction. However small its tiles, the work of the check
// and of libheif's decode grows with their number, and with their coded
// pictures' pixels, which must be no more than a file of its size may
// decode to (tiles may repeat one coded picture).
bool gridFitsTiles(const GridPhoto& photo, qint64 fileSize)
{
    const QSize tile = photo.tileSize;
    const QSize output = photo.outputSize;
    return photo.uniformTiles && !photo.tileConfig.isEmpty() && !tile.isEmpty() && !output.isEmpty()
        && photo.tiles.size() <= largestRebuiltTileCount()
        && hvcCPictureSamples(photo.tileConfig) * quint64(photo.tiles.size())
            <= quint64(decodedPixelsAllowed(fileSize))
        && photo.rows * photo.columns == photo.tiles.size()
        && qint64(photo.columns - 1) * tile.width() < output.width()
        && output.width() <= qint64(photo.columns) * tile.width()
        && qint64(photo.rows - 1) * tile.height() < output.height()
        && output.height() <= qint64(photo.rows) * tile.height();
}

bool stopRequested()
{
    return g_state.stopRequested.load(std::memory_order_relaxed) != 0;
}

// libheif must decode the picture; a stop requested at any time before the
// verdict fails the photo, so a stopped run lists nothing.
RebuiltPhotoVerdict finalVerdict(const QByteArray& file)
{
    const bool decodes = heicDecodes(file);
    return decodes && !stopRequested() ? RebuiltPhotoVerdict::Listed : RebuiltPhotoVerdict::Failed;
}

} // namespace

RebuiltPhotoVerdict judgeRebuiltPhoto(const QByteArray& file, bool fromSample, bool gridDescribed)
{
    const RebuiltPhotoVerdict unfit = fromSample ? RebuiltPhotoVerdict::SampleMismatch
                                                 : RebuiltPhotoVerdict::Failed;
    const std::optional<GridPhoto> photo = readGridPhoto(file);
    if (!photo || stopRequested())
        return RebuiltPhotoVerdict::Failed;
    if (!gridFitsTiles(*photo, file.size()))
        return unfit;
    const TileDecodeReport report = decodeTiles(photo->tileConfig, photo->tiles, photo->tileSize);
    if (report.stopped)
        return RebuiltPhotoVerdict::Failed;
    // A few damaged tiles leave the best picture the data allow; a
    // configuration that does not fit the data fails nearly all of them.
    if (2 * report.faulty > report.tiles)
        return unfit;
    if (fromSample && !gridDescribed && !tilesConfirmGrid(report.borders, photo->columns, photo->rows))
        return RebuiltPhotoVerdict::SampleMismatch;
    return finalVerdict(file);
}
