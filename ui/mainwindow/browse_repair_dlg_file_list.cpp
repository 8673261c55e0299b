/*
 * Builds and maintains the list of photos the user picks for repair. AddFilesProcess runs the open
 * dialog and sets up the tree once through SetUpFileTree. It skips paths already listed, warning
 * about each through IsFileAlreadyAdded, and files whose suffix is not accepted, and appends the
 * rest through AddFileRow. Checking, clicking and removing rows keep the select-all box checkBox1
 * and the Repair and Remove buttons in line with the checks in the name column. Hidden FileID,
 * ParentID, Status and TemporaryPath columns carry per-file data beside the visible name, path,
 * size and dates, and some results go to g_state: help flags, the last suffix and icons by type.
 */
#include "browse_repair_dlg.h"

#include "dialog_look.h"
#include "engine/run/global_state.h"
#include "file_list_columns.h"
#include "my_tree_widget.h"
#include "repair_finish_dialog.h"
#include "tree_style_sheet.h"
#include "window_frame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QTreeWidgetItemIterator>

namespace {

// Name filter for the open dialog; each picked file's suffix is checked again against
// kAcceptedSuffixes before a row is added.
const char* const kImageFilter =
    "Images (*.jpg *.jpeg *.JPEG *.JPG *.NRW *.nrw *.raw *.RAW *.cr2 *.CR2 *.CR3 *.cr3 *.BAY *.bay *.srw *.SRW "
    "*.ARW *.arw *.DNG *.dng *.ERF *.erf *.MRW *.mrw *.NEF *.nef *.ORF *.orf *.PEF *.pef *.RW2 *.rw2 *.SR2 *.sr2 "
    "*.SRF *.SRF *.RAF *.raf *.TIFF *.tiff *.TIF *.tif *.CRW *.crw *.HEIC *.heic *.HEIF *.heif)";

// Upper-case suffixes a row may be added for; isAcceptedSuffix upper-cases the file's suffix
// first, so "nef" and "Nef" both match "NEF".
const char* const kAcceptedSuffixes[] = {"JPG", "JPEG", "NRW", "CR2", "ARW", "DNG", "ERF", "MRW",
                                         "NEF", "ORF",  "PEF", "RW2", "SR2", "SRF", "RAF", "TIFF",
                                         "TIF", "CRW",  "CR3", "HEIC", "SRW", "BAY", "RAW"};

// QDateTime format of the two date columns; hh without an AP marker gives a 24-hour clock.
const char* const kDateFormat = "ddd MMM dd yyyy hh:mm:ss";

bool isAcceptedSuffix(const QString& suffix)
{
    const QString upper = suffix.toUpper();
    for (const char* accepted : kAcceptedSuffixes) {
        if (upper == QLatin1String(accepted))
            return true;
    }
    return false;
}

// The six languages whose size column needs the wider header.
bool wideSizeColumn()
{
    // Decides whether AddFilesProcess widens the size column to 110 scaled units instead of the 70
    // that SetUpFileTree gives it.
    return g_state.langItalian || g_state.langSpanish || g_state.langChinese || g_state.langDutch
        || g_state.langHindi || g_state.langBrazil;
}

QString infoPicture(float scale)
{
    // Only three scales have a picture: exactly 1.0, exactly 1.25, or 1.5 and above; any other
    // scale, say 1.1, gets an empty path and the caller leaves the label without a picture.
    if (scale == 1.0f)
        return QStringLiteral(":/images/96-DPI/info.png");
    if (scale == 1.25f)
        return QStringLiteral(":/images/120-DPI/info.png");
    if (scale >= 1.5f)
        return QStringLiteral(":/images/144-DPI/info.png");
    return QString();
}

void setButtonLook(QPushButton* button, const QColor& textColour, const QString& text)
{
    // Starts from the button's own palette so only the button text colour changes; weight 75
    // equals QFont::Bold.
    QPalette palette = button->palette();
    palette.setBrush(QPalette::All, QPalette::ButtonText, QBrush(textColour, Qt::SolidPattern));
    button->setPalette(palette);
    button->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 10, 75));
    button->setText(text);
}

} // namespace

