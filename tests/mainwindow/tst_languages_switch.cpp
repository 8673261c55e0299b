/*
 * Tests that choosing an interface language from either page's language menu (page 0 is the file
 * list, page 1 the results) takes effect in full. The choice must set exactly one global language
 * flag, store the type under "LanguageType" in the settings, mark only that entry on the page it
 * came from, and replace the installed translators. The window must also show new texts, pictures
 * and geometry. Every window comes from makeWindow, which sets g_startScale before the window is
 * constructed. init resets the language to English and deletes the settings file, and cleanup
 * removes every language's translators. Together they keep the global state from carrying over
 * from one test to the next.
 */
#include "browse_repair_dlg.h"
#include "close_application_dlg.h"
#include "dialog_driver.h"
#include "engine/run/global_state.h"
#include "jpeg_fixture.h"
#include "language_rows.h"
#include "language_table.h"
#include "mainwindow_run.h"
#include "my_tree_widget.h"
#include "settings_store.h"
#include "start_scale.h"
#include "temp_file.h"
#include "translation_folder.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The scale is written to g_startScale before construction so that the window is built at that
// scale. The default of 1.0 gives the English geometry that the checks below compare against.
std::unique_ptr<BrowseRepairDlg> makeWindow(float scale = 1.0f)
{
    g_startScale = scale;
    return std::make_unique<BrowseRepairDlg>(nullptr);
}

// The menu entry of each LanguageType.
const BrowseRepairDlg::LanguageAction kEntryOfType[kLanguageCount] = {
    BrowseRepairDlg::LangEnglish, BrowseRepairDlg::LangGerman,   BrowseRepairDlg::LangFrench,
    BrowseRepairDlg::LangItalian, BrowseRepairDlg::LangSpanish,  BrowseRepairDlg::LangJapanese,
    BrowseRepairDlg::LangChinese, BrowseRepairDlg::LangKorean,   BrowseRepairDlg::LangDutch,
    BrowseRepairDlg::LangBrazil,  BrowseRepairDlg::LangHindi,
};

// Each language's flag is a GlobalState member reached through FindLanguage. The `!= 0` comparison
// adds 0 or 1 for each type, so a correct switch leaves a count of exactly 1.
int setFlagCount()
{
    int count = 0;
    for (int type = 0; type < kLanguageCount; ++type)
        count += g_state.*FindLanguage(type)->flag != 0;
    return count;
}

// Collects the indices of the checked actions in one page's column of m_langActions. Tests compare
// these lists before and after a trigger.
QList<int> markedEntries(BrowseRepairDlg& window, int page)
{
    QList<int> marked;
    for (int index = 0; index < BrowseRepairDlg::kLanguageActionCount; ++index)
        if (window.m_langActions[index][page]->isChecked())
            marked << index;
    return marked;
}

// Reads the stored "LanguageType" from the file at g_state.settingsPath. It returns -1 when no
// value has been stored.
int storedLanguage()
{
    return platform::openSettings(g_state.settingsPath)->value(QStringLiteral("LanguageType"), -1).toInt();
}

} // namespace

// Choosing an interface language from either page's menu makes it current,
// stores it, marks it, swaps the translators, and the window re-texts and
// re-lays itself out in the new language.
class LanguagesSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choiceFromEitherPage_data();
    void choiceFromEitherPage();
    void choosingTheCurrentLanguageKeepsItsMark();
    void germanRetextsAndMovesTheWindow();
    void everyLanguageRetextsTheWindow_data();
    void everyLanguageRetextsTheWindow();
    void otherLanguagesTranslatorsAreRemoved();
    void sizeColumnFollowsLanguageAndScale_data();
    void sizeColumnFollowsLanguageAndScale();
    void fileListHeaderOnlyOnceTheListIsSetUp();
    void switchWithoutCataloguesStillMovesTheWindow();
    void stoppedRunSaysSoInEveryCatalogue();
};

