#include "crafted_exif.h"
#include "engine/file_io/file_window.h"
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "heic/heic_state.h"
#include "heic/own_metadata.h"
#include "heic/surviving_description.h"
#include "heic_boxes.h"
#include "heic_metadata_blocks.h"
#include "heic_photo.h"
#include "heic_run.h"
#include "heic_sample_repair.h"
#include "program_output.h"
#include "temp_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>
#include <functional>

// The search of a damaged HEIC for its own Exif and XMP, and the file its
// rebuild writes: one item of each kind, the photo's own, however many
// entries name blocks and wherever padding holds more; a stop ends the
// search; the rebuilt file describes only the items it holds, so its image
// size is its grid's; XMP is found by its own packet where its boxes are
// lost; a sample of the same camera is not refused for lacking a thumbnail
// and an Exif item, nor, where the photo's description is lost, a sample of
// a camera-like scene's own grid. The photos are grids of tiles that heif-enc coded, with
// Exif blocks made here. The crafted photos are mdat-first: their meta box
// ends the file, so entries added to it move no data.
class HeicMetadataSearchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchKeepsOnlyOwnBlocks_data();
    void searchKeepsOnlyOwnBlocks();
    void stopEndsSearch_data();
    void stopEndsSearch();
    void rebuiltImageSizeIsGridSize_data();
    void rebuiltImageSizeIsGridSize();
    void xmpFoundByItsPacket_data();
    void xmpFoundByItsPacket();
    void sampleWithoutThumbnailAndExifFits_data();
    void sampleWithoutThumbnailAndExifFits();
    void cameraLikeSceneConfirmsItsGrid_data();
    void cameraLikeSceneConfirmsItsGrid();
};

