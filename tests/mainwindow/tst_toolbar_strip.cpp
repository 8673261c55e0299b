/*
 * Tests of the main window's two tool strips, its Languages and More Tools menus, and the actions
 * that hand over to another program. Each test builds a fresh BrowseRepairDlg through makeWindow;
 * init sets the language to English, showAsDisabled to 1 and removes the settings file, and
 * cleanup clears the launch flags that the tool actions set. The strip tests call the timer slots
 * by name, so each call is one step of the animation and each count of shown items can be checked
 * at a known tick. The strip helpers list items in the order the slots hide them, last first.
 */
#include "browse_repair_dlg.h"
#include "dialog_driver.h"
#include "engine/run/global_state.h"
#include "popup_menu.h"
#include "program_launch.h"
#include "repair_finish_dialog.h"
#include "start_scale.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<BrowseRepairDlg> makeWindow(float scale = 1.0f)
{
    // The window reads the start scale while it is built, so this must be set before construction;
    // the default 1.0 keeps the geometry checks in plain pixels.
    g_startScale = scale;
    return std::make_unique<BrowseRepairDlg>(nullptr);
}

QList<QWidget*> fileListStrip(BrowseRepairDlg& w)
{
    // The file list page's strip, listed so that the last entry is hidden first when the strip
    // closes and the first entry is hidden last.
    return {w.SeperateLbl, w.m_languageButton, w.SeperateLbl_3, w.AbutBtn,
            w.HelpBtn,     w.SeperateLbl_4,    w.UpdateBtn,     w.SeperateLbl_5};
}

QList<QWidget*> resultsStrip(BrowseRepairDlg& w)
{
    // The results page's strip, in the same order as fileListStrip but with its own separators and
    // buttons.
    return {w.SeperateLbl_2, w.m_languageButton2, w.SeperateLbl_6, w.AbutBtn_2,
            w.HelpBtn_2,     w.SeperateLbl_7,     w.UpdateBtn_2,   w.SeperateLbl_8};
}

// How many items of a strip are shown, counted from the first.
int shownItems(const QList<QWidget*>& strip)
{
    // This counts every item that is not hidden, whatever its position; it measures the strip's
    // progress only because the slots hide and show items in list order.
    int shown = 0;
    for (QWidget* item : strip)
        shown += !item->isHidden();
    return shown;
}

void tick(BrowseRepairDlg& window, const char* slot, int times)
{
    // A direct call gives one step with no waiting. A failing QVERIFY here only returns from this
    // helper, so the test records the failure but goes on.
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(&window, slot));
}

QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// A quit request made while no loop ran (a tool start that ended the
// program) stays pending and would end the next modal run at once; a run
// of the application loop forgets it.
void forgetPendingQuit()
{
    // The zero timer fires inside the loop that exec starts, so exec returns at once and consumes
    // any quit still pending.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

} // namespace

// The tool strips slide in and out item by item, the Languages and More
// Tools buttons carry their menus, and the tool actions hand over to
// another program.
class ToolbarStripTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stripClosesAndOpensOnItsTimer();
    void fileListStripStepsAtEveryOtherTick();
    void resultsStripMovesTwiceAsFast();
    void secondClickReversesFromTheStart();
    void startingOneStripStopsTheOther();
    void languageMenusOfBothPages();
    void resultsLanguageMenuIsReplacedAtEachRun();
    void moreToolsByOption_data();
    void moreToolsByOption();
    void moreToolsMenuOpensInsideTheWindow();
    void plainMenuDropsBelowItsButton();
    void toolActionsLaunchAndClose_data();
    void toolActionsLaunchAndClose();
    void missingToolKeepsTheWindow();
};

void ToolbarStripTest::init()
{
    // Runs before each test, so every window starts in English with More Tools option 1 and no
    // settings saved by an earlier test.
    setInterfaceLanguage(LayoutLanguage::English);
    g_state.showAsDisabled = 1;
    QFile::remove(qEnvironmentVariable("PICTAVO_SETTINGS_FILE"));
}

