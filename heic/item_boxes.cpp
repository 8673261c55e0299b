/*
 * Trims the item boxes of a HEIF meta box to a set of kept item ids, and drops properties that no
 * association uses. iinfWithItems, irefWithItems and iprpWithItems copy the box header and keep
 * only entries about kept items. Where the box has an entry count it is rewritten, and the box
 * size is always reset. iprpWithUsedProperties reads every ipma box's association indices, keeps
 * only the ipco properties they name, and renumbers the indices to match. In all four, a box whose
 * stored size differs from its byte length is returned unchanged.
 */
#include "item_boxes.h"

#include "box_walk.h"

namespace {

// Full box header: size, type, version and flags.
constexpr int kFullHeader = 12;

// Passes only when the first four bytes give exactly the box's own length and it holds at least
// `minimum` bytes, so 64-bit or zero size fields fail.
bool isFullBox(const QByteArray& box, int minimum)
{
    return box.size() >= minimum && readBigEndian(box, 0, 4) == quint32(box.size());
}

// Needed after each edit so the size field matches the rebuilt bytes.
void setBoxSize(QByteArray& box)
{
    setBigEndian(box, 0, quint32(box.size()), 4);
}

// The item an infe entry describes: 16 bits up to version 2, 32 from 3.
quint32 infeItemId(const QByteArray& iinf, const BoxSpan& infe)
{
    // The version is the byte after size and type; the id follows the full header.
    const int version = quint8(iinf[infe.start + 8]);
    return readBigEndian(iinf, infe.start + kFullHeader, version >= 3 ? 4 : 2);
}

// One reference box of iref (dimg, thmb, cdsc ...) with only the kept
// items; empty when it starts from another item or keeps no target.
QByteArray referenceWithItems(const QByteArray& iref, const BoxSpan& ref, int idSize,
                              const KeptItems& kept)
{
    // Layout: 8-byte header, the from id, a 2-byte count, then the targets.
    const int fromPos = ref.start + 8;
    const int countPos = fromPos + idSize;
    if (countPos + 2 > ref.start + ref.size || !kept.contains(readBigEndian(iref, fromPos, idSize)))
        return QByteArray();
    const int listed = int(readBigEndian(iref, countPos, 2));
    // Caps the loop at the targets that lie inside the box; e.g. a 20-byte box with 2-byte ids has
    // its count at offset 10 and room for (20-10-2)/2 = 4.
    const int fitting = (ref.start + ref.size - countPos - 2) / idSize;
    QByteArray targets;
    int count = 0;
    for (int i = 0; i < qMin(listed, fitting); ++i) {
        const quint32 id = readBigEndian(iref, countPos + 2 + i * idSize, idSize);
        if (kept.contains(id)) {
            appendBigEndian(targets, id, idSize);
            ++count;
        }
    }
    if (count == 0)
        return QByteArray();
    // Copies size, type and from id; the size is reset below.
    QByteArray out = iref.mid(ref.start, 8 + idSize);
    appendBigEndian(out, quint32(count), 2);
    out += targets;
    setBoxSize(out);
    return out;
}

// An ipma box with the associations of the kept items only.
QByteArray ipmaWithItems(const QByteArray& ipma, const KeptItems& kept)
{
    constexpr int kEntriesAt = kFullHeader + 4;
    if (!isFullBox(ipma, kEntriesAt))
        return ipma;
    const int version = quint8(ipma[8]);
    // Bit 0 of the flags selects 2-byte property indices.
    const bool wideIndex = (quint8(ipma[11]) & 1) != 0;
    const int idSize = version < 1 ? 2 : 4;
    const int indexSize = wideIndex ? 2 : 1;
    const quint32 entries = readBigEndian(ipma, kFullHeader, 4);
    QByteArray out = ipma.left(kEntriesAt);
    quint32 keptEntries = 0;
    int pos = kEntriesAt;
    // An entry is id, count byte and count indices, e.g. 2+1+3 = 6 bytes; a truncated entry ends
    // the loop and the count is rewritten to the kept ones.
    for (quint32 i = 0; i < entries && pos + idSize + 1 <= ipma.size(); ++i) {
        const quint32 id = readBigEndian(ipma, pos, idSize);
        const int count = quint8(ipma[pos + idSize]);
        const int entrySize = idSize + 1 + count * indexSize;
        if (pos + entrySize > ipma.size())
            break;
        if (kept.contains(id)) {
            out += ipma.mid(pos, entrySize);
            ++keptEntries;
        }
        pos += entrySize;
    }
    setBigEndian(out, kFullHeader, keptEntries, 4);
    setBoxSize(out);
    return out;
}

} // namespace

