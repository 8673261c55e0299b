/*
 * Drives the update check end to end: each test points the settings at a local UpdateServer,
 * serves a chosen version file, builds a QCheckUpdate under a fresh host widget and waits until it
 * stops checking. The outcome is then read from the offer dialog found among the checker's
 * children, the message boxes caught by ModalRecorder, the globals the check clears or sets, and
 * the files in the update folder. The tests share the globals g_state, g_reportNoUpdate and the
 * update-found flags, which init resets before each test and each data row. The settings and
 * served files must be in place before runCheck, because the check starts in the checker's
 * constructor. The dialog tests at the end build QShowUpdate directly from those globals, with no
 * check at all.
 */
#include "dialog_driver.h"
#include "engine/run/global_state.h"
#include "modal_recorder.h"
#include "network_state.h"
#include "q_check_update.h"
#include "q_download_app.h"
#include "q_show_update.h"
#include "repair_finish_dialog.h"
#include "responsiveness_probe.h"
#include "settings_store.h"
#include "temp_file.h"
#include "update_files.h"
#include "update_server.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTranslator>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// runCheck waits 20000 ms, longer than the 15000 ms limit that init gives each check, so a check
// that keeps its own limit ends before this message can appear.
const char* const kCheckDidNotEnd = "the update check did not end within 20 s";
const QString kNoUpdate = QStringLiteral("No update available.");
// The tests compare whole strings, so each failure text must match the checker's wording exactly:
// the headline, then one reason after a newline.
const QString kCheckFailed = QStringLiteral("The update check could not be completed.");
const QString kUnreachable = kCheckFailed + QStringLiteral("\nThe update server could not be reached.");
const QString kNotFound = kCheckFailed + QStringLiteral("\nThe update was not found on the server.");
const QString kRefused =
    kCheckFailed + QStringLiteral("\nThe update server refused the download or could not be trusted.");
const QString kCutShort = kCheckFailed + QStringLiteral("\nThe download was cut short.");
const QString kTooLarge = kCheckFailed + QStringLiteral("\nThe download was larger than the update may be.");
const QString kStopped = kCheckFailed + QStringLiteral("\nThe update server stopped sending.");

// Clearing first drops keys left by earlier tests, such as the German link or a removed "Version".
// "EN/UpdateNewLink" is the link read while the interface is English.
void writeSettings(const QString& link, const QString& installed)
{
    // These settings live at g_state.settingsPath, the same store the checker opens.
    auto settings = platform::openSettings(g_state.settingsPath);
    settings->clear();
    settings->setValue(QStringLiteral("EN/UpdateNewLink"), link);
    settings->setValue(QStringLiteral("Version"), installed);
}

// The server offers this version file, and the settings point at it.
void offerVersionFile(UpdateServer& server, const QByteArray& versionFile, const QString& installed)
{
    // The link is the server's base address, so the checker finds the version file at the server
    // root.
    server.serve(QStringLiteral("Pictavo.txt"), versionFile);
    writeSettings(server.baseUrl(), installed);
}

} // namespace

// Lets LayoutLanguage be a QTest data column. The macro belongs at global scope, which is why the
// anonymous namespace is closed around it.
Q_DECLARE_METATYPE(LayoutLanguage)

namespace {

// A major release on offer, at the scale and in the language of the
// current data row.
void offerOfTheRow()
{
    // QFETCH reads the current data row, so this helper only works inside offerLayout and
    // offerEdgesAlign, whose rows both have "scale" and "language" columns.
    QFETCH(float, scale);
    QFETCH(LayoutLanguage, language);
    g_state.uiScale = scale;
    setInterfaceLanguage(language);
    // QShowUpdate picks its text from these flags when it is built; setting only the major flag
    // gives the major-release offer.
    g_majorUpdateFound = true;
    g_minorUpdateFound = false;
}

} // namespace

