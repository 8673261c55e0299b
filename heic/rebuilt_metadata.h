#pragma once

#include "own_metadata.h"
#include "own_thumbnail.h"

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// The damaged photo's own thumbnail, Exif and XMP items as its rebuilt file
// carries them, numbered on from firstId: the thumbnail first where it has
// one, as the thumbnail of the primary item (a thmb reference) with its own
// properties, then each metadata item describing the primary item (a cdsc
// reference); their bytes in an mdat box of their own. The thumbnail is left
// out where its properties do not fit the rebuilt file's iprp box, and
// metadata items whose numbers would pass the 16-bit item numbers of the
// new iloc box.
class RebuiltMetadata {
public:
    RebuiltMetadata(QVector<OwnMetadataItem> items, OwnThumbnail thumbnail, quint32 firstId, quint32 primary,
                    const QByteArray& iprp);

    // The iinf box with an entry for each item added, its count updated;
    // unchanged when it is no whole iinf box.
    QByteArray withEntries(const QByteArray& iinf) const;
    // The iref box with each item's reference added; a new iref box when
    // there is none.
    QByteArray withReferences(const QByteArray& iref) const;
    // The iprp box with the thumbnail's properties added and associated.
    QByteArray withProperties(const QByteArray& iprp) const;

    // The items the iloc box locates in the mdat box, the thumbnail included.
    int count() const { return m_items.size() + (m_thumbnail.found ? 1 : 0); }
    // Size of their entries in the iloc box: 16 bytes each.
    quint32 ilocEntriesSize() const { return 16u * quint32(count()); }
    // Their iloc entries for the mdat box at mdatStart.
    QByteArray ilocEntries(quint32 mdatStart) const;
    // The mdat box of the items' bytes; empty when there are none.
    QByteArray mdat() const;

private:
    // The number of the i-th metadata item.
    quint32 itemId(int i) const { return m_firstId + (m_thumbnail.found ? 1u : 0u) + quint32(i); }

    QVector<OwnMetadataItem> m_items;
    OwnThumbnail m_thumbnail;
    quint32 m_firstId;
    quint32 m_primary;
};
