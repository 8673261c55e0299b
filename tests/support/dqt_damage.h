#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Quantization tables of JPEG bytes, and the ways cards and transfers damage
// them.
namespace fixture {

// Offsets of the 64 values of every 8-bit table in the DQT segments, in
// file order.
QList<int> quantTableOffsets(const QByteArray& jpeg);

// Offsets of the 64 values of every 8-bit table of the DQT segments that
// lead to the first scan, in file order: the tables of the file's own
// frame, not those of a thumbnail inside its metadata.
QList<int> frameTableOffsets(const QByteArray& jpeg);

// The JPEG with `length` values of table `table` (by frameTableOffsets),
// from its `start`-th stored value on, replaced by random bytes that
// follow `seed`.
QByteArray withGarbledRun(QByteArray jpeg, int table, int start, int length, quint32 seed);

enum class DqtDamage {
    RandomRun, // a run of 6 to 20 values replaced by random bytes
    ZeroRun,   // a run of 4 to 24 values turned to zero
    Shifted,   // one value lost: the ones after it move up a place
    Truncated, // the table's tail lost: the bytes after it move into its place
};

QString nameOf(DqtDamage damage);

// The JPEG with table `table` (by file order) damaged that way; the
// random choices follow `seed`.
QByteArray withDqtDamage(QByteArray jpeg, int table, DqtDamage damage, quint32 seed);

} // namespace fixture
