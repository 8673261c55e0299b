// Seeds of the JPEG repair target, in each of its modes: the repair, awkward
// names, a sample, other suffixes, the stop flag and failing writes; and
// damaged DHT and DQT segments that only the table lookups or the picture
// mend.
#include "dht_damage.h"
#include "dqt_damage.h"
#include "exif_fixture.h"
#include "fuzz_seed.h"
#include "huffman_lookup.h"
#include "jpeg_fixture.h"
#include "photo_fixture.h"
#include "seed_files.h"
#include "seed_writers.h"

namespace {

// Declaration order gives these the values 0 to 5, and each seed passes one as fuzzSeed's first
// argument, so reordering or inserting a mode changes which mode every seed below names.
enum Mode : quint8 { Repair, Names, Sample, Suffix, Stop, Writes };

// Builds each fixture once and reuses it across modes. In the sample seeds the second argument is
// the sample's byte count and the input is the sample followed by the damaged file, so that count
// marks where the file to repair begins.
QList<Seed> runSeeds()
{
    const QByteArray small = fixture::realJpeg(24, 16, 75);
    const QByteArray withThumbnail = fixture::withExifThumbnail(small, fixture::realJpeg(8, 8, 75));
    const QByteArray threeImages = small + fixture::realJpeg(16, 16, 60) + fixture::realJpeg(8, 16, 90);
    QByteArray noSoi = fixture::realJpeg(24, 16, 60);
    // Zeroes the second byte, the D8 of the FFD8 start-of-image marker, so this photo has no valid
    // SOI and the repair must work without it.
    noSoi[1] = 0;
    // The truncated seed keeps the first two thirds of the bytes (integer division, so 3000 bytes
    // would keep 2000), and the padded seed appends five zero bytes after the end of the image.
    return {
        {"plain.jpg", fuzzSeed(Repair, 0, small)},
        {"exif_thumbnail.jpg", fuzzSeed(Repair, 0, withThumbnail)},
        {"three_images.jpg", fuzzSeed(Repair, 0, threeImages)},
        {"truncated.jpg", fuzzSeed(Repair, 0, withThumbnail.left(withThumbnail.size() * 2 / 3))},
        {"no_soi.jpg", fuzzSeed(Repair, 0, noSoi)},
        {"padded.jpg", fuzzSeed(Repair, 0, withThumbnail + QByteArray(5, '\0'))},
        {"names_temp.jpg", fuzzSeed(Names, 0x0100, withThumbnail)},
        {"names_thumbnail_mark.jpg", fuzzSeed(Names, 0x0200, threeImages)},
        {"names_long.jpg", fuzzSeed(Names, 0x0400, withThumbnail)},
        {"sample.jpg", fuzzSeed(Sample, quint16(small.size()), small + noSoi)},
        {"sample_with_thumbnail.jpg", fuzzSeed(Sample, quint16(withThumbnail.size()), withThumbnail + noSoi)},
        {"suffix_cr2.jpg", fuzzSeed(Suffix, 0x0000, withThumbnail)},
        {"suffix_tiff.jpg", fuzzSeed(Suffix, 0x0700, threeImages)},
        {"suffix_pef.jpg", fuzzSeed(Suffix, 0x0A00, withThumbnail)},
        {"stop_before_repair.jpg", fuzzSeed(Stop, 0x0000, withThumbnail)},
        {"stop_before_salvage.jpg", fuzzSeed(Stop, 0x0100, noSoi)},
        {"stop_before_sample.jpg", fuzzSeed(Stop, 0x0200, withThumbnail)},
        {"writes_none.jpg", fuzzSeed(Writes, 0, withThumbnail)},
        {"writes_1k.jpg", fuzzSeed(Writes, 64, withThumbnail)},
        {"writes_salvage.jpg", fuzzSeed(Writes, 48, noSoi)},
        {"writes_three_images.jpg", fuzzSeed(Writes, 40, threeImages)},
        {"writes_folder_is_a_file.jpg", fuzzSeed(Writes, 0xFFFF, withThumbnail)},
    };
}

// DHT segments that only the table-by-table or the standard-layout lookup
// can mend.
QList<Seed> dhtSeeds()
{
    // Both start from the same 24 by 16 photo at quality 75, so the joined and separate seeds
    // differ only in how their DHT segments are laid out before they are garbled.
    const QByteArray joined = withJoinedDht(fixture::realJpeg(24, 16, 75));
    const QByteArray separate = fixture::realJpeg(24, 16, 75);
    return {
        {"dht_joined_counts.jpg", fuzzSeed(Repair, 0, withCountsGarbled(joined, 1, {5}))},
        {"dht_separate_counts.jpg", fuzzSeed(Repair, 0, withCountsGarbled(separate, 2, {1, 2}))},
        {"dht_joined_class_byte.jpg", fuzzSeed(Repair, 0, withClassByte(joined, 2, 0x00))},
    };
}

// A damaged DQT that the picture mends.
QList<Seed> dqtSeeds()
{
    // A 48 by 32 picture from seed 11, encoded by cjpeg at quality 90, gives a real set of
    // quantisation tables for the DQT damage to start from.
    const QByteArray photo = fixture::cjpegJpeg(fixture::photoPicture(48, 32, 11), {"-quality", "90"});
    return {{"dqt_random_run.jpg", fuzzSeed(Repair, 0, fixture::withDqtDamage(photo, 0, fixture::DqtDamage::RandomRun, 3))}};
}

} // namespace

// Concatenates the three lists in this order, so the run seeds are written first; writeSeedFiles
// stops at the first empty or unwritable seed and leaves every later seed unwritten.
QString writeJpegRepairSeeds(const QString& folder)
{
    return writeSeedFiles(folder, runSeeds() + dhtSeeds() + dqtSeeds());
}
