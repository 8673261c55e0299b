#include "camera_exif.h"
#include "heic/exif_block.h"

#include <QtTest>

// The end of an Exif block's TIFF structure, which decides whether a HEIC
// Exif item survived and how far a block found by its marker reaches: a
// camera's Exif block as exiftool writes it, whole and damaged in its
// structure.
class HeicExifBlockTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void blockLength_data();
    void blockLength();

private:
    QByteArray m_tiff; // the camera's TIFF structure, from its header on
};

namespace {

// Reads and writes the block's fields in its own byte order.
class Fields {
public:
    explicit Fields(QByteArray& tiff) : m_tiff(tiff) {}

    quint32 get(int pos, int width) const
    {
        quint32 value = 0;
        for (int i = 0; i < width; ++i)
            value = value << 8 | quint8(m_tiff[pos + (bigEndian() ? i : width - 1 - i)]);
        return value;
    }
    void set(int pos, quint32 value, int width)
    {
        for (int i = 0; i < width; ++i)
            m_tiff[pos + (bigEndian() ? width - 1 - i : i)] = char(value >> (8 * i));
    }
    int firstDirectory() const { return int(get(4, 4)); }
    int nextField(int directory) const { return directory + 2 + 12 * int(get(directory, 2)); }
    // The entry of that tag in the directory; -1 when none.
    int entry(int directory, quint16 tag) const
    {
        for (int i = 0; i < int(get(directory, 2)); ++i) {
            if (get(directory + 2 + 12 * i, 2) == tag)
                return directory + 2 + 12 * i;
        }
        return -1;
    }

private:
    bool bigEndian() const { return m_tiff[0] == 'M'; }
    QByteArray& m_tiff;
};

// The block with the damage of a row.
QByteArray damaged(QByteArray tiff, const QString& damage)
{
    Fields fields(tiff);
    const int first = fields.firstDirectory();
    const int second = int(fields.get(fields.nextField(first), 4));
    if (damage == QLatin1String("none"))
        return tiff;
    if (damage == QLatin1String("byte order lost"))
        return tiff.replace(0, 2, QByteArray(2, '\0'));
    if (damage == QLatin1String("first directory's count zeroed"))
        fields.set(first, 0, 2);
    else if (damage == QLatin1String("first entry's type zeroed"))
        fields.set(first + 2 + 2, 0, 2);
    else if (damage == QLatin1String("last directory leads back to the first"))
        fields.set(fields.nextField(second), quint32(first), 4);
    else if (damage == QLatin1String("Exif directory past the end"))
        fields.set(fields.entry(first, 0x8769) + 8, quint32(tiff.size() + 100), 4);
    else if (damage == QLatin1String("cut inside the thumbnail"))
        tiff.chop(100);
    return tiff;
}

} // namespace

void HeicExifBlockTest::initTestCase()
{
    QString error;
    m_tiff = cameraExifPayload(kNikonD70, &error).mid(6);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(m_tiff.size() > 1000, "the camera's Exif block holds no thumbnail");
    Fields fields(m_tiff);
    const int first = fields.firstDirectory();
    QVERIFY2(fields.entry(first, 0x8769) > 0, "the camera's first directory leads to no Exif directory");
    const int second = int(fields.get(fields.nextField(first), 4));
    QVERIFY2(second > 0 && fields.entry(second, 0x0201) > 0, "the camera's block has no thumbnail directory");
    const int thumbnailEnd = int(fields.get(fields.entry(second, 0x0201) + 8, 4)
                                 + fields.get(fields.entry(second, 0x0202) + 8, 4));
    QVERIFY2(thumbnailEnd == m_tiff.size(), "the camera's thumbnail does not end its block");
}

void HeicExifBlockTest::blockLength_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("holds"); // else its structure reads as damaged (length 0)
    QTest::newRow("whole") << QStringLiteral("none") << true;
    QTest::newRow("directory loop") << QStringLiteral("last directory leads back to the first") << true;
    QTest::newRow("header") << QStringLiteral("byte order lost") << false;
    QTest::newRow("entry count") << QStringLiteral("first directory's count zeroed") << false;
    QTest::newRow("entry type") << QStringLiteral("first entry's type zeroed") << false;
    QTest::newRow("directory pointer") << QStringLiteral("Exif directory past the end") << false;
    QTest::newRow("cut block") << QStringLiteral("cut inside the thumbnail") << false;
}

void HeicExifBlockTest::blockLength()
{
    QFETCH(QString, damage);
    QFETCH(bool, holds);
    const QByteArray tiff = damaged(m_tiff, damage);
    QVERIFY2((tiff == m_tiff) == (damage == QLatin1String("none")), "the damage changes nothing");
    const quint32 length = tiffBlockLength(tiff, 0);
    QCOMPARE(length, holds ? quint32(m_tiff.size()) : 0u);

    // As a HEIF Exif item: the offset to the header, the marker, the block.
    const QByteArray marked = QByteArray("Exif\0\0", 6) + tiff + QByteArray(32, '\x55');
    const QByteArray item = exifItemAtMarker(marked);
    QCOMPARE(item, holds ? QByteArray::fromHex("00000006") + marked.left(6 + m_tiff.size()) : QByteArray());
    QCOMPARE(exifItemIntact(QByteArray::fromHex("00000006") + marked), holds);
}

QTEST_MAIN(HeicExifBlockTest)
#include "tst_heic_exif_block.moc"
