#include "rebuilt_metadata.h"

#include "box_walk.h"
#include "heic_writer.h"
#include "item_boxes.h"

namespace {

constexpr int kFullHeader = 12;

QByteArray fullBox(const char* type, quint8 version, const QByteArray& payload)
{
    QByteArray box;
    appendBigEndian(box, quint32(kFullHeader + payload.size()), 4);
    box.append(type, 4);
    appendBigEndian(box, version, 1);
    appendBigEndian(box, 0, 3);
    return box + payload;
}

// An infe box of version 2: item, no protection, type, an empty name and,
// for a "mime" item, its content type.
QByteArray itemEntry(quint32 id, const QByteArray& type, const QByteArray& contentType)
{
    QByteArray payload;
    appendBigEndian(payload, id, 2);
    appendBigEndian(payload, 0, 2);
    payload += type;
    payload.append('\0');
    if (type == "mime")
        payload += contentType + QByteArray(1, '\0');
    return fullBox("infe", 2, payload);
}

// A reference box of that type from one item to another.
QByteArray reference(const char* type, quint32 from, quint32 to, int idSize)
{
    QByteArray box;
    appendBigEndian(box, quint32(8 + 2 * idSize + 2), 4);
    box.append(type, 4);
    appendBigEndian(box, from, idSize);
    appendBigEndian(box, 1, 2);
    appendBigEndian(box, to, idSize);
    return box;
}

} // namespace

RebuiltMetadata::RebuiltMetadata(QVector<OwnMetadataItem> items, OwnThumbnail thumbnail, quint32 firstId,
                                 quint32 primary, const QByteArray& iprp)
    : m_items(std::move(items)), m_thumbnail(std::move(thumbnail)), m_firstId(firstId), m_primary(primary)
{
    if (m_thumbnail.found
        && (firstId > 0xFFFF || iprpWithItemProperties(iprp, firstId, m_thumbnail.properties).isEmpty()))
        m_thumbnail = OwnThumbnail();
    const qint64 room = 0x10000 - qint64(itemId(0));
    if (m_items.size() > room)
        m_items.resize(int(qMax<qint64>(room, 0)));
}

QByteArray RebuiltMetadata::withEntries(const QByteArray& iinf) const
{
    const int countSize = quint8(readBigEndian(iinf, 8, 1)) == 0 ? 2 : 4;
    if (count() == 0 || iinf.size() < kFullHeader + countSize
        || readBigEndian(iinf, 0, 4) != quint32(iinf.size()))
        return iinf;
    QByteArray out = iinf;
    if (m_thumbnail.found)
        out += itemEntry(m_firstId, "hvc1", QByteArray());
    for (int i = 0; i < m_items.size(); ++i)
        out += itemEntry(itemId(i), m_items[i].type, m_items[i].contentType);
    setBigEndian(out, kFullHeader, readBigEndian(iinf, kFullHeader, countSize) + quint32(count()), countSize);
    setBigEndian(out, 0, quint32(out.size()), 4);
    return out;
}

QByteArray RebuiltMetadata::withReferences(const QByteArray& iref) const
{
    if (count() == 0)
        return iref;
    const bool whole = iref.size() >= kFullHeader && readBigEndian(iref, 0, 4) == quint32(iref.size());
    QByteArray out = whole ? iref : fullBox("iref", 0, QByteArray());
    const int idSize = quint8(out[8]) == 0 ? 2 : 4;
    if (m_thumbnail.found)
        out += reference("thmb", m_firstId, m_primary, idSize);
    for (int i = 0; i < m_items.size(); ++i)
        out += reference("cdsc", itemId(i), m_primary, idSize);
    setBigEndian(out, 0, quint32(out.size()), 4);
    return out;
}

QByteArray RebuiltMetadata::withProperties(const QByteArray& iprp) const
{
    return m_thumbnail.found ? iprpWithItemProperties(iprp, m_firstId, m_thumbnail.properties) : iprp;
}

namespace {

// One item's iloc entry: one extent in the file.
void appendIlocEntry(QByteArray& entries, quint32 id, quint32 offset, quint32 length)
{
    for (const quint32 field : {id, 0u, 0u, 1u})
        appendBigEndian(entries, field, 2);
    appendBigEndian(entries, offset, 4);
    appendBigEndian(entries, length, 4);
}

} // namespace

QByteArray RebuiltMetadata::ilocEntries(quint32 mdatStart) const
{
    QByteArray entries;
    quint32 offset = mdatStart + kMdatHeaderSize;
    if (m_thumbnail.found) {
        appendIlocEntry(entries, m_firstId, offset, quint32(m_thumbnail.data.size()));
        offset += quint32(m_thumbnail.data.size());
    }
    for (int i = 0; i < m_items.size(); ++i) {
        const quint32 length = quint32(m_items[i].data.size());
        appendIlocEntry(entries, itemId(i), offset, length);
        offset += length;
    }
    return entries;
}

QByteArray RebuiltMetadata::mdat() const
{
    if (count() == 0)
        return QByteArray();
    QByteArray data = m_thumbnail.data;
    for (const OwnMetadataItem& item : m_items)
        data += item.data;
    QByteArray box;
    appendBigEndian(box, quint32(kMdatHeaderSize + data.size()), 4);
    box.append("mdat", 4);
    return box + data;
}
