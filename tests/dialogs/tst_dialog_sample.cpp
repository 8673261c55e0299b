/*
 * Exercises the sample dialog and the advanced repair intro with Qt's widget-based file picker.
 * initMain turns native dialogs off, so the picker is a QFileDialog whose name field can be typed
 * into. browse clicks Browse with a ModalDriver armed to record the picker's title, filters and
 * folder, then choose a file or cancel; the tests read g_state and the dialog's widgets
 * afterwards. initTestCase writes a small JPEG and a 12-byte sample.heic into the temporary
 * folder, and init resets the sample fields of g_state before each test. The intro tests run the
 * intro with exec and, from nested whenModal callbacks, click Next and reject the sample dialog it
 * opens.
 */
#include "advanced_repair_dlg.h"
#include "dialog_driver.h"
#include "engine/run/global_state.h"
#include "reference_file_dlg.h"
#include "window_frame.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

namespace {

// Kept character for character, including the space before the JPEG filter's closing parenthesis,
// since browseBySuffix compares the picker's filter list exactly.
const QString kJpegFilter = QStringLiteral("Images (*.JPEG *.JPG *.jpg *.jpeg )");
const QString kHeicFilter = QStringLiteral("Images (*.HEIC *.HEIF *.heic *.heif)");

// What the file picker showed, and what was picked in it.
struct PickerVisit {
    // Stays false when no picker opens, as for a png or empty suffix.
    bool opened = false;
    QString title;
    QStringList filters;
    QString directory;
};

// Clicks Browse on the sample dialog; when a picker opens, chooses `file`
// in it, or cancels it when `file` is empty.
PickerVisit browse(ReferenceFileDlg& dialog, const QString& file)
{
    PickerVisit visit;
    // The callback returns false for any modal that is not a file dialog and true once it has
    // answered one; visit is captured by reference and filled before the answer ends the picker.
    ModalDriver answer(QStringLiteral("file picker"), [&](QWidget* modal) {
        auto* picker = qobject_cast<QFileDialog*>(modal);
        if (!picker)
            return false;
        visit.opened = true;
        visit.title = picker->windowTitle();
        visit.filters = picker->nameFilters();
        visit.directory = picker->directory().absolutePath();
        if (file.isEmpty()) {
            picker->reject();
            return true;
        }
        // Typed into the focused name field, as a user would.
        auto* nameField = picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nameField) {
            picker->reject();
            // qFail records the failure without leaving the test function from inside this lambda,
            // so the picker is rejected first to let the click return.
            QTest::qFail("the file picker has no name field", __FILE__, __LINE__);
            return true;
        }
        nameField->setText(file);
        // Return in the name field accepts the picker with that file.
        QTest::keyClick(nameField, Qt::Key_Return);
        return true;
    });
    dialog.RefBrowse_Btn->click();
    return visit;
}

QString writeSampleJpeg()
{
    const QString path = QDir::temp().filePath(QStringLiteral("sample.jpg"));
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "JPEG") ? path : QString();
}

QString writeSampleHeic()
{
    const QString path = QDir::temp().filePath(QStringLiteral("sample.heic"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The explicit length keeps the embedded zero bytes, where the const char* constructor alone
    // would stop.
    file.write(QByteArray("\0\0\0\x18" "ftypheic", 12));
    return path;
}

} // namespace

// The two steps of the advanced repair: the intro dialog and the sample
// dialog, with the real file picker.
class DialogSampleTest : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it creates the application, so the attribute is in place
    // for every picker.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void initTestCase();
    void init();

    void browseBySuffix_data();
    void browseBySuffix();
    void cancelledSecondPickShowsNoPath();
    void jpegPickUnticksBox();
    void cancelButtonKeepsSample();

    void introSetsPromptBySuffix_data();
    void introSetsPromptBySuffix();
    void introEndings_data();
    void introEndings();
    void nextAtScale125UsesItsRepairFaces();

private:
    QString m_jpeg;
    QString m_heic;
};

void DialogSampleTest::initTestCase()
{
    m_jpeg = writeSampleJpeg();
    m_heic = writeSampleHeic();
    QVERIFY(!m_jpeg.isEmpty());
    QVERIFY(!m_heic.isEmpty());
}

