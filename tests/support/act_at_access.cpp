/*
 * Holds every open and read of one file in the kernel until a watcher thread has counted it and,
 * at the chosen one, run the action. start opens the file for writing, creates a fanotify group
 * that watches the path for open and access permission events, creates a wake pipe and starts
 * watch on a thread. watch waits on the group and the pipe, counts each event and allows it. stop
 * wakes the thread through the pipe, joins it and closes every descriptor.
 */
#include "act_at_access.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <unistd.h>

namespace {

QString lastError(const char* what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

void closeIfOpen(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

ActAtAccess::ActAtAccess(const QString& path, Access access, int ordinal, std::function<bool(int file)> action)
    : m_path(path), m_access(access), m_ordinal(ordinal), m_action(std::move(action))
{
}

ActAtAccess::~ActAtAccess()
{
    stop();
}

QString ActAtAccess::start()
{
    const QByteArray name = QFile::encodeName(m_path);
    // Opened before the watch begins, so the watcher never waits for itself.
    m_target = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (m_target < 0)
        return lastError("open");
    m_watch = fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY);
    if (m_watch < 0)
        return lastError("fanotify_init");
    // Permission events make the reading process block until this group writes a response.
    if (fanotify_mark(m_watch, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_ACCESS_PERM, AT_FDCWD, name.constData()) != 0)
        return lastError("fanotify_mark");
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        return lastError("pipe2");
    m_thread = std::thread(&ActAtAccess::watch, this);
    return QString();
}

void ActAtAccess::stop()
{
    if (m_thread.joinable()) {
        const char stopByte = 0;
        // A byte on the pipe wakes the poll, which is needed before join can return; the write is
        // retried when a signal interrupts it.
        while (::write(m_wake[1], &stopByte, 1) < 0 && errno == EINTR) {}
        m_thread.join();
    }
    // Closing the group lets an access that still waits go ahead.
    closeIfOpen(m_watch);
    closeIfOpen(m_target);
    closeIfOpen(m_wake[0]);
    closeIfOpen(m_wake[1]);
}

void ActAtAccess::count(std::atomic<int>& counter, Access access)
{
    // Pre-increment makes the first access number 1, so an ordinal of 0 never matches.
    const int ordinal = ++counter;
    if (access == m_access && ordinal == m_ordinal && m_action(m_target))
        m_acted = true;
}

void ActAtAccess::watch()
{
    // The buffer is aligned so the event structures can be read in place.
    alignas(fanotify_event_metadata) char events[4096];
    for (;;) {
        pollfd fds[2] = {{m_watch, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        // A wake byte ends the thread even when events are still waiting.
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        ssize_t length = ::read(m_watch, events, sizeof events);
        if (length <= 0)
            continue;
        for (auto* event = reinterpret_cast<fanotify_event_metadata*>(events); FAN_EVENT_OK(event, length);
             event = FAN_EVENT_NEXT(event, length)) {
            if (event->mask & FAN_OPEN_PERM)
                count(m_opens, Open);
            if (event->mask & FAN_ACCESS_PERM)
                count(m_reads, Read);
            // Every event gets an allow, and only after count, so the action runs while the access
            // is still held.
            const fanotify_response allow{event->fd, FAN_ALLOW};
            while (::write(m_watch, &allow, sizeof allow) < 0 && errno == EINTR) {}
            if (event->fd >= 0)
                ::close(event->fd);
        }
    }
}
