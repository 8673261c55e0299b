#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace fixture {

enum class ScanDamage { BitFlip, ByteOverwrite, SixteenByteRun };

// The JPEG with its first scan's data changed at a place the seed picks:
// one bit of a byte flipped, one byte overwritten by another value, or 16
// bytes overwritten by random ones, as a bad sector's stretch leaves them.
// Bytes at an FF or right after one, and values that would make an FF, are
// not chosen: those make marker damage, not data damage.
QByteArray withScanDamage(const QByteArray& jpeg, ScanDamage damage, quint32 seed);

} // namespace fixture
