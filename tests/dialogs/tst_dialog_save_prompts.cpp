/*
 * Qt Test suite for the three windows shown during a save: the saving-finished dialog, the
 * file-exists prompt and the folder-exists prompt. Each test writes its inputs into the shared
 * g_state, builds a dialog, and then either calls a proposal method or runs the dialog modally
 * with a scripted button press or Escape. It then reads the answer flags, counters and names back
 * from g_state. init resets scale, language and counters and rebuilds a temporary folder tree
 * before every test, and cleanup removes the shell-open hook and any translators. Layout tests are
 * table-driven, and the language-row tests rebuild each dialog at three scales to check how its
 * widgets sit relative to each other.
 */
#include "already_exist_file_dlg.h"
#include "dialog_driver.h"
#include "engine/run/global_state.h"
#include "folder_exist.h"
#include "language_rows.h"
#include "language_table.h"
#include "saving_finish_dlg.h"
#include "shell_open.h"
#include "text_fit.h"

#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// A snapshot of the six file-prompt answer flags, in the same order as the answer vectors in
// fileAnswers_data.
struct Answers {
    qint32 overwriteThis, renameThis, skipThis, overwriteAll, renameAll, skipAll;
};

Answers currentAnswers()
{
    return {g_state.overwriteThis, g_state.renameThis, g_state.skipThis,
            g_state.overwriteAll,  g_state.renameAll,  g_state.skipAll};
}

// Gives all six answers one value, so a test can show that a prompt overwrites every flag rather
// than only the one it sets.
void setAllAnswers(qint32 value)
{
    g_state.overwriteThis = g_state.renameThis = g_state.skipThis = value;
    g_state.overwriteAll = g_state.renameAll = g_state.skipAll = value;
}

// Reads the text of the QLineEdit child with this object name; the name must exist in the dialog.
QString lineText(const QWidget* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(QLatin1String(name))->text();
}

// Runs the dialog modally and, once it is up, presses the named button or,
// for an empty name, Escape.
void runAndAnswer(QDialog& dialog, const QString& button)
{
    // The callback is registered before exec because exec blocks until the dialog closes, and it
    // is this callback that closes it.
    whenModal([button](QWidget* modal) {
        QVERIFY(modal);
        if (button.isEmpty())
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            modal->findChild<QPushButton*>(button)->click();
    });
    // Returns only after the pressed button or Escape has closed the dialog.
    dialog.exec();
}

void touch(const QString& path)
{
    // Opening with WriteOnly creates the file, or empties it if it exists; the QFile closes it
    // when it goes out of scope.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The columns of the layout tables: language, scale, the dialog's size and
// one widget's rectangle.
void addLayoutColumns()
{
    // These column names must match the QFETCH names in applyLayoutRow and verifyLayout.
    QTest::addColumn<int>("language");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<QRect>("rect");
}

// Sets the row's language and scale before its dialog is made.
void applyLayoutRow()
{
    QFETCH(int, language);
    QFETCH(float, scale);
    // The language column holds the enum as an int, so it is cast back here.
    setInterfaceLanguage(LayoutLanguage(language));
    g_state.uiScale = scale;
}

// Checks the whole dialog size and then one named child's rectangle, both taken from the current
// data row.
void verifyLayout(QDialog& dialog)
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, widget);
    QFETCH(QRect, rect);
    QCOMPARE(dialog.size(), size);
    QCOMPARE(childGeometry(&dialog, widget.constData()), rect);
}

} // namespace

// Lets QRect serve as the type of a data column.
Q_DECLARE_METATYPE(QRect)

// The three windows of a save: the saving-finished dialog, the file-exists
// prompt and the folder-exists prompt.
class DialogSavePromptsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function, once for every data row, and calls cleanup
    // after it.
    void init();
    void cleanup();

    void savingFinishedOkAndEscape_data();
    void savingFinishedOkAndEscape();
    void savingFinishedClickHereOpensFolderEachTime();
    void savingFinishedLayout_data();
    void savingFinishedLayout();
    void sentenceFollowsItsLink_data();
    void sentenceFollowsItsLink();

    void fileProposal_data();
    void fileProposal();
    void fileAnswers_data();
    void fileAnswers();
    void fileButtonsForAllFiles_data();
    void fileButtonsForAllFiles();
    void fileLayout_data();
    void fileLayout();
    void fileDragFromSurface();
    void fileButtonsKeepClearOfTheEdge_data();
    void fileButtonsKeepClearOfTheEdge();

    void folderProposal_data();
    void folderProposal();
    void folderAnswers_data();
    void folderAnswers();
    void folderLayout_data();
    void folderLayout();
    void folderTextBoxesLineUp_data();
    void folderTextBoxesLineUp();

    void promptsTakeGerman();

