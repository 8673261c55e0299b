#include "sample_description.h"

#include "engine/file_io/file_window.h"
#include "word_scan.h"

namespace {

// The meta box of a photo with a few hundred tiles takes some tens of
// kilobytes; a larger one is no photo's description.
constexpr quint64 kMaxMetaSize = quint64(16) << 20;

// A box's size field of 1 means a 64-bit size after the type, 0 a box that
// runs to the end of the file.
quint64 topLevelBoxSize(FileWindow& file, qint64 pos, int* headerSize)
{
    const quint32 size = file.be32(pos);
    *headerSize = size == 1 ? 16 : 8;
    if (size == 1)
        return quint64(file.be32(pos + 8)) << 32 | file.be32(pos + 12);
    return size == 0 ? quint64(file.size() - pos) : size;
}

} // namespace

std::optional<GridPhoto> readSampleDescription(FILE* sample)
{
    FileWindow file(sample);
    for (qint64 pos = 0; pos + 8 <= file.size();) {
        int headerSize = 8;
        const quint64 size = topLevelBoxSize(file, pos, &headerSize);
        if (size < quint64(headerSize) || size > quint64(file.size() - pos))
            return std::nullopt;
        if (file.be32(pos + 4) == fourCC("meta")) {
            if (headerSize != 8 || size > kMaxMetaSize)
                return std::nullopt;
            QByteArray meta(int(size), '\0');
            file.read(pos, meta.data(), std::size_t(size));
            std::optional<GridPhoto> photo = readGridPhoto(meta);
            if (photo)
                photo->tiles.clear();
            return photo;
        }
        pos += qint64(size);
    }
    return std::nullopt;
}
