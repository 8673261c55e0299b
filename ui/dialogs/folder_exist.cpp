/*
 * Asks what to do when the folder for saving already exists: rename it to a proposed name,
 * overwrite it, or cancel. The answer is left in g_state's folderRename, overwriteFolder and
 * folderCancel flags, and a rename also puts the edited name in g_state.saveFolderName before the
 * dialog closes. Each showing proposes a fresh name, and the frameless window is dragged by its
 * surface with the shared drag helpers.
 */
#include "folder_exist.h"

#include "engine/run/global_state.h"
#include "keyboard_answers.h"
#include "save_dialog_layouts.h"
#include "save_names.h"
#include "surface_drag.h"

#include <QFileInfo>

FolderExist::FolderExist()
    : QDialog(nullptr), m_dragOffset(0, 0)
{
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    SetLanguageGeometry();
    applyHeader();
    lower_barlabel->setStyleSheet(QLatin1String(kWhiteStyle));
    applyImageStyle(label_3, QStringLiteral("border-image:url(:/images/96-DPI/24.png);"));

    // These two flags start at 0 when the dialog is built.
    g_state.folderCancel = 0;
    g_state.folderRename = 0;

    connect(RenameBtn, SIGNAL(clicked()), this, SLOT(RenameProc()));
    connect(OverwriteBtn, SIGNAL(clicked()), this, SLOT(OverWriteProc()));
    connect(CancelBtn, SIGNAL(clicked()), this, SLOT(CancelProc()));
    setKeyboardAnswers(this, RenameBtn, CancelBtn, {RenameBtn, OverwriteBtn, CancelBtn, RenameToText});
}

FolderExist::~FolderExist() = default;

void FolderExist::applyHeader()
{
    applyHeaderLook(label_8, tr("Folder Exists"));
}

void FolderExist::ProposeFolderName()
{
    FolderNameTxt->setText(g_state.saveFolderName);
    // A plain file of a candidate's name does not block it; only a folder
    // does.
    quint16 counter = 0;
    QString name;
    do {
        ++counter;
        name = copyName(counter, g_state.saveFolderName);
    } while (QFileInfo(g_state.saveParentFolder + QLatin1String("//") + name + QLatin1String("//")).isDir());
    RenameToText->setText(name);
}

void FolderExist::SetLanguageGeometry()
{
    m_rects = folderExistLayout(layoutLanguage());
    m_rects.size = QSize(m_baseWidth, m_baseHeight);
    applyDialogLayout(this, m_rects);
}

void FolderExist::showEvent(QShowEvent* event)
{
    ProposeFolderName();
    RenameBtn->setFocus();
    QDialog::showEvent(event);
}

void FolderExist::RenameProc()
{
    g_state.folderRename = 1;
    // The name in the edit box, possibly changed by the user, becomes the folder name for the
    // save.
    g_state.saveFolderName = RenameToText->text();
    close();
}

void FolderExist::OverWriteProc()
{
    // Overwrite clears folderRename, so a rename chosen on an earlier showing does not carry over.
    g_state.folderRename = 0;
    g_state.overwriteFolder = 1;
    close();
}

void FolderExist::CancelProc()
{
    g_state.folderCancel = 1;
    close();
}

void FolderExist::mousePressEvent(QMouseEvent* event)
{
    beginSurfaceDrag(this, event, m_dragging, m_dragOffset);
}

void FolderExist::mouseMoveEvent(QMouseEvent* event)
{
    followSurfaceDrag(this, event, m_dragOffset);
}

void FolderExist::mouseReleaseEvent(QMouseEvent* event)
{
    endSurfaceDrag(this, event, m_dragging, m_dragOffset);
}

void FolderExist::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        applyHeader();
        SetLanguageGeometry();
    }
    QDialog::changeEvent(event);
}
