// Seeds of the Huffman table target, one per catalogue entry, in its input
// layout: segment count, table positions, table headers, length field,
// segment bytes.
#include "engine/run/global_state.h"
#include "huffman_lookup.h"
#include "seed_files.h"
#include "seed_writers.h"
#include "tables/huffman/known_dht_segment.h"

namespace {

void appendLe32(QByteArray& bytes, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char(value >> shift));
}

} // namespace

QString writeHuffmanTableSeeds(const QString& folder)
{
    QList<Seed> seeds;
    for (const KnownDhtSegment& entry : kKnownDhtSegments) {
        const QByteArray segment(reinterpret_cast<const char*>(entry.segment), entry.size());
        fillDhtTableHeaders(segment);
        QByteArray seed(1, entry.holdsSeveralTables() ? 1 : 2);
        for (qint32 offset : g_state.dhtTableOffset)
            appendLe32(seed, quint32(offset));
        seed.append(reinterpret_cast<const char*>(g_state.dhtTableHeader), 51);
        appendLe32(seed, entry.lengthField());
        seed.append(segment.left(29));
        seeds.append({QString("entry_%1").arg(seeds.size() + 1, 3, 10, QChar('0')), seed});
    }
    return writeSeedFiles(folder, seeds);
}
