// The bounds of the search of a damaged HEIC for its own Exif and XMP, as
// the normal run's steps for a HEIC meet it: a stop that comes while the
// search reads the file ends the run within a few reads, and the stopped
// photo is not listed; where the photo's item boxes are lost, the blocks
// found by their own headers cost no more reading than the file and a few
// blocks' worth, however many headers the file holds, and a stop during
// that search gives nothing. The photos are grids of tiles that heif-enc
// coded.
#include "act_at_access.h"
#include "crafted_exif.h"
#include "engine/file_io/file_window.h"
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "heic/own_metadata.h"
#include "heic/surviving_description.h"
#include "heic_boxes.h"
#include "heic_photo.h"
#include "heic_run.h"
#include "repair_run.h"

#include <QtTest>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <optional>

namespace {

using O = HeicBoxLayout;

// Padding after the photo's data, as a free box: no part of the photo, but
// the search reads through it in many reads where nothing else of the run
// reads.
constexpr int kPaddingSize = 8 << 20;
// How long the run may take to end after the stop; it ends within a few
// reads, so only a hang comes near this.
constexpr auto kRunBound = std::chrono::seconds(120);

const QByteArray kOwnMake = "Pictavo Own Camera";
const QByteArray kModel = "Model 7";

// Reads of the input counted at the end of each of the normal run's steps
// for a HEIC, and whether the run listed the photo.
struct RunReads {
    int check = 0;
    int rebuild = 0;
    int copy = 0;
    bool listed = false;
    bool ended = false; // within the bound
};

// The normal run's steps for a HEIC file, in its order, on a thread of their
// own as the window's worker runs them, while `watcher` counts the reads
// (and acts at the one it was given).
RunReads runSteps(const QString& path, ActAtAccess& watcher)
{
    RunReads reads;
    auto run = std::async(std::launch::async, [&] {
        jpg_repair repair;
        const bool checked = repair.CheckHeic(path) != 0;
        reads.check = watcher.reads();
        const QString name = checked ? repair.RebuildHeic(path) : QString();
        reads.rebuild = watcher.reads();
        reads.listed = repair.CopyHevcData(name);
        reads.copy = watcher.reads();
    });
    const bool ended = run.wait_for(kRunBound) == std::future_status::ready;
    run.wait();
    reads.ended = ended;
    return reads;
}

QByteArray withPadding(const QByteArray& file)
{
    return file + isoBox("free", QByteArray(kPaddingSize - 8, '\0'));
}

// A stream over bytes in memory, unbuffered, that counts the bytes read
// through it.
struct CountedStream {
    QByteArray bytes;
    qint64 pos = 0;
    qint64 read = 0;
};

ssize_t readCounted(void* cookie, char* buffer, size_t size)
{
    auto* stream = static_cast<CountedStream*>(cookie);
    const qint64 length = qBound<qint64>(0, stream->bytes.size() - stream->pos, qint64(size));
    std::memcpy(buffer, stream->bytes.constData() + stream->pos, std::size_t(length));
    stream->pos += length;
    stream->read += length;
    return ssize_t(length);
}

int seekCounted(void* cookie, off64_t* offset, int whence)
{
    auto* stream = static_cast<CountedStream*>(cookie);
    const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream->pos : stream->bytes.size();
    if (base + *offset < 0)
        return -1;
    stream->pos = base + *offset;
    *offset = stream->pos;
    return 0;
}

// The search as the rebuild runs it on the file's bytes; none on a stop.
// `read` counts the bytes it read.
std::optional<QVector<OwnMetadataItem>> searchCounted(const QByteArray& bytes, const std::function<bool()>& stop,
                                                      qint64* read)
{
    CountedStream stream{bytes};
    FILE* file = fopencookie(&stream, "r", cookie_io_functions_t{readCounted, nullptr, seekCounted, nullptr});
    if (!file)
        return std::nullopt;
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::optional<QVector<OwnMetadataItem>> items;
    {
        FileWindow window(file);
        const std::optional<SurvivingDescription> description = readSurvivingDescription(window, stop);
        items = description ? readOwnMetadata(window, *description, stop) : std::nullopt;
    }
    std::fclose(file);
    *read = stream.read;
    return items;
}

const QByteArray kXmpPacket = QByteArrayLiteral(
    "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
    "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"3\"/>"
    "</rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>");

// The start of an Exif block (a marker and a TIFF header whose first
// directory lies past any file) and of an XMP packet that is never closed.
const QByteArray kFalseExifStart("Exif\0\0MM\0*\xff\xff\xff\xf0", 14);
const QByteArray kFalseHeaders = kFalseExifStart + "<?xpacket begin=\"\" ";

// False headers that follow one another for `length` bytes.
QByteArray headerFlood(int length)
{
    return kFalseHeaders.repeated(length / kFalseHeaders.size());
}

} // namespace

class HeicSearchBoundsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stopDuringSearchEndsRun_data();
    void stopDuringSearchEndsRun();
    void blocksWithoutBoxesReadBounded_data();
    void blocksWithoutBoxesReadBounded();
};

void HeicSearchBoundsTest::init()
{
    resetHeicTestState();
}

void HeicSearchBoundsTest::cleanup()
{
    discardHeicRun();
    g_state.stopRequested = 0;
}

void HeicSearchBoundsTest::stopDuringSearchEndsRun_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("listed");
    for (const O order : {O::MetaFirst, O::MdatFirst}) {
        const char* name = order == O::MetaFirst ? "meta-first" : "mdat-first";
        QTest::addRow("%s, not stopped: listed", name) << int(order) << true;
        QTest::addRow("%s, stopped in the search: not listed", name) << int(order) << false;
    }
}

// The stop comes at the read in the middle of the rebuild's reads of the
// padded photo. The rebuild of the same photo without padding reads it a
// few times, fewer than a quarter of the padded photo's rebuild reads, so
// the stop comes while the search reads the padding: after every read that
// the rebuild makes before the search comes to it, and before those it makes
// after.
void HeicSearchBoundsTest::stopDuringSearchEndsRun()
{
    QFETCH(int, order);
    QFETCH(bool, listed);
    const HeicPhoto photo = makeHeicPhoto(O(order), 1, HeicGridShape(), {"Exif", craftedExifItem(kOwnMake, kModel)});
    QVERIFY2(photo.error.isEmpty(), qPrintable(photo.error));
    const auto measure = [](const QString& name, const QByteArray& bytes) {
        resetHeicTestState();
        const QString path = writeHeicFixture(name, bytes);
        ActAtAccess counter(path, ActAtAccess::Read, 0, [](int) { return true; });
        const QString why = counter.start();
        return why.isEmpty() ? runSteps(path, counter) : RunReads();
    };
    const QByteArray padded = withPadding(photo.bytes);
    const RunReads plain = measure(QStringLiteral("IMG_30.HEIC"), photo.bytes);
    const RunReads whole = measure(QStringLiteral("IMG_31.HEIC"), padded);
    if (whole.copy == 0)
        QSKIP("watching a file's reads needs root (CI runs as root)");
    QVERIFY2(plain.ended && whole.ended, "the run's steps did not end within the bound");
    QVERIFY2(plain.listed && whole.listed, "the photo, padded or not, is not listed without a stop");
    const int plainRebuild = plain.rebuild - plain.check;
    const int paddedRebuild = whole.rebuild - whole.check;
    QVERIFY2(paddedRebuild > 4 * plainRebuild && paddedRebuild >= 64,
             qPrintable(QStringLiteral("the rebuild reads the padded photo %1 times, %2 without the padding")
                            .arg(paddedRebuild).arg(plainRebuild)));
    if (listed)
        return;

    resetHeicTestState();
    const QString path = writeHeicFixture(QStringLiteral("IMG_32.HEIC"), padded);
    const int stopAt = whole.check + paddedRebuild / 2;
    ActAtAccess stopper(path, ActAtAccess::Read, stopAt, [](int) {
        g_state.stopRequested = 1;
        return true;
    });
    START_WATCHING_OR_SKIP(stopper);
    const RunReads stopped = runSteps(path, stopper);
    stopper.stop();
    QVERIFY2(stopped.ended, "the stopped run's steps did not end within the bound");
    QVERIFY2(stopper.acted(), "the run never came to the read at which it is stopped");
    QCOMPARE(stopped.check, whole.check);
    QVERIFY(!stopped.listed);
    QCOMPARE(g_state.producedFiles, QStringList());
    QCOMPARE(repairrun::filesBelow(heicOutputFolder()), QStringList());
    // The search asks for a stop before each block it scans: a few reads
    // of the block under way, where the whole run reads on to its end.
    const int afterStop = stopped.copy - stopAt;
    QVERIFY2(afterStop <= 4, qPrintable(QStringLiteral("%1 reads after the stop, %2 in the run not stopped")
                                            .arg(afterStop).arg(whole.copy - stopAt)));
    QVERIFY(whole.copy - stopAt > 16);
}

