#pragma once
// What the console says about the screen to a player who listens: the lines
// printed on it, the description of each picture shown, what is typed. Every
// line is said once, in the order it appears, in words (spoken_words.h); a new
// screen cuts short what is still being said of the one before. Without a sink
// it keeps nothing.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/game_folder.h"
#include "platform/key_wait.h"
#include "platform/speech_sink.h"
#include "presentation/display.h"

namespace contraband {

class Narrator {
  public:
    void setSink(SpeechSink* sink);
    bool listening() const { return sink_ != nullptr; }

    // What follows belongs to a new screen: it interrupts what is still being said.
    void beginScreen();
    // Text printed on the screen from the cursor at (row, column); it is said
    // when its line ends.
    void print(std::string_view text, int row, int column);
    // The printed line ended.
    void endLine();
    // The cursor was placed at (row, column). A line left unended there goes on
    // when the cursor goes to the row below it at the column where it began,
    // beyond the first: text set in a column ("You have 20" over "Moves left")
    // is one line. Anywhere else the line ends.
    void moveTo(int row, int column);
    // A line that is no text on the screen, such as a picture's description or
    // what a trade did.
    void say(std::string_view text);
    // Says the description of the picture or panel `name` shows, as a new
    // screen, when there is one and someone listens. The words it draws on
    // text rows (picture_descriptions.h) are said before what is printed from
    // those rows, "Pot, 8 dollars.", until the next screen.
    void describe(std::string_view name);
    // The descriptions file describe reads (the game folder's), as the text
    // the platform's file calls take.
    void setDescriptionsFile(std::string file) { descriptionsFile_ = std::move(file); }
    // Says the rows of the display's text screen, as a new screen.
    void describeTextScreen(const Display& display);
    // A wait begins: the line printed so far (a prompt) is said now.
    void flush();

    // A wait begins: the line printed so far is said, then the keys the wait
    // takes ("t, Travel. h, Help."), unless the screen has said them already.
    void keys(const KeyWait& wait);

    // Typing into a line: each character is said, and what Backspace removed.
    void typed(char c);
    void erased(char c);
    void nothingToErase();

    // The player asked to hear the screen again: everything said of it so far,
    // and the keys of the wait on.
    void repeat();

  private:
    void speak(std::string text, bool remember);

    SpeechSink* sink_ = nullptr;
    std::string line_;  // printed, not yet said
    int lineRow_ = 0;   // where it began, and the row it last went on from
    int lineColumn_ = 0;
    int lastRow_ = 0;
    std::map<int, std::string> rowLabels_;
    std::vector<std::string> screen_;  // said since the screen began
    bool interruptNext_ = false;
    std::string descriptionsFile_ = kDescriptionsFileName;
    bool descriptionsWarned_ = false;  // the descriptions file's problem is told once
    std::string keys_;                 // the keys of the wait on, as said
    std::set<std::string> keysSaid_;   // the keys said on this screen
};

}  // namespace contraband
