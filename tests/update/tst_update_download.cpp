/*
 * Tests the update download dialog from start to finish against a local test server. Each test
 * serves installer bytes, writes the download link and the expected size into the settings, and
 * sets the digest the update check is taken to have found. It then opens the dialog and waits on
 * the application's event loop. A verified download shows up as a quit request (waitForQuit
 * returns 0) plus one entry in the launch record file. A failure shows up as exactly one recorded
 * modal message, a hidden dialog, no quit, no launch and no installer file left behind. init and
 * cleanup reset the shared globals, the throttle and the update folder, and some tests swap the
 * process-wide SSL default configuration or the launch record variable and put them back.
 */
#include "dialog_driver.h"
#include "engine/run/global_state.h"
#include "marking_program.h"
#include "modal_recorder.h"
#include "network_state.h"
#include "program_launch.h"
#include "q_check_update.h"
#include "q_download_app.h"
#include "q_show_update.h"
#include "responsiveness_probe.h"
#include "settings_store.h"
#include "temp_file.h"
#include "update_files.h"
#include "update_server.h"
#include "url_download.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Exit code that differs from 0, the code a plain quit request gives, so waitForQuit can tell a
// timeout from a quit.
const int kNoQuit = 2;

// Clears every stored key first so a setting left by an earlier row cannot leak in. An invalid
// QVariant leaves AverageUpdateSize unset, so the dialog falls back to its default size.
void writeSettings(const QString& link, const QVariant& expectedSize)
{
    auto settings = platform::openSettings(g_state.settingsPath);
    settings->clear();
    settings->setValue(QStringLiteral("EN/UpdateNewLink"), link);
    if (expectedSize.isValid())
        settings->setValue(QStringLiteral("AverageUpdateSize"), expectedSize);
}

// Deterministic bytes where byte i is i*7 truncated to a char; for example, byte 37 is 259 mod 256
// = 3. The same size always gives the same bytes, so a digest computed separately, as in
// verification_data, matches what the server sends.
QByteArray installerBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7);
    return bytes;
}

// Returns the raw 32-byte digest, not hex; digestFromTheVersionFile converts it with toHex for the
// version file line.
QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The check found a major release whose line gave this installer digest.
void offerInstallerDigest(const QByteArray& digest)
{
    // Sets both flags so the major digest is the one that counts. An empty digest stands for no
    // digest being offered.
    g_majorUpdateFound = true;
    g_minorUpdateFound = false;
    g_majorInstallerDigest = digest;
}

// Compared verbatim against recorder.messages, so these must match the dialog's English text
// exactly; init switches the interface to English for that reason.
const QString kUnverified = QStringLiteral("The download could not be verified.");
const QString kCutShort = QStringLiteral("The download was cut short.");
const QString kTooLarge = QStringLiteral("The download was larger than the update may be.");
const QString kStopped = QStringLiteral("The update server stopped sending.");
const QString kCancelled = QStringLiteral("The download was cancelled.");
const QString kRefused = QStringLiteral("The update server refused the download or could not be trusted.");
const QString kNotFound = QStringLiteral("The update was not found on the server.");
const QString kUnreachable = QStringLiteral("The update server could not be reached.");
// Failure text for the QTRY checks that wait up to 20000 ms for the first message.
const char* const kNoMessage = "the download told nothing within 20 s";

// The permissions the downloaded installer must have: the owner's only,
// executable.
const QFileDevice::Permissions kOwnerOnlyProgram =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
    | QFileDevice::WriteUser | QFileDevice::ExeUser;

// The main window of these tests: it records that it was closed.
class HostWindow : public QWidget {
public:
    // Counts every close event delivered, so a second close through the main window would show as
    // 2.
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        // The base handler keeps the event accepted, so the window really hides.
        QWidget::closeEvent(event);
    }
};

// Runs the application's event loop until the application is asked to
// quit (result 0) or the time runs out (kNoQuit). The application loop is
// used because a quit request ends only that loop and is then forgotten.
int waitForQuit(int timeoutMs)
{
    // The timer lives on the stack, so it is destroyed when this function returns and cannot fire
    // into a later wait.
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(kNoQuit); });
    timeout.start(timeoutMs);
    // Returns 0 for a quit() request, or the kNoQuit passed to exit by the timer.
    return QCoreApplication::exec();
}

} // namespace

// One server and one record folder are shared by all test functions; each row adds the paths it
// serves.
class UpdateDownloadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sizeRule_data();
    void sizeRule();
    void failureSaysItsCause_data();
    void failureSaysItsCause();
    void userStopsTheDownload_data();
    void userStopsTheDownload();
    void wholeDownloadIsBounded();
    void realInstallerStarts_data();
    void realInstallerStarts();
    void installerQuitsThroughTheMainWindow();
    void verification_data();
    void verification();
    void digestFromTheVersionFile_data();
    void digestFromTheVersionFile();
    void httpsInstaller_data();
    void httpsInstaller();
    void progressLine();
    void offerUpdateOpensCentredDownload();
    void missingAddressShowsFailure_data();
    void missingAddressShowsFailure();
    void folderSize();
    void progressText_data();
    void progressText();
    void layout_data();
    void layout();

