#pragma once

#include "act_at_access.h"

// Cuts a file to a given size at an exact point of whatever reads it.
class CutAtAccess : public ActAtAccess {
public:
    // The file is cut to `size` bytes before its `ordinal`-th access of that
    // kind (counting from 1); an ordinal of 0 never cuts.
    CutAtAccess(const QString& path, Access access, int ordinal, qint64 size);

    bool cutMade() const { return acted(); }
};
