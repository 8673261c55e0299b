#pragma once

#include <QByteArray>
#include <QVector>

// True when two hvcC boxes (headers included) configure the decoder alike:
// the same profile and compatibility flags, chroma format, bit depths and
// length size, and the same VPS, SPS and PPS units in the same order. Other
// fields (level, frame rate, SEI units) do not change how the tiles decode.
bool hvcCAgree(const QByteArray& a, const QByteArray& b);

// The first of `kept` that agrees with `config`; empty when none does.
QByteArray agreeingConfig(const QVector<QByteArray>& kept, const QByteArray& config);

// The iprp box with every hvcC property of its ipco box that agrees with one
// of `kept` replaced by that one, so a rebuild carries the damaged file's
// own configuration rather than the sample's.
QByteArray iprpWithKeptConfigs(const QByteArray& iprp, const QVector<QByteArray>& kept);
