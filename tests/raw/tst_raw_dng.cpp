/*
 * Checks the DNG extractor on files built to reach each of its routes. The routes are private data
 * whose embedded TIFF header leads to the preview directory, a little-endian header searched for
 * the kAdobe JPEG, a big-endian header with its first directory at 18, a file that is itself a
 * JFIF JPEG, and other headers. Each row lists the expected contents in output order. dng names
 * them IMG_1.jpg and IMG_2.jpg, taking only as many names as there are contents, so a missing _2
 * or no output at all is checked too.
 */
#include "engine/run/global_state.h"
#include "raw_fixture.h"

#include <QtTest>

namespace {

const QByteArray kPreview = fixtureJpeg(JpegStart::Quantization, 13, 32, 24);
const QByteArray kAdobe = fixtureJpeg(JpegStart::Adobe, 14, 40, 24);
const QByteArray kJfif = fixtureJpeg(JpegStart::App0, 15);
const QByteArray kJfifSecond = fixtureJpeg(JpegStart::App0, 16, 16, 16);
// Separates the JPEGs from each other and from the file's end with bytes that contain no FF.
const QByteArray kGap(20, '\x5A');

struct PrivateDataOptions {
    bool privateDataEntry = true;
    bool embeddedHeader = true;
    bool embeddedBigEndian = false;
    bool lengthEntry = true;
    // Added to the 0x0202 length; 0x10000 makes the preview run past the end of the file.
    quint32 lengthExtra = 0;
};

// Appends the preview directory (relative to base) and the preview, then the
// Adobe-marked JPEG; returns the directory's position.
quint32 appendPreviewAndFollower(ByteLayout& b, quint32 base, const PrivateDataOptions& o)
{
    // With lengthEntry the directory holds a 0x0201 pointer and 0x0202 length pair; without it the
    // pointer stands next to an unrelated 0x0100 entry. The pointer's value is zero here and is
    // patched once the preview's position is known.
    const quint32 directory = o.lengthEntry
        ? b.appendDirectory({{0x0201, 0}, {0x0202, quint32(kPreview.size()) + o.lengthExtra}})
        : b.appendDirectory({{0x0201, 0}, {0x0100, 40}});
    b.append(kGap);
    // The pointer counts from base: 0 when the file's own header is used, the embedded header's
    // position when the MakerNote is followed.
    b.put32(ByteLayout::valueField(directory, 0), b.append(kPreview) - base);
    b.append(kGap);
    b.append(kAdobe);
    b.append(kGap);
    return directory;
}

// Big-endian DNG whose private data holds a MakerNote with its own TIFF
// header, whose 0x0011 entry leads to the preview directory.
QByteArray privateDataDng(const PrivateDataOptions& o)
{
    // Big-endian from the start; the embedded part may switch byte order at the MakerNote header,
    // and the order is set back to big-endian before the outer pointer is patched.
    ByteLayout b(true);
    b.appendTiffHeader();
    const quint32 first = b.appendDirectory({{0x0100, 40}, {o.privateDataEntry ? quint16(0xC634) : quint16(0x0011), 0}});
    if (!o.privateDataEntry) {
        // Without private data the search from 0 finds the file's own header.
        const quint32 directory = appendPreviewAndFollower(b, 0, o);
        b.put32(ByteLayout::valueField(first, 1), directory);
        return b.bytes();
    }
    // The first directory's 0xC634 value is patched to point here, at the start of the private
    // data.
    const quint32 privateData = b.append("Adobe");
    b.append(hexBytes("00") + "MakN");
    b.append32(0x400);
    b.append("MM");
    b.append32(0);
    b.append(QByteArray("Nikon") + hexBytes("0002 1000 00"));
    b.setBigEndian(o.embeddedBigEndian);
    // With embeddedHeader false eight zeros take the header's place, so the route through the
    // MakerNote fails and the expected outputs come in file order.
    const quint32 header = o.embeddedHeader ? b.appendTiffHeader() : b.appendZeros(8);
    const quint32 makerNote = b.appendDirectory({{0x0001, 0x0210, 4, 7}, {0x0011, 0}});
    const quint32 directory = appendPreviewAndFollower(b, header, o);
    // The MakerNote's 0x0011 entry holds the preview directory's position counted from the
    // embedded header, not from the file start.
    b.put32(ByteLayout::valueField(makerNote, 1), directory - header);
    b.setBigEndian(true);
    b.put32(ByteLayout::valueField(first, 1), privateData);
    return b.bytes();
}

// Big-endian DNG whose first directory lies at 18 and points at a JPEG.
QByteArray directoryAt18Dng(const QByteArray& second)
{
    ByteLayout b(true);
    // A header whose first-directory offset is 0x12 = 18; the ten zeros fill bytes 8 to 17 so the
    // directory starts there.
    b.append(hexBytes("4D4D 002A 0000 0012"));
    b.appendZeros(10);
    const quint32 directory = b.appendDirectory({{0x0100, 24}, {0x0111, 0}});
    b.append(kGap);
    // The 0x0111 entry gets kJfif's position; the second JPEG follows kJfif directly, with no gap
    // between them.
    b.put32(ByteLayout::valueField(directory, 1), b.append(kJfif));
    b.append(second);
    b.append(kGap);
    return b.bytes();
}

} // namespace

