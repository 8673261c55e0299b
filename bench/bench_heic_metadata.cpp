// The search of a damaged HEIC for its own Exif and XMP on crafted files
// (tens of thousands of Exif item entries, one 16 MB block named by many
// entries, 200 MB of Exif markers after the data): its CPU time and peak
// memory against one libheif decode of the photo in the same run. Targets:
// within 6 s of CPU and 300 MB for any file.

#include "crafted_exif.h"
#include "engine/file_io/file_window.h"
#include "file_open.h"
#include "heic/heic_decode_check.h"
#include "heic/own_metadata.h"
#include "heic/surviving_description.h"
#include "heic_boxes.h"
#include "heic_photo.h"
#include "informational.h"
#include "peak_memory.h"
#include "platform/thread_cpu_time.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr quint32 kExifItem = 51;
constexpr int kMarkerFlood = 200 << 20;

void setBe(QByteArray& bytes, int pos, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[pos + i] = char(value >> (8 * (width - 1 - i)));
}

quint32 be(const QByteArray& bytes, int pos, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | quint8(bytes[pos + i]);
    return value;
}

// The mdat-first photo (its meta box ends the file) with `count` more Exif
// entries from item 52 on, each located at the photo's own Exif block.
QByteArray withExtraExifEntries(const QByteArray& file, int count)
{
    const FoundBox meta = findBox(file, "meta");
    const FoundBox ilocFound = findBox(file, "iloc");
    const IlocContent locations = readIloc(file, {ilocFound.start, quint32(ilocFound.size), "iloc"});
    IlocItem exif;
    for (const IlocItem& item : locations.items)
        exif = item.id == kExifItem ? item : exif;
    QByteArray body = file.mid(meta.start, 12);
    for (const BoxRef& child : walkBoxes(file, meta.start + 12, meta.start + meta.size)) {
        QByteArray box = file.mid(child.start, int(child.size));
        if (child.type == "iinf" || child.type == "iloc") {
            const int countAt = child.type == "iinf" ? 12 : 14;
            setBe(box, countAt, be(box, countAt, 2) + quint32(count), 2);
            for (int i = 0; i < count; ++i) {
                const quint32 id = kExifItem + 1 + quint32(i);
                if (child.type == "iinf") {
                    box += infeBox(id, "Exif", false);
                } else {
                    for (const quint32 field : {id, 0u, 0u, 1u})
                        appendBe(box, field, 2);
                    appendBe(box, exif.offset, 4);
                    appendBe(box, exif.length, 4);
                }
            }
            setBe(box, 0, quint32(box.size()), 4);
        }
        body += box;
    }
    setBe(body, 0, quint32(body.size()), 4);
    return file.left(meta.start) + body + file.mid(meta.start + meta.size);
}

struct Cost {
    double cpuMs = 0;
    long peakKb = 0;
    bool ok = false;
};

Cost measure(const std::function<bool()>& work)
{
    resetPeakResident();
    const qint64 start = platform::threadCpuNs();
    Cost cost;
    cost.ok = work();
    cost.cpuMs = (platform::threadCpuNs() - start) / 1e6;
    cost.peakKb = peakResidentKb();
    return cost;
}

// The search as the rebuild runs it, never stopped; true when it found the
// photo's own Exif block.
bool search(const QString& path, const QByteArray& own)
{
    FILE* file = platform::openFile(path, "rb");
    if (!file)
        return false;
    bool found = false;
    {
        FileWindow window(file);
        const auto never = [] { return false; };
        const std::optional<SurvivingDescription> description = readSurvivingDescription(window, never);
        const std::optional<QVector<OwnMetadataItem>> items
            = description ? readOwnMetadata(window, *description, never) : std::nullopt;
        found = items && items->size() == 1 && items->first().data == own;
    }
    std::fclose(file);
    return found;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

} // namespace

int main()
{
    sayInformational("bench_heic_metadata");
    QTemporaryDir dir;
    const QByteArray small = craftedExifItem("Pictavo Own Camera", "Model 7");
    const QByteArray large = craftedExifItem("Pictavo Own Camera", "Model 7", (16 << 20) - 4096);
    const HeicPhoto photo = makeHeicPhoto(HeicBoxLayout::MdatFirst, 1, HeicGridShape(), {"Exif", small});
    const HeicPhoto largePhoto = makeHeicPhoto(HeicBoxLayout::MdatFirst, 1, HeicGridShape(), {"Exif", large});
    if (photo.bytes.isEmpty() || largePhoto.bytes.isEmpty()) {
        std::printf("bench_heic_metadata: %s\n", qPrintable(photo.error + largePhoto.error));
        return 1;
    }
    const Cost decode = measure([&] { return heicDecodes(photo.bytes); });
    std::printf("  one libheif decode of the %d-byte photo: %.1f ms CPU, peak %ld kB\n", int(photo.bytes.size()),
                decode.cpuMs, decode.peakKb);

    // Each file is made and written, then dropped from memory before its
    // search is measured.
    struct Crafted {
        const char* name;
        std::function<QByteArray()> make;
        QByteArray own;
    };
    const Crafted crafted[] = {
        {"4,000 more Exif entries", [&] { return withExtraExifEntries(photo.bytes, 4000); }, small},
        {"64,536 more Exif entries", [&] { return withExtraExifEntries(photo.bytes, 64536 - 52); }, small},
        {"16 MB block named by 40 entries", [&] { return withExtraExifEntries(largePhoto.bytes, 40); }, large},
        {"200 MB of Exif markers after the data",
         [&] { return photo.bytes + QByteArray("Exif\0\0MM\0*\0\0\0\x08", 14).repeated(kMarkerFlood / 14); },
         small},
    };
    bool all = true;
    const QString path = dir.filePath(QStringLiteral("crafted.HEIC"));
    for (const Crafted& file : crafted) {
        if (!writeFile(path, file.make()))
            return 1;
        const Cost cost = measure([&] { return search(path, file.own); });
        all = all && cost.ok;
        std::printf("bench_heic_metadata: %s (%lld bytes), own Exif found %d\n", file.name,
                    QFileInfo(path).size(), int(cost.ok));
        std::printf("  search: %.1f ms CPU (target <= 6000), peak %ld kB (target <= 307200)\n", cost.cpuMs,
                    cost.peakKb);
        std::printf("  ratio search/decode CPU: %.3f, peak: %.3f\n", cost.cpuMs / std::max(decode.cpuMs, 1e-3),
                    double(cost.peakKb) / std::max(decode.peakKb, 1L));
    }
    return all ? 0 : 1;
}