// QtTest calls init and cleanup around every test function and every data row, so each row gets a
// fresh host widget and reset globals.
class UpdateCheckTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newerVersionOpensTheOffer_data();
    void newerVersionOpensTheOffer();
    void nothingNewerIsReportedOnlyWhenAsked_data();
    void nothingNewerIsReportedOnlyWhenAsked();
    void failedCheckIsReportedOnlyWhenAsked_data();
    void failedCheckIsReportedOnlyWhenAsked();
    void installedVersionDefaultsToTheProgram_data();
    void installedVersionDefaultsToTheProgram();
    void offerIsCentredOnTheWindow();
    void offlineCheckAsksNoServer();
    void untrustedHttpsServerFailsTheCheck();
    void failureIsToldInTheInterfaceLanguage();
    void windowKeepsWorkingDuringTheCheck();
    void boxIsCentredOnTheWindow();
    void shortVersionFileRemovesTheFolder();
    void updateFolderIsPrivateAndFresh();
    void removalLeavesLinkTargetsAlone();
    void linkOfTheInterfaceLanguage();
    void offerCancelDeletesTheVersionFile();
    void offerLayout_data();
    void offerLayout();
    void offerEdgesAlign_data();
    void offerEdgesAlign();
    void offerStripAndKeys();
    void offerLanguageChangeKeepsItsText();

private:
    // Runs one check to its end; false when it did not end in time.
    bool runCheck(bool asked);
    // Returns null when the latest check made no offer.
    QShowUpdate* offer() const;

    // Created once in initTestCase and shared by all tests, so init undoes the silence and
    // throttling any earlier test set on it.
    std::unique_ptr<UpdateServer> m_server;
    // Parent of every checker, so resetting it deletes the checkers, and any offers they hold.
    std::unique_ptr<QWidget> m_host;
    // Not owning; it points at the latest checker and is nulled in cleanup before the host deletes
    // it.
    QCheckUpdate* m_checker = nullptr;
};

void UpdateCheckTest::initTestCase()
{
    // The platform network state is read from this variable; offline tests change it, and cleanup
    // sets it back.
    qputenv(platform::kNetworkStateVariable, "online");
    m_server = std::make_unique<UpdateServer>();
}

void UpdateCheckTest::init()
{
    setInterfaceLanguage(LayoutLanguage::English);
    g_state.uiScale = 1.0f;
    g_reportNoUpdate = false;
    g_minorVersionText.clear();
    g_majorVersionText.clear();
    m_host = std::make_unique<QWidget>();
    m_server->silence(false);
    m_server->throttle(0, 0);
    // The usual bound; rows that wait on a silent or slow server lower it.
    QCheckUpdate::SetTimeLimit(15000);
}

void UpdateCheckTest::cleanup()
{
    // Nulled first, because m_host.reset() deletes the checker and the pointer would otherwise
    // dangle.
    m_checker = nullptr;
    m_host.reset();
    qputenv(platform::kNetworkStateVariable, "online");
}

// Sets g_reportNoUpdate as the Update button would (true) or as the start-up check would (false);
// the tests expect the check to clear it again. Each call makes a new checker, and m_checker and
// offer() see only the latest one.
bool UpdateCheckTest::runCheck(bool asked)
{
    g_reportNoUpdate = asked;
    m_checker = new QCheckUpdate(m_host.get());
    m_checker->hide();
    // qWaitFor runs the event loop while it polls, which is what delivers the check's network
    // replies and timers; the constructor returns at once.
    return QTest::qWaitFor([this] { return !m_checker->IsChecking(); }, 20000);
}

QShowUpdate* UpdateCheckTest::offer() const
{
    // findChild searches recursively, so the offer is found wherever it sits below the checker.
    return m_checker->findChild<QShowUpdate*>();
}

void UpdateCheckTest::newerVersionOpensTheOffer_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QByteArray>("versionFile");
    QTest::addColumn<QString>("offerText");

    QTest::newRow("update and major release: the update is named")
        << "8.1.0.0" << QByteArray("8.1.5.0\r\n9.0.0.0\r\n") << "A new minor update 8.1.5.0 is available. Click Update to proceed further.";
    QTest::newRow("only the major release")
        << "8.1.5.0" << QByteArray("  8.1.5.0  \n9.0.0.0") << "A new major release 9.0.0.0 is available. Click Update to proceed further.";
    QTest::newRow("newer update on the second line names that line")
        << "8.1.0.0" << QByteArray("8.1.0.0\n8.2.0.0\n") << "A new minor update 8.2.0.0 is available. Click Update to proceed further.";
    QTest::newRow("major on the first line names that line")
        << "8.1.5.0" << QByteArray("9.0.0.0\n8.1.5.0\n") << "A new major release 9.0.0.0 is available. Click Update to proceed further.";
    QTest::newRow("two-digit part, named as the file gives it")
        << "8.9.0.0" << QByteArray("8.10.0.0\n") << "A new minor update 8.10.0.0 is available. Click Update to proceed further.";
    QTest::newRow("lines with installer digests")
        << "8.1.0.0" << QByteArray("8.1.5.0 " + QByteArray(64, 'a') + "\n9.0.0.0 " + QByteArray(64, 'b') + "\n")
        << "A new minor update 8.1.5.0 is available. Click Update to proceed further.";
}

