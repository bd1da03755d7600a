#include "web/web_platform.h"

#include <emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/clocks.h"

// The calls into the page's runtime (runtime.js).
EM_JS(void, web_present, (const std::uint8_t* rgba, int width, int height),
      { Module.web.present(rgba, width, height); });
EM_JS(int, web_take_key, (), { return Module.web.takeKey(); });
EM_JS(int, web_keys_waiting, (), { return Module.web.keysWaiting(); });
EM_JS(void, web_push_key, (int key), { Module.web.pushKey(key); });
EM_JS(int, web_take_press, (), { return Module.web.takePress(); });
EM_JS(void, web_declare_wait, (const char* kind), { Module.web.declareWait(UTF8ToString(kind)); });
EM_JS(void, web_declare_key, (int key, const char* label),
      { Module.web.declareKey(key, UTF8ToString(label)); });
EM_JS(void, web_declare_box, (int key, int x1, int y1, int x2, int y2),
      { Module.web.declareBox(key, x1, y1, x2, y2); });
EM_JS(void, web_declared, (), { Module.web.declared(); });
EM_JS(void, web_discard_keys, (), { Module.web.discardKeys(); });
EM_JS(void, web_start_tone, (double hertz, double seconds),
      { Module.web.startTone(hertz, seconds); });
EM_JS(double, web_tone_seconds_left, (), { return Module.web.toneSecondsLeft(); });
EM_JS(void, web_took_reading, (double seconds), { Module.web.tookReading(seconds); });
EM_JS(int, web_dealer_file_changed, (), { return Module.web.dealerFileChanged() ? 1 : 0; });
EM_JS(void, web_show_status, (const char* status), {
    const text = UTF8ToString(status);
    document.title = text ? "Contraband - " + text : "Contraband";
});
EM_ASYNC_JS(void, web_sleep, (double seconds), { await Module.web.sleep(seconds); });
EM_ASYNC_JS(void, web_store_dealer_file, (), { await Module.web.storeDealerFile(); });
EM_ASYNC_JS(void, web_open_storage, (), { await Module.web.openStorage(); });
EM_ASYNC_JS(void, web_ended, (const char* report),
            { await Module.web.ended(UTF8ToString(report)); });

namespace contraband {
namespace {

constexpr const char* kGameFolder = "/game";
// A press comes from the page as y * 320 + x in the 320x200 picture.
constexpr int kPressRow = 320;

}  // namespace

WebPlatform::WebPlatform() {
    web_open_storage();
    if (chdir(kGameFolder) != 0) std::perror("contraband: the game folder");
}

// The game's status goes in the tab's title, as the window's title shows it.
void WebPlatform::showStatus(std::string_view status) {
    web_show_status(std::string(status).c_str());
}

void WebPlatform::present(const Frame& frame) {
    if (!shown_.replace(frame)) return;
    const auto colours = shown_.colours();
    const std::vector<std::uint8_t>& pixels = shown_.pixels();
    rgba_.resize(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const ScreenColour& colour = colours[pixels[i]];
        std::uint8_t* out = rgba_.data() + 4 * i;
        out[0] = colour.red;
        out[1] = colour.green;
        out[2] = colour.blue;
        out[3] = 255;
    }
    web_present(rgba_.data(), shown_.width(), shown_.height());
}

void WebPlatform::declareKeys(const KeyWait& wait) {
    wait_ = wait;
    web_declare_wait(waitKindName(wait.kind));
    for (const DeclaredKey& key : wait.keys)
        if (key.key.size() == 1)
            web_declare_key(static_cast<unsigned char>(key.key.front()),
                            std::string(key.label).c_str());
    for (const KeyBox& box : wait.boxes)
        web_declare_box(static_cast<unsigned char>(box.key), box.x1, box.y1, box.x2, box.y2);
    web_declared();
    sendPresses();
}

// A press on the picture is the key of the box under it, or the key the wait
// wants on a screen without boxes, as in the window. A press made ahead, while
// the game draws or a key is still unread, counts for the wait that comes next.
void WebPlatform::sendPresses() {
    while (wait_.kind != WaitKind::None && web_keys_waiting() == 0) {
        const int press = web_take_press();
        if (press < 0) return;
        if (const auto key = keyOfPress(wait_, press % kPressRow, press / kPressRow))
            web_push_key(*key);
    }
}

// A save reaches the browser's storage before the game takes another key, so
// a player who sees the game go on can close the tab without losing it.
std::optional<std::uint8_t> WebPlatform::pollKeyByte() {
    storeDealerFile();
    sendPresses();
    const int key = web_take_key();
    if (key < 0) return std::nullopt;
    return static_cast<std::uint8_t>(key);
}

void WebPlatform::discardPendingKeys() {
    web_discard_keys();
}

void WebPlatform::startTone(double hertz, double seconds) {
    web_start_tone(hertz, seconds);
}

double WebPlatform::toneSecondsLeft() {
    return web_tone_seconds_left();
}

double WebPlatform::timeOfDay() {
    const double reading = localTimeOfDay();
    web_took_reading(reading);
    return reading;
}

double WebPlatform::monotonicSeconds() {
    return steadySeconds();
}

// Nothing drawn reaches the page until the game sleeps: the save is stored first.
void WebPlatform::idle(double maxSeconds) {
    storeDealerFile();
    web_sleep(std::max(0.0, maxSeconds));
}

void WebPlatform::ended(std::string_view report) {
    web_ended(std::string(report).c_str());
}

void WebPlatform::storeDealerFile() {
    if (web_dealer_file_changed()) web_store_dealer_file();
}

}  // namespace contraband
