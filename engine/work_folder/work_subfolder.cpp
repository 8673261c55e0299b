/*
 * Makes one named subfolder below a parent folder and returns its path. When the parent cannot be
 * opened, the parent is first made from its own parent folder. The result is empty when the parent
 * path is empty, or when either folder cannot be opened or made.
 */
#include "engine/work_folder/work_subfolder.h"

#include "platform/folder_handle.h"

#include <QDebug>
#include <QFileInfo>

const QString kThumbnailFolderName = QStringLiteral("Thumbnail Repaired");
const QString kHeicFolderName = QStringLiteral("HEIC_Repaired");

QString madeSubfolder(const QString& parent, const QString& name)
{
    // An empty parent returns at once, so no open is ever tried on an empty path.
    if (parent.isEmpty())
        return QString();
    platform::FolderHandle folder = platform::FolderHandle::open(parent);
    if (!folder.isOpen()) {
        // The work folder itself is made the same way when it is missing.
        const QFileInfo missing(parent);
        folder = platform::FolderHandle::open(missing.path()).makeChild(missing.fileName());
    }
    if (!folder.isOpen() || !folder.makeChild(name).isOpen()) {
        qWarning().noquote() << "Nothing is written into" << name << "in" << parent
                             << ": a link or no folder stands at that name.";
        return QString();
    }
    return folder.path() + QLatin1Char('/') + name;
}