void ToolbarStripTest::cleanup()
{
    // The tool actions set these flags to 1; they are reset here so that a later test's
    // expectation of 0 holds.
    g_state.launchedMonitorDrive = 0;
    g_state.launchedRepairVideo = 0;
    g_state.launchedRecoverData = 0;
    g_state.launchedRecoverPhoto = 0;
}

void ToolbarStripTest::stripClosesAndOpensOnItsTimer()
{
    auto window = makeWindow();
    // A new window starts with its strip open: the button is checked and all eight items are
    // shown.
    QVERIFY(window->MenuBtn->isChecked());
    QCOMPARE(shownItems(fileListStrip(*window)), 8);

    window->MenuBtn->click();
    QVERIFY(!window->MenuBtn->isChecked());
    // QTRY spins the event loop until the timer stops, which marks the end of the closing run.
    QTRY_VERIFY(!window->m_toolBarTimer->isActive());
    QCOMPARE(shownItems(fileListStrip(*window)), 0);
    QVERIFY(!window->MenuBtn->isHidden());

    // Items disabled before opening are enabled again by the opening run, so a reopened strip
    // never keeps a disabled button.
    window->UpdateBtn->setEnabled(false);
    window->m_languageButton->setEnabled(false);
    window->MenuBtn->click();
    QTRY_VERIFY(!window->m_toolBarTimer->isActive());
    QCOMPARE(shownItems(fileListStrip(*window)), 8);
    QVERIFY(window->UpdateBtn->isEnabled());
    QVERIFY(window->m_languageButton->isEnabled());

    window->MenuBtn_2->click();
    QTRY_VERIFY(!window->m_toolBarTimer->isActive());
    QCOMPARE(shownItems(resultsStrip(*window)), 0);
    window->MenuBtn_2->click();
    QTRY_VERIFY(!window->m_toolBarTimer->isActive());
    QCOMPARE(shownItems(resultsStrip(*window)), 8);
    // The results page's Languages button shows but never works.
    QVERIFY(!window->m_languageButton2->isEnabled());
}

void ToolbarStripTest::fileListStripStepsAtEveryOtherTick()
{
    auto window = makeWindow();
    window->MenuBtn->click();
    const auto strip = fileListStrip(*window);

    // Each tick adds 0.05: the first five ticks reach 0.25 and hide nothing; from 0.3 an item goes
    // at each 0.1, so eight items take ticks 6 to 20.
    tick(*window, "OnToolBarTimerSlot", 5);
    QCOMPARE(shownItems(strip), 8);
    tick(*window, "OnToolBarTimerSlot", 1); // 0.3: the last item goes
    QVERIFY(window->SeperateLbl_5->isHidden());
    QCOMPARE(shownItems(strip), 7);
    tick(*window, "OnToolBarTimerSlot", 2); // 0.4
    QVERIFY(window->UpdateBtn->isHidden());
    QCOMPARE(shownItems(strip), 6);
    tick(*window, "OnToolBarTimerSlot", 11); // 0.95
    QCOMPARE(shownItems(strip), 1);
    QVERIFY(!window->SeperateLbl->isHidden());
    tick(*window, "OnToolBarTimerSlot", 1); // 1.0
    QCOMPARE(shownItems(strip), 0);
    // At 1.0 the timer keeps running for two more ticks and stops on the twenty-second.
    tick(*window, "OnToolBarTimerSlot", 1);
    QVERIFY(window->m_toolBarTimer->isActive());
    tick(*window, "OnToolBarTimerSlot", 1); // tick 22
    QVERIFY(!window->m_toolBarTimer->isActive());
}