QByteArray iinfWithItems(const QByteArray& iinf, const KeptItems& kept)
{
    if (!isFullBox(iinf, kFullHeader + 2))
        return iinf;
    // Version 0 stores a 16-bit entry count, later versions 32 bits.
    const int countSize = quint8(iinf[8]) == 0 ? 2 : 4;
    const int entriesAt = kFullHeader + countSize;
    if (iinf.size() < entriesAt)
        return iinf;
    QByteArray out = iinf.left(entriesAt);
    quint32 count = 0;
    for (const BoxSpan& entry : childBoxes(iinf, entriesAt, iinf.size())) {
        const bool infe = iinf.mid(entry.start + 4, 4) == "infe";
        // Non-infe children are kept uncounted; an infe too short for a 16-bit id is dropped.
        if (infe && (entry.size < kFullHeader + 2 || !kept.contains(infeItemId(iinf, entry))))
            continue;
        out += iinf.mid(entry.start, entry.size);
        count += infe ? 1 : 0;
    }
    setBigEndian(out, kFullHeader, count, countSize);
    setBoxSize(out);
    return out;
}

QByteArray irefWithItems(const QByteArray& iref, const KeptItems& kept)
{
    if (!isFullBox(iref, kFullHeader))
        return iref;
    const int idSize = quint8(iref[8]) == 0 ? 2 : 4;
    QByteArray out = iref.left(kFullHeader);
    // A reference with no kept source or targets comes back empty and so disappears.
    for (const BoxSpan& ref : childBoxes(iref, kFullHeader, iref.size()))
        out += referenceWithItems(iref, ref, idSize, kept);
    setBoxSize(out);
    return out;
}

QByteArray iprpWithItems(const QByteArray& iprp, const KeptItems& kept)
{
    if (iprp.size() < 8 || readBigEndian(iprp, 0, 4) != quint32(iprp.size()))
        return iprp;
    QByteArray out = iprp.left(8);
    for (const BoxSpan& child : childBoxes(iprp, 8, iprp.size())) {
        const QByteArray box = iprp.mid(child.start, child.size);
        // Only ipma is filtered here; ipco keeps all its properties.
        out += box.mid(4, 4) == "ipma" ? ipmaWithItems(box, kept) : box;
    }
    setBoxSize(out);
    return out;
}