void LanguagesSwitchTest::initTestCase()
{
    // The German catalogue must exist on disk, because the German text checks below depend on it.
    // Failing here stops the run early instead of letting every German comparison fail.
    useBuiltCatalogues();
    QVERIFY(QFile::exists(platform::translationFolder(QStringLiteral("DE")) + QStringLiteral("/LANG_DE.qm")));
}

void LanguagesSwitchTest::init()
{
    // Called before every test as well, because switchWithoutCataloguesStillMovesTheWindow
    // redirects the translation root with qputenv.
    useBuiltCatalogues();
    setInterfaceLanguage(LayoutLanguage::English);
    g_state.showAsDisabled = 1;
    // Deleting the settings file means that nothing is stored until a test chooses a language.
    QFile::remove(qEnvironmentVariable("PICTAVO_SETTINGS_FILE"));
}

void LanguagesSwitchTest::cleanup()
{
    // Removes both translators of every language so that the next window starts untranslated. For
    // a translator that is not installed, QCoreApplication::removeTranslator simply returns false.
    for (int type = 0; type < kLanguageCount; ++type) {
        QCoreApplication::removeTranslator(FindLanguage(type)->toolkitTranslator);
        QCoreApplication::removeTranslator(FindLanguage(type)->applicationTranslator);
    }
    // Delivers the language-change events that the removals posted, before the next test builds
    // its window.
    QCoreApplication::processEvents();
}

void LanguagesSwitchTest::choiceFromEitherPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("type");
    QTest::newRow("German, file list") << 0 << int(BrowseRepairDlg::LangGerman) << 1;
    QTest::newRow("Hindi, file list") << 0 << int(BrowseRepairDlg::LangHindi) << 10;
    QTest::newRow("Chinese, file list") << 0 << int(BrowseRepairDlg::LangChinese) << 6;
    QTest::newRow("Brazil, results") << 1 << int(BrowseRepairDlg::LangBrazil) << 9;
    QTest::newRow("Dutch, results") << 1 << int(BrowseRepairDlg::LangDutch) << 8;
    QTest::newRow("English, results") << 1 << int(BrowseRepairDlg::LangEnglish) << 0;
}

void LanguagesSwitchTest::choiceFromEitherPage()
{
    QFETCH(int, page);
    QFETCH(int, entry);
    QFETCH(int, type);
    auto window = makeWindow();
    // Builds the second page's menu so that both columns of m_langActions hold actions. The other
    // page's marks are recorded first, to prove that a choice on one page leaves them unchanged.
    window->CreateLanguageMenu2();
    const QList<int> otherPageMarks = markedEntries(*window, 1 - page);

    window->m_langActions[entry][page]->trigger();

    // For the "German, file list" row the expected results are: one flag set, the German flag
    // equal to 1, 1 stored in the settings, and {LangGerman} as the only mark on page 0.
    QCOMPARE(setFlagCount(), 1);
    QCOMPARE(g_state.*FindLanguage(type)->flag, 1);
    QCOMPARE(storedLanguage(), type);
    QCOMPARE(markedEntries(*window, page), QList<int>{entry});
    QCOMPARE(markedEntries(*window, 1 - page), otherPageMarks);
}

// Triggering a checkable QAction normally toggles it off. Choosing the already-current English
// entry must instead leave it checked, leave it as the only mark, and still store type 0.
void LanguagesSwitchTest::choosingTheCurrentLanguageKeepsItsMark()
{
    auto window = makeWindow();
    QAction* english = window->m_langActions[BrowseRepairDlg::LangEnglish][0];
    QVERIFY(english->isChecked());
    english->trigger();
    QVERIFY(english->isChecked());
    QCOMPARE(markedEntries(*window, 0).size(), 1);
    QCOMPARE(storedLanguage(), 0);
}

