/*
 * Turns the checked rows of the file list into results rows and starts the normal repair run on
 * the worker thread. OnSaveWindow adds one results row for each checked file, each with a link
 * button whose id is also written into the row. It then locks the page's controls and calls
 * RepairFilesProcess. That copies the rows and the listed inputs before the thread starts, so the
 * run body decides from these copies and not from the tree. OnShowString gives the page its
 * running look back when a sample run starts.
 */
#include "browse_repair_dlg.h"

#include "custom_button.h"
#include "dialog_look.h"
#include "engine/run/global_state.h"
#include "file_list_columns.h"
#include "my_tree_widget.h"
#include "reference_file_dlg.h"
#include "repair_tree_columns.h"

#include <QTreeWidgetItemIterator>

namespace {

// Link ids count up from here, one per results row; the id kept in ColButtonId is how
// FailedRowPath and the sample runs find a row by its link.
constexpr quint32 kFirstButtonId = 10000;

} // namespace

void BrowseRepairDlg::OnSaveWindow()
{
    m_nextButtonId = kFirstButtonId;
    g_state.resultsPageShown = 1;
    CreateLanguageMenu2();
    // The n of the run's progress text, counted up by AddResultsFileRow: three checked files give
    // "Repairing file 1 of 3" and so on.
    m_repairRowCount = 0;
    for (QTreeWidgetItemIterator it(m_fileTree); *it; ++it) {
        if ((*it)->checkState(FileColName) == Qt::Checked)
            AddResultsFileRow(*it);
    }

    ShowLabl->show();
    SelectAll_labl->setEnabled(false);
    checkBox1_2->setEnabled(false);
    UpdateBtn_2->setEnabled(false);
    ThumbChkbx->setChecked(true);
    ThumbChkbx->setEnabled(false);
    m_repairTree->setEnabled(false);
    RepairFilesProcess();
}

void BrowseRepairDlg::AddResultsFileRow(QTreeWidgetItem* fileItem)
{
    const float scale = g_state.uiScale;
    const QFont rowFont(QStringLiteral("Segoe UI"), 10);
    const int side = ResultsRowHeight();
    const QSize rowSize(side, side);

    auto* row = new QTreeWidgetItem(m_repairTree);
    row->setText(ColName, fileItem->text(FileColName));
    row->setText(ColPath, fileItem->text(FileColPath));
    row->setCheckState(ColName, Qt::Checked);
    row->setSizeHint(ColButtonId, rowSize);

    // The link sits in the type column of the row and stays empty until the run offers a sample
    // repair for that file.
    m_lastCustomButton = new CustomButton(m_repairTree);
    m_lastCustomButton->setFlat(true);
    m_lastCustomButton->setAttribute(Qt::WA_MouseTracking);
    m_lastCustomButton->setText(QString());
    // The link has no text yet; it takes the width of its text once the
    // run offers it.
    m_lastCustomButton->setFixedSize(scaledLength(110, scale), side);
    m_repairTree->setItemWidget(row, ColType, m_lastCustomButton);
    m_lastCustomButton->setCursor(Qt::PointingHandCursor);

    ButtonRecord record;
    record.id = m_nextButtonId;
    record.fileName = fileItem->text(FileColName).toStdString();
    record.linkButton = m_lastCustomButton;

    row->setText(ColButtonId, QString::number(m_nextButtonId));
    // Marks a top-level file row; the output rows that ApplyOutputRow adds under it leave this
    // column empty.
    row->setText(ColFileRow, QStringLiteral("1"));
    m_lastCustomButton->m_id = m_nextButtonId;
    ++m_nextButtonId;
    m_buttonRecords.append(record);
    connect(m_lastCustomButton, &CustomButton::MousePressed, this, &BrowseRepairDlg::OnClickAddReference);

    for (int column : {ColName, ColType, ColPath, ColResolution}) {
        row->setSizeHint(column, rowSize);
        row->setFont(column, rowFont);
    }
    ++m_repairRowCount;
}

// Hindi rows are taller: the underline of the link's Devanagari font lies
// far below its baseline.
int BrowseRepairDlg::ResultsRowHeight()
{
    return scaledLength(layoutLanguage() == LayoutLanguage::Hindi ? 28 : 20, g_state.uiScale);
}

void BrowseRepairDlg::RepairFilesProcess()
{
    AddFilesBtnN->hide();
    RemovFileBtnN->hide();
    StartRepairFilesBtnN->hide();
    BackBtn->setEnabled(false);
    for (QWidget* widget : std::initializer_list<QWidget*>{AbutBtn_2, HelpBtn_2, SeperateLbl_2, UpdateBtn_2,
                                                          SeperateLbl_6, SeperateLbl_7, SeperateLbl_8})
        widget->show();

    ShowRepairingTexts();

    // Both copies must be taken before StartRepair, because the worker reads m_runRows and
    // m_listedInputs while the tree changes only through queued slots.
    m_runRows = SnapshotRunRows();
    m_listedInputs = ListedInputs();
    m_repairThread.m_dlg = this;
    // ReferenceRepairProcess makes the same connection, and without UniqueConnection
    // SwitchToOriginalState would run once per connect each time a run completes.
    connect(&m_repairThread, &QRepairThread::ProcessCompleted, this, &BrowseRepairDlg::SwitchToOriginalState,
            Qt::UniqueConnection);
    m_repairThread.StartRepair();
}

// The page heading and hint while a run goes on.
void BrowseRepairDlg::ShowRepairingTexts()
{
    label_7->setText(tr("This may take a while, depending on the number of photos and their file size. Please "
                        "wait while the process is completed."));
    label->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 10, 75));
    label->setText(tr("Repairing selected photos"));
}

// The start of a run with a sample: the page goes back to its running look
// and the sample dialog closes.
void BrowseRepairDlg::OnShowString()
{
    label_7->setText(QString());
    label->setText(QString());
    ShowRepairingTexts();
    SaveRepairBtn->hide();
    StopRepairProcessBtn->show();
    StopRepairProcessBtn->setEnabled(true);
    g_state.referenceDlg->close();
}

QVector<RunFileRow> BrowseRepairDlg::SnapshotRunRows() const
{
    QVector<RunFileRow> rows;
    for (int i = 0; i < m_repairTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_repairTree->topLevelItem(i);
        // The checked flag is frozen here, so the run skips rows that were unchecked at this point
        // even if the tree changes later.
        rows.append({item, item->text(ColName), item->text(ColPath), item->checkState(ColName) == Qt::Checked});
    }
    return rows;
}
