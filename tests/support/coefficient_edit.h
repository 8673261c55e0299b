#pragma once

#include <QByteArray>

namespace fixture {

// One coefficient of one block: its component, the block's row and column
// among the component's blocks, and its place in natural (row by row)
// order.
struct CoefficientPlace {
    int component;
    int blockRow;
    int blockColumn;
    int natural;
};

// `jpeg` with the coefficient at `place` set to `value` (in steps of its
// quantization table) and coded again by the library, the rest kept as it
// was, restart interval included: the codes stay in step whatever the
// value, as if an encoder had written it. Empty when the library refuses.
QByteArray withCoefficient(const QByteArray& jpeg, const CoefficientPlace& place, int value);

// The same coded with the file's own Huffman tables, as the codes of data
// changed in step stay those of the file: a table fitted to the data before
// the change keeps codes the data may no longer use. Empty where the
// tables lack a code the new value needs.
QByteArray withCoefficientInOwnCodes(const QByteArray& jpeg, const CoefficientPlace& place, int value);

// `jpeg` coded again with Huffman tables fitted to its data, as an encoder
// that fits them writes it: every code of them used.
QByteArray withTablesFitted(const QByteArray& jpeg);

// `jpeg` with every block of `component` in MCU `firstMcu` (in coding
// order) and after it, up to MCU `endMcu` (the next restart; -1: the end),
// moved by about `levels` sample levels (its DC value by the nearest whole
// number of steps), coded again as above: what one DC difference changed
// within its code leaves, the codes in step. The first moved block takes
// the value nearest its own whose difference keeps the size of its code
// before the move and after it, as such a change does.
QByteArray withDcMovedFrom(const QByteArray& jpeg, int component, int firstMcu, int levels, int endMcu = -1);

// The same from block `firstBlock` of `component` on, in the order of its
// own blocks, row by row: what the change leaves where the component is
// coded in scans of its own.
QByteArray withDcMovedFromBlock(const QByteArray& jpeg, int component, int firstBlock, int levels);

} // namespace fixture