private:
    // The test tree lives under this directory; init wipes and rebuilds its contents, and
    // QTemporaryDir deletes it when the test object is destroyed.
    QTemporaryDir m_dir;
    // The translator that promptsTakeGerman installs; cleanup removes it so later tests run in
    // English again.
    QTranslator m_german;
};

void DialogSavePromptsTest::init()
{
    // Tests that change scale or language rely on these defaults being restored here rather than
    // undoing the change themselves.
    g_state.uiScale = 1.0f;
    setInterfaceLanguage(LayoutLanguage::English);
    g_state.copyCounter = 0;
    g_state.resultIndex = 0;
    // removeRecursively deletes the temporary directory itself, and mkpath then recreates it
    // together with the two subfolders that the file proposals probe.
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.path() + QStringLiteral("/root/Thumbnail Repaired")));
    QVERIFY(QDir().mkpath(m_dir.path() + QStringLiteral("/root/HEIC_Repaired")));
    // The trailing slash lets fileProposal append relative names such as "Thumbnail
    // Repaired/x_[T1].heic" directly.
    g_state.saveRoot = m_dir.path() + QStringLiteral("/root/");
}

void DialogSavePromptsTest::cleanup()
{
    // An empty opener replaces the recording lambda, which captured a list local to its test and
    // must not be called afterwards.
    platform::setShellOpener({});
    QCoreApplication::removeTranslator(&m_german);
    removeLanguageCatalogues();
    // Removing a translator posts LanguageChange events, so they are delivered here before the
    // next test builds its dialogs.
    QCoreApplication::processEvents();
}

void DialogSavePromptsTest::savingFinishedOkAndEscape_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("counter");
    // OK sets the copy counter back to zero, while Escape leaves the preset 5 untouched.
    QTest::newRow("OK resets the counter") << "OkBtn" << 0;
    QTest::newRow("Escape keeps it") << QString() << 5;
}

void DialogSavePromptsTest::savingFinishedOkAndEscape()
{
    QFETCH(QString, button);
    QFETCH(int, counter);
    // A non-zero start makes the reset done by OK visible.
    g_state.copyCounter = 5;
    SavingFinishDlg dialog(nullptr, QStringLiteral("/x/RepairedFiles"));
    runAndAnswer(dialog, button);
    // Both ways of answering must close the dialog.
    QVERIFY(dialog.isHidden());
    QCOMPARE(g_state.copyCounter, counter);
}

void DialogSavePromptsTest::savingFinishedClickHereOpensFolderEachTime()
{
    QStringList opened;
    // Clicks are recorded in a list instead of opening a real folder.
    platform::setShellOpener([&opened](const QString& path) { opened << path; });
    // The space, non-ASCII letter and '#' check that the path reaches the opener unchanged.
    const QString folder = QStringLiteral("/home/ü ser/Fotos #2/RepairedFiles");
    SavingFinishDlg dialog(nullptr, folder);
    // The constructor stores the folder in g_state.dialogPath, so the opener can be handed that
    // path.
    QCOMPARE(g_state.dialogPath, folder);
    QCOMPARE(dialog.ViewSavedFiles->text(), QStringLiteral("Click here"));
    QCOMPARE(dialog.label_5->text(), QStringLiteral("Image(s) saved successfully."));
    QCOMPARE(dialog.label_8->text(), QStringLiteral("Saving Complete"));
    dialog.show();
    // Two clicks must give two opens, and the dialog must stay up after them.
    dialog.ViewSavedFiles->click();
    dialog.ViewSavedFiles->click();
    QCOMPARE(opened, QStringList({folder, folder}));
    QVERIFY(dialog.isVisible());
}

