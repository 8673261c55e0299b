/*
 * Finds the 8-bit quantization tables in JPEG bytes by walking DQT segments, and overwrites their
 * 64 stored values in place. quantTableOffsets scans every FF DB pair anywhere in the file.
 * frameTableOffsets follows the marker chain from just after the start marker and stops at the
 * first scan. The damage functions look a table up by index in one of these lists, and return an
 * empty array when the index is out of range; randomness comes from a generator seeded by the
 * caller, so a seed always gives the same damage.
 */
#include "dqt_damage.h"

#include <QRandomGenerator>

namespace fixture {

namespace {

constexpr int kValues = 64;

int segmentLength(const QByteArray& jpeg, int at)
{
    // The length is big-endian and counts its own two bytes but not the marker, so a segment ends
    // at at + 2 + length.
    return quint8(jpeg[at + 2]) << 8 | quint8(jpeg[at + 3]);
}

} // namespace

QList<int> quantTableOffsets(const QByteArray& jpeg)
{
    const QByteArray marker("\xFF\xDB", 2);
    QList<int> tables;
    for (int at = jpeg.indexOf(marker); at >= 0 && at + 4 <= jpeg.size();
         at = jpeg.indexOf(marker, at + 2)) {
        const int end = at + 2 + segmentLength(jpeg, at);
        // Each table is one precision and destination byte followed by 64 values, so its values
        // start one byte on and tables repeat every 65 bytes until the segment or the file ends.
        for (int p = at + 4; p + 1 + kValues <= end && p < jpeg.size(); p += 1 + kValues) {
            // The high nibble is the precision; a non-zero one means 128 value bytes, which the
            // 65-byte step cannot follow.
            if ((quint8(jpeg[p]) >> 4) != 0)
                break; // 16-bit tables are not damaged here
            tables << p + 1;
        }
    }
    return tables;
}

QList<int> frameTableOffsets(const QByteArray& jpeg)
{
    QList<int> tables;
    int at = 2;
    // Starts at 2 to skip the start marker; any byte other than 0xFF where a marker should be ends
    // the walk.
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xFF) {
        const quint8 code = quint8(jpeg[at + 1]);
        // 0xDA begins the scan and 0xD9 ends the image, so no frame table lies beyond either.
        if (code == 0xDA || code == 0xD9)
            break;
        const int end = at + 2 + segmentLength(jpeg, at);
        if (code == 0xDB) {
            for (int p = at + 4; p + 1 + kValues <= end && p + 1 + kValues <= jpeg.size(); p += 1 + kValues) {
                if ((quint8(jpeg[p]) >> 4) != 0)
                    break;
                tables << p + 1;
            }
        }
        at = end;
    }
    return tables;
}

QByteArray withGarbledRun(QByteArray jpeg, int table, int start, int length, quint32 seed)
{
    const int values = frameTableOffsets(jpeg).value(table, -1);
    // A run must lie within the 64 values; start 60 with length 5 is refused.
    if (values < 0 || start < 0 || length < 1 || start + length > kValues)
        return QByteArray();
    QRandomGenerator random(seed);
    for (int i = start; i < start + length; ++i)
        jpeg[values + i] = char(random.bounded(256));
    return jpeg;
}

QString nameOf(DqtDamage damage)
{
    switch (damage) {
    case DqtDamage::RandomRun:
        return "random run";
    case DqtDamage::ZeroRun:
        return "zero run";
    case DqtDamage::Shifted:
        return "shifted";
    case DqtDamage::Truncated:
        return "truncated";
    }
    return QString();
}

QByteArray withDqtDamage(QByteArray jpeg, int table, DqtDamage damage, quint32 seed)
{
    const int values = quantTableOffsets(jpeg).value(table, -1);
    if (values < 0)
        return QByteArray();
    QRandomGenerator random(seed);
    // Copies the table and the 64 bytes after it before any edit, as Shifted and Truncated read
    // from it while overwriting; mid clips at the end of the file.
    const QByteArray before = jpeg.mid(values, kValues + kValues);
    switch (damage) {
    case DqtDamage::RandomRun: {
        // Length is 6 to 20, and the start is drawn from 0 to 64 − length so the run fits.
        const int length = 6 + int(random.bounded(15));
        const int start = int(random.bounded(kValues - length + 1));
        for (int i = start; i < start + length; ++i)
            jpeg[values + i] = char(random.bounded(256));
        break;
    }
    case DqtDamage::ZeroRun: {
        const int length = 4 + int(random.bounded(21));
        const int start = int(random.bounded(kValues - length + 1));
        for (int i = start; i < start + length; ++i)
            jpeg[values + i] = 0;
        break;
    }
    case DqtDamage::Shifted: {
        // lost is 0 to 62: each value from lost on takes its successor, and value 63 takes the
        // first byte after the table (before[64]).
        const int lost = int(random.bounded(kValues - 1));
        for (int i = lost; i < kValues; ++i)
            jpeg[values + i] = before[i + 1];
        break;
    }
    case DqtDamage::Truncated: {
        // cut is 24 to 63: with cut 40, value 40 takes before[64] and the rest follow in order, as
        // if the table ended at 40.
        const int cut = 24 + int(random.bounded(kValues - 24));
        for (int i = cut; i < kValues; ++i)
            jpeg[values + i] = before[kValues + i - cut];
        break;
    }
    }
    return jpeg;
}

} // namespace fixture