private:
    // The programs the application started since the test began.
    QStringList startedPrograms() const;
    // The download told `message` and closed; nothing runs, no installer
    // is left and the program goes on.
    void verifyFailedWith(const QDownloadApp& download, const ModalRecorder& recorder, const QString& message);

    // Created in initTestCase and kept until the test object is destroyed; served paths accumulate
    // across rows.
    std::unique_ptr<UpdateServer> m_server;
    // Removed with its contents when the test object is destroyed; it holds launches.txt.
    QTemporaryDir m_records;
};

// Reads one started path per line. A missing file means nothing was started, because init deletes
// the file before each row.
QStringList UpdateDownloadTest::startedPrograms() const
{
    QFile record(m_records.filePath(QStringLiteral("launches.txt")));
    if (!record.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // SkipEmptyParts drops the empty entry after the trailing newline.
    return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void UpdateDownloadTest::verifyFailedWith(const QDownloadApp& download, const ModalRecorder& recorder,
                                          const QString& message)
{
    // Comparing the whole list also catches a second message after the expected one; 20 s leaves
    // room for slow transfers.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages, QStringList{message}, 20000);
    QTRY_VERIFY(!download.isVisible());
    // A quit request within 100 ms would mean the program left for an installer despite the
    // failure.
    QCOMPARE(waitForQuit(100), kNoQuit);
    QVERIFY(startedPrograms().isEmpty());
    // Any partial or rejected download must have been deleted.
    QVERIFY(!QFile::exists(g_updateInstallerPath));
}

void UpdateDownloadTest::initTestCase()
{
    m_server = std::make_unique<UpdateServer>();
    // While this variable names the file, launches are recorded there for startedPrograms to read;
    // realInstallerStarts unsets it to start a program for real.
    qputenv(platform::kLaunchRecordVariable, m_records.filePath(QStringLiteral("launches.txt")).toUtf8());
    // In the application the main window stays open behind these dialogs.
    QApplication::setQuitOnLastWindowClosed(false);
    // Bound on the whole download; tests that shorten it set 60000 back once their message has
    // arrived.
    QDownloadApp::SetTimeLimit(60000);
}

void UpdateDownloadTest::init()
{
    // English keeps the message constants above comparable.
    setInterfaceLanguage(LayoutLanguage::English);
    g_state.uiScale = 1.0f;
    QFile::remove(m_records.filePath(QStringLiteral("launches.txt")));
    // Undoes any throttle set by an earlier row.
    m_server->throttle(0, 0);
    // Sets g_updateInstallerPath and g_updateInfoPath for this row; cleanup removes the folder
    // they lie in.
    SetUpdateFilePaths();
    // Default of no digest; tests that need one call offerInstallerDigest again after init.
    offerInstallerDigest(QByteArray());
    // Cleared so installerQuitsThroughTheMainWindow proves that its own download set the flag.
    g_leavingForInstaller = false;
}

void UpdateDownloadTest::cleanup()
{
    RemoveUpdateFolder();
}

// Without an announced length the accepted size runs from the expected size to four times it, with
// 10485760 bytes (10 MiB) as the default. With an announced length that the server meets, the
// setting plays no part.
void UpdateDownloadTest::sizeRule_data()
{
    QTest::addColumn<QVariant>("expectedSetting");
    QTest::addColumn<bool>("lengthAnnounced");
    QTest::addColumn<int>("installerSize");
    QTest::addColumn<QString>("failure"); // empty: the download finishes

    // A length the server announced and met makes the download complete.
    QTest::newRow("length met, far below the default size") << QVariant() << true << 300000 << QString();
    // 5000 is below the 6000 setting, yet the download succeeds because the server's announced
    // length was met.
    QTest::newRow("length met, below the set size") << QVariant(6000) << true << 5000 << QString();
    // Without a length, the expected size is the minimum.
    QTest::newRow("no length, default size exactly") << QVariant() << false << 10485760 << QString();
    QTest::newRow("no length, one byte short") << QVariant() << false << 10485759 << kCutShort;
    // A setting of 0 falls back to the default, so 10485759 bytes is one short.
    QTest::newRow("no length, zero means the default") << QVariant(0) << false << 10485759 << kCutShort;
    // 4000 is exactly four times 1000, the largest size still accepted.
    QTest::newRow("no length, larger installer") << QVariant(1000) << false << 4000 << QString();
    // 5000 is below the 6000 minimum, so the download counts as cut short.
    QTest::newRow("no length, set size above the installer") << QVariant(6000) << false << 5000 << kCutShort;
    // "big" converts to no usable number, so the 10 MiB default applies and 5000 bytes is short.
    QTest::newRow("no length, not a number means the default")
        << QVariant(QStringLiteral("big")) << false << 5000 << kCutShort;
    // ... and four times the expected size the maximum.
    QTest::newRow("no length, beyond four times the set size") << QVariant(1000) << false << 4001 << kTooLarge;
}

void UpdateDownloadTest::sizeRule()
{
    QFETCH(QVariant, expectedSetting);
    QFETCH(bool, lengthAnnounced);
    QFETCH(int, installerSize);
    QFETCH(QString, failure);
    // The digest below covers these exact bytes, so only the size rule can make a row fail.
    const QByteArray installer = installerBytes(installerSize);
    if (lengthAnnounced)
        m_server->serve(QStringLiteral("Pictavo.exe"), installer);
    else
        m_server->serveWithoutLength(QStringLiteral("Pictavo.exe"), installer);
    writeSettings(m_server->baseUrl(), expectedSetting);
    offerInstallerDigest(sha256(installer));

    // Stale files of an earlier check are gone before the download starts.
    const QString staleInfo = g_updateInfoPath;
    QFile stale(staleInfo);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("8.1.0.0\n");
    stale.close();

    ModalRecorder recorder;
    QDownloadApp download(nullptr);
    QVERIFY(!QFile::exists(staleInfo));
    QVERIFY(!QFile::exists(g_updateInfoPath));
    download.show();

    if (failure.isEmpty()) {
        // 0 means the dialog asked the application to quit after starting the installer.
        QCOMPARE(waitForQuit(20000), 0);
        const QStringList started = startedPrograms();
        QCOMPARE(started.size(), 1);
        // The installer is saved byte for byte and started from g_updateInstallerPath.
        QCOMPARE(readFileBytes(started.first()), installer);
        QCOMPARE(started.first(), g_updateInstallerPath);
        QCOMPARE(QFileInfo(started.first()).permissions(), kOwnerOnlyProgram);
        QVERIFY(recorder.messages.isEmpty());
    } else {
        verifyFailedWith(download, recorder, failure);
    }
    // Holds in both branches: success and failure both close the dialog.
    QVERIFY(!download.isVisible());
}

void UpdateDownloadTest::failureSaysItsCause_data()
{
    // A path prefix on the shared server that chooses how that path behaves.
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("message");

    QTest::newRow("not on the server") << "404" << kNotFound;
    QTest::newRow("redirect loop") << "loop" << kRefused;
    QTest::newRow("nothing listens") << "down" << kUnreachable;
    QTest::newRow("connection closed before the announced length") << "short" << kCutShort;
    QTest::newRow("endless installer without a length") << "endless" << kTooLarge;
    QTest::newRow("server stops sending, connection open") << "stalled" << kStopped;
}

// Each failure tells its own cause, the window keeps working meanwhile,
// nothing runs and nothing is left behind.
void UpdateDownloadTest::failureSaysItsCause()
{
    QFETCH(QString, server);
    QFETCH(QString, message);
    const QString name = QStringLiteral("Pictavo.exe");
    // The link ends in a slash; the dialog appends the file name to it, as in
    // missingAddressShowsFailure. Nothing is served under "404/", so that row gets a not-found
    // answer.
    QString base = m_server->baseUrl() + server + QLatin1Char('/');
    if (server == QLatin1String("loop")) {
        // Two paths redirect to each other, so the request never reaches any content.
        m_server->redirect(QStringLiteral("loop/Pictavo.exe"), m_server->baseUrl() + QStringLiteral("loop/again"));
        m_server->redirect(QStringLiteral("loop/again"), m_server->baseUrl() + QStringLiteral("loop/Pictavo.exe"));
    } else if (server == QLatin1String("down")) {
        base = unusedBaseUrl();
    } else if (server == QLatin1String("short")) {
        // Sends 1000 bytes and then closes the connection after announcing 5000.
        m_server->serveCutShort(QStringLiteral("short/") + name, installerBytes(1000), 5000);
    } else if (server == QLatin1String("stalled")) {
        // Sends 1000 of an announced 5000 bytes and keeps the connection open without sending
        // more.
        m_server->serveStalled(server + QLatin1Char('/') + name, installerBytes(1000), 5000);
        // The bound on the whole download stands in for the stall bound.
        QDownloadApp::SetTimeLimit(1000);
    } else if (server == QLatin1String("endless")) {
        m_server->serveEndless(QStringLiteral("endless/") + name);
        // In chunks, so that the transfer lasts and the window's loop has
        // turns during it.
        m_server->throttle(4096, 10);
    }
    // An expected size of 100000 caps a transfer without a length at 400000 bytes, which the
    // endless row exceeds.
    writeSettings(base, 100000);

    ModalRecorder recorder;
    QDownloadApp download(nullptr);
    download.show();
    // The probe counts event loop turns for the window while its condition holds, here until a
    // message appears.
    ResponsivenessProbe probe([&recorder] { return recorder.messages.isEmpty(); });
    QTRY_VERIFY2_WITH_TIMEOUT(!recorder.messages.isEmpty(), kNoMessage, 20000);
    // Set back at once so later rows and checks run under the usual 60 s bound.
    QDownloadApp::SetTimeLimit(60000);
    // The other failures may come before the loop's first turn; only a
    // transfer that lasts shows whether the window is served meanwhile.
    if (server == QLatin1String("endless"))
        QVERIFY2(probe.served(1), "the window was not served while the download ran");
    verifyFailedWith(download, recorder, message);
}

void UpdateDownloadTest::userStopsTheDownload_data()
{
    QTest::addColumn<QString>("way");
    // All three ways must end the same way, with the cancelled message.
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window closed") << "close";
}

// A trickling installer: while it arrives the window works, and the user
// stops it; the file goes, nothing runs and the program stays. The file
// shows its first bytes once the download's write buffer (16 KB) fills, in
// a fifth of a second at this rate; the whole installer would take fifty.
void UpdateDownloadTest::userStopsTheDownload()
{
    QFETCH(QString, way);
    const QByteArray installer = installerBytes(4000000);
    m_server->serve(QStringLiteral("Pictavo.exe"), installer);
    m_server->throttle(4096, 50);
    // The expected size equals the installer's size, so the size rule cannot interfere with the
    // cancellation.
    writeSettings(m_server->baseUrl(), 4000000);
    // The digest matches, so a cancellation is the only possible failure.
    offerInstallerDigest(sha256(installer));

    ModalRecorder recorder;
    QDownloadApp download(nullptr);
    download.show();
    QVERIFY(download.CancelButton->isVisible());
    ResponsivenessProbe probe([&download] { return download.isVisible(); });
    // Cancelling only after bytes are on disk proves that a non-empty partial file gets removed.
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(g_updateInstallerPath).size() > 0, "no data of the installer arrived",
                              20000);
    QTRY_VERIFY2_WITH_TIMEOUT(probe.served(), "the window was not served while the download ran", 20000);
    if (way == QLatin1String("button"))
        download.CancelButton->click();
    else if (way == QLatin1String("escape"))
        QTest::keyClick(&download, Qt::Key_Escape);
    else
        download.close();

    // Even the window being closed is reported as a cancellation.
    verifyFailedWith(download, recorder, kCancelled);
}

// One byte now and then never stalls the transfer; the bound on the whole
// download ends it.
void UpdateDownloadTest::wholeDownloadIsBounded()
{
    m_server->serve(QStringLiteral("Pictavo.exe"), installerBytes(4000));
    // One byte every 200 ms would take 800 s for 4000 bytes; the 1000 ms limit ends it long before
    // that.
    m_server->throttle(1, 200);
    writeSettings(m_server->baseUrl(), 4000);
    QDownloadApp::SetTimeLimit(1000);

    ModalRecorder recorder;
    QDownloadApp download(nullptr);
    download.show();
    QTRY_VERIFY2_WITH_TIMEOUT(!recorder.messages.isEmpty(), kNoMessage, 20000);
    QDownloadApp::SetTimeLimit(60000);
    // Reported with the same text as a stalled server.
    QCOMPARE(recorder.messages, QStringList{kStopped});
    QVERIFY(!QFile::exists(g_updateInstallerPath));
    QCOMPARE(waitForQuit(100), kNoQuit);
}

void UpdateDownloadTest::realInstallerStarts_data()
{
    QTest::addColumn<bool>("program");
    QTest::newRow("a program") << true;
    QTest::newRow("bytes that are no program") << false;
}

// The installer is started for real. A program, served by the test, is
// saved owner-only and executable and runs, from the folder it was verified
// in. Bytes that are no program leave the program running, say so and are
// removed.
void UpdateDownloadTest::realInstallerStarts()
{
    QFETCH(bool, program);
    QTemporaryDir outside;
    const QString mark = outside.filePath(QStringLiteral("ran.txt"));
    // A program is expected to write the folder it ran from into mark; otherwise the bytes are
    // plain data.
    const QByteArray installer = program ? markingProgram(mark) : installerBytes(3000);
    m_server->serve(QStringLiteral("Pictavo.exe"), installer);
    writeSettings(m_server->baseUrl(), QVariant());
    offerInstallerDigest(sha256(installer));
    const QByteArray record = qgetenv(platform::kLaunchRecordVariable);
    // Unset so the launcher starts the file for real; the saved value is restored on both paths.
    qunsetenv(platform::kLaunchRecordVariable);

    ModalRecorder recorder;
    QDownloadApp download(nullptr);
    download.show();
    if (!program) {
        verifyFailedWith(download, recorder, QStringLiteral("The installer could not be started."));
        qputenv(platform::kLaunchRecordVariable, record);
        return;
    }
    const int quit = waitForQuit(20000);
    // Restored before the QCOMPARE, since a failing check returns from the function and would
    // leave the variable unset for later tests.
    qputenv(platform::kLaunchRecordVariable, record);
    QCOMPARE(quit, 0);
    QVERIFY(recorder.messages.isEmpty());
    // The program runs on its own, so the test polls for its mark.
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(mark), "the downloaded program did not run", 20000);
    // trimmed drops a trailing newline; encodeName turns the path into bytes in the local file
    // name encoding for the byte comparison.
    QCOMPARE(readFileBytes(mark).trimmed(), QFile::encodeName(QFileInfo(g_updateInstallerPath).path()));
    QCOMPARE(QFileInfo(g_updateInstallerPath).permissions(), kOwnerOnlyProgram);
    // The folder stays for the installer; this test removes it.
    QDir(QFileInfo(g_updateInstallerPath).path()).removeRecursively();
}

