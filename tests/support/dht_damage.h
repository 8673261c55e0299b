#pragma once

#include <QByteArray>
#include <QList>

// A JPEG's DHT tables damaged as a card damages them, each found by its
// place among the file's tables (file order). Each gives an empty array when
// the file has no such table.

// The given code counts (0 to 15) of the table changed. Tables are found by
// the counts before them, so a later table is garbled before an earlier one.
QByteArray withCountsGarbled(QByteArray jpeg, int table, const QList<int>& counts);

// Code value `to` of the table overwritten by value `from`, so that the
// table holds one value twice.
QByteArray withValueRepeated(QByteArray jpeg, int table, int from, int to);

// The class and destination byte of the table changed to `to`.
QByteArray withClassByte(QByteArray jpeg, int table, quint8 to);
