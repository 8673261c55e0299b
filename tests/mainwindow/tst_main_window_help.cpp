/*
 * Qt Test suite that drives a BrowseRepairDlg's help, about and update buttons. initTestCase sends
 * every URL the platform layer opens into m_opened. init resets the interface language and start
 * scale, builds a new window and empties that record. cleanup destroys the window and blanks the
 * network-state variable, so each test starts from the same state. Help tests set the global
 * help-stage flags and compare the opened URLs; update tests point the stored update link at a
 * local UpdateServer and read the shown messages through a ModalRecorder.
 */
#include "about_dlg.h"
#include "browse_repair_dlg.h"
#include "dialog_driver.h"
#include "engine/run/global_state.h"
#include "modal_recorder.h"
#include "network_state.h"
#include "q_check_update.h"
#include "settings_store.h"
#include "start_scale.h"
#include "update_files.h"
#include "update_server.h"
#include "url_open.h"

#include <QtTest>

#include <memory>

// LayoutLanguage has to be a registered metatype so QTest::addColumn and QFETCH can carry it in
// the data rows.
Q_DECLARE_METATYPE(LayoutLanguage)

namespace {

// Sets all five help-stage flags in g_state in one call; the argument order (start, add files,
// repair, preview, advanced) matches the QVector in each data row.
void setHelpFlags(int start, int addFiles, int repair, int preview, int advanced)
{
    g_state.helpStart = start;
    g_state.helpAddFiles = addFiles;
    g_state.helpRepair = repair;
    g_state.helpPreview = preview;
    g_state.helpAdvanced = advanced;
}

} // namespace

class MainWindowHelpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void helpPageByStageAndLanguage_data();
    void helpPageByStageAndLanguage();
    void helpWithoutStageKeepsTheLastPage();
    void aboutButtonsOpenCentredAboutBoxes();
    void updateButtons();
    void updateDuringTheStartupCheck();

private:
    // Recreated in init and reset in cleanup, so no window state carries over from one test
    // function to the next.
    std::unique_ptr<BrowseRepairDlg> m_window;
    // Filled by the hook installed in initTestCase; each entry is one URL the window asked the
    // platform to open.
    QList<QUrl> m_opened;
};

void MainWindowHelpTest::initTestCase()
{
    // Installed once for the whole run; the list is a member of the test object, which lives as
    // long as the run.
    platform::recordOpenedUrls(&m_opened);
}

void MainWindowHelpTest::init()
{
    setInterfaceLanguage(LayoutLanguage::English);
    g_startScale = 1.0f;
    m_window = std::make_unique<BrowseRepairDlg>(nullptr);
    // Cleared after the window is built, so anything opened while it is constructed does not count
    // toward a test's expectations.
    m_opened.clear();
}

void MainWindowHelpTest::cleanup()
{
    m_window.reset();
    // Two update tests set this variable to offline or online; blanking it stops a later test from
    // inheriting either value.
    qputenv(platform::kNetworkStateVariable, "");
}

void MainWindowHelpTest::helpPageByStageAndLanguage_data()
{
    QTest::addColumn<QVector<int>>("flags");
    QTest::addColumn<LayoutLanguage>("language");
    QTest::addColumn<QString>("page");

    // Each row gives the five flags, the language and the expected page name. In the
    // preview-before-advanced row both preview and advanced are set, and the preview page is
    // expected, so the earlier stage wins. In the start-wins row all five are set and the start
    // page is expected.
    QTest::newRow("start, English") << QVector<int>{1, 0, 0, 0, 0} << LayoutLanguage::English
                                    << "pictavo-8-windows-standard-en-about-pictavo.html";
    QTest::newRow("adding files, German") << QVector<int>{0, 1, 0, 0, 0} << LayoutLanguage::German
                                          << "pictavo-8-windows-standard-de-adding-files-for-repair.html";
    QTest::newRow("repair, Japanese") << QVector<int>{0, 0, 1, 0, 0} << LayoutLanguage::Japanese
                                      << "pictavo-8-windows-standard-jp-repairing-corrupt-files.html";
    QTest::newRow("preview before advanced, Dutch") << QVector<int>{0, 0, 0, 1, 1} << LayoutLanguage::Dutch
                                                    << "pictavo-8-windows-standard-nl-previewing-and-saving-files.html";
    QTest::newRow("advanced, Portuguese") << QVector<int>{0, 0, 0, 0, 1} << LayoutLanguage::Brazil
                                          << "pictavo-8-windows-standard-pt-performing-advanced-repair.html";
    QTest::newRow("start wins, Chinese") << QVector<int>{1, 1, 1, 1, 1} << LayoutLanguage::Chinese
                                         << "pictavo-8-windows-standard-cn-about-pictavo.html";
}

void MainWindowHelpTest::helpPageByStageAndLanguage()
{
    QFETCH(QVector<int>, flags);
    QFETCH(LayoutLanguage, language);
    QFETCH(QString, page);
    setInterfaceLanguage(language);
    setHelpFlags(flags[0], flags[1], flags[2], flags[3], flags[4]);

    // Both help buttons are clicked, and each must open exactly one https URL for the same page,
    // so two entries are expected.
    for (QPushButton* help : {m_window->HelpBtn, m_window->HelpBtn_2})
        help->click();
    QCOMPARE(m_opened.size(), 2);
    for (const QUrl& url : m_opened) {
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.path(), QStringLiteral("/help/") + page);
    }
}