// The program ends through its main window's own close, which needs no
// question once the update was chosen.
void UpdateDownloadTest::installerQuitsThroughTheMainWindow()
{
    const QByteArray installer = installerBytes(3000);
    m_server->serve(QStringLiteral("Pictavo.exe"), installer);
    writeSettings(m_server->baseUrl(), 3000);
    offerInstallerDigest(sha256(installer));
    HostWindow window;
    window.show();
    // Owned by window and deleted with it; it is the parent of the offer dialog.
    auto* checker = new QWidget(&window, Qt::Window);
    QShowUpdate offer(checker);
    offer.show();
    // Starts the download; success must close the HostWindow exactly once and request a quit.
    offer.UpdateButton->click();

    QCOMPARE(waitForQuit(20000), 0);
    QCOMPARE(startedPrograms().size(), 1);
    QCOMPARE(window.closes, 1);
    QVERIFY(!window.isVisible());
    QVERIFY(g_leavingForInstaller);
}

void UpdateDownloadTest::verification_data()
{
    QTest::addColumn<QByteArray>("majorDigest");
    QTest::addColumn<QByteArray>("minorDigest");
    QTest::addColumn<bool>("minorFound");
    QTest::addColumn<bool>("starts");

    // Digest of the 3000 bytes served below.
    const QByteArray right = sha256(installerBytes(3000));
    const QByteArray wrong = sha256("another program");
    QTest::newRow("digest matches") << right << QByteArray() << false << true;
    QTest::newRow("digest differs") << wrong << QByteArray() << false << false;
    QTest::newRow("no digest, plain http") << QByteArray() << QByteArray() << false << false;
    // When a minor update is found, its digest is the one checked, so the wrong major digest does
    // not matter.
    QTest::newRow("the offered minor update's digest counts") << wrong << right << true << true;
    // A found minor update with no digest fails even though the major digest matches.
    QTest::newRow("the offered minor update has none") << right << QByteArray() << true << false;
}

