#pragma once

#include <QByteArray>

// Big-endian numbers appended to bytes, as JPEG segments and Motorola-order
// TIFF blocks store them.
namespace fixture {

inline void appendBe16(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}

inline void appendBe32(QByteArray& bytes, quint32 value)
{
    appendBe16(bytes, quint16(value >> 16));
    appendBe16(bytes, quint16(value & 0xFFFF));
}

} // namespace fixture