void LanguagesSwitchTest::germanRetextsAndMovesTheWindow()
{
    auto window = makeWindow();
    window->Preview_Label->setText(QStringLiteral("preview"));
    // In English the save button spans x 680 to 831. After the switch to German it is 214 wide
    // from x 618, so its right edge stays at 831 and it grows to the left.
    QCOMPARE(window->SaveRepairBtn->geometry(), QRect(680, 530, 152, 32));
    QCOMPARE(window->m_languageButton->toolTip(), QStringLiteral("Languages"));

    window->m_langActions[BrowseRepairDlg::LangGerman][0]->trigger();
    // QTRY_COMPARE waits because the new texts arrive through events after the translators change.
    QTRY_COMPARE(window->StartRepairFilesBtnN->text(), QStringLiteral("Reparieren"));
    QCOMPARE(window->StopRepairProcessBtn->text(), QStringLiteral("Anhalten"));
    QCOMPARE(window->SaveRepairBtn->text(), QStringLiteral("Reparierte Dateien speichern"));
    QCOMPARE(window->AddFilesBtnN->text(), QStringLiteral("Hinzufügen"));
    QCOMPARE(window->AddFilesBtnN->palette().color(QPalette::ButtonText), QColor(Qt::black));
    QCOMPARE(window->AbutBtn->toolTip(), QStringLiteral("Info"));
    QCOMPARE(window->BackBtn->toolTip(), QStringLiteral("Zurück"));
    QCOMPARE(window->m_languageButton->toolTip(), QStringLiteral("Sprache"));
    QCOMPARE(window->m_languageButton2->toolTip(), QStringLiteral("Sprache"));
    QCOMPARE(window->m_moreToolsButton->toolTip(), QStringLiteral("Weitere Tools"));
    QCOMPARE(g_state.actRepairVideo->text(), QStringLiteral("Video reparieren"));
    QCOMPARE(window->label->text(), QStringLiteral("Reparatur abgeschlossen."));
    QVERIFY(window->label_7->text().startsWith(QStringLiteral("Klicken Sie")));
    QCOMPARE(window->m_repairTree->headerItem()->text(0), QStringLiteral(" Dateiname"));
    QCOMPARE(window->m_closeDlg->label_2->text(), QStringLiteral("Möchten Sie das Programm wirklich beenden?"));
    // The switch clears whatever the preview label showed.
    QVERIFY(window->Preview_Label->text().isEmpty());
    // The add-file picture switches to the German set in the 96-DPI folder.
    QVERIFY(window->m_addFileButton->styleSheet().contains(QLatin1String(":/images/96-DPI/Add fileGR.png")));
    QCOMPARE(window->SaveRepairBtn->geometry(), QRect(618, 530, 214, 32));
    QCOMPARE(window->label_2->geometry(), QRect(45, 227, 95, 20));

    // Switching back must restore both the English texts and the English geometry, including
    // label_2 narrowing from 95 to 55.
    window->m_langActions[BrowseRepairDlg::LangEnglish][0]->trigger();
    QTRY_COMPARE(window->StartRepairFilesBtnN->text(), QStringLiteral("Repair"));
    QCOMPARE(window->m_languageButton->toolTip(), QStringLiteral("Language"));
    QCOMPARE(window->SaveRepairBtn->geometry(), QRect(680, 530, 152, 32));
    QCOMPARE(window->label_2->geometry(), QRect(45, 227, 55, 20));
    QVERIFY(window->m_addFileButton->styleSheet().contains(QLatin1String("Add fileEN.png")));
}

void LanguagesSwitchTest::everyLanguageRetextsTheWindow_data()
{
    // addLanguageRows supplies the type, repair, exitQuestion and toolkitCancel columns for every
    // language.
    addLanguageRows();
}

