/*
 * Builds inputs for RAW extraction tests: a small grey JPEG without APP0, and a JPEG whose EXIF
 * holds a thumbnail pointed to by a TIFF directory laid out with ByteLayout. It also sets up the
 * data columns of extraction rows, then runs each row in a fresh ExtractionScene and compares the
 * results.
 */
#include "raw2_fixture.h"

#include "engine/run/global_state.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

QByteArray singleTableJpeg(int grey)
{
    QImage image(24, 16, QImage::Format_Grayscale8);
    image.fill(QColor(grey, grey, grey));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    // The JFIF APP0 is removed by its length field plus its two marker bytes.
    if (jpeg.mid(2, 2) == hexBytes("FFE0")) {
        const int length = quint8(jpeg[4]) << 8 | quint8(jpeg[5]);
        jpeg.remove(2, length + 2);
    }
    return jpeg;
}

QByteArray bigEndian32(quint32 value)
{
    ByteLayout layout(true);
    layout.append32(value);
    return layout.bytes();
}

QByteArray exifJpeg(const QByteArray& thumbnail, const QByteArray& main, bool bigEndian)
{
    ByteLayout tiff(bigEndian);
    tiff.appendTiffHeader();
    const quint32 first = tiff.appendDirectory({{0x0112, 1, 1, 3}});
    // The first directory's next pointer is linked to the second.
    const quint32 second = tiff.appendDirectory({{0x0201, 0}, {0x0202, quint32(thumbnail.size())}});
    tiff.put32(ByteLayout::nextField(first, 1), second);
    // The thumbnail is appended, and its offset is stored as the value of the second directory's
    // first entry.
    tiff.put32(ByteLayout::valueField(second, 0), tiff.append(thumbnail));

    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff.bytes();
    // The length field counts its own two bytes.
    const int length = body.size() + 2;
    QByteArray app1 = hexBytes("FFE1");
    app1.append(char(length >> 8)).append(char(length & 0xFF));
    // main.mid(2) drops main's own SOI, because a new one leads.
    return hexBytes("FFD8") + app1 + body + main.mid(2);
}

void addExtractionColumns()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArrayList>("outputs");
}

void verifyExtractionRow(Extractor extract)
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QByteArrayList, outputs);

    // Each row gets a new scene, so outputs of earlier rows are not present.
    const ExtractionScene scene;
    compareOutputs(scene.run(extract, fileName, file), names, outputs);
}
