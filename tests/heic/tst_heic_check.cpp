/*
 * Checks which damaged HEIC files jpg_repair's HEIC check accepts and what it leaves in the shared
 * globals. Each row of checkHeic builds a fixture from a recipe, writes it, and compares
 * CheckHeic's return value with the valid flag, the open input file, the box-order flags, the meta
 * offset, the iinf distance and the unknown count. init resets the shared state before every test,
 * and cleanup discards the run afterwards, so no test sees another's flags or files.
 * sampleBoxOrder runs only the box reading on a sample. staleRunIsCleared seeds the leftovers of
 * an interrupted run and checks that each entry point clears them.
 */
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "file_open.h"
#include "heic/heic_state.h"
#include "heic_fixture.h"
#include "heic_run.h"
#include "temp_file.h"

#include <QtTest>

Q_DECLARE_METATYPE(HeicFixtureRecipe)

namespace {

// A hdlrSize of 0 keeps the fixture builder's own handler size, which the "hdlr 33" rows rely on.
// The entry count is 52 for meta-first and 51 for mdat-first.
HeicFixtureRecipe fixtureSpec(HeicBoxLayout order, int slices, int hdlrSize = 0)
{
    HeicFixtureRecipe recipe;
    recipe.order = order;
    recipe.units = idrSlices(slices);
    recipe.hdlrSize = hdlrSize;
    recipe.entryCount = order == HeicBoxLayout::MetaFirst ? 52 : 51;
    return recipe;
}

} // namespace

// Whether a damaged HEIC file is of a kind the rebuild knows: a slice count
// that names a layout and one of the two box orders.
class HeicCheckTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void checkHeic_data();
    void checkHeic();
    void sampleBoxOrder();
    void staleRunIsCleared_data();
    void staleRunIsCleared();
};

void HeicCheckTest::init()
{
    resetHeicTestState();
    // These globals start at -1, so rows whose check never sets them expect -1. That covers both
    // the mdat-first files and the refused ones.
    g_heicMetaOffset = -1;
    g_heicIinfDistance = -1;
}

void HeicCheckTest::cleanup()
{
    discardHeicRun();
}

void HeicCheckTest::checkHeic_data()
{
    QTest::addColumn<HeicFixtureRecipe>("recipe");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("metaFirst");
    QTest::addColumn<int>("mdatFirst");
    QTest::addColumn<int>("metaOffset");
    QTest::addColumn<int>("iinfDistance");
    QTest::addColumn<int>("unknownCount");

    using O = HeicBoxLayout;
    // One more handler byte moves iinf one byte further from meta. The default gives 99, and
    // hdlrSize 34 gives 100.
    QTest::newRow("meta-first, hdlr 33") << fixtureSpec(O::MetaFirst, 48) << 1 << 1 << 0 << 24 << 99 << 0;
    QTest::newRow("meta-first, hdlr 34") << fixtureSpec(O::MetaFirst, 48, 34) << 1 << 1 << 0 << 24 << 100 << 0;

    HeicFixtureRecipe ilocFirst = fixtureSpec(O::MetaFirst, 48);
    ilocFirst.ilocBeforeIdat = true;
    QTest::newRow("meta-first, iloc before idat") << ilocFirst << 0 << 0 << 0 << 24 << 99 << 0;

    // Both mdat-first orders of iref and idat are accepted. For meta-first, iloc placed before
    // idat is refused.
    QTest::newRow("mdat-first, iref then idat") << fixtureSpec(O::MdatFirst, 49) << 1 << 0 << 1 << -1 << -1 << 0;
    HeicFixtureRecipe idatFirst = fixtureSpec(O::MdatFirst, 49);
    idatFirst.idatBeforeIref = true;
    QTest::newRow("mdat-first, idat then iref") << idatFirst << 1 << 0 << 1 << -1 << -1 << 0;
    QTest::newRow("mdat-first, hdlr 33") << fixtureSpec(O::MdatFirst, 49, 33) << 0 << 0 << 0 << -1 << -1 << 0;

    // A slice count of 47 names no layout, so the check refuses the file and raises the unknown
    // count to 1.
    QTest::newRow("47 slices") << fixtureSpec(O::MetaFirst, 47) << 0 << 0 << 0 << -1 << -1 << 1;

    HeicFixtureRecipe shifted = fixtureSpec(O::MetaFirst, 48);
    shifted.beforeFtyp = QByteArray(8, '\x11');
    // Eight bytes before ftyp shift every box, and the file is refused.
    QTest::newRow("eight bytes before ftyp") << shifted << 0 << 0 << 0 << -1 << -1 << 0;
}

