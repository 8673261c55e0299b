#pragma once

#include "engine/check/decode_check.h"

#include "tables/quantization/closest_tables.h"

#include <QString>
#include <QVector>

// A quantization table of a rewritten image whose shape gives reason to
// look at its picture, and the known-good tables that may stand in for it.
struct SuspectQuantTable {
    qint64 offset = 0; // of its 64 values in the rewritten file
    int id = 0;        // the table destination the frame's components name
    quant::QuantTable own{};
    // Known-good tables, most agreeing with its own values first.
    QVector<quant::AgreeingTable> candidates;
};

// Mends the suspect tables of the rewritten file at `path` on the evidence
// of its picture (decoded once when there are any). A table whose values
// the picture proves none of wrong beyond doubt (see provenWrongValues)
// stays as it is: encoders write tables of every shape. A table the
// picture shows wrong where it differs from a known-good candidate, whose
// every value the picture measures well fits and whose other values it
// holds, is that candidate garbled and is restored whole. Otherwise, in a
// table proven damaged, only the values the picture shows wrong are
// replaced: by the value of the candidate that agrees with the intact ones
// when it fits the picture there, else by the value the strengths of the
// coefficients ask for, where the block borders show the file's value
// wrong too and decide for that one against it. A table mostly wrong is
// replaced whole by a candidate that fits the picture throughout, or stays
// (and fails the decode check, as does a table proven damaged that keeps a
// value the picture shows wrong). Scan data whose codes fall out of step
// (see walkScans) leave the tables as they are: the damage they give the
// picture would be taken for the tables'. False when a mended table could
// not be written whole into the file.
bool mendQuantTables(const QString& path, const QVector<SuspectQuantTable>& suspects, DataEnd end);
