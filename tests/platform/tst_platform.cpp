/*
 * Tests the platform layer through its public calls only, each slot building its own scratch files
 * under a QTemporaryDir and, where it changes an environment variable, restoring the saved value
 * afterwards. Environment variables steer three calls: the settings file path, the temporary
 * folder and whether program starts are only recorded. The file checks cover opening by Unicode
 * names, refusing pipes, folders and devices, exclusive creation that never follows links, and
 * moves that never replace anything. The data-driven slots pair each _data function with a body
 * that fetches one row at a time.
 */
#include "file_open.h"
#include "private_folder.h"
#include "program_launch.h"
#include "screen_metrics.h"
#include "settings_store.h"
#include "temp_file.h"
#include "temp_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>
#include <sys/stat.h>

// The platform layer: settings redirected by the environment, the temporary
// folder, private folders, program starts, file opening by any path, and the
// monitor DPI the interface uses.
class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void settingsFollowOverride();
    void tempFolderFollowsEnvironment();
    void openFileByPath_data();
    void openFileByPath();
    void privateFolderIsNewAndOwnerOnly();
    void privateFolderTest_data();
    void privateFolderTest();
    void launchTellsWhetherTheProgramStarted();
    void openFileRefusesWhatIsNotARegularFile_data();
    void openFileRefusesWhatIsNotARegularFile();
    void exclusiveCreationNeverWritesThroughALink();
    void moveToNewNameReplacesNothing_data();
    void moveToNewNameReplacesNothing();
    void dpiRoundsToStep_data();
    void dpiRoundsToStep();
};

void PlatformTest::settingsFollowOverride()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("sub/settings.ini");
    // Setting the override variable before any call is what redirects both the path query and
    // every later openSettings call to this file.
    qputenv(platform::kSettingsFileVariable, file.toUtf8());
    QCOMPARE(platform::settingsFilePath(), file);
    {
        auto settings = platform::openSettings("HKEY_LOCAL_MACHINE\\Software\\Any");
        settings->setValue("LanguageType", 3);
    }
    QVERIFY(QFile::exists(file));
    // Reading back with an empty key still yields 3, so under the override the key written with
    // above does not select a separate store.
    QCOMPARE(platform::openSettings(QString())->value("LanguageType").toInt(), 3);
}

void PlatformTest::tempFolderFollowsEnvironment()
{
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", dir.path().toUtf8());
    // The result's parent folder must be TMPDIR itself; both sides are made canonical so that a
    // symbolic link in either path does not make equal folders compare unequal.
    QCOMPARE(QFileInfo(platform::tempFolder()).dir().canonicalPath(), QDir(dir.path()).canonicalPath());
    qputenv("TMPDIR", saved);
}

void PlatformTest::openFileByPath_data()
{
    QTest::addColumn<QString>("name");
    // Rows cover a plain name, one with spaces and two non-ASCII UTF-8 names, so the path must
    // survive conversion to the form the C runtime opens.
    QTest::newRow("ascii") << "photo.jpg";
    QTest::newRow("spaces") << "my photo 1.jpg";
    QTest::newRow("accents") << QString::fromUtf8("Ferien \xc3\xbc\xc3\xa9.jpg");
    QTest::newRow("cjk") << QString::fromUtf8("\xe5\x86\x99\xe7\x9c\x9f.jpg");
}

void PlatformTest::openFileByPath()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // "wb+" creates the file, so a null result here means the name itself could not be opened.
    FILE* out = platform::openFile(path, "wb+");
    QVERIFY(out);
    std::fputs("abc", out);
    std::fclose(out);
    QCOMPARE(readFileBytes(path), QByteArray("abc"));
    FILE* in = platform::openFile(path, "rb");
    QVERIFY(in);
    std::fclose(in);
    // A missing file and an empty path must both give null rather than create anything in read
    // mode.
    QVERIFY(!platform::openFile(dir.filePath("missing.jpg"), "rb"));
    QVERIFY(!platform::openFile(QString(), "rb"));
}