// Over plain http only a matching digest lets the installer run; otherwise
// the user is told, nothing runs and the download is gone.
void UpdateDownloadTest::verification()
{
    QFETCH(QByteArray, majorDigest);
    QFETCH(QByteArray, minorDigest);
    QFETCH(bool, minorFound);
    QFETCH(bool, starts);
    m_server->serve(QStringLiteral("Pictavo.exe"), installerBytes(3000));
    writeSettings(m_server->baseUrl(), 3000);
    offerInstallerDigest(majorDigest);
    // Overrides the minor flag that offerInstallerDigest cleared.
    g_minorUpdateFound = minorFound;
    g_minorInstallerDigest = minorDigest;

    ModalRecorder recorder;
    QDownloadApp download(nullptr);
    download.show();
    if (starts) {
        QCOMPARE(waitForQuit(20000), 0);
        QCOMPARE(startedPrograms().size(), 1);
        QVERIFY(recorder.messages.isEmpty());
        return;
    }
    verifyFailedWith(download, recorder, kUnverified);
}

void UpdateDownloadTest::digestFromTheVersionFile_data()
{
    QTest::addColumn<bool>("https");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<bool>("starts");
    QTest::newRow("https, installer matches its line") << true << sha256(installerBytes(5000)).toHex() << true;
    QTest::newRow("https, installer replaced on the way") << true << sha256("what the line named").toHex() << false;
    // Whoever answers a plain http link supplies the digest and the
    // installer alike: the digest vouches for nothing.
    QTest::newRow("plain http, installer matches its line") << false << sha256(installerBytes(5000)).toHex()
                                                             << false;
}

