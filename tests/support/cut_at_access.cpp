/*
 * Gives the base class an action that truncates through the descriptor, succeeding when ftruncate
 * returns 0.
 */
#include "cut_at_access.h"

#include <unistd.h>

CutAtAccess::CutAtAccess(const QString& path, Access access, int ordinal, qint64 size)
    : ActAtAccess(path, access, ordinal, [size](int file) { return ::ftruncate(file, size) == 0; })
{
}
