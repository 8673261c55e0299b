// Seeds of the HEIC target: small files of every shape the repair accepts,
// for each of its modes (the repair, the repair with a different sample,
// with the stop flag set and with failing writes), and grid photos made by
// the real encoder whose rebuilds reach the decode check, also given to the
// check itself (the judge mode), as rebuilt without and with a sample.
#include "fuzz_seed.h"
#include "heic_fixture.h"
#include "heic_photo.h"
#include "seed_files.h"
#include "seed_writers.h"

namespace {

using O = HeicBoxLayout;

enum Mode : quint8 { Same, Sample, Stop, Writes, Judge };

struct Shape {
    const char* name;
    O order;
    int slices;
    int entries;
};

const Shape kShapes[] = {
    {"meta_first_standard", O::MetaFirst, 48, 52},
    {"meta_first_standard_selfie", O::MetaFirst, 6, 9},
    {"mdat_first_three_ratio_four", O::MdatFirst, 49, 51},
    {"mdat_first_full_photo_selfie", O::MdatFirst, 22, 24},
    {"mdat_first_three_ratio_four_items_below_slices", O::MdatFirst, 71, 51},
};

QByteArray shapedFile(const Shape& shape, int bodySize)
{
    HeicFixtureRecipe recipe = idrSliceRecipe(shape.order, shape.slices, shape.entries);
    for (HevcUnitRecipe& unit : recipe.units)
        unit.bodySize = bodySize;
    return buildHeicFixture(recipe).bytes;
}

QList<Seed> shapeSeeds()
{
    QList<Seed> seeds;
    for (const Shape& shape : kShapes) {
        const QString name = QLatin1String(shape.name);
        const QByteArray damaged = shapedFile(shape, 4);
        // A sample of the same device: the same boxes, other image data.
        const QByteArray sample = shapedFile(shape, 6);
        seeds.append({name, fuzzSeed(Same, 0, damaged)});
        seeds.append({name + "_sample", fuzzSeed(Sample, quint16(sample.size()), sample + damaged)});
        seeds.append({name + "_writes", fuzzSeed(Writes, quint16(damaged.size() / 32), damaged)});
    }
    const QByteArray damaged = shapedFile(kShapes[0], 4);
    seeds.append({"meta_first_standard_stop", fuzzSeed(Stop, quint16(damaged.size()), damaged + damaged)});
    return seeds;
}

// One photo with its iloc box lost, one with its whole meta box lost and a
// photo of another scene as the sample, and the whole photo judged as a
// rebuild without and (an odd first parameter) with a sample, for each box
// order.
QString writeGridPhotoSeeds(const QString& folder)
{
    for (const O order : {O::MetaFirst, O::MdatFirst}) {
        const QString name = order == O::MetaFirst ? QStringLiteral("grid_photo_meta_first")
                                                   : QStringLiteral("grid_photo_mdat_first");
        const HeicPhoto photo = makeHeicPhoto(order, 1);
        const HeicPhoto sample = makeHeicPhoto(order, 2);
        if (!photo.error.isEmpty() || !sample.error.isEmpty())
            return photo.error + sample.error;
        const QString error = writeSeedFiles(
            folder, {{name, fuzzSeed(Same, 0, withPayloadZeroed(photo.bytes, "iloc", 12))},
                     {name + "_sample", fuzzSeed(Sample, quint16(sample.bytes.size()),
                                                 sample.bytes + withPayloadZeroed(photo.bytes, "meta", 8))},
                     {name + "_judge", fuzzSeed(Judge, 0, photo.bytes)},
                     {name + "_judge_sample", fuzzSeed(Judge, 0x100, photo.bytes)}});
        if (!error.isEmpty())
            return error;
    }
    return {};
}

} // namespace

QString writeHeicSeeds(const QString& folder)
{
    const QString error = writeSeedFiles(folder, shapeSeeds());
    return error.isEmpty() ? writeGridPhotoSeeds(folder) : error;
}
