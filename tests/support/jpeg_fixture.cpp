/*
 * Builds JPEG bytes for tests in three ways: QImage::save on generated pictures, command-line
 * programs (cjpeg, jpegtran) run in temporary folders, and libjpeg's compression interface with
 * settings adjusted for each fixture. Hand-made segments from marker, segment and the helpers
 * built on them assemble small files such as minimalJpeg. Program output goes through
 * cachedToolOutput under a key made of the arguments, the extra files and a hash of the pixels.
 */
#include "jpeg_fixture.h"

#include "temp_file.h"
#include "tool_output_cache.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace fixture {

QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255) / qMax(1, width - 1), (y * 255) / qMax(1, height - 1),
                           ((x ^ y) * 7) & 0xFF);
    }
    return image;
}

QImage noisePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // A fixed seed makes every call give the same picture.
    quint32 state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A linear congruential step; its top 8 bits become the value.
            state = state * 1103515245u + 12345u;
            const int value = int(state >> 24);
            picture.setPixel(x, y, qRgb(value, (value * 3 + x) & 0xFF, (value + y) & 0xFF));
        }
    }
    return picture;
}

namespace {

// Whether FF code names a frame header, a table, a scan header, a restart
// interval, an APP segment or a comment: pairs a decoder takes for markers.
bool namesSegment(quint8 code)
{
    return (code >= 0xC0 && code <= 0xCF) || code == 0xDA || code == 0xDB || code == 0xDD
        || (code >= 0xE0 && code <= 0xFE);
}

// First position in the scan data where the bytes are 00 00 followed by a
// byte that makes FF a segment's marker, not after an FF; -1 when none.
int zeroPairBeforeMarkerCode(const QByteArray& jpeg)
{
    const int sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    // Starts 14 bytes past FF DA, the first scan byte after a three-component scan header, and
    // stops so that at + 2 stays ahead of the last two bytes. A zero pair right after FF is
    // skipped, since FF 00 there is stuffing.
    for (int at = sos + 14; sos >= 0 && at + 2 < jpeg.size() - 2; ++at) {
        if (jpeg[at] == '\0' && jpeg[at + 1] == '\0' && jpeg[at - 1] != char(0xFF)
            && namesSegment(quint8(jpeg[at + 2])))
            return at;
    }
    return -1;
}

// The encoders code the fixtures' pictures (up to a few megapixels) in
// well under a second of CPU time.
constexpr int kProgramWaitMs = 60000;

void warnProgramFailed(const QString& program, const QProcess& process)
{
    qWarning("%s did not finish within %d s with exit code 0: %s", qPrintable(program), kProgramWaitMs / 1000,
             qPrintable(process.errorString()));
}

// The size and pixels of an RGB888 picture, line by line: the padding at a
// line's end holds no pixels.
QByteArray pixelHash(const QImage& rgb)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(rgb.width()) + 'x' + QByteArray::number(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    return hash.result();
}

} // namespace

QByteArray cardDamagedJpeg(QByteArray* undamaged)
{
    // Each lower quality gives other scan data, tried until one has a suitable zero pair.
    for (int quality = 95; quality >= 60; quality -= 5) {
        QByteArray photo;
        QBuffer out(&photo);
        out.open(QIODevice::WriteOnly);
        noisePicture(640, 480).save(&out, "JPG", quality);
        const int spot = zeroPairBeforeMarkerCode(photo);
        if (spot < 0)
            continue;
        *undamaged = photo;
        // With 00 00 turned into FF FF ahead of, say, C5, the scan data now holds FF C5, which a
        // decoder reads as a marker.
        photo[spot] = char(0xFF);
        photo[spot + 1] = char(0xFF);
        return photo;
    }
    return QByteArray();
}

QByteArray realJpeg(int width, int height, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    testPicture(width, height).save(&buffer, "JPG", quality);
    return bytes;
}

