/*
 * Builds HEIC fixtures from lists of unit recipes and checks what jpg_repair's slice walk records
 * for them: the count that CountHeicTiles returns and stores in g_heicSliceCount, each counted
 * slice's size in m_nalSizes, and the layout flags in g_state.heicLayoutFlags. Rows vary the
 * count, put parameter-set and non-IDR units between slices, and end the length chain early or
 * past the file. Single cases cover a slice word at the file's first byte, a path that cannot be
 * opened, a stop requested before the walk, and CollectHevcSlices, which keeps the file open in
 * g_state.heicFile.
 */
#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "heic/heic_state.h"
#include "heic_fixture.h"
#include "heic_run.h"

#include <QtTest>

// Needed so that a vector of recipes can be a QTest data column.
Q_DECLARE_METATYPE(QVector<HevcUnitRecipe>)

namespace {

using L = HeicTileLayout;

// flaggedLayouts lists indices in ascending order, so the layouts passed here must be in ascending
// enum order for the comparisons to match.
QList<int> layouts(std::initializer_list<L> list)
{
    QList<int> out;
    for (const L layout : list)
        out.append(int(layout));
    return out;
}

QList<int> flaggedLayouts()
{
    QList<int> out;
    for (int i = 0; i < kHeicTileLayoutCount; ++i) {
        if (g_state.heicLayoutFlags[i])
            out.append(i);
    }
    return out;
}

// A lengthField of 0 leaves the fixture's own length prefix in place; any other value is written
// instead, which is how the rows break the chain of lengths.
HevcUnitRecipe unit(quint32 word, int body, quint32 lengthField = 0)
{
    HevcUnitRecipe recipe;
    recipe.word = word;
    recipe.bodySize = body;
    recipe.lengthField = lengthField;
    return recipe;
}

// Slices of every start word in turn, with parameter-set and other non-IDR
// units between them; one of those carries a slice word inside its payload.
QVector<HevcUnitRecipe> mixedUnits(int slices)
{
    const QVector<quint32> words = sliceStartWords();
    QVector<HevcUnitRecipe> units;
    for (int i = 0; i < slices; ++i) {
        if (i % 5 == 0)
            units.append(unit(0x40010C01, 20)); // parameter set
        if (i % 7 == 0)
            units.append(unit(0x0201D000, 60)); // non-IDR slice
        units.append(unit(words[i % words.size()], 50 + i));
    }
    HevcUnitRecipe hiding = unit(0x4E0105FF, 0);
    hiding.body = QByteArray::fromHex("00000020" "2801AF84" "2601AFE0");
    units.insert(3, hiding);
    return units;
}

} // namespace

// The slice walk counts IDR slice units along the chain of length prefixes and
// names the capture layout from the count.
class HeicSlicesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void countNamesLayout_data();
    void countNamesLayout();
    void sliceWordAtStartCountsNothing();
    void unopenablePathCountsNothing();
    void stopRequestEndsCount();
    void collectKeepsFileOpenAndFlagsAlone();
};

void HeicSlicesTest::init()
{
    resetHeicTestState();
}

void HeicSlicesTest::cleanup()
{
    discardHeicRun();
}

void HeicSlicesTest::countNamesLayout_data()
{
    QTest::addColumn<QVector<HevcUnitRecipe>>("units");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("expectedLayouts");

    QTest::newRow("48 slices") << idrSlices(48) << 48 << layouts({L::standard});
    QTest::newRow("36 slices")
        << idrSlices(36, 0x2601AFB0) << 36
        << layouts({L::square_Iphone_OR_selfieThreeRatioFour_Android, L::selfie_Three_Ratio_Four});
    QTest::newRow("25 slices")
        << idrSlices(25, 0x2801AEE0) << 25
        << layouts({L::square_selfieIphone_OR_FullPhotoAndroid, L::FullPhoto});
    QTest::newRow("47 slices") << idrSlices(47) << 47 << QList<int>();
    QTest::newRow("440 slices") << idrSlices(440) << 440 << QList<int>();
    QTest::newRow("6 slices of the five words") << mixedUnits(6) << 6 << layouts({L::standard_selfie});
    QTest::newRow("non-IDR units stepped over") << mixedUnits(49) << 49 << layouts({L::Three_RatioFour});

    QVector<HevcUnitRecipe> endless = idrSlices(3);
    // The count is 4: the three slices before this unit and the unit itself. The five slices after
    // it are never reached.
    endless.append(unit(0x2801AF80, 40, 0xFFFFFFFC));
    endless += idrSlices(5);
    QTest::newRow("length FF FF FF FC ends the walk") << endless << 4 << QList<int>();

    QVector<HevcUnitRecipe> pastEnd = idrSlices(25);
    // The last slice claims 100000 bytes, more than the file holds, yet it is still counted, so 25
    // still names both layouts.
    pastEnd.last().lengthField = 100000;
    QTest::newRow("last length past the end") << pastEnd << 25
        << layouts({L::square_selfieIphone_OR_FullPhotoAndroid, L::FullPhoto});
    QTest::newRow("no slices") << QVector<HevcUnitRecipe>{unit(0x0201D000, 80)} << 0 << QList<int>();
}