void LanguagesSwitchTest::everyLanguageRetextsTheWindow()
{
    QFETCH(int, type);
    QFETCH(QString, repair);
    QFETCH(QString, exitQuestion);
    QFETCH(QString, toolkitCancel);
    auto window = makeWindow();

    // kEntryOfType maps the row's language type to its menu entry, because the two orders differ.
    window->m_langActions[kEntryOfType[type]][0]->trigger();
    QTRY_COMPARE(window->StartRepairFilesBtnN->text(), repair);
    QCOMPARE(window->m_closeDlg->label_2->text(), exitQuestion);
    // A freshly built QDialogButtonBox takes its Cancel text from the toolkit translator, so this
    // check shows that the toolkit catalogue was installed too.
    QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(), toolkitCancel);
    // English is skipped, because its texts are their own sources.
    if (type == 0)
        return;
    // Each pair holds a shown text and its English source. The check expects untranslatedSamples
    // to report nothing for these samples.
    QCOMPARE(untranslatedSamples({{window->SaveRepairBtn->text(), QStringLiteral("Save Repaired Files")},
                                  {window->StopRepairProcessBtn->text(), QStringLiteral("Stop")},
                                  {window->m_languageButton->toolTip(), QStringLiteral("Language")},
                                  {window->label->text(), QStringLiteral("Repair process completed.")},
                                  {window->m_repairTree->headerItem()->text(0), QStringLiteral(" File Name")},
                                  {g_state.actRecoverPhoto->text(), QStringLiteral("Recover Photo")}}),
             QString());
}

void LanguagesSwitchTest::otherLanguagesTranslatorsAreRemoved()
{
    // Started in German, as start-up would install it.
    SetLanguageFlags(1);
    // The flag is set and German installed before the window is built, as start-up would do, so
    // the window opens already in German.
    InstallLanguage(*FindLanguage(1));
    auto window = makeWindow();
    QTRY_COMPARE(window->StartRepairFilesBtnN->text(), QStringLiteral("Reparieren"));
    QVERIFY(window->m_langActions[BrowseRepairDlg::LangGerman][0]->isChecked());

    window->m_langActions[BrowseRepairDlg::LangKorean][0]->trigger();
    QTRY_COMPARE(window->StartRepairFilesBtnN->text(), QString::fromUtf8("복구"));
    // German's translators are gone: removing them again fails.
    QVERIFY(!QCoreApplication::removeTranslator(FindLanguage(1)->applicationTranslator));
    QVERIFY(!QCoreApplication::removeTranslator(FindLanguage(1)->toolkitTranslator));
    QCOMPARE(window->label_4->geometry(), QRect(320, 7, 201, 20));
    QVERIFY(window->m_addFileButton->styleSheet().contains(QLatin1String(":/images/Korean/96-DPI/Add fileKO.png")));
}

void LanguagesSwitchTest::sizeColumnFollowsLanguageAndScale_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("width");
    QTest::newRow("Italian 1.25") << 1.25f << int(BrowseRepairDlg::LangItalian) << 137;
    QTest::newRow("Japanese 1.5") << 1.5f << int(BrowseRepairDlg::LangJapanese) << 165;
    QTest::newRow("Italian 1.1") << 1.1f << int(BrowseRepairDlg::LangItalian) << 70;
    QTest::newRow("French 1.0") << 1.0f << int(BrowseRepairDlg::LangFrench) << 70;
}

void LanguagesSwitchTest::sizeColumnFollowsLanguageAndScale()
{
    QFETCH(float, scale);
    QFETCH(int, entry);
    QFETCH(int, width);
    auto window = makeWindow();
    // Gives the file list its nine columns and a known width for column 2 before the switch.
    window->m_fileTree->setColumnCount(9);
    window->m_fileTree->header()->resizeSection(2, 70);
    // uiScale is set after construction, so the switch itself reads this scale.
    g_state.uiScale = scale;

    window->m_langActions[entry][0]->trigger();
    QTRY_COMPARE(window->m_fileTree->header()->sectionSize(2), width);

    // Back to English: the column keeps the width it has.
    window->m_langActions[BrowseRepairDlg::LangEnglish][0]->trigger();
    // The English tooltip shows that the switch back has been applied before the width is checked
    // again.
    QTRY_VERIFY(window->m_languageButton->toolTip() == QStringLiteral("Language"));
    QCOMPARE(window->m_fileTree->header()->sectionSize(2), width);
}

