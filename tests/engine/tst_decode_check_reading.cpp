// The decode check reads a file a buffer at a time: photos many buffers
// long decode as when they were read whole, bytes before the end marker
// are looked at where the file holds them, and data that runs out ends at
// the file's real end. Real files from cjpeg, checked through the check's
// own entry.
#include "engine/check/decode_check.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "temp_file.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Larger than the buffers the check reads, many times over.
constexpr int kLargeFile = 1 << 20;

const QByteArray kEndMarker("\xFF\xD9", 2);

QByteArray photo(const QStringList& options)
{
    return fixture::cjpegJpeg(fixture::photoPicture(3000, 2000, 41), options);
}

QByteArray withBytesBeforeEnd(const QByteArray& jpeg, const QByteArray& bytes)
{
    return jpeg.left(jpeg.size() - 2) + bytes + kEndMarker;
}

} // namespace

class DecodeCheckReadingTest : public QObject {
    Q_OBJECT
private slots:
    void largeFilesAreReadWhole_data();
    void largeFilesAreReadWhole();
};

void DecodeCheckReadingTest::largeFilesAreReadWhole_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("tail"); // what the input must end with
    QTest::addColumn<bool>("decodes");

    const QByteArray sequential = photo({"-quality", "97"});
    const QByteArray progressive = photo({"-quality", "97", "-progressive"});
    const QByteArray zeros(300000, '\0');
    const QByteArray stray(300000, '\x5A');
    QTest::newRow("sequential: decodes") << sequential << kEndMarker << true;
    QTest::newRow("progressive: decodes") << progressive << kEndMarker << true;
    QTest::newRow("sequential, zero bytes before the end marker: decodes")
        << withBytesBeforeEnd(sequential, zeros) << zeros + kEndMarker << true;
    QTest::newRow("progressive, stray bytes before the end marker: decodes")
        << withBytesBeforeEnd(progressive, stray) << stray + kEndMarker << true;
    const QByteArray cut = sequential.left(sequential.size() * 3 / 4);
    QTest::newRow("sequential, cut short: fails") << cut << cut.right(16) << false;
    const QByteArray cutProgressive = progressive.left(progressive.size() * 3 / 4);
    QTest::newRow("progressive, cut short: fails") << cutProgressive << cutProgressive.right(16) << false;
}

void DecodeCheckReadingTest::largeFilesAreReadWhole()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, tail);
    QFETCH(bool, decodes);
    QVERIFY2(input.size() > kLargeFile, qPrintable(QStringLiteral("%1 bytes").arg(input.size())));
    QVERIFY(input.endsWith(tail));
    QCOMPARE(input.endsWith(kEndMarker), decodes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(writeFileBytes(path, input));

    QCOMPARE(imageDecodes(path, DataEnd::Complete), decodes);
}

QTEST_GUILESS_MAIN(DecodeCheckReadingTest)
#include "tst_decode_check_reading.moc"
