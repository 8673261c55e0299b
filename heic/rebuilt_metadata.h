#pragma once

#include "own_metadata.h"
#include "own_thumbnail.h"

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// The damaged photo's own Exif and XMP items as its rebuilt file carries
// them: numbered on from firstId, each describing the primary item (a cdsc
// reference), their bytes in an mdat box of their own, after those of the
// photo's own thumbnail (whose entry and references the kept item boxes
// hold) where it has one. Items whose numbers would pass the 16-bit item
// numbers of the new iloc box are left out.
class RebuiltMetadata {
public:
    RebuiltMetadata(QVector<OwnMetadataItem> items, OwnThumbnail thumbnail, quint32 firstId, quint32 primary);

    // The iinf box with an entry for each item added, its count updated;
    // unchanged when it is no whole iinf box.
    QByteArray withEntries(const QByteArray& iinf) const;
    // The iref box with each item's cdsc reference added; a new iref box
    // when there is none.
    QByteArray withReferences(const QByteArray& iref) const;

    // The items the iloc box locates in the mdat box, the thumbnail included.
    quint32 thumbnailId() const { return m_thumbnail.id; }
    int count() const { return m_items.size() + (m_thumbnail.id != 0 ? 1 : 0); }
    // Size of their entries in the iloc box: 16 bytes each.
    quint32 ilocEntriesSize() const { return 16u * quint32(count()); }
    // Their iloc entries for the mdat box at mdatStart.
    QByteArray ilocEntries(quint32 mdatStart) const;
    // The mdat box of the items' bytes; empty when there are none.
    QByteArray mdat() const;

private:
    QVector<OwnMetadataItem> m_items;
    OwnThumbnail m_thumbnail;
    quint32 m_firstId;
    quint32 m_primary;
};
