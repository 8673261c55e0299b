#include "damaged_remnants.h"

#include "box_at_tag.h"
#include "box_walk.h"
#include "engine/file_io/file_window.h"
#include "grid_photo.h"
#include "hevc_picture_size.h"
#include "hvcc_agreement.h"
#include "word_scan.h"

namespace {

constexpr quint32 kIspeSize = 20;
constexpr quint32 kOrientationSize = 9; // irot and imir: box header and one byte
// Larger boxes are no property box of a photo.
constexpr quint32 kMaxPropertiesSize = 1024 * 1024;

// Version 0 and flags 0.
bool plainFullBox(const QByteArray& box)
{
    return box.size() >= 12 && readBigEndian(box, 8, 4) == 0;
}

QSize ispeSize(const QByteArray& box)
{
    if (quint32(box.size()) != kIspeSize || !plainFullBox(box))
        return QSize();
    const quint32 width = readBigEndian(box, 12, 4);
    const quint32 height = readBigEndian(box, 16, 4);
    if (width == 0 || height == 0 || width > 0xFFFF || height > 0xFFFF)
        return QSize();
    return QSize(int(width), int(height));
}

// irot holds a rotation of 0 to 3 quarter turns, imir an axis of 0 or 1,
// in the low bits of their one byte.
bool orientationBox(const QByteArray& box, int largest)
{
    return quint32(box.size()) == kOrientationSize && quint8(box[8]) <= largest;
}

// The sizes and configurations of an ipco box that survived whole: its
// properties fill it to its end, so none of its image sizes or decoder
// configurations was lost and those it lacks are not the photo's, nor is a
// rotation or mirroring it lacks. A box damaged inside says nothing.
void addProperties(const QByteArray& ipco, DamagedRemnants* remnants)
{
    if (ipco.size() < 8 || !remnants->imageSizes.isEmpty())
        return;
    const QVector<BoxSpan> properties = childBoxes(ipco, 8, ipco.size());
    if (properties.isEmpty() || properties.last().end() != ipco.size())
        return;
    DamagedRemnants found;
    for (const BoxSpan& property : properties) {
        const QByteArray box = ipco.mid(property.start, property.size);
        const QByteArray type = box.mid(4, 4);
        if (type == "ispe" || type == "hvcC") {
            const QSize size = type == "ispe" ? ispeSize(box) : hvcCPictureSize(box);
            if (size.isEmpty())
                return; // damaged inside
            if (type == "ispe")
                found.imageSizes.append(size);
            else
                found.configs.append(box);
        } else if (type == "irot" || type == "imir") {
            QByteArray& kept = type == "irot" ? found.irot : found.imir;
            if (!orientationBox(box, type == "irot" ? 3 : 1))
                return;
            if (kept.isEmpty())
                kept = box;
        }
    }
    if (found.imageSizes.isEmpty() || found.configs.isEmpty())
        return;
    remnants->imageSizes = found.imageSizes;
    remnants->configs = found.configs;
    remnants->irot = found.irot;
    remnants->imir = found.imir;
    remnants->orientationKnown = true;
}

// An idat box that holds exactly a grid description: version 0, flags 0
// (16-bit sizes) or 1 (32-bit sizes).
void addGrid(const QByteArray& box, DamagedRemnants* remnants)
{
    const int flags = quint8(readBigEndian(box, 9, 1));
    const int sizeWidth = flags == 1 ? 4 : 2;
    if (remnants->grid || box.size() != 8 + 4 + 2 * sizeWidth || box[8] != 0 || flags > 1)
        return;
    const quint32 width = readBigEndian(box, 12, sizeWidth);
    const quint32 height = readBigEndian(box, 12 + sizeWidth, sizeWidth);
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return;
    remnants->grid = DamagedRemnants::Grid{quint8(box[10]) + 1, quint8(box[11]) + 1,
                                           QSize(int(width), int(height))};
}

// An irot or imir box found elsewhere, while no whole ipco box decided.
void addOrientation(const QByteArray& box, int largest, bool decided, QByteArray* kept)
{
    if (!decided && kept->isEmpty() && orientationBox(box, largest))
        *kept = box;
}

} // namespace

DamagedRemnants readDamagedRemnants(FileWindow& damaged)
{
    DamagedRemnants remnants;
    const quint32 size = quint32(qMin<qint64>(damaged.size(), 0xFFFFFFFF));
    const auto status = scanEachWord(damaged, 0, size,
        {fourCC("ipco"), fourCC("idat"), fourCC("irot"), fourCC("imir")}, true,
        [&](quint32 pos, quint32 word) {
            const QByteArray box = boxAtTag(damaged, pos, kMaxPropertiesSize);
            if (word == fourCC("ipco"))
                addProperties(box, &remnants);
            else if (word == fourCC("idat"))
                addGrid(box, &remnants);
            else if (word == fourCC("irot"))
                addOrientation(box, 3, remnants.orientationKnown, &remnants.irot);
            else
                addOrientation(box, 1, remnants.orientationKnown, &remnants.imir);
            return true;
        });
    remnants.stopped = status == WordScanHit::Stopped;
    return remnants;
}

