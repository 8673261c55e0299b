/*
 * Walks an image's segments from a start point to its first scan header. It accepts the chain only
 * if it holds header segments and exactly one frame header, and then reports the frame header's
 * position, the pixel count and where the scan data begins. Fill bytes before each marker are
 * passed first.
 */
#include "engine/structure/frame_chain.h"

#include "engine/file_io/file_window.h"
#include "engine/structure/image_start.h"
#include "engine/structure/jpeg_markers.h"

bool isHeaderSegment(quint16 word)
{
    return word == jpeg::kDQT || word == jpeg::kDHT || word == jpeg::kDAC || word == jpeg::kDRI
        || word == jpeg::kCOM || jpeg::isApp(word);
}

Frame frameFrom(FileWindow& input, qint64 point)
{
    Frame frame;
    qint64 p = point;
    for (int i = 0; i < kMaxChainSegments; ++i) {
        p = skipFillBytes(input, p);
        if (p < 0)
            return Frame();
        const quint16 marker = input.le16(p);
        const qint64 length = input.be16(p + 2);
        // A length below 2 or a segment running past the file's end rejects the chain.
        if (length < 2 || p + 2 + length > input.size())
            return Frame();
        if (marker == jpeg::kSOS) {
            // An SOS reached with no frame header leaves point at -1.
            if (frame.header >= 0) {
                frame.point = point;
                frame.scanData = p + 2 + length;
            }
            return frame;
        }
        if (jpeg::isFrame(marker)) {
            // A second frame header before the scan rejects the chain.
            if (frame.header >= 0)
                return Frame();
            frame.header = p;
            // Height sits at p+5 and width at p+7, so 480 by 640 gives 307200.
            frame.pixels = qint64(input.be16(p + 5)) * qint64(input.be16(p + 7));
        } else if (!isHeaderSegment(marker)) {
            return Frame();
        }
        p += 2 + length;
    }
    // Running past kMaxChainSegments segments without reaching a scan yields no frame.
    return Frame();
}