void HeicSearchBoundsTest::blocksWithoutBoxesReadBounded_data()
{
    QTest::addColumn<int>("floodBytes"); // header starts after the photo's data
    QTest::addColumn<int>("stopAt"); // the poll that answers a stop: none (0), the first (1), middle (2), last (3)
    QTest::addColumn<bool>("kept");      // the photo's Exif and XMP found
    QTest::newRow("no headers after the data: the photo's blocks") << 0 << 0 << true;
    QTest::newRow("1 MB of headers after the data: the photo's blocks") << (1 << 20) << 0 << true;
    QTest::newRow("16 MB of headers after the data: the photo's blocks") << (16 << 20) << 0 << true;
    for (const int stopAt : {1, 2, 3})
        QTest::addRow("16 MB of headers, stop at the %s poll: nothing",
                      stopAt == 1 ? "first" : stopAt == 2 ? "middle" : "last") << (16 << 20) << stopAt << false;
}

// The meta box is lost: the photo's Exif block and XMP packet are found by
// their own headers, here one each before floods of headers that begin no
// block. The scan reads the file twice at most (its blocks, and the
// windows around the headers it looks at); the blocks read from the
// headers read each byte once more at most for each kind, and no more than
// a megabyte from any header: the whole read stays within four times the
// file, and within twice the file and 4 MB. A stop at any of the search's
// polls ends it with nothing found.
void HeicSearchBoundsTest::blocksWithoutBoxesReadBounded()
{
    QFETCH(int, floodBytes);
    QFETCH(int, stopAt);
    QFETCH(bool, kept);
    const QByteArray exif = craftedExifItem(kOwnMake, kModel);
    const HeicPhoto photo = makeHeicPhoto(O::MdatFirst, 1, HeicGridShape(), {"Exif", exif});
    QVERIFY2(photo.error.isEmpty(), qPrintable(photo.error));
    // The packet follows the meta box, whose entries are lost with it; the
    // false headers follow the packet.
    const QByteArray bytes = withPayloadZeroed(photo.bytes, "meta", 8) + isoBox("mdat", kXmpPacket)
        + isoBox("mdat", headerFlood(floodBytes));
    QCOMPARE(bytes.count(kFalseExifStart), floodBytes / kFalseHeaders.size());
    QVERIFY2(!bytes.contains("iinf"), "the photo's item entries survive");

    int polls = 0;
    qint64 read = 0;
    const std::optional<QVector<OwnMetadataItem>> whole = searchCounted(bytes, [&] { return ++polls < 0; }, &read);
    QVERIFY2(polls >= 3, "the search asks for a stop fewer than three times");
    const int stopFrom = stopAt == 0 ? 0 : stopAt == 1 ? 1 : stopAt == 2 ? polls / 2 : polls;
    int pollsWithStop = 0;
    const std::optional<QVector<OwnMetadataItem>> items
        = stopFrom == 0 ? whole : searchCounted(bytes, [&] { return ++pollsWithStop == stopFrom; }, &read);
    QVERIFY2(read <= 4 * qint64(bytes.size()) && read <= 2 * qint64(bytes.size()) + (4 << 20),
             qPrintable(QStringLiteral("%1 bytes read from a file of %2").arg(read).arg(bytes.size())));
    if (!kept) {
        QVERIFY2(!items, "a stopped search gave its items");
        QCOMPARE(pollsWithStop, stopFrom);
        return;
    }
    QVERIFY(items);
    QCOMPARE(items->size(), 2);
    QCOMPARE(items->at(0).data, exif);
    QCOMPARE(items->at(1).data, kXmpPacket);
}

QTEST_MAIN(HeicSearchBoundsTest)
#include "tst_heic_search_bounds.moc"