QByteArray encodeWithProgram(const QImage& picture, const QString& program,
                             const std::function<QStringList(const QString&, const QString&)>& arguments,
                             const QVector<NamedFile>& files)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const QString input = QStringLiteral("picture.ppm");
    const QString output = QStringLiteral("picture.jpg");
    const QStringList programArguments = arguments(input, output);
    // The cache key joins the arguments with NUL bytes, then each extra file's name, size and
    // bytes, then the pixel hash; the sizes keep different file splits from giving the same key.
    QByteArray key = programArguments.join(QChar(0)).toUtf8();
    for (const NamedFile& file : files)
        key += '\0' + file.name.toUtf8() + '\0' + QByteArray::number(file.bytes.size()) + '\0' + file.bytes;
    key += '\0' + pixelHash(rgb);
    // The program runs in a folder of its own, given the files by name.
    const auto encode = [&](QString* error) {
        QByteArray ppm;
        QBuffer buffer(&ppm);
        if (!buffer.open(QIODevice::WriteOnly) || !rgb.save(&buffer, "PPM")) {
            *error = QStringLiteral("could not write the picture for %1").arg(program);
            return QByteArray();
        }
        QTemporaryDir dir;
        // The picture is written last under the input name, so it replaces any extra file of that
        // name.
        for (const NamedFile& file : files + QVector<NamedFile>{{input, ppm}}) {
            QFile written(dir.filePath(file.name));
            if (!written.open(QIODevice::WriteOnly) || written.write(file.bytes) != file.bytes.size()) {
                *error = QStringLiteral("could not write %1 for %2").arg(file.name, program);
                return QByteArray();
            }
        }
        QProcess encoder;
        encoder.setWorkingDirectory(dir.path());
        encoder.start(program, programArguments);
        if (!encoder.waitForFinished(kProgramWaitMs) || encoder.exitCode() != 0) {
            *error = QStringLiteral("%1 did not finish within %2 s with exit code 0: %3")
                         .arg(program).arg(kProgramWaitMs / 1000).arg(encoder.errorString());
            return QByteArray();
        }
        return readFileBytes(dir.filePath(output));
    };
    QString error;
    const QByteArray jpeg = cachedToolOutput(program, key, 2 * kProgramWaitMs, encode, &error);
    // Any error the encoding reports is printed as a warning.
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return jpeg;
}

QByteArray cjpegJpeg(const QImage& picture, const QStringList& options)
{
    return encodeWithProgram(picture, "cjpeg", [&](const QString& input, const QString& output) {
        return options + QStringList({"-outfile", output, input});
    });
}

QByteArray jpegtranJpeg(const QByteArray& jpeg, const QStringList& options)
{
    // Unlike encodeWithProgram, jpegtran gets full paths here and its output is not cached.
    QTemporaryDir dir;
    const QString input = dir.filePath("photo.jpg");
    const QString output = dir.filePath("recoded.jpg");
    QFile in(input);
    if (!in.open(QIODevice::WriteOnly) || in.write(jpeg) != jpeg.size())
        return QByteArray();
    in.close();
    QProcess recoder;
    recoder.start("jpegtran", options + QStringList({"-outfile", output, input}));
    if (!recoder.waitForFinished(kProgramWaitMs) || recoder.exitCode() != 0) {
        warnProgramFailed("jpegtran", recoder);
        return QByteArray();
    }
    QFile file(output);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray scanPerComponentJpeg(const QByteArray& jpeg)
{
    QTemporaryDir dir;
    const QString script = dir.filePath("scans.txt");
    QFile file(script);
    // Three scans, one for each of components 0, 1 and 2, each over coefficients 0 to 63 with no
    // successive approximation, give one sequential scan per component.
    if (!file.open(QIODevice::WriteOnly) || file.write("0: 0 63 0 0;\n1: 0 63 0 0;\n2: 0 63 0 0;\n") < 0)
        return QByteArray();
    file.close();
    return jpegtranJpeg(jpeg, {"-scans", script});
}

namespace {

// Encodes the picture through the library's own interface: three components
// (RGB) or four (the colour values and a fourth ramp, as CMYK); `configure`
// adjusts the settings after the defaults.
template <typename Configure>
QByteArray encodeWithLibrary(const QImage& picture, int components, Configure configure)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest has the library allocate buffer and set size, which is why the buffer is freed
    // with free once its bytes are copied.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(picture.width());
    cinfo.image_height = JDIMENSION(picture.height());
    cinfo.input_components = components;
    cinfo.in_color_space = components == 4 ? JCS_CMYK : JCS_RGB;
    // The defaults follow in_color_space, so they are set after it; configure runs last and can
    // override quality 85.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 85, TRUE);
    configure(cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(std::size_t(picture.width()) * std::size_t(components));
    while (cinfo.next_scanline < cinfo.image_height) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(int(cinfo.next_scanline)));
        for (int x = 0; x < picture.width(); ++x) {
            JSAMPLE* pixel = row.data() + std::size_t(x) * std::size_t(components);
            pixel[0] = JSAMPLE(qRed(line[x]));
            pixel[1] = JSAMPLE(qGreen(line[x]));
            pixel[2] = JSAMPLE(qBlue(line[x]));
            if (components == 4)
                pixel[3] = JSAMPLE((x * 3) & 0xFF);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), int(size));
    std::free(buffer);
    return bytes;
}

} // namespace

