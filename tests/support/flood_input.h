#pragma once

// The marker scan fuzz target's flood mode, shared with the test that
// replays its inputs: an input that starts with kFloodMode is a start of
// image, then its next bytes (up to kFloodUnit of them) repeated
// kFloodRepeats times, then the rest. That is more segments or images than
// the recording keeps, as no input of the fuzzer's own size limit could
// hold, so that its bounds are reached. Header only, so that the fuzz
// targets can use it too.
#include "engine/structure/segment_lists.h"

#include <QByteArray>

#include <algorithm>

constexpr char kFloodMode = char(0xF1);
constexpr int kFloodUnit = 16;
constexpr int kFloodRepeats = (std::max(kMaxRecordedSegments, kMaxRecordedImages) / 1024 + 1) * 1024;

inline bool isFloodInput(const QByteArray& input)
{
    return input.size() > 1 && input[0] == kFloodMode;
}

// The file a flood input stands for.
inline QByteArray floodFile(const QByteArray& input)
{
    return QByteArray("\xFF\xD8", 2) + input.mid(1, kFloodUnit).repeated(kFloodRepeats)
        + input.mid(1 + kFloodUnit);
}
