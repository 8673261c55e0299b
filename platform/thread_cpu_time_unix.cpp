/*
 * Converts the thread CPU clock's seconds and nanoseconds into one count.
 */
#include "thread_cpu_time.h"

#include <ctime>

namespace platform {

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace platform
