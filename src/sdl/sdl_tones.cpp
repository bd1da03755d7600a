#include "sdl/sdl_tones.h"

#include <algorithm>
#include <cmath>

#include "platform/clocks.h"

namespace contraband {
namespace {

constexpr int kSampleRate = 44100;
// A small buffer, so that a tone starts soon after it is asked for.
constexpr int kBufferSamples = 512;
// Full scale less the overshoot of the band-limited square wave, which peaks
// a little above 1.
constexpr float kLoudest = 0.9F;
// What SDL_RegisterEvents gives when it has no event type left.
constexpr std::uint32_t kNoEvent = static_cast<std::uint32_t>(-1);

}  // namespace

SdlTones::SdlTones(std::uint32_t endedEvent) : endedEvent_(endedEvent), waves_(kSampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &SdlTones::fillCallback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // SDL converts to whatever the device needs, so the callback always writes this format.
    // Opened paused: the device runs only while there are tones to play.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    // Without a device the tones keep their time in silence. The audio system
    // is let go, or its search for sound cards would wake the game for ever; it
    // is let go on a thread of its own, since that waits for the search to stop
    // (up to a tenth of a second), which would hold back the first picture.
    // Nothing else starts or stops a part of SDL until the game ends.
    if (device_ == 0) release_ = std::thread([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
}

SdlTones::~SdlTones() {
    if (release_.joinable()) release_.join();
    closeDevice();
}

// The audio system is held exactly as long as the device.
void SdlTones::closeDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
    running_ = false;
}

void SdlTones::start(double hertz, double seconds) {
    const std::int64_t samples = std::llround(std::max(0.0, seconds) * kSampleRate);
    if (samples == 0) return;
    if (device_ == 0) {
        silentEnd_ =
            std::max(silentEnd_, steadySeconds()) + static_cast<double>(samples) / kSampleRate;
        return;
    }
    const std::size_t tail = queueTail_.load(std::memory_order_relaxed);
    // A full queue holds many seconds of sound; wait for the player to catch up.
    while (tail - queueHead_.load(std::memory_order_acquire) >= kQueueLength) SDL_Delay(5);
    queue_[tail % kQueueLength] = Tone{waves_.cycleFor(hertz), hertz / kSampleRate, samples};
    // Counted before it can be played, so the count never drops below what is queued.
    samplesLeft_.fetch_add(samples, std::memory_order_relaxed);
    queueTail_.store(tail + 1, std::memory_order_release);
    if (!running_) {
        SDL_PauseAudioDevice(device_, 0);
        running_ = true;
    }
}

void SdlTones::pauseWhenSilent() {
    // Only the game's thread queues tones, so none can slip in between the test
    // and the pause; what the device already holds still plays out.
    if (!running_ || samplesLeft_.load(std::memory_order_relaxed) != 0) return;
    SDL_PauseAudioDevice(device_, 1);
    running_ = false;
}

double SdlTones::secondsLeft() const {
    if (device_ == 0) return std::max(0.0, silentEnd_ - steadySeconds());
    // The audio thread fills a buffer ahead of what is heard. A tone handed over
    // once the last two buffers' worth of the queue is left still follows the one
    // before it without a gap, so the game is told the tones have ended by then.
    const std::int64_t ahead = 2 * static_cast<std::int64_t>(kBufferSamples);
    const std::int64_t left = samplesLeft_.load(std::memory_order_relaxed) - ahead;
    return static_cast<double>(std::max<std::int64_t>(0, left)) / kSampleRate;
}

void SdlTones::setLevel(int volume, bool mute) {
    // Squared, so that the steps of the volume sound about even to the ear.
    const float fraction = static_cast<float>(std::clamp(volume, 0, 100)) / 100;
    gain_.store(mute ? 0 : kLoudest * fraction * fraction, std::memory_order_relaxed);
}

void SdlTones::deviceRemoved(SDL_AudioDeviceID device) {
    if (device == 0 || device != device_) return;
    const double left = secondsLeft();
    closeDevice();
    queueHead_.store(queueTail_.load());
    samplesLeft_.store(0);
    playing_ = Tone{};
    silentEnd_ = steadySeconds() + left;
}

void SDLCALL SdlTones::fillCallback(void* self, std::uint8_t* stream, int bytes) {
    static_cast<SdlTones*>(self)->fill(reinterpret_cast<std::int16_t*>(stream),
                                       bytes / static_cast<int>(sizeof(std::int16_t)));
}

bool SdlTones::nextTone() {
    const std::size_t head = queueHead_.load(std::memory_order_relaxed);
    if (head == queueTail_.load(std::memory_order_acquire)) return false;
    playing_ = queue_[head % kQueueLength];
    queueHead_.store(head + 1, std::memory_order_release);
    return true;
}

void SdlTones::fill(std::int16_t* samples, int count) {
    std::int64_t played = 0;
    const float gain = gain_.load(std::memory_order_relaxed);
    for (int i = 0; i < count; ++i) {
        if (playing_.samples == 0 && !nextTone()) {
            std::fill(samples + i, samples + count, std::int16_t{0});
            // The next tone after a silence starts on its rising edge, like every beep before it.
            phase_ = 0;
            break;
        }
        float value = 0;
        if (playing_.cycle != nullptr) {
            value = sampleAt(playing_.cycle, phase_);
            phase_ += playing_.step;
            phase_ -= std::floor(phase_);
        } else {
            phase_ = 0;
        }
        samples[i] = static_cast<std::int16_t>(std::lround(value * gain * 32767));
        --playing_.samples;
        ++played;
    }
    // A buffer that ends with the last tone may be the last before the device is
    // paused: the next tone must still start on its rising edge.
    if (playing_.samples == 0 &&
        queueHead_.load(std::memory_order_relaxed) == queueTail_.load(std::memory_order_acquire))
        phase_ = 0;
    const bool ended =
        played > 0 && samplesLeft_.fetch_sub(played, std::memory_order_relaxed) == played;
    if (ended && endedEvent_ != kNoEvent) {
        SDL_Event event{};
        event.type = endedEvent_;
        SDL_PushEvent(&event);
    }
}

}  // namespace contraband
