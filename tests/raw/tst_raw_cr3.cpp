/*
 * Tests CR3 extraction on an ISO base media file that cr3File builds with a big-endian ByteLayout,
 * using beginBox and endBox to write each box's size once its contents are in place. The thumbnail
 * sits in a THMB box inside the maker's uuid box, the preview in a PRVW box inside a second uuid
 * box, and the full-size JPEG in mdat, found through stsz and a co64 offset that is patched last.
 * Rows expect the names _1 for full-size, _2 for preview and _3 for thumbnail, and cover the
 * fallback used when the CanonCR3 brand is absent. Other slots check that g_state.cr3OutputName
 * holds only the latest run's names and how the stop flag acts.
 */
#include "engine/run/global_state.h"
#include "raw_fixture.h"

#include <QtTest>

namespace {

const QByteArray kThumb = fixtureJpeg(JpegStart::Quantization, 5);
const QByteArray kPreview = fixtureJpeg(JpegStart::Huffman, 6, 32, 24);
const QByteArray kFull = fixtureJpeg(JpegStart::App0, 7, 48, 32);
const QByteArray kFiller(16, '\x5A');

// Each field removes or damages one part of the fixture; the defaults give a file with all three
// images.
struct Cr3Options {
    QByteArray brand = "CanonCR3_001/00.09.00/00.00.00";
    bool thumbnail = true;
    bool preview = true;
    bool chunkOffset = true;
    // Added to the length stored in THMB, so that the length can run past the end of the file.
    quint32 thumbLengthExtra = 0;
    // Sets CMT2's size field to 0 after the box is written.
    bool zeroSizeCmt = false;
    QByteArray previewData = kPreview;
};

quint32 beginBox(ByteLayout& b, const char* type)
{
    // The size word is written as 0 and its position returned for endBox.
    const quint32 pos = b.append32(0);
    b.append(QByteArray(type, 4));
    return pos;
}

void endBox(ByteLayout& b, quint32 pos)
{
    // The size counts from the size word itself, header included; inner boxes must be closed
    // before the boxes that hold them.
    b.put32(pos, b.size() - pos);
}

// An ISO base media file laid out as a CR3: ftyp; moov with the maker's uuid
// box (CNCV, CMT1-4, THMB), mvhd and a track with stsz and co64; the uuid box
// of the PRVW preview; mdat with the full-size JPEG.
QByteArray cr3File(const Cr3Options& o)
{
    ByteLayout b(true);
    const quint32 ftyp = beginBox(b, "ftyp");
    b.append("crx ");
    b.append32(1);
    b.append("crx isom");
    endBox(b, ftyp);

    const quint32 moov = beginBox(b, "moov");
    const quint32 maker = beginBox(b, "uuid");
    b.append(hexBytes("85C0B687820F11E08111F4CE462B6A48"));
    const quint32 cncv = beginBox(b, "CNCV");
    b.append(o.brand);
    endBox(b, cncv);
    for (const char* type : {"CMT1", "CMT2", "CMT3", "CMT4"}) {
        const quint32 cmt = beginBox(b, type);
        b.append(QByteArray(24, '\x01'));
        endBox(b, cmt);
        // The zero is written after endBox, so the bytes that follow still sit where the correct
        // size would put them.
        if (o.zeroSizeCmt && QByteArray(type) == "CMT2")
            b.put32(cmt, 0);
    }
    if (o.thumbnail) {
        const quint32 thmb = beginBox(b, "THMB");
        b.append32(0);
        b.append16(24);
        b.append16(16);
        // The stored length covers only the JPEG, plus thumbLengthExtra.
        b.append32(quint32(kThumb.size()) + o.thumbLengthExtra);
        b.append32(0);
        b.append(kThumb);
        endBox(b, thmb);
    }
    endBox(b, maker);
    const quint32 mvhd = beginBox(b, "mvhd");
    b.appendZeros(100);
    endBox(b, mvhd);
    const quint32 trak = beginBox(b, "trak");
    const quint32 stsz = beginBox(b, "stsz");
    b.append32(0);
    // stsz gives one sample whose size is the full-size JPEG's length.
    b.append32(quint32(kFull.size()));
    b.append32(1);
    endBox(b, stsz);
    quint32 chunkOffsetField = 0;
    if (o.chunkOffset) {
        const quint32 co64 = beginBox(b, "co64");
        b.append32(0);
        b.append32(1);
        b.append32(0);
        // The low word of the 64-bit chunk offset, patched once mdat has placed the JPEG.
        chunkOffsetField = b.append32(0);
        endBox(b, co64);
    }
    endBox(b, trak);
    endBox(b, moov);

    if (o.preview) {
        const quint32 uuid = beginBox(b, "uuid");
        b.append(hexBytes("EAF42B5E1C984B88B9FBB7DC406E4D16"));
        b.appendZeros(8);
        const quint32 prvw = beginBox(b, "PRVW");
        b.append32(0);
        b.appendZeros(8);
        b.append32(quint32(o.previewData.size()));
        b.append(o.previewData);
        endBox(b, prvw);
        endBox(b, uuid);
    }
    const quint32 mdat = beginBox(b, "mdat");
    b.append(kFiller);
    const quint32 full = b.append(kFull);
    b.append(kFiller);
    endBox(b, mdat);
    // Zero means no co64 box was written; the field cannot be zero otherwise, since ftyp comes
    // first.
    if (chunkOffsetField != 0)
        b.put32(chunkOffsetField, full);
    return b.bytes();
}

} // namespace

