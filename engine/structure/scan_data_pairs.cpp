/*
 * Decides whether the FF pair at q could belong to scan data, judging marker segments by whether
 * their length field fits.
 */
#include "engine/structure/scan_data_pairs.h"

#include "engine/file_io/file_window.h"
#include "engine/structure/jpeg_markers.h"

bool isPossibleInScanData(FileWindow& in, qint64 q)
{
    const quint16 pair = in.le16(q);
    const quint8 code = jpeg::codeOf(pair);
    if (code == 0x00 || (code >= 0xD0 && code <= 0xD7) || pair == jpeg::kEOI)
        return true;
    const qint64 length = in.be16(q + 2);
    if (pair == jpeg::kSOS) {
        const qint64 components = in.byteAt(q + 4);
        // A scan header's length follows from its component count, e.g. three components give 6 +
        // 2*3 = 12.
        return components >= 1 && components <= 4 && length == 6 + 2 * components;
    }
    if (pair == jpeg::kDRI || pair == jpeg::kDNL)
        return length == 4;
    const bool segment = pair == jpeg::kDHT || pair == jpeg::kDQT || pair == jpeg::kDAC
        || pair == jpeg::kCOM || jpeg::isApp(pair);
    // The length counts from q + 2, so q + 2 + length is the byte just past the segment, where the
    // next marker's FF must start.
    return segment && length >= 2 && in.byteAt(q + 2 + length) == 0xFF;
}