void UpdateCheckTest::newerVersionOpensTheOffer()
{
    QFETCH(QString, installed);
    QFETCH(QByteArray, versionFile);
    QFETCH(QString, offerText);
    offerVersionFile(*m_server, versionFile, installed);

    ModalRecorder recorder;
    // Asked, yet no box is expected: the offer takes the place of any message.
    QVERIFY2(runCheck(true), kCheckDidNotEnd);
    QVERIFY(offer());
    QVERIFY(offer()->isVisible());
    QVERIFY(!g_reportNoUpdate);
    // The offer's text box holds the message followed by one newline.
    QCOMPARE(offer()->textEdit->toPlainText(), offerText + QLatin1Char('\n'));
    QVERIFY(recorder.messages.isEmpty());
    // The version file stays for the offer's Cancel to delete.
    QVERIFY(QFile::exists(g_updateInfoPath));
}

void UpdateCheckTest::nothingNewerIsReportedOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QByteArray>("versionFile");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("messages");

    // Only an asked check reports "nothing newer"; the start-up row expects no box. The "<html>"
    // line is passed over and the equal version on the first line decides, so no failure is
    // reported.
    const QStringList box{kNoUpdate};
    QTest::newRow("same version, Update button") << "8.1.5.0" << QByteArray("8.1.5.0\n8.1.5.0\n") << true << box;
    QTest::newRow("same version, start-up") << "8.1.5.0" << QByteArray("8.1.5.0\n8.1.5.0\n") << false << QStringList();
    QTest::newRow("older version offered") << "8.2.0.0" << QByteArray("8.1.5.0\n") << true << box;
    // Numeric parts again: installed 8.10 is newer than both 8.2 and 8.9.
    QTest::newRow("older two-digit part offered") << "8.10.0.0" << QByteArray("8.2.0.0\n8.9.0.0\n") << true << box;
    QTest::newRow("one line without a version") << "8.1.5.0" << QByteArray("8.1.5.0\n<html>\n") << true << box;
}

void UpdateCheckTest::nothingNewerIsReportedOnlyWhenAsked()
{
    QFETCH(QString, installed);
    QFETCH(QByteArray, versionFile);
    QFETCH(bool, asked);
    offerVersionFile(*m_server, versionFile, installed);

    ModalRecorder recorder;
    QVERIFY2(runCheck(asked), kCheckDidNotEnd);
    QVERIFY(!offer());
    QTEST(recorder.messages, "messages");
    QVERIFY(!g_reportNoUpdate);
    // Neither flag may be left set, or a later offer would show stale text.
    QVERIFY(!g_majorUpdateFound && !g_minorUpdateFound);
}

void UpdateCheckTest::failedCheckIsReportedOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QByteArray>("versionFile");
    QTest::addColumn<QString>("message");

    // The "server" column picks a special behaviour of the server. The "link" column changes the
    // settings link: "down" uses an address nobody serves, "none" leaves it empty, a value
    // starting with http is used as it is, anything else is appended to the base address, and
    // empty keeps the base.
    QTest::newRow("server down") << "" << "down" << QByteArray("9.0.0.0\n") << kUnreachable;
    // The link becomes base + "missing/", where no version file is served.
    QTest::newRow("version file not found") << "" << "missing/" << QByteArray("9.0.0.0\n") << kNotFound;
    QTest::newRow("redirect loop") << "loop" << "loop/" << QByteArray() << kRefused;
    QTest::newRow("no link") << "" << "none" << QByteArray("9.0.0.0\n") << kCheckFailed;
    QTest::newRow("link not a valid address") << "" << "http://[::1" << QByteArray("9.0.0.0\n") << kCheckFailed;
    QTest::newRow("no version lines") << "" << "" << QByteArray("<html></html>") << kCheckFailed;
    // "9.0" is shorter than any version the file may hold, and the row expects a failure rather
    // than "nothing newer".
    QTest::newRow("version file too short") << "" << "" << QByteArray("9.0") << kCheckFailed;
    QTest::newRow("version longer than 32 characters")
        << "" << "" << "9." + QByteArray(40, '0') + "\n" << kCheckFailed;
    // Larger than any version file: the transfer stops at its bound.
    QTest::newRow("version line of a megabyte") << "" << "" << "9." + QByteArray(1 << 20, '1') << kTooLarge;
    QTest::newRow("endless version file") << "endless" << "" << QByteArray() << kTooLarge;
    QTest::newRow("connection closed before the announced length") << "short" << "" << QByteArray("9.0.0.0\n")
                                                                    << kCutShort;
    // Servers that keep the connection: the bound on the whole check ends it.
    QTest::newRow("server never answers") << "silent" << "" << QByteArray("9.0.0.0\n") << kUnreachable;
    QTest::newRow("server sends a byte every few seconds")
        << "trickle" << "" << QByteArray(4096, '9') << kStopped;
    QTest::newRow("server stops sending, connection open") << "stalled" << "" << QByteArray("9.0.0.0\n") << kStopped;
}