// DNG: the header's form chooses the route to the previews.
class RawDngTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_scene.reset(); }
    void dng_data();
    void dng();

private:
    ExtractionScene m_scene;
};

void RawDngTest::dng_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QByteArray>>("contents");  // _1, _2; an empty entry: no such output

    const QByteArray none;
    // Default options: _1 is kAdobe and _2 the preview, the reverse of their order in the file.
    QTest::newRow("private data: Adobe JPEG and preview") << privateDataDng({}) << QList<QByteArray>{kAdobe, kPreview};
    PrivateDataOptions embeddedBig;
    embeddedBig.embeddedBigEndian = true;
    QTest::newRow("private data: big-endian MakerNote header")
        << privateDataDng(embeddedBig) << QList<QByteArray>{kAdobe, kPreview};
    PrivateDataOptions noLength;
    noLength.lengthEntry = false;
    QTest::newRow("private data: pointer without length writes no _2")
        << privateDataDng(noLength) << QList<QByteArray>{kAdobe};
    PrivateDataOptions noPrivate;
    noPrivate.privateDataEntry = false;
    QTest::newRow("private data: none, the file's own header is used")
        << privateDataDng(noPrivate) << QList<QByteArray>{kAdobe, kPreview};
    PrivateDataOptions headerless;
    headerless.embeddedHeader = false;
    QTest::newRow("private data: fallback without embedded header, file order")
        << privateDataDng(headerless) << QList<QByteArray>{kPreview, kAdobe};
    PrivateDataOptions longer;
    longer.lengthExtra = 0x10000;
    // One preview running past the end stops the whole run: kAdobe, though complete, is not
    // written either.
    QTest::newRow("private data: truncated preview writes nothing")
        << privateDataDng(longer) << QList<QByteArray>();

    const QByteArray littleHeader = hexBytes("4949 2A00 0800 0000 0000");
    QTest::newRow("little-endian: the Adobe JPEG only")
        << QByteArray(littleHeader + kGap + kPreview + kGap + kAdobe + kGap) << QList<QByteArray>{kAdobe};
    QTest::newRow("little-endian: fallback to the first JPEG")
        << QByteArray(littleHeader + kGap + kPreview + kGap + kJfif + kGap) << QList<QByteArray>{kPreview};
    // kAdobe cut after 300 bytes has no end marker; the run writes nothing instead of falling back
    // to kPreview.
    QTest::newRow("little-endian: Adobe JPEG without end, fallback does not run")
        << QByteArray(littleHeader + kGap + kPreview + kGap + kAdobe.left(300)) << QList<QByteArray>();

    QTest::newRow("directory at 18: two JFIF JPEGs") << directoryAt18Dng(kJfifSecond)
                                                     << QList<QByteArray>{kJfif, kJfifSecond};
    // The image after the first becomes _2 only if it is JFIF; kPreview starts with a quantization
    // table, so it is dropped.
    QTest::newRow("directory at 18: next JPEG not JFIF gives no _2") << directoryAt18Dng(kPreview)
                                                                     << QList<QByteArray>{kJfif};
    QTest::newRow("plain JPEG: its own start is image 1") << QByteArray(kJfif + kGap) << QList<QByteArray>{kJfif};
    QTest::newRow("plain JPEG: a following non-JFIF JPEG gives no _2")
        << QByteArray(kJfif + kPreview + kGap) << QList<QByteArray>{kJfif};
    QTest::newRow("plain JPEG: followed by a JFIF JPEG")
        << QByteArray(kJfif + kJfifSecond + kGap) << QList<QByteArray>{kJfif, kJfifSecond};

    // A file with no known header still gets one image, here a JPEG that ends exactly at the
    // file's end.
    QTest::newRow("other header: JPEG ending the file is written")
        << QByteArray(kGap + kJfif) << QList<QByteArray>{kJfif};
    QTest::newRow("other header: only one image") << QByteArray(kGap + kJfif + kGap + kPreview + kGap)
                                                  << QList<QByteArray>{kJfif};
    QTest::newRow("absent: no JPEG") << QByteArray(kGap + kGap) << QList<QByteArray>();
}

void RawDngTest::dng()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QByteArray>, contents);

    const QStringList all{"IMG_1.jpg", "IMG_2.jpg"};
    compareOutputs(m_scene.run(&jpg_repair::ExtractDNG, "IMG.DNG", file), all.mid(0, contents.size()), contents);
}

QTEST_GUILESS_MAIN(RawDngTest)
#include "tst_raw_dng.moc"