namespace {

using O = HeicBoxLayout;

constexpr quint32 kExifItem = 51;
constexpr quint32 kThumbItem = 50;
constexpr quint32 kGridItem = 49;

const QByteArray kOwnMake = "Pictavo Own Camera";
const QByteArray kOtherMake = "Pictavo Other Camera";
const QByteArray kModel = "Model 7";

const QByteArray kXmpPacket = QByteArrayLiteral(
    "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
    "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
    "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Pier in fog</rdf:li></rdf:Alt></dc:title>"
    "</rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>");
const QByteArray kBareXmp = QByteArrayLiteral(
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
    "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"4\"/>"
    "</rdf:RDF></x:xmpmeta>");

quint32 readBe(const QByteArray& bytes, int pos, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | quint8(bytes[pos + i]);
    return value;
}

void setBe(QByteArray& bytes, int pos, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[pos + i] = char(value >> (8 * (width - 1 - i)));
}

QByteArray withSize(QByteArray box)
{
    setBe(box, 0, quint32(box.size()), 4);
    return box;
}

// An iloc entry of version 1 with 4-byte offsets and lengths, its data in
// the file or (method 1) in idat.
QByteArray ilocEntry(quint32 id, quint32 offset, quint32 length, quint32 method = 0)
{
    QByteArray entry;
    for (const quint32 field : {id, method, 0u, 1u})
        appendBe(entry, field, 2);
    appendBe(entry, offset, 4);
    appendBe(entry, length, 4);
    return entry;
}

// The file with the meta box's children of those types replaced by what
// `edit` makes of them, the meta box's size set anew.
QByteArray withMetaChildren(const QByteArray& file, const std::function<QByteArray(const BoxRef&)>& edit)
{
    const FoundBox meta = findBox(file, "meta");
    QByteArray body = file.mid(meta.start, 12);
    for (const BoxRef& child : walkBoxes(file, meta.start + 12, meta.start + meta.size))
        body += edit(child);
    return file.left(meta.start) + withSize(body) + file.mid(meta.start + meta.size);
}

// The mdat-first photo with `count` more Exif entries in its iinf box, from
// item 52 on, each located at the extent given.
QByteArray withExtraExifEntries(const QByteArray& file, int count, quint32 offset, quint32 length)
{
    return withMetaChildren(file, [&](const BoxRef& child) {
        QByteArray box = file.mid(child.start, int(child.size));
        if (child.type == "iinf") {
            setBe(box, 12, readBe(box, 12, 2) + quint32(count), 2);
            for (int i = 0; i < count; ++i)
                box += infeBox(kExifItem + 1 + quint32(i), "Exif", false);
        } else if (child.type == "iloc") {
            setBe(box, 14, readBe(box, 14, 2) + quint32(count), 2);
            for (int i = 0; i < count; ++i)
                box += ilocEntry(kExifItem + 1 + quint32(i), offset, length);
        }
        return withSize(box);
    });
}

// The extent of item 51 in the photo's iloc box.
IlocItem metadataExtent(const QByteArray& file)
{
    const FoundBox iloc = findBox(file, "iloc");
    for (const IlocItem& item : readIloc(file, {iloc.start, quint32(iloc.size), "iloc"}).items) {
        if (item.id == kExifItem)
            return item;
    }
    return IlocItem();
}

// A free box appended after the photo's meta box, as padding after all else,
// that holds an item entry box and an item location box naming an Exif item
// of another camera, and that item's block.
QByteArray withPaddingHoldingExif(const QByteArray& file)
{
    const QByteArray block = craftedExifItem(kOtherMake, kModel);
    QByteArray entries;
    appendBe(entries, 1, 2);
    const QByteArray iinf = isoFullBox("iinf", 0, 0, entries + infeBox(60, "Exif", false));
    // The block follows the free box's header, the iinf box and the iloc box (16 + 16 bytes).
    const quint32 blockAt = quint32(file.size() + 8 + iinf.size() + 32);
    QByteArray locations = QByteArray::fromHex("4400");
    appendBe(locations, 1, 2);
    const QByteArray iloc = isoFullBox("iloc", 1, 0, locations + ilocEntry(60, blockAt, quint32(block.size())));
    return file + isoBox("free", iinf + iloc + block);
}

struct Rebuilt {
    QString path; // empty when nothing was listed
    bool mismatch = false;
};

// Advance Repair with a sample of the same camera (another picture in the
// same grid), as the results list runs it.
Rebuilt rebuildWithSample(const QString& path, O order, const HeicGridShape& shape)
{
    const QString sample = writeHeicFixture(QStringLiteral("sample.HEIC"), madeHeicPhoto(order, 2, shape));
    const SampleRepair outcome = repairWithSample(path, sample);
    return {outcome.listed ? heicOutputPath(outcome.name) : QString(), outcome.mismatch};
}

// The repair without a sample, as the normal run does it.
QString rebuildWithoutSample(const QString& path)
{
    jpg_repair repair;
    if (!repair.CheckHeic(path))
        return QString();
    const QString name = repair.RebuildHeic(path);
    return repair.CopyHevcData(name) ? heicOutputPath(name) : QString();
}

// The file's start up to the first item's data zeroed: the ftyp box and
// the mdat box's header of an mdat-first photo, the ftyp box and the meta
// box's header and handler of a meta-first one.
QByteArray withStartZeroed(const QByteArray& file, O order)
{
    const int length = order == O::MdatFirst ? 32 : 64;
    return QByteArray(length, '\0') + file.mid(length);
}

QString exiftoolMake(const QString& path, QString* error)
{
    return QString::fromUtf8(programOutput(QStringLiteral("exiftool"),
                                           {QStringLiteral("-s3"), QStringLiteral("-f"), QStringLiteral("-Make"), path},
                                           error)).trimmed();
}

} // namespace

void HeicMetadataSearchTest::init()
{
    resetHeicTestState();
}

void HeicMetadataSearchTest::cleanup()
{
    discardHeicRun();
}

void HeicMetadataSearchTest::searchKeepsOnlyOwnBlocks_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("metaLost");
    QTest::addColumn<QByteArray>("keptMake"); // the Exif block's make kept, empty for none
    QTest::newRow("4000 more Exif entries naming the photo's block: its block once")
        << QStringLiteral("many entries") << false << kOwnMake;
    QTest::newRow("8 MB block named by 40 more entries: the block once")
        << QStringLiteral("large block") << false << kOwnMake;
    QTest::newRow("Exif entries and block in padding after the data: the photo's own")
        << QStringLiteral("padding") << false << kOwnMake;
    QTest::newRow("Exif block in padding, meta box lost: the one block in the data")
        << QStringLiteral("padding") << true << kOwnMake;
    QTest::newRow("photo without Exif, Exif entries and block in padding: none")
        << QStringLiteral("padding, photo without Exif") << false << QByteArray();
}

