/*
 * Encodes an image of one palette index per pixel as a PNG in memory with libpng's simplified
 * interface, and writes it to a file only if that succeeded.
 */
#include "app/png.h"

#include <png.h>

#include <array>

#include "platform/file_replace.h"
#include "platform/shown_frame.h"

namespace contraband {

std::optional<std::string> encodePng(int width, int height, std::span<const std::uint8_t> pixels,
                                     std::span<const std::uint8_t, 768> palette) {
    // libpng is given only a pointer and a row length, so this check is what keeps it from reading
    // past the pixels. The sizes are widened before they are multiplied, so the product does not
    // overflow an int.
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height))
        return std::nullopt;
    std::array<png_byte, 768> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = eightBits(palette[i]);

    // The simplified interface reports errors by its result, so no jump ever
    // crosses this function's frame. Asked first for the size, then filled.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 256;
    // The call without a buffer only fills in `size`. The second call writes the bytes and sets
    // `size` to the number written, to which the string is then cut.
    png_alloc_size_t size = 0;
    std::optional<std::string> bytes;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), width,
                                  colours.data()) != 0) {
        bytes.emplace(size, '\0');
        if (png_image_write_to_memory(&image, bytes->data(), &size, 0, pixels.data(), width,
                                      colours.data()) == 0)
            bytes.reset();
        else
            bytes->resize(size);
    }
    // Reached after success and after failure alike, so what libpng holds for the image is
    // released either way.
    png_image_free(&image);
    return bytes;
}

bool writePng(const std::string& path, int width, int height, std::span<const std::uint8_t> pixels,
              std::span<const std::uint8_t, 768> palette) {
    const auto bytes = encodePng(width, height, pixels, palette);
    // When encoding fails the file is not touched, so an earlier picture at that path stays.
    return bytes && writeFileInPlace(path, *bytes);
}

}  // namespace contraband
