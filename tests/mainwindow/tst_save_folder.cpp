/*
 * Drives the save of the results page into a destination folder with scripted dialogs, then checks
 * the files written, the dialogs seen and the shared counters in g_state. Most tests fill the
 * results tree with rows whose outputs already sit in the work folder. They then call save() with
 * a ModalScript that answers, in order, the folder chooser, the folder-exists prompt and the
 * saving-finished dialog. init() gives each test a fresh window, work folder and zeroed counters,
 * and routes shell-open requests into m_opened; cleanup() undoes that. The last test instead makes
 * its outputs with a real run over generated JPEG and HEIC inputs.
 */
#include "browse_repair_dlg.h"
#include "engine/run/global_state.h"
#include "exif_fixture.h"
#include "heic_photo.h"
#include "jpeg_fixture.h"
#include "mainwindow_run.h"
#include "mainwindow_save.h"
#include "modal_recorder.h"
#include "my_tree_widget.h"
#include "repair_run.h"
#include "shell_open.h"
#include "temp_file.h"
#include "temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace mainwindowsave;

namespace {

// A photo of the kind its name tells: "bad" fails, "thumb" repairs only its
// thumbnail, any other JPEG or HEIC repairs; the folder "two" gets another
// picture than "one", so same-named outputs differ.
QByteArray inputBytes(const QString& input)
{
    // The "two/" prefix picks a second picture, so same-named inputs in folders one and two have
    // different bytes and their saved outputs can be told apart.
    const bool second = input.startsWith(QLatin1String("two/"));
    // The two HEIC photos differ in box order and in the second argument, so their bytes differ.
    if (input.endsWith(QLatin1String(".heic")))
        return second ? makeHeicPhoto(HeicBoxLayout::MdatFirst, 2).bytes
                      : makeHeicPhoto(HeicBoxLayout::MetaFirst, 1).bytes;
    // 3000 bytes of 'x' have no image structure; the "failed file" data row expects nothing of
    // bad.jpg to be saved.
    if (input.contains(QLatin1String("/bad")))
        return QByteArray(3000, 'x');
    // The data row for "thumb" expects only its thumbnail output, thumb_[T1].jpg, to be saved.
    if (input.contains(QLatin1String("/thumb")))
        return fixture::withThumbnailOnly(fixture::realJpeg(320, 240), fixture::realJpeg(160, 120));
    // The sizes differ (64x48 against 40x30), so photo.jpg from the two folders yields different
    // output bytes.
    return second ? fixture::realJpeg(64, 48) : fixture::realJpeg(40, 30);
}

} // namespace

// The save of the results page into a destination folder: the output
// folder, the folder-exists prompt and the saving-finished dialog.
class SaveFolderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void freshDestinationFilesEveryKind();
    void saveButtonStartsTheSave();
    void cancelledFolderDialogChangesNothing();
    void existingFolderOverwrite();
    void existingFolderRename();
    void existingFolderCancelled_data();
    void existingFolderCancelled();
    void workFolderIsRefused_data();
    void workFolderIsRefused();
    void failedCopiesAreReported();
    void savedOutputsOfARun_data();
    void savedOutputsOfARun();

private:
    // The name holds non-ASCII letters, a space and '#', so the save handles paths with them;
    // init() creates it again for every test.
    QString destination() const { return m_dir.path() + QStringLiteral("/Zielördner 写真 #1"); }
    void addJpegRow();
    bool allUnchecked() const;

    // Lives as long as the test object; cleanup() removes its contents after each test and init()
    // recreates the destination inside it.
    QTemporaryDir m_dir;
    std::unique_ptr<BrowseRepairDlg> m_window;
    // Paths handed to the shell opener instead of being opened, in the order requested, so a test
    // can count the view-folder clicks.
    QStringList m_opened;
};

void SaveFolderTest::init()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(destination()));
    // Each test gets a new window, so check states and the save button's state never carry over.
    m_window = mainwindowrun::makeWindow();
    prepareWorkFolder();
    // g_state is global and outlives each test; some tests set copyCounter (for example to 3), so
    // these counters are zeroed first.
    g_state.copyCounter = 0;
    g_state.overwriteFolder = 0;
    g_state.stopRequested = 0;
    m_opened.clear();
    // The lambda captures this; cleanup() replaces it with an empty opener before the next test.
    platform::setShellOpener([this](const QString& path) { m_opened << path; });
}

