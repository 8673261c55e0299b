/*
 * Recovers what survives of a damaged HEIC's item description. It scans every word of the file for
 * box tags and for Exif and XMP block starts, then takes, for each of pitm, iinf, iloc and iref,
 * the first candidate that reads as a whole box and passes its structure check. Tags inside free
 * or skip boxes already met earlier in the scan are skipped. Exif and XMP starts are recorded only
 * after their headers check out. Helpers further down read item references and item entries out of
 * the chosen boxes.
 */
#include "surviving_description.h"

#include "box_at_tag.h"
#include "box_walk.h"
#include "engine/file_io/file_window.h"
#include "exif_block.h"
#include "item_locations.h"
#include "word_scan.h"

namespace {

constexpr int kFullHeader = 12;
// Larger boxes are no description of a photo.
constexpr quint32 kMaxDescriptionBox = 4 * 1024 * 1024;
// A photo has one box of each kind and one Exif and XMP block; a few more
// tags are words of the data or boxes damaged inside.
constexpr int kMostCandidates = 8;
// Padding boxes remembered; nested ones are not counted.
constexpr int kMostPaddingBoxes = 64;

const QByteArray kPacketBegin = QByteArrayLiteral("<?xpacket begin");
const QByteArray kBareXmp = QByteArrayLiteral("<x:xmpmeta");

// Half-open range [start, end) of file positions.
struct Span {
    quint32 start = 0;
    quint32 end = 0;
    bool holds(quint32 pos) const { return pos >= start && pos < end; }
};

// Tag positions of each kind of box, outside padding boxes, in file order.
struct Candidates {
    // Tag positions, each list capped at kMostCandidates. A tag lies 4 bytes past its box's start.
    QVector<quint32> pitm, iinf, iloc, iref;
    QVector<Span> padding;
};

bool inPadding(const Candidates& found, quint32 pos)
{
    for (const Span& span : found.padding) {
        if (span.holds(pos))
            return true;
    }
    return false;
}

void addPadding(FileWindow& damaged, quint32 tag, Candidates* found)
{
    // The box starts 4 bytes before its tag, at its size field. For example, tag 104 with size 32
    // covers [100, 132). Sizes below 8, including 0 and 1, are not remembered, and neither are
    // boxes running past the file's end.
    const quint32 size = damaged.be32(qint64(tag) - 4);
    if (tag < 4 || size < 8 || qint64(tag) - 4 + size > damaged.size() || found->padding.size() >= kMostPaddingBoxes)
        return;
    found->padding.append({tag - 4, tag - 4 + size});
}

void addCandidate(quint32 pos, QVector<quint32>* positions)
{
    // Candidates past the cap are dropped. The first ones in file order are kept.
    if (positions->size() < kMostCandidates)
        positions->append(pos);
}

// A block's header, once it has shown to be one.
void addBlockStart(quint32 pos, bool header, QVector<quint32>* starts)
{
    if (header && starts->size() < kMostCandidates)
        starts->append(pos);
}

bool bytesAt(FileWindow& damaged, quint32 pos, const QByteArray& expected)
{
    QByteArray bytes(expected.size(), '\0');
    damaged.read(pos, bytes.data(), std::size_t(bytes.size()));
    return bytes == expected;
}

bool exifMarkerIn(FileWindow& damaged, quint32 pos)
{
    // Reads enough bytes for the marker and the header that follows it, so that exifMarkerAt can
    // check more than the tag alone.
    QByteArray bytes(kExifMarkerAndHeaderSize, '\0');
    damaged.read(pos, bytes.data(), std::size_t(bytes.size()));
    return exifMarkerAt(bytes, 0);
}

bool pitmWellFormed(const QByteArray& box)
{
    const int version = quint8(readBigEndian(box, 8, 1));
    // Version 0 gives a 12-byte header plus a 2-byte item number, 14 bytes in all. Other versions
    // use a 4-byte number, 16 bytes in all. Item 0 names no primary item.
    return box.size() == (version == 0 ? 14 : 16) && readBigEndian(box, kFullHeader, version == 0 ? 2 : 4) != 0;
}

// Its entries fill it exactly, all are infe boxes, and it counts them.
bool iinfWellFormed(const QByteArray& box)
{
    const int countSize = quint8(readBigEndian(box, 8, 1)) == 0 ? 2 : 4;
    const int entriesAt = kFullHeader + countSize;
    if (box.size() < entriesAt)
        return false;
    const QVector<BoxSpan> entries = childBoxes(box, entriesAt, box.size());
    // Any trailing bytes that childBoxes does not read as a box leave end short of the box size,
    // and the box is rejected.
    const int end = entries.isEmpty() ? entriesAt : entries.last().end();
    for (const BoxSpan& entry : entries) {
        if (box.mid(entry.start + 4, 4) != "infe")
            return false;
    }
    return end == box.size() && readBigEndian(box, kFullHeader, countSize) == quint32(entries.size());
}

bool ilocWellFormed(const QByteArray& box)
{
    // The box is accepted when at least one item's location could be read in full.
    return !itemLocations(box, BoxSpan{0, box.size()}).isEmpty();
}

bool irefWellFormed(const QByteArray& box)
{
    if (box.size() < kFullHeader)
        return false;
    const QVector<BoxSpan> references = childBoxes(box, kFullHeader, box.size());
    // The references must fill the box exactly, as in iinfWellFormed. No count is checked here.
    return (references.isEmpty() ? kFullHeader : references.last().end()) == box.size();
}

// The first of the boxes whose tags lie at `tags` that is whole and passes
// `wellFormed`; empty when none does. False on a stop.
bool firstWholeBox(FileWindow& damaged, const QVector<quint32>& tags, bool (*wellFormed)(const QByteArray&),
                   const std::function<bool()>& stopRequested, QByteArray* chosen)
{
    for (const quint32 tag : tags) {
        // The stop is checked before each box read, so a long list of candidates can be cut short.
        if (stopRequested())
            return false;
        const QByteArray box = boxAtTag(damaged, tag, kMaxDescriptionBox);
        if (!box.isEmpty() && wellFormed(box)) {
            *chosen = box;
            return true;
        }
    }
    return true;
}

} // namespace

