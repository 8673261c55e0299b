/*
 * Holds the start-up steps that main calls in order: scale preparation, global state and language,
 * removal of leftovers from earlier runs, and window placement. The instance key is shared by the
 * single-instance guard in main and the leftover check here.
 */
#include "startup.h"

#include "engine/run/global_state.h"
#include "engine/work_folder/scratch_folder.h"
#include "engine/work_folder/stale_folders.h"
#include "language_table.h"
#include "screen_metrics.h"
#include "settings_store.h"
#include "single_instance.h"
#include "start_scale.h"
#include "temp_folder.h"
#include "update_files.h"

#include <QFileInfo>
#include <QWidget>

const char* const kSettingsPath = "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Velmora Data Recovery\\Pictavo";
const char* const kInstanceKey = "3f6c2a9e-8d41-4b7a-9c05-e1d27f4b8a63";

// Writes true when the key is missing, so the setting exists afterwards; the same true is the read
// default.
bool ReadResizeForDpi()
{
    auto settings = platform::openSettings(g_state.settingsPath);
    if (!settings->contains(QStringLiteral("ResizeAppforDPI")))
        settings->setValue(QStringLiteral("ResizeAppforDPI"), true);
    return settings->value(QStringLiteral("ResizeAppforDPI"), true).toBool();
}

// With resizing off, g_startScale keeps its earlier value, yet both values still reach the scaling
// environment.
void PrepareStartScale()
{
    const bool resizeForDpi = ReadResizeForDpi();
    if (resizeForDpi) {
        const platform::ScreenMetrics metrics = platform::primaryScreenMetrics();
        g_startScale = ComputeStartScale(metrics.dpi, metrics.workArea.size());
    }
    PrepareScalingEnvironment(resizeForDpi, g_startScale);
}

void ApplyStartSettings()
{
    g_state.launchedMonitorDrive = 0;
    g_state.launchedRepairVideo = 0;
    g_state.launchedRecoverData = 0;
    g_state.launchedRecoverPhoto = 0;
    g_state.monitorDriveExe = QStringLiteral("DriveMonitor.exe");
    g_state.repairVideoExe = QStringLiteral("VideoRepair.exe");
    g_state.recoverDataExe = QStringLiteral("DataRecovery.exe");
    g_state.recoverPhotoExe = QStringLiteral("PhotoRecovery.exe");
    g_state.settingsPath = QString::fromLatin1(kSettingsPath);

    auto settings = platform::openSettings(g_state.settingsPath);
    // A missing LanguageType counts as 0; a type with no table entry still sets flags but installs
    // no language.
    const int languageType = settings->value(QStringLiteral("LanguageType"), 0).toInt();
    g_state.showAsDisabled = settings->value(QStringLiteral("OptionShowAsDisabled"), 0).toInt();

    SetLanguageFlags(languageType);
    if (const LanguageInfo* language = FindLanguage(languageType))
        InstallLanguage(*language);
}

void RemoveLeftoversOfEarlierRuns()
{
    removeStaleScratchFolders();
    RemoveStaleUpdateFolders();
    for (const QString& path : platform::leftoverFallbackFolders()) {
        // Held, the folder still serves a running instance.
        platform::SingleInstanceGuard guard;
        if (!guard.acquireIn(path, QString::fromLatin1(kInstanceKey)))
            continue;
        const QFileInfo folder(path);
        // Removes the tree by opening its parent folder and naming the folder within it.
        removeFolderTree(platform::FolderHandle::open(folder.path()), folder.fileName());
    }
}

QPoint StartPosition(const QSize& window, const QRect& workArea)
{
    // A work area of (0,0,1920,1040) and a window of 800 x 600 give x 560 and centred 220, so y is
    // 195.
    const int x = workArea.x() + (workArea.width() - window.width()) / 2;
    const int centred = workArea.y() + (workArea.height() - window.height()) / 2;
    // Raised by 25 pixels only as far as the free room above it goes, so the
    // title strip never leaves the top of the area.
    return QPoint(x, qMax(workArea.y(), centred - 25));
}

void CenterOnDesktop(QWidget* widget)
{
    // The frame size includes the title strip, so the centring covers the whole window.
    widget->move(StartPosition(widget->frameGeometry().size(), platform::placementWorkArea()));
}