void UpdateCheckTest::failedCheckIsReportedOnlyWhenAsked()
{
    QFETCH(QString, server);
    QFETCH(QString, link);
    QFETCH(QByteArray, versionFile);
    QFETCH(QString, message);
    const QString installed = QStringLiteral("8.1.0.0");
    offerVersionFile(*m_server, versionFile, installed);
    // These calls replace the plain file that offerVersionFile served under the same name.
    if (server == QLatin1String("endless"))
        m_server->serveEndless(QStringLiteral("Pictavo.txt"));
    if (server == QLatin1String("short"))
        m_server->serveCutShort(QStringLiteral("Pictavo.txt"), versionFile, versionFile.size() + 100);
    if (server == QLatin1String("stalled"))
        m_server->serveStalled(QStringLiteral("Pictavo.txt"), versionFile, versionFile.size() + 100);
    // The two redirects point at each other, so following them never reaches a file; the row
    // expects the "refused" text.
    if (server == QLatin1String("loop")) {
        m_server->redirect(QStringLiteral("loop/Pictavo.txt"), m_server->baseUrl() + QStringLiteral("loop/again"));
        m_server->redirect(QStringLiteral("loop/again"), m_server->baseUrl() + QStringLiteral("loop/Pictavo.txt"));
    }
    QString base = m_server->baseUrl();
    if (link == QLatin1String("down"))
        base = unusedBaseUrl();
    else if (link == QLatin1String("none"))
        base.clear();
    else if (!link.isEmpty())
        base = link.startsWith(QLatin1String("http")) ? link : base + link;
    // Written after the redirects, so the "loop/" link starts the check inside the loop.
    writeSettings(base, installed);
    m_server->silence(server == QLatin1String("silent"));
    // Read with the "byte every few seconds" row, one byte per 3000 ms far outlasts the 300 ms
    // bound below.
    if (server == QLatin1String("trickle"))
        m_server->throttle(1, 3000);
    // The endless file comes in chunks, so that the window's loop has turns
    // between them to show that it is served.
    if (server == QLatin1String("endless"))
        m_server->throttle(4096, 10);
    // Short enough for the test, long enough for a loopback answer.
    const bool waitsForTheBound = server == QLatin1String("silent") || server == QLatin1String("trickle")
                                  || server == QLatin1String("stalled");
    // 300 ms ends a silent, trickling or stalled exchange quickly; every other row keeps 15000 ms
    // so that a full loopback answer arrives.
    QCheckUpdate::SetTimeLimit(waitsForTheBound ? 300 : 15000);

    // Each row runs twice on the same server: unasked, where a failure must stay silent, then
    // asked, where it gives exactly one box.
    for (const bool asked : {false, true}) {
        ModalRecorder recorder;
        // The probe is built before runCheck makes a checker, hence the null test; in the second
        // pass m_checker still points at the first, finished checker until runCheck replaces it.
        ResponsivenessProbe probe([this] { return m_checker && m_checker->IsChecking(); });
        QVERIFY2(runCheck(asked), kCheckDidNotEnd);
        // Only rows that last long enough for the event loop to take a turn are checked for
        // responsiveness.
        if (waitsForTheBound || server == QLatin1String("endless"))
            QVERIFY2(probe.served(1), "the window was not served during the check");
        QVERIFY(!offer());
        QCOMPARE(recorder.messages, asked ? QStringList{message} : QStringList());
        QVERIFY(!g_reportNoUpdate);
        // The version file is gone with its folder; nothing of it stays.
        QVERIFY(!QFile::exists(g_updateInfoPath) || server.isEmpty());
    }
}