void DialogSampleTest::init()
{
    g_state.uiScale = 1.0f;
    setInterfaceLanguage(LayoutLanguage::English);
    // The dialogs read and write these shared fields, so each test starts with no sample and all
    // four flags at 0.
    g_state.samplePath.clear();
    g_state.jpegSampleMode = 0;
    g_state.heicSampleMode = 0;
    g_state.applySampleToAll = 0;
    g_state.helpAdvanced = 0;
}

void DialogSampleTest::browseBySuffix_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("filter"); // empty: no picker opens
    QTest::addColumn<int>("jpegMode");
    QTest::addColumn<int>("heicMode");

    // Both flags start at 1: each kind of sample clears the other's flag.
    QTest::newRow("JPG") << "JPG" << kJpegFilter << 1 << 0;
    QTest::newRow("jpg") << "jpg" << kJpegFilter << 1 << 0;
    QTest::newRow("Jpg mixed case") << "Jpg" << kJpegFilter << 1 << 0;
    QTest::newRow("jpeg") << "jpeg" << kJpegFilter << 1 << 0;
    QTest::newRow("JPEG") << "JPEG" << kJpegFilter << 1 << 0;
    QTest::newRow("HEIC") << "HEIC" << kHeicFilter << 0 << 1;
    QTest::newRow("heic") << "heic" << kHeicFilter << 0 << 1;
    QTest::newRow("Heic mixed case") << "Heic" << kHeicFilter << 0 << 1;
    QTest::newRow("HEIF") << "HEIF" << kHeicFilter << 0 << 1;
    QTest::newRow("heif") << "heif" << kHeicFilter << 0 << 1;
    // No picker opens for a suffix outside the JPEG and HEIC sets, so both flags keep their
    // starting 1.
    QTest::newRow("png opens nothing") << "png" << QString() << 1 << 1;
    QTest::newRow("no suffix opens nothing") << "" << QString() << 1 << 1;
}

void DialogSampleTest::browseBySuffix()
{
    QFETCH(QString, suffix);
    QFETCH(QString, filter);
    QFETCH(int, jpegMode);
    QFETCH(int, heicMode);
    ReferenceFileDlg dialog(nullptr, QString());
    g_state.fileSuffix = suffix;
    g_state.jpegSampleMode = 1;
    g_state.heicSampleMode = 1;
    const bool jpeg = filter == kJpegFilter;
    // The file to choose: the JPEG sample under the JPEG filter, the HEIC sample under the HEIC
    // one, and empty when no picker should open.
    const QString pick = filter.isEmpty() ? QString() : (jpeg ? m_jpeg : m_heic);

    const PickerVisit visit = browse(dialog, pick);

    QCOMPARE(visit.opened, !filter.isEmpty());
    QCOMPARE(g_state.jpegSampleMode, jpegMode);
    QCOMPARE(g_state.heicSampleMode, heicMode);
    // The chosen path reaches both g_state and the path box, and Repair is enabled only once a
    // file is chosen.
    QCOMPARE(g_state.samplePath, pick);
    QCOMPARE(dialog.RefPath_Edit->toPlainText(), pick);
    QCOMPARE(dialog.RefRepairBtn->isEnabled(), !pick.isEmpty());
    if (!visit.opened)
        return;
    QCOMPARE(visit.title, QStringLiteral("Add File"));
    QCOMPARE(visit.filters, QStringList{filter});
    QCOMPARE(visit.directory, QStringLiteral("/home"));
    // The apply-to-all box and its label are shown and enabled only for a JPEG sample.
    QCOMPARE(!dialog.refe_CheckBox->isHidden(), jpeg);
    QCOMPARE(!dialog.label_2->isHidden(), jpeg);
    QCOMPARE(dialog.refe_CheckBox->isEnabled(), jpeg);
}

void DialogSampleTest::cancelledSecondPickShowsNoPath()
{
    ReferenceFileDlg dialog(nullptr, QString());
    g_state.fileSuffix = QStringLiteral("jpg");
    browse(dialog, m_jpeg);
    QCOMPARE(dialog.RefPath_Edit->toPlainText(), m_jpeg);
    QVERIFY(dialog.RefRepairBtn->isEnabled());

    // A cancelled second Browse clears the path and disables Repair, yet jpegSampleMode keeps the
    // 1 from the first pick.
    const PickerVisit visit = browse(dialog, QString());
    QVERIFY(visit.opened);
    QCOMPARE(g_state.jpegSampleMode, 1);
    QVERIFY(g_state.samplePath.isEmpty());
    QVERIFY(dialog.RefPath_Edit->toPlainText().isEmpty());
    QVERIFY(!dialog.RefRepairBtn->isEnabled());
}