void DialogSavePromptsTest::savingFinishedLayout_data()
{
    addLayoutColumns();
    const int english = int(LayoutLanguage::English);
    // At scale 1.25 the English dialog is 622x217, which is 498x174 times 1.25 with the fractions
    // dropped (622.5 becomes 622 and 217.5 becomes 217).
    QTest::newRow("English 1.25 link") << english << 1.25f << QSize(622, 217) << QByteArray("ViewSavedFiles")
                                       << QRect(187, 113, 80, 26);
    QTest::newRow("Brazil message") << int(LayoutLanguage::Brazil) << 1.0f << QSize(498, 174)
                                    << QByteArray("label_5") << QRect(135, 60, 241, 31);
    QTest::newRow("German sentence") << int(LayoutLanguage::German) << 1.0f << QSize(498, 174)
                                     << QByteArray("label_4") << QRect(234, 99, 246, 36);
    QTest::newRow("Japanese link") << int(LayoutLanguage::Japanese) << 1.0f << QSize(498, 174)
                                   << QByteArray("ViewSavedFiles") << QRect(150, 91, 80, 28);
}

void DialogSavePromptsTest::savingFinishedLayout()
{
    applyLayoutRow();
    // The folder path does not matter here, because only the geometry is checked.
    SavingFinishDlg dialog(nullptr, QString());
    verifyLayout(dialog);
}

void DialogSavePromptsTest::sentenceFollowsItsLink_data()
{
    // The language rows supply the type and code columns read below.
    addLanguageRows();
}

// The "Click here" link starts below the start of the message above it and
// is as wide as its text; its sentence goes on one space after it (in
// Japanese, Chinese and Korean, where the sentence goes on from the link's
// word, right after it) on the same baseline; both start below the message.
void DialogSavePromptsTest::sentenceFollowsItsLink()
{
    QFETCH(int, type);
    QFETCH(QString, code);
    installLanguageOfRow(type);
    // For JA, CN and KO no space is expected between the link and its sentence.
    const bool joined = code == QLatin1String("JA") || code == QLatin1String("CN") || code == QLatin1String("KO");
    // A fresh dialog is built for every scale, after uiScale has been set.
    for (const float scale : {1.0f, 1.25f, 1.5f}) {
        g_state.uiScale = scale;
        SavingFinishDlg dialog(nullptr, QString());
        const QPushButton* link = dialog.ViewSavedFiles;
        const QLabel* sentence = dialog.label_4;
        // Appended to every failure message, so it names the scale that failed.
        const QString at = QStringLiteral(" at %1").arg(double(scale));
        const int textWidth = QFontMetrics(link->font()).horizontalAdvance(link->text());
        // One pixel of tolerance covers rounding between the font metrics and the widget width.
        QVERIFY2(qAbs(link->width() - textWidth) <= 1,
                 qPrintable(QStringLiteral("link %1 wide for a text of %2").arg(link->width()).arg(textWidth) + at));
        // x plus width is the first pixel past the link. For example, a link at x 150 with width
        // 80 ends at 230, and a sentence at 234 gives a gap of 4, which must be within 1 px of the
        // width of a space.
        const int gap = sentence->x() - (link->x() + link->width());
        const int space = joined ? 0 : QFontMetrics(sentence->font()).horizontalAdvance(QLatin1Char(' '));
        QVERIFY2(qAbs(gap - space) <= 1,
                 qPrintable(QStringLiteral("sentence %1 px after the link, a space is %2").arg(gap).arg(space) + at));
        QVERIFY2(link->x() == dialog.label_5->x(),
                 qPrintable(QStringLiteral("link starts at %1, the message at %2").arg(link->x()).arg(dialog.label_5->x()) +
                            at));
        // bottom() is y + height - 1, so a strict greater-than means the link and the sentence
        // start strictly below the message.
        const int messageBottom = dialog.label_5->geometry().bottom();
        QVERIFY2(link->y() > messageBottom && sentence->y() > messageBottom,
                 qPrintable(QStringLiteral("link at %1, sentence at %2, message ends at %3")
                                .arg(link->y()).arg(sentence->y()).arg(messageBottom) + at));
        // Only unfitting texts that mention ViewSavedFiles count; they are joined so that any
        // offender appears in the failure message, and an empty join means none.
        QCOMPARE(TextsThatDoNotFit(&dialog).filter(QStringLiteral("ViewSavedFiles")).join(QLatin1String("; ")),
                 QString());
    }
}