// Without a "Version" setting the check compares with this program's own
// version.
void UpdateCheckTest::installedVersionDefaultsToTheProgram_data()
{
    QTest::addColumn<QByteArray>("versionFile");
    QTest::addColumn<bool>("offered");
    QTest::newRow("newer version offered") << QByteArray("99.0.0.0\n") << true;
    // The build's own version macro, so this version file offers nothing newer.
    QTest::newRow("the program's own version") << QByteArray(PICTAVO_VERSION "\n") << false;
}

void UpdateCheckTest::installedVersionDefaultsToTheProgram()
{
    QFETCH(QByteArray, versionFile);
    QFETCH(bool, offered);
    offerVersionFile(*m_server, versionFile, QString());
    // Removed after offerVersionFile wrote it, so that the key is absent rather than empty.
    platform::openSettings(g_state.settingsPath)->remove(QStringLiteral("Version"));

    ModalRecorder recorder;
    QVERIFY2(runCheck(true), kCheckDidNotEnd);
    QCOMPARE(offer() != nullptr, offered);
    QCOMPARE(recorder.messages, offered ? QStringList() : QStringList{kNoUpdate});
}

void UpdateCheckTest::offerIsCentredOnTheWindow()
{
    offerVersionFile(*m_server, "9.0.0.0\n", QStringLiteral("8.1.0.0"));
    m_host->setGeometry(300, 200, 900, 700);
    m_host->show();
    QVERIFY2(runCheck(true), kCheckDidNotEnd);
    QVERIFY(offer());
    // centredOn gives the expected rectangle for the dialog's size within the host's geometry.
    QCOMPARE(offer()->pos(), centredOn(m_host->geometry(), offer()->size()).topLeft());
    QVERIFY(offer()->windowFlags().testFlag(Qt::FramelessWindowHint));
}

void UpdateCheckTest::offlineCheckAsksNoServer()
{
    qputenv(platform::kNetworkStateVariable, "offline");
    offerVersionFile(*m_server, "9.0.0.0\n", QStringLiteral("8.1.0.0"));
    // Counted before the checks, so an unchanged count afterwards shows that neither run sent a
    // request.
    const int requests = m_server->requestCount(QStringLiteral("Pictavo.txt"));

    for (const bool asked : {false, true}) {
        ModalRecorder recorder;
        QVERIFY2(runCheck(asked), kCheckDidNotEnd);
        // When offline, the asked check reports the server as unreachable without trying it.
        QCOMPARE(recorder.messages, asked ? QStringList{kUnreachable} : QStringList());
        QVERIFY(!g_reportNoUpdate);
    }
    QCOMPARE(m_server->requestCount(QStringLiteral("Pictavo.txt")), requests);
}

void UpdateCheckTest::untrustedHttpsServerFailsTheCheck()
{
    // A certificate made for the loopback address that the checker has no reason to trust, so the
    // HTTPS fetch must fail with the "refused" text.
    const LoopbackIdentity identity = makeLoopbackIdentity();
    QVERIFY2(!identity.certificate.isNull() && !identity.key.isNull(), "openssl made no certificate");
    UpdateServer server(identity.certificate, identity.key);
    offerVersionFile(server, "9.0.0.0\n", QStringLiteral("8.1.0.0"));

    ModalRecorder recorder;
    QVERIFY2(runCheck(true), kCheckDidNotEnd);
    QVERIFY(!offer());
    QCOMPARE(recorder.messages, QStringList{kRefused});
}

void UpdateCheckTest::failureIsToldInTheInterfaceLanguage()
{
    qputenv(platform::kNetworkStateVariable, "offline");
    QTranslator german;
    QVERIFY(installGerman(german));
    // Delivers the LanguageChange events that installing the translator posted, so the texts are
    // German before the check runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    ModalRecorder recorder;
    QVERIFY2(runCheck(true), kCheckDidNotEnd);
    // Removed only after the check, since the box's text was taken while German was installed.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(recorder.messages,
             QStringList{QString::fromUtf8("Die Suche nach Updates konnte nicht abgeschlossen werden.\n"
                                           "Der Update-Server ist nicht erreichbar.")});
}

