#pragma once
// The game's window: the indexed frame converted through its colour table into a
// streaming texture and scaled up as the player chose, at the 4:3 of a PC monitor.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/platform.h"
#include "platform/player_settings.h"
#include "platform/scaling.h"
#include "platform/shown_frame.h"

namespace contraband {

class SdlScreen {
  public:
    // Opens the window at the player's scale, or on the full screen; on failure
    // gives nothing and the reason in `error`.
    // A window larger than the display's usable area opens at the largest scale that
    // fits, which `verbose` tells on stderr.
    static std::unique_ptr<SdlScreen> open(const PlayerSettings& settings, bool verbose,
                                           std::string& error);

    // Converts and draws the frame, unless it is the one already on show.
    void show(const Frame& frame);
    // Draws the last frame again (the window was uncovered or resized).
    void redraw();
    // The renderer lost its textures: build them again from the last frame.
    void rebuild();
    void toggleFullscreen();
    bool fullscreen() const;
    // The whole multiple of 320x240 nearest to the window's size, 1 to kLargestWindowScale.
    int windowScale() const;
    // The same for the window's size off the full screen: as it opened, or before
    // it last went to the full screen.
    int windowedScale() const;
    // The game's status after the game's name in the window's title; empty: the name alone.
    void showStatus(std::string_view status);
    // The frame on show, as the game last presented it; valid until the next show().
    Frame frameOnShow() const;
    // The pixel of the frame on show under a point of the window (as mouse events
    // give it), through the same placing and scaling as the picture; nothing
    // beside the picture.
    std::optional<std::pair<int, int>> framePoint(int windowX, int windowY) const;

  private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    SdlScreen(SDL_Window* window, SDL_Renderer* renderer, int windowedWidth, int windowedHeight,
              Scaling scaling);
    void convert();
    // The picture's size, and where it goes in the renderer's output: centred.
    struct Placing {
        PictureSize size;
        SDL_Rect area;
    };
    Placing placing() const;
    SDL_Texture* scaledPicture(const PictureSize& size);

    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    // The window's place and size off the full screen; a window opened on the
    // full screen comes back in the middle of the display.
    int windowedX_ = SDL_WINDOWPOS_CENTERED;
    int windowedY_ = SDL_WINDOWPOS_CENTERED;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
    Scaling scaling_;
    // The picture enlarged by whole multiples, for the smooth step.
    std::unique_ptr<SDL_Texture, TextureDeleter> step_;
    int stepWidth_ = 0;
    int stepHeight_ = 0;
    ShownFrame shown_;
};

}  // namespace contraband