void DialogSavePromptsTest::fileProposal_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<int>("counterBefore");
    QTest::addColumn<QString>("proposal");
    QTest::addColumn<int>("counterAfter");

    // The name is free, so it is kept as it is and the counter stays at 3.
    QTest::newRow("free") << "a.jpg" << "jpg" << QStringList() << 3 << "a.jpg" << 3;
    // The name is taken, so the counter goes from 0 to 1 and the proposal gets the Copy(1)_
    // prefix.
    QTest::newRow("taken") << "a.jpg" << "jpg" << QStringList{"a.jpg"} << 0 << "Copy(1)_a.jpg" << 1;
    // Numbering continues from the stored counter: 4 becomes Copy(5). The upper-case suffix makes
    // no difference.
    QTest::newRow("counter goes on") << "a.jpg" << "JPG" << QStringList{"a.jpg"} << 4 << "Copy(5)_a.jpg" << 5;
    // Copy(1)_a.jpg already exists, so it is passed over; the proposal is Copy(2) and the counter
    // ends at 2.
    QTest::newRow("taken copy name passed over")
        << "a.jpg" << "jpg" << QStringList{"a.jpg", "Copy(1)_a.jpg"} << 0 << "Copy(2)_a.jpg" << 2;
    // A [T1] HEIC name is probed inside "Thumbnail Repaired", where the clash is placed.
    QTest::newRow("thumbnail over HEIC") << "x_[T1].heic" << "HEIC" << QStringList{"Thumbnail Repaired/x_[T1].heic"}
                                         << 0 << "Copy(1)_x_[T1].heic" << 1;
    // A file of the same name at the root does not count for this [T2] name, so no copy name is
    // proposed and the counter stays at 0.
    QTest::newRow("thumbnail probed in its folder")
        << "x_[T2].jpg" << "jpg" << QStringList{"x_[T2].jpg"} << 0 << "x_[T2].jpg" << 0;
    // A heic suffix in any letter case is probed in HEIC_Repaired.
    QTest::newRow("heic any case") << "b.heic" << "hEiC" << QStringList{"HEIC_Repaired/b.heic"} << 0
                                   << "Copy(1)_b.heic" << 1;
    // A heif suffix is probed at the root.
    QTest::newRow("heif at the root") << "b.heif" << "HEIF" << QStringList{"b.heif"} << 0 << "Copy(1)_b.heif" << 1;
    QTest::newRow("name with any characters") << "Füße #1 写真.jpg" << "jpg" << QStringList{"Füße #1 写真.jpg"} << 0
                                              << "Copy(1)_Füße #1 写真.jpg" << 1;
}

void DialogSavePromptsTest::fileProposal()
{
    QFETCH(QString, name);
    QFETCH(QString, suffix);
    QFETCH(QStringList, existing);
    QFETCH(int, counterBefore);
    QFETCH(QString, proposal);
    QFETCH(int, counterAfter);
    // Each path is relative to saveRoot, and the subfolders it needs already exist from init.
    for (const QString& path : existing)
        touch(g_state.saveRoot + path);
    g_state.saveFileName = name;
    g_state.fileSuffix = suffix;
    g_state.copyCounter = counterBefore;

    AlreadyExistFileDlg dialog(nullptr);
    // Construction alone leaves the counter alone; only ProposeNewName moves it.
    QCOMPARE(g_state.copyCounter, counterBefore);
    dialog.ProposeNewName();
    // The original name is shown unchanged next to the proposal.
    QCOMPARE(lineText(&dialog, "FileNameText"), name);
    QCOMPARE(lineText(&dialog, "RenameFileText"), proposal);
    QCOMPARE(g_state.copyCounter, counterAfter);
}

void DialogSavePromptsTest::fileAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QVector<int>>("answers");
    // Each button sets exactly one flag, and every earlier 1 from setAllAnswers is cleared.
    QTest::newRow("Overwrite") << "OverwriteBtn" << QVector<int>{1, 0, 0, 0, 0, 0};
    QTest::newRow("Rename") << "RenameBtn" << QVector<int>{0, 1, 0, 0, 0, 0};
    QTest::newRow("Skip") << "SkipBtn" << QVector<int>{0, 0, 1, 0, 0, 0};
    QTest::newRow("Overwrite All") << "OverwriteAllBtn" << QVector<int>{0, 0, 0, 1, 0, 0};
    QTest::newRow("Rename All") << "RenameAllBtn" << QVector<int>{0, 0, 0, 0, 1, 0};
    // Skip All also sets skipThis, so the current file is skipped too.
    QTest::newRow("Skip All") << "SkipAllBtn" << QVector<int>{0, 0, 1, 0, 0, 1};
    // Escape gives the same flags as Skip All.
    QTest::newRow("Escape skips all") << QString() << QVector<int>{0, 0, 1, 0, 0, 1};
}