// The check waits on a server that never answers, and meanwhile the window
// handles its timers and clicks: the constructor returned at once.
void UpdateCheckTest::windowKeepsWorkingDuringTheCheck()
{
    offerVersionFile(*m_server, "9.0.0.0\n", QStringLiteral("8.1.0.0"));
    m_server->silence(true);
    // Long enough never to end the check here; a check that blocked the
    // window would return from its constructor only after it.
    QCheckUpdate::SetTimeLimit(60000);
    const int requests = m_server->requestCount(QStringLiteral("Pictavo.txt"));

    g_reportNoUpdate = true;
    // Built by hand rather than through runCheck, because runCheck would wait for the end of a
    // check that never ends.
    auto* checker = new QCheckUpdate(m_host.get());
    checker->hide();
    QVERIFY(checker->IsChecking());
    QVERIFY(QCheckUpdate::AnyCheckRunning());
    ResponsivenessProbe probe([checker] { return checker->IsChecking(); });
    // A new request shows that the check really reached the silent server.
    QTRY_VERIFY2_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("Pictavo.txt")) > requests,
                              "the server got no request for the version file", 20000);
    QTRY_VERIFY2_WITH_TIMEOUT(probe.served(), "the window was not served during the check", 20000);
    QVERIFY(checker->IsChecking());

    // Closing the window drops the check that still waits.
    m_host.reset();
    QVERIFY(!QCheckUpdate::AnyCheckRunning());
    // Reset by hand because this check never ran to the point where it clears the flag.
    g_reportNoUpdate = false;
}

void UpdateCheckTest::boxIsCentredOnTheWindow()
{
    // Equal versions and an asked check give the "nothing newer" box, a repairFinishDialog.
    offerVersionFile(*m_server, "8.1.5.0\n", QStringLiteral("8.1.5.0"));
    m_host->setGeometry(300, 200, 700, 500);
    m_host->show();
    QPoint boxPos;
    QRect expected;
    // Runs when the box opens modally; clicking OK closes it so the check can end within
    // runCheck's wait.
    whenModalOf<repairFinishDialog>([&](repairFinishDialog* box) {
        expected = centredOn(m_host->geometry(), box->size());
        boxPos = box->pos();
        box->OkBtn->click();
    });
    QVERIFY2(runCheck(true), kCheckDidNotEnd);
    // A null rectangle would mean the box never appeared.
    QVERIFY(!expected.isNull());
    QCOMPARE(boxPos, expected.topLeft());
}

void UpdateCheckTest::shortVersionFileRemovesTheFolder()
{
    offerVersionFile(*m_server, "9.0", QStringLiteral("8.1.0.0"));
    // Makes the folder before the check, so its removal afterwards can be observed.
    SetUpdateFilePaths();
    const QString folder = UpdateFolder();
    QVERIFY(!folder.isEmpty());
    ModalRecorder recorder;
    QVERIFY2(runCheck(false), kCheckDidNotEnd);
    QVERIFY(!QFileInfo::exists(folder));
    // Besides the folder being gone, the stored path is cleared.
    QVERIFY(UpdateFolder().isEmpty());
    QVERIFY(recorder.messages.isEmpty());
}

