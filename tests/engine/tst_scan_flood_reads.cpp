// The marker scan fuzz target's flood inputs, replayed as that target runs
// them: the three scans of a file of tens of thousands of segments or
// images read it from disk a few times over, not once per segment, so such
// an input costs a fraction of a second however busy the machine is. The
// bytes read are counted by the kernel, not timed.
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "engine/structure/segment_lists.h"
#include "engine_input.h"
#include "flood_input.h"

#include <QFile>
#include <QtTest>

namespace {

// Bytes this process has asked the kernel to read so far.
qint64 bytesReadByProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// What one scan recorded: its records, and the images they hold.
struct Recorded {
    int records = 0;
    qint64 images = 0;
};

template <typename Node>
Recorded recorded(const Node* node)
{
    Recorded found;
    for (; node; node = node->next) {
        ++found.records;
        found.images += (node->app1Images + node->app2Images + node->app13Images + node->soiImages + 1) / 2;
    }
    return found;
}

struct FloodRecords {
    Recorded main;
    Recorded thumbnail;
    Recorded embedded;
};

// The fuzz target's three scans, each on the input opened afresh.
FloodRecords scanAsTheFuzzTargetDoes(const QByteArray& file)
{
    FloodRecords records;
    jpg_repair repair;
    {
        EngineInput input(file);
        repair.ScanJpegMarkers(input.path(), input.file(), 0);
        records.main = recorded(g_state.segmentHead);
    }
    {
        EngineInput input(file);
        repair.ScanThumbnailMarkers(input.path(), input.file(), 0);
        records.thumbnail = recorded(g_state.segmentHead);
    }
    {
        EngineInput input(file);
        g_state.multiImageRecovery = 1;
        repair.ScanEmbeddedImageMarkers(input.path(), input.file(), 0);
        records.embedded = recorded(g_state.embeddedSegmentHead);
    }
    return records;
}

} // namespace

class ScanFloodReadsTest : public QObject {
    Q_OBJECT
private slots:
    void floodIsReadAFewTimesOver_data();
    void floodIsReadAFewTimesOver();
};

void ScanFloodReadsTest::floodIsReadAFewTimesOver_data()
{
    QTest::addColumn<QByteArray>("input");
    // What the scans keep of the flood, as a walk byte by byte keeps it:
    // the main scan's records, and the images of all three scans' records.
    QTest::addColumn<int>("mainRecords");
    QTest::addColumn<qint64>("images");
    QTest::newRow("images whose first segment reaches 64 kB on (8-byte fuzz input)")
        << QByteArray::fromHex("f1ffd8ffffdbffd9") << 57203 << qint64(57203 + 32767 + 2);
    QTest::newRow("FF D8s that open no image (flood seed)") << QByteArray::fromHex("f1ffd8ffdb0002ffd9") << 3
                                                           << qint64(0);
    QTest::newRow("empty comments up to the bound (flood seed)")
        << QByteArray::fromHex("f1fffe0002") << kMaxRecordedSegments << qint64(1);
    QTest::newRow("images holding an image in APP1") << QByteArray::fromHex("f1ffe1000effd8ffdb0043ffd9") << 4
                                                     << qint64(1);
    QTest::newRow("APP2 segments around images") << QByteArray::fromHex("f1ffe2ffd8ffe2ffd9") << 4 << qint64(1);
}

void ScanFloodReadsTest::floodIsReadAFewTimesOver()
{
    QFETCH(QByteArray, input);
    QFETCH(int, mainRecords);
    QFETCH(qint64, images);
    QVERIFY(isFloodInput(input));
    const QByteArray file = floodFile(input);
    const qint64 before = bytesReadByProcess();
    QVERIFY2(before >= 0, "the kernel's count of bytes read");
    const FloodRecords records = scanAsTheFuzzTargetDoes(file);
    const qint64 read = bytesReadByProcess() - before;
    QCOMPARE(records.main.records, mainRecords);
    QCOMPARE(records.main.images + records.thumbnail.images + records.embedded.images, images);
    // Three scans, each reading the file a few times over; a window read
    // again for each image or image-start test reads it thousands of times.
    QVERIFY2(read <= 32 * qint64(file.size()),
             qPrintable(QString("%1 bytes read for a file of %2").arg(read).arg(file.size())));
}

QTEST_GUILESS_MAIN(ScanFloodReadsTest)
#include "tst_scan_flood_reads.moc"