// Reports kilobytes from the largest whole unit: the size is truncated to whole gigabytes if there
// is at least one, else to whole megabytes, else to whole kilobytes, and that count is turned into
// KB. For 5,000,000 bytes: 0 GB, 4 MB (4.77 truncated), result "4096"; 3,500,000,000 bytes gives 3
// GB and "3145728"; under 1024 bytes gives "0".
QString BrowseRepairDlg::FormatSizeKB(qint64 bytes)
{
    const double size = double(bytes);
    const auto gigabytes = qint64(size / double(1 << 30));
    if (gigabytes != 0)
        return QString::number(gigabytes * (1 << 20), 10);
    const auto megabytes = qint64(size / double(1 << 20));
    if (megabytes != 0)
        return QString::number(megabytes * (1 << 10), 10);
    return QString::number(qint64(size / double(1 << 10)), 10);
}

bool BrowseRepairDlg::IsFileAlreadyAdded(const QString& path)
{
    // Walks every item, children included, and compares the Path column without regard to case, so
    // A.jpg and a.JPG in the same folder count as the same file.
    for (QTreeWidgetItemIterator it(m_fileTree); *it; ++it) {
        if (QString::compare((*it)->text(FileColPath), path, Qt::CaseInsensitive) != 0)
            continue;
        // On the first match the user gets a modal notice naming the file; it is deleted once exec
        // returns, and true tells the caller to skip the path.
        auto* message = new repairFinishDialog(this);
        message->repairedLabl->setText(QFileInfo(path).fileName() + QStringLiteral("\n")
                                       + tr("File name already added to list."));
        message->label_8->setText(tr("Already added files"));
        message->label_2->clear();
        // With no picture for the current scale the icon label stays cleared.
        const QString picture = infoPicture(g_state.uiScale);
        if (!picture.isEmpty())
            message->label_2->setPixmap(QPixmap(picture));
        CenterWidgetOnRect(message, geometry());
        message->exec();
        delete message;
        return true;
    }
    return false;
}

void BrowseRepairDlg::SetUpFileTree()
{
    const float scale = g_state.uiScale;
    // Set first so AddFilesProcess calls this only once; RetranslateWindow also reads it before
    // relabelling the header.
    m_fileTreeReady = true;
    // With helpStart cleared and helpAddFiles set, OnHelp's topic lookup, which takes the first
    // set flag in the order start, add files, repair, preview, advanced, opens the add-files page.
    g_state.helpAddFiles = 1;
    g_state.helpStart = 0;
    m_fileTree->setColumnCount(9);
    m_fileTree->setGeometry(scaledRect(QRect(22, 250, 805, 252), scale));
    // RetranslateWindow sets these same nine labels, so a change here must be made there too.
    m_fileTree->setHeaderLabels({tr(" File Name"), tr(" Path"), tr(" Size (KB)"), tr("FileID"), tr("ParentID"),
                                 tr("Status"), tr("TemporaryPath"), tr(" Modified Date"), tr(" Created Date")});
    m_fileTree->header()->setVisible(true);
    m_fileTree->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_fileTree->setAutoFillBackground(true);
    m_fileTree->setAlternatingRowColors(true);
    m_fileTree->setTextElideMode(Qt::ElideMiddle);
    // The ID, parent, status and temporary path columns carry data for each row and stay hidden.
    for (int column : {FileColFileId, FileColParentId, FileColStatus, FileColTemporaryPath})
        m_fileTree->setColumnHidden(column, true);
    m_fileTree->header()->resizeSection(FileColName, scaledLength(150, scale));
    m_fileTree->header()->resizeSection(FileColPath, scaledLength(150, scale));
    m_fileTree->header()->resizeSection(FileColSize, scaledLength(70, scale));
    m_fileTree->header()->resizeSection(FileColModified, scaledLength(165, scale));
    m_fileTree->header()->resizeSection(FileColCreated, scaledLength(165, scale));
    m_fileTree->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    ApplyTreeStyleSheet(m_fileTree, TreeStyleSheet(scale));
}