void DialogSampleTest::jpegPickUnticksBox()
{
    ReferenceFileDlg dialog(nullptr, QString());
    g_state.fileSuffix = QStringLiteral("JPG");
    dialog.refe_CheckBox->setEnabled(true);
    dialog.refe_CheckBox->setChecked(true);
    // Box and flag are set by hand; picking a JPEG must clear both.
    g_state.applySampleToAll = 1;
    browse(dialog, m_jpeg);
    QCOMPARE(g_state.applySampleToAll, 0);
    QVERIFY(!dialog.refe_CheckBox->isChecked());
}

void DialogSampleTest::cancelButtonKeepsSample()
{
    ReferenceFileDlg dialog(nullptr, QString());
    g_state.fileSuffix = QStringLiteral("heic");
    browse(dialog, m_heic);
    // Set after browsing, so the check below sees Cancel clear it.
    g_state.applySampleToAll = 1;
    dialog.show();
    dialog.cancle->click();
    // Cancel hides the dialog and disables Repair but keeps the chosen sample and its HEIC mode.
    QVERIFY(dialog.isHidden());
    QCOMPARE(g_state.applySampleToAll, 0);
    QVERIFY(!dialog.RefRepairBtn->isEnabled());
    QCOMPARE(g_state.samplePath, m_heic);
    QCOMPARE(g_state.heicSampleMode, 1);
}

void DialogSampleTest::introSetsPromptBySuffix_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("boxShown");
    QTest::newRow("jpg") << "jpg" << "Add a sample JPEG:" << true;
    QTest::newRow("Jpeg") << "Jpeg" << "Add a sample JPEG:" << true;
    QTest::newRow("JPG") << "JPG" << "Add a sample JPEG:" << true;
    QTest::newRow("HEIC") << "HEIC" << "Add a sample HEIC:" << false;
    QTest::newRow("heif") << "heif" << "Add a sample HEIC:" << false;
    QTest::newRow("other format keeps previous use") << "png" << "previous prompt" << false;
}

void DialogSampleTest::introSetsPromptBySuffix()
{
    QFETCH(QString, suffix);
    QFETCH(QString, prompt);
    QFETCH(bool, boxShown);
    ReferenceFileDlg sample(nullptr, QString());
    // State left by an earlier HEIC use.
    sample.label->setText(QStringLiteral("previous prompt"));
    sample.refe_CheckBox->hide();
    sample.label_2->hide();
    // A stale path, a ticked and enabled box and an enabled Repair, all of which Next must reset.
    sample.RefPath_Edit->setText(QStringLiteral("/old/sample.jpg"));
    sample.refe_CheckBox->setEnabled(true);
    sample.refe_CheckBox->setChecked(true);
    sample.RefRepairBtn->setEnabled(true);
    g_state.fileSuffix = suffix;

    // Allocated with new and watched by QPointer, since the intro deletes itself once its run
    // ends.
    QPointer<AdvancedRepairDlg> intro = new AdvancedRepairDlg(nullptr, QString(), &sample);
    intro->move(200, 100);
    QRect introGeometry;
    QString shownPrompt;
    QFont shownPromptFont;
    QWidget* shownFocus = nullptr;
    bool browseIsDefault = false;
    QPoint shownAt;
    bool sampleShown = false;
    // The outer callback sees the intro, records its geometry and clicks Next. The inner one,
    // armed before the click, catches the sample dialog that Next opens, records what the user
    // sees and rejects it.
    whenModal([&](QWidget* modal) {
        QCOMPARE(modal, intro.data());
        introGeometry = intro->geometry();
        whenModal([&](QWidget* inner) {
            sampleShown = inner == &sample;
            shownPrompt = sample.label->text();
            shownPromptFont = sample.label->font();
            shownFocus = sample.focusWidget();
            // Browse must be the default and Repair not, so Return opens the picker before any
            // sample exists.
            browseIsDefault = sample.RefBrowse_Btn->isDefault() && !sample.RefRepairBtn->isDefault();
            shownAt = sample.pos();
            sample.reject();
        });
        intro->NextBtn->click();
    });
    intro->exec();

    QVERIFY(intro.isNull()); // deleted once its run is over
    QVERIFY(sampleShown);
    // Next sets helpAdvanced, which init left at 0.
    QCOMPARE(g_state.helpAdvanced, 1);
    QCOMPARE(shownPrompt, prompt);
    // The prompt has its font from the start, not only once Browse is used;
    // with no sample chosen yet, the keys go to Browse.
    const QFont header = headerFont();
    QCOMPARE(shownPromptFont.family(), header.family());
    QCOMPARE(shownPromptFont.pointSize(), header.pointSize());
    QCOMPARE(shownPromptFont.weight(), header.weight());
    QCOMPARE(shownFocus, sample.RefBrowse_Btn);
    QVERIFY(browseIsDefault);
    QCOMPARE(!sample.refe_CheckBox->isHidden(), boxShown);
    QCOMPARE(!sample.label_2->isHidden(), boxShown);
    QVERIFY(sample.RefPath_Edit->toPlainText().isEmpty());
    QVERIFY(!sample.refe_CheckBox->isChecked());
    QVERIFY(!sample.refe_CheckBox->isEnabled());
    QVERIFY(!sample.RefRepairBtn->isEnabled());
    QCOMPARE(sample.RefRepairBtn->text(), QStringLiteral("Repair"));
    QWidget probe;
    probe.setFixedSize(sample.size());
    // The expected position comes from centring a widget of the sample dialog's size on the
    // intro's recorded geometry with CenterWidgetOnRect.
    CenterWidgetOnRect(&probe, introGeometry);
    QCOMPARE(shownAt, probe.pos());
}

