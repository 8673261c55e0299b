/*
 * Checks that dialogs built before a language switch, and never shown, take the new catalogue's
 * texts and the new layout flag's rectangles. It also checks that the stop question stays fully
 * readable in every language at each scale. switchToGerman sets the German layout, installs the
 * German catalogue into m_german and processes events. Expected texts are read with QTRY_COMPARE
 * because widgets change only once the language change event is delivered. cleanup removes
 * m_german and every translator the language table holds, so no language carries into the next
 * test.
 */
#include "advanced_repair_dlg.h"
#include "back_application_dlg.h"
#include "close_application_dlg.h"
#include "dialog_driver.h"
#include "engine/run/global_state.h"
#include "language_rows.h"
#include "language_table.h"
#include "reference_file_dlg.h"
#include "repair_finish_dialog.h"
#include "stop_dlg.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

// A language change while the program runs: the dialogs that the main
// window keeps hidden redo their texts from the new catalogue and their
// rectangles from the new language flag.
Q_DECLARE_METATYPE(LayoutLanguage)

class DialogLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void hiddenSampleDialogTakesGermanTextsAndLayout();
    void keptQuestionsTakeGermanTexts();
    void messageBoxReturnsToItsOwnTexts();
    void switchingBackRestoresEnglish();
    void everyLanguageRetextsTheKeptDialogs_data();
    void everyLanguageRetextsTheKeptDialogs();
    void stopQuestionFullyVisible_data();
    void stopQuestionFullyVisible();

private:
    void switchToGerman();
    // Installed only through switchToGerman or the German stop rows; cleanup must remove it before
    // the object is reused.
    QTranslator m_german;
};

void DialogLanguageTest::init()
{
    g_state.uiScale = 1.0f;
    setInterfaceLanguage(LayoutLanguage::English);
}

void DialogLanguageTest::cleanup()
{
    QCoreApplication::removeTranslator(&m_german);
    // Removing a translator that was never installed just returns false, so every pair is removed
    // without tracking which ones were installed.
    for (int type = 0; type < kLanguageCount; ++type) {
        QCoreApplication::removeTranslator(FindLanguage(type)->toolkitTranslator);
        QCoreApplication::removeTranslator(FindLanguage(type)->applicationTranslator);
    }
    QCoreApplication::processEvents();
}

void DialogLanguageTest::switchToGerman()
{
    setInterfaceLanguage(LayoutLanguage::German);
    QVERIFY(installGerman(m_german));
    QCoreApplication::processEvents();
}

