/*
 * Writes finished pictures and text screens to disk. The game's binary files all go through
 * writeFile, which puts a 7-byte header before the raw bytes; the descriptions and the preview are
 * written directly, without it. Failures that are detected are thrown as runtime_error, with the
 * path in the message.
 */
#include "data_files.h"

#include <fstream>
#include <stdexcept>

namespace datagen {
namespace {

constexpr std::uint8_t kTypeMarker = 0xFD;
constexpr std::uint16_t kGraphicsSegment = 0xA000;
constexpr std::uint16_t kTextSegment = 0xB800;

void writeFile(const std::filesystem::path& file, std::uint16_t segment, const std::uint8_t* data,
               std::size_t length) {
    std::ofstream out(file, std::ios::binary);
    // Marker, segment, two zero bytes, length, with the low byte first: a length of 64000 (0xFA00)
    // is stored as 00 FA. The length must fit 16 bits, as higher bits are dropped here.
    const std::uint8_t header[7] = {
        kTypeMarker, std::uint8_t(segment), std::uint8_t(segment >> 8), 0,
        0,           std::uint8_t(length),  std::uint8_t(length >> 8)};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(length));
    // A file that could not be opened ends up here too, since the stream stays failed through both
    // writes.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void writePicture(const std::filesystem::path& folder, const std::string& baseName,
                  const Picture& picture) {
    const auto& pixels = picture.canvas.pixels;
    writeFile(folder / (baseName + ".000"), kGraphicsSegment, pixels.data(), pixels.size());
    // Three bytes per palette entry, in palette order, because the pixels refer to entries by
    // position.
    std::vector<std::uint8_t> table;
    for (const Rgb& rgb : picture.palette.entries()) {
        table.push_back(rgb.red);
        table.push_back(rgb.green);
        table.push_back(rgb.blue);
    }
    writeFile(folder / (baseName + ".plt"), kGraphicsSegment, table.data(), table.size());
}

void writeTextScreen(const std::filesystem::path& folder, const std::string& fileName,
                     const TextScreen& screen) {
    writeFile(folder / fileName, kTextSegment, screen.data(), screen.size());
}

void writeDescriptions(const std::filesystem::path& file, const std::vector<Description>& lines) {
    std::ofstream out(file, std::ios::binary);
    for (const Description& line : lines) out << line.name << ": " << line.text << '\n';
    // Flushing first makes errors in the buffered lines show in this test.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

void writePreview(const std::filesystem::path& file, const Picture& picture) {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << kScreenWidth << ' ' << kScreenHeight << "\n255\n";
    for (std::uint8_t index : picture.canvas.pixels) {
        const Rgb rgb = picture.palette.entries()[index];
        // Palette components run from 0 to 63, the preview's from 0 to 255: 63 becomes 255 and 31
        // becomes 125.
        for (std::uint8_t v : {rgb.red, rgb.green, rgb.blue}) out.put(char(v * 255 / 63));
    }
}

}  // namespace datagen
