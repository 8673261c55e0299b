/*
 * Drives the save of one results row into a destination whose RepairedFiles folder already holds
 * files of the same names, and checks what each answer to the file-exists prompt leaves on disk
 * and in the saved count. Each test lays out work-folder outputs and old copies with prepare, then
 * saveWith scripts the modal dialogs in the order the save opens them: folder choice, the
 * folder-exists prompt, the per-file answers, and the closing dialog. The copy counter in g_state
 * is reset in init because the proposed Copy(n)_ names depend on it, and cleanup deletes the
 * temporary folder so no file reaches the next test or data row.
 */
#include "browse_repair_dlg.h"
#include "engine/run/global_state.h"
#include "mainwindow_run.h"
#include "mainwindow_save.h"
#include "repair_finish_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace mainwindowsave;

namespace {

// Step: the application's message box, its text logged into `log`, closed.
ModalStep message(QStringList* log)
{
    // Returns false, without touching the modal, when it is not the application's message dialog;
    // otherwise it logs the label text and closes the dialog with OK.
    return [log](QWidget* modal) {
        auto* box = qobject_cast<repairFinishDialog*>(modal);
        if (!box)
            return false;
        *log << box->repairedLabl->text();
        box->OkBtn->click();
        return true;
    };
}

} // namespace

// Saving into an existing output folder with the overwrite answer: every
// output whose file exists there goes through the file-exists prompt.
class SaveClashTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void oneClash_data();
    void oneClash();
    void twoClashesAskEachFile();
    void allAnswersAskOnce_data();
    void allAnswersAskOnce();
    void renameAllFindsFreeNames();
    void promptClosedSavesNothingForTheFile();
    void everyFileSkippedIsTold();
    void escapeSkipsEveryClash();
    void renamedThumbnailAndHeicStayInTheirFolders();
    void renameStepsOverTakenCopyNames();
    void failedReplaceKeepsTheOldFile();
    void overwrittenLinkIsReplacedNotWrittenThrough();

private:
    // The folder that saveWith chooses, plus RepairedFiles, with a trailing slash so that names
    // can be appended directly.
    QString out() const { return m_dir.path() + QStringLiteral("/D/RepairedFiles/"); }
    // Outputs of one results row; `existing` are already in the output
    // folder, holding "old".
    void prepare(const QStringList& outputs, const QStringList& existing);
    // Puts the folder choice and the Overwrite answer to the folder-exists prompt in front of
    // fileAnswers, so callers script only the per-file prompts; finished appends the OK of the
    // saving-finish dialog, and is false where a message dialog is expected instead.
    void saveWith(std::deque<ModalStep> fileAnswers, bool finished = true);

    // One temporary folder for the test object: cleanup removes it after each test function or
    // data row, and the mkpath calls in init rebuild the destination.
    QTemporaryDir m_dir;
    std::unique_ptr<BrowseRepairDlg> m_window;
    // Field texts of each file-exists prompt answered through press with &m_fields, one
    // "FileNameText=... RenameFileText=..." entry per prompt, so tests can check both the clashing
    // name and the proposed copy name.
    QStringList m_fields;
    // Object names of the modals the script met, copied from script.seen; counting an entry tells
    // how many times that dialog opened.
    QStringList m_seen;
};

void SaveClashTest::init()
{
    QVERIFY(m_dir.isValid());
    m_window = mainwindowrun::makeWindow();
    prepareWorkFolder();
    // Creating the subfolders makes the destination exist before the save, which is the case that
    // saveWith's answer to the folder-exists prompt handles.
    QDir().mkpath(out() + QStringLiteral("Thumbnail Repaired"));
    QDir().mkpath(out() + QStringLiteral("HEIC_Repaired"));
    // Copy(n)_ proposals count up from this counter across a whole save, so it must start at zero
    // for the expected names, e.g. Copy(1)_a.jpg for the first clash.
    g_state.copyCounter = 0;
    g_state.resultIndex = 0;
    m_fields.clear();
}

void SaveClashTest::cleanup()
{
    m_window.reset();
    QDir(m_dir.path()).removeRecursively();
}

void SaveClashTest::prepare(const QStringList& outputs, const QStringList& existing)
{
    // Each output is written to the work folder as "new:" plus its name, e.g. "new:a.jpg"; these
    // are the bytes the checks look for after an overwrite or a rename.
    writeOutputs(outputs);
    addResultsRow(*m_window, QStringLiteral("input.jpg"), outputs);
    for (const QString& name : existing) {
        QString folder = out();
        // Old copies go where the save puts that kind of output: names containing "_[T" into the
        // thumbnail folder, names ending in lower-case ".heic" into the HEIC folder, all others at
        // the top.
        if (name.contains(QLatin1String("_[T")))
            folder += QStringLiteral("Thumbnail Repaired/");
        else if (name.endsWith(QLatin1String(".heic")))
            folder += QStringLiteral("HEIC_Repaired/");
        writeFile(folder + name, "old");
    }
}