void BrowseRepairDlg::AddFileRow(const QString& path)
{
    const float scale = g_state.uiScale;
    const QFileInfo info(path);
    // The icon comes from the system file icon provider, so it is the one associated with the
    // file's type.
    const QIcon icon = QFileIconProvider().icon(info);
    const QString suffix = info.suffix().toUpper();

    auto* row = new QTreeWidgetItem(m_fileTree);
    row->setText(FileColName, info.fileName());
    row->setIcon(FileColName, icon);
    row->setText(FileColPath, path);
    // The size column shows FormatSizeKB's whole-unit kilobytes, while the hidden Status column
    // keeps the exact byte count as text.
    row->setText(FileColSize, FormatSizeKB(info.size()));
    row->setTextAlignment(FileColSize, Qt::AlignRight);
    // Every row added here is a top-level item with parent ID 1.
    row->setText(FileColParentId, QStringLiteral("1"));
    row->setText(FileColStatus, QString::number(info.size()));
    row->setText(FileColTemporaryPath, path);
    row->setText(FileColModified, info.lastModified().toString(QLatin1String(kDateFormat)));
    row->setText(FileColCreated, info.birthTime().toString(QLatin1String(kDateFormat)));

    // The last icon of each kind is kept in g_state: JPG and JPEG set jpegIcon, HEIC sets
    // heicIcon, and every non-HEIC file, JPEG included, also sets otherIcon.
    if (suffix == QLatin1String("JPG") || suffix == QLatin1String("JPEG"))
        g_state.jpegIcon = icon;
    else if (suffix == QLatin1String("HEIC"))
        g_state.heicIcon = icon;
    if (suffix != QLatin1String("HEIC"))
        g_state.otherIcon = icon;

    // New rows start checked, so a repair covers them unless the user unchecks them.
    row->setCheckState(FileColName, Qt::Checked);
    const QSize rowSize(scaledLength(20, scale), scaledLength(20, scale));
    for (int column : {FileColName, FileColSize, FileColFileId, FileColParentId, FileColStatus, FileColTemporaryPath})
        row->setSizeHint(column, rowSize);
    // The font is set on each column whose index runs from FileColName to FileColTemporaryPath.
    for (int column = FileColName; column <= FileColTemporaryPath; ++column)
        row->setFont(column, QFont(QStringLiteral("Segoe UI"), 10));
    m_fileTree->setIconSize(QSize(scaledLength(16, scale), scaledLength(16, scale)));
    // IDs rise by one per added row; the post-increment gives the first row m_nextFileId's
    // starting value.
    row->setText(FileColFileId, QString::number(m_nextFileId++));
    ++m_addedFileCount;
}

// Mirrors the rows' checks in checkBox1: all checked gives Checked, none gives Unchecked and
// disables Repair, and a mix gives PartiallyChecked, as with two checked rows and one unchecked.
// An empty tree leaves the box as it is.
void BrowseRepairDlg::UpdateSelectAllState()
{
    int rows = 0;
    int checked = 0;
    int unchecked = 0;
    for (QTreeWidgetItemIterator it(m_fileTree); *it; ++it) {
        ++rows;
        const Qt::CheckState state = (*it)->checkState(FileColName);
        // A partially checked row counts toward neither total, so it forces the partial state.
        checked += state == Qt::Checked;
        unchecked += state == Qt::Unchecked;
    }
    if (rows == 0)
        return;
    if (checked == rows) {
        checkBox1->setCheckState(Qt::Checked);
    } else if (unchecked == rows) {
        checkBox1->setCheckState(Qt::Unchecked);
        StartRepairFilesBtnN->setEnabled(false);
    } else {
        checkBox1->setCheckState(Qt::PartiallyChecked);
    }
}

void BrowseRepairDlg::AddFilesProcess()
{
    // The picked list replaces m_selectedFiles; a cancelled dialog yields an empty list.
    m_selectedFiles = QFileDialog::getOpenFileNames(this, tr("Select Images"), QString(),
                                                    QString::fromLatin1(kImageFilter));
    g_state.helpStart = 0;
    // Button captions and colours are reapplied whether or not files were picked.
    setButtonLook(AddFilesBtnN, Qt::black, tr("Add"));
    setButtonLook(StartRepairFilesBtnN, Qt::white, tr("Repair"));

    if (m_selectedFiles.isEmpty()) {
        // Nothing picked and m_addedFileCount, which AddFileRow raises, still zero: the page goes
        // back to the empty state with the big add button and no Repair.
        if (m_addedFileCount == 0) {
            RemovFileBtnN->setEnabled(false);
            Add_FilesmainString->show();
            m_addFileButton->show();
            StartRepairFilesBtnN->hide();
            StartRepairFilesBtnN->setEnabled(false);
            label_2->setEnabled(false);
        }
        return;
    }

    m_addFileButton->hide();
    // Repair stays disabled while rows are being added and is enabled again after the loop.
    StartRepairFilesBtnN->setEnabled(false);
    if (!m_fileTreeReady)
        SetUpFileTree();
    if (wideSizeColumn())
        m_fileTree->header()->resizeSection(FileColSize, scaledLength(110, g_state.uiScale));

    for (const QString& path : qAsConst(m_selectedFiles)) {
        // One event pass per file keeps the window responsive while a long selection is processed.
        QCoreApplication::processEvents();
        if (!IsFileAlreadyAdded(path)) {
            // The suffix is stored in g_state for every path that is not a duplicate, even when it
            // is then rejected.
            g_state.fileSuffix = QFileInfo(path).suffix();
            if (isAcceptedSuffix(g_state.fileSuffix))
                AddFileRow(path);
        }
        AddFilesBtnN->setEnabled(false);
    }

    AddFilesBtnN->show();
    AddFilesBtnN->setEnabled(true);
    Add_FilesmainString->hide();
    m_addFileButton->hide();
    RemovFileBtnN->setEnabled(true);
    StartRepairFilesBtnN->show();
    StartRepairFilesBtnN->setEnabled(true);
    label_2->show();
    label_2->setEnabled(true);
    checkBox1->show();
    checkBox1->setEnabled(true);
    // Runs after the rows are added, so checkBox1 reflects the new checked rows.
    UpdateSelectAllState();
    g_state.helpAddFiles = 1;
}

