#include "sdl/sdl_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "sdl/window_size.h"

namespace contraband {
namespace {

constexpr const char* kTitle = "Contraband";

std::array<std::uint32_t, 256> argbColours(const ShownFrame& frame) {
    std::array<std::uint32_t, 256> colours{};
    const std::array<ScreenColour, 256> shown = frame.colours();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = 0xFF000000u | std::uint32_t(shown[i].red) << 16 |
                     std::uint32_t(shown[i].green) << 8 | shown[i].blue;
    }
    return colours;
}

// The whole multiple of 320x240 nearest to a size, 1 to kLargestWindowScale.
int scaleOf(int width, int height) {
    const double fits = std::min(double(width) / kScaleWidth, double(height) / kScaleHeight);
    return std::clamp(static_cast<int>(std::lround(fits)), 1, kLargestWindowScale);
}

std::optional<SDL_Rect> displayBounds(int display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(std::max(display, 0), &bounds) != 0) return std::nullopt;
    return bounds;
}

// Another program may make the window larger than it may be drawn at, at any
// moment: the size SDL last learnt of is taken, and when it is too large the
// window is made smaller instead; false then, and the window is drawn when the
// new size is told.
bool fitWithinLargestSize(SDL_Window* window) {
    SDL_PumpEvents();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const WindowSize largest = largestWindowSize();
    if (width <= largest.width && height <= largest.height) return true;
    SDL_SetWindowSize(window, std::min(width, largest.width), std::min(height, largest.height));
    return false;
}

// On X11, OpenGL draws at the size the X server gives the window when the
// drawing reaches the driver, which another program may have changed since
// the game read it: a window made 32767x32767 in between ends the program
// inside the driver. SDL's own drawing fills an image of the size the game
// read (SDL changes it only when the game takes events), and the X server
// clips it to the window. A picture of 320x200 needs nothing faster.
SDL_Renderer* makeRenderer(SDL_Window* window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::string_view(driver) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return renderer != nullptr ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<SdlScreen> SdlScreen::open(const PlayerSettings& settings, bool verbose,
                                           std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    const int wanted = std::clamp(settings.windowScale, 1, kLargestWindowScale);
    const int scale = fittingWindowScale(wanted);
    if (verbose && scale < wanted)
        std::fprintf(stderr,
                     "contraband: a window %d times 320x240 (%dx%d) would not fit the display; "
                     "it opens %d times (%dx%d)\n",
                     wanted, kScaleWidth * wanted, kScaleHeight * wanted, scale,
                     kScaleWidth * scale, kScaleHeight * scale);
    // A window opened on the full screen is made as large as the display from
    // the start: with no window manager, nothing else would make it so.
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScaleWidth * scale,
                   kScaleHeight * scale};
    if (settings.fullscreen) place = displayBounds(kFirstDisplay).value_or(place);
    // Hidden until the renderer is made: making one may replace the window by
    // another, which the desktop would otherwise show for a moment.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(kTitle, place.x, place.y, place.w, place.h, flags);
    if (window == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    // Another program may have found the window by its name already.
    fitWithinLargestSize(window);
    SDL_Renderer* renderer = makeRenderer(window);
    if (renderer == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kScaleWidth, kScaleHeight);
    SDL_ShowWindow(window);
    if (settings.fullscreen) SDL_ShowCursor(SDL_DISABLE);
    return std::unique_ptr<SdlScreen>(new SdlScreen(window, renderer, kScaleWidth * scale,
                                                    kScaleHeight * scale, settings.scaling));
}

SdlScreen::SdlScreen(SDL_Window* window, SDL_Renderer* renderer, int windowedWidth,
                     int windowedHeight, Scaling scaling)
    : window_(window),
      renderer_(renderer),
      windowedWidth_(windowedWidth),
      windowedHeight_(windowedHeight),
      scaling_(scaling) {
    redraw();
}

void SdlScreen::show(const Frame& frame) {
    if (!shown_.replace(frame)) return;
    convert();
    redraw();
}

void SdlScreen::convert() {
    if (shown_.empty()) return;
    const int width = shown_.width();
    const int height = shown_.height();
    if (!texture_ || textureWidth_ != width || textureHeight_ != height) {
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, width, height));
        textureWidth_ = width;
        textureHeight_ = height;
    }
    void* target = nullptr;
    int pitch = 0;
    if (!texture_ || SDL_LockTexture(texture_.get(), nullptr, &target, &pitch) != 0) return;
    const auto colours = argbColours(shown_);
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target) + y * pitch);
        const std::uint8_t* source = shown_.pixels().data() + y * width;
        for (int x = 0; x < width; ++x) row[x] = colours[source[x]];
    }
    SDL_UnlockTexture(texture_.get());
}