// Another user's "updatetmp", or a link of that name, is never used: the
// update folder is a new one that only its owner can enter.
void UpdateCheckTest::updateFolderIsPrivateAndFresh()
{
    // A link named "updatetmp" in the temp folder leads to a folder of photos; the check must
    // neither use it nor touch what it leads to.
    const QString plain = QDir::temp().filePath(QStringLiteral("updatetmp"));
    const QString photos = QDir::temp().filePath(QStringLiteral("photos"));
    QVERIFY(writeFileBytes(photos + QLatin1String("/holiday.jpg"), "the user's photo"));
    QVERIFY(QFile::link(photos, plain));

    // A failed check followed by a good one: the failure removes its folder, and the good check
    // must make another that is still fresh.
    offerVersionFile(*m_server, "9.0", QStringLiteral("8.1.0.0"));
    QVERIFY2(runCheck(false), kCheckDidNotEnd);
    offerVersionFile(*m_server, "9.0.0.0\n", QStringLiteral("8.1.0.0"));
    QVERIFY2(runCheck(false), kCheckDidNotEnd);
    QVERIFY(offer());

    const QFileInfo folder(UpdateFolder());
    QVERIFY(folder.isDir() && !folder.isSymLink());
    QVERIFY(folder.fileName().startsWith(QLatin1String("updatetmp-")));
    QCOMPARE(QFileInfo(g_updateInfoPath).absolutePath(), folder.absoluteFilePath());
    // No group or other permission bits may be set on the folder.
    QCOMPARE(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::WriteGroup
                                     | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QCOMPARE(readFileBytes(photos + QLatin1String("/holiday.jpg")), QByteArray("the user's photo"));
    QVERIFY(QFileInfo(plain).isSymLink());

    // A folder that others may enter is given up for a new one.
    QVERIFY(QFile::setPermissions(folder.absoluteFilePath(), folder.permissions() | QFileDevice::ExeOther));
    SetUpdateFilePaths();
    QVERIFY(UpdateFolder() != folder.absoluteFilePath());
    // The temp folder is shared by all tests, so the link, the photos and the old folder are
    // removed here.
    QFile::remove(plain);
    QDir(photos).removeRecursively();
    QDir(folder.absoluteFilePath()).removeRecursively();
}

void UpdateCheckTest::removalLeavesLinkTargetsAlone()
{
    const QString photos = QDir::temp().filePath(QStringLiteral("photos"));
    QVERIFY(writeFileBytes(photos + QLatin1String("/holiday.jpg"), "the user's photo"));
    SetUpdateFilePaths();
    const QString folder = UpdateFolder();
    // One link to a folder and one link standing in for the version file itself, both leading to
    // the photos.
    QVERIFY(QFile::link(photos, folder + QLatin1String("/album")));
    QVERIFY(QFile::link(photos + QLatin1String("/holiday.jpg"), g_updateInfoPath));

    RemoveUpdateFolder();
    QVERIFY(!QFileInfo::exists(folder));
    // Removal took the links but not the photo they lead to.
    QCOMPARE(readFileBytes(photos + QLatin1String("/holiday.jpg")), QByteArray("the user's photo"));
    QDir(photos).removeRecursively();
}

void UpdateCheckTest::linkOfTheInterfaceLanguage()
{
    m_server->serve(QStringLiteral("de/Pictavo.txt"), "9.0.0.0\n");
    // An empty English link and a German link only.
    writeSettings(QString(), QStringLiteral("8.1.0.0"));
    platform::openSettings(g_state.settingsPath)
        ->setValue(QStringLiteral("DE/UpdateNewLink"), m_server->baseUrl() + QLatin1String("de/"));

    ModalRecorder recorder;
    QVERIFY2(runCheck(true), kCheckDidNotEnd);
    QVERIFY(!offer());
    // English finds no link, so the asked check gives only the headline.
    QCOMPARE(recorder.messages, QStringList{kCheckFailed});

    setInterfaceLanguage(LayoutLanguage::German);
    QVERIFY2(runCheck(true), kCheckDidNotEnd);
    QVERIFY(offer());
    // The German link was used exactly once, by the second check.
    QCOMPARE(m_server->requestCount(QStringLiteral("de/Pictavo.txt")), 1);
}

void UpdateCheckTest::offerCancelDeletesTheVersionFile()
{
    offerVersionFile(*m_server, "9.0.0.0\n", QStringLiteral("8.1.0.0"));
    QVERIFY2(runCheck(true), kCheckDidNotEnd);
    QVERIFY(offer());
    QVERIFY(QFile::exists(g_updateInfoPath));
    offer()->CancelButton->click();
    // Cancel hides the offer and deletes the version file.
    QVERIFY(!offer()->isVisible());
    QVERIFY(!QFile::exists(g_updateInfoPath));
}

void UpdateCheckTest::offerLayout_data()
{
    // Each row gives the expected geometry. The sizes match 491 by 366 times the scale with the
    // fraction dropped: at 1.1, 366 × 1.1 = 402.6 gives 402, and at 1.75, 366 × 1.75 = 640.5 gives
    // 640. At 1.1 no background picture is expected.
    QTest::addColumn<float>("scale");
    QTest::addColumn<LayoutLanguage>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("updateButton");
    QTest::addColumn<QRect>("cancelButton");
    QTest::addColumn<bool>("background");

    QTest::newRow("English 1.0") << 1.0f << LayoutLanguage::English << QSize(491, 366)
                                 << QRect(276, 315, 91, 31) << QRect(384, 315, 91, 31) << true;
    // The Italian Update button is 100 wide instead of 91, and it ends at x 376, as the
    // German-text check at the end expects.
    QTest::newRow("Italian 1.0") << 1.0f << LayoutLanguage::Italian << QSize(491, 366)
                                 << QRect(277, 315, 100, 31) << QRect(384, 315, 91, 31) << true;
    QTest::newRow("English 1.75") << 1.75f << LayoutLanguage::English << QSize(859, 640)
                                  << QRect(483, 551, 159, 54) << QRect(672, 551, 159, 54) << true;
    QTest::newRow("English 1.1") << 1.1f << LayoutLanguage::English << QSize(540, 402)
                                 << QRect(303, 346, 100, 34) << QRect(422, 346, 100, 34) << false;
}

void UpdateCheckTest::offerLayout()
{
    offerOfTheRow();
    QShowUpdate offer(nullptr);
    QTEST(offer.size(), "size");
    QTEST(offer.UpdateButton->geometry(), "updateButton");
    QTEST(offer.CancelButton->geometry(), "cancelButton");
    QTEST(!offer.label_2->pixmap(Qt::ReturnByValue).isNull(), "background");
}

void UpdateCheckTest::offerEdgesAlign_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<LayoutLanguage>("language");
    // In the order of LayoutLanguage.
    const char* const codes[] = {"EN", "DE", "FR", "IT", "ES", "CN", "JA", "KO", "DU", "BR", "HI"};
    for (float scale : {1.0f, 1.25f, 1.5f})
        for (int language = 0; language <= int(LayoutLanguage::Hindi); ++language)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(codes[language])).arg(double(scale))))
                << scale << LayoutLanguage(language);
}