void HeicMetadataSearchTest::searchKeepsOnlyOwnBlocks()
{
    QFETCH(QString, fixture);
    QFETCH(bool, metaLost);
    QFETCH(QByteArray, keptMake);
    const bool large = fixture == QLatin1String("large block");
    const QByteArray own = craftedExifItem(kOwnMake, kModel, large ? 8 * 1024 * 1024 : 0);
    const HeicMetadataItem item = fixture.contains(QLatin1String("without Exif"))
        ? HeicMetadataItem{"mime", kXmpPacket} : HeicMetadataItem{"Exif", own};
    const HeicPhoto photo = makeHeicPhoto(O::MdatFirst, 1, HeicGridShape(), item);
    QVERIFY2(photo.error.isEmpty(), qPrintable(photo.error));
    const IlocItem extent = metadataExtent(photo.bytes);
    QByteArray bytes = photo.bytes;
    if (fixture == QLatin1String("many entries"))
        bytes = withExtraExifEntries(bytes, 4000, extent.offset, extent.length);
    else if (large)
        bytes = withExtraExifEntries(bytes, 40, extent.offset, extent.length);
    else
        bytes = withPaddingHoldingExif(bytes);
    if (metaLost)
        bytes = withPayloadZeroed(bytes, "meta", 8);
    bytes = withStartZeroed(bytes, O::MdatFirst);
    const QString path = writeHeicFixture(QStringLiteral("IMG_20.HEIC"), bytes);
    QVERIFY2(decodeHeicInProcess(path).isNull(), "the damage leaves a photo libheif opens");
    QVERIFY2(bytes.count(kOtherMake) == (fixture.startsWith(QLatin1String("padding")) ? 1 : 0),
             "the fixture does not hold the other camera's block as its row says");

    const Rebuilt rebuilt = rebuildWithSample(path, O::MdatFirst, HeicGridShape());
    QVERIFY2(!rebuilt.path.isEmpty(), "the photo rebuilt from the sample is not listed");
    QCOMPARE(decodeHeicInProcess(rebuilt.path), decodeHeicInProcess(writeHeicFixture(
        QStringLiteral("original.heic"), photo.bytes)));
    const HeicMetadataBlocks found = heicMetadataBlocks(rebuilt.path);
    QCOMPARE(found.exif, keptMake.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{own});
    // The block is carried once: the rebuilt file is no larger than the
    // damaged one.
    QVERIFY(QFileInfo(rebuilt.path).size() < bytes.size());
    QString error;
    QCOMPARE(exiftoolMake(rebuilt.path, &error), keptMake.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(keptMake));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void HeicMetadataSearchTest::stopEndsSearch_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("stopAt"); // the poll that answers the stop: 1, the middle one, or the last (-1)
    for (const char* fixture : {"many entries", "large block", "meta box lost"}) {
        for (const int stopAt : {1, 0, -1}) {
            QTest::addRow("%s, stop at the %s poll", fixture, stopAt == 1 ? "first" : stopAt == 0 ? "middle" : "last")
                << QString::fromLatin1(fixture) << stopAt;
        }
    }
}

