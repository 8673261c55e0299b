#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <thread>

// Acts at an exact point of whatever reads a file: every open and every
// read of the file waits in the kernel (fanotify permission events) until a
// watcher thread has counted it, and the watcher runs the action just
// before the chosen open or read goes ahead, while the reader still waits.
// The program under test is unchanged, and nothing depends on how fast
// either side runs. Needs the right to watch files (root in CI).
class ActAtAccess {
public:
    enum Access { Open, Read };

    // `action` runs before the file's `ordinal`-th access of that kind
    // (counting from 1) and says whether it did what it should; an ordinal
    // of 0 never acts. It gets a descriptor of the file open for writing.
    ActAtAccess(const QString& path, Access access, int ordinal, std::function<bool(int file)> action);
    ~ActAtAccess();

    ActAtAccess(const ActAtAccess&) = delete;
    ActAtAccess& operator=(const ActAtAccess&) = delete;

    // Starts watching; an empty text, or why the file cannot be watched.
    QString start();
    // Stops watching and lets any waiting access go ahead; counts are final.
    void stop();

    bool acted() const { return m_acted; }
    int opens() const { return m_opens; }
    int reads() const { return m_reads; }

private:
    void watch();
    void count(std::atomic<int>& counter, Access access);

    QString m_path;
    Access m_access;
    int m_ordinal;
    std::function<bool(int)> m_action;
    int m_target = -1;   // the file, open for the cut
    int m_watch = -1;    // the fanotify group
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<int> m_opens{0};
    std::atomic<int> m_reads{0};
    std::atomic<bool> m_acted{false};
};

// Starts the watcher in a Qt Test function, or skips the test where files
// cannot be watched.
#define START_WATCHING_OR_SKIP(watcher)                                                              \
    do {                                                                                              \
        const QString why = (watcher).start();                                                        \
        if (!why.isEmpty())                                                                           \
            QSKIP(qPrintable("watching a file's accesses needs root (CI runs as root): " + why));   \
    } while (false)