void LanguagesSwitchTest::fileListHeaderOnlyOnceTheListIsSetUp()
{
    auto window = makeWindow();
    // Italian would widen the size column, which the list does not have yet.
    window->m_langActions[BrowseRepairDlg::LangItalian][0]->trigger();
    QTRY_COMPARE(window->m_languageButton->toolTip(), QStringLiteral("Lingua"));
    // m_fileTreeReady is still false, so the Italian switch adds no columns.
    QCOMPARE(window->m_fileTree->columnCount(), 0);

    window->m_fileTreeReady = true;
    // Once the list is marked ready, the switch builds all nine columns with German captions.
    // "FileID" stays the same in German.
    window->m_langActions[BrowseRepairDlg::LangGerman][0]->trigger();
    QTRY_COMPARE(window->m_fileTree->columnCount(), 9);
    QCOMPARE(window->m_fileTree->headerItem()->text(2), QStringLiteral(" Größe (KB)"));
    QCOMPARE(window->m_fileTree->headerItem()->text(3), QStringLiteral("FileID"));
}

void LanguagesSwitchTest::switchWithoutCataloguesStillMovesTheWindow()
{
    // No translator is installed and neither language has a catalogue here.
    QTemporaryDir noCatalogues;
    // Points the translation root at an empty folder, so no catalogue can be loaded for any
    // language.
    qputenv(platform::kTranslationRootVariable, noCatalogues.path().toUtf8());
    auto window = makeWindow();
    window->m_langActions[BrowseRepairDlg::LangDutch][0]->trigger();
    // Geometry and pictures change even without a catalogue. The Dutch save button is 236 wide
    // from x 596, which keeps the right edge at 831. The tooltip stays English, because no
    // translation was loaded.
    QTRY_COMPARE(window->SaveRepairBtn->geometry(), QRect(596, 530, 236, 32));
    QVERIFY(window->m_addFileButton->styleSheet().contains(QLatin1String("Add fileDU.png")));
    QCOMPARE(window->m_languageButton->toolTip(), QStringLiteral("Language"));

    window->m_langActions[BrowseRepairDlg::LangHindi][0]->trigger();
    // Hindi uses its own row: the button is 150 wide from x 680.
    QTRY_COMPARE(window->SaveRepairBtn->geometry(), QRect(680, 530, 150, 32));
}

// A run stopped in German says so in German, and in English after a switch.
void LanguagesSwitchTest::stoppedRunSaysSoInEveryCatalogue()
{
    QTemporaryDir dir;
    // Two real 24x24 JPEGs give the run actual files to repair.
    for (const char* name : {"a.jpg", "b.jpg"})
        QVERIFY(writeFileBytes(dir.filePath(name), fixture::realJpeg(24, 24)));
    auto window = makeWindow();
    window->m_langActions[BrowseRepairDlg::LangGerman][0]->trigger();
    QTRY_COMPARE(window->StartRepairFilesBtnN->text(), QStringLiteral("Reparieren"));
    // Cleared before the run, because g_state is shared between tests and a leftover stop would
    // end the run early.
    g_state.stopRequested = 0;
    // Arms the stop at the German progress text for the second file, so the run ends partway
    // through.
    mainwindowrun::stopAtProgress(*window, QStringLiteral("Repariere Datei 2 "));
    mainwindowrun::addFiles(*window, dir.path(), {"a.jpg", "b.jpg"});
    mainwindowrun::RunWatch watch(*window);
    window->StartRepairFilesBtnN->click();
    QVERIFY(watch.waitForEnd());

    QCOMPARE(watch.aborted.count(), 1);
    QCOMPARE(watch.closer.messages, QStringList({QStringLiteral("Reparatur angehalten.")}));
    QCOMPARE(window->label->text(), QStringLiteral("Reparatur angehalten."));
    // Uses entry [1], the results page's menu, because the window is showing results after the
    // run.
    window->m_langActions[BrowseRepairDlg::LangEnglish][1]->trigger();
    QTRY_COMPARE(window->label->text(), QStringLiteral("Repair process stopped."));
    // Cleared again so that later tests do not start with a stop already requested.
    g_state.stopRequested = 0;
}

QTEST_MAIN(LanguagesSwitchTest)
#include "tst_languages_switch.moc"