// The picture in the middle of the window, at the size its scaling gives.
SdlScreen::Placing SdlScreen::placing() const {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
    const PictureSize size =
        pictureSize(scaling_, textureWidth_, textureHeight_, outputWidth, outputHeight);
    return {size,
            {(outputWidth - size.width) / 2, (outputHeight - size.height) / 2, size.width,
             size.height}};
}

std::optional<std::pair<int, int>> SdlScreen::framePoint(int windowX, int windowY) const {
    if (!texture_) return std::nullopt;
    // The output may have more pixels than the window has points (a high-density screen).
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
    if (windowWidth <= 0 || windowHeight <= 0) return std::nullopt;
    const SDL_Rect area = placing().area;
    if (area.w <= 0 || area.h <= 0) return std::nullopt;
    const double x = (windowX + 0.5) * outputWidth / windowWidth - area.x;
    const double y = (windowY + 0.5) * outputHeight / windowHeight - area.y;
    if (x < 0 || y < 0 || x >= area.w || y >= area.h) return std::nullopt;
    return std::pair{static_cast<int>(x * textureWidth_ / area.w),
                     static_cast<int>(y * textureHeight_ / area.h)};
}

void SdlScreen::redraw() {
    if (!fitWithinLargestSize(window_.get())) return;
    SDL_Renderer* renderer = renderer_.get();
    SDL_Texture* picture = nullptr;
    SDL_Rect area{};
    if (texture_) {
        const Placing place = placing();
        area = place.area;
        picture = scaledPicture(place.size);
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (picture != nullptr) SDL_RenderCopy(renderer, picture, nullptr, &area);
    SDL_RenderPresent(renderer);
}

// The texture to draw at `size`: the picture itself, drawn without blending;
// or, for the smooth step, the picture enlarged by whole multiples without
// blending, to be drawn with blending. A renderer that cannot draw into a
// texture draws the picture without blending.
SDL_Texture* SdlScreen::scaledPicture(const PictureSize& size) {
    SDL_Renderer* renderer = renderer_.get();
    if (!needsSmoothStep(scaling_, textureWidth_, textureHeight_, size) ||
        !SDL_RenderTargetSupported(renderer))
        return texture_.get();
    const int width = textureWidth_ * size.stepX;
    const int height = textureHeight_ * size.stepY;
    if (!step_ || stepWidth_ != width || stepHeight_ != height) {
        step_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      width, height));
        if (!step_) return texture_.get();
        SDL_SetTextureScaleMode(step_.get(), SDL_ScaleModeLinear);
        stepWidth_ = width;
        stepHeight_ = height;
    }
    if (SDL_SetRenderTarget(renderer, step_.get()) != 0) return texture_.get();
    SDL_RenderCopy(renderer, texture_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    return step_.get();
}

void SdlScreen::rebuild() {
    texture_.reset();
    step_.reset();
    convert();
    redraw();
}

bool SdlScreen::fullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

int SdlScreen::windowScale() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // A window larger than it may be is about to be made smaller.
    const WindowSize largest = largestWindowSize();
    return scaleOf(std::min(width, largest.width), std::min(height, largest.height));
}

int SdlScreen::windowedScale() const {
    return scaleOf(windowedWidth_, windowedHeight_);
}

void SdlScreen::showStatus(std::string_view status) {
    const std::string title =
        status.empty() ? std::string(kTitle) : std::string(kTitle) + " - " + std::string(status);
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

Frame SdlScreen::frameOnShow() const {
    return shown_.frame();
}

void SdlScreen::toggleFullscreen() {
    SDL_Window* window = window_.get();
    const bool fullscreen = this->fullscreen();
    if (!fullscreen) {
        SDL_GetWindowPosition(window, &windowedX_, &windowedY_);
        SDL_GetWindowSize(window, &windowedWidth_, &windowedHeight_);
        // With no window manager, nothing else makes the window as large as the display.
        if (const auto bounds = displayBounds(SDL_GetWindowDisplayIndex(window))) {
            SDL_SetWindowPosition(window, bounds->x, bounds->y);
            SDL_SetWindowSize(window, bounds->w, bounds->h);
        }
    }
    SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Not every desktop gives the window its old place and size back by itself.
    if (fullscreen) {
        SDL_SetWindowSize(window, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window, windowedX_, windowedY_);
    }
    SDL_ShowCursor(fullscreen ? SDL_ENABLE : SDL_DISABLE);
    redraw();
}

}  // namespace contraband
