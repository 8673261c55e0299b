/*
 * First step of the advanced repair: a frameless splash-style dialog whose Next button hides it
 * and hands over to the sample-file dialog given to the constructor. Before that dialog runs
 * modally, prepareSampleDialog resets its path, check box and Repair button and fits its prompt to
 * the failed file's suffix in g_state. Next leaves g_state.helpAdvanced at 1 and Cancel leaves it
 * at 0, for the caller to read. A language change re-translates the texts and re-applies the
 * layout for that language.
 */
#include "advanced_repair_dlg.h"

#include "dialog_layouts.h"
#include "engine/run/global_state.h"
#include "keyboard_answers.h"
#include "reference_file_dlg.h"
#include "window_frame.h"

#include <QPalette>

namespace {

const int kStripWidth = 500;

// All three colour groups are set, so the text stays white over the button image when the window
// is inactive or the button is disabled.
void paintButtonTextWhite(QPushButton* button)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::white);
    button->setPalette(palette);
}

} // namespace

AdvancedRepairDlg::AdvancedRepairDlg(BrowseRepairDlg* owner, QString path, ReferenceFileDlg* next)
    : FramelessDialog(nullptr, kStripWidth), m_sampleDialog(next)
{
    Q_UNUSED(owner);
    setupUi(this);
    setWindowFlags(Qt::SplashScreen);
    // Nothing refers to the dialog once its run is over; exec() deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    m_geometry.size = QSize(502, 275);
    SetLanguageGeometry();
    // The caller's path goes into the shared state. The ReferenceFileDlg constructor writes the
    // same field.
    g_state.dialogPath = path;

    connect(NextBtn, SIGNAL(clicked()), this, SLOT(OnclickedNextDialog()));
    connect(cancle, SIGNAL(clicked()), this, SLOT(OnCancle()));
    setKeyboardAnswers(this, NextBtn, cancle, {NextBtn, cancle});

    frame->setStyleSheet(QLatin1String(kPanelStyle));
    label_4->setStyleSheet(QLatin1String(kPanelStyle));
    applyImageStyle(label_4, QLatin1String(kTitleIconStyle));
    // Sheets are written for the 96-DPI folder. applyImageStyle swaps in the folder of the current
    // scale.
    applyImageStyle(label_2, QStringLiteral("border-image:url(:/images/96-DPI/Advance-repair-updated-icon.png);"));
    applyImageStyle(NextBtn, QStringLiteral(
        "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/next.png)}"));
    applyImageStyle(cancle, QStringLiteral(
        "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Cancel - Hot.png)}"));

    paintButtonTextWhite(NextBtn);
    NextBtn->setFont(headerFont());
    NextBtn->setText(tr("Next"));
    cancle->setFont(headerFont());
    cancle->setText(tr("Cancel"));
    label_3->setStyleSheet(QLatin1String(kWhiteStyle));
    applyTexts();
}

AdvancedRepairDlg::~AdvancedRepairDlg() = default;

void AdvancedRepairDlg::applyTexts()
{
    applyHeaderLook(label_8, tr("Pictavo "));
}

void AdvancedRepairDlg::SetLanguageGeometry()
{
    // Replaces the whole geometry, its size included, with the table of the current language.
    m_geometry = advancedRepairLayout(layoutLanguage());
    applyDialogLayout(this, m_geometry);
}

void AdvancedRepairDlg::prepareSampleDialog()
{
    // The sample dialog is reused between runs. Its path, check box and Repair button are reset so
    // that each Next starts with no sample, and Repair stays off until one is browsed.
    ReferenceFileDlg* sample = m_sampleDialog;
    sample->RefPath_Edit->clear();
    sample->refe_CheckBox->setChecked(false);
    sample->refe_CheckBox->setEnabled(false);
    sample->RefRepairBtn->setEnabled(false);

    // The second image is the face of the disabled Repair button, which shows until a sample is
    // picked.
    applyImageStyle(sample->RefRepairBtn, QStringLiteral(
        "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Repair 1.png)}"
        "QPushButton:disabled { border-image: url(:/images/96-DPI/Repair 2.png);}"));
    paintButtonTextWhite(sample->RefRepairBtn);
    sample->RefRepairBtn->setFont(headerFont());
    sample->RefRepairBtn->setText(tr("Repair"));

    // The suffix is compared in upper case, so "jpg" or "Heif" match too. Any other suffix leaves
    // the prompt text as it was.
    const QString suffix = g_state.fileSuffix.toUpper();
    if (suffix == QLatin1String("JPG") || suffix == QLatin1String("JPEG")) {
        sample->label->setText(tr("Add a sample JPEG:"));
        // The apply-to-all box is shown but stays disabled until a JPEG sample is chosen;
        // OnBrowseRefrenceFile enables it.
        sample->refe_CheckBox->setEnabled(false);
        sample->refe_CheckBox->show();
        sample->label_2->show();
    } else if (suffix == QLatin1String("HEIC") || suffix == QLatin1String("HEIF")) {
        // A HEIC sample offers no apply-to-all choice, so the box and its caption are hidden.
        sample->refe_CheckBox->hide();
        sample->label_2->hide();
        sample->label->setText(tr("Add a sample HEIC:"));
    }
}

void AdvancedRepairDlg::OnclickedNextDialog()
{
    // The dialog hides rather than closes: with WA_DeleteOnClose, closing would delete it while
    // the sample dialog still runs.
    hide();
    // The flag is set before the null check, so Next counts as accepted even when no sample dialog
    // was given.
    g_state.helpAdvanced = 1;
    if (!m_sampleDialog)
        return;
    prepareSampleDialog();
    // The sample dialog is centred over this one. exec() blocks until it closes.
    CenterWidgetOnRect(m_sampleDialog, geometry());
    m_sampleDialog->exec();
}

void AdvancedRepairDlg::OnCancle()
{
    close();
    g_state.helpAdvanced = 0;
}

void AdvancedRepairDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        applyTexts();
        SetLanguageGeometry();
    }
    QWidget::changeEvent(event);
}