void SaveFolderTest::cleanup()
{
    platform::setShellOpener({});
    m_window.reset();
    QDir(m_dir.path()).removeRecursively();
}

void SaveFolderTest::addJpegRow()
{
    // One input with a full output and a thumbnail output; the tests read child(0) of the first
    // top-level row as the checked a.jpg output.
    writeOutputs({QStringLiteral("a.jpg"), QStringLiteral("a_[T1].jpg")});
    addResultsRow(*m_window, QStringLiteral("a.jpg"), {QStringLiteral("a.jpg"), QStringLiteral("a_[T1].jpg")});
}

bool SaveFolderTest::allUnchecked() const
{
    // The iterator walks every item, top-level rows and their children alike, so any checked box
    // anywhere fails the check.
    for (QTreeWidgetItemIterator it(m_window->m_repairTree); *it; ++it) {
        if ((*it)->checkState(0) == Qt::Checked)
            return false;
    }
    return true;
}

void SaveFolderTest::freshDestinationFilesEveryKind()
{
    const QString d = destination();
    // Five outputs are written, but only four rows make them visible: c_[T2].jpg is hidden below
    // and must not be saved.
    writeOutputs({QStringLiteral("a.jpg"), QStringLiteral("a_[T1].jpg"), QStringLiteral("b.heic"),
                  QStringLiteral("c_[T2].jpg"), QStringLiteral("raw_1.jpg")});
    addResultsRow(*m_window, QStringLiteral("a.jpg"), {QStringLiteral("a.jpg"), QStringLiteral("a_[T1].jpg")});
    QTreeWidgetItem* hidden = addResultsRow(*m_window, QStringLiteral("c.jpg"), {QStringLiteral("c_[T2].jpg")});
    // A hidden output is skipped by the save, as the missing c_[T2].jpg checks.
    hidden->child(0)->setHidden(true);
    addResultsRow(*m_window, QStringLiteral("b.HEIC"), {QStringLiteral("b.heic")});
    // A RAW input row with a check box: its own name is no output.
    QTreeWidgetItem* raw = addResultsRow(*m_window, QStringLiteral("raw.CR2"), {QStringLiteral("raw_1.jpg")});
    // The RAW row is checked itself; its output raw_1.jpg is saved, but raw.CR2 is not copied.
    raw->setCheckState(0, Qt::Checked);

    // The handler acts only on SavingFinishDlg and returns false for any other dialog.
    ModalScript script({chooseFolder(d), [this](QWidget* modal) {
                            if (!modal->inherits("SavingFinishDlg"))
                                return false;
                            auto* link = modal->findChild<QPushButton*>(QStringLiteral("ViewSavedFiles"));
                            link->click();
                            // Each click asks the shell to open the output folder, so m_opened
                            // gets two equal entries.
                            link->click();
                            // The counter is made nonzero just before OK, so the later check for 0
                            // proves OK resets it.
                            g_state.copyCounter = 7;
                            modal->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
                            return true;
                        }});
    save(*m_window, script);

    // JPEG outputs land at the top of RepairedFiles, thumbnail outputs in "Thumbnail Repaired" and
    // HEIC outputs in HEIC_Repaired.
    const QString out = d + QStringLiteral("/RepairedFiles/");
    QCOMPARE(readFile(out + QStringLiteral("a.jpg")), QByteArray("new:a.jpg"));
    QCOMPARE(readFile(out + QStringLiteral("Thumbnail Repaired/a_[T1].jpg")), QByteArray("new:a_[T1].jpg"));
    QCOMPARE(readFile(out + QStringLiteral("HEIC_Repaired/b.heic")), QByteArray("new:b.heic"));
    QCOMPARE(readFile(out + QStringLiteral("raw_1.jpg")), QByteArray("new:raw_1.jpg"));
    QVERIFY(!QFileInfo::exists(out + QStringLiteral("Thumbnail Repaired/c_[T2].jpg")));
    QVERIFY(!QFileInfo::exists(out + QStringLiteral("raw.CR2")));
    // Four saved: a.jpg, a_[T1].jpg, b.heic and raw_1.jpg; the hidden c_[T2].jpg and the input
    // raw.CR2 are not counted.
    QCOMPARE(g_state.savedCount, quint16(4));
    QCOMPARE(m_opened, QStringList({d + QStringLiteral("/RepairedFiles"), d + QStringLiteral("/RepairedFiles")}));
    QCOMPARE(g_state.copyCounter, 0);
    // A finished save unchecks every box and disables the save button.
    QVERIFY(allUnchecked());
    QVERIFY(!m_window->SaveRepairBtn->isEnabled());
}