// The search asks for a stop before each block of the file it scans and
// each box or block it reads; a stop at any of those ends it with nothing
// found, so the rebuild writes nothing and the photo is not listed.
void HeicMetadataSearchTest::stopEndsSearch()
{
    QFETCH(QString, fixture);
    QFETCH(int, stopAt);
    const QByteArray own = craftedExifItem(kOwnMake, kModel, fixture == QLatin1String("large block") ? 8 << 20 : 0);
    const HeicPhoto photo = makeHeicPhoto(O::MdatFirst, 1, HeicGridShape(), {"Exif", own});
    QVERIFY2(photo.error.isEmpty(), qPrintable(photo.error));
    const IlocItem extent = metadataExtent(photo.bytes);
    const QByteArray bytes = fixture == QLatin1String("meta box lost")
        ? withPayloadZeroed(photo.bytes, "meta", 8)
        : withExtraExifEntries(photo.bytes, fixture == QLatin1String("large block") ? 40 : 4000, extent.offset,
                               extent.length);
    FILE* file = std::fopen(QFile::encodeName(writeHeicFixture(QStringLiteral("IMG_21.HEIC"), bytes)).constData(), "rb");
    QVERIFY(file);
    auto search = [file](int stopFrom, int* polls) {
        FileWindow window(file);
        const auto stopRequested = [stopFrom, polls] { return ++*polls == stopFrom; };
        const std::optional<SurvivingDescription> description = readSurvivingDescription(window, stopRequested);
        return description ? readOwnMetadata(window, *description, stopRequested)
                           : std::optional<QVector<OwnMetadataItem>>();
    };
    int polls = 0;
    const std::optional<QVector<OwnMetadataItem>> whole = search(0, &polls);
    QVERIFY(whole && whole->size() == 1 && whole->first().data == own);
    QVERIFY2(polls >= 2, "the search asks for a stop fewer than twice");
    const int stopFrom = stopAt == 0 ? polls / 2 : stopAt == -1 ? polls : stopAt;
    int pollsWithStop = 0;
    const std::optional<QVector<OwnMetadataItem>> stopped = search(stopFrom, &pollsWithStop);
    std::fclose(file);
    QVERIFY2(!stopped, "a stop during the search still gave its items");
    QCOMPARE(pollsWithStop, stopFrom);
}

void HeicMetadataSearchTest::rebuiltImageSizeIsGridSize_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("withSample");
    QTest::addColumn<int>("thumbnails"); // the rebuilt photo's
    for (const O order : {O::MetaFirst, O::MdatFirst}) {
        const char* name = order == O::MetaFirst ? "meta-first" : "mdat-first";
        QTest::addRow("%s, without a sample: the photo's thumbnail kept", name) << int(order) << false << 1;
        QTest::addRow("%s, with a sample: no thumbnail, nor its properties", name) << int(order) << true << 0;
    }
}

// A grid of 8 x 6 tiles of 128 pixels, 1024 x 768, with a thumbnail of
// 64 x 64: exiftool reports the grid's size alone.
void HeicMetadataSearchTest::rebuiltImageSizeIsGridSize()
{
    QFETCH(int, order);
    QFETCH(bool, withSample);
    QFETCH(int, thumbnails);
    HeicGridShape shape;
    shape.tile = 128;
    const HeicPhoto photo = makeHeicPhoto(O(order), 1, shape, {"Exif", craftedExifItem(kOwnMake, kModel)});
    QVERIFY2(photo.error.isEmpty(), qPrintable(photo.error));
    const QByteArray bytes = withSample ? withStartZeroed(photo.bytes, O(order))
                                        : withPayloadZeroed(withPayloadZeroed(photo.bytes, "hdlr", 12), "ftyp", 8);
    const QString path = writeHeicFixture(QStringLiteral("IMG_22.HEIC"), bytes);
    QVERIFY2(decodeHeicInProcess(path).isNull(), "the damage leaves a photo libheif opens");
    QCOMPARE(heicMetadataBlocks(writeHeicFixture(QStringLiteral("original.heic"), photo.bytes)).thumbnails, 1);

    const QString rebuilt = withSample ? rebuildWithSample(path, O(order), shape).path : rebuildWithoutSample(path);
    QVERIFY2(!rebuilt.isEmpty(), "the rebuilt photo is not listed");
    QCOMPARE(heicMetadataBlocks(rebuilt).thumbnails, thumbnails);
    QString error;
    const QStringList sizes = QString::fromUtf8(programOutput(QStringLiteral("exiftool"),
        {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-ImageSize"), QStringLiteral("-ImageWidth"),
         rebuilt}, &error)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(sizes.filter(QRegularExpression(QStringLiteral("^ImageWidth\\s*: 1024$"))).size(), 1);
    QCOMPARE(sizes.filter(QStringLiteral("ImageWidth")).size(), 1);
    QCOMPARE(sizes.filter(QRegularExpression(QStringLiteral("^ImageSize\\s*: 1024x768$"))).size(), 1);
    QCOMPARE(sizes.size(), 2);
}

void HeicMetadataSearchTest::xmpFoundByItsPacket_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QByteArray>("xmp");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<bool>("kept");
    for (const O order : {O::MetaFirst, O::MdatFirst}) {
        const char* name = order == O::MetaFirst ? "meta-first" : "mdat-first";
        QTest::addRow("%s, packet: kept whole", name) << int(order) << kXmpPacket << false << true;
        QTest::addRow("%s, bare xmpmeta: kept whole", name) << int(order) << kBareXmp << false << true;
        QTest::addRow("%s, packet cut inside: none", name) << int(order) << kXmpPacket << true << false;
    }
}