// From the version file on the server to the started installer: the
// digest on the offered version's line decides, when the line came over
// verified https.
void UpdateDownloadTest::digestFromTheVersionFile()
{
    QFETCH(bool, https);
    QFETCH(QByteArray, digest);
    QFETCH(bool, starts);
    // Set for the rest of the process; this test does not unset it.
    qputenv(platform::kNetworkStateVariable, "online");
    // Made once per process and reused by later rows of this test.
    static const LoopbackIdentity identity = makeLoopbackIdentity();
    QVERIFY2(!identity.certificate.isNull() && !identity.key.isNull(), "openssl made no certificate");
    UpdateServer secureServer(identity.certificate, identity.key);
    // Plain rows use the shared http server, but both servers are built so the reference can
    // choose either one.
    UpdateServer& server = https ? secureServer : *m_server;
    const QSslConfiguration system = QSslConfiguration::defaultConfiguration();
    QSslConfiguration withTestAuthority = system;
    withTestAuthority.addCaCertificate(identity.certificate);
    // The test certificate is trusted for every row, plain http included; the old configuration is
    // restored at the end.
    QSslConfiguration::setDefaultConfiguration(withTestAuthority);
    // The version file: the installed version's line, then the offered version followed by a space
    // and its hex digest.
    server.serve(QStringLiteral("Pictavo.txt"), "8.1.5.0\n9.0.0.0 " + digest + "\n");
    server.serve(QStringLiteral("Pictavo.exe"), installerBytes(5000));
    writeSettings(server.baseUrl(), 5000);
    platform::openSettings(g_state.settingsPath)->setValue(QStringLiteral("Version"), QStringLiteral("8.1.5.0"));

    ModalRecorder recorder;
    QWidget window;
    // Owned by window; the check runs without further calls, and its end is detected by polling
    // IsChecking.
    auto* checker = new QCheckUpdate(&window);
    QTRY_VERIFY2_WITH_TIMEOUT(!checker->IsChecking(), "the update check did not end", 20000);
    auto* offer = checker->findChild<QShowUpdate*>();
    QVERIFY(offer);
    // Over plain http the digest from the line is dropped, so the offered digest is empty.
    QCOMPARE(OfferedInstallerDigest().toHex(), https ? digest : QByteArray());
    offer->UpdateButton->click();
    if (starts) {
        QCOMPARE(waitForQuit(20000), 0);
        QCOMPARE(startedPrograms().size(), 1);
        QVERIFY(recorder.messages.isEmpty());
    } else {
        // Checked directly because the download dialog here belongs to the offer, not to the test.
        QTRY_COMPARE_WITH_TIMEOUT(recorder.messages, QStringList{kUnverified}, 20000);
        QCOMPARE(waitForQuit(100), kNoQuit);
        QVERIFY(startedPrograms().isEmpty());
    }
    QSslConfiguration::setDefaultConfiguration(system);
}