// The buttons end where the text box above them ends, and the background
// picture starts at the window's top edge.
void UpdateCheckTest::offerEdgesAlign()
{
    offerOfTheRow();
    QShowUpdate offer(nullptr);
    // QRect::right() is left + width − 1, so both sides measure the last pixel column.
    const int buttonsEnd = qMax(offer.UpdateButton->geometry().right(), offer.CancelButton->geometry().right());
    QCOMPARE(buttonsEnd, offer.textEdit->geometry().right());

    const QLabel* background = offer.label_2;
    const QPixmap pixmap = background->pixmap(Qt::ReturnByValue);
    QVERIFY(!pixmap.isNull());
    // itemPixmapRect gives where the style draws the picture inside the label for its alignment,
    // and mapTo converts its top into the dialog's coordinates.
    const QRect picture =
        background->style()->itemPixmapRect(background->contentsRect(), int(background->alignment()), pixmap);
    QCOMPARE(background->mapTo(&offer, picture.topLeft()).y(), 0);
}

void UpdateCheckTest::offerStripAndKeys()
{
    g_majorUpdateFound = true;
    QShowUpdate offer(nullptr);
    offer.show();
    // At scale 1.0 from init, the title strip covers rows 0 to 29; x 490 is the last column of the
    // 491-wide dialog.
    QVERIFY(offer.IsInTitleBar(QPoint(490, 29)));
    QVERIFY(!offer.IsInTitleBar(QPoint(490, 30)));
    QVERIFY(offer.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Neither Escape nor Return may close the offer.
    QTest::keyClick(&offer, Qt::Key_Escape);
    QTest::keyClick(&offer, Qt::Key_Return);
    QVERIFY(offer.isVisible());
}

void UpdateCheckTest::offerLanguageChangeKeepsItsText()
{
    // The minor-update text takes its version from g_minorVersionText.
    g_majorUpdateFound = false;
    g_minorUpdateFound = true;
    g_minorVersionText = QStringLiteral("8.1.5.0");
    QShowUpdate offer(nullptr);
    const QString text = offer.textEdit->toPlainText();

    QTranslator german;
    // The layout follows the Italian interface language while the texts come from the German
    // translator.
    setInterfaceLanguage(LayoutLanguage::Italian);
    QVERIFY(installGerman(german));
    // QTRY waits for the posted LanguageChange to reach the dialog.
    QTRY_COMPARE(offer.UpdateButton->text(), QStringLiteral("Aktualisieren"));
    QCOMPARE(offer.CancelButton->text(), QStringLiteral("Abbrechen"));
    // The same geometry as the Italian 1.0 row of offerLayout.
    QCOMPARE(offer.UpdateButton->geometry(), QRect(277, 315, 100, 31));
    // Retranslation must not rebuild the offer text from the globals.
    QCOMPARE(offer.textEdit->toPlainText(), text);
    QCoreApplication::removeTranslator(&german);
}

// QTEST_MAIN creates the full application object that these widget tests need.
QTEST_MAIN(UpdateCheckTest)
#include "tst_update_check.moc"
