/*
 * Shows the end-of-repair message box: a frameless dialog whose title and picture follow one of
 * three outcomes (complete, stopped, failed), plus a free function that reuses the same box for
 * any titled information message. The constructor builds the form, lays it out for the current
 * language and sets the completion mark. ShowAsStopped and ShowAsFailed record the outcome, swap
 * in the neutral picture and re-apply the title. A language change re-translates the form, then
 * puts back the outcome's title and the language's geometry, so an outcome set earlier survives
 * it.
 */
#include "repair_finish_dialog.h"

#include "dialog_layouts.h"
#include "engine/run/global_state.h"
#include "keyboard_answers.h"
#include "window_frame.h"

#include <QPixmap>
#include <QRegion>

namespace {
const int kStripWidth = 498;

// The neutral picture of a message that tells neither of a success nor of a
// failure.
void showInformationPicture(QLabel* picture)
{
    // Cleared first so that, when the scale has no image set, the label shows no picture rather
    // than the one it had.
    picture->clear();
    const QString folder = imageSetFolder(g_state.uiScale);
    if (!folder.isEmpty())
        showPictureFitted(picture, QPixmap(folder + QLatin1String("info.png")));
}
} // namespace

repairFinishDialog::repairFinishDialog(QWidget* parent)
    : FramelessDialog(parent, kStripWidth)
{
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_geometry.size = QSize(498, 174);
    SetLanguageGeometry();

    label_3->setStyleSheet(QLatin1String(kPanelStyle));
    frame->setStyleSheet(QLatin1String(kPanelStyle));
    lower_barlabel->setStyleSheet(QLatin1String(kWhiteStyle));
    label_2->clear();

    const QString folder = imageSetFolder(g_state.uiScale);
    if (!folder.isEmpty()) {
        // With an image set, the plain panel style given to label_3 above is replaced by the title
        // icon.
        label_3->setStyleSheet(imageStyle(QLatin1String(kTitleIconStyle)));
        OkBtn->setStyleSheet(imageStyle(QStringLiteral(
            "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/OK- Normal.png)}")));
        showPictureFitted(label_2, QPixmap(folder + QLatin1String("Mark.png")));
    }
    // applyTexts chooses the title from m_outcome; ShowAsStopped and ShowAsFailed call it again
    // after changing the outcome.
    applyTexts();
    connect(OkBtn, SIGNAL(clicked()), this, SLOT(OnOK()));
    setKeyboardAnswers(this, OkBtn, nullptr, {OkBtn});
}

repairFinishDialog::~repairFinishDialog() = default;

void repairFinishDialog::applyTexts()
{
    // Any outcome other than Stopped or Failed gets the completion title.
    const QString title = m_outcome == Outcome::Stopped  ? tr("Repair Stopped")
                          : m_outcome == Outcome::Failed ? tr("Repair Failed")
                                                         : tr("Repair Complete");
    applyHeaderLook(label_8, title);
    OkBtn->setFont(headerFont());
    OkBtn->setText(tr("OK"));
}

void repairFinishDialog::SetLanguageGeometry()
{
    m_geometry = repairFinishLayout(layoutLanguage());
    applyDialogLayout(this, m_geometry);
}

void repairFinishDialog::ShowAsStopped()
{
    showOutcome(Outcome::Stopped);
}

void repairFinishDialog::ShowAsFailed()
{
    showOutcome(Outcome::Failed);
}

void repairFinishDialog::showOutcome(Outcome outcome)
{
    // Stored before applyTexts so the title follows it, and kept for later language changes.
    m_outcome = outcome;
    showInformationPicture(label_2);
    applyTexts();
}

void repairFinishDialog::OnOK()
{
    close();
}

void repairFinishDialog::resizeEvent(QResizeEvent*)
{
    setMask(QRegion(rect()));
}

void repairFinishDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Re-translating resets the form's texts, so applyTexts runs after it to put back the
        // outcome's title and the fonts.
        retranslateUi(this);
        applyTexts();
        SetLanguageGeometry();
    }
    QWidget::changeEvent(event);
}

void ShowInformation(QWidget* parent, const QString& title, const QString& message)
{
    // The parent is dereferenced below for centring, so it must not be null; exec blocks until the
    // box closes, and the stack object is destroyed on return.
    repairFinishDialog box(parent);
    box.repairedLabl->setText(message);
    box.label_8->setText(title);
    // The neutral picture replaces the completion mark the constructor set.
    showInformationPicture(box.label_2);
    CenterWidgetOnRect(&box, parent->geometry());
    box.exec();
}