void DialogSavePromptsTest::fileAnswers()
{
    QFETCH(QString, button);
    QFETCH(QVector<int>, answers);
    // The existing a.jpg makes the rename proposal Copy(1)_a.jpg.
    touch(g_state.saveRoot + QStringLiteral("a.jpg"));
    g_state.saveFileName = QStringLiteral("a.jpg");
    g_state.fileSuffix = QStringLiteral("jpg");
    // Cleared first so that a name left by an earlier test cannot satisfy the check.
    g_state.renamedFileName.clear();
    AlreadyExistFileDlg dialog(nullptr);
    // Answers of an earlier prompt are cleared by every showing.
    setAllAnswers(1);
    runAndAnswer(dialog, button);
    const Answers a = currentAnswers();
    QCOMPARE((QVector<int>{a.overwriteThis, a.renameThis, a.skipThis, a.overwriteAll, a.renameAll, a.skipAll}),
             answers);
    // answers[1] is renameThis, so only the single Rename stores the proposed name; Rename All
    // leaves it empty.
    QCOMPARE(g_state.renamedFileName, answers[1] ? QStringLiteral("Copy(1)_a.jpg") : QString());
    QVERIFY(dialog.isHidden());
}

void DialogSavePromptsTest::fileButtonsForAllFiles_data()
{
    QTest::addColumn<int>("resultIndex");
    QTest::addColumn<bool>("allShown");
    // With resultIndex 0 and 2 the three All buttons are shown, and with 1 they are hidden; only
    // these three values are checked.
    QTest::newRow("0") << 0 << true;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("2") << 2 << true;
}

void DialogSavePromptsTest::fileButtonsForAllFiles()
{
    QFETCH(int, resultIndex);
    QFETCH(bool, allShown);
    g_state.resultIndex = quint16(resultIndex);
    g_state.saveFileName = QStringLiteral("a.jpg");
    AlreadyExistFileDlg dialog(nullptr);
    dialog.ProposeNewName();
    for (const char* name : {"RenameAllBtn", "OverwriteAllBtn", "SkipAllBtn"})
        QCOMPARE(dialog.findChild<QPushButton*>(QLatin1String(name))->isHidden(), !allShown);
    for (const char* name : {"RenameBtn", "OverwriteBtn", "SkipBtn"})
        QVERIFY(!dialog.findChild<QPushButton*>(QLatin1String(name))->isHidden());
}

void DialogSavePromptsTest::fileLayout_data()
{
    addLayoutColumns();
    const int english = int(LayoutLanguage::English);
    // At 1.25 the size is 476x259 times 1.25 with the fractions dropped: 595x323.
    QTest::newRow("English 1.25") << english << 1.25f << QSize(595, 323) << QByteArray("FileNameText")
                                  << QRect(178, 56, 398, 31);
    // The German, Korean and Hindi rows all run at scale 1.0 and share the 476x259 size; they
    // differ in where individual widgets land.
    QTest::newRow("German label") << int(LayoutLanguage::German) << 1.0f << QSize(476, 259)
                                  << QByteArray("label_2") << QRect(20, 45, 130, 20);
    QTest::newRow("German skip all") << int(LayoutLanguage::German) << 1.0f << QSize(476, 259)
                                     << QByteArray("SkipAllBtn") << QRect(361, 190, 101, 27);
    QTest::newRow("Korean rename field") << int(LayoutLanguage::Korean) << 1.0f << QSize(476, 259)
                                         << QByteArray("RenameFileText") << QRect(143, 85, 319, 25);
    QTest::newRow("Hindi rename all") << int(LayoutLanguage::Hindi) << 1.0f << QSize(476, 259)
                                      << QByteArray("RenameAllBtn") << QRect(20, 190, 101, 27);
}

void DialogSavePromptsTest::fileLayout()
{
    applyLayoutRow();
    AlreadyExistFileDlg dialog(nullptr);
    verifyLayout(dialog);
}