void HeicSlicesTest::countNamesLayout()
{
    QFETCH(QVector<HevcUnitRecipe>, units);
    QFETCH(int, count);
    QFETCH(QList<int>, expectedLayouts);

    HeicFixtureRecipe recipe;
    recipe.units = units;
    recipe.beforeUnits = QByteArray::fromHex("0011223344556677"); // no NAL units
    recipe.entryCount = 52;
    const HeicFixture fixture = buildHeicFixture(recipe);
    const QString path = writeHeicFixture(QStringLiteral("slices.HEIC"), fixture.bytes);

    jpg_repair repair;
    QCOMPARE(repair.CountHeicTiles(path), count);
    QCOMPARE(g_heicSliceCount, count);
    QCOMPARE(flaggedLayouts(), expectedLayouts);

    // Entries past the count must stay 0. A slice with its own length field is expected at that
    // field plus its 4-byte prefix, for example 100000 gives 100004. For 0xFFFFFFFC the unsigned
    // sum wraps to 0.
    const QVector<int> slices = fixture.sliceUnits();
    for (int i = 0; i < 435; ++i) {
        qint32 expected = 0;
        if (i < count) {
            const int index = slices[i];
            const quint32 field = units[index].lengthField;
            expected = field ? qint32(field + 4) : fixture.unitSize[index];
        }
        QCOMPARE(repair.m_nalSizes[i], expected);
    }
}

void HeicSlicesTest::sliceWordAtStartCountsNothing()
{
    HeicFixtureRecipe recipe;
    recipe.units = idrSlices(48);
    // Four extra bytes before an otherwise countable file of 48 slices make the walk count nothing
    // and flag no layout.
    QByteArray bytes = QByteArray::fromHex("2801AF84") + buildHeicFixture(recipe).bytes;
    const QString path = writeHeicFixture(QStringLiteral("start.HEIC"), bytes);

    jpg_repair repair;
    QCOMPARE(repair.CountHeicTiles(path), 0);
    QVERIFY(flaggedLayouts().isEmpty());
}

void HeicSlicesTest::unopenablePathCountsNothing()
{
    // Both values are set beforehand so that the failed open is seen to clear the count and every
    // flag.
    g_state.heicLayoutFlags[1] = 1;
    g_heicSliceCount = 9;
    jpg_repair repair;
    QCOMPARE(repair.CountHeicTiles(QDir::tempPath() + QStringLiteral("/missing.HEIC")), 0);
    QCOMPARE(g_heicSliceCount, 0);
    QVERIFY(flaggedLayouts().isEmpty());
}

void HeicSlicesTest::stopRequestEndsCount()
{
    HeicFixtureRecipe recipe;
    recipe.units = idrSlices(48);
    const QString path = writeHeicFixture(QStringLiteral("stop.HEIC"), buildHeicFixture(recipe).bytes);
    // With the stop already requested, both the count and the check return 0 and no file is left
    // open.
    g_state.stopRequested = 1;
    jpg_repair repair;
    QCOMPARE(repair.CountHeicTiles(path), 0);
    QCOMPARE(repair.CheckHeic(path), 0);
    QVERIFY(g_state.heicFile == nullptr);
}

void HeicSlicesTest::collectKeepsFileOpenAndFlagsAlone()
{
    HeicFixtureRecipe recipe;
    recipe.units = idrSlices(36);
    const HeicFixture fixture = buildHeicFixture(recipe);
    // The name holds non-ASCII characters, so the open must handle them.
    const QString path = writeHeicFixture(QStringLiteral("Ünïcødé 写真.HEIC"), fixture.bytes);
    // The standard flag and g_heicMetaFirst are preset. The flags must come back unchanged even
    // though 36 slices name other layouts in countNamesLayout. g_heicMetaFirst must come back as
    // 0.
    g_state.heicLayoutFlags[int(L::standard)] = 1;
    g_heicMetaFirst = 1;

    jpg_repair repair;
    repair.CollectHevcSlices(path);
    QVERIFY(g_state.heicFile != nullptr);
    QCOMPARE(g_heicSliceCount, 36);
    QCOMPARE(repair.m_nalSizes[35], fixture.unitSize[35]);
    QCOMPARE(flaggedLayouts(), layouts({L::standard}));
    QCOMPARE(int(g_heicMetaFirst), 0);
}

QTEST_GUILESS_MAIN(HeicSlicesTest)
#include "tst_heic_slices.moc"
