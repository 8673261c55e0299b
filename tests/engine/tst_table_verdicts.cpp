// The verdicts a table mend keeps for the decode check: found again only
// while the file's bytes and the table are as they were, and only once.
#include "engine/check/table_verdicts.h"
#include "temp_file.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Sixty-four entries, each 3; the table the verdict is remembered with under id 0.
const QVector<int> kTable(64, 3);
const QByteArray kKept("\xFF\xD8 the rewritten image \xFF\xD9");

} // namespace

class TableVerdictsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void verdictIsRecalled_data();
    void verdictIsRecalled();
};

void TableVerdictsTest::cleanup()
{
    // Clears remembered verdicts after each row, so no row can recall a verdict left by an earlier
    // one.
    table_verdicts::forgetAll();
}

void TableVerdictsTest::verdictIsRecalled_data()
{
    QTest::addColumn<QByteArray>("bytesAtCheck");
    QTest::addColumn<bool>("bytesChanged");
    QTest::addColumn<int>("sizeChange");
    QTest::addColumn<int>("idAtCheck");
    QTest::addColumn<QVector<int>>("tableAtCheck");
    QTest::addColumn<bool>("recalled");

    // One byte is changed and the length stays the same, so only a check of the bytes, not the
    // size, can tell the difference.
    QByteArray sameSize = kKept;
    sameSize[5] = 'X';
    // Only entry 10 changes (3 to 4) and the id stays 0, so a match must compare the table's
    // values, not just its id.
    QVector<int> otherTable = kTable;
    otherTable[10] = 4;
    QTest::newRow("file as it was") << kKept << false << 0 << 0 << kTable << true;
    QTest::newRow("file changed, same size") << sameSize << true << 0 << 0 << kTable << false;
    QTest::newRow("file grown") << kKept + "x" << true << 1 << 0 << kTable << false;
    QTest::newRow("other table id") << kKept << false << 0 << 1 << kTable << false;
    QTest::newRow("other table values") << kKept << false << 0 << 0 << otherTable << false;
}

void TableVerdictsTest::verdictIsRecalled()
{
    QFETCH(QByteArray, bytesAtCheck);
    QFETCH(bool, bytesChanged);
    QFETCH(int, sizeChange);
    QFETCH(int, idAtCheck);
    QFETCH(QVector<int>, tableAtCheck);
    QFETCH(bool, recalled);
    // Checks that the row data agrees with itself: "file grown" has one more byte, so sizeChange
    // is 1.
    QCOMPARE(bytesAtCheck != kKept, bytesChanged);
    QCOMPARE(bytesAtCheck.size() - kKept.size(), sizeChange);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("image.jpg");
    QVERIFY(writeFileBytes(path, kKept));
    // The verdict false is stored against the file as first written.
    table_verdicts::remember(path, 0, kTable, false);

    // Rewrites the file to the bytes seen at check time before the recall.
    QVERIFY(writeFileBytes(path, bytesAtCheck));
    const std::optional<bool> verdict = table_verdicts::recall(path, idAtCheck, tableAtCheck);

    QCOMPARE(verdict.has_value(), recalled);
    if (recalled) {
        // A recall returns the stored false; a second recall with the same arguments returns
        // nothing.
        QCOMPARE(*verdict, false);
        QVERIFY2(!table_verdicts::recall(path, idAtCheck, tableAtCheck), "a verdict is recalled once");
    }
}

QTEST_GUILESS_MAIN(TableVerdictsTest)
#include "tst_table_verdicts.moc"
