/*
 * Builds the bytes of JPEG metadata segments as the tests need them: extended XMP, an ICC profile
 * in chunks, IPTC inside Photoshop APP13, JFXX, Adobe APP14 and an MPF index. Each body is wrapped
 * by segment() with its marker code, and multi-byte fields are written through appendBe16 and
 * appendBe32. withSegments splices a list of segments into a JPEG after its SOI, or after its JFIF
 * header when it has one. everyKindOfMetadata combines these builders into one list.
 */
#include "metadata_fixture.h"

#include "big_endian.h"
#include "exif_fixture.h"
#include "jpeg_fixture.h"

#include <QColorSpace>
#include <QCryptographicHash>

namespace fixture {

namespace {

// The largest number of extended-XMP bytes placed in one extension segment.
constexpr int kExtendedChunk = 65000;
// The assumed size of a JFIF APP0 segment: 2 marker bytes plus a length of 16. This is how many
// bytes withSegments skips after the SOI.
constexpr int kJfifSegmentSize = 18;

QByteArray extendedXml(int size)
{
    QByteArray xml("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF><rdf:Description GDepth:Data=\"");
    // Encoded numbers are appended until the XML is at least `size` bytes long, and the result is
    // then cut to exactly `size`. The content therefore depends only on `size`.
    for (int i = 0; xml.size() < size; ++i)
        xml.append(QByteArray::number(i * 7919 % 100003).toBase64());
    xml.truncate(size);
    return xml;
}

// One IPTC dataset of record 2.
QByteArray iptcDataset(quint8 tag, const QByteArray& value)
{
    // 0x1C opens a dataset, followed by record number 2.
    QByteArray bytes("\x1C\x02", 2);
    bytes.append(char(tag));
    // The value's length is stored in two bytes, so it is cast to 16 bits.
    appendBe16(bytes, quint16(value.size()));
    return bytes + value;
}

// One MP entry: attribute, size, offset, two dependent image numbers.
void appendMpEntry(QByteArray& bytes, quint32 attribute, quint32 size, quint32 offset)
{
    appendBe32(bytes, attribute);
    appendBe32(bytes, size);
    appendBe32(bytes, offset);
    appendBe16(bytes, 0);
    appendBe16(bytes, 0);
}

// An IFD entry of the given type and count whose value fits in its four bytes.
void appendEntry(QByteArray& bytes, quint16 tag, quint16 type, quint32 count, const QByteArray& value)
{
    appendBe16(bytes, tag);
    appendBe16(bytes, type);
    appendBe32(bytes, count);
    // leftJustified pads the value with zeros to four bytes, or cuts it down to four.
    bytes.append(value.leftJustified(4, '\0', true));
}

} // namespace

QVector<QByteArray> xmpWithExtension(int extendedSize)
{
    const QByteArray extended = extendedXml(extendedSize);
    // The GUID is the MD5 of the extended XML in upper-case hex (32 characters). It appears in the
    // main packet and in every extension segment.
    const QByteArray guid = QCryptographicHash::hash(extended, QCryptographicHash::Md5).toHex().toUpper();
    // The namespace has 28 characters; the 29th byte is its terminating NUL.
    QByteArray packet("http://ns.adobe.com/xap/1.0/", 29);
    packet.append("<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                  "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
                  "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                  "<rdf:Description xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\""
                  " xmpNote:HasExtendedXMP=\"");
    packet.append(guid).append("\"/></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>");
    QVector<QByteArray> segments{segment(0xE1, packet)};
    // Each extension segment carries the GUID, the full extended length and its own offset. For
    // example, 194000 bytes give chunks at offsets 0, 65000 and 130000, and the last chunk holds
    // 64000 bytes.
    for (int offset = 0; offset < extended.size(); offset += kExtendedChunk) {
        // The 34-character namespace plus its terminating NUL.
        QByteArray body("http://ns.adobe.com/xmp/extension/", 35);
        body.append(guid);
        appendBe32(body, quint32(extended.size()));
        appendBe32(body, quint32(offset));
        body.append(extended.mid(offset, kExtendedChunk));
        segments.append(segment(0xE1, body));
    }
    return segments;
}

QVector<QByteArray> iccChunks(int chunks)
{
    const QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    // This rounds up so that the chunks cover the whole profile. For example, a 100-byte profile
    // in 3 chunks gives 34, 34 and 32 bytes.
    const int chunkSize = (profile.size() + chunks - 1) / chunks;
    QVector<QByteArray> segments;
    for (int i = 0; i < chunks; ++i) {
        // "ICC_PROFILE" plus its NUL is 12 bytes. Next come the 1-based sequence number and the
        // total chunk count.
        QByteArray body("ICC_PROFILE", 12);
        body.append(char(i + 1)).append(char(chunks));
        body.append(profile.mid(i * chunkSize, chunkSize));
        segments.append(segment(0xE2, body));
    }
    return segments;
}

QByteArray iptcSegment(const QByteArray& caption, const QByteArray& keyword)
{
    // The record version dataset (0x00) comes first, then the caption (0x78) and the keyword
    // (0x19).
    const QByteArray record = iptcDataset(0x00, QByteArray("\x00\x04", 2)) + iptcDataset(0x78, caption)
        + iptcDataset(0x19, keyword);
    // 13 characters plus NUL.
    QByteArray body("Photoshop 3.0", 14);
    body.append("8BIM");
    // Resource ID 0x0404, the IPTC block.
    appendBe16(body, 0x0404);
    appendBe16(body, 0); // empty name, padded to even
    appendBe32(body, quint32(record.size()));
    body.append(record);
    // The resource data is padded to an even length.
    if (record.size() % 2 != 0)
        body.append('\0');
    return segment(0xED, body);
}

QByteArray jfxxSegment(const QByteArray& thumbnail)
{
    QByteArray body("JFXX", 5);
    body.append(char(0x10)); // thumbnail coded as JPEG
    body.append(thumbnail);
    return segment(0xE0, body);
}

QByteArray adobeSegment()
{
    QByteArray body("Adobe", 5);
    appendBe16(body, 100); // version
    appendBe16(body, 0);   // flags
    appendBe16(body, 0);
    body.append(char(1)); // YCbCr
    return segment(0xEE, body);
}

QByteArray mpfSegment(quint32 firstSize, quint32 secondSize, quint32 secondOffset)
{
    constexpr quint16 kUndefined = 7;
    constexpr quint16 kLong = 4;
    constexpr int kEntries = 3;
    // The offset where the MP entries start, counted from the TIFF header: an 8-byte header, a
    // 2-byte count, 3 entries of 12 bytes and a 4-byte next pointer, which is 50 in total.
    const quint32 entriesAt = 8 + 2 + kEntries * 12 + 4;
    QByteArray tiff("MM\0*", 4);
    appendBe32(tiff, 8);
    appendBe16(tiff, kEntries);
    // The version string fits in the entry's four value bytes.
    appendEntry(tiff, 0xB000, kUndefined, 4, "0100");
    QByteArray count;
    appendBe32(count, 2);
    // The index lists two pictures.
    appendEntry(tiff, 0xB001, kLong, 1, count);
    QByteArray at;
    appendBe32(at, entriesAt);
    // The entry list is 2 × 16 bytes, too large to fit inline, so the value is the offset to
    // entriesAt.
    appendEntry(tiff, 0xB002, kUndefined, 2 * 16, at);
    appendBe32(tiff, 0);
    appendMpEntry(tiff, 0x20030000, firstSize, 0);     // baseline primary picture
    appendMpEntry(tiff, 0x00010001, secondSize, secondOffset); // large preview
    // The identifier is "MPF" with its NUL, followed by the TIFF-form index.
    return segment(0xE2, QByteArray("MPF", 4) + tiff);
}

QByteArray withSegments(const QByteArray& jpeg, const QVector<QByteArray>& segments)
{
    // A JFIF file has APP0 right after the SOI and "JFIF\0" at byte 6.
    const bool jfif = jpeg.mid(2, 2) == "\xFF\xE0" && jpeg.mid(6, 5) == QByteArray("JFIF", 5);
    // After an 18-byte JFIF header the segments go after it; otherwise they go straight after the
    // SOI.
    const int at = jfif ? 2 + kJfifSegmentSize : 2;
    QByteArray bytes = jpeg.left(at);
    for (const QByteArray& segment : segments)
        bytes.append(segment);
    return bytes + jpeg.mid(at);
}

QVector<QByteArray> everyKindOfMetadata(const QByteArray& thumbnail)
{
    // There are two EXIF APP1 segments; only the first carries a thumbnail.
    QVector<QByteArray> segments{jfxxSegment(thumbnail), exifApp1(thumbnail), exifApp1(QByteArray())};
    // 3 × 65000 − 1000 = 194000 bytes, which spreads over three extension segments.
    segments += xmpWithExtension(3 * kExtendedChunk - 1000);
    segments += iccChunks(3);
    // An APP5 segment with a 12-byte identifier followed by 300 filler bytes.
    segments.append(segment(0xE5, QByteArray("MakerData\0\x01\x02", 12) + QByteArray(300, '\x5A')));
    segments.append(iptcSegment("Harbour at dawn", "boats"));
    segments.append(adobeSegment());
    segments.append(segment(0xFE, "Scanned at the harbour office"));
    return segments;
}

} // namespace fixture