void ToolbarStripTest::resultsStripMovesTwiceAsFast()
{
    auto window = makeWindow();
    const auto strip = resultsStrip(*window);
    // The items are hidden by hand while the button stays checked, so the slot starts an opening
    // run from an empty strip.
    for (QWidget* item : strip)
        item->hide();
    QVERIFY(window->MenuBtn_2->isChecked());
    QVERIFY(QMetaObject::invokeMethod(window.get(), "OnSecondMenuProduct"));

    // Each tick adds 0.1, twice the file list strip's step, and one item returns at each step up
    // to 0.8; the timer stops on the eleventh tick.
    tick(*window, "OnToolBarTimerSlot2", 1); // 0.1
    QCOMPARE(shownItems(strip), 1);
    QVERIFY(!window->SeperateLbl_2->isHidden());
    tick(*window, "OnToolBarTimerSlot2", 1); // 0.2
    QVERIFY(!window->m_languageButton2->isHidden());
    QVERIFY(!window->m_languageButton2->isEnabled());
    tick(*window, "OnToolBarTimerSlot2", 6); // 0.8
    QCOMPARE(shownItems(strip), 8);
    tick(*window, "OnToolBarTimerSlot2", 2);
    QVERIFY(window->m_toolBarTimer->isActive());
    tick(*window, "OnToolBarTimerSlot2", 1); // tick 11
    QVERIFY(!window->m_toolBarTimer->isActive());
}

void ToolbarStripTest::secondClickReversesFromTheStart()
{
    auto window = makeWindow();
    const auto strip = fileListStrip(*window);
    window->MenuBtn->click();
    // Ten ticks of 0.05 give 0.5; items went at 0.3, 0.4 and 0.5, which leaves five.
    tick(*window, "OnToolBarTimerSlot", 10); // 0.5: three items gone
    QCOMPARE(shownItems(strip), 5);

    window->MenuBtn->click();
    QVERIFY(window->MenuBtn->isChecked());
    // A click in mid-run restarts the progress at zero in the new direction rather than going back
    // from 0.5.
    QCOMPARE(window->m_toolBarProgress, 0.0f);
    QTRY_VERIFY(!window->m_toolBarTimer->isActive());
    QCOMPARE(shownItems(strip), 8);
}

void ToolbarStripTest::startingOneStripStopsTheOther()
{
    auto window = makeWindow();
    const auto strip = resultsStrip(*window);
    window->MenuBtn_2->click();
    // Five ticks of 0.1 give 0.5 and hide three items, as in the file list strip at ten ticks.
    tick(*window, "OnToolBarTimerSlot2", 5); // 0.5: three items gone
    QCOMPARE(shownItems(strip), 5);

    // Both strips run on m_toolBarTimer, so starting the file list strip freezes the results strip
    // at the five items it had.
    window->MenuBtn->click();
    QTRY_VERIFY(!window->m_toolBarTimer->isActive());
    QCOMPARE(shownItems(fileListStrip(*window)), 0);
    QCOMPARE(shownItems(strip), 5);
}

void ToolbarStripTest::languageMenusOfBothPages()
{
    auto window = makeWindow(1.25f);
    const QStringList offered{"English", "German",   "French", "Italian",           "Spanish",
                              "Japanese", "Korean", "Dutch",  "Portuguese Brazil", "Hindi"};
    QMenu* menu = window->m_languageButton->menu();
    QVERIFY(menu);
    QCOMPARE(menuTexts(menu), offered);
    QCOMPARE(window->m_languageButton->toolTip(), QStringLiteral("Languages"));
    QCOMPARE(window->m_languageButton->geometry(), QRect(87, 50, 25, 25));
    QVERIFY(window->m_languageButton->isEnabled());

    int marked = 0;
    // Column 0 holds the file list page's actions and column 1 the results page's; exactly one of
    // column 0 is checked, which is English.
    for (int index = 0; index < BrowseRepairDlg::kLanguageActionCount; ++index) {
        QVERIFY(window->m_langActions[index][0]->isCheckable());
        marked += window->m_langActions[index][0]->isChecked();
    }
    QCOMPARE(marked, 1);
    QVERIFY(window->m_langActions[BrowseRepairDlg::LangEnglish][0]->isChecked());
    // Chinese has an action with this text although the menu offers only the ten languages listed
    // above.
    QCOMPARE(window->m_langActions[BrowseRepairDlg::LangChinese][0]->text(), QStringLiteral("Chinese"));

    // The window did not fit the small test screen, so the scale has fallen
    // to 1.0; the results page's menu is made at the scale of the moment.
    QCOMPARE(g_state.uiScale, 1.0f);
    // CreateLanguageMenu2 reads the scale at the moment it is called, so setting 1.25 here gives
    // the 120-DPI flag image and the larger offset.
    g_state.uiScale = 1.25f;
    window->CreateLanguageMenu2();
    QCOMPARE(menuTexts(window->m_languageButton2->menu()), offered);
    QCOMPARE(window->m_languageButton2->geometry(), QRect(120, 50, 25, 25));
    QVERIFY(!window->m_languageButton2->isHidden());
    QVERIFY(!window->m_languageButton2->isEnabled());
    QVERIFY(window->m_languageButton2->styleSheet().contains(QLatin1String(":/images/120-DPI/Lang- Flag 120 hot.bmp")));
}