// CR3 finds its thumbnail, preview and full-size JPEG through the file's
// boxes, or takes the first three JPEGs of the file.
class RawCr3Test : public QObject {
    Q_OBJECT
private slots:
    void init() { m_scene.reset(); }
    void brandLiesWhereTheWalkLooks();
    void cr3_data();
    void cr3();
    void listsOnlyItsOwnOutputs();
    void stopRequestKeepsLocatedImages();

private:
    ExtractionScene m_scene;
};

void RawCr3Test::brandLiesWhereTheWalkLooks()
{
    // ftyp takes 24 bytes, then the moov and uuid headers take 8 each, the uuid's identifier 16
    // and the CNCV header 8, so the brand begins at 24 + 8 + 8 + 16 + 8 = 64.
    QCOMPARE(cr3File({}).mid(64, 8), QByteArray("CanonCR3"));
}

void RawCr3Test::cr3_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("contents");

    const QStringList all{"A_1.jpg", "A_2.jpg", "A_3.jpg"};
    const QList<QByteArray> allContents{kFull, kPreview, kThumb};
    QTest::newRow("found: full-size, preview, thumbnail") << cr3File({}) << all << allContents;

    Cr3Options previewOnly;
    previewOnly.thumbnail = false;
    // Without co64 the full-size JPEG in mdat is not located, and the row expects only the
    // preview.
    previewOnly.chunkOffset = false;
    QTest::newRow("found: preview, no co64 box") << cr3File(previewOnly) << QStringList{"A_2.jpg"}
                                                 << QList<QByteArray>{kPreview};

    Cr3Options otherBrand;
    otherBrand.brand = "OtherBrandCR3_001/00.09.00/0000";
    // The file order is thumbnail, preview, full-size, so the fallback names the first JPEG _3 and
    // the last _1, matching the structured names.
    QTest::newRow("fallback: no CanonCR3 brand, JPEGs in file order") << cr3File(otherBrand) << all << allContents;

    // Only the second and third JPEGs are written, as _2 and _1; the one at offset 0 is not.
    QTest::newRow("fallback: a JPEG at position 0 is not _3")
        << QByteArray(kThumb + kFiller + kPreview + kFiller + kFull + kFiller) << QStringList{"A_1.jpg", "A_2.jpg"}
        << QList<QByteArray>{kFull, kPreview};
    // The first JPEG is written as _3, and the preview, which ends the file, is dropped.
    QTest::newRow("fallback: a JPEG that ends the file is not written")
        << QByteArray(kFiller + kThumb + kFiller + kPreview) << QStringList{"A_3.jpg"} << QList<QByteArray>{kThumb};

    Cr3Options longThumb;
    longThumb.thumbLengthExtra = 0x100000;
    // Adding 0x100000 to the THMB length puts its end past the file, so only the thumbnail is
    // skipped.
    QTest::newRow("truncated: thumbnail length past the end is skipped")
        << cr3File(longThumb) << QStringList{"A_1.jpg", "A_2.jpg"} << QList<QByteArray>{kFull, kPreview};

    Cr3Options placeholder;
    // PRVW then holds twenty repeats of plain text, which has no JPEG start marker.
    placeholder.previewData = QByteArray("placeholder preview ").repeated(20);
    QTest::newRow("preview without start marker is skipped")
        << cr3File(placeholder) << QStringList{"A_1.jpg", "A_3.jpg"} << QList<QByteArray>{kFull, kThumb};

    Cr3Options zeroCmt;
    // A CMT box of size 0 still lets the walk find the THMB box after it.
    zeroCmt.zeroSizeCmt = true;
    QTest::newRow("found: CMT box of size 0") << cr3File(zeroCmt) << all << allContents;

    QTest::newRow("absent: no JPEG") << QByteArray(300, '\x07') << QStringList() << QList<QByteArray>();
}

void RawCr3Test::cr3()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, contents);

    jpg_repair repair;
    // A local jpg_repair lets the recorded file size and meta offset be checked after the run.
    compareOutputs(m_scene.run(&jpg_repair::ExtractCR3, "A.CR3", file, &repair), names, contents);
    QCOMPARE(repair.m_heicFileSize, quint32(file.size()));
    QCOMPARE(repair.m_heicMetaOffset, 0u);
}

void RawCr3Test::listsOnlyItsOwnOutputs()
{
    m_scene.run(&jpg_repair::ExtractCR3, "A.CR3", cr3File({}));
    // The first run fills the _3 slot, which the second run must clear.
    QCOMPARE(g_state.cr3OutputName[2], QString("A_3.jpg"));

    Cr3Options previewOnly;
    previewOnly.thumbnail = false;
    previewOnly.chunkOffset = false;
    const ExtractionRun second = m_scene.run(&jpg_repair::ExtractCR3, "B.CR3", cr3File(previewOnly));
    QCOMPARE(second.names, QStringList{"B_2.jpg"});
    QCOMPARE(g_state.cr3OutputName[0], QString());
    QCOMPARE(g_state.cr3OutputName[1], QString("B_2.jpg"));
    QCOMPARE(g_state.cr3OutputName[2], QString());
}

// The box walk does not poll the stop flag, so what it locates is written;
// the fallback scan does poll it.
void RawCr3Test::stopRequestKeepsLocatedImages()
{
    g_state.stopRequested = 1;
    QCOMPARE(m_scene.run(&jpg_repair::ExtractCR3, "A.CR3", cr3File({})).names,
             (QStringList{"A_1.jpg", "A_2.jpg", "A_3.jpg"}));
    // A bare thumbnail between fillers would reach the fallback scan, which writes nothing while
    // the stop flag is set.
    QVERIFY(m_scene.run(&jpg_repair::ExtractCR3, "B.CR3", kFiller + kThumb + kFiller).names.isEmpty());
}

QTEST_GUILESS_MAIN(RawCr3Test)
#include "tst_raw_cr3.moc"