void SaveFolderTest::saveButtonStartsTheSave()
{
    addJpegRow();
    ModalScript script({chooseFolder(destination()), press("SavingFinishDlg", "OkBtn")});
    // QAbstractButton::click does nothing on a disabled button, so the button is enabled by hand
    // first.
    m_window->SaveRepairBtn->setEnabled(true);
    m_window->SaveRepairBtn->click();
    // The click starts the save without the save() helper, so the test waits for the script to
    // answer its dialogs itself.
    QVERIFY(script.waitUntilFinished());
    QVERIFY(QFileInfo::exists(destination() + QStringLiteral("/RepairedFiles/a.jpg")));
    // Escape would have left the counter; OK sets it back.
    QCOMPARE(g_state.copyCounter, 0);
}

void SaveFolderTest::cancelledFolderDialogChangesNothing()
{
    addJpegRow();
    // An empty path answers the folder dialog as cancelled.
    ModalScript script({chooseFolder(QString())});
    save(*m_window, script);
    // The wait gives any late dialog or copy time to show up before the checks.
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(destination() + QStringLiteral("/RepairedFiles")));
    QCOMPARE(m_window->m_repairTree->topLevelItem(0)->child(0)->checkState(0), Qt::Checked);
    QCOMPARE(script.seen, QStringList({QStringLiteral("QFileDialog")}));
}

void SaveFolderTest::existingFolderOverwrite()
{
    const QString d = destination();
    // RepairedFiles, Copy(1) and Copy(2) exist, and copyCounter is 3, so the prompt proposes
    // Copy(3)_RepairedFiles as its rename target.
    QDir().mkpath(d + QStringLiteral("/RepairedFiles"));
    QDir().mkpath(d + QStringLiteral("/Copy(1)_RepairedFiles"));
    QDir().mkpath(d + QStringLiteral("/Copy(2)_RepairedFiles"));
    addJpegRow();
    QStringList fields;
    // press() records the prompt's fields as "name=text" pairs into fields before clicking
    // Overwrite.
    ModalScript script({chooseFolder(d), press("FolderExist", "OverwriteBtn", &fields),
                        escape("SavingFinishDlg")});
    g_state.copyCounter = 3;
    save(*m_window, script);
    QCOMPARE(fields, QStringList({QStringLiteral("FolderNameTxt=RepairedFiles RenameToText=Copy(3)_RepairedFiles")}));
    // Overwrite writes straight into the existing RepairedFiles.
    QCOMPARE(readFile(d + QStringLiteral("/RepairedFiles/a.jpg")), QByteArray("new:a.jpg"));
    QVERIFY(QFileInfo::exists(d + QStringLiteral("/RepairedFiles/Thumbnail Repaired/a_[T1].jpg")));
    // The overwrite flag is back at 0 once the save is done.
    QCOMPARE(g_state.overwriteFolder, 0);
    // Escape closes the saving-finished dialog without resetting the counter.
    QCOMPARE(g_state.copyCounter, 3);
}

void SaveFolderTest::existingFolderRename()
{
    const QString d = destination();
    QDir().mkpath(d + QStringLiteral("/RepairedFiles"));
    // A plain file of the first candidate's name does not block it.
    writeFile(d + QStringLiteral("/Copy(1)_RepairedFiles.txt"), "x");
    addJpegRow();
    // A HEIC output checks that the type subfolders are also built inside the renamed folder.
    writeOutputs({QStringLiteral("b.heic")});
    addResultsRow(*m_window, QStringLiteral("b.heic"), {QStringLiteral("b.heic")});
    QStringList fields;
    ModalScript script({chooseFolder(d), press("FolderExist", "RenameBtn", &fields),
                        press("SavingFinishDlg", "ViewSavedFiles"), press("SavingFinishDlg", "OkBtn")});
    save(*m_window, script);
    QCOMPARE(fields, QStringList({QStringLiteral("FolderNameTxt=RepairedFiles RenameToText=Copy(1)_RepairedFiles")}));
    // Rename creates Copy(1)_RepairedFiles holding a full RepairedFiles tree; the view link opens
    // the Copy(1) folder and the existing RepairedFiles stays empty.
    const QString out = d + QStringLiteral("/Copy(1)_RepairedFiles/RepairedFiles/");
    QCOMPARE(readFile(out + QStringLiteral("a.jpg")), QByteArray("new:a.jpg"));
    QVERIFY(QFileInfo::exists(out + QStringLiteral("Thumbnail Repaired/a_[T1].jpg")));
    QVERIFY(QFileInfo::exists(out + QStringLiteral("HEIC_Repaired/b.heic")));
    QCOMPARE(m_opened, QStringList({d + QStringLiteral("/Copy(1)_RepairedFiles")}));
    QVERIFY(QDir(d + QStringLiteral("/RepairedFiles")).isEmpty());
}

