// The samples a block decodes to against the bound its quantization table
// sets: the blocks of real encoders' photos, as written and with their
// level moved so that their farthest sample lies just past the bound or
// just inside it, judged as a plain inverse DCT in double precision judges
// them.
#include "engine/check/block_samples.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "tables/quantization/quality_tables.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace {

// The values of one block in zigzag order, DC first.
using ZigzagBlock = std::array<int, 64>;

struct ComponentBlocks {
    std::array<quint16, 64> zigzagSteps{};
    std::vector<ZigzagBlock> blocks;
};

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jumpOut(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

void readBlocks(j_decompress_ptr source, jvirt_barray_ptr* arrays, std::vector<ComponentBlocks>& components)
{
    for (int c = 0; c < source->num_components; ++c) {
        const jpeg_component_info& info = source->comp_info[c];
        ComponentBlocks component;
        for (int i = 0; i < 64; ++i)
            component.zigzagSteps[std::size_t(i)] = info.quant_table->quantval[quant::detail::kZigzagToNatural[i]];
        for (JDIMENSION row = 0; row < info.height_in_blocks; ++row) {
            const JBLOCKARRAY blocks = source->mem->access_virt_barray(reinterpret_cast<j_common_ptr>(source),
                                                                       arrays[c], row, 1, FALSE);
            for (JDIMENSION column = 0; column < info.width_in_blocks; ++column) {
                ZigzagBlock block;
                for (int i = 0; i < 64; ++i)
                    block[std::size_t(i)] = blocks[0][column][quant::detail::kZigzagToNatural[i]];
                component.blocks.push_back(block);
            }
        }
        components.push_back(component);
    }
}

// Every block of every component of `jpeg`, as the library reads them.
std::vector<ComponentBlocks> blocksOf(const QByteArray& jpeg)
{
    jpeg_decompress_struct source{};
    ErrorJump errors{};
    source.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpOut;
    jpeg_create_decompress(&source);
    std::vector<ComponentBlocks> components;
    if (setjmp(errors.jump) == 0) {
        jpeg_mem_src(&source, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
        jpeg_read_header(&source, TRUE);
        readBlocks(&source, jpeg_read_coefficients(&source), components);
        jpeg_finish_decompress(&source);
    }
    jpeg_destroy_decompress(&source);
    return components;
}

CodedBlock coded(const ZigzagBlock& values, const BlockSampleBound& bound)
{
    CodedBlock block;
    for (int i = 1; i < 64; ++i) {
        if (values[std::size_t(i)] != 0) {
            block.values[block.count++] = {i, values[std::size_t(i)]};
            block.reach += qint64(std::abs(values[std::size_t(i)])) * bound.reachPerValue()[i];
        }
    }
    return block;
}

// The lowest and highest sample of the block's AC values alone (less its
// mean), by the inverse DCT's definition.
std::pair<double, double> acSampleRange(const ZigzagBlock& values, const std::array<quint16, 64>& steps)
{
    const double pi = std::acos(-1.0);
    const auto basis = [pi](int frequency, int place) {
        return (frequency == 0 ? std::sqrt(0.5) : 1.0) / 2 * std::cos((2 * place + 1) * frequency * pi / 16);
    };
    double lowest = 0;
    double highest = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            double sample = 0;
            for (int i = 1; i < 64; ++i) {
                const int k = quant::detail::kZigzagToNatural[i];
                sample += double(values[std::size_t(i)]) * steps[std::size_t(i)] * basis(k % 8, x) * basis(k / 8, y);
            }
            lowest = std::min(lowest, sample);
            highest = std::max(highest, sample);
        }
    }
    return {lowest, highest};
}

// The highest mean a flat block of the table may have, to an eighth of a
// level: the bound the table sets on samples.
double highestFlatMean(const BlockSampleBound& bound, int precision)
{
    qint64 inside = 0;
    qint64 beyond = qint64(8) << (precision + 4);
    while (beyond - inside > 1) {
        const qint64 level = (inside + beyond) / 2;
        (bound.beyond(level, CodedBlock(), precision) ? beyond : inside) = level;
    }
    return double(inside) / 8;
}

} // namespace

class BlockSamplesTest : public QObject {
    Q_OBJECT
private slots:
    void farthestSampleDecides_data();
    void farthestSampleDecides();
};

void BlockSamplesTest::farthestSampleDecides_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    // 0: as written; 1 and -1: the farthest sample half a level past the
    // top and the bottom; 2 and -2: half a level inside them.
    QTest::addColumn<int>("moved");
    QTest::addColumn<bool>("beyond");

    const QByteArray camera = fixture::cjpegJpeg(fixture::photoPicture(320, 240, 5), {"-quality", "90"});
    const QByteArray edges = fixture::cjpegJpeg(fixture::testPicture(320, 240), {"-quality", "30"});
    for (const auto& photo :
         {std::make_pair("quality 90 photo", camera), std::make_pair("hard edges at quality 30", edges)}) {
        QTest::addRow("%s, as written", photo.first) << photo.second << 0 << false;
        QTest::addRow("%s, past the top", photo.first) << photo.second << 1 << true;
        QTest::addRow("%s, past the bottom", photo.first) << photo.second << -1 << true;
        QTest::addRow("%s, just below the top", photo.first) << photo.second << 2 << false;
        QTest::addRow("%s, just above the bottom", photo.first) << photo.second << -2 << false;
    }
}

void BlockSamplesTest::farthestSampleDecides()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(int, moved);
    QFETCH(bool, beyond);
    const std::vector<ComponentBlocks> components = blocksOf(jpeg);
    QCOMPARE(components.size(), std::size_t(3));
    const int precision = 8;
    int judged = 0;
    int textured = 0;
    for (const ComponentBlocks& component : components) {
        const BlockSampleBound bound(component.zigzagSteps.data());
        // Flat blocks show where the bound lies, on either side.
        const double top = highestFlatMean(bound, precision);
        const double bottom = -top - 1;
        for (const ZigzagBlock& values : component.blocks) {
            const CodedBlock block = coded(values, bound);
            const std::pair<double, double> ac = acSampleRange(values, component.zigzagSteps);
            qint64 level = qint64(values[0]) * component.zigzagSteps[0];
            // The mean that puts the farthest sample half a level past the
            // bound or inside it, in the eighths of a level a DC level has.
            if (moved == 1 || moved == 2)
                level = qint64(std::floor((top - ac.second + (moved == 1 ? 0.5 : -0.5)) * 8));
            if (moved == -1 || moved == -2)
                level = qint64(std::ceil((bottom - ac.first + (moved == -1 ? -0.5 : 0.5)) * 8));
            // A block moved inside one side whose samples spread past the
            // other is no row's case.
            if (std::abs(moved) == 2 && ac.second - ac.first > top - bottom - 1)
                continue;
            ++judged;
            textured += ac.second - ac.first > 16 ? 1 : 0;
            if (bound.beyond(level, block, precision) != beyond)
                QFAIL(qPrintable(QString("a block with AC samples from %1 to %2 at level %3")
                                     .arg(ac.first)
                                     .arg(ac.second)
                                     .arg(level)));
        }
    }
    // The rows hold blocks whose samples spread far, which the cheap look
    // at their reach cannot clear.
    QVERIFY(judged > 1000);
    QVERIFY(textured > 100);
}

QTEST_MAIN(BlockSamplesTest)
#include "tst_block_samples.moc"
