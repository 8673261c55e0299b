#pragma once

#include <QString>

// Writers of the seed inputs of the fuzz targets, each into the folder it
// is given (the target's folder of fuzz/corpus). Each returns an empty
// string, or what it could not do.
QString writeJpegRepairSeeds(const QString& folder);
QString writeHuffmanTableSeeds(const QString& folder);
QString writeHeicSeeds(const QString& folder);
