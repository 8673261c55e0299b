#pragma once

#include <cstdio>

// Every bench measures and prints; none fails on its figures, which depend
// on the machine and its load. Each says so first, so that nobody reads a
// target printed beside a ratio as a check that was made.
inline void sayInformational(const char* bench)
{
    std::printf("%s (informational: the figures below are measured, never enforced; a target beside a ratio "
                "is the goal to read it against)\n",
                bench);
}
