#include "engine/check/decode_limits.h"
#include "engine/run/global_state.h"
#include "heic/grid_photo.h"
#include "heic/heic_decode_check.h"
#include "heic/heic_variants.h"
#include "heic/hevc_picture_size.h"
#include "heic/hevc_tile_decode.h"
#include "heic/rebuilt_photo_check.h"
#include "heic_grid_file.h"
#include "heic_photo.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>

Q_DECLARE_METATYPE(RebuiltPhotoVerdict)

namespace {

constexpr int kTileSide = 64;
// The largest layout the rebuild writes: 435 items with 432 tiles.
constexpr int kLargestLayoutTiles = 432;

// One real tile, coded by heif-enc, that every cell of a test grid repeats.
const HevcCodedImage& codedTile(QString* error)
{
    static const HevcCodedImage tile = encodeWavefrontImage(1, QSize(kTileSide, kTileSide), error);
    return tile;
}

QByteArray grid(int columns, int rows)
{
    QString error;
    const HevcCodedImage& tile = codedTile(&error);
    if (tile.data.isEmpty())
        return QByteArray();
    return repeatedTileGrid(tile, QSize(kTileSide, kTileSide), columns, rows);
}

// Counts libheif's requests for the file's data made by its decoding
// threads, which ask for each tile's data as they come to it, and refuses
// every request from the one numbered `stopAt` on, as a stop request does.
// Requests made while the file's boxes are read come from the calling
// thread and are not counted.
class TileRequests {
public:
    explicit TileRequests(int stopAt) : m_stopAt(stopAt), m_caller(std::this_thread::get_id()) {}

    std::function<bool()> stopRequested()
    {
        return [this] {
            if (std::this_thread::get_id() != m_caller)
                ++m_count;
            return m_count >= m_stopAt;
        };
    }
    int count() const { return m_count; }
    int afterStop() const { return std::max(0, m_count - m_stopAt); }

private:
    int m_stopAt;
    std::thread::id m_caller;
    std::atomic<int> m_count{0};
};

} // namespace

// The rebuilt-photo check's bounds: no more tiles than the rebuild's
// largest layout, and a stop request ends it in every phase, the decode of
// the whole picture by libheif included, without listing the photo.
class HeicCheckBoundsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tileCountIsBounded_data();
    void tileCountIsBounded();
    void stopEndsTheFinalDecode();
    void stoppedPhotoIsNotListed_data();
    void stoppedPhotoIsNotListed();
};

void HeicCheckBoundsTest::initTestCase()
{
    QString error;
    QVERIFY2(!codedTile(&error).data.isEmpty(), qPrintable(error));
    QCOMPARE(largestRebuiltTileCount(), kLargestLayoutTiles);
}

void HeicCheckBoundsTest::init()
{
    g_state.stopRequested = 0;
}

void HeicCheckBoundsTest::cleanup()
{
    g_state.stopRequested = 0;
}

void HeicCheckBoundsTest::tileCountIsBounded_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("fromSample");
    QTest::addColumn<RebuiltPhotoVerdict>("verdict");

    using V = RebuiltPhotoVerdict;
    QTest::newRow("432 tiles, the largest layout: listed") << 24 << 18 << false << V::Listed;
    QTest::newRow("440 tiles: failed") << 22 << 20 << false << V::Failed;
    QTest::newRow("10,000 tiles: failed") << 100 << 100 << false << V::Failed;
    QTest::newRow("10,000 tiles from a sample: sample mismatch") << 100 << 100 << true << V::SampleMismatch;
}

// Each grid passes the bounds on samples: its coded pictures together stay
// within the pixel cap, so only their number tells the large grids apart.
void HeicCheckBoundsTest::tileCountIsBounded()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, fromSample);
    QFETCH(RebuiltPhotoVerdict, verdict);
    const QByteArray file = grid(columns, rows);
    const std::optional<GridPhoto> photo = readGridPhoto(file);
    QVERIFY(photo);
    QCOMPARE(photo->tiles.size(), columns * rows);
    QCOMPARE(photo->columns * photo->rows, columns * rows);
    QVERIFY(hvcCPictureSamples(photo->tileConfig) * quint64(photo->tiles.size()) <= quint64(kMaxDecodedPixels));
    const TileDecodeReport first = decodeTiles(photo->tileConfig, {photo->tiles.first()}, photo->tileSize);
    QCOMPARE(first.faulty, 0);

    QCOMPARE(judgeRebuiltPhoto(file, fromSample), verdict);
}

// A stop requested while libheif decodes the picture refuses its next
// request for tile data: the decode ends after the few tiles it had begun
// and the file does not pass.
void HeicCheckBoundsTest::stopEndsTheFinalDecode()
{
    const QByteArray file = grid(24, 18);
    TileRequests whole(std::numeric_limits<int>::max());
    QVERIFY(heicDecodes(file, whole.stopRequested()));
    // The decode asks for each tile's data when it comes to it.
    QVERIFY2(whole.count() >= kLargestLayoutTiles,
             qPrintable(QStringLiteral("%1 requests for tile data").arg(whole.count())));

    // Half the tiles are read when the stop comes.
    TileRequests stopped(kLargestLayoutTiles / 2);
    QVERIFY(!heicDecodes(file, stopped.stopRequested()));
    QVERIFY2(stopped.count() >= kLargestLayoutTiles / 2, "the stop came before the decode");
    QVERIFY2(stopped.afterStop() < 16,
             qPrintable(QStringLiteral("%1 requests after the stop").arg(stopped.afterStop())));
}

void HeicCheckBoundsTest::stoppedPhotoIsNotListed_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<RebuiltPhotoVerdict>("verdict");
    QTest::newRow("not stopped: listed") << false << RebuiltPhotoVerdict::Listed;
    QTest::newRow("stopped: failed") << true << RebuiltPhotoVerdict::Failed;
}

void HeicCheckBoundsTest::stoppedPhotoIsNotListed()
{
    QFETCH(bool, stop);
    QFETCH(RebuiltPhotoVerdict, verdict);
    const QByteArray file = grid(8, 6);
    g_state.stopRequested = stop ? 1 : 0;
    QCOMPARE(judgeRebuiltPhoto(file, false), verdict);
}

QTEST_GUILESS_MAIN(HeicCheckBoundsTest)
#include "tst_heic_check_bounds.moc"
