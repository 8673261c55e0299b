/*
 * Opens each dialog modally, types a key script at it, and records the object name of every push
 * button that emits clicked, in click order. The test then compares that list with the row's
 * expected names. init points the shared g_state at a fresh save location inside m_dir, with scale
 * 1 and a jpg suffix, and installs a shell opener that ignores its path. cleanup replaces that
 * opener and deletes any sample dialog still kept. keysAnswer builds the dialog with makeDialog,
 * and whenModal hands it to pressKeys once its exec has started.
 */
#include "about_dlg.h"
#include "advanced_repair_dlg.h"
#include "already_exist_file_dlg.h"
#include "back_application_dlg.h"
#include "close_application_dlg.h"
#include "dialog_driver.h"
#include "engine/run/global_state.h"
#include "folder_exist.h"
#include "mainwindow_run.h"
#include "reference_file_dlg.h"
#include "repair_finish_dialog.h"
#include "saving_finish_dlg.h"
#include "shell_open.h"
#include "stop_dlg.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Every dialog answers from the keyboard: Return presses its default
// button, Tab reaches each of its buttons, Escape cancels where it has a
// Cancel, and a button that opens something else (Browse, "Click here")
// leaves Return to the dialog's answer after a click.
class DialogKeysTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keysAnswer_data();
    void keysAnswer();

private:
    QDialog* makeDialog(const QString& kind);
    void pressKeys(QWidget* modal, const QStringList& keys);

    QTemporaryDir m_dir;
    // For the advanced kind this keeps the sample dialog alive while the intro holds a raw pointer
    // to it; cleanup deletes it after the row.
    std::unique_ptr<ReferenceFileDlg> m_sample;
    QStringList m_pressed;
};

void DialogKeysTest::init()
{
    g_state.uiScale = 1.0f;
    g_state.resultIndex = 1;
    g_state.saveFileName = QStringLiteral("photo.jpg");
    g_state.saveRoot = m_dir.path() + QLatin1Char('/');
    g_state.saveParentFolder = m_dir.path();
    g_state.saveFolderName = QStringLiteral("RepairedFiles");
    g_state.fileSuffix = QStringLiteral("jpg");
    platform::setShellOpener([](const QString&) {});
    m_pressed.clear();
}

void DialogKeysTest::cleanup()
{
    // Passes an empty function in place of the test's lambda; QtTest calls cleanup after every
    // row, failed ones included.
    platform::setShellOpener({});
    m_sample.reset();
}

void DialogKeysTest::keysAnswer_data()
{
    QTest::addColumn<QString>("kind");
    // Written into g_state.resultIndex before the dialog is built; only file-exists rows use 2.
    QTest::addColumn<int>("clashes");
    // Space-separated script for pressKeys: Tab, Space and Escape send those keys, Click:<name>
    // and Pick are steps, and any other word sends Return.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pressed");

    QTest::newRow("file exists: Return renames") << "file" << 1 << "Return" << "RenameBtn";
    QTest::newRow("file exists: Tab to Skip") << "file" << 1 << "Tab Tab Return" << "SkipBtn";
    // With two clashes, four Tabs from the first focus reach Overwrite All and five reach Skip
    // All.
    QTest::newRow("file exists: Tab to Overwrite All") << "file" << 2 << "Tab Tab Tab Tab Return"
                                                       << "OverwriteAllBtn";
    QTest::newRow("file exists: Tab to Skip All") << "file" << 2 << "Tab Tab Tab Tab Tab Return" << "SkipAllBtn";
    QTest::newRow("file exists: Space on a button") << "file" << 2 << "Tab Space" << "OverwriteBtn";
    QTest::newRow("file exists: Escape skips all") << "file" << 2 << "Escape" << "SkipAllBtn";
    QTest::newRow("file exists, one output: Escape skips it") << "file" << 1 << "Escape" << "SkipAllBtn";
    QTest::newRow("folder exists: Return renames") << "folder" << 1 << "Return" << "RenameBtn";
    QTest::newRow("folder exists: Tab to Overwrite") << "folder" << 1 << "Tab Return" << "OverwriteBtn";
    QTest::newRow("folder exists: Escape cancels") << "folder" << 1 << "Escape" << "CancelBtn";
    QTest::newRow("exit: Return is Yes") << "exit" << 1 << "Return" << "YesBtn";
    QTest::newRow("exit: Tab to No") << "exit" << 1 << "Tab Return" << "NoBtn";
    QTest::newRow("back: Tab to No") << "back" << 1 << "Tab Return" << "NoBtn";
    QTest::newRow("stop: Return is Yes") << "stop" << 1 << "Return" << "OkBtn_2";
    QTest::newRow("stop: Tab to No") << "stop" << 1 << "Tab Return" << "OkBtn";
    QTest::newRow("message: Return is OK") << "message" << 1 << "Return" << "OkBtn";
    // The mouse click moves the focus to Click here; the Return after it must still answer OK, so
    // both names are expected.
    QTest::newRow("saved: Return after Click here is OK") << "saved" << 1 << "Click:ViewSavedFiles Return"
                                                          << "ViewSavedFiles OkBtn";
    QTest::newRow("saved: Tab reaches Click here") << "saved" << 1 << "Tab Return" << "ViewSavedFiles";
    QTest::newRow("about: Return closes") << "about" << 1 << "Return" << "CloseButton";
    QTest::newRow("advanced repair: Escape cancels") << "advanced" << 1 << "Escape" << "cancle";
    QTest::newRow("sample: Return after Browse repairs") << "sample" << 1 << "Click:RefBrowse_Btn Return"
                                                         << "RefBrowse_Btn RefRepairBtn";
    QTest::newRow("sample: Escape cancels") << "sample" << 1 << "Escape" << "cancle";
    // Before a sample is chosen the keys reach Browse, never Cancel.
    QTest::newRow("sample: Return browses, then repairs") << "sample" << 1 << "Pick Return Return"
                                                          << "RefBrowse_Btn RefRepairBtn";
    // Pick only arranges the picker's answer; Space on Browse, which has the focus before a sample
    // is chosen, then opens the picker.
    QTest::newRow("sample: Space browses") << "sample" << 1 << "Pick Space" << "RefBrowse_Btn";
}

