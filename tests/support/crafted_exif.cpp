/*
 * Builds an Exif payload around a single TIFF directory. Each entry holds its value in place when
 * it fits in four bytes, and otherwise holds an offset into a value area appended after the
 * directory. Offsets count from the TIFF header.
 */
#include "crafted_exif.h"

#include "heic_boxes.h"

#include <QVector>

namespace {

constexpr int kTiffHeader = 8;
constexpr quint32 kAscii = 2;
constexpr quint32 kUndefined = 7;

struct Field {
    quint32 tag;
    quint32 type;
    QByteArray value;
};

} // namespace

QByteArray craftedExifItem(const QByteArray& make, const QByteArray& model, int padding)
{
    QVector<Field> fields{{0x010F, kAscii, make + '\0'}, {0x0110, kAscii, model + '\0'}};
    if (padding > 0)
        fields.append({0xABCD, kUndefined, QByteArray(padding, '\x5A')});
    // The value area starts after the 8-byte header, the 2-byte entry count, 12 bytes per entry
    // and the 4-byte next-directory link; with three fields that is 8 + 2 + 36 + 4 = 50.
    const int valuesAt = kTiffHeader + 2 + 12 * fields.size() + 4;
    QByteArray directory;
    QByteArray values;
    appendBe(directory, quint32(fields.size()), 2);
    for (const Field& field : fields) {
        appendBe(directory, field.tag, 2);
        appendBe(directory, field.type, 2);
        appendBe(directory, quint32(field.value.size()), 4);
        if (field.value.size() <= 4) {
            // Values of four bytes or fewer sit in the entry itself, padded with zeros to four.
            directory += field.value.leftJustified(4, '\0');
        } else {
            appendBe(directory, quint32(valuesAt + values.size()), 4);
            values += field.value;
        }
    }
    // A link of 0 ends the chain after this one directory.
    appendBe(directory, 0, 4);
    return QByteArray::fromHex("00000006") + QByteArray("Exif\0\0", 6) + QByteArray("MM\0*", 4)
        + QByteArray::fromHex("00000008") + directory + values;
}
