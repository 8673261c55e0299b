#pragma once

#include <future>
#include <utility>

// Runs `work` on a thread of its own beside the caller. Where no thread can
// be started (the system has run out of them), it runs on the caller's
// thread when its result is asked for, rather than ending the program.
template <typename Work>
auto onSideThread(Work&& work)
{
    return std::async(std::launch::async | std::launch::deferred, std::forward<Work>(work));
}
