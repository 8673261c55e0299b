// The picture verdict of the repair at the pixel limit: a healthy
// progressive photo with full colour there is listed as it is. It needs
// minutes of a loaded machine, so it runs as a program of its own.
#include "engine/run/global_state.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "repair_run.h"
#include "temp_file.h"

#include <QDir>
#include <QPainter>
#include <QTest>

using namespace repairrun;

class JpegLargePhotoVerdictTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void largeProgressiveFullColourPhotoIsListed();

private:
    QString m_work;
    QString m_inputs;
};

void JpegLargePhotoVerdictTest::init()
{
    resetRun();
    m_work = prepareWorkFolder();
    m_inputs = QDir::tempPath() + "/inputs";
    QDir().mkpath(m_inputs);
}

void JpegLargePhotoVerdictTest::cleanup()
{
    resetRun();
    QDir(m_work).removeRecursively();
    QDir(m_inputs).removeRecursively();
}

// A healthy progressive photo with full colour at the pixel limit: its
// coefficients, which the decoder keeps whole, need more than the 320 MB a
// frame may always take, its decode more than the 2 s of CPU time, and its
// data is large enough to be a photo.
void JpegLargePhotoVerdictTest::largeProgressiveFullColourPhotoIsListed()
{
    QByteArray input;
    {
        const QImage tile = fixture::photoPicture(512, 512, 9);
        QImage picture(11584, 11584, QImage::Format_RGB32);
        QPainter painter(&picture);
        for (int y = 0; y < picture.height(); y += tile.height()) {
            for (int x = 0; x < picture.width(); x += tile.width())
                painter.drawImage(x, y, tile);
        }
        painter.end();
        input = fixture::progressiveFullColourJpeg(picture, 90);
    }
    // A byte for each 8 x 8 block of each component, as a photo's data holds.
    QVERIFY2(input.size() >= 3 * (11584 / 8) * (11584 / 8), "the encoder wrote less data than a photo's");

    repairFile(putFile(m_inputs, "photo.jpg", input));

    QCOMPARE(g_state.producedFiles, QStringList({"/photo.jpg"}));
    QCOMPARE(readFileBytes(m_work + "/photo.jpg"), input);
}

QTEST_MAIN(JpegLargePhotoVerdictTest)
#include "tst_jpeg_large_photo_verdict.moc"
