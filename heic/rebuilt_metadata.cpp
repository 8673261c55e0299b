/*
 * Builds what a rebuilt file needs to carry the recovered Exif and XMP items and the thumbnail. It
 * appends infe entries to a kept iinf box and cdsc references to an iref box, writes 16-byte iloc
 * entries, and writes an mdat box of their bytes. ilocEntries and mdat must agree on layout: both
 * place the thumbnail's bytes first, then each item's bytes in m_items order. Offsets count from
 * the mdat's start past its header, so the caller must pass the position where mdat() will be
 * written.
 */
#include "rebuilt_metadata.h"

#include "box_walk.h"
#include "heic_writer.h"

namespace {

constexpr int kFullHeader = 12;

// A full box header is size (4), type (4), version (1) and flags (3). With an empty payload the
// box is 12 bytes long.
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
QByteArray itemEntry(quint32 id, const OwnMetadataItem& item)
{
    QByteArray payload;
    // A version 2 infe holds the item number in 16 bits, followed by a protection index of 0.
    appendBigEndian(payload, id, 2);
    appendBigEndian(payload, 0, 2);
    payload += item.type;
    payload.append('\0');
    // Item names are written empty. A mime entry then needs its content type, also
    // null-terminated, after the empty name.
    if (item.type == "mime")
        payload += item.contentType + QByteArray(1, '\0');
    return fullBox("infe", 2, payload);
}

} // namespace

RebuiltMetadata::RebuiltMetadata(QVector<OwnMetadataItem> items, OwnThumbnail thumbnail, quint32 firstId,
                                 quint32 primary)
    : m_items(std::move(items)), m_thumbnail(std::move(thumbnail)), m_firstId(firstId), m_primary(primary)
{
    // Item numbers are written in 16 bits, so only numbers up to 0xFFFF fit. For example, a
    // firstId of 0xFFF0 leaves room for 16 items. A firstId above 0x10000 gives a negative room,
    // which qMax turns into zero items.
    const qint64 room = 0x10000 - qint64(firstId);
    if (m_items.size() > room)
        m_items.resize(int(qMax<qint64>(room, 0)));
}

QByteArray RebuiltMetadata::withEntries(const QByteArray& iinf) const
{
    const int countSize = quint8(readBigEndian(iinf, 8, 1)) == 0 ? 2 : 4;
    // The declared size must equal the buffer's length. Otherwise appending would leave the size
    // and the contents disagreeing.
    if (m_items.isEmpty() || iinf.size() < kFullHeader + countSize
        || readBigEndian(iinf, 0, 4) != quint32(iinf.size()))
        return iinf;
    QByteArray out = iinf;
    for (int i = 0; i < m_items.size(); ++i)
        out += itemEntry(m_firstId + quint32(i), m_items[i]);
    // The new count is the existing count plus the added entries, written back in the same field
    // width.
    setBigEndian(out, kFullHeader, readBigEndian(iinf, kFullHeader, countSize) + quint32(m_items.size()),
                 countSize);
    setBigEndian(out, 0, quint32(out.size()), 4);
    return out;
}

QByteArray RebuiltMetadata::withReferences(const QByteArray& iref) const
{
    if (m_items.isEmpty())
        return iref;
    const bool whole = iref.size() >= kFullHeader && readBigEndian(iref, 0, 4) == quint32(iref.size());
    // An iref that is missing, or whose size disagrees with its length, is replaced by an empty
    // version 0 box. Its references are lost, and only the cdsc references for the new items are
    // written.
    QByteArray out = whole ? iref : fullBox("iref", 0, QByteArray());
    // The item number width follows the iref version, so a fresh box uses 2 bytes.
    const int idSize = quint8(out[8]) == 0 ? 2 : 4;
    for (int i = 0; i < m_items.size(); ++i) {
        QByteArray reference;
        // Each reference holds an 8-byte header, a from-item, a 2-byte count and one to-item. With
        // 2-byte numbers that is 8 + 4 + 2 = 14 bytes.
        appendBigEndian(reference, quint32(8 + 2 * idSize + 2), 4);
        reference.append("cdsc", 4);
        appendBigEndian(reference, m_firstId + quint32(i), idSize);
        appendBigEndian(reference, 1, 2);
        appendBigEndian(reference, m_primary, idSize);
        out += reference;
    }
    setBigEndian(out, 0, quint32(out.size()), 4);
    return out;
}

namespace {

// One item's iloc entry: one extent in the file.
void appendIlocEntry(QByteArray& entries, quint32 id, quint32 offset, quint32 length)
{
    // Four 2-byte fields, the item first and a 1 last, followed by a 4-byte offset and a 4-byte
    // length. That is 16 bytes, as ilocEntriesSize counts.
    for (const quint32 field : {id, 0u, 0u, 1u})
        appendBigEndian(entries, field, 2);
    appendBigEndian(entries, offset, 4);
    appendBigEndian(entries, length, 4);
}

} // namespace

QByteArray RebuiltMetadata::ilocEntries(quint32 mdatStart) const
{
    QByteArray entries;
    // The first item's bytes start just past the mdat header. Each later offset advances by the
    // previous item's length.
    quint32 offset = mdatStart + kMdatHeaderSize;
    if (m_thumbnail.id != 0) {
        appendIlocEntry(entries, m_thumbnail.id, offset, quint32(m_thumbnail.data.size()));
        offset += quint32(m_thumbnail.data.size());
    }
    for (int i = 0; i < m_items.size(); ++i) {
        const quint32 length = quint32(m_items[i].data.size());
        appendIlocEntry(entries, m_firstId + quint32(i), offset, length);
        offset += length;
    }
    return entries;
}

QByteArray RebuiltMetadata::mdat() const
{
    if (count() == 0)
        return QByteArray();
    // The thumbnail's bytes come first, in the same order in which ilocEntries assigns offsets.
    QByteArray data = m_thumbnail.data;
    for (const OwnMetadataItem& item : m_items)
        data += item.data;
    QByteArray box;
    appendBigEndian(box, quint32(kMdatHeaderSize + data.size()), 4);
    box.append("mdat", 4);
    return box + data;
}