void SaveClashTest::saveWith(std::deque<ModalStep> fileAnswers, bool finished)
{
    // Because push_front is used twice, the second call ends up first: the script answers the
    // folder choice, then the folder-exists prompt, then the per-file answers.
    fileAnswers.push_front(press("FolderExist", "OverwriteBtn"));
    fileAnswers.push_front(chooseFolder(m_dir.path() + QStringLiteral("/D")));
    if (finished)
        fileAnswers.push_back(press("SavingFinishDlg", "OkBtn"));
    ModalScript script(std::move(fileAnswers));
    save(*m_window, script);
    // Lets pending events run for 150 ms before the script's record and the files are read.
    QTest::qWait(150);
    m_seen = script.seen;
    // The overwrite-folder flag must be back at zero once save returns, whatever the per-file
    // answers were.
    QCOMPARE(g_state.overwriteFolder, 0);
}

void SaveClashTest::oneClash_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QString>("copyName");
    QTest::addColumn<int>("saved");

    // free.jpg never clashes and is always saved, so saved is 2 unless the answer skips a.jpg,
    // which leaves 1.
    QTest::newRow("Overwrite") << "OverwriteBtn" << QByteArray("new:a.jpg") << QString() << 2;
    QTest::newRow("Overwrite All") << "OverwriteAllBtn" << QByteArray("new:a.jpg") << QString() << 2;
    QTest::newRow("Rename") << "RenameBtn" << QByteArray("old") << "Copy(1)_a.jpg" << 2;
    // Rename All ends at Copy(2) although the prompt proposed Copy(1): the proposal used counter
    // value 1, and the rename-all naming counts on from it.
    QTest::newRow("Rename All") << "RenameAllBtn" << QByteArray("old") << "Copy(2)_a.jpg" << 2;
    QTest::newRow("Skip") << "SkipBtn" << QByteArray("old") << QString() << 1;
    QTest::newRow("Skip All") << "SkipAllBtn" << QByteArray("old") << QString() << 1;
}

void SaveClashTest::oneClash()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, kept);
    QFETCH(QString, copyName);
    QFETCH(int, saved);

    prepare({QStringLiteral("a.jpg"), QStringLiteral("free.jpg")}, {QStringLiteral("a.jpg")});
    const QByteArray buttonName = button.toLatin1();
    saveWith({press("AlreadyExistFileDlg", buttonName.constData(), &m_fields)});

    // The prompt shows Copy(1)_a.jpg whatever button answers it, because the counter starts at
    // zero.
    QCOMPARE(m_fields, QStringList({QStringLiteral("FileNameText=a.jpg RenameFileText=Copy(1)_a.jpg")}));
    QCOMPARE(readFile(out() + QStringLiteral("a.jpg")), kept);
    QCOMPARE(readFile(out() + QStringLiteral("free.jpg")), QByteArray("new:free.jpg"));
    if (!copyName.isEmpty())
        QCOMPARE(readFile(out() + copyName), QByteArray("new:a.jpg"));
    // QDir::Files counts only top-level files, not the two subfolders: a.jpg and free.jpg, plus
    // the copy when the answer renamed.
    QCOMPARE(QDir(out()).entryList(QDir::Files).size(), copyName.isEmpty() ? 2 : 3);
    QCOMPARE(int(g_state.savedCount), saved);
}

