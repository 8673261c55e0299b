/*
 * Drives the repair engine through the shared g_state as a normal run does: prepareWorkFolder
 * stores the work folder, resetRun clears the run fields, repairFile repairs one input, and the
 * folder helpers list what is left afterwards. Produced files are named with a leading slash, and
 * repairFile and listedPhoto both build names that way.
 */
#include "repair_run.h"

#include "engine/run/global_state.h"
#include "engine/run/jpg_repair.h"
#include "engine/run/save_file.h"
#include "engine/work_folder/scratch_folder.h"
#include "temp_file.h"
#include "temp_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace repairrun {

QString prepareWorkFolder()
{
    const QString folder = platform::tempFolder() + "/RepairedFiles";
    QDir().mkpath(folder);
    g_state.workFolder = folder;
    g_state.workFolderName = "RepairedFiles";
    return folder;
}

QStringList scratchFilesLeft()
{
    const QString folder = ::scratchFolder();
    // An empty scratch path means the folder was never made, and the list is then empty.
    return folder.isEmpty() ? QStringList() : filesBelow(folder);
}

QString putFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder + "/" + name;
    writeFileBytes(path, bytes);
    return path;
}

void repairFile(const QString& path)
{
    const QFileInfo info(path);
    g_state.inputPath = path;
    g_state.fileName = "/" + info.fileName();
    g_state.fileSuffix = info.suffix();
    g_state.producedFiles.clear();
    g_state.runActive = 1;
    g_state.thumbnailsEnabled = 2;
    jpg_repair repair;
    repair.RepairFile(path);
}

QString listedPhoto(const QString& path)
{
    resetRun();
    // Outputs of an earlier call would push this one onto a numbered name.
    QDir(g_state.workFolder).removeRecursively();
    QDir().mkpath(g_state.workFolder);
    repairFile(path);
    // Exactly one invalid file, counted up from the zero that resetRun left, means this input
    // failed the repair, so a new repair object salvages it.
    if (g_state.invalidFileCount == 1)
        jpg_repair().SalvageJpeg(path);
    const QString name = "/" + QFileInfo(path).fileName();
    // A numbered or differently named output gives an empty path.
    return g_state.producedFiles.contains(name) ? g_state.workFolder + name : QString();
}

void resetRun()
{
    freeResultList();
    g_state.resultIndex = 0;
    g_state.invalidFileCount = 0;
    g_state.producedFiles.clear();
    g_state.multiImageRecovery = 0;
    g_state.stopRequested = 0;
    g_state.skipThis = 0;
    g_state.skipAll = 0;
    g_state.folderCancel = 0;
    g_state.runActive = 0;
}

QImage decode(const QByteArray& bytes)
{
    return QImage::fromData(bytes);
}

QImage decodeFile(const QString& path)
{
    return QImage(path);
}

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    // Hidden and system files and subfolders are included so that no leftover is missed, and the
    // sort makes the lists comparable.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace repairrun
