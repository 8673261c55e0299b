#include "camera_exif.h"

#include "temp_file.h"

#include <QString>

QByteArray cameraExifPayload(const char* photo)
{
    const QByteArray jpeg = readFileBytes(QStringLiteral(PICTAVO_SOURCE_DIR "/../shared/photos/camera/")
                                          + QLatin1String(photo));
    // The segments from the start of image on, each a marker and a length.
    for (int pos = 2; pos + 4 <= jpeg.size() && quint8(jpeg[pos]) == 0xFF;) {
        const int length = quint8(jpeg[pos + 2]) << 8 | quint8(jpeg[pos + 3]);
        const QByteArray payload = jpeg.mid(pos + 4, length - 2);
        if (quint8(jpeg[pos + 1]) == 0xE1 && payload.startsWith(QByteArray("Exif\0\0", 6)))
            return payload;
        pos += 2 + length;
    }
    return QByteArray();
}

QByteArray cameraExifItem(const char* photo)
{
    const QByteArray payload = cameraExifPayload(photo);
    return payload.isEmpty() ? QByteArray() : QByteArray::fromHex("00000006") + payload;
}
