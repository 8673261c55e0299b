// The start-up clean-up of scratch and update folders: a folder
// "Velmora-..." or "updatetmp-..." in the program's temporary folder whose
// process is gone is removed with all it holds, hidden entries included; one
// still in use, one of another user, a link and anything not named so stay
// as they are.
#include "engine/work_folder/scratch_folder.h"
#include "scratch_like.h"
#include "temp_file.h"
#include "temp_folder.h"
#include "update_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <unistd.h>

namespace {

// Builds the path of an entry directly inside platform::tempFolder(). Every folder the clean-ups
// are expected to judge is placed there, while the link target is placed outside it.
QString inProgramFolder(const QString& name)
{
    return platform::tempFolder() + QLatin1Char('/') + name;
}

} // namespace

class ScratchCleanupTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void staleFoldersGoOthersStay_data();
    void staleFoldersGoOthersStay();
    void ownScratchFolderStays();
    void ownUpdateFolderStays();
};

// QtTest runs this after each test function and after each data row. It removes every name any row
// may have made, so a folder kept by one row cannot be judged again in the next. Each name is
// tried both as a file or link and as a folder, and the outside link target is removed too.
void ScratchCleanupTest::cleanup()
{
    for (const QString& name : {QStringLiteral("Other-a1b2c3"), QStringLiteral("Velmora-a1b2c3"),
                                QStringLiteral("updatetmp-a1b2c3"), QStringLiteral(".Velmora-a1b2c3"),
                                QStringLiteral(".updatetmp-a1b2c3")}) {
        // QFile::remove deletes a symbolic link itself without touching its target, and it fails
        // on a real folder, which the next line then removes with its contents.
        QFile::remove(inProgramFolder(name));
        QDir(inProgramFolder(name)).removeRecursively();
    }
    QDir(QDir::tempPath() + "/outside-folder").removeRecursively();
}

// Seven cases are made for each prefix, giving 14 rows named like "Velmora: held by a running
// process". The row lambda adds the name and prefix, so each line appends only the kind and
// whether the folder is expected to go.
void ScratchCleanupTest::staleFoldersGoOthersStay_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    for (const QString& prefix : {QStringLiteral("Velmora"), QStringLiteral("updatetmp")}) {
        // Returns the QTestData so the kind and removed columns can still be appended after the
        // prefix.
        const auto row = [&prefix](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", qPrintable(prefix), name) << prefix;
        };
        row("left by a run, no process") << "stale" << true;
        row("left before it had its name") << "unnamed" << true;
        row("held by a process that was killed") << "killed holder" << true;
        row("held by a running process") << "running holder" << false;
        row("named otherwise") << "other name" << false;
        row("link named like a scratch folder") << "link" << false;
        row("folder of another user") << "other user" << false;
    }
}

void ScratchCleanupTest::staleFoldersGoOthersStay()
{
    QFETCH(QString, prefix);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    const QString outside = QDir::tempPath() + "/outside-folder";
    // "other name" becomes Other-a1b2c3. "unnamed" becomes the hidden .Velmora-a1b2c3 or
    // .updatetmp-a1b2c3. Every other kind uses prefix-a1b2c3.
    QString folder = inProgramFolder(kind == QLatin1String("other name") ? "Other-a1b2c3"
                                     : kind == QLatin1String("unnamed")  ? "." + prefix + "-a1b2c3"
                                                                         : prefix + "-a1b2c3");
    // Declared before any check so that if a QVERIFY returns early, the QProcess destructor still
    // kills a holder that was started.
    QProcess holder;
    // For a link, the scratch-like contents live outside the program folder and only a symbolic
    // link with the scratch name sits inside it. The check further down shows that the target's
    // files survive.
    if (kind == QLatin1String("link")) {
        QVERIFY(makeScratchLike(outside));
        QVERIFY(QFile::link(outside, folder));
    } else {
        QVERIFY(makeScratchLike(folder));
    }
    // chown needs root. Without it the row is skipped rather than failed.
    if (kind == QLatin1String("other user")) {
        if (::geteuid() != 0)
            QSKIP("giving a folder to another user needs root; this run is not root");
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
    }
    // Both holder kinds start a process that takes the folder's lock. For "killed holder" the
    // process is then killed and waited for, so its lock is gone before the clean-up runs.
    if (kind.endsWith(QLatin1String("holder")))
        QVERIFY2(startLockHolder(holder, folder), "flock did not take the folder's lock within 20 s");
    if (kind == QLatin1String("killed holder")) {
        holder.kill();
        QVERIFY2(holder.waitForFinished(20000), "the holder did not end within 20 s of being killed");
    }

    // Each prefix has its own clean-up. Velmora rows go through removeStaleScratchFolders, and
    // updatetmp rows go through RemoveStaleUpdateFolders.
    if (prefix == QLatin1String("Velmora"))
        removeStaleScratchFolders();
    else
        RemoveStaleUpdateFolders();

    // QFileInfo::exists follows links, so a link whose target had gone would look removed. The
    // isSymLink check makes such a dangling link count as kept.
    QCOMPARE(!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink(), removed);
    // A kept folder must also keep its contents, checked through a file that makeScratchLike
    // writes in a subfolder. For a link, the photo in the outside target is checked instead.
    if (!removed && kind != QLatin1String("link"))
        QCOMPARE(readFileBytes(folder + "/Thumbnail Repaired/IMG_1_[T1].jpg"), QByteArray("copy of a thumbnail"));
    if (kind == QLatin1String("link"))
        QCOMPARE(readFileBytes(outside + "/IMG_1.jpg"), QByteArray("copy of a photo"));

    // Only the running holder is still alive here. Ending it keeps its lock from outliving the
    // row.
    if (holder.state() != QProcess::NotRunning) {
        holder.kill();
        QVERIFY2(holder.waitForFinished(20000), "the holder did not end within 20 s of being killed");
    }
}

// The process's own scratch folder carries the scratch prefix yet must survive, together with a
// file written in it. makeScratchFolder returns the same path afterwards.
void ScratchCleanupTest::ownScratchFolderStays()
{
    const QString own = makeScratchFolder();
    QVERIFY(!own.isEmpty());
    QVERIFY(writeFileBytes(own + "/temp.jpg", "in use"));
    removeStaleScratchFolders();
    QCOMPARE(readFileBytes(own + "/temp.jpg"), QByteArray("in use"));
    QCOMPARE(makeScratchFolder(), own);
    QFile::remove(own + "/temp.jpg");
}

// SetUpdateFilePaths is called first so that UpdateFolder() and g_updateInfoPath are set before
// use. The info file written there must survive the clean-up, and RemoveUpdateFolder removes the
// folder at the end.
void ScratchCleanupTest::ownUpdateFolderStays()
{
    SetUpdateFilePaths();
    QVERIFY(!UpdateFolder().isEmpty());
    QVERIFY(writeFileBytes(g_updateInfoPath, "9.0.0.0"));
    RemoveStaleUpdateFolders();
    QCOMPARE(readFileBytes(g_updateInfoPath), QByteArray("9.0.0.0"));
    RemoveUpdateFolder();
}

QTEST_MAIN(ScratchCleanupTest)
#include "tst_scratch_cleanup.moc"