void PlatformTest::privateFolderIsNewAndOwnerOnly()
{
    QTemporaryDir parent;
    // A folder of the plain name, made beforehand by someone else, is not used.
    QVERIFY(QDir(parent.path()).mkdir(QStringLiteral("updatetmp")));
    const QString first = platform::createPrivateFolder(parent.path(), QStringLiteral("updatetmp"));
    const QString second = platform::createPrivateFolder(parent.path(), QStringLiteral("updatetmp"));
    QVERIFY(!first.isEmpty());
    // Two calls with the same parent and prefix give different folders.
    QVERIFY(first != second);
    QVERIFY(QFileInfo(first).fileName().startsWith(QLatin1String("updatetmp-")));
    QVERIFY(first != parent.filePath(QStringLiteral("updatetmp")));
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Masking to the nine permission bits and comparing with the owner set requires exactly read,
    // write and execute for the owner and nothing for group or others, that is mode 0700.
    QCOMPARE(QFileInfo(first).permissions() & (owner | others), owner);
    QVERIFY(QDir(first).isEmpty());
    QVERIFY(platform::isPrivateFolder(first));
    // A missing parent yields an empty string instead of a created folder chain.
    QVERIFY(platform::createPrivateFolder(parent.filePath(QStringLiteral("missing")), QStringLiteral("x")).isEmpty());
}

void PlatformTest::privateFolderTest_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("isPrivate");
    QTest::newRow("owner-only folder") << "private" << true;
    // A symbolic link counts as not private even when its target is the owner-only folder, so the
    // check must not follow links.
    QTest::newRow("link to an owner-only folder") << "link" << false;
    QTest::newRow("folder others may enter") << "open" << false;
    QTest::newRow("folder of another user") << "foreign" << false;
    QTest::newRow("plain file") << "file" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("empty path") << "" << false;
}