namespace {

// False when the damaged file kept sizes of that kind and none is `size`;
// a size the sample does not give is no evidence either way.
bool keptOrUnknown(const QVector<QSize>& kept, QSize size)
{
    return kept.isEmpty() || size.isEmpty() || kept.contains(size);
}

} // namespace

bool remnantsContradict(const DamagedRemnants& remnants, const GridPhoto& sample)
{
    if (remnants.grid
        && (remnants.grid->rows != sample.rows || remnants.grid->columns != sample.columns
            || remnants.grid->outputSize != sample.outputSize))
        return true;
    return !keptOrUnknown(remnants.imageSizes, sample.tileSize)
        || !keptOrUnknown(remnants.imageSizes, sample.outputSize)
        || (!remnants.configs.isEmpty() && !sample.tileConfig.isEmpty()
            && agreeingConfig(remnants.configs, sample.tileConfig).isEmpty());
}

bool remnantsDescribeGrid(const DamagedRemnants& remnants)
{
    return remnants.grid || !remnants.imageSizes.isEmpty();
}

namespace {

// An ipma box whose entries no longer associate the properties `dropped`
// (indices from 1) with any item and whose entry for `item` also
// associates the properties `added`, marked essential; empty when there is
// something to add but the item has no entry or an index does not fit the
// box's index width.
QByteArray ipmaEdited(const QByteArray& ipma, quint32 item, const QVector<int>& added,
                      const QVector<int>& dropped)
{
    constexpr int kEntriesAt = 16;
    if (ipma.size() < kEntriesAt)
        return QByteArray();
    const int idSize = quint8(ipma[8]) < 1 ? 2 : 4;
    const int indexSize = (quint8(ipma[11]) & 1) != 0 ? 2 : 1;
    const quint32 indexMask = indexSize == 2 ? 0x7FFF : 0x7F;
    const quint32 essential = indexMask + 1;
    const quint32 entries = readBigEndian(ipma, 12, 4);
    QByteArray out = ipma.left(kEntriesAt);
    bool found = added.isEmpty();
    int pos = kEntriesAt;
    for (quint32 i = 0; i < entries && pos + idSize + 1 <= ipma.size(); ++i) {
        const int count = quint8(ipma[pos + idSize]);
        const int entrySize = idSize + 1 + count * indexSize;
        if (pos + entrySize > ipma.size())
            return QByteArray();
        QByteArray associations;
        for (int a = 0; a < count; ++a) {
            const quint32 association = readBigEndian(ipma, pos + idSize + 1 + a * indexSize, indexSize);
            if (!dropped.contains(int(association & indexMask)))
                appendBigEndian(associations, association, indexSize);
        }
        if (readBigEndian(ipma, pos, idSize) == item && !added.isEmpty()) {
            for (const int index : added) {
                if (quint32(index) > indexMask)
                    return QByteArray();
                appendBigEndian(associations, quint32(index) | essential, indexSize);
            }
            found = true;
        }
        const int kept = associations.size() / indexSize;
        if (kept > 255)
            return QByteArray();
        out += ipma.mid(pos, idSize) + char(kept) + associations;
        pos += entrySize;
    }
    return found ? withBoxSize(out + ipma.mid(pos)) : QByteArray();
}

} // namespace

QByteArray withDamagedOrientation(const QByteArray& iprp, const DamagedRemnants& remnants, quint32 primary)
{
    const BoxSpan ipco = childBox(iprp, 8, iprp.size(), "ipco");
    const BoxSpan ipma = childBox(iprp, 8, iprp.size(), "ipma");
    if (!ipco.size || !ipma.size)
        return iprp;
    // The sample's own irot and imir take the damaged file's values; those
    // the sample lacks are added and associated with the primary item. Where
    // the damaged file's whole properties hold none, the sample's are dropped
    // from every item.
    QByteArray properties = iprp.mid(ipco.start, ipco.size);
    QByteArray missing;
    QVector<int> added;
    QVector<int> dropped;
    int count = 0;
    for (const auto& [type, own] : {std::pair<const char*, const QByteArray*>{"irot", &remnants.irot},
                                    std::pair<const char*, const QByteArray*>{"imir", &remnants.imir}}) {
        bool present = false;
        count = 0;
        for (const BoxSpan& property : childBoxes(properties, 8, properties.size())) {
            ++count;
            if (properties.mid(property.start + 4, 4) != type)
                continue;
            present = true;
            if (own->isEmpty() && remnants.orientationKnown)
                dropped.append(count);
            else if (property.size == own->size())
                properties.replace(property.start, property.size, *own);
        }
        if (!own->isEmpty() && !present) {
            missing += *own;
            added.append(count + added.size() + 1);
        }
    }
    const QByteArray associations = ipmaEdited(iprp.mid(ipma.start, ipma.size), primary, added, dropped);
    if (!associations.isEmpty())
        properties = withBoxSize(properties + missing);
    return withChildrenReplaced(iprp, 8, [&](const QByteArray& child) {
        const QByteArray type = child.mid(4, 4);
        return type == "ipco" ? properties : type == "ipma" && !associations.isEmpty() ? associations : child;
    });
}