void SaveClashTest::twoClashesAskEachFile()
{
    prepare({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}, {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    saveWith({press("AlreadyExistFileDlg", "SkipBtn", &m_fields),
              press("AlreadyExistFileDlg", "OverwriteBtn", &m_fields)});
    // The second prompt proposes Copy(2) even though the first clash was skipped: every proposal
    // advances the shared counter.
    QCOMPARE(m_fields, QStringList({QStringLiteral("FileNameText=a.jpg RenameFileText=Copy(1)_a.jpg"),
                                    QStringLiteral("FileNameText=b.jpg RenameFileText=Copy(2)_b.jpg")}));
    QCOMPARE(readFile(out() + QStringLiteral("a.jpg")), QByteArray("old"));
    QCOMPARE(readFile(out() + QStringLiteral("b.jpg")), QByteArray("new:b.jpg"));
}

void SaveClashTest::allAnswersAskOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("Overwrite All") << "OverwriteAllBtn" << QByteArray("new:");
    QTest::newRow("Skip All") << "SkipAllBtn" << QByteArray("old");
}

void SaveClashTest::allAnswersAskOnce()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, kept);
    prepare({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")},
            {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    const QByteArray buttonName = button.toLatin1();
    saveWith({press("AlreadyExistFileDlg", buttonName.constData(), &m_fields)});
    QCOMPARE(m_fields.size(), 1);
    for (const QString& name : {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}) {
        // After Overwrite All each clashing file holds "new:" plus its own name, e.g. "new:b.jpg";
        // after Skip All it keeps "old".
        const QByteArray expected = kept == "old" ? kept : kept + name.toUtf8();
        QCOMPARE(readFile(out() + name), expected);
    }
    QCOMPARE(readFile(out() + QStringLiteral("c.jpg")), QByteArray("new:c.jpg"));
    // The All answer given at a.jpg also decides b.jpg, so a single prompt opens for the two
    // clashes.
    QCOMPARE(m_seen.count(QStringLiteral("AlreadyExistFileDlg")), 1);
}

void SaveClashTest::renameAllFindsFreeNames()
{
    prepare({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")},
            {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg"),
             QStringLiteral("Copy(3)_b.jpg")});
    saveWith({press("AlreadyExistFileDlg", "RenameAllBtn")});
    QCOMPARE(m_seen.count(QStringLiteral("AlreadyExistFileDlg")), 1);
    // The prompt's proposal took 1; the others follow, passing over the
    // taken Copy(3)_b.jpg.
    QCOMPARE(readFile(out() + QStringLiteral("Copy(2)_a.jpg")), QByteArray("new:a.jpg"));
    QCOMPARE(readFile(out() + QStringLiteral("Copy(3)_b.jpg")), QByteArray("old"));
    QCOMPARE(readFile(out() + QStringLiteral("Copy(4)_b.jpg")), QByteArray("new:b.jpg"));
    // c.jpg takes 5, the number after b's 4, because one counter serves every file of the save.
    QCOMPARE(readFile(out() + QStringLiteral("Copy(5)_c.jpg")), QByteArray("new:c.jpg"));
    for (const QString& name : {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")})
        QCOMPARE(readFile(out() + name), QByteArray("old"));
    QCOMPARE(int(g_state.savedCount), 3);
}

void SaveClashTest::promptClosedSavesNothingForTheFile()
{
    prepare({QStringLiteral("a.jpg")}, {QStringLiteral("a.jpg")});
    QStringList messages;
    // finished is false: with nothing saved, the save ends with the application's message dialog
    // rather than the saving-finish dialog.
    saveWith({escape("AlreadyExistFileDlg"), message(&messages)}, false);
    QCOMPARE(readFile(out() + QStringLiteral("a.jpg")), QByteArray("old"));
    QCOMPARE(int(g_state.savedCount), 0);
    QVERIFY(!m_seen.contains(QStringLiteral("SavingFinishDlg")));
    QCOMPARE(messages, QStringList({QStringLiteral("No files were saved.")}));
}

// A save that wrote nothing says so instead of ending without a word.
void SaveClashTest::everyFileSkippedIsTold()
{
    prepare({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}, {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    QStringList messages;
    saveWith({press("AlreadyExistFileDlg", "SkipAllBtn"), message(&messages)}, false);
    QCOMPARE(int(g_state.savedCount), 0);
    QCOMPARE(messages, QStringList({QStringLiteral("No files were saved.")}));
    // Skip All, given at a.jpg, also settles b.jpg, and with both skipped the save counts nothing.
    QCOMPARE(m_seen.count(QStringLiteral("AlreadyExistFileDlg")), 1);
}

// One key gets the user out of many clashes: Escape answers as Skip All, the
// free files are saved and the save ends with its message.
void SaveClashTest::escapeSkipsEveryClash()
{
    prepare({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")},
            {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    saveWith({escape("AlreadyExistFileDlg")});
    QCOMPARE(m_seen.count(QStringLiteral("AlreadyExistFileDlg")), 1);
    QCOMPARE(readFile(out() + QStringLiteral("a.jpg")), QByteArray("old"));
    QCOMPARE(readFile(out() + QStringLiteral("b.jpg")), QByteArray("old"));
    QCOMPARE(readFile(out() + QStringLiteral("c.jpg")), QByteArray("new:c.jpg"));
    // Only c.jpg, which had no clash, counts as saved, and the save still closes with its finish
    // dialog.
    QCOMPARE(int(g_state.savedCount), 1);
    QVERIFY(m_seen.contains(QStringLiteral("SavingFinishDlg")));
}

void SaveClashTest::renamedThumbnailAndHeicStayInTheirFolders()
{
    prepare({QStringLiteral("a_[T1].jpg"), QStringLiteral("b.heic")},
            {QStringLiteral("a_[T1].jpg"), QStringLiteral("b.heic")});
    // One Rename answer per file; each renamed copy stays in the subfolder of its kind, next to
    // the old file there.
    saveWith({press("AlreadyExistFileDlg", "RenameBtn", &m_fields),
              press("AlreadyExistFileDlg", "RenameBtn", &m_fields)});
    QCOMPARE(m_fields, QStringList({QStringLiteral("FileNameText=a_[T1].jpg RenameFileText=Copy(1)_a_[T1].jpg"),
                                    QStringLiteral("FileNameText=b.heic RenameFileText=Copy(2)_b.heic")}));
    QCOMPARE(readFile(out() + QStringLiteral("Thumbnail Repaired/Copy(1)_a_[T1].jpg")),
             QByteArray("new:a_[T1].jpg"));
    QCOMPARE(readFile(out() + QStringLiteral("HEIC_Repaired/Copy(2)_b.heic")), QByteArray("new:b.heic"));
    QCOMPARE(readFile(out() + QStringLiteral("HEIC_Repaired/b.heic")), QByteArray("old"));
}

void SaveClashTest::renameStepsOverTakenCopyNames()
{
    // An earlier save left Copy(1)_a.jpg: the proposal passes over it, so
    // Rename saves the file instead of failing on an existing name.
    prepare({QStringLiteral("a.jpg")}, {QStringLiteral("a.jpg"), QStringLiteral("Copy(1)_a.jpg")});
    saveWith({press("AlreadyExistFileDlg", "RenameBtn", &m_fields)});
    QCOMPARE(m_fields, QStringList({QStringLiteral("FileNameText=a.jpg RenameFileText=Copy(2)_a.jpg")}));
    QCOMPARE(readFile(out() + QStringLiteral("Copy(1)_a.jpg")), QByteArray("old"));
    QCOMPARE(readFile(out() + QStringLiteral("Copy(2)_a.jpg")), QByteArray("new:a.jpg"));
}

void SaveClashTest::failedReplaceKeepsTheOldFile()
{
    // The output has gone from the work folder: overwriting must not delete
    // the file in the destination before the new copy exists.
    prepare({QStringLiteral("a.jpg")}, {QStringLiteral("a.jpg")});
    // Without its source in the work folder, the copy for the Overwrite answer cannot be made.
    QFile::remove(g_state.workFolder + QStringLiteral("/a.jpg"));
    QStringList messages;
    saveWith({press("AlreadyExistFileDlg", "OverwriteBtn"),
              [&messages](QWidget* modal) {
                  // Matches the dialog by class name and finds its label and button by object
                  // name, then logs and closes it as message() does.
                  if (!modal->inherits("repairFinishDialog"))
                      return false;
                  messages << modal->findChild<QLabel*>(QStringLiteral("repairedLabl"))->text();
                  modal->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
                  return true;
              }},
             false);
    QCOMPARE(readFile(out() + QStringLiteral("a.jpg")), QByteArray("old"));
    QCOMPARE(messages, QStringList({QStringLiteral("1 file(s) could not be saved.")}));
    // Counting hidden files too, only the old a.jpg remains, so the failed copy left no extra file
    // behind.
    QCOMPARE(QDir(out()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void SaveClashTest::overwrittenLinkIsReplacedNotWrittenThrough()
{
    // A link stands where the output goes, pointing at a file outside the
    // destination: the answer Overwrite replaces the link, and the file it
    // points to keeps its bytes.
    prepare({QStringLiteral("a.jpg")}, {});
    const QString elsewhere = m_dir.path() + QStringLiteral("/elsewhere.txt");
    writeFile(elsewhere, "kept");
    // A symbolic link named a.jpg makes this output clash even though prepare wrote no old copy.
    QVERIFY(QFile::link(elsewhere, out() + QStringLiteral("a.jpg")));
    saveWith({press("AlreadyExistFileDlg", "OverwriteBtn")});
    QCOMPARE(readFile(elsewhere), QByteArray("kept"));
    // The link is gone: a regular file with the new bytes now stands at its name.
    QVERIFY(!QFileInfo(out() + QStringLiteral("a.jpg")).isSymLink());
    QCOMPARE(readFile(out() + QStringLiteral("a.jpg")), QByteArray("new:a.jpg"));
}

QTEST_MAIN(SaveClashTest)
#include "tst_save_clash.moc"
