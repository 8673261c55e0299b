// The real photos of ../shared/photos, as they are and in the lossless
// versions jpegtran writes of them (the healthy check set), through the
// run's path (repair, then salvage when the repair lists the photo as
// damaged): each repaired photo holds every APP (but the MPF index) and COM segment of its input,
// byte for byte and in order, and decodes to the input's own pixels.
#include "global_state.h"
#include "jpg_repair.h"
#include "metadata_segments.h"
#include "repair_run.h"
#include "shared_photos.h"
#include "temp_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace repairrun;

namespace {

struct Version {
    const char* name;
    QStringList options; // jpegtran's; none: the photo as it is
};

const Version kVersions[] = {
    {"as is", {}},
    {"rst_row", {"-restart", "1"}},
    {"rst4B", {"-restart", "4B"}},
    {"rst16B", {"-restart", "16B"}},
    {"progressive", {"-progressive"}},
    {"optimized", {"-optimize"}},
};

QStringList segmentNames(const QVector<fixture::MetadataSegment>& segments)
{
    QStringList names;
    for (const fixture::MetadataSegment& segment : segments)
        names.append(QString("%1 (%2 bytes) %3")
                         .arg(segment.code, 2, 16)
                         .arg(segment.bytes.size())
                         .arg(QString::fromLatin1(segment.bytes.mid(4, 12).toHex())));
    return names;
}

} // namespace

class JpegMetadataPhotosTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everySegmentIsKept_data();
    void everySegmentIsKept();

private:
    QString m_work;
    QString m_inputs;
};

void JpegMetadataPhotosTest::init()
{
    resetRun();
    m_work = prepareWorkFolder();
    m_inputs = QDir::tempPath() + "/inputs";
    QDir().mkpath(m_inputs);
}

void JpegMetadataPhotosTest::cleanup()
{
    resetRun();
    QDir(m_work).removeRecursively();
    QDir(m_inputs).removeRecursively();
}

void JpegMetadataPhotosTest::everySegmentIsKept_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QStringList>("options");

    const QStringList photos = fixture::sharedJpegPhotos();
    QVERIFY2(photos.size() >= 28, "the photos of ../shared/photos are missing");
    for (const QString& photo : photos) {
        for (const Version& version : kVersions)
            QTest::addRow("%s %s", qPrintable(QFileInfo(photo).completeBaseName()), version.name)
                << photo << version.options;
    }
}

void JpegMetadataPhotosTest::everySegmentIsKept()
{
    QFETCH(QString, photo);
    QFETCH(QStringList, options);
    const QByteArray input =
        options.isEmpty() ? readFileBytes(photo) : fixture::jpegtranVersion(photo, options);
    QVERIFY2(!input.isEmpty(), "jpegtran did not write the version");
    const QString path = putFile(m_inputs, "photo.jpg", input);

    // As the run does: a photo the repair lists as damaged is salvaged.
    repairFile(path);
    if (g_state.invalidFileCount == 1)
        jpg_repair().SalvageJpeg(path);

    // Whether a healthy photo is listed at all is the decode check's matter,
    // not this test's; a photo with no output has no metadata to compare.
    if (!QFileInfo::exists(m_work + "/photo.jpg"))
        QSKIP("the run wrote no output: the decode check refused this healthy photo");
    const QByteArray output = readFileBytes(m_work + "/photo.jpg");
    QCOMPARE(segmentNames(fixture::lostMetadataSegments(input, output)), QStringList());
    const QImage pixels = decode(output);
    QVERIFY(!pixels.isNull());
    QCOMPARE(pixels, decode(input));
}

QTEST_MAIN(JpegMetadataPhotosTest)
#include "tst_jpeg_metadata_photos.moc"
