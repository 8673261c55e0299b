#include "camera_exif.h"

#include "jpeg_fixture.h"
#include "program_output.h"
#include "temp_file.h"

#include <QTemporaryDir>

namespace {

// exiftool pads a thumbnail of odd length with a byte, which would then end
// the block; the first quality that gives an even length is taken.
QByteArray evenLengthThumbnail()
{
    const QImage picture = fixture::testPicture(160, 120);
    for (int quality = 90; quality >= 70; --quality) {
        const QByteArray thumbnail = fixture::cjpegJpeg(picture, {"-quality", QString::number(quality)});
        if (!thumbnail.isEmpty() && thumbnail.size() % 2 == 0)
            return thumbnail;
    }
    return QByteArray();
}

// The payload of the first APP1 segment that starts with the Exif marker;
// empty when there is none. The segments from the start of image on are
// each a marker and a length.
QByteArray exifSegmentPayload(const QByteArray& jpeg)
{
    for (int pos = 2; pos + 4 <= jpeg.size() && quint8(jpeg[pos]) == 0xFF;) {
        const int length = quint8(jpeg[pos + 2]) << 8 | quint8(jpeg[pos + 3]);
        const QByteArray payload = jpeg.mid(pos + 4, length - 2);
        if (quint8(jpeg[pos + 1]) == 0xE1 && payload.startsWith(QByteArray("Exif\0\0", 6)))
            return payload;
        pos += 2 + length;
    }
    return QByteArray();
}

} // namespace

QByteArray cameraExifPayload(const CameraExif& camera, QString* error)
{
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("photo.jpg"));
    const QString thumbnail = folder.filePath(QStringLiteral("thumbnail.jpg"));
    if (!folder.isValid() || !writeFileBytes(photo, fixture::cjpegJpeg(fixture::testPicture(320, 240), {}))
        || !writeFileBytes(thumbnail, evenLengthThumbnail())) {
        *error = QStringLiteral("cjpeg wrote no photo or no thumbnail of even length");
        return QByteArray();
    }
    QString failure;
    programOutput(QStringLiteral("exiftool"),
                  {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                   QStringLiteral("-ExifByteOrder=") + camera.byteOrder, QStringLiteral("-Make=") + camera.make,
                   QStringLiteral("-Model=") + camera.model, QStringLiteral("-DateTimeOriginal=") + camera.taken,
                   QStringLiteral("-ThumbnailImage<=") + thumbnail, photo},
                  &failure);
    if (!failure.isEmpty()) {
        *error = failure;
        return QByteArray();
    }
    const QByteArray payload = exifSegmentPayload(readFileBytes(photo));
    if (payload.isEmpty())
        *error = QStringLiteral("exiftool wrote no Exif segment");
    return payload;
}

QByteArray cameraExifItem(const CameraExif& camera, QString* error)
{
    const QByteArray payload = cameraExifPayload(camera, error);
    return payload.isEmpty() ? QByteArray() : QByteArray::fromHex("00000006") + payload;
}