void PlatformTest::privateFolderTest()
{
    QFETCH(QString, kind);
    QTemporaryDir parent;
    const QString folder = platform::createPrivateFolder(parent.path(), QStringLiteral("f"));
    QString path = folder;
    if (kind == QLatin1String("link")) {
        path = parent.filePath(QStringLiteral("link"));
        // The link is made beside the folder, and the path under test becomes the link, not the
        // folder.
        QVERIFY(QFile::link(folder, path));
    } else if (kind == QLatin1String("open")) {
        // Adding read and enter rights for others is enough to make the folder fail the check.
        QVERIFY(QFile::setPermissions(folder, QFileInfo(folder).permissions() | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
    } else if (kind == QLatin1String("foreign")) {
        // Changing a folder's owner needs root, so the row is skipped for other users rather than
        // failing.
        if (geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QCOMPARE(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
    } else if (kind == QLatin1String("file")) {
        path = parent.filePath(QStringLiteral("file"));
        QVERIFY(writeFileBytes(path, "x"));
    } else if (kind == QLatin1String("missing")) {
        path = parent.filePath(QStringLiteral("missing"));
    } else if (kind.isEmpty()) {
        path.clear();
    }
    // QTEST compares the result with this row's isPrivate column.
    QTEST(platform::isPrivateFolder(path), "isPrivate");
}

void PlatformTest::launchTellsWhetherTheProgramStarted()
{
    QTemporaryDir dir;
    const QByteArray saved = qgetenv(platform::kLaunchRecordVariable);
    // With the record variable unset, launchProgram really tries to start the program.
    qunsetenv(platform::kLaunchRecordVariable);
    QVERIFY(!platform::launchProgram(dir.filePath(QStringLiteral("missing.exe"))));
    // A file that is no program does not start either.
    const QString notAProgram = dir.filePath(QStringLiteral("data.exe"));
    QVERIFY(writeFileBytes(notAProgram, QByteArray(64, 'x')));
    // A 64-byte file of 'x' characters has no program format, so launching it reports failure even
    // though the file exists.
    QVERIFY(!platform::launchProgram(notAProgram));
    QVERIFY(platform::launchProgram(QStringLiteral("/bin/true")));

    // Recorded starts count as started.
    const QString record = dir.filePath(QStringLiteral("launches.txt"));
    qputenv(platform::kLaunchRecordVariable, record.toUtf8());
    // Once the record variable names a file, nothing is started: the call returns true even for a
    // missing program and writes its path and a newline into that file.
    QVERIFY(platform::launchProgram(dir.filePath(QStringLiteral("missing.exe"))));
    QCOMPARE(readFileBytes(record), dir.filePath(QStringLiteral("missing.exe")).toUtf8() + '\n');
    qputenv(platform::kLaunchRecordVariable, saved);
}

// A pipe is refused without waiting for a writer (a blocking open would
// hang here), as are a folder and a device.
void PlatformTest::openFileRefusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mode");
    // Three modes times three kinds give nine rows, so a writing mode cannot get around the
    // refusal either.
    for (const char* mode : {"rb", "rb+", "wb+"}) {
        QTest::newRow(qPrintable(QString("pipe ") + mode)) << "pipe" << mode;
        QTest::newRow(qPrintable(QString("folder ") + mode)) << "folder" << mode;
        QTest::newRow(qPrintable(QString("device ") + mode)) << "device" << mode;
    }
}

void PlatformTest::openFileRefusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, mode);
    QTemporaryDir dir;
    QString path = dir.filePath("photo.jpg");
    // The fifo gets mode 0600 so this user may open it; opening it for reading would otherwise
    // wait for a writer.
    if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else
        path = "/dev/null";
    FILE* file = platform::openFile(path, mode.toLatin1().constData());
    QVERIFY(!file);
}

void PlatformTest::exclusiveCreationNeverWritesThroughALink()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target.jpg");
    QVERIFY(writeFileBytes(target, "keep"));
    QVERIFY(QFile::link(target, dir.filePath("link.jpg")));
    QVERIFY(QFile::link(dir.filePath("nowhere.jpg"), dir.filePath("dangling.jpg")));
    // The "x" flag asks for exclusive creation; a link to an existing file must fail instead of
    // opening the target.
    QVERIFY(!platform::openFile(dir.filePath("link.jpg"), "wb+x"));
    // A dangling link must fail too, and the check below shows its target name was not created
    // through it.
    QVERIFY(!platform::openFile(dir.filePath("dangling.jpg"), "wb+x"));
    QCOMPARE(readFileBytes(target), QByteArray("keep"));
    QVERIFY(!QFile::exists(dir.filePath("nowhere.jpg")));
    // Nor through a link at its folder's name.
    QVERIFY(QDir().mkdir(dir.filePath("folder")));
    QVERIFY(QFile::link(dir.filePath("folder"), dir.filePath("linked folder")));
    // The second path with a doubled slash checks that an irregular separator does not get a path
    // through the linked folder past the check.
    QVERIFY(!platform::openFile(dir.filePath("linked folder/new.jpg"), "wb+x"));
    QVERIFY(!platform::openFile(dir.filePath("linked folder//new.jpg"), "wb+x"));
    QVERIFY(!QFile::exists(dir.filePath("folder/new.jpg")));
    // A free name directly in the folder still succeeds, so the refusals above come from the links
    // and not from the mode.
    FILE* created = platform::openFile(dir.filePath("new.jpg"), "wb+x");
    QVERIFY(created);
    std::fclose(created);
}