namespace {

// The property indices (from 1) of an ipma box's associations, in order,
// each with its essential bit; none when an entry runs past the box.
struct Associations {
    // Set only when the entries fill the box exactly.
    bool readable = false;
    int indexSize = 1;
    // Raw values, essential bit included, in file order.
    QVector<quint32> indices;
};

Associations associationsOf(const QByteArray& ipma)
{
    constexpr int kEntriesAt = kFullHeader + 4;
    Associations found;
    if (!isFullBox(ipma, kEntriesAt))
        return found;
    const int idSize = quint8(ipma[8]) < 1 ? 2 : 4;
    found.indexSize = (quint8(ipma[11]) & 1) != 0 ? 2 : 1;
    const quint32 entries = readBigEndian(ipma, kFullHeader, 4);
    int pos = kEntriesAt;
    for (quint32 i = 0; i < entries; ++i) {
        if (pos + idSize + 1 > ipma.size())
            return found;
        const int count = quint8(ipma[pos + idSize]);
        pos += idSize + 1;
        if (pos + count * found.indexSize > ipma.size())
            return found;
        for (int a = 0; a < count; ++a, pos += found.indexSize)
            found.indices.append(readBigEndian(ipma, pos, found.indexSize));
    }
    // Trailing bytes make the box unreadable, and the caller then leaves iprp alone.
    found.readable = pos == ipma.size();
    return found;
}

// The ipma box with each association's index replaced by `renumbered`'s
// entry for it, the essential bit kept.
QByteArray ipmaRenumbered(QByteArray ipma, const Associations& associations, const QVector<int>& renumbered)
{
    // Walks entries in the same order as associationsOf, so `next` lines up with the stored
    // indices.
    const int idSize = quint8(ipma[8]) < 1 ? 2 : 4;
    // The top bit is the essential flag; e.g. a 1-byte 0x83 is index 3, and with renumbered[3] = 2
    // it becomes 0x82.
    const quint32 indexMask = associations.indexSize == 2 ? 0x7FFF : 0x7F;
    int pos = kFullHeader + 4;
    int next = 0;
    while (next < associations.indices.size()) {
        const int count = quint8(ipma[pos + idSize]);
        pos += idSize + 1;
        for (int a = 0; a < count; ++a, ++next, pos += associations.indexSize) {
            const quint32 association = associations.indices[next];
            const quint32 index = association & indexMask;
            // QVector::value gives 0 for an index past the vector, so out-of-range indices become
            // 0.
            setBigEndian(ipma, pos, (association & ~indexMask) | quint32(renumbered.value(int(index))),
                         associations.indexSize);
        }
    }
    return ipma;
}

} // namespace

QByteArray iprpWithUsedProperties(const QByteArray& iprp)
{
    if (iprp.size() < 8 || readBigEndian(iprp, 0, 4) != quint32(iprp.size()))
        return iprp;
    const BoxSpan ipcoSpan = childBox(iprp, 8, iprp.size(), "ipco");
    const QByteArray ipco = iprp.mid(ipcoSpan.start, ipcoSpan.size);
    const QVector<BoxSpan> properties = childBoxes(ipco, 8, ipco.size());
    // The properties must fill ipco exactly; otherwise nothing is changed.
    if (properties.isEmpty() || properties.last().end() != ipco.size())
        return iprp;
    // Slot 0 stands for no property and is never counted.
    QVector<bool> used(properties.size() + 1, false);
    QVector<Associations> ipmas;
    for (const BoxSpan& child : childBoxes(iprp, 8, iprp.size())) {
        if (iprp.mid(child.start + 4, 4) != "ipma")
            continue;
        ipmas.append(associationsOf(iprp.mid(child.start, child.size)));
        if (!ipmas.last().readable)
            return iprp;
        const quint32 indexMask = ipmas.last().indexSize == 2 ? 0x7FFF : 0x7F;
        for (const quint32 association : ipmas.last().indices) {
            // Indices past the last property mark nothing.
            if ((association & indexMask) <= quint32(properties.size()))
                used[int(association & indexMask)] = true;
        }
    }
    // Without an ipma box nothing says which properties are used.
    if (ipmas.isEmpty())
        return iprp;
    // Index 0 means no property; the others count the kept ones from 1.
    QVector<int> renumbered(properties.size() + 1, 0);
    QByteArray keptProperties = ipco.left(8);
    int kept = 0;
    // E.g. four properties with 2 and 4 used give renumbered[2] = 1 and renumbered[4] = 2, all
    // others 0.
    for (int index = 1; index <= properties.size(); ++index) {
        if (!used[index])
            continue;
        keptProperties += ipco.mid(properties[index - 1].start, properties[index - 1].size);
        renumbered[index] = ++kept;
    }
    // Pairs each ipma child, in order, with the Associations read from it above.
    int ipmaIndex = 0;
    return withChildrenReplaced(iprp, 8, [&](const QByteArray& child) {
        const QByteArray type = child.mid(4, 4);
        if (type == "ipco")
            return withBoxSize(keptProperties);
        return type == "ipma" ? ipmaRenumbered(child, ipmas[ipmaIndex++], renumbered) : child;
    });
}