void ToolbarStripTest::resultsLanguageMenuIsReplacedAtEachRun()
{
    auto window = makeWindow();
    window->CreateLanguageMenu2();
    // QPointer turns null when its object is deleted, which shows that a rebuild deletes the old
    // menu together with its actions.
    QPointer<QMenu> first = window->m_languageButton2->menu();
    QPointer<QAction> german = window->m_langActions[BrowseRepairDlg::LangGerman][1];
    window->CreateLanguageMenu2();
    QVERIFY(first.isNull());
    QVERIFY(german.isNull());
    QVERIFY(window->m_languageButton2->menu());
    QCOMPARE(window->m_languageButton2->menu()->actions().size(), 10);
}

void ToolbarStripTest::moreToolsByOption_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("entries");
    // Option 0 hides the button and leaves the menu empty, 1 shows the button with one entry, and
    // 2 shows the button with no entries.
    QTest::newRow("missing or 0") << 0 << false << QStringList();
    QTest::newRow("1") << 1 << true << QStringList{"Repair Video"};
    QTest::newRow("2") << 2 << true << QStringList();
}

void ToolbarStripTest::moreToolsByOption()
{
    QFETCH(int, option);
    QFETCH(bool, shown);
    QFETCH(QStringList, entries);
    g_state.showAsDisabled = option;
    auto window = makeWindow();
    QCOMPARE(!window->m_moreToolsButton->isHidden(), shown);
    // Every window's More Tools button carries the one shared menu held in g_state.
    QCOMPARE(window->m_moreToolsButton->menu(), g_state.moreToolsMenu);
    QCOMPARE(menuTexts(g_state.moreToolsMenu), entries);
    QCOMPARE(window->m_moreToolsButton->toolTip(), QStringLiteral("More Tools"));
    QCOMPARE(g_state.actRecoverData->text(), QStringLiteral("Recover Data"));
    QCOMPARE(g_state.actMonitorDrive->font().family(), QStringLiteral("Segoe UI"));
    QVERIFY(window->m_moreToolsButton2->isHidden());
}

void ToolbarStripTest::moreToolsMenuOpensInsideTheWindow()
{
    auto window = makeWindow();
    QMenu* menu = g_state.moreToolsMenu;
    // The scale is raised after the window is built, so only the popup placement sees 1.5.
    g_state.uiScale = 1.5f;

    // With the window hidden, the menu opens exactly at the point it is given.
    window->hide();
    menu->popup(QPoint(40, 30));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), QPoint(40, 30));
    menu->hide();

    window->show();
    window->move(100, 50);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    menu->popup(QPoint(300, 200));
    QTRY_VERIFY(menu->isVisible());
    const int right = window->x() + window->width();
    // With the window shown, the menu is pulled in so that its right edge sits 27 pixels inside
    // the window's right edge, and it drops 18 pixels below the given point.
    QCOMPARE(menu->x(), right - (27 + menu->sizeHint().width()));
    QCOMPARE(menu->y(), 200 + 18);
    menu->hide();
}