// The meta box is lost: its item entries and locations with it.
void HeicMetadataSearchTest::xmpFoundByItsPacket()
{
    QFETCH(int, order);
    QFETCH(QByteArray, xmp);
    QFETCH(bool, cut);
    QFETCH(bool, kept);
    const HeicPhoto photo = makeHeicPhoto(O(order), 1, HeicGridShape(), {"mime", xmp});
    QVERIFY2(photo.error.isEmpty(), qPrintable(photo.error));
    QByteArray bytes = withPayloadZeroed(photo.bytes, "meta", 8);
    const int at = bytes.indexOf(xmp);
    QVERIFY(at > 0);
    if (cut)
        bytes.replace(at + xmp.size() / 2, 16, QByteArray(16, '\0'));
    QCOMPARE(bytes.contains(xmp), !cut);
    const QString path = writeHeicFixture(QStringLiteral("IMG_23.HEIC"), bytes);

    const Rebuilt rebuilt = rebuildWithSample(path, O(order), HeicGridShape());
    QVERIFY2(!rebuilt.path.isEmpty(), "the photo rebuilt from the sample is not listed");
    QCOMPARE(heicMetadataBlocks(rebuilt.path).xmp, kept ? QList<QByteArray>{xmp} : QList<QByteArray>());
}

namespace {

// The photo without its thumbnail item and its Exif item (49 items in
// place of 51): their entries, references, property associations and
// locations gone, the data offsets moved by what the meta box lost where it
// comes before them.
QByteArray withoutThumbnailAndExif(const QByteArray& file, O order)
{
    const auto dropped = [](quint32 id) { return id == kThumbItem || id == kExifItem; };
    const auto edit = [&](const BoxRef& child, int shift) {
        QByteArray box = file.mid(child.start, int(child.size));
        if (child.type == "iinf") {
            QByteArray out = box.left(14);
            for (const BoxRef& entry : walkBoxes(box, 14, box.size())) {
                if (!dropped(readBe(box, entry.start + 12, 2)))
                    out += box.mid(entry.start, int(entry.size));
            }
            setBe(out, 12, readBe(box, 12, 2) - 2, 2);
            return withSize(out);
        }
        if (child.type == "iref") {
            QByteArray out = box.left(12);
            for (const BoxRef& reference : walkBoxes(box, 12, box.size())) {
                if (!dropped(readBe(box, reference.start + 8, 2)))
                    out += box.mid(reference.start, int(reference.size));
            }
            return withSize(out);
        }
        if (child.type == "iprp") {
            QByteArray out = box.left(8);
            for (const BoxRef& part : walkBoxes(box, 8, box.size())) {
                QByteArray inner = box.mid(part.start, int(part.size));
                if (part.type == "ipma") {
                    QByteArray ipma = inner.left(16);
                    int kept = 0;
                    for (int pos = 16; pos < inner.size();) {
                        const int size = 3 + quint8(inner[pos + 2]);
                        if (!dropped(readBe(inner, pos, 2))) {
                            ipma += inner.mid(pos, size);
                            ++kept;
                        }
                        pos += size;
                    }
                    setBe(ipma, 12, quint32(kept), 4);
                    inner = withSize(ipma);
                }
                out += inner;
            }
            return withSize(out);
        }
        if (child.type == "iloc") {
            QByteArray out = box.left(16);
            for (const IlocItem& item : readIloc(file, child).items) {
                if (!dropped(item.id))
                    out += ilocEntry(item.id, item.method == 0 ? quint32(int(item.offset) + shift) : item.offset,
                                     item.length, item.method);
            }
            setBe(out, 14, readBe(box, 14, 2) - 2, 2);
            return withSize(out);
        }
        return box;
    };
    // The first pass measures what the meta box loses; data after it moves.
    const QByteArray measured = withMetaChildren(file, [&](const BoxRef& child) { return edit(child, 0); });
    const int shift = order == O::MetaFirst ? measured.size() - file.size() : 0;
    return withMetaChildren(file, [&](const BoxRef& child) { return edit(child, shift); });
}

} // namespace

