/*
 * Slots that drive the repair progress page and the stop prompt. OnSetProgressBarValue resets the
 * bar to a new range, OnSetOverAllProgress and its One variant move it, and OnShowProgresslabel
 * shows the current file and percentage texts. OnShowProgress disables the results controls while
 * the run lasts, and the small On… slots enable them again one by one. StopProcess shows m_stopDlg
 * modally; OnStopProcess sets g_state.stopRequested and closes it, while OnRunProcess closes it
 * without setting the flag.
 */
#include "browse_repair_dlg.h"

#include "engine/run/global_state.h"
#include "my_tree_widget.h"
#include "stop_dlg.h"
#include "window_frame.h"

namespace {

QFont progressFont()
{
    return QFont(QStringLiteral("Segoe UI Semibold"), 10, 75);
}

void setWhiteButtonText(QPushButton* button)
{
    // A default palette with only the button text set to white.
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::ButtonText, QBrush(Qt::white, Qt::SolidPattern));
    button->setPalette(palette);
}

} // namespace

void BrowseRepairDlg::DisplaySavedItems()
{
    // Records in g_state that the results page has been shown.
    g_state.resultsPageShown = 1;
    frame->hide();
    Preview_Label->show();
    frame2->show();
    SaveRepairBtn->hide();
    StopRepairProcessBtn->show();
    StopRepairProcessBtn->setEnabled(true);
}

void BrowseRepairDlg::OnShowlabel()
{
    const QFont font = progressFont();
    for (QLabel* label : {label_RepairFileName, Percnt_Label}) {
        label->show();
        label->setFont(font);
        label->setText(QString());
    }
    for (QPushButton* button : {StopRepairProcessBtn, SaveRepairBtn}) {
        setWhiteButtonText(button);
        button->setFont(font);
    }
    StopRepairProcessBtn->setText(tr("Stop"));
    SaveRepairBtn->setText(tr("Save Repaired Files"));
}

void BrowseRepairDlg::OnShowProgress()
{
    label_RepairFileName->hide();
    Percnt_Label->hide();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_repairTree, ShowLabl, ThumbChkbx, SelectAll_labl,
                                                          checkBox1_2, UpdateBtn, UpdateBtn_2})
        widget->setEnabled(false);
}

void BrowseRepairDlg::OnSetProgressBarValue(uint range)
{
    progressBar->reset();
    progressBar->setValue(0);
    // The range is set after the reset; a range of 0 makes minimum and maximum both 0, which shows
    // a busy indicator.
    progressBar->setRange(0, int(range));
}

void BrowseRepairDlg::OnSetOverAllProgress(uint value)
{
    progressBar->setValue(int(value));
}

void BrowseRepairDlg::OnSetOverAllProgressOne(uint value)
{
    OnSetOverAllProgress(value);
}

void BrowseRepairDlg::OnEnableProgressBar()
{
    progressBar->show();
    BackBtn->setEnabled(false);
}

void BrowseRepairDlg::OnShowProgresslabel(QString fileText, QString percentText)
{
    label_RepairFileName->setText(fileText);
    Percnt_Label->setText(percentText);
}

void BrowseRepairDlg::OnSetCheckBoxEnabled()
{
    checkBox1_2->setChecked(true);
    // The box is always checked, but the user can change it only when m_resultsCheckable is set.
    checkBox1_2->setEnabled(m_resultsCheckable);
}

void BrowseRepairDlg::OnShowThumblabl()
{
    ShowLabl->setEnabled(true);
}

void BrowseRepairDlg::OnThumbChbox()
{
    ThumbChkbx->setEnabled(true);
}

void BrowseRepairDlg::OnSelectAllLable()
{
    SelectAll_labl->setEnabled(true);
}

void BrowseRepairDlg::OnExpandThumb(QTreeWidgetItem* row)
{
    row->setExpanded(true);
}

void BrowseRepairDlg::StopProcess()
{
    CenterWidgetOnRect(m_stopDlg, geometry());
    m_stopDlg->exec();
}

void BrowseRepairDlg::OnStopProcess()
{
    g_state.stopRequested = 1;
    m_stopDlg->close();
}

void BrowseRepairDlg::OnRunProcess()
{
    m_stopDlg->close();
}
