#include "heic_decode_check.h"

#include "box_walk.h"
#include "engine/check/decode_limits.h"
#include "engine/run/global_state.h"
#include "hevc_picture_size.h"

#include <libheif/heif.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

struct ContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
struct OptionsFree {
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};

// The library's decoders are registered once for the process.
void initialiseOnce()
{
    static const bool initialised = [] {
        heif_init(nullptr);
        return true;
    }();
    (void)initialised;
}

bool declaredSizeFits(const heif_image_handle* handle, qint64 fileSize)
{
    const qint64 pixels = qint64(heif_image_handle_get_width(handle))
        * qint64(heif_image_handle_get_height(handle));
    return pixels > 0 && pixels <= decodedPixelsAllowed(fileSize);
}

// The decoder's work and memory grow with the pictures it decodes: at most
// one per item of the iloc box, none larger than the largest that an hvcC
// property of the file configures. Their pixels together must stay within
// what a file of its size may decode to, whatever size the primary image
// declares.
bool codedPicturesFit(const QByteArray& bytes)
{
    const BoxSpan meta = childBox(bytes, 0, bytes.size(), "meta");
    const BoxSpan iloc = childBox(bytes, meta.start + 12, meta.end(), "iloc");
    const BoxSpan iprp = childBox(bytes, meta.start + 12, meta.end(), "iprp");
    const BoxSpan ipco = childBox(bytes, iprp.start + 8, iprp.end(), "ipco");
    if (!meta.size || !iloc.size || !ipco.size)
        return false;
    const bool wideCount = quint8(bytes[iloc.start + 8]) >= 2;
    const quint64 items = readBigEndian(bytes, iloc.start + 14, wideCount ? 4 : 2);
    quint64 largest = 0;
    for (const BoxSpan& property : childBoxes(bytes, ipco.start + 8, ipco.end())) {
        if (bytes.mid(property.start + 4, 4) == "hvcC")
            largest = qMax(largest, hvcCPictureSamples(bytes.mid(property.start, property.size)));
    }
    return largest > 0 && items * largest <= quint64(decodedPixelsAllowed(bytes.size()));
}

// The file's bytes as libheif asks for them. The decode of a grid asks for
// each tile's data when it comes to that tile, first whether the file
// reaches that far: once a stop is requested the answer is no, and the
// decode ends after the tiles it has begun. (A failed read or seek would
// stop the library on an assertion, so those never fail within the file.)
// libheif reads its input under a lock of its own, one read at a time.
class StoppableReader {
public:
    StoppableReader(const QByteArray& file, const std::function<bool()>& stopRequested)
        : m_file(file), m_stopRequested(stopRequested)
    {
    }

    static const heif_reader* api()
    {
        static const heif_reader reader = {1, position, read, seek, waitForSize};
        return &reader;
    }

private:
    static StoppableReader& of(void* reader) { return *static_cast<StoppableReader*>(reader); }

    static int64_t position(void* reader) { return of(reader).m_position; }

    static int read(void* data, size_t size, void* reader)
    {
        StoppableReader& self = of(reader);
        if (size > std::size_t(self.m_file.size() - self.m_position))
            return 1;
        std::copy_n(self.m_file.constData() + self.m_position, size, static_cast<char*>(data));
        self.m_position += qint64(size);
        return 0;
    }

    static int seek(int64_t position, void* reader)
    {
        StoppableReader& self = of(reader);
        if (position < 0 || position > self.m_file.size())
            return 1;
        self.m_position = position;
        return 0;
    }

    static heif_reader_grow_status waitForSize(int64_t size, void* reader)
    {
        StoppableReader& self = of(reader);
        return size <= self.m_file.size() && !self.m_stopRequested() ? heif_reader_grow_status_size_reached
                                                                     : heif_reader_grow_status_size_beyond_eof;
    }

    const QByteArray& m_file;
    const std::function<bool()>& m_stopRequested;
    qint64 m_position = 0;
};

} // namespace

bool heicDecodes(const QByteArray& file)
{
    return heicDecodes(file, [] { return g_state.stopRequested.load(std::memory_order_relaxed) != 0; });
}

bool heicDecodes(const QByteArray& file, const std::function<bool()>& stopRequested)
{
    initialiseOnce();
    std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    if (!context || file.isEmpty() || !codedPicturesFit(file))
        return false;
    StoppableReader reader(file, stopRequested);
    if (heif_context_read_from_reader(context.get(), StoppableReader::api(), &reader, nullptr).code
        != heif_error_Ok)
        return false;
    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok)
        return false;
    std::unique_ptr<heif_image_handle, HandleRelease> handle(primary);
    if (!declaredSizeFits(handle.get(), file.size()))
        return false;
    std::unique_ptr<heif_decoding_options, OptionsFree> options(heif_decoding_options_alloc());
    // Strict: a tile that decodes with errors fails the check instead of
    // leaving a hole in the picture.
    options->strict_decoding = 1;
    heif_image* decoded = nullptr;
    const heif_error error = heif_decode_image(handle.get(), &decoded, heif_colorspace_undefined,
                                               heif_chroma_undefined, options.get());
    std::unique_ptr<heif_image, ImageRelease> image(decoded);
    return error.code == heif_error_Ok && image;
}