void UpdateDownloadTest::httpsInstaller_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<QString>("message");

    const QByteArray installer = installerBytes(4000);
    // A verified certificate alone lets the installer run when no digest is offered.
    QTest::newRow("verified certificate, no digest") << true << QByteArray() << QString();
    QTest::newRow("verified certificate, matching digest") << true << sha256(installer) << QString();
    // A verified connection still fails when the offered digest differs.
    QTest::newRow("verified certificate, other digest") << true << sha256("another program") << kUnverified;
    QTest::newRow("certificate nobody vouches for") << false << QByteArray() << kRefused;
}

// Over https the toolkit checks the server's certificate against the
// trusted authorities; the test trusts its own certificate that way.
void UpdateDownloadTest::httpsInstaller()
{
    QFETCH(bool, trusted);
    QFETCH(QByteArray, digest);
    QFETCH(QString, message);
    static const LoopbackIdentity identity = makeLoopbackIdentity();
    QVERIFY2(!identity.certificate.isNull() && !identity.key.isNull(), "openssl made no certificate");
    UpdateServer server(identity.certificate, identity.key);
    server.serve(QStringLiteral("Pictavo.exe"), installerBytes(4000));
    writeSettings(server.baseUrl(), 4000);
    offerInstallerDigest(digest);
    const QSslConfiguration system = QSslConfiguration::defaultConfiguration();
    // Untrusted rows keep the system authorities, which do not vouch for the self-made
    // certificate.
    if (trusted) {
        QSslConfiguration withTestAuthority = system;
        withTestAuthority.addCaCertificate(identity.certificate);
        QSslConfiguration::setDefaultConfiguration(withTestAuthority);
    }

    ModalRecorder recorder;
    QDownloadApp download(nullptr);
    download.show();
    if (message.isEmpty()) {
        QCOMPARE(waitForQuit(20000), 0);
        QCOMPARE(startedPrograms().size(), 1);
        QVERIFY(recorder.messages.isEmpty());
    } else {
        verifyFailedWith(download, recorder, message);
    }
    QSslConfiguration::setDefaultConfiguration(system);
}

