/*
 * Shows the message after a save: a frameless box with a fixed heading and sentence, an OK button
 * and a link that opens the folder the images went to. The constructor stores that folder in the
 * shared g_state.dialogPath, and ShowDestPath reads it back from there when the link is clicked,
 * so any later write to dialogPath changes which folder the link opens. SetLanguageGeometry lays
 * the box out for the language and places the link against the sentence; it runs again, after the
 * texts, on each language change. OK resets the shared copy counter before closing.
 */
#include "saving_finish_dlg.h"

#include "engine/run/global_state.h"
#include "keyboard_answers.h"
#include "link_line.h"
#include "save_dialog_layouts.h"
#include "shell_open.h"

#include <QPixmap>
#include <QRegion>

namespace {
const int kStripWidth = 498;
// The right end of the link's sentence and the top of the lower bar, at 96 DPI.
const int kSentenceRight = 480;
const int kLowerBarTop = 135;
} // namespace

SavingFinishDlg::SavingFinishDlg(QWidget* parent, QString savedFolder)
    : FramelessDialog(parent, kStripWidth)
{
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_geometry.size = QSize(498, 174);
    SetLanguageGeometry();

    label_3->setStyleSheet(QLatin1String(kPanelStyle));
    frame->setStyleSheet(QLatin1String(kPanelStyle));

    const QString folder = imageSetFolder(g_state.uiScale);
    if (!folder.isEmpty()) {
        label_3->setStyleSheet(imageStyle(QLatin1String(kTitleIconStyle)));
        OkBtn->setStyleSheet(imageStyle(QStringLiteral(
            "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/OK- Normal.png)}"
            "QPushButton:hover { border-image: url(:/images/96-DPI/OK- Hot.png);}"
            "QPushButton:pressed { border-image: url(:/images/96-DPI/OK- Hot.png);}")));
        // The small logo takes the picture label only when the scale has an image set.
        showPictureFitted(label_2, QPixmap(folder + QLatin1String("logo_small.png")));
    }
    applyTexts();
    connect(OkBtn, SIGNAL(clicked()), this, SLOT(OnOK()));
    // Applied to the whole dialog after the panel and button styles above.
    setStyleSheet(QStringLiteral("background-color: midlight;"));
    // Kept in the shared state rather than a member; ShowDestPath opens whatever it holds at click
    // time.
    g_state.dialogPath = savedFolder;
    ViewSavedFiles->setStyleSheet(QStringLiteral("border:none"));
    connect(ViewSavedFiles, SIGNAL(clicked()), this, SLOT(ShowDestPath()));
    // The link joins OK among the keyboard-answer buttons.
    setKeyboardAnswers(this, OkBtn, nullptr, {OkBtn, ViewSavedFiles});
    keepFocusOnClick(ViewSavedFiles);
}

SavingFinishDlg::~SavingFinishDlg() = default;

void SavingFinishDlg::applyTexts()
{
    // Re-run on each language change, so the heading, sentence and OK text follow the new
    // language.
    applyHeaderLook(label_8, tr("Saving Complete"));
    lower_barlabel->setStyleSheet(QLatin1String(kWhiteStyle));
    label_5->setFont(headerFont());
    label_5->setText(tr("Image(s) saved successfully."));
    OkBtn->setFont(headerFont());
    OkBtn->setText(tr("OK"));
}

void SavingFinishDlg::SetLanguageGeometry()
{
    m_geometry = savingFinishLayout(layoutLanguage());
    applyDialogLayout(this, m_geometry);
    const float scale = g_state.uiScale;
    // The Japanese, Chinese and Korean sentences go on from the link's word.
    const LayoutLanguage language = layoutLanguage();
    // Joined languages put the link's word directly against the sentence; all others get a space
    // between them.
    const bool joined = language == LayoutLanguage::Japanese || language == LayoutLanguage::Chinese ||
                        language == LayoutLanguage::Korean;
    // Both limits are 96-DPI lengths scaled by the current UI scale, so the link line keeps its
    // place at any scale.
    placeLinkLine(ViewSavedFiles, label_4, label_5, scaledLength(kSentenceRight, scale),
                  scaledLength(kLowerBarTop, scale), joined ? LinkJoin::Direct : LinkJoin::Space);
}

void SavingFinishDlg::OnOK()
{
    // The "Copy(N)_" numbering of the save prompts starts again with the
    // next save only once the user has confirmed this one.
    g_state.copyCounter = 0;
    close();
}

void SavingFinishDlg::ShowDestPath()
{
    // Opens the path stored in the shared state, which the constructor set to the saved folder.
    platform::openInShell(g_state.dialogPath);
}

void SavingFinishDlg::resizeEvent(QResizeEvent*)
{
    // The mask covers the whole rectangle, so after each resize the frameless window stays fully
    // shown and clickable.
    setMask(QRegion(rect()));
}

void SavingFinishDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The geometry is re-applied after the texts so the link is placed against the translated
        // labels.
        retranslateUi(this);
        applyTexts();
        SetLanguageGeometry();
    }
    QWidget::changeEvent(event);
}
