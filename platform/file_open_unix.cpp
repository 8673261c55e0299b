#include "file_open.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// open(2) flags of a C runtime mode.
int openFlags(const char* mode)
{
    const bool update = std::strchr(mode, '+') != nullptr;
    int flags = O_CLOEXEC | O_NONBLOCK;
    switch (mode[0]) {
    case 'r':
        flags |= update ? O_RDWR : O_RDONLY;
        break;
    case 'w':
        flags |= (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        break;
    case 'a':
        flags |= (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        break;
    default:
        return -1;
    }
    if (std::strchr(mode, 'x'))
        flags |= O_EXCL;
    return flags;
}

// The folder of `path` opened without following a link at the folder's own
// name, so a link swapped in for the folder is never the way in; -1 when it
// does not open.
int openFolderOf(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    QByteArray folder = slash > 0 ? path.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    // "folder/" would make the kernel follow a link at the folder's name.
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

QByteArray nameIn(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// Creates the file through its folder (see openFolderOf). The file's name
// itself is no link either: O_EXCL refuses one.
int createInFolder(const QByteArray& path, int flags)
{
    const int at = openFolderOf(path);
    if (at < 0)
        return -1;
    const int fd = ::openat(at, nameIn(path).constData(), flags | O_NOFOLLOW, 0666);
    ::close(at);
    return fd;
}

} // namespace

FILE* openFile(const QString& path, const char* mode)
{
    const int flags = path.isEmpty() || !mode ? -1 : openFlags(mode);
    if (flags < 0)
        return nullptr;
    // Non-blocking, so that opening a pipe never waits for its other end;
    // the type is then checked on what was actually opened.
    const QByteArray bytes = QFile::encodeName(path);
    const int fd = (flags & O_EXCL) ? createInFolder(bytes, flags) : ::open(bytes.constData(), flags, 0666);
    if (fd < 0)
        return nullptr;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::string streamMode(mode);
    streamMode.erase(std::remove(streamMode.begin(), streamMode.end(), 'x'), streamMode.end());
    FILE* file = ::fdopen(fd, streamMode.c_str());
    if (!file)
        ::close(fd);
    return file;
}

bool moveToNewName(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
    const QByteArray target = QFile::encodeName(to);
    const int at = openFolderOf(target);
    if (at < 0)
        return false;
    // RENAME_NOREPLACE refuses anything at the name, a link included, in
    // the same step as the move.
    const bool moved
        = ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), at, nameIn(target).constData(), RENAME_NOREPLACE)
        == 0;
    ::close(at);
    return moved;
}

bool fileNameFits(const QString& name)
{
    return QFile::encodeName(name).size() <= NAME_MAX;
}

} // namespace platform