// Pressing on a plain part of the dialog and moving the mouse must drag the window by the same
// offset.
void DialogSavePromptsTest::fileDragFromSurface()
{
    AlreadyExistFileDlg dialog(nullptr);
    // The move gives the window room to be dragged while staying on screen.
    dialog.move(100, 100);
    dialog.show();
    // The window is exposed before any frame position or global mapping is read, so both reflect
    // where it really sits.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.frameGeometry().topLeft();
    auto* label = dialog.findChild<QWidget*>(QStringLiteral("label_2"));
    const QPoint inLabel(5, 5);
    const QPoint global = label->mapToGlobal(inLabel);
    // The press goes to the label at its local point (5, 5) and carries the matching global point.
    QMouseEvent press(QEvent::MouseButtonPress, inLabel, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    const QPoint moved = global + QPoint(30, 20);
    // The move is sent to the dialog 30 px right and 20 px down in global coordinates, with the
    // left button still held.
    QMouseEvent move(QEvent::MouseMove, dialog.mapFromGlobal(moved), moved, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    QCOMPARE(dialog.pos(), start + QPoint(30, 20));

    // A press on a button stays with the button.
    QMouseEvent buttonPress(QEvent::MouseButtonPress, QPoint(3, 3), QPoint(0, 0), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    // The press coordinates here are arbitrary; only whether the button accepts it is checked.
    QApplication::sendEvent(dialog.findChild<QPushButton*>(QStringLiteral("RenameBtn")), &buttonPress);
    QVERIFY(buttonPress.isAccepted());
}

void DialogSavePromptsTest::fileButtonsKeepClearOfTheEdge_data()
{
    addLanguageRows();
}

// The six answers stand in three columns whose buttons fit their texts, the
// last column 14 px (at 96 DPI) inside the dialog's edge; the two text boxes
// start and end together, inside that margin too.
void DialogSavePromptsTest::fileButtonsKeepClearOfTheEdge()
{
    QFETCH(int, type);
    installLanguageOfRow(type);
    // Each pair is one column: the single-file answer on top and its All form below it.
    const char* const columns[3][2] = {
        {"RenameBtn", "RenameAllBtn"}, {"OverwriteBtn", "OverwriteAllBtn"}, {"SkipBtn", "SkipAllBtn"}};
    for (const float scale : {1.0f, 1.25f, 1.5f}) {
        g_state.uiScale = scale;
        AlreadyExistFileDlg dialog(nullptr);
        // The 14 px margin is converted for this scale by scaledLength.
        const int edge = dialog.width() - scaledLength(14, scale);
        const QString at = QStringLiteral(" at %1").arg(double(scale));
        // Starting at -1 lets the first column begin at x 0 and still pass the ordering check.
        int previousRight = -1;
        for (const auto& column : columns) {
            const QRect top = childGeometry(&dialog, column[0]);
            const QRect bottom = childGeometry(&dialog, column[1]);
            const QString where = QStringLiteral("%1 spans %2..%3, %4 %5..%6")
                                      .arg(QLatin1String(column[0])).arg(top.left()).arg(top.right())
                                      .arg(QLatin1String(column[1])).arg(bottom.left()).arg(bottom.right()) + at;
            // Both buttons of a column must share their left and right edges.
            QVERIFY2(top.left() == bottom.left() && top.right() == bottom.right(), qPrintable(where));
            // Each column must start strictly after the previous one ends, so no two columns
            // overlap.
            QVERIFY2(top.left() > previousRight, qPrintable(where));
            previousRight = top.right();
        }
        // right() is the last pixel, so the exclusive end must equal the edge. In the German row,
        // for example, SkipAllBtn at x 361 with width 101 ends at 461, and 462 equals 476 minus
        // 14.
        QVERIFY2(previousRight + 1 == edge,
                 qPrintable(QStringLiteral("the last column ends at %1, not %2").arg(previousRight + 1).arg(edge) + at));
        const QRect name = childGeometry(&dialog, "FileNameText");
        const QRect proposal = childGeometry(&dialog, "RenameFileText");
        // The two text boxes share both edges and end before the same margin.
        QVERIFY2(name.left() == proposal.left() && name.right() == proposal.right() && name.right() < edge,
                 qPrintable(QStringLiteral("text boxes %1..%2 and %3..%4")
                                .arg(name.left()).arg(name.right()).arg(proposal.left()).arg(proposal.right()) + at));
        // Only unfitting entries containing "Btn " are checked here.
        QCOMPARE(TextsThatDoNotFit(&dialog).filter(QStringLiteral("Btn ")).join(QLatin1String("; ")), QString());
    }
}

void DialogSavePromptsTest::folderProposal_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("proposal");
    // With only RepairedFiles present, the first proposal is Copy(1).
    QTest::newRow("first") << QStringList{"RepairedFiles"} << QStringList() << "Copy(1)_RepairedFiles";
    // The first two copy names are taken, so the proposal moves on to Copy(3).
    QTest::newRow("third") << QStringList{"RepairedFiles", "Copy(1)_RepairedFiles", "Copy(2)_RepairedFiles"}
                           << QStringList() << "Copy(3)_RepairedFiles";
    // A plain file with the copy name does not block it; only folders are treated as taken.
    QTest::newRow("plain file does not block") << QStringList{"RepairedFiles"}
                                               << QStringList{"Copy(1)_RepairedFiles"} << "Copy(1)_RepairedFiles";
}

void DialogSavePromptsTest::folderProposal()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, proposal);
    // The non-ASCII parent name checks that such paths are handled when probing.
    const QString parent = m_dir.path() + QStringLiteral("/Zielördner");
    for (const QString& folder : folders)
        QVERIFY(QDir().mkpath(parent + QLatin1Char('/') + folder));
    for (const QString& file : files)
        touch(parent + QLatin1Char('/') + file);
    g_state.saveParentFolder = parent;
    g_state.saveFolderName = QStringLiteral("RepairedFiles");
    // The folder proposal counts on its own, whatever the file counter says.
    g_state.copyCounter = 9;
    FolderExist dialog;
    dialog.ProposeFolderName();
    // The existing folder's name is shown unchanged.
    QCOMPARE(lineText(&dialog, "FolderNameTxt"), QStringLiteral("RepairedFiles"));
    QCOMPARE(lineText(&dialog, "RenameToText"), proposal);
    // The file counter preset above must come through unchanged.
    QCOMPARE(g_state.copyCounter, 9);
}