void SaveFolderTest::existingFolderCancelled_data()
{
    // The row either presses Cancel or closes the prompt with Escape.
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    // Closing the prompt agrees to nothing: the save is cancelled as well,
    // not half done with a success message.
    QTest::newRow("Escape") << true;
}

void SaveFolderTest::existingFolderCancelled()
{
    QFETCH(bool, escape);
    const QString d = destination();
    QDir().mkpath(d + QStringLiteral("/RepairedFiles"));
    // An old file in the existing folder must survive unchanged.
    writeFile(d + QStringLiteral("/RepairedFiles/a.jpg"), "old");
    addJpegRow();
    ModalScript script(
        {chooseFolder(d), escape ? mainwindowsave::escape("FolderExist") : press("FolderExist", "CancelBtn")});
    // Records every message box during the save; a cancelled save must show none.
    ModalRecorder messages;
    save(*m_window, script);
    QCOMPARE(repairrun::filesBelow(d + QStringLiteral("/RepairedFiles")), QStringList({QStringLiteral("a.jpg")}));
    QCOMPARE(readFile(d + QStringLiteral("/RepairedFiles/a.jpg")), QByteArray("old"));
    QCOMPARE(m_window->m_repairTree->topLevelItem(0)->child(0)->checkState(0), Qt::Checked);
    QCOMPARE(script.seen, QStringList({QStringLiteral("QFileDialog"), QStringLiteral("FolderExist")}));
    QVERIFY(messages.messages.isEmpty());
    // A cancel at the prompt sets folderCancel to 1 and saves nothing.
    QCOMPARE(g_state.folderCancel, 1);
    QCOMPARE(g_state.savedCount, quint16(0));
}

void SaveFolderTest::workFolderIsRefused_data()
{
    // The work folder is RepairedFiles in the program's temporary folder:
    // choosing that folder would write every output onto itself, choosing the
    // work folder would save into a folder that is emptied on exit.
    QTest::addColumn<QString>("chosen");
    // An empty suffix chooses the temporary folder itself, the parent of the work folder.
    QTest::newRow("its parent") << QString();
    QTest::newRow("itself") << QStringLiteral("/RepairedFiles");
}

void SaveFolderTest::workFolderIsRefused()
{
    QFETCH(QString, chosen);
    addJpegRow();
    QStringList messages;
    // Only the refusal dialog is handled; the test reads its label text and then presses OK.
    ModalScript script({chooseFolder(platform::tempFolder() + chosen), [&messages](QWidget* modal) {
                            if (!modal->inherits("repairFinishDialog"))
                                return false;
                            messages << modal->findChild<QLabel*>(QStringLiteral("repairedLabl"))->text();
                            modal->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
                            return true;
                        }});
    save(*m_window, script);
    QTest::qWait(200);
    QCOMPARE(messages.size(), 1);
    // One message, naming the work folder, and the work folder's output is left as it was.
    QVERIFY(messages.first().contains(QStringLiteral("work folder")));
    QCOMPARE(readFile(g_state.workFolder + QStringLiteral("/a.jpg")), QByteArray("new:a.jpg"));
    QCOMPARE(m_window->m_repairTree->topLevelItem(0)->child(0)->checkState(0), Qt::Checked);
}