// Returns a new parentless dialog that the caller owns. For advanced, sample and any other word,
// it first builds the sample dialog over m_dir. Advanced receives a raw pointer to it and leaves
// it in m_sample, while sample takes it over through release.
QDialog* DialogKeysTest::makeDialog(const QString& kind)
{
    if (kind == QLatin1String("file"))
        return new AlreadyExistFileDlg(nullptr);
    if (kind == QLatin1String("folder"))
        return new FolderExist();
    if (kind == QLatin1String("exit"))
        return new CloseApplicationDlg(nullptr);
    if (kind == QLatin1String("back"))
        return new BackApplicationDlg(nullptr);
    if (kind == QLatin1String("stop"))
        return new StopDlg(nullptr);
    if (kind == QLatin1String("message"))
        return new repairFinishDialog(nullptr);
    if (kind == QLatin1String("saved"))
        return new SavingFinishDlg(nullptr, m_dir.path());
    if (kind == QLatin1String("about"))
        return new AboutDlg(nullptr);
    m_sample = std::make_unique<ReferenceFileDlg>(nullptr, m_dir.path());
    if (kind == QLatin1String("advanced"))
        return new AdvancedRepairDlg(nullptr, m_dir.path(), m_sample.get());
    return m_sample.release();
}

// Sends each key to the widget that has the focus, as the keyboard does; a
// "Click:<name>" presses that button with the mouse (a sample is then
// chosen in the file dialog it opens), and "Pick" chooses the sample in the
// file dialog that the next key opens.
void DialogKeysTest::pressKeys(QWidget* modal, const QStringList& keys)
{
    // Keys go to the focus widget, which belongs to the active window, so the row fails at once if
    // the dialog never becomes active.
    modal->activateWindow();
    QVERIFY2(QTest::qWaitForWindowActive(modal), "the dialog never became the active window");
    for (const QString& key : keys) {
        if (key.startsWith(QLatin1String("Click:"))) {
            auto* button = modal->findChild<QPushButton*>(key.mid(6));
            QVERIFY(button);
            // The answer is arranged before the click, so it is ready when the click opens the
            // file dialog.
            mainwindowrun::answerFileDialog(m_dir.path(), {QStringLiteral("sample.jpg")});
            QTest::mouseClick(button, Qt::LeftButton);
            continue;
        }
        if (key == QLatin1String("Pick")) {
            mainwindowrun::answerFileDialog(m_dir.path(), {QStringLiteral("sample.jpg")});
            continue;
        }
        QWidget* target = QApplication::focusWidget();
        // With the focus outside this dialog or nowhere, the dialog itself takes the key, and
        // QDialog still maps Return to its default button and Escape to reject.
        if (!target || target->window() != modal)
            target = modal;
        const Qt::Key code = key == QLatin1String("Tab")      ? Qt::Key_Tab
                             : key == QLatin1String("Space")  ? Qt::Key_Space
                             : key == QLatin1String("Escape") ? Qt::Key_Escape
                                                              : Qt::Key_Return;
        QTest::keyClick(target, code);
    }
}

void DialogKeysTest::keysAnswer()
{
    QFETCH(QString, kind);
    QFETCH(int, clashes);
    QFETCH(QString, keys);
    QFETCH(QString, pressed);
    g_state.resultIndex = clashes;
    // An empty sample.jpg gives the picker answers a real file, and RepairedFiles, the folder name
    // init sets, is made to exist.
    QFile sample(m_dir.filePath(QStringLiteral("sample.jpg")));
    QVERIFY(sample.open(QIODevice::WriteOnly));
    sample.close();
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("RepairedFiles")));

    // QPointer turns null if the dialog deletes itself when its run ends, so the delete at the end
    // is then a no-op.
    QPointer<QDialog> dialog = makeDialog(kind);
    // Only push buttons that exist at this point are hooked; each one logs its object name on
    // every click.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        connect(button, &QPushButton::clicked, this, [this, button] { m_pressed << button->objectName(); });
    whenModal([this, keys](QWidget* modal) {
        pressKeys(modal, keys.split(QLatin1Char(' ')));
        // Buttons that answer nothing by themselves leave the dialog open.
        if (modal->isVisible())
            modal->hide();
    });
    dialog->exec();
    QCOMPARE(m_pressed.join(QLatin1Char(' ')), pressed);
    delete dialog.data();
}

QTEST_MAIN(DialogKeysTest)
#include "tst_dialog_keys.moc"