void DialogSampleTest::introEndings_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("helpAdvanced");
    // Cancel and Escape both end the intro and reset helpAdvanced from 1 to 0.
    QTest::newRow("Cancel clears help flag") << false << 0;
    QTest::newRow("Escape cancels too") << true << 0;
}

void DialogSampleTest::introEndings()
{
    QFETCH(bool, escape);
    QFETCH(int, helpAdvanced);
    ReferenceFileDlg sample(nullptr, QString());
    g_state.helpAdvanced = 1;
    g_state.fileSuffix = QStringLiteral("jpg");
    QPointer<AdvancedRepairDlg> intro = new AdvancedRepairDlg(nullptr, QString(), &sample);
    whenModal([&](QWidget* modal) {
        QVERIFY(modal);
        // Escape goes to the intro itself, which rejects as QDialog does.
        if (escape)
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            intro->cancle->click();
    });
    intro->exec();
    QVERIFY(intro.isNull());
    // Only the Next step captions the sample dialog's Repair button.
    QVERIFY(sample.RefRepairBtn->text().isEmpty());
    QVERIFY(sample.isHidden());
    QCOMPARE(g_state.helpAdvanced, helpAdvanced);
}

void DialogSampleTest::nextAtScale125UsesItsRepairFaces()
{
    g_state.uiScale = 1.25f;
    ReferenceFileDlg sample(nullptr, QString());
    g_state.fileSuffix = QStringLiteral("jpeg");
    QPointer<AdvancedRepairDlg> intro = new AdvancedRepairDlg(nullptr, QString(), &sample);
    QCOMPARE(intro->size(), QSize(627, 343));
    whenModal([&](QWidget*) {
        // Next is clicked from the intro's run, and the sample dialog is rejected as soon as it is
        // modal.
        whenModal([&](QWidget*) { sample.reject(); });
        intro->NextBtn->click();
    });
    intro->exec();
    const QString sheet = sample.RefRepairBtn->styleSheet();
    // The 120-DPI set is the one for scale 1.25; both faces of Repair come from it.
    QVERIFY(sheet.contains(QLatin1String(":/images/120-DPI/Repair 1.png")));
    QVERIFY(sheet.contains(QLatin1String(":/images/120-DPI/Repair 2.png")));
    QCOMPARE(sample.size(), QSize(642, 290));
}

QTEST_MAIN(DialogSampleTest)
#include "tst_dialog_sample.moc"