void DialogLanguageTest::hiddenSampleDialogTakesGermanTextsAndLayout()
{
    ReferenceFileDlg sample(nullptr, QString());
    sample.label->setText(QStringLiteral("Add a sample HEIC:"));
    QCOMPARE(sample.RefBrowse_Btn->text(), QStringLiteral("Browse"));
    // 351 is label_2's width in the English layout; the German one widens it to 401.
    QCOMPARE(sample.label_2->width(), 351);
    QVERIFY(sample.isHidden());

    switchToGerman();
    QTRY_COMPARE(sample.RefBrowse_Btn->text(), QStringLiteral("Durchsuchen"));
    QCOMPARE(sample.cancle->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(sample.label_2->text(), QStringLiteral("Auf alle JPEG-Dateien desselben Formats anwenden."));
    // The form's prompt comes back, in German.
    QVERIFY(sample.label->text().contains(QStringLiteral("Beispiel-JPEG hinzufügen:")));
    // The German layout places label_2 at (55,140), 401 by 27, which is 50 pixels wider than in
    // English.
    QCOMPARE(sample.label_2->geometry(), QRect(55, 140, 401, 27));
    QVERIFY(sample.isHidden());
}

void DialogLanguageTest::keptQuestionsTakeGermanTexts()
{
    QWidget owner;
    StopDlg stop(&owner);
    CloseApplicationDlg exit(&owner);
    BackApplicationDlg back(&owner);
    // The German layout moves the stop question 10 pixels down and grows it from 41 to 55 high.
    QCOMPARE(stop.label_2->geometry(), QRect(130, 30, 301, 41));

    switchToGerman();
    QTRY_COMPARE(stop.label_8->text(), QStringLiteral("Reparatur anhalten"));
    QCOMPARE(stop.OkBtn_2->text(), QStringLiteral("Ja"));
    QCOMPARE(stop.OkBtn->text(), QStringLiteral("Nein"));
    QCOMPARE(stop.label_2->geometry(), QRect(130, 40, 301, 55));
    QTRY_COMPARE(exit.label_2->text(), QStringLiteral("Möchten Sie das Programm wirklich beenden?"));
    QCOMPARE(exit.label_8->text(), QStringLiteral("Beenden"));
    QTRY_COMPARE(back.label_8->text(), QStringLiteral("Zurück"));
    // The German back question is split over two lines by a newline.
    QVERIFY(back.label_2->text().contains(QLatin1Char('\n')));
}

void DialogLanguageTest::messageBoxReturnsToItsOwnTexts()
{
    QWidget owner;
    repairFinishDialog box(&owner);
    // Texts from an earlier use are set, so the check shows that the box returns to its own texts
    // instead of translating these.
    box.label_8->setText(QStringLiteral("Already added files"));
    box.repairedLabl->setText(QStringLiteral("a.jpg\nFile name already added to list."));

    switchToGerman();
    QTRY_COMPARE(box.label_8->text(), QStringLiteral("Reparatur abgeschlossen"));
    QVERIFY(box.repairedLabl->text().isEmpty());
    QVERIFY(!box.label_2->pixmap(Qt::ReturnByValue).isNull()); // the icon stays
    QCOMPARE(box.repairedLabl->geometry(), QRect(110, 38, 349, 89));
}

void DialogLanguageTest::switchingBackRestoresEnglish()
{
    ReferenceFileDlg sample(nullptr, QString());
    switchToGerman();
    QTRY_COMPARE(sample.RefBrowse_Btn->text(), QStringLiteral("Durchsuchen"));

    // The layout switches to Dutch before the German catalogue goes. With no catalogue left,
    // Browse falls back to its English source text, and label_2 is back to the 351 width.
    setInterfaceLanguage(LayoutLanguage::Dutch);
    QCoreApplication::removeTranslator(&m_german);
    QTRY_COMPARE(sample.RefBrowse_Btn->text(), QStringLiteral("Browse"));
    QCOMPARE(sample.label_2->width(), 351);
}

void DialogLanguageTest::everyLanguageRetextsTheKeptDialogs_data()
{
    addLanguageRows();
}

void DialogLanguageTest::everyLanguageRetextsTheKeptDialogs()
{
    QFETCH(int, type);
    QFETCH(QString, exitQuestion);
    QWidget owner;
    StopDlg stop(&owner);
    CloseApplicationDlg exit(&owner);
    BackApplicationDlg back(&owner);
    ReferenceFileDlg sample(nullptr, QString());

    useBuiltCatalogues();
    SetLanguageFlags(type);
    // The row's flag and catalogue apply to all four dialogs at once; the exit text is awaited
    // first because the change reaches them through events.
    InstallLanguage(*FindLanguage(type));
    QTRY_COMPARE(exit.label_2->text(), exitQuestion);
    if (type == 0)
        return;
    // Each pair holds a shown text and its English source; the expected result is an empty string.
    QCOMPARE(untranslatedSamples({{stop.label_8->text(), QStringLiteral("Stop Repair")},
                                  {stop.OkBtn_2->text(), QStringLiteral("Yes")},
                                  {exit.label_8->text(), QStringLiteral("Exit")},
                                  {back.label_8->text(), QStringLiteral("Back")},
                                  {sample.RefBrowse_Btn->text(), QStringLiteral("Browse")},
                                  {sample.label_2->text(), QStringLiteral("Apply to all JPEG of same format.")}}),
             QString());
}

void DialogLanguageTest::stopQuestionFullyVisible_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<LayoutLanguage>("language");
    using L = LayoutLanguage;
    const struct {
        const char* name;
        LayoutLanguage language;
    } languages[] = {{"English", L::English}, {"German", L::German},   {"French", L::French},
                     {"Italian", L::Italian}, {"Spanish", L::Spanish}, {"Chinese", L::Chinese},
                     {"Japanese", L::Japanese}, {"Korean", L::Korean}, {"Dutch", L::Dutch},
                     {"Brazil", L::Brazil},   {"Hindi", L::Hindi}};
    // Eleven languages at three scales give 33 rows, named like "German 1.25".
    for (const float scale : {1.0f, 1.25f, 1.5f}) {
        for (const auto& entry : languages)
            QTest::addRow("%s %.2f", entry.name, double(scale)) << scale << entry.language;
    }
}

// The stop question as the user sees it: shown, its text fits its label at
// the font size the interface scale gives the program, and no widget stacked
// above it covers any of the text.
void DialogLanguageTest::stopQuestionFullyVisible()
{
    QFETCH(float, scale);
    QFETCH(LayoutLanguage, language);
    g_state.uiScale = scale;
    setInterfaceLanguage(language);
    // Only German has its catalogue installed here, and only its question text is compared.
    if (language == LayoutLanguage::German)
        QVERIFY(installGerman(m_german));
    QWidget owner;
    StopDlg stop(&owner);
    stop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stop));
    QLabel* question = stop.label_2;
    QVERIFY(question->isVisible());
    if (language == LayoutLanguage::German)
        QCOMPARE(question->text(), QStringLiteral("Möchten Sie den laufenden Vorgang anhalten?"));

    QFont font = question->font();
    // The label's font is scaled by hand to the size the program draws at this scale; for example,
    // 10 points at scale 1.25 becomes 12.5.
    font.setPointSizeF(font.pointSizeF() * double(scale));
    const QRect area = question->contentsRect();
    // Alignment and word wrap go into the flags, so the text is measured where and how the label
    // draws it, wrapped at the label width.
    const int flags = int(question->alignment()) | (question->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect text = QFontMetrics(font).boundingRect(area, flags, question->text());
    // Containment fails both when the text is larger than the contents rectangle and when
    // alignment pushes it past an edge.
    QVERIFY2(area.contains(text), qPrintable(QStringLiteral("text %1x%2 at (%3,%4) in a label of %5x%6")
                                                 .arg(text.width()).arg(text.height()).arg(text.x()).arg(text.y())
                                                 .arg(area.width()).arg(area.height())));

    const QRect onPanel = text.translated(question->pos());
    const QObjectList siblings = question->parentWidget()->children();
    // Siblings later in the parent's child list are drawn above the label, so only those are
    // checked; hidden ones cover nothing.
    for (int i = siblings.indexOf(question) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<QWidget*>(siblings[i]);
        if (above && above->isVisible())
            QVERIFY2(!above->geometry().intersects(onPanel), qPrintable(above->objectName()));
    }
}

QTEST_MAIN(DialogLanguageTest)
#include "tst_dialog_language.moc"