void DialogSavePromptsTest::folderAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QVector<int>>("answers"); // cancel, rename, overwrite folder
    QTest::addColumn<QString>("folderName");
    // Rename writes the proposed name into saveFolderName, while Overwrite and Cancel keep the
    // original.
    QTest::newRow("Rename") << "RenameBtn" << QVector<int>{0, 1, 0} << "Copy(1)_RepairedFiles";
    QTest::newRow("Overwrite") << "OverwriteBtn" << QVector<int>{0, 0, 1} << "RepairedFiles";
    QTest::newRow("Cancel") << "CancelBtn" << QVector<int>{1, 0, 0} << "RepairedFiles";
    // Escape gives the same answers as Cancel.
    QTest::newRow("Escape cancels") << QString() << QVector<int>{1, 0, 0} << "RepairedFiles";
}

void DialogSavePromptsTest::folderAnswers()
{
    QFETCH(QString, button);
    QFETCH(QVector<int>, answers);
    QFETCH(QString, folderName);
    g_state.saveParentFolder = m_dir.path();
    // Because the folder already exists, the Rename proposal is Copy(1)_RepairedFiles.
    QVERIFY(QDir().mkpath(m_dir.path() + QStringLiteral("/RepairedFiles")));
    g_state.saveFolderName = QStringLiteral("RepairedFiles");
    // Cancel and Rename start at 1, so the test can show that construction clears them. Overwrite
    // starts at 0, so that the Overwrite button setting it is visible.
    g_state.folderCancel = 1;
    g_state.folderRename = 1;
    g_state.overwriteFolder = 0;
    FolderExist dialog;
    // Construction clears the two answers of the prompt itself.
    QCOMPARE(g_state.folderCancel, 0);
    QCOMPARE(g_state.folderRename, 0);
    runAndAnswer(dialog, button);
    QCOMPARE((QVector<int>{g_state.folderCancel, g_state.folderRename, g_state.overwriteFolder}), answers);
    QCOMPARE(g_state.saveFolderName, folderName);
    QVERIFY(dialog.isHidden());
}

void DialogSavePromptsTest::folderLayout_data()
{
    addLayoutColumns();
    QTest::newRow("English 1.5") << int(LayoutLanguage::English) << 1.5f << QSize(750, 318)
                                 << QByteArray("RenameBtn") << QRect(165, 210, 151, 48);
    QTest::newRow("German name label") << int(LayoutLanguage::German) << 1.0f << QSize(500, 212)
                                       << QByteArray("label_2") << QRect(20, 40, 142, 20);
    QTest::newRow("German rename label") << int(LayoutLanguage::German) << 1.0f << QSize(500, 212)
                                         << QByteArray("label_4") << QRect(20, 80, 115, 20);
    QTest::newRow("Japanese rename label") << int(LayoutLanguage::Japanese) << 1.0f << QSize(500, 212)
                                           << QByteArray("label_4") << QRect(20, 80, 142, 20);
    QTest::newRow("Dutch icon") << int(LayoutLanguage::Dutch) << 1.0f << QSize(500, 212) << QByteArray("label_3")
                                << QRect(10, 2, 24, 24);
}

