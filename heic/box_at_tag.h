#pragma once

#include <QByteArray>
#include <QtGlobal>

class FileWindow;

// The whole box whose type tag lies at tagPos in the file; empty when its
// size is below a box header's, above `largest` or reaches past the file.
QByteArray boxAtTag(FileWindow& file, quint32 tagPos, quint32 largest);
