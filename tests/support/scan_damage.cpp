/*
 * Changes the data of a JPEG's first scan at places that a seeded QRandomGenerator picks, so one
 * seed gives one damaged file. A pick is drawn again while it would touch an FF or the byte right
 * after one.
 */
#include "scan_damage.h"

#include "exif_fixture.h"

#include <QRandomGenerator>

namespace fixture {

namespace {

constexpr int kRunLength = 16;

// The run of random bytes at a place the generator picks in [start, end):
// none of them, nor the byte before them, an FF, and none written.
QByteArray withRandomRun(const QByteArray& jpeg, int start, int end, QRandomGenerator& random)
{
    for (;;) {
        // at lies in [start, end − 16), so the run ends before end.
        const int at = start + int(random.bounded(end - kRunLength - start));
        const QByteArray place = jpeg.mid(at - 1, kRunLength + 1);
        if (place.contains(char(0xFF)))
            continue;
        QByteArray damaged = jpeg;
        for (int p = at; p < at + kRunLength; ++p)
            damaged[p] = char(random.bounded(255));
        if (damaged != jpeg)
            return damaged;
    }
}

} // namespace

QByteArray withScanDamage(const QByteArray& jpeg, ScanDamage damage, quint32 seed)
{
    const int sos = markerOffset(jpeg, 0xDA);
    if (sos < 0)
        return QByteArray();
    // With sos at the marker's FF, the header length read at sos + 2 counts its own two bytes, so
    // a length of 12 at 600 gives start 614, the first scan byte.
    const int start = sos + 2 + (quint8(jpeg[sos + 2]) << 8 | quint8(jpeg[sos + 3]));
    const int end = jpeg.size() - 2;
    QRandomGenerator random(seed);
    if (damage == ScanDamage::SixteenByteRun)
        return end - start > kRunLength ? withRandomRun(jpeg, start, end, random) : QByteArray();
    QByteArray damaged = jpeg;
    for (;;) {
        const int at = start + int(random.bounded(end - start));
        const quint8 before = quint8(jpeg[at]);
        const quint8 after = damage == ScanDamage::BitFlip ? quint8(before ^ (1u << random.bounded(8)))
                                                           : quint8(random.bounded(256));
        if (after != before && after != 0xFF && before != 0xFF && quint8(jpeg[at - 1]) != 0xFF) {
            damaged[at] = char(after);
            return damaged;
        }
    }
}

} // namespace fixture
