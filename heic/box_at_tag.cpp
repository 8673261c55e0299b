/*
 * Reads a whole box given its type tag's position, taking its size from the four bytes before the
 * tag.
 */
#include "box_at_tag.h"

#include "engine/file_io/file_window.h"

QByteArray boxAtTag(FileWindow& file, quint32 tagPos, quint32 largest)
{
    const quint32 size = file.be32(qint64(tagPos) - 4);
    if (tagPos < 4 || size < 8 || size > largest || qint64(tagPos) - 4 + size > file.size())
        return QByteArray();
    QByteArray box(int(size), '\0');
    file.read(qint64(tagPos) - 4, box.data(), size);
    return box;
}