void UpdateDownloadTest::progressLine()
{
    const QByteArray installer = installerBytes(400000);
    offerInstallerDigest(sha256(installer));
    m_server->serve(QStringLiteral("Pictavo.exe"), installer);
    // 40000 bytes per 100 ms delivers the 400000 bytes in about a second, giving the label time to
    // update.
    m_server->throttle(40000, 100);
    writeSettings(m_server->baseUrl(), 400000);

    ModalRecorder recorder;
    QDownloadApp download(nullptr);
    download.show();
    // The whole line is matched: whole seconds, megabytes with two decimals and a trailing space.
    const QRegularExpression line(QStringLiteral("^Time Elapsed: \\d+ sec \\(\\d+\\.\\d\\d MB copied\\) $"));
    QTRY_VERIFY_WITH_TIMEOUT(line.match(download.TimeElapsedLabel->text()).hasMatch(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(download.ExeDownLoadProgressBar->value() > 0, 10000);
    // The bar counts bytes, and its maximum is the announced length.
    QCOMPARE(download.ExeDownLoadProgressBar->maximum(), 400000);
    QCOMPARE(waitForQuit(20000), 0);
    QCOMPARE(startedPrograms().size(), 1);
}

void UpdateDownloadTest::offerUpdateOpensCentredDownload()
{
    m_server->serve(QStringLiteral("Pictavo.exe"), installerBytes(2000));
    writeSettings(m_server->baseUrl(), 2000);
    offerInstallerDigest(sha256(installerBytes(2000)));
    QShowUpdate offer(nullptr);
    offer.move(100, 80);
    offer.show();
    const QRect offerRect = offer.geometry();
    offer.UpdateButton->click();

    // The download dialog is created as a child of the offer, which hides.
    auto* download = offer.findChild<QDownloadApp*>();
    QVERIFY(download);
    QVERIFY(!offer.isVisible());
    // Centred on the offer with integer division; for example, an offer at x 100 that is 400 wide
    // and a dialog 300 wide give x = 50 + 100 = 150.
    QCOMPARE(download->pos(), QPoint((offerRect.width() - download->width()) / 2 + offerRect.x(),
                                     (offerRect.height() - download->height()) / 2 + offerRect.y()));
    QCOMPARE(waitForQuit(20000), 0);
    QCOMPARE(startedPrograms().size(), 1);
}

void UpdateDownloadTest::missingAddressShowsFailure_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<float>("scale");
    QTest::addColumn<bool>("german");
    // The expected text, where %1 is replaced by the link plus the file name.
    QTest::addColumn<QString>("message"); // %1 stands for the address

    const QString noAddress = QStringLiteral("Unable to save the file : no download address is set.");
    const QString invalid = QStringLiteral("Unable to save the file %1 : the download address is not valid.");
    // A port that is no number makes the address invalid.
    const QString longLink = QStringLiteral(
        "http://downloads.updates.photorepairservice.centraleurope.example.com:80x/releases/"
        "currentversion/installers/englishlanguage/setupfiles/?channel=stable&platform=linuxdesktop&mirror=");
    // An empty link yields the message without %1.
    QTest::newRow("no address") << QString() << 1.0f << false << noAddress;
    QTest::newRow("long invalid address") << longLink << 1.0f << false << invalid;
    // The scale rows check that the wrapped text still fits when everything grows.
    QTest::newRow("long invalid address, scale 1.25") << longLink << 1.25f << false << invalid;
    QTest::newRow("long invalid address, scale 1.5") << longLink << 1.5f << false << invalid;
    // One colon, between the address and the reason; without an address no
    // gap is left where it would stand.
    QTest::newRow("German, no address")
        << QString() << 1.0f << true
        << QStringLiteral("Die Datei kann nicht gespeichert werden : es ist keine Download-Adresse festgelegt.");
    QTest::newRow("German, long invalid address")
        << longLink << 1.0f << true
        << QStringLiteral("Die Datei kann nicht gespeichert werden %1 : die Download-Adresse ist ungültig.");
}

// The failure takes the emptied page and shows all of its text, a long
// address wrapped after its separators.
void UpdateDownloadTest::missingAddressShowsFailure()
{
    QFETCH(QString, link);
    QFETCH(float, scale);
    QFETCH(bool, german);
    QFETCH(QString, message);
    g_state.uiScale = scale;
    QTranslator translator;
    // Installed before the dialog is built so that its texts are translated when it is
    // constructed; it is removed again right after show.
    if (german)
        QVERIFY(installGerman(translator));
    writeSettings(link, QVariant());
    QDownloadApp download(nullptr);
    download.show();
    QCoreApplication::removeTranslator(&translator);
    const QLabel* failure = download.DownLoadProgressLabel;
    QString shown = failure->text();
    // Formed the same way the dialog forms its address: link plus file name.
    const QString address = link.isEmpty() ? QString() : link + QStringLiteral("Pictavo.exe");
    // Zero-width spaces (U+200B) are wrap points added to the shown text; they are removed before
    // comparing.
    QCOMPARE(shown.remove(QChar(0x200B)), address.isEmpty() ? message : message.arg(address));
    QVERIFY(failure->isVisible());
    QVERIFY2(download.rect().contains(failure->geometry()), "the failure message lies outside the window");
    const QRect space = failure->contentsRect();
    // Word-wrapped text can still be wider than the label when it contains a long unbroken word;
    // this measures that width.
    const QRect needed =
        failure->fontMetrics().boundingRect(space, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, failure->text());
    QVERIFY2(needed.width() <= space.width(), qPrintable(QStringLiteral("the message needs %1 pixels of width, has %2")
                                                             .arg(needed.width()).arg(space.width())));
    // The height the label needs at its width must fit its actual height, so no line is clipped.
    QVERIFY2(failure->heightForWidth(failure->width()) <= failure->height(),
             qPrintable(QStringLiteral("the message needs %1 pixels of height, has %2")
                            .arg(failure->heightForWidth(failure->width())).arg(failure->height())));
    QVERIFY(!failure->geometry().intersects(download.OkButton->geometry()));
    // On the failure page the progress bar and Cancel are hidden, leaving only OK.
    QVERIFY(download.ExeDownLoadProgressBar->isHidden());
    QVERIFY(download.OkButton->isVisible());
    QVERIFY(download.CancelButton->isHidden());
    download.OkButton->click();
    QVERIFY(!download.isVisible());
    // Closing with OK ends the dialog without starting anything or requesting a quit.
    QCOMPARE(waitForQuit(300), kNoQuit);
    QVERIFY(startedPrograms().isEmpty());
}

void UpdateDownloadTest::folderSize()
{
    QTemporaryDir root;
    // Both an empty folder and a missing one count as 0.
    QCOMPARE(GetFolderSize(root.path()), 0);
    QCOMPARE(GetFolderSize(root.path() + QLatin1String("/missing")), 0);
    QDir(root.path()).mkpath(QStringLiteral("a/b"));
    // Nested and hidden files count too: 10 + 200 + 3000 = 3210.
    for (const auto& entry : {std::make_pair("one", 10), std::make_pair("a/two", 200), std::make_pair("a/b/.three", 3000)}) {
        QFile file(root.path() + QLatin1Char('/') + QLatin1String(entry.first));
        // The QFile closes at the end of each iteration, so the bytes are on disk before
        // GetFolderSize runs.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(entry.second, 'x'));
    }
    QCOMPARE(GetFolderSize(root.path()), 3210);
}

void UpdateDownloadTest::progressText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << qint64(0) << qint64(0) << "Time Elapsed: 0 sec (0.00 MB copied) ";
    // 3670016 = 3.5 × 1048576, so one MB here is 1048576 bytes.
    QTest::newRow("3.5 MB") << qint64(12) << qint64(3670016) << "Time Elapsed: 12 sec (3.50 MB copied) ";
    // Past 4 GiB the count goes on instead of starting again from zero.
    QTest::newRow("4 GiB and 1 MiB") << qint64(600) << (qint64(1) << 32) + 1048576
                                     << "Time Elapsed: 600 sec (4097.00 MB copied) ";
}