void HeicCheckTest::checkHeic()
{
    QFETCH(HeicFixtureRecipe, recipe);
    QFETCH(int, result);
    const QString path = writeHeicFixture(QStringLiteral("check.HEIC"), buildHeicFixture(recipe).bytes);

    jpg_repair repair;
    QCOMPARE(repair.CheckHeic(path), result);
    QCOMPARE(g_state.heicValid, result);
    // The input file stays open only when the check accepts it.
    QCOMPARE(g_state.heicFile != nullptr, result == 1);
    QTEST(int(g_heicMetaFirst), "metaFirst");
    QTEST(int(g_heicMdatFirst), "mdatFirst");
    QTEST(g_heicMetaOffset, "metaOffset");
    QTEST(g_heicIinfDistance, "iinfDistance");
    QTEST(g_state.heicUnknownCount, "unknownCount");
}

void HeicCheckTest::sampleBoxOrder()
{
    const QString path = writeHeicFixture(QStringLiteral("sample.HEIF"),
        buildHeicFixture(fixtureSpec(HeicBoxLayout::MetaFirst, 6, 34)).bytes);
    // The valid flag is preset to 1 to show that CheckHeicBoxes keeps it as it is. It also fills
    // the sample offsets without opening a file.
    g_state.heicValid = 1;
    jpg_repair repair;
    QCOMPARE(repair.CheckHeicBoxes(path), 0);
    QCOMPARE(int(g_heicMetaFirst), 1);
    QCOMPARE(int(g_heicMdatFirst), 0);
    QCOMPARE(g_sampleMetaOffset, 24);
    QCOMPARE(g_sampleIinfDistance, 100);
    QCOMPARE(g_state.heicValid, 1);
    QVERIFY(g_state.heicFile == nullptr);
}

void HeicCheckTest::staleRunIsCleared_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("CheckHeic") << QStringLiteral("CheckHeic");
    QTest::newRow("CheckHeicBoxes") << QStringLiteral("CheckHeicBoxes");
    QTest::newRow("CollectHevcSlices") << QStringLiteral("CollectHevcSlices");
}

// A run stopped between check and copy leaves its flags and open files; the
// next file must start clean and the unfinished output must not stay behind.
void HeicCheckTest::staleRunIsCleared()
{
    QFETCH(QString, entry);
    const QString path = writeHeicFixture(QStringLiteral("next.HEIC"),
        buildHeicFixture(fixtureSpec(HeicBoxLayout::MdatFirst, 49)).bytes);
    const QString staleOutput = heicOutputFolder() + QStringLiteral("/stale.heic");
    QVERIFY(writeFileBytes(staleOutput, "partial"));
    // This simulates a run stopped between check and copy: a partial output is open, the input is
    // open, and a meta-first flag and 48 slices remain.
    g_state.heicOutFile = platform::openFile(staleOutput, "ab");
    g_heicOutputPath = staleOutput;
    g_state.heicFile = platform::openFile(path, "rb");
    g_heicMetaFirst = 1;
    g_heicSliceCount = 48;

    jpg_repair repair;
    if (entry == QLatin1String("CheckHeic"))
        QCOMPARE(repair.CheckHeic(path), 1);
    else if (entry == QLatin1String("CheckHeicBoxes"))
        repair.CheckHeicBoxes(path);
    else
        repair.CollectHevcSlices(path);

    QCOMPARE(int(g_heicMetaFirst), 0);
    // CollectHevcSlices clears the order flags but does not set mdat-first. Both checks detect the
    // fixture's mdat-first order.
    QCOMPARE(int(g_heicMdatFirst), entry == QLatin1String("CollectHevcSlices") ? 0 : 1);
    QVERIFY(g_state.heicOutFile == nullptr);
    QVERIFY(!QFile::exists(staleOutput));
    // CheckHeic and CollectHevcSlices count the fixture's 49 slices, while CheckHeicBoxes leaves
    // the count at 0.
    QCOMPARE(g_heicSliceCount, entry == QLatin1String("CheckHeicBoxes") ? 0 : 49);
}

QTEST_GUILESS_MAIN(HeicCheckTest)
#include "tst_heic_check.moc"
