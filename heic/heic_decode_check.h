#pragma once

#include <QByteArray>

#include <functional>

// True when libheif reads the file (held in memory) and decodes its primary image without an
// error: the test a rebuilt HEIC must pass before it is listed. Nothing is
// decoded when the primary image declares more pixels than a file of its
// size may decode to (decodedPixelsAllowed) or when the coded pictures the
// file can hold (one per iloc item, each of the largest size an hvcC
// property declares) add up to more, so neither the work nor the memory of
// the check can grow beyond that of the JPEG check's largest frame, nor
// beyond a photo's of the file's size. A stop request of the repair state ends the decode after
// the tiles it has begun, and the file does not pass.
bool heicDecodes(const QByteArray& file);
// The same, ended by `stopRequested` instead of the repair state's request.
bool heicDecodes(const QByteArray& file, const std::function<bool()>& stopRequested);
