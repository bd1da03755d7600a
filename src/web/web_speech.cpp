/*
 * Copies the text into a terminated string and passes it to the page's onSpeak hook when one is
 * set.
 */
#include "web/web_speech.h"

#include <emscripten.h>

#include <string>

EM_JS(void, web_speak, (const char* text, int interrupt), {
    if (Module.onSpeak) Module.onSpeak(UTF8ToString(text), Boolean(interrupt));
});

namespace contraband {

void WebSpeech::speak(std::string_view text, bool interrupt) {
    web_speak(std::string(text).c_str(), interrupt ? 1 : 0);
}

}  // namespace contraband
