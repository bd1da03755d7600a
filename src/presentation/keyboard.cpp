#include "presentation/keyboard.h"

#include <algorithm>
#include <utility>

#include "presentation/line_parse.h"
#include "presentation/program_end.h"

namespace contraband {
namespace {

// The longest single sleep of a key wait. The backend wakes the wait when a
// key comes or the window closes, so it can be long: a player who thinks it
// over costs nothing.
constexpr double kKeyWaitSeconds = 3600;
constexpr int kLineLimit = 255;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;
// F1, which no screen uses: the screen is said again.
constexpr std::uint8_t kRepeatScanCode = 0x3B;

}  // namespace

Keyboard::Keyboard(TextConsole& text, Tones& tones, Platform& platform, Narrator& narrator)
    : text_(text), tones_(tones), platform_(platform), narrator_(narrator) {}

// ---- Typed lines ----

float Keyboard::inputNumber() {
    declareKeys({WaitKind::TypedNumber, kTypedLineKeys});
    for (;;) {
        const NumberParse parsed = parseNumberLine(readLine());
        if (parsed.result == NumberParse::Result::Ok) {
            declareKeys({});
            return parsed.value;
        }
        if (parsed.result == NumberParse::Result::Overflow) {
            text_.lineEnd();
            text_.printText("Overflow", false);
        }
        redoFromStart();
    }
}

std::string Keyboard::inputText() {
    declareKeys({WaitKind::TypedText, kTypedLineKeys});
    for (;;) {
        if (std::optional<std::string> text = parseTextLine(readLine())) {
            declareKeys({});
            return *text;
        }
        redoFromStart();
    }
}

// The typed line has already ended its row, so the report stands one row lower,
// after an empty one, and the new reading starts on the row below it.
void Keyboard::redoFromStart() {
    text_.lineEnd();
    text_.printText("Redo from start", true);
}

std::string Keyboard::readLine() {
    std::string line;
    for (;;) {
        const std::uint8_t key = waitForTypedKey();
        if (key == kEnter) break;
        if (key == kBackspace) {
            if (line.empty()) {
                narrator_.nothingToErase();
            } else {
                narrator_.erased(line.back());
                line.pop_back();
                text_.eraseLastCharacter();
            }
        } else if (key >= 32 && key <= 126) {
            if (static_cast<int>(line.size()) >= kLineLimit) {
                tones_.sound(2000, 1);  // the bell: the line is full
                continue;
            }
            line += static_cast<char>(key);
            text_.typeCharacter(static_cast<char>(key));
            narrator_.typed(static_cast<char>(key));
        }
    }
    text_.lineEnd();
    return line;
}

// The next key typed into a line, with the cursor cell shown inverted while
// waiting. Keys without a character code are dropped whole.
std::uint8_t Keyboard::waitForTypedKey() {
    for (;;) {
        std::uint8_t key = 0;
        {
            const TextConsole::InputCursor cursor(text_);
            key = waitForKeyByte();
        }
        if (key != 0) return key;
        nextKeyByte();
    }
}

// ---- Keys ----

// Every key the screens read passes here. The repeat key never reaches them:
// it is answered here, at whatever wait it was pressed.
std::optional<std::uint8_t> Keyboard::nextKeyByte() {
    for (;;) {
        std::optional<std::uint8_t> key = std::exchange(heldKeyByte_, std::nullopt);
        if (!key) key = platform_.pollKeyByte();
        if (key != 0) return key;
        heldKeyByte_ = platform_.pollKeyByte();
        if (heldKeyByte_ != kRepeatScanCode) return key;
        heldKeyByte_.reset();
        narrator_.repeat();
    }
}

std::uint8_t Keyboard::waitForKeyByte() {
    narrator_.flush();
    for (;;) {
        if (const std::optional<std::uint8_t> key = nextKeyByte()) return *key;
        endIfNoKeyCanCome();
        tones_.idle(kKeyWaitSeconds);
    }
}

void Keyboard::endIfNoKeyCanCome() const {
    endIfClosed(platform_);
    if (platform_.keysExhausted() && !heldKeyByte_)
        throw ProgramEnd{{Ending::Kind::KeysExhausted, 0, {}}};
}

std::string Keyboard::readKey(std::span<const DeclaredKey> keys) {
    declareKeys({WaitKind::Keys, keys});
    std::string key(1, static_cast<char>(waitForKeyByte()));
    declareKeys({});
    return key;
}

std::string Keyboard::pollKey() {
    narrator_.flush();
    const std::optional<std::uint8_t> key = nextKeyByte();
    // A scripted run whose keys are used up ends at a key poll as at a key wait:
    // a loop that polls could otherwise never end.
    if (!key) endIfNoKeyCanCome();
    if (!key) return {};
    std::string text(1, static_cast<char>(*key));
    if (*key == 0)
        if (const std::optional<std::uint8_t> scanCode = nextKeyByte())
            text += static_cast<char>(*scanCode);
    return text;
}

void Keyboard::waitKey() {
    declareKeys({WaitKind::AnyKey, kAnyKeyKeys});
    if (waitForKeyByte() == 0) nextKeyByte();
    declareKeys({});
}

void Keyboard::waitForNewKey() {
    platform_.discardPendingKeys();
    heldKeyByte_.reset();
    if (!platform_.keysExhausted()) waitKey();
}

// The boxes on show count for a wait of chosen keys only, and only those of its keys.
void Keyboard::declareKeys(const KeyWait& wait) {
    narrator_.keys(wait);
    declared_ = wait;
    boxesOfWait_.clear();
    if (wait.kind == WaitKind::Keys)
        for (const KeyBox& box : text_.display().keyBoxes)
            if (std::any_of(wait.keys.begin(), wait.keys.end(), [&](const DeclaredKey& k) {
                    return k.key.size() == 1 && k.key.front() == box.key;
                }))
                boxesOfWait_.push_back(box);
    declared_.boxes = boxesOfWait_;
    platform_.declareKeys(declared_);
}

}  // namespace contraband