QByteArray fourComponentJpeg(int width, int height, bool ycck)
{
    return fourComponentJpeg(testPicture(width, height), ycck, {});
}

QByteArray fourComponentJpeg(const QImage& picture, bool ycck, const QVector<QVector<int>>& tables)
{
    return encodeWithLibrary(picture, 4, [ycck, &tables](jpeg_compress_struct& cinfo) {
        jpeg_set_colorspace(&cinfo, ycck ? JCS_YCCK : JCS_CMYK);
        for (int t = 0; t < tables.size(); ++t) {
            std::vector<unsigned int> values(tables[t].begin(), tables[t].end());
            // Scale 100 with force_baseline keeps each given value, limited to 1 to 255.
            jpeg_add_quant_table(&cinfo, t, values.data(), 100, TRUE);
        }
    });
}

QByteArray extendedSequentialJpeg(int width, int height)
{
    return encodeWithLibrary(testPicture(width, height), 3, [](jpeg_compress_struct& cinfo) {
        // A value of 300 does not fit 8 bits, so the library writes this table with 16-bit
        // precision and the frame as SOF1.
        cinfo.quant_tbl_ptrs[1]->quantval[63] = 300;
    });
}

QByteArray progressiveJpegDeclaring(int width, int height)
{
    // Always encodes 16 x 16, then writes the declared size over the frame header.
    QByteArray jpeg = encodeWithLibrary(testPicture(16, 16), 3, [](jpeg_compress_struct& cinfo) {
        jpeg_simple_progression(&cinfo);
    });
    const int sof = jpeg.indexOf(QByteArray("\xFF\xC2", 2));
    // The SOF2 body starts after FF C2 and two length bytes, with the precision at sof + 4, so
    // height is at sof + 5 and sof + 6 and width at sof + 7 and sof + 8, big-endian.
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

QByteArray progressiveFullColourJpeg(const QImage& picture, int quality)
{
    return encodeWithLibrary(picture, 3, [quality](jpeg_compress_struct& cinfo) {
        jpeg_set_quality(&cinfo, quality, TRUE);
        for (int c = 0; c < cinfo.num_components; ++c)
            cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
        jpeg_simple_progression(&cinfo);
    });
}

QByteArray manyScansJpeg()
{
    constexpr int kComponents = 3;
    std::vector<jpeg_scan_info> script;
    // One interleaved DC scan of all components, then for each component and each AC coefficient k
    // from 1 to 63 three scans refining from Ah/Al 0/2 to 2/1 to 1/0: 1 + 3 x 63 x 3 = 568.
    script.push_back({kComponents, {0, 1, 2, 0}, 0, 0, 0, 0});
    for (int component = 0; component < kComponents; ++component) {
        for (int k = 1; k < 64; ++k) {
            script.push_back({1, {component, 0, 0, 0}, k, k, 0, 2});
            script.push_back({1, {component, 0, 0, 0}, k, k, 2, 1});
            script.push_back({1, {component, 0, 0, 0}, k, k, 1, 0});
        }
    }
    return encodeWithLibrary(testPicture(64, 64), 3, [&script](jpeg_compress_struct& cinfo) {
        // script outlives the compression, as encodeWithLibrary finishes compressing before it
        // returns.
        cinfo.scan_info = script.data();
        cinfo.num_scans = int(script.size());
    });
}

QByteArray ownHuffmanTablesJpeg(int width, int height)
{
    return encodeWithLibrary(testPicture(width, height), 3, [](jpeg_compress_struct& cinfo) {
        JHUFF_TBL* table = cinfo.ac_huff_tbl_ptrs[0];
        // The swap happens before compression starts, so the written DHT and the coding both use
        // the changed table.
        std::swap(table->huffval[0], table->huffval[1]);
    });
}

QByteArray marker(quint8 code)
{
    QByteArray bytes;
    bytes.append(char(0xFF)).append(char(code));
    return bytes;
}

QByteArray segmentWithLength(quint8 code, quint16 length, const QByteArray& body)
{
    QByteArray bytes = marker(code);
    // The length is written as given, big-endian, so it may disagree with the body.
    bytes.append(char(length >> 8)).append(char(length & 0xFF));
    return bytes + body;
}

QByteArray segment(quint8 code, const QByteArray& body)
{
    // Example: a 3-byte body gives the length field 5, which counts the two length bytes but not
    // the marker.
    return segmentWithLength(code, quint16(body.size() + 2), body);
}

QByteArray dqt(int tables, quint8 first)
{
    QByteArray body;
    for (int t = 0; t < tables; ++t) {
        // Each table starts with its precision/id byte (8-bit, id t); values wrap at 256, so
        // dqt(1) holds 1 to 64.
        body.append(char(t));
        for (int i = 0; i < 64; ++i)
            body.append(char(quint8(first + t * 64 + i)));
    }
    return segment(0xDB, body);
}

QByteArray dht(quint16 length)
{
    // With the default length 31 the body is 29 zero bytes: class/id 0 (DC table 0), sixteen zero
    // counts and 12 bytes of padding; a length below 2 gives an empty body.
    QByteArray body(qMax(0, int(length) - 2), '\0');
    if (!body.isEmpty())
        body[0] = 0x00;
    return segmentWithLength(0xC4, length, body);
}

QByteArray sof(quint8 code, int components, quint8 thirdSelector)
{
    QByteArray body;
    // Precision 8, then height 16 and width 16, each as two big-endian bytes.
    body.append(char(8)).append(char(0)).append(char(16)).append(char(0)).append(char(16));
    body.append(char(components));
    for (int i = 0; i < components; ++i) {
        // Component ids start at 1, each with sampling factors 1 x 1 (0x11).
        body.append(char(i + 1)).append(char(0x11));
        body.append(char(i == 2 ? thirdSelector : (i == 0 ? 0 : 1)));
    }
    return segment(code, body);
}

QByteArray sos()
{
    QByteArray body;
    body.append(char(3));
    for (int i = 0; i < 3; ++i)
        body.append(char(i + 1)).append(char(0x00));
    // Each component uses DC and AC table 0, and Ss 0, Se 63 and Ah/Al 0 end the header.
    body.append(char(0)).append(char(63)).append(char(0));
    return segment(0xDA, body);
}

QByteArray minimalJpeg(const QByteArray& scanData)
{
    return marker(0xD8) + dqt(1) + sof(0xC0, 3, 0) + dht() + sos() + scanData + marker(0xD9);
}

} // namespace fixture