void UpdateDownloadTest::progressText()
{
    QFETCH(qint64, seconds);
    QFETCH(qint64, bytes);
    // QTEST compares the result with this row's text column.
    QTEST(QDownloadApp::ProgressText(seconds, bytes), "text");
}

void UpdateDownloadTest::layout_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("infoHeight");

    // At scale 1 every language gets the same 491 × 367 window; only the info label's height
    // changes with the text.
    QTest::newRow("English") << 1.0f << int(LayoutLanguage::English) << QSize(491, 367) << 31;
    QTest::newRow("French") << 1.0f << int(LayoutLanguage::French) << QSize(491, 367) << 45;
    QTest::newRow("Italian") << 1.0f << int(LayoutLanguage::Italian) << QSize(491, 367) << 40;
    // 491 × 1.25 = 613.75 and 367 × 1.25 = 458.75 are truncated to 613 × 458.
    QTest::newRow("scale 1.25") << 1.25f << int(LayoutLanguage::English) << QSize(613, 458) << 38;
}

void UpdateDownloadTest::layout()
{
    QFETCH(float, scale);
    QFETCH(int, language);
    g_state.uiScale = scale;
    setInterfaceLanguage(LayoutLanguage(language));
    // An empty link, so the dialog is measured in the state that no download address gives; it is
    // never shown.
    writeSettings(QString(), QVariant());
    QDownloadApp download(nullptr);
    QTEST(download.size(), "size");
    QTEST(download.InfoLabel->height(), "infoHeight");
    QVERIFY(!download.label->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(download.RestartLabel->isHidden());
    QVERIFY(download.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// QTEST_MAIN builds the QApplication that the widgets and the exec calls in waitForQuit need.
QTEST_MAIN(UpdateDownloadTest)
#include "tst_update_download.moc"