void DialogSavePromptsTest::folderLayout()
{
    applyLayoutRow();
    FolderExist dialog;
    verifyLayout(dialog);
}

void DialogSavePromptsTest::folderTextBoxesLineUp_data()
{
    addLanguageRows();
}

// The folder's name and the proposed name start in one column and end
// with the Cancel button, in every language and scale.
void DialogSavePromptsTest::folderTextBoxesLineUp()
{
    QFETCH(int, type);
    SetLanguageFlags(type);
    for (const float scale : {1.0f, 1.25f, 1.5f}) {
        g_state.uiScale = scale;
        FolderExist dialog;
        // Each box's geometry is read directly, with no need to show the dialog.
        const QRect name = dialog.FolderNameTxt->geometry();
        const QRect proposal = dialog.RenameToText->geometry();
        const QString where = QStringLiteral("name %1..%2, proposal %3..%4, Cancel ends at %5, at %6")
                                  .arg(name.left()).arg(name.right()).arg(proposal.left()).arg(proposal.right())
                                  .arg(dialog.CancelBtn->geometry().right()).arg(double(scale));
        QVERIFY2(name.left() == proposal.left(), qPrintable(where));
        // right() of both boxes must equal the right edge of the Cancel button.
        QVERIFY2(name.right() == dialog.CancelBtn->geometry().right(), qPrintable(where));
        QVERIFY2(proposal.right() == dialog.CancelBtn->geometry().right(), qPrintable(where));
    }
}

// All three dialogs are built in English and then switched to German while they exist. They must
// retranslate and re-lay themselves out, and keep the names already filled in.
void DialogSavePromptsTest::promptsTakeGerman()
{
    g_state.saveParentFolder = m_dir.path();
    g_state.saveFolderName = QStringLiteral("RepairedFiles");
    g_state.saveFileName = QStringLiteral("a.jpg");
    FolderExist folder;
    folder.ProposeFolderName();
    AlreadyExistFileDlg file(nullptr);
    file.ProposeNewName();
    SavingFinishDlg finished(nullptr, QString());
    // The English width of 91 is the baseline that grows to 142 in German at the same position.
    QCOMPARE(childGeometry(&folder, "label_2").width(), 91);

    // The layout language is set before the translator is installed, so the re-layout triggered by
    // the language change uses German sizes.
    setInterfaceLanguage(LayoutLanguage::German);
    QVERIFY(installGerman(m_german));
    // QTRY_COMPARE waits, because the new texts arrive through LanguageChange events rather than
    // at once.
    QTRY_COMPARE(folder.label_8->text(), QStringLiteral("Ordner vorhanden"));
    QCOMPARE(folder.CancelBtn->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(childGeometry(&folder, "label_2"), QRect(20, 40, 142, 20));
    // The proposed folder name is kept through retranslation.
    QCOMPARE(lineText(&folder, "RenameToText"), QStringLiteral("Copy(1)_RepairedFiles"));
    QCOMPARE(file.findChild<QLabel*>(QStringLiteral("label_8"))->text(), QStringLiteral("Datei vorhanden"));
    QCOMPARE(file.findChild<QPushButton*>(QStringLiteral("SkipAllBtn"))->text(), QStringLiteral("Alle überspringen"));
    // The German OverwriteAllBtn is 146 px wide, so the column ordering seen at other scales also
    // has to hold for this wider text.
    QCOMPARE(childGeometry(&file, "OverwriteAllBtn"), QRect(168, 190, 146, 27));
    QCOMPARE(lineText(&file, "FileNameText"), QStringLiteral("a.jpg"));
    QCOMPARE(finished.label_8->text(), QStringLiteral("Speichern abgeschlossen"));
    QCOMPARE(finished.ViewSavedFiles->text(), QStringLiteral("Klicken Sie hier"));
    // The German link keeps its position but widens to 124 px to fit its longer text.
    QCOMPARE(childGeometry(&finished, "ViewSavedFiles"), QRect(150, 91, 124, 28));
}

// QTEST_MAIN creates the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DialogSavePromptsTest)
#include "tst_dialog_save_prompts.moc"
