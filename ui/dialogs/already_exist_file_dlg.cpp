/*
 * Asks what to do when a file being saved already exists: rename, overwrite or skip, for this file
 * or, when the All buttons show, for all of them. Each showing clears the six answer flags in
 * g_state and proposes a free name. Each button sets its flag (Rename also stores the edited name)
 * and closes, and the caller reads the flags afterwards. The buttons are laid out in two columns
 * measured for their font. The frameless window is dragged by its surface through the shared drag
 * helpers, which share m_dragging and m_dragOffset across press, move and release.
 */
#include "already_exist_file_dlg.h"

#include "button_columns.h"
#include "engine/run/global_state.h"
#include "keyboard_answers.h"
#include "save_dialog_layouts.h"
#include "save_names.h"
#include "surface_drag.h"
#include "ui_alreadyexistfiledlg.h"

#include <QFileInfo>
#include <QKeyEvent>

namespace {

// At 96 DPI: the margin right of the last column of buttons, the narrowest
// button, the room beside a button's text and the least gap between columns.
const int kEdgeMargin = 14;
const int kButtonWidth = 101;
const int kTextPadding = 24;
const int kColumnGap = 8;

} // namespace

AlreadyExistFileDlg::AlreadyExistFileDlg(QWidget* parent)
    : QDialog(parent), m_ui(new Ui_AlreadyExistFileDlg), m_dragOffset(0, 0)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The answers' font is set before their columns are measured for it.
    for (QPushButton* button : {m_ui->RenameBtn, m_ui->OverwriteBtn, m_ui->SkipBtn, m_ui->RenameAllBtn,
                                m_ui->OverwriteAllBtn, m_ui->SkipAllBtn})
        button->setFont(bodyFont());
    SetLanguageGeometry();
    applyHeader();
    m_ui->lower_barlabel->setStyleSheet(QLatin1String(kWhiteStyle));
    applyImageStyle(m_ui->label_3, QStringLiteral("border-image:url(:/images/96-DPI/24.png);"));

    connect(m_ui->RenameBtn, SIGNAL(clicked()), this, SLOT(OnRenameButton()));
    connect(m_ui->OverwriteBtn, SIGNAL(clicked()), this, SLOT(OnWriteButton()));
    connect(m_ui->SkipBtn, SIGNAL(clicked()), this, SLOT(OnSkipButton()));
    connect(m_ui->RenameAllBtn, SIGNAL(clicked()), this, SLOT(OnRenameAllButton()));
    connect(m_ui->OverwriteAllBtn, SIGNAL(clicked()), this, SLOT(OnOverwriteAllButton()));
    connect(m_ui->SkipAllBtn, SIGNAL(clicked()), this, SLOT(OnSkipAllButton()));
    setKeyboardAnswers(this, m_ui->RenameBtn, nullptr,
                       {m_ui->RenameBtn, m_ui->OverwriteBtn, m_ui->SkipBtn, m_ui->RenameAllBtn, m_ui->OverwriteAllBtn,
                        m_ui->SkipAllBtn, m_ui->RenameFileText});
}

AlreadyExistFileDlg::~AlreadyExistFileDlg()
{
    // m_ui was created with new in the constructor and is owned by the dialog alone.
    delete m_ui;
}

void AlreadyExistFileDlg::applyHeader()
{
    applyHeaderLook(m_ui->label_8, tr("File Exists"));
}

void AlreadyExistFileDlg::ProposeNewName()
{
    const QString name = g_state.saveFileName;
    m_ui->FileNameText->setText(name);

    // The clash is checked in the subfolder chosen from the name and suffix under the save root,
    // not in the root itself.
    const QString folder = g_state.saveRoot + saveSubfolder(name, g_state.fileSuffix);
    QString proposal = name;
    // When the name is still free, the proposal is the name unchanged.
    if (QFileInfo::exists(folder + name)) {
        // Step over "Copy(N)_" names taken by earlier saves, so that Rename
        // always names a free file.
        do {
            // The counter lives in g_state, so numbers keep rising across clashes. For example,
            // with the counter at 0 and copies 1 and 2 already on disk, the loop stops at 3.
            ++g_state.copyCounter;
            proposal = copyName(g_state.copyCounter, name);
        } while (QFileInfo::exists(folder + proposal));
    }
    m_ui->RenameFileText->setText(proposal);

    // When g_state.resultIndex is 1, only the single-file column of answers shows.
    const bool single = g_state.resultIndex == 1;
    for (QPushButton* button : {m_ui->RenameAllBtn, m_ui->OverwriteAllBtn, m_ui->SkipAllBtn})
        button->setVisible(!single);
}

