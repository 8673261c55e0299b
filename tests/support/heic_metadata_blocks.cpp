/*
 * Opens a HEIF file with libheif and sorts the primary image's metadata blocks. Blocks of type
 * Exif go into exif, blocks with the RDF/XML content type go into xmp, and any others are dropped.
 */
#include "heic_metadata_blocks.h"

#include <QFile>
#include <QVector>

#include <libheif/heif.h>

HeicMetadataBlocks heicMetadataBlocks(const QString& path)
{
    HeicMetadataBlocks found;
    heif_context* context = heif_context_alloc();
    heif_image_handle* handle = nullptr;
    // Both the file read and the primary handle must succeed; otherwise opened stays false and the
    // lists stay empty.
    if (heif_context_read_from_file(context, QFile::encodeName(path).constData(), nullptr).code == heif_error_Ok
        && heif_context_get_primary_image_handle(context, &handle).code == heif_error_Ok) {
        found.opened = true;
        found.thumbnails = heif_image_handle_get_number_of_thumbnails(handle);
        const int count = heif_image_handle_get_number_of_metadata_blocks(handle, nullptr);
        QVector<heif_item_id> ids(count);
        heif_image_handle_get_list_of_metadata_block_IDs(handle, nullptr, ids.data(), count);
        for (const heif_item_id id : ids) {
            QByteArray data(int(heif_image_handle_get_metadata_size(handle, id)), '\0');
            // A block whose data cannot be read is skipped.
            if (heif_image_handle_get_metadata(handle, id, data.data()).code != heif_error_Ok)
                continue;
            if (QByteArray(heif_image_handle_get_metadata_type(handle, id)) == "Exif")
                found.exif.append(data);
            else if (QByteArray(heif_image_handle_get_metadata_content_type(handle, id)) == "application/rdf+xml")
                found.xmp.append(data);
        }
        heif_image_handle_release(handle);
    }
    // The context is freed on both paths; a handle exists only on success.
    heif_context_free(context);
    return found;
}