void ToolbarStripTest::plainMenuDropsBelowItsButton()
{
    g_state.uiScale = 1.5f;
    PopupMenu menu(nullptr, false, nullptr);
    menu.addAction(QStringLiteral("entry"));
    menu.popup(QPoint(60, 70));
    QTRY_VERIFY(menu.isVisible());
    // A plain PopupMenu keeps the given x and drops 18 pixels below the given point at scale 1.5.
    QCOMPARE(menu.pos(), QPoint(60, 88));
    QVERIFY(menu.testAttribute(Qt::WA_MouseTracking));
}

void ToolbarStripTest::toolActionsLaunchAndClose_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("drive monitor") << 0;
    QTest::newRow("video repair") << 1;
    QTest::newRow("data recovery") << 2;
    QTest::newRow("photo recovery") << 3;
}

void ToolbarStripTest::toolActionsLaunchAndClose()
{
    QFETCH(int, tool);
    const QString record = QDir::temp().filePath(QStringLiteral("launches.txt"));
    QFile::remove(record);
    // With the record variable set, a launch writes the program's path to this file.
    qputenv(platform::kLaunchRecordVariable, record.toLocal8Bit());
    QDir::setCurrent(QDir::tempPath());
    g_state.monitorDriveExe = QStringLiteral("DriveMonitor.exe");
    g_state.repairVideoExe = QStringLiteral("VideoRepair.exe");
    g_state.recoverDataExe = QStringLiteral("DataRecovery.exe");
    g_state.recoverPhotoExe = QStringLiteral("PhotoRecovery.exe");

    auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The rows are in the order of the data rows, so the column value picks the action, its flag
    // and the program it should start.
    const struct {
        QAction* action;
        qint32* flag;
        QString program;
    } tools[] = {
        {g_state.actMonitorDrive, &g_state.launchedMonitorDrive, g_state.monitorDriveExe},
        {g_state.actRepairVideo, &g_state.launchedRepairVideo, g_state.repairVideoExe},
        {g_state.actRecoverData, &g_state.launchedRecoverData, g_state.recoverDataExe},
        {g_state.actRecoverPhoto, &g_state.launchedRecoverPhoto, g_state.recoverPhotoExe},
    };
    const auto& chosen = tools[tool];
    chosen.action->trigger();

    QCOMPARE(*chosen.flag, 1);
    // The launch moves the current folder to the program's folder, and the record holds the full
    // path followed by one newline.
    QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QCoreApplication::applicationDirPath() + QLatin1Char('/') + chosen.program + QLatin1Char('\n'));
    // A tool that starts hides the main window.
    QVERIFY(!window->isVisible());
    qunsetenv(platform::kLaunchRecordVariable);
}

// Started for real: a tool missing from the program folder does not start,
// the user is told, and the window stays without asking anything.
void ToolbarStripTest::missingToolKeepsTheWindow()
{
    qunsetenv(platform::kLaunchRecordVariable);
    // An earlier launch test may have left a quit pending, which would end the message box's modal
    // run at once.
    forgetPendingQuit();
    g_state.repairVideoExe = QStringLiteral("NoSuchVideoRepairTool.exe");
    // This is a precondition: the start must really fail for the message box to appear.
    QVERIFY(!QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(g_state.repairVideoExe)));
    auto window = makeWindow();
    window->setGeometry(100, 80, 850, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QPoint boxPos;
    QRect expected;
    // The callback runs when the box opens; it records the box's place, checks its text and closes
    // it with OK.
    whenModalOf<repairFinishDialog>([&](repairFinishDialog* box) {
        expected = centredOn(window->geometry(), box->size());
        boxPos = box->pos();
        QCOMPARE(box->repairedLabl->text(), QStringLiteral("The tool could not be started."));
        box->OkBtn->click();
    });
    g_state.actRepairVideo->trigger();
    // A null rectangle means the callback never ran.
    QVERIFY2(!expected.isNull(), "no message box was shown");
    QCOMPARE(boxPos, expected.topLeft());
    // Nothing was started, so the flag stays at 0 and the window is still shown.
    QCOMPARE(g_state.launchedRepairVideo, 0);
    QVERIFY(window->isVisible());
}

QTEST_MAIN(ToolbarStripTest)
#include "tst_toolbar_strip.moc"
