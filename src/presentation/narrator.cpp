/*
 * Gathers printed characters into a pending line and turns it, with descriptions, keys and typing,
 * into speech. flush trims the pending line, puts its row's label before it and passes it to
 * speak, which rewords it, sends it to the sink and can remember it for repeat. say, keys and
 * repeat flush first, so that lines keep the order they had on the screen. beginScreen forgets the
 * old screen and arms an interrupt, which the next line spoken uses up.
 */
#include "presentation/narrator.h"

#include <cstdio>
#include <utility>

#include "presentation/picture_descriptions.h"
#include "presentation/spoken_words.h"

namespace contraband {
namespace {

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // A line of blanks becomes an empty text, which speak drops, so empty rows of a screen are
    // silent.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A synthesizer says nothing for a lone blank, and little sense for some signs.
std::string characterName(char c) {
    if (c == ' ') return "space";
    return std::string(1, c);
}

// How a key is called: its character, or the name on its cap.
std::string keyName(std::string_view key) {
    if (key == kEnterKey) return "Enter";
    if (key == kBackspaceKey) return "Backspace";
    return key.size() == 1 ? characterName(key.front()) : std::string(key);
}

std::string keysText(const KeyWait& wait) {
    switch (wait.kind) {
        case WaitKind::None:
            return {};
        case WaitKind::AnyKey:
            return "Any key to continue.";
        case WaitKind::TypedNumber:
            return "Type a number, then Enter.";
        case WaitKind::TypedText:
            return "Type, then Enter.";
        case WaitKind::Keys:
            break;
    }
    std::string text;
    for (const DeclaredKey& key : wait.keys)
        text += (text.empty() ? "" : " ") + keyName(key.key) + ", " + std::string(key.label) + ".";
    return text;
}

}  // namespace

void Narrator::setSink(SpeechSink* sink) {
    sink_ = sink;
    line_.clear();
    screen_.clear();
}

void Narrator::beginScreen() {
    if (!sink_) return;
    // The pending line still belongs to the old screen, so it goes out while that screen's row
    // labels are there and before the interrupt is armed.
    flush();
    screen_.clear();
    keysSaid_.clear();
    rowLabels_.clear();
    interruptNext_ = true;
}

// Signs outside printable ASCII (the text screen's frames) are nothing to say.
void Narrator::print(std::string_view text, int row, int column) {
    if (!sink_) return;
    if (line_.empty()) {
        lineRow_ = lastRow_ = row;
        lineColumn_ = column;
    }
    for (char c : text) line_ += c >= ' ' && c <= '~' ? c : ' ';
}

void Narrator::endLine() {
    flush();
}

void Narrator::moveTo(int row, int column) {
    if (!sink_) return;
    // A line begun at row 5, column 30 goes on at (6, 30), then at (7, 30), because lastRow_ moves
    // down with it. The blank keeps the words of the two rows apart.
    if (!line_.empty() && row == lastRow_ + 1 && column == lineColumn_ && column > 1) {
        lastRow_ = row;
        line_ += ' ';
        return;
    }
    flush();
}

void Narrator::say(std::string_view text) {
    if (!sink_) return;
    flush();
    speak(trimmed(text), true);
}

void Narrator::describe(std::string_view name) {
    if (!listening()) return;
    PictureWords words = pictureWords(descriptionsFile_, name);
    if (!words.problem.empty() && !descriptionsWarned_) {
        std::fprintf(stderr, "contraband: %s: %s; the pictures are not described\n",
                     kDescriptionsFileName, words.problem.c_str());
        descriptionsWarned_ = true;
    }
    if (words.description.empty()) return;
    beginScreen();
    say(words.description);
    // Stored last, because beginScreen empties rowLabels_ and would throw them away.
    rowLabels_ = std::move(words.rowLabels);
}

void Narrator::describeTextScreen(const Display& display) {
    beginScreen();
    // Each cell is a character and its attribute; views of one character at the cell's offset
    // leave the attributes out.
    const auto* cells = reinterpret_cast<const char*>(display.textScreen.data());
    for (int row = 1; row <= kTextRows; ++row) {
        for (int column = 1; column <= kWideColumns; ++column)
            print(std::string_view(cells + textCellOffset(row, column), 1), row, column);
        endLine();
    }
}

void Narrator::flush() {
    if (!sink_ || line_.empty()) return;
    std::string text = trimmed(line_);
    line_.clear();
    // The label is looked up by the row where the line began, even if it went on below. With "Pot"
    // on that row, "$ 8" becomes "Pot, $ 8." here and "Pot, 8 dollars." in speak.
    if (const auto label = rowLabels_.find(lineRow_); label != rowLabels_.end() && !text.empty())
        text = label->second + ", " + text + ".";
    speak(std::move(text), true);
}

void Narrator::keys(const KeyWait& wait) {
    if (!sink_ || wait.kind == WaitKind::None) return;
    flush();
    // Kept even when the keys are not said again, since repeat reads it. It stays out of screen_,
    // or repeat would say the keys twice.
    keys_ = keysText(wait);
    if (keysSaid_.insert(keys_).second) speak(keys_, false);
}

void Narrator::typed(char c) {
    if (sink_) speak(characterName(c), false);
}

void Narrator::erased(char c) {
    if (sink_) speak("removed " + characterName(c), false);
}

void Narrator::nothingToErase() {
    if (sink_) speak("nothing to remove", false);
}

void Narrator::repeat() {
    if (!sink_) return;
    flush();
    interruptNext_ = true;
    // speak appends to screen_ while the lines are said again, so the loop walks a copy and the
    // emptied list fills up anew.
    const std::vector<std::string> lines = screen_;
    screen_.clear();
    for (const std::string& line : lines) speak(line, true);
    speak(keys_, false);
}

void Narrator::speak(std::string text, bool remember) {
    if (text.empty()) return;
    text = spokenForm(text);
    // The exchange lets one line interrupt and the rest queue behind it. Empty texts have returned
    // above and leave the interrupt for the first real line.
    sink_->speak(text, std::exchange(interruptNext_, false));
    if (remember) screen_.push_back(std::move(text));
}

}  // namespace contraband