std::optional<SurvivingDescription> readSurvivingDescription(FileWindow& damaged,
                                                             const std::function<bool()>& stopRequested)
{
    SurvivingDescription description;
    Candidates found;
    // Positions are 32-bit, so a file larger than 4 GiB is scanned only up to that point.
    const quint32 size = quint32(qMin<qint64>(damaged.size(), 0xFFFFFFFF));
    const auto status = scanEachWord(damaged, 0, size,
        {fourCC("pitm"), fourCC("iinf"), fourCC("iloc"), fourCC("iref"), fourCC("free"), fourCC("skip"),
         fourCC("Exif"), fourCC("<?xp"), fourCC("<x:x")},
        stopRequested, [&](quint32 pos, quint32 word) {
            // Because the scan runs in file order, only padding boxes whose tags came earlier
            // filter a position.
            if (inPadding(found, pos))
                return true;
            if (word == fourCC("free") || word == fourCC("skip"))
                addPadding(damaged, pos, &found);
            else if (word == fourCC("pitm"))
                addCandidate(pos, &found.pitm);
            else if (word == fourCC("iinf"))
                addCandidate(pos, &found.iinf);
            else if (word == fourCC("iloc"))
                addCandidate(pos, &found.iloc);
            else if (word == fourCC("iref"))
                addCandidate(pos, &found.iref);
            else if (word == fourCC("Exif"))
                addBlockStart(pos, exifMarkerIn(damaged, pos), &description.exifMarkers);
            else
                addBlockStart(pos, bytesAt(damaged, pos, word == fourCC("<?xp") ? kPacketBegin : kBareXmp),
                              &description.xmpStarts);
            return true;
        });
    QByteArray pitm;
    // The boxes are chosen in order, and the chain stops at the first stop request. A kind with no
    // passing candidate is left empty and is not treated as a failure.
    if (status == WordScanHit::Stopped || !firstWholeBox(damaged, found.pitm, pitmWellFormed, stopRequested, &pitm)
        || !firstWholeBox(damaged, found.iinf, iinfWellFormed, stopRequested, &description.iinf)
        || !firstWholeBox(damaged, found.iloc, ilocWellFormed, stopRequested, &description.iloc)
        || !firstWholeBox(damaged, found.iref, irefWellFormed, stopRequested, &description.iref))
        return std::nullopt;
    if (!pitm.isEmpty())
        description.primary = readBigEndian(pitm, kFullHeader, quint8(pitm[8]) == 0 ? 2 : 4);
    return description;
}

QVector<quint32> itemsReferringTo(const QByteArray& iref, const char* type, quint32 target)
{
    QVector<quint32> items;
    if (iref.size() < kFullHeader)
        return items;
    const int idSize = quint8(iref[8]) == 0 ? 2 : 4;
    for (const BoxSpan& reference : childBoxes(iref, kFullHeader, iref.size())) {
        // Each reference holds, after its 8-byte header, the from-item, a 2-byte count, then the
        // to-items.
        const int countAt = reference.start + 8 + idSize;
        if (iref.mid(reference.start + 4, 4) != type || countAt + 2 > reference.end())
            continue;
        const int listed = int(readBigEndian(iref, countAt, 2));
        // Caps the count read from the box at what the reference's own bytes hold. For example, a
        // 14-byte reference with 2-byte numbers has room for (14 − 10 − 2) / 2 = 1 item.
        const int fitting = (reference.end() - countAt - 2) / idSize;
        for (int i = 0; i < qMin(listed, fitting); ++i) {
            if (readBigEndian(iref, countAt + 2 + i * idSize, idSize) == target) {
                items.append(readBigEndian(iref, reference.start + 8, idSize));
                // A from-item is added once per reference box, however many times it lists the
                // target.
                break;
            }
        }
    }
    return items;
}

QVector<ItemEntry> itemEntries(const QByteArray& iinf)
{
    QVector<ItemEntry> entries;
    const int countSize = quint8(readBigEndian(iinf, 8, 1)) == 0 ? 2 : 4;
    for (const BoxSpan& infe : childBoxes(iinf, kFullHeader + countSize, iinf.size())) {
        const QByteArray box = iinf.mid(infe.start, infe.size);
        const int version = quint8(readBigEndian(box, 8, 1));
        // Only infe versions 2 and 3 carry an item type. Other versions are skipped without ending
        // the walk.
        if (box.mid(4, 4) != "infe" || version < 2 || version > 3)
            continue;
        const int idSize = version == 2 ? 2 : 4;
        // The type follows the item number and a 2-byte protection index. With version 2 that is
        // offset 12 + 2 + 2 = 16.
        const int typeAt = kFullHeader + idSize + 2;
        ItemEntry entry{readBigEndian(box, kFullHeader, idSize), box.mid(typeAt, 4), QByteArray()};
        if (entry.type == "mime") {
            // A mime entry's null-terminated name comes first, then its null-terminated content
            // type. If either terminator is missing, the content type stays empty.
            const int nameEnd = box.indexOf('\0', typeAt + 4);
            const int contentEnd = nameEnd < 0 ? -1 : box.indexOf('\0', nameEnd + 1);
            entry.contentType = contentEnd < 0 ? QByteArray() : box.mid(nameEnd + 1, contentEnd - nameEnd - 1);
        }
        entries.append(entry);
    }
    return entries;
}