void HeicMetadataSearchTest::sampleWithoutThumbnailAndExifFits_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("damage");
    for (const O order : {O::MetaFirst, O::MdatFirst}) {
        const char* name = order == O::MetaFirst ? "meta-first" : "mdat-first";
        for (const char* damage : {"meta zeroed", "iloc zeroed"})
            QTest::addRow("%s, %s: listed, the original's pixels", name, damage) << int(order) << QString::fromLatin1(damage);
    }
}

void HeicMetadataSearchTest::sampleWithoutThumbnailAndExifFits()
{
    QFETCH(int, order);
    QFETCH(QString, damage);
    const QByteArray original = madeHeicPhoto(O(order), 1, HeicGridShape());
    const QByteArray sample = withoutThumbnailAndExif(madeHeicPhoto(O(order), 2, HeicGridShape()), O(order));
    QVERIFY(!original.isEmpty() && !sample.isEmpty());
    const QString samplePath = writeHeicFixture(QStringLiteral("sample.HEIC"), sample);
    const QString originalPath = writeHeicFixture(QStringLiteral("original.heic"), original);
    // The sample is a whole photo of 49 items, no thumbnail and no Exif.
    const FoundBox iinf = findBox(sample, "iinf");
    QCOMPARE(readBe(sample, iinf.start + 12, 2), 49u);
    QVERIFY(!decodeHeicInProcess(samplePath).isNull());
    const HeicMetadataBlocks sampleMetadata = heicMetadataBlocks(samplePath);
    QVERIFY(sampleMetadata.thumbnails == 0 && sampleMetadata.exif.isEmpty());

    const QString path = writeHeicFixture(QStringLiteral("IMG_24.HEIC"),
                                          withDescriptionDamaged(original, O(order), damage));
    checkSampleRepair(repairWithSample(path, samplePath), true, originalPath);
}

Q_DECLARE_METATYPE(HeicGridShape)

void HeicMetadataSearchTest::cameraLikeSceneConfirmsItsGrid_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<HeicGridShape>("shape");
    for (int picture = 10; picture < 18; ++picture) {
        for (const QSize grid : {QSize(8, 6), QSize(6, 8), QSize(12, 4)}) {
            HeicGridShape shape;
            shape.columns = grid.width();
            shape.rows = grid.height();
            QTest::addRow("scene %d, %dx%d of 64: listed, the original's pixels", picture, grid.width(),
                          grid.height()) << picture << shape;
        }
    }
}

// Where nothing of the photo's description survives, the seams of its
// tiles confirm a sample of its own grid for pictures as a camera takes
// them: a sky over textured ground.
void HeicMetadataSearchTest::cameraLikeSceneConfirmsItsGrid()
{
    QFETCH(int, picture);
    QFETCH(HeicGridShape, shape);
    const QByteArray original = madeHeicPhoto(O::MetaFirst, picture, shape);
    QVERIFY(!original.isEmpty());
    const QString originalPath = writeHeicFixture(QStringLiteral("original.heic"), original);
    const QString path = writeHeicFixture(QStringLiteral("IMG_25.HEIC"),
                                          withDescriptionDamaged(original, O::MetaFirst, QStringLiteral("meta zeroed")));
    const QString sample = writeHeicFixture(QStringLiteral("sample.HEIC"), madeHeicPhoto(O::MetaFirst, 2, shape));
    checkSampleRepair(repairWithSample(path, sample), true, originalPath);
}

QTEST_MAIN(HeicMetadataSearchTest)
#include "tst_heic_metadata_search.moc"