void SaveFolderTest::failedCopiesAreReported()
{
    // Outputs whose files have gone from the work folder cannot be copied:
    // the save says so instead of reporting success.
    addResultsRow(*m_window, QStringLiteral("gone.jpg"), {QStringLiteral("gone.jpg")});
    QStringList messages;
    ModalScript script({chooseFolder(destination()), [&messages](QWidget* modal) {
                            if (!modal->inherits("repairFinishDialog"))
                                return false;
                            messages << modal->findChild<QLabel*>(QStringLiteral("repairedLabl"))->text();
                            modal->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
                            return true;
                        }});
    save(*m_window, script);
    QTest::qWait(200);
    // Failures are counted in the message: one missing output gives "1 file(s)".
    QCOMPARE(messages, QStringList({QStringLiteral("1 file(s) could not be saved.")}));
    QCOMPARE(g_state.savedCount, quint16(0));
    // A failed save never shows the saving-finished dialog.
    QVERIFY(!script.seen.contains(QStringLiteral("SavingFinishDlg")));
}

void SaveFolderTest::savedOutputsOfARun_data()
{
    // Inputs as "<folder>/<name>"; the run is stopped as the file of that
    // number (from 1) is taken up, or not at all; then every output the run
    // offers is saved into a new folder.
    QTest::addColumn<QStringList>("inputs");
    // 0 means the run is not stopped.
    QTest::addColumn<int>("stopAtFile");
    QTest::addColumn<QStringList>("saved");

    // Two inputs named IMG_1.heic give two outputs, the second saved as "IMG_1 (2).heic".
    QTest::newRow("two HEIC of one name") << QStringList({"one/IMG_1.heic", "two/IMG_1.heic"}) << 0
                                          << QStringList({"HEIC_Repaired/IMG_1 (2).heic", "HEIC_Repaired/IMG_1.heic"});
    QTest::newRow("two JPEG of one name") << QStringList({"one/photo.jpg", "two/photo.jpg"}) << 0
                                          << QStringList({"photo (2).jpg", "photo.jpg"});
    // Stopping as file 2 starts keeps only the output of file 1.
    QTest::newRow("stopped at the second of three") << QStringList({"one/a.jpg", "one/b.jpg", "one/c.jpg"}) << 2
                                                    << QStringList({"a.jpg"});
    // bad.jpg fails and leaves nothing; thumb.jpg leaves only its thumbnail output.
    QTest::newRow("failed file and thumbnails only") << QStringList({"one/bad.jpg", "one/thumb.jpg"}) << 0
                                                     << QStringList({"Thumbnail Repaired/thumb_[T1].jpg"});
}

// What a run offers is what the save writes: every finished output, each
// under its own name, and nothing of a file that failed, was stopped or is
// the input itself; no copy fails, so no failure is reported.
void SaveFolderTest::savedOutputsOfARun()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, stopAtFile);
    QFETCH(QStringList, saved);
    // QMap keeps its keys sorted, so folder one comes before folder two.
    QMap<QString, QStringList> namesByFolder;
    for (const QString& input : inputs) {
        // Section 0 is the folder part of "<folder>/<name>"; section 1 onward is the file name.
        const QString folder = m_dir.path() + QLatin1Char('/') + input.section(QLatin1Char('/'), 0, 0);
        const QString name = input.section(QLatin1Char('/'), 1);
        QVERIFY(writeFileBytes(folder + QLatin1Char('/') + name, inputBytes(input)));
        namesByFolder[folder] << name;
    }
    if (stopAtFile > 0)
        mainwindowrun::stopAtProgress(*m_window, QStringLiteral("Repairing file %1 ").arg(stopAtFile));
    const QStringList folders = namesByFolder.keys();
    for (int i = 0; i + 1 < folders.size(); ++i)
        mainwindowrun::addFiles(*m_window, folders[i], namesByFolder[folders[i]]);
    QVERIFY(mainwindowrun::repairFiles(*m_window, folders.last(), namesByFolder[folders.last()]));

    ModalScript script({chooseFolder(destination())});
    ModalRecorder messages;
    save(*m_window, script);

    const QString out = destination() + QStringLiteral("/RepairedFiles/");
    QCOMPARE(repairrun::filesBelow(out), saved);
    for (const QString& file : saved)
        QCOMPARE(readFile(out + file), readFile(g_state.workFolder + QLatin1Char('/') + file));
    QCOMPARE(messages.messages,
             saved.isEmpty() ? QStringList() : QStringList({QStringLiteral("Image(s) saved successfully.")}));
    QCOMPARE(int(g_state.savedCount), saved.size());
}

QTEST_MAIN(SaveFolderTest)
#include "tst_save_folder.moc"
