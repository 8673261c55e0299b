// The mend of a damaged quantization table writes the mended values into
// the rewritten file; when they do not reach it whole (a file-size limit
// stops the write, as a full disk does) the mend says so, and the file is
// not taken for mended.
#include "dqt_damage.h"
#include "engine/check/quant_table_choice.h"
#include "exif_fixture.h"
#include "file_size_limit.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "tables/quantization/closest_tables.h"
#include "temp_file.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstring>

namespace {

// The table at `offset` as the rewrite records a suspect table.
SuspectQuantTable suspectAt(const QByteArray& jpeg, int offset)
{
    SuspectQuantTable suspect;
    suspect.offset = offset;
    suspect.id = 0;
    std::memcpy(suspect.own.v, jpeg.constData() + offset, quant::kTableValues);
    suspect.candidates = quant::closestCatalogueTables(suspect.own.v, 4, quant::kTableValues / 2);
    return suspect;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class QuantTableMendWriteTest : public QObject {
    Q_OBJECT
private slots:
    void mendReportsWhetherTheTablesWereWritten_data();
    void mendReportsWhetherTheTablesWereWritten();
};

void QuantTableMendWriteTest::mendReportsWhetherTheTablesWereWritten_data()
{
    QTest::addColumn<bool>("limited"); // the file may not grow past its first bytes
    QTest::addColumn<bool>("written");
    QTest::newRow("the file takes the mended table: written") << false << true;
    QTest::newRow("a file-size limit stops the write: not written") << true << false;
}

void QuantTableMendWriteTest::mendReportsWhetherTheTablesWereWritten()
{
    QFETCH(bool, limited);
    QFETCH(bool, written);
    const QByteArray intact = fixture::encodeJpeg(fixture::photoPicture(480, 360, 3), 75);
    const int offset = fixture::quantTableOffsets(intact).value(0);
    QVERIFY2(offset > 16, "the luminance table's values are found");
    const QByteArray damaged = fixture::withDqtDamage(intact, 0, fixture::DqtDamage::ZeroRun, 5);
    QVERIFY2(damaged.mid(offset, 64) != intact.mid(offset, 64), "the damage changes the table");
    const QString path = QDir::tempPath() + "/mend.jpg";
    QVERIFY(writeFileBytes(path, damaged));
    const QVector<SuspectQuantTable> suspects{suspectAt(damaged, offset)};
    bool reported = false;
    if (limited) {
        const FileSizeLimit limit{rlim_t(offset)};
        QVERIFY2(limit.applied(), "the file-size limit is set");
        reported = mendQuantTables(path, suspects, DataEnd::Complete);
    } else {
        reported = mendQuantTables(path, suspects, DataEnd::Complete);
    }
    const QByteArray after = fileBytes(path);
    QCOMPARE(reported, written);
    // The mend has a table to write: unlimited, the table changes.
    QCOMPARE(after.mid(offset, 64) != damaged.mid(offset, 64), written);
}

QTEST_MAIN(QuantTableMendWriteTest)
#include "tst_quant_table_mend_write.moc"