// The move gives the file its new name only where nothing is, not even a
// dangling link, and never through a link at the folder's name; otherwise
// both files stay as they were.
void PlatformTest::moveToNewNameReplacesNothing_data()
{
    QTest::addColumn<QString>("at");      // what stands at the new name first
    QTest::addColumn<QString>("newName"); // within the temporary folder
    QTest::addColumn<bool>("moves");
    QTest::newRow("free name") << "nothing" << "new.jpg" << true;
    // The folder row relies on "folder" being created in the body before the move.
    QTest::newRow("free name in a folder") << "nothing" << "folder/new.jpg" << true;
    QTest::newRow("a file there") << "file" << "new.jpg" << false;
    QTest::newRow("a link to a file there") << "link" << "new.jpg" << false;
    QTest::newRow("a dangling link there") << "dangling" << "new.jpg" << false;
    QTest::newRow("a link at the folder's name") << "nothing" << "linked folder/new.jpg" << false;
}

void PlatformTest::moveToNewNameReplacesNothing()
{
    QFETCH(QString, at);
    QFETCH(QString, newName);
    QFETCH(bool, moves);
    QTemporaryDir dir;
    const QString from = dir.filePath("scratch.jpg");
    const QString to = dir.filePath(newName);
    const QString other = dir.filePath("other.jpg");
    QVERIFY(writeFileBytes(from, "checked"));
    QVERIFY(writeFileBytes(other, "keep"));
    QVERIFY(QDir().mkdir(dir.filePath("folder")));
    QVERIFY(QFile::link(dir.filePath("folder"), dir.filePath("linked folder")));
    if (at == "file")
        QVERIFY(writeFileBytes(to, "keep"));
    else if (at == "link")
        QVERIFY(QFile::link(other, to));
    else if (at == "dangling")
        QVERIFY(QFile::link(dir.filePath("nowhere.jpg"), to));
    // The result must match the row's moves column; a refused move leaves the source in place, as
    // the next check requires.
    QCOMPARE(platform::moveToNewName(from, to), moves);
    QCOMPARE(QFile::exists(from), !moves);
    if (moves)
        QCOMPARE(readFileBytes(to), QByteArray("checked"));
    // other.jpg keeps its bytes in every row, including when a link to it stood at the new name.
    QCOMPARE(readFileBytes(other), QByteArray("keep"));
    QVERIFY(!QFile::exists(dir.filePath("nowhere.jpg")));
    // folder/new.jpg may exist only in the row that names it directly, so no move went through the
    // linked folder.
    QVERIFY(!QFile::exists(dir.filePath("folder/new.jpg")) || newName == "folder/new.jpg");
}

void PlatformTest::dpiRoundsToStep_data()
{
    QTest::addColumn<qreal>("reported");
    QTest::addColumn<unsigned>("used");
    // The expected values are multiples of 24 with halves rounding up: 100 lies nearer 96 than
    // 120, 108 is exactly halfway and goes to 120, 131 stays below the 132 midpoint so it gives
    // 120, and 140 gives 144.
    QTest::newRow("96 kept") << 96.0 << 96u;
    QTest::newRow("typical X server 100") << 100.0 << 96u;
    QTest::newRow("101.6 from a measured screen") << 101.6 << 96u;
    QTest::newRow("107.9 still 96") << 107.9 << 96u;
    QTest::newRow("108 halfway rounds up") << 108.0 << 120u;
    QTest::newRow("110") << 110.0 << 120u;
    QTest::newRow("120 kept") << 120.0 << 120u;
    QTest::newRow("131") << 131.0 << 120u;
    QTest::newRow("140") << 140.0 << 144u;
    QTest::newRow("144 kept") << 144.0 << 144u;
    QTest::newRow("192") << 192.0 << 192u;
    QTest::newRow("72 kept") << 72.0 << 72u;
    // 5 would round to 0, but the result is never less than one step of 24.
    QTest::newRow("tiny keeps one step") << 5.0 << 24u;
}

void PlatformTest::dpiRoundsToStep()
{
    QFETCH(qreal, reported);
    QFETCH(unsigned, used);
    QCOMPARE(platform::nearestDpiStep(reported), used);
}

// The tests create no windows, so a core application without GUI is enough.
QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
