#pragma once

#include "box_walk.h"

#include <QByteArray>
#include <QtGlobal>

// Reads big-endian fields of the given widths one after the other from a
// range of bytes; reading past the end of its range marks it failed.
class FieldReader {
public:
    FieldReader(const QByteArray& bytes, int pos, int end) : m_bytes(bytes), m_pos(pos), m_end(end) {}

    quint64 read(int width)
    {
        if (width == 0)
            return 0;
        if (m_pos + width > m_end) {
            m_failed = true;
            m_pos = m_end;
            return 0;
        }
        quint64 value = width == 8 ? quint64(readBigEndian(m_bytes, m_pos, 4)) << 32
                | readBigEndian(m_bytes, m_pos + 4, 4)
                                   : readBigEndian(m_bytes, m_pos, width);
        m_pos += width;
        return value;
    }

    bool failed() const { return m_failed; }

private:
    const QByteArray& m_bytes;
    int m_pos;
    int m_end;
    bool m_failed = false;
};
