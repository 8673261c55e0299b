#include "engine/check/decode_limits.h"
#include "heic/heic_decode_check.h"
#include "heic/rebuilt_photo_check.h"
#include "heic_grid_file.h"
#include "heic_photo.h"

#include <QtTest>

// The work of the rebuilt-photo check and of its decode by libheif grows
// with the pixels they decode, not with the file's bytes: a grid that repeats one
// coded tile in every cell declares many pixels in a few kilobytes. Up to
// 4 megapixels are always decoded; beyond them, only what the file could
// hold as a photo's data does.
class HeicDecodedPixelsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void repeatedTileGridIsDecodedUpToItsBytes_data();
    void repeatedTileGridIsDecodedUpToItsBytes();

private:
    HevcCodedImage m_tile;
};

namespace {

constexpr int kTileSide = 128;

} // namespace

void HeicDecodedPixelsTest::initTestCase()
{
    QString error;
    m_tile = encodeWavefrontImage(1, QSize(kTileSide, kTileSide), &error);
    QVERIFY2(!m_tile.data.isEmpty(), qPrintable(error));
}

void HeicDecodedPixelsTest::repeatedTileGridIsDecodedUpToItsBytes_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("decoded");
    // 256 tiles of 128 x 128 pixels are the pixels always decoded; with the
    // grid's own item, 240 tiles stay within them.
    QTest::newRow("15 x 16 tiles, 3.9 megapixels: decoded") << 15 << 16 << true;
    QTest::newRow("17 x 16 tiles, 4.5 megapixels: not decoded") << 17 << 16 << false;
}

void HeicDecodedPixelsTest::repeatedTileGridIsDecodedUpToItsBytes()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, decoded);
    const QByteArray file = repeatedTileGrid(m_tile, QSize(kTileSide, kTileSide), columns, rows);
    const qint64 pixels = qint64(columns) * rows * kTileSide * kTileSide;
    // The case shows: the file is far too small for its pixels, which only
    // the bound on small files, not the pixel limit, refuses.
    QVERIFY(file.size() * kPixelsPerCodedByte < kAlwaysDecodedPixels);
    QCOMPARE(pixels <= kAlwaysDecodedPixels, decoded);
    QVERIFY(pixels < kMaxDecodedPixels);

    QCOMPARE(heicDecodes(file, [] { return false; }), decoded);
    QCOMPARE(judgeRebuiltPhoto(file, false),
             decoded ? RebuiltPhotoVerdict::Listed : RebuiltPhotoVerdict::Failed);
}

QTEST_GUILESS_MAIN(HeicDecodedPixelsTest)
#include "tst_heic_decoded_pixels.moc"
