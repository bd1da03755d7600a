#include "app/screenshots.h"

#include <cstdio>
#include <system_error>
#include <vector>

#include "app/png.h"

namespace contraband {
namespace {

constexpr int kMostScreenshots = 9999;

std::optional<std::filesystem::path> firstFreeName(const std::filesystem::path& folder) {
    for (int number = 1; number <= kMostScreenshots; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "contraband-%04d.png", number);
        std::error_code error;
        if (!std::filesystem::exists(folder / name, error) && !error) return folder / name;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> saveScreenshot(const std::filesystem::path& gameFolder,
                                                    const Frame& frame) {
    if (frame.pixels == nullptr || frame.palette == nullptr) return std::nullopt;
    const std::filesystem::path folder = gameFolder / kScreenshotFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return std::nullopt;
    auto path = firstFreeName(folder);
    if (!path) return std::nullopt;
    const std::vector<std::uint8_t> pixels(
        frame.pixels, frame.pixels + static_cast<std::size_t>(frame.width * frame.height));
    if (!writePng(path->string(), frame.width, frame.height, pixels,
                  std::span<const std::uint8_t, 768>(frame.palette, 768)))
        return std::nullopt;
    return path;
}

}  // namespace contraband
