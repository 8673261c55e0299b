/*
 * Test helpers for saving from a repair window. A ModalScript holds a queue of steps; each modal
 * window that opens during the save is handed to the step at the front, which answers it by
 * picking a folder, clicking a named button or pressing Escape. The script records the class of
 * every window it answers. save() starts the window's SaveImage slot and waits for the script to
 * finish. The remaining helpers reset the global work folder, write and read files, place output
 * files in their subfolders and add a repaired row with checked outputs to the window's tree.
 */
#include "mainwindow_save.h"

#include "browse_repair_dlg.h"
#include "engine/run/global_state.h"
#include "my_tree_widget.h"
#include "repair_tree_columns.h"
#include "temp_folder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace mainwindowsave {

// The driver gets answerNext as its callback, so every modal window it reports goes through the
// step queue.
ModalScript::ModalScript(std::deque<ModalStep> steps)
    : m_steps(std::move(steps)),
      m_driver(
          QStringLiteral("save window"), [this](QWidget* modal) { return answerNext(modal); },
          ModalDriver::Repeat::EveryWindow)
{
}

// Every answer hides its window at once, so a visible modal window is always
// one still waiting for its answer (a prompt shown again included).
bool ModalScript::answerNext(QWidget* modal)
{
    // With no steps left, any further window is reported as not answered.
    if (m_steps.empty())
        return false;
    // The class name is read before the step runs, because the step answers the window.
    const QString className = QString::fromLatin1(modal->metaObject()->className());
    // A step that does not recognise the window stays at the front of the queue and waits for a
    // later window; only an answered step is removed.
    if (!m_steps.front()(modal))
        return false;
    seen << className;
    m_steps.pop_front();
    return true;
}

bool ModalScript::waitUntilFinished()
{
    // qWaitFor keeps the event loop running, so modal windows can open and be answered during the
    // wait, up to kBoundMs.
    if (QTest::qWaitFor([this] { return finished(); }, ModalDriver::kBoundMs))
        return true;
    // The warning gives the number of steps left and the classes answered so far, which shows
    // where the save stopped.
    qWarning("the save left %d window(s) unanswered after %s", int(m_steps.size()),
             qPrintable(seen.isEmpty() ? QStringLiteral("none") : seen.join(QStringLiteral(", "))));
    return false;
}

ModalStep chooseFolder(const QString& folder)
{
    return [folder](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        // An empty folder stands for cancelling the folder choice.
        if (folder.isEmpty()) {
            dialog->reject();
            return true;
        }
        dialog->setDirectory(folder);
        // The folder is typed into the file name field as well, so accepting the dialog selects
        // that folder.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(folder);
        // accept is invoked by name as a slot.
        QMetaObject::invokeMethod(dialog, "accept");
        return true;
    };
}

ModalStep press(const char* className, const char* buttonName, QStringList* log)
{
    return [className, buttonName, log](QWidget* modal) {
        if (!modal->inherits(className))
            return false;
        // The fields are sorted by object name, so the logged line does not depend on the order of
        // the children. For example, it reads "name=a path=b".
        if (log) {
            QStringList fields;
            for (QLineEdit* edit : modal->findChildren<QLineEdit*>())
                fields << edit->objectName() + QLatin1Char('=') + edit->text();
            fields.sort();
            *log << fields.join(QLatin1Char(' '));
        }
        auto* button = modal->findChild<QPushButton*>(QLatin1String(buttonName));
        // A window of the right class that lacks the button is left unanswered.
        if (!button)
            return false;
        button->click();
        return true;
    };
}

ModalStep escape(const char* className)
{
    return [className](QWidget* modal) {
        if (!modal->inherits(className))
            return false;
        QTest::keyClick(modal, Qt::Key_Escape);
        return true;
    };
}

void save(BrowseRepairDlg& window, ModalScript& script)
{
    // SaveImage is invoked by name as a slot. QVERIFY leaves save() as soon as the script does not
    // finish.
    QMetaObject::invokeMethod(&window, "SaveImage");
    QVERIFY(script.waitUntilFinished());
}

QString prepareWorkFolder()
{
    g_state.workFolderName = QStringLiteral("RepairedFiles");
    g_state.workFolder = platform::tempFolder() + QStringLiteral("/RepairedFiles");
    // The folder is removed and then recreated empty with its thumbnail subfolder, so files from
    // an earlier test cannot affect this one.
    QDir(g_state.workFolder).removeRecursively();
    QDir().mkpath(g_state.workFolder + QStringLiteral("/Thumbnail Repaired"));
    return g_state.workFolder;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing file reads as "<missing>", so a failed comparison shows the cause in its message.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeOutputs(const QStringList& names)
{
    for (const QString& name : names) {
        QString folder = g_state.workFolder + QLatin1Char('/');
        // Names containing "_[T" go to the thumbnail folder and names ending in ".heic" (in any
        // case) go to the HEIC folder; everything else goes to the work folder itself. For
        // example, "a_[T1].jpg" is written under "Thumbnail Repaired/".
        if (name.contains(QLatin1String("_[T")))
            folder += QStringLiteral("Thumbnail Repaired/");
        else if (name.endsWith(QLatin1String(".heic"), Qt::CaseInsensitive))
            folder += QStringLiteral("HEIC_Repaired/");
        QDir().mkpath(folder);
        // Each file's content is "new:" followed by its own name, so every output can be told
        // apart from the others and from older files.
        writeFile(folder + name, "new:" + name.toUtf8());
    }
}

QTreeWidgetItem* addResultsRow(BrowseRepairDlg& window, const QString& input, const QStringList& outputs)
{
    // The file row carries the input name, the repaired status and a file-row flag of 1. Each
    // output becomes a checked child row with the output status.
    auto* fileRow = new QTreeWidgetItem(window.m_repairTree);
    fileRow->setText(ColName, input);
    fileRow->setText(ColStatus, QString::number(RowRepaired));
    fileRow->setText(ColFileRow, QStringLiteral("1"));
    for (const QString& name : outputs) {
        auto* output = new QTreeWidgetItem(fileRow);
        output->setText(ColName, name);
        output->setText(ColStatus, QString::number(RowOutput));
        output->setCheckState(ColName, Qt::Checked);
    }
    fileRow->setExpanded(true);
    return fileRow;
}

} // namespace mainwindowsave