// The user's own click sets every row; turning tristate off first keeps the box to two states.
// Checking all enables Repair and leaves Remove as it is; unchecking all disables both.
void BrowseRepairDlg::OnCheckBoxbtnClicked(bool checked)
{
    checkBox1->setTristate(false);
    for (QTreeWidgetItemIterator it(m_fileTree); *it; ++it)
        (*it)->setCheckState(FileColName, checked ? Qt::Checked : Qt::Unchecked);
    StartRepairFilesBtnN->setEnabled(checked);
    if (!checked)
        RemovFileBtnN->setEnabled(false);
}

// A click on any row makes Remove available, then the checks in the name column are counted, and
// any state other than Checked counts as not checked. Tristate is turned on so the box can show a
// mix, and Repair follows whether at least one row is checked.
void BrowseRepairDlg::OnRepairItemClicked(QTreeWidgetItem* item, int /*column*/)
{
    RemovFileBtnN->setEnabled(true);
    int checked = 0;
    int notChecked = 0;
    const Qt::CheckState clicked = item ? item->checkState(FileColName) : Qt::PartiallyChecked;
    if (clicked != Qt::PartiallyChecked) {
        for (QTreeWidgetItemIterator it(m_fileTree); *it; ++it) {
            if ((*it)->checkState(FileColName) == Qt::Checked)
                ++checked;
            else
                ++notChecked;
        }
    }
    checkBox1->setTristate(true);
    if (checked > 0 && notChecked > 0) {
        checkBox1->setCheckState(Qt::PartiallyChecked);
        StartRepairFilesBtnN->setEnabled(true);
    } else if (notChecked == 0) {
        checkBox1->setCheckState(Qt::Checked);
        StartRepairFilesBtnN->setEnabled(true);
    } else {
        checkBox1->setCheckState(Qt::Unchecked);
        StartRepairFilesBtnN->setEnabled(false);
        RemovFileBtnN->setEnabled(false);
    }
}

void BrowseRepairDlg::RemoveFrmListProcess()
{
    // The index advances only when the row stays, because taking item i shifts the next row into
    // slot i. For rows A (checked), B, C (checked): A goes and B moves to 0; B stays and i becomes
    // 1; C at 1 goes, and the loop ends with one row.
    for (int i = 0; i < m_fileTree->topLevelItemCount();) {
        QTreeWidgetItem* row = m_fileTree->topLevelItem(i);
        if (row->checkState(FileColName) == Qt::Checked) {
            delete m_fileTree->takeTopLevelItem(i);
        } else {
            // A kept row still loses its checked children under the same index rule; a deleted
            // top-level row takes its children with it.
            for (int j = 0; j < row->childCount();) {
                if (row->child(j)->checkState(FileColName) == Qt::Checked)
                    delete row->takeChild(j);
                else
                    ++j;
            }
            ++i;
        }
        checkBox1->setCheckState(Qt::Unchecked);
    }

    // Recounts what is left, children included: an empty list disables the selection and action
    // controls, and a list without a checked row disables Repair.
    int rows = 0;
    bool anyChecked = false;
    for (QTreeWidgetItemIterator it(m_fileTree); *it; ++it) {
        ++rows;
        anyChecked = anyChecked || (*it)->checkState(FileColName) == Qt::Checked;
    }
    if (rows == 0) {
        checkBox1->setCheckState(Qt::Unchecked);
        checkBox1->setEnabled(false);
        RemovFileBtnN->setEnabled(false);
        label_2->setEnabled(false);
        StartRepairFilesBtnN->setEnabled(false);
    }
    if (!anyChecked)
        StartRepairFilesBtnN->setEnabled(false);
}
