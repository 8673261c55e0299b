#pragma once

#include <QtGlobal>

namespace platform {

// CPU time the calling thread has taken, in nanoseconds.
qint64 threadCpuNs();

} // namespace platform