void AlreadyExistFileDlg::SetLanguageGeometry()
{
    m_rects = alreadyExistFileLayout(layoutLanguage());
    // The table's size is replaced by the base width and height before applyDialogLayout scales
    // it.
    m_rects.size = QSize(m_baseWidth, m_baseHeight);
    applyDialogLayout(this, m_rects);
    const float scale = g_state.uiScale;
    // The columns span from label_2's left edge to the width less the margin. At scale 1.25 the
    // margin is 17 (17.5 truncated), the button 126, the padding 30 and the gap 10.
    placeButtonColumns({{m_ui->RenameBtn, m_ui->OverwriteBtn, m_ui->SkipBtn},
                        {m_ui->RenameAllBtn, m_ui->OverwriteAllBtn, m_ui->SkipAllBtn}},
                       {m_ui->label_2->x(), width() - scaledLength(kEdgeMargin, scale),
                        scaledLength(kButtonWidth, scale), scaledLength(kTextPadding, scale),
                        scaledLength(kColumnGap, scale)});
}

void AlreadyExistFileDlg::showEvent(QShowEvent* event)
{
    // All flags are cleared on each showing, so an answer to an earlier clash is never read again.
    // A close without a button leaves all six at 0.
    g_state.overwriteThis = 0;
    g_state.renameThis = 0;
    g_state.skipThis = 0;
    g_state.overwriteAll = 0;
    g_state.renameAll = 0;
    g_state.skipAll = 0;
    ProposeNewName();
    m_ui->RenameBtn->setFocus();
    QDialog::showEvent(event);
}

// Escape answers as Skip All (also when only Skip is shown, where the two
// are one), so one key ends a save of many clashes.
void AlreadyExistFileDlg::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape is taken; Escape with a modifier goes to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_ui->SkipAllBtn->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AlreadyExistFileDlg::OnOverwriteAllButton()
{
    g_state.overwriteAll = 1;
    close();
}

void AlreadyExistFileDlg::OnRenameAllButton()
{
    g_state.renameAll = 1;
    close();
}

void AlreadyExistFileDlg::OnRenameButton()
{
    // The rename text is read as the user may have edited it, not as it was proposed.
    g_state.renamedFileName = m_ui->RenameFileText->text();
    g_state.renameThis = 1;
    close();
}

void AlreadyExistFileDlg::OnSkipAllButton()
{
    g_state.skipAll = 1;
    // Skip All also sets skipThis, so the file at hand is skipped along with the rest.
    g_state.skipThis = 1;
    close();
}

void AlreadyExistFileDlg::OnSkipButton()
{
    g_state.skipThis = 1;
    close();
}

void AlreadyExistFileDlg::OnWriteButton()
{
    g_state.overwriteThis = 1;
    close();
}

void AlreadyExistFileDlg::mousePressEvent(QMouseEvent* event)
{
    beginSurfaceDrag(this, event, m_dragging, m_dragOffset);
}

void AlreadyExistFileDlg::mouseMoveEvent(QMouseEvent* event)
{
    followSurfaceDrag(this, event, m_dragOffset);
}

void AlreadyExistFileDlg::mouseReleaseEvent(QMouseEvent* event)
{
    endSurfaceDrag(this, event, m_dragging, m_dragOffset);
}

void AlreadyExistFileDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Texts are re-translated first, then the columns are re-measured, because translated
        // texts change their widths.
        m_ui->retranslateUi(this);
        applyHeader();
        SetLanguageGeometry();
    }
    QDialog::changeEvent(event);
}
