/*
 * Reads and writes big-endian fields of boxes held in memory, and walks a box's children by their
 * 32-bit size fields. withChildrenReplaced uses that walk to rebuild a box, and withBoxSize to
 * refresh its size.
 */
#include "box_walk.h"

#include <cstring>

quint32 readBigEndian(const QByteArray& bytes, int pos, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i) {
        const qint64 at = qint64(pos) + i;
        // Bytes outside the array count as 0, so reading 2 bytes at the last byte 0xAB gives
        // 0xAB00.
        value = value << 8 | (at >= 0 && at < bytes.size() ? quint8(bytes[int(at)]) : 0u);
    }
    return value;
}

void appendBigEndian(QByteArray& out, quint32 value, int width)
{
    // For example, value 0x0102 with width 4 appends 00 00 01 02.
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out.append(char(value >> shift));
}

QByteArray withBoxSize(QByteArray box)
{
    QByteArray size;
    appendBigEndian(size, quint32(box.size()), 4);
    return box.replace(0, 4, size);
}

void setBigEndian(QByteArray& bytes, int pos, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[pos + i] = char(value >> (8 * (width - 1 - i)));
}

QVector<BoxSpan> childBoxes(const QByteArray& bytes, int from, int end)
{
    QVector<BoxSpan> boxes;
    for (int pos = from; pos >= 0 && pos + 8 <= end;) {
        const quint32 size = readBigEndian(bytes, pos, 4);
        // A size under 8 (which takes in the standard's size values 1 and 0) or one that reaches
        // past end stops the walk, so no later box is listed.
        if (size < 8 || size > quint32(end - pos))
            break;
        boxes.append({pos, int(size)});
        pos += int(size);
    }
    return boxes;
}

BoxSpan childBox(const QByteArray& bytes, int from, int end, const char* type)
{
    for (const BoxSpan& box : childBoxes(bytes, from, end)) {
        // Compares the four type bytes that follow the size field.
        if (std::memcmp(bytes.constData() + box.start + 4, type, 4) == 0)
            return box;
    }
    return BoxSpan();
}

QByteArray withChildrenReplaced(const QByteArray& box, int from,
                                const std::function<QByteArray(const QByteArray& child)>& replace)
{
    QByteArray out = box.left(from);
    int end = from;
    for (const BoxSpan& child : childBoxes(box, from, box.size())) {
        out += replace(box.mid(child.start, child.size));
        // end follows the last whole child, so any trailing bytes past it are kept after the
        // replaced children.
        end = child.end();
    }
    return withBoxSize(out + box.mid(end));
}
