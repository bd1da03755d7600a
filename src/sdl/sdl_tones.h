#pragma once
// The tone generator: square waves played one after another from a queue, with
// sample-exact lengths and no gaps between them. Without a sound device the
// tones keep their timing in silence.

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>

#include "sdl/sdl_square_wave.h"

namespace contraband {

class SdlTones {
  public:
    // Needs SDL's events; `endedEvent` is pushed whenever the last queued tone ends.
    explicit SdlTones(std::uint32_t endedEvent);
    ~SdlTones();
    SdlTones(const SdlTones&) = delete;
    SdlTones& operator=(const SdlTones&) = delete;

    void start(double hertz, double seconds);
    // Loudness 0..100; muted, the tones go on in silence and keep their timing.
    void setLevel(int volume, bool mute);
    // How long until the next tone must be handed over to follow without a gap:
    // the time left to play, less what the audio thread fills ahead.
    double secondsLeft() const;
    // Without a device nothing wakes a sleeper when the tones end: it has to set its own alarm.
    bool audible() const { return device_ != 0; }
    // The device went away (unplugged): the tones go on in silence.
    void deviceRemoved(SDL_AudioDeviceID device);
    // Stops the device once every tone has played, so that an idle game does
    // not wake to fill silence; the next tone starts it again.
    void pauseWhenSilent();

  private:
    struct Tone {
        const float* cycle = nullptr;  // nothing for a silence
        double step = 0;               // cycles per sample
        std::int64_t samples = 0;
    };
    static constexpr std::size_t kQueueLength = 256;

    static void SDLCALL fillCallback(void* self, std::uint8_t* stream, int bytes);
    void fill(std::int16_t* samples, int count);
    bool nextTone();
    void closeDevice();

    std::uint32_t endedEvent_;
    SquareWaves waves_;
    SDL_AudioDeviceID device_ = 0;
    bool running_ = false;  // unpaused; only the game's thread reads or writes it

    // One producer (the game) and one consumer (the audio thread).
    std::array<Tone, kQueueLength> queue_{};
    std::atomic<std::size_t> queueHead_{0};  // next to play, written by the audio thread
    std::atomic<std::size_t> queueTail_{0};  // next free, written by the game
    std::atomic<std::int64_t> samplesLeft_{0};
    std::atomic<float> gain_{0};
    // The audio thread's own state.
    Tone playing_{};
    double phase_ = 0;

    // The end of the tones when nothing plays them.
    double silentEnd_ = 0;
    // Lets the audio system go when no device opened, away from the game's start.
    std::thread release_;
};

}  // namespace contraband