void MainWindowHelpTest::helpWithoutStageKeepsTheLastPage()
{
    // With no stage flag set and no page opened before, a click opens nothing.
    setHelpFlags(0, 0, 0, 0, 0);
    m_window->HelpBtn->click();
    QVERIFY(m_opened.isEmpty());

    // After the add-files page has been opened once, the flags are cleared and the language is
    // switched to German. The second click must repeat the identical URL, language code included,
    // so the remembered page is reused rather than rebuilt for the new language.
    setHelpFlags(0, 1, 0, 0, 0);
    m_window->HelpBtn->click();
    setHelpFlags(0, 0, 0, 0, 0);
    setInterfaceLanguage(LayoutLanguage::German);
    m_window->HelpBtn->click();
    QCOMPARE(m_opened.size(), 2);
    QCOMPARE(m_opened.at(1), m_opened.at(0));
}

void MainWindowHelpTest::aboutButtonsOpenCentredAboutBoxes()
{
    // The window is moved away from the origin so the centring check also covers the rect.x() and
    // rect.y() offsets.
    m_window->move(40, 30);
    m_window->AbutBtn->click();
    m_window->AbutBtn_2->click();
    const QList<AboutDlg*> boxes = m_window->findChildren<AboutDlg*>();
    QCOMPARE(boxes.size(), 2);
    const QRect rect = m_window->geometry();
    for (AboutDlg* box : boxes) {
        QVERIFY(box->isVisible());
        // Each box must be centred on the window's geometry. For example, a 400x300 window at
        // (40,30) with a 200x100 box gives ((400-200)/2+40, (300-100)/2+30) = (140,130).
        QCOMPARE(box->pos(), QPoint((rect.width() - box->width()) / 2 + rect.x(),
                                    (rect.height() - box->height()) / 2 + rect.y()));
        // Closing each box leaves no visible dialog behind for the following tests.
        box->close();
    }
}

void MainWindowHelpTest::updateButtons()
{
    UpdateServer server;
    // The server answers with the same version that is written into the settings below, so the
    // online check finds nothing newer.
    server.serve(QStringLiteral("Pictavo.txt"), "8.1.5.0\n8.1.5.0\n");
    {
        // The settings object lives only in this inner block, so it is gone before any update
        // button is clicked.
        auto settings = platform::openSettings(g_state.settingsPath);
        settings->setValue(QStringLiteral("EN/UpdateNewLink"), server.baseUrl());
        settings->setValue(QStringLiteral("Version"), QStringLiteral("8.1.5.0"));
    }

    // Offline: the user is told that the check could not be made, and why.
    qputenv(platform::kNetworkStateVariable, "offline");
    ModalRecorder recorder;
    // Cleared here so the checks after each click show that neither check sets it.
    g_reportNoUpdate = false;
    m_window->UpdateBtn->click();
    // The check completes asynchronously, so QTRY polls for up to 20 seconds until the message
    // appears.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages,
                              QStringList{QStringLiteral("The update check could not be completed.\n"
                                                         "The update server could not be reached.")},
                              20000);
    QVERIFY(!g_reportNoUpdate);
    // While offline, the server must not see a single request for the version file.
    QCOMPARE(server.requestCount(QStringLiteral("Pictavo.txt")), 0);

    recorder.messages.clear();
    qputenv(platform::kNetworkStateVariable, "online");
    m_window->UpdateBtn_2->click();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages, QStringList{QStringLiteral("No update available.")}, 20000);
    QVERIFY(!g_reportNoUpdate);
    // Online, the second button makes exactly one request.
    QCOMPARE(server.requestCount(QStringLiteral("Pictavo.txt")), 1);
}

// The silent check after start-up is still waiting when the user presses
// Update: that check answers the user, and no second one starts.
void MainWindowHelpTest::updateDuringTheStartupCheck()
{
    UpdateServer server;
    server.serve(QStringLiteral("Pictavo.txt"), "8.1.5.0\n8.1.5.0\n");
    {
        auto settings = platform::openSettings(g_state.settingsPath);
        settings->setValue(QStringLiteral("EN/UpdateNewLink"), server.baseUrl());
        settings->setValue(QStringLiteral("Version"), QStringLiteral("8.1.5.0"));
    }
    qputenv(platform::kNetworkStateVariable, "online");
    ModalRecorder recorder;
    g_reportNoUpdate = false;
    // Building a QCheckUpdate starts its silent check right away, as IsChecking shows. It is
    // parented to the window, so it is destroyed together with m_window in cleanup.
    auto* startupCheck = new QCheckUpdate(m_window.get());
    // Hidden so that only the check runs and no dialog is shown.
    startupCheck->hide();
    QVERIFY(startupCheck->IsChecking());
    m_window->UpdateBtn->click();
    // The answer must come from the startup check that was already running: it finishes, and the
    // server counts only one request, so the button did not start a second check.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages, QStringList{QStringLiteral("No update available.")}, 20000);
    QVERIFY(!startupCheck->IsChecking());
    QCOMPARE(server.requestCount(QStringLiteral("Pictavo.txt")), 1);
}

QTEST_MAIN(MainWindowHelpTest)
#include "tst_main_window_help.moc"
