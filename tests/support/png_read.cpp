/*
 * Decodes a PNG file to RGB through libpng's simplified API, giving nothing when either reading
 * step fails.
 */
#include "support/png_read.h"

#include <png.h>

namespace contraband::test {

std::optional<DecodedPng> decodePng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    DecodedPng decoded;
    decoded.width = int(image.width);
    decoded.height = int(image.height);
    // Must be read before the format is overwritten below, which asks libpng to convert and also
    // sets the buffer size.
    decoded.indexed = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    image.format = PNG_FORMAT_RGB;
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return decoded;
}

}  // namespace contraband::test
