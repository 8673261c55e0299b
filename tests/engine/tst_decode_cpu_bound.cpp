// The CPU time a decode of the check may take follows the frame's coding:
// an arithmetic-coded photo gets the room the JPEG library needs for it
// (bench_decode_cpu measures that room against the need), and a file that
// declares more blocks than it has bytes gets no more than its bytes allow.
// A decode asked to stop ends at once, as failed.
#include "engine/check/bounded_decoder.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "temp_file.h"

#include <QDir>
#include <QtTest>

#include <algorithm>

namespace {

// What one decode may take whatever the file declares.
constexpr qint64 kFloorNs = 2'000'000'000;

// The frame header's height and width set to `side`: the data stays that of
// the picture encoded.
QByteArray declaringSide(QByteArray jpeg, int side)
{
    for (int i = 0; i + 9 < jpeg.size(); ++i) {
        const quint8 code = quint8(jpeg[i + 1]);
        if (quint8(jpeg[i]) == 0xFF && (code == 0xC0 || code == 0xC2 || code == 0xC9 || code == 0xCA)) {
            jpeg[i + 5] = char(side >> 8);
            jpeg[i + 6] = char(side);
            jpeg[i + 7] = char(side >> 8);
            jpeg[i + 8] = char(side);
            return jpeg;
        }
    }
    return QByteArray();
}

} // namespace

class DecodeCpuBoundTest : public QObject {
    Q_OBJECT
private slots:
    void allowanceFollowsTheCoding_data();
    void allowanceFollowsTheCoding();
    void cancelEndsTheDecode();
};

void DecodeCpuBoundTest::allowanceFollowsTheCoding_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("width"); // of the picture encoded; its height is two thirds of it
    QTest::addColumn<int>("declaredSide"); // 0: the frame as encoded
    QTest::addColumn<bool>("arithmetic");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<qint64>("nsPerBlock");
    QTest::addColumn<bool>("beyondFloor"); // the blocks' allowance exceeds the floor
    // 2400 x 1600 in 4:2:0 is 90,000 blocks: 0.36 s at Huffman's rate, 2.5 s
    // at the arithmetic rate.
    QTest::newRow("Huffman, sequential: the floor") << QStringList() << 2400 << 0 << false << false
                                                    << qint64(4000) << false;
    QTest::newRow("Huffman, progressive: the floor") << QStringList({"-progressive"}) << 2400 << 0 << false
                                                     << true << qint64(4000) << false;
    QTest::newRow("arithmetic, sequential: beyond the floor")
        << QStringList({"-arithmetic"}) << 2400 << 0 << true << false << qint64(28000) << true;
    QTest::newRow("arithmetic, progressive: beyond the floor")
        << QStringList({"-arithmetic", "-progressive"}) << 2400 << 0 << true << true << qint64(28000) << true;
    QTest::newRow("arithmetic, frame declared beyond its bytes: the floor")
        << QStringList({"-arithmetic"}) << 64 << 512 << true << false << qint64(28000) << false;
}

void DecodeCpuBoundTest::allowanceFollowsTheCoding()
{
    QFETCH(QStringList, options);
    QFETCH(int, width);
    QFETCH(int, declaredSide);
    QFETCH(bool, arithmetic);
    QFETCH(bool, progressive);
    QFETCH(qint64, nsPerBlock);
    QFETCH(bool, beyondFloor);
    QByteArray jpeg = fixture::cjpegJpeg(fixture::photoPicture(width, width * 2 / 3, 11), options);
    QVERIFY2(!jpeg.isEmpty(), "cjpeg encodes the picture");
    if (declaredSide > 0)
        jpeg = declaringSide(jpeg, declaredSide);
    QVERIFY2(!jpeg.isEmpty(), "the frame header is found");
    const QString path = QDir::tempPath() + "/coding.jpg";
    QVERIFY(writeFileBytes(path, jpeg));
    BoundedDecoder decoder(path);
    decoder.readCoefficients();
    const jpeg_decompress_struct& info = decoder.info();
    QCOMPARE(bool(info.arith_code), arithmetic);
    QCOMPARE(bool(info.progressive_mode), progressive);
    if (declaredSide > 0) {
        const qint64 lumaBlocks = qint64(info.comp_info[0].width_in_blocks) * info.comp_info[0].height_in_blocks;
        QVERIFY2(lumaBlocks > jpeg.size(), "the frame declares more blocks than the file has bytes");
    }
    QCOMPARE(cpuNsPerBlock(info), nsPerBlock);
    QCOMPARE(decoder.cpuBound() > kFloorNs, beyondFloor);
    QVERIFY(decoder.cpuBound() <= std::max(kFloorNs, qint64(jpeg.size()) * nsPerBlock));
}

void DecodeCpuBoundTest::cancelEndsTheDecode()
{
    const QString path = QDir::tempPath() + "/cancelled.jpg";
    QVERIFY(writeFileBytes(path, fixture::cjpegJpeg(fixture::photoPicture(320, 240, 11), {"-arithmetic"})));
    BoundedDecoder going(path);
    QVERIFY2(going.readCoefficients(), "the picture decodes when not cancelled");

    BoundedDecoder cancelledDecoder(path);
    const std::atomic<bool> cancelled{true};
    cancelledDecoder.stopWhen(cancelled);
    QVERIFY(!cancelledDecoder.readCoefficients());
}

QTEST_MAIN(DecodeCpuBoundTest)
#include "tst_decode_cpu_bound.moc"
