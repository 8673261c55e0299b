#pragma once

#include <QByteArray>
#include <QMetaType>

#include <functional>

// A test row's file, made when the row runs rather than when the rows are
// listed: a program run as several tests lists every row in each of them
// (run_part.cmake), and each run then makes only its own rows' files.
using RowFile = std::function<QByteArray()>;
Q_DECLARE_METATYPE(RowFile)

// What a row does to its intact file to make its input.
using RowDamage = std::function<QByteArray(const QByteArray&)>;
Q_DECLARE_METATYPE(RowDamage)
