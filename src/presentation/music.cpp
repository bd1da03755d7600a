/*
 * Turns a tune written as letters and numbers into a list of tones and silences. One position
 * moves through the text: command takes a letter, and the method it calls consumes the number,
 * sharp, flat or dots behind it. Octave, note length, tempo and articulation live in the caller's
 * MusicState, so a tune's settings carry over to the next one played with the same state.
 */
#include "presentation/music.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace contraband {
namespace {

// The frequencies of C up to B in octave 6, the highest the commands can set; noteHertz halves
// them for each octave below.
constexpr std::array<int, 12> kOctaveSixHertz = {4186, 4435, 4699, 4978, 5274, 5588,
                                                 5920, 6272, 6645, 7040, 7459, 7902};
// Semitones above C of the note letters A..G.
constexpr std::array<int, 7> kLetterSemitone = {9, 11, 0, 2, 4, 5, 7};

class TuneReader {
  public:
    // Keeps a view and a reference, so the text and the state must outlive the reader.
    TuneReader(std::string_view tune, MusicState& state) : tune_(tune), state_(state) {}

    // at_ already stands behind the letter when command runs, so even an unknown character moves
    // the reading on and the loop ends.
    std::vector<Tone> read() {
        while (at_ < tune_.size()) command(upper(tune_[at_++]));
        return tones_;
    }

  private:
    static char upper(char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }

    // A number written after a command, or `fallback` when none is.
    int number(int fallback) {
        if (at_ >= tune_.size() || !std::isdigit(static_cast<unsigned char>(tune_[at_])))
            return fallback;
        // The cap keeps a long run of digits from overflowing an int; the callers clamp the result
        // to their own range.
        int value = 0;
        while (at_ < tune_.size() && std::isdigit(static_cast<unsigned char>(tune_[at_])))
            value = std::min(value * 10 + (tune_[at_++] - '0'), 100000);
        return value;
    }

    void command(char c) {
        if (c >= 'A' && c <= 'G') return note(kLetterSemitone[std::size_t(c - 'A')]);
        switch (c) {
            case 'O':
                // With no number the octave falls back to itself and stays as it was.
                state_.octave = std::clamp(number(state_.octave), 0, 6);
                break;
            case '>':
                state_.octave = std::min(state_.octave + 1, 6);
                break;
            case '<':
                state_.octave = std::max(state_.octave - 1, 0);
                break;
            case 'L':
                state_.noteLength = std::clamp(number(state_.noteLength), 1, 64);
                break;
            case 'T':
                state_.tempo = std::clamp(number(state_.tempo), 32, 255);
                break;
            case 'P':
                // A rest without a number lasts as long as the current note length.
                rest(std::clamp(number(state_.noteLength), 1, 64));
                break;
            case 'M':
                mode();
                break;
            default:
                break;  // blanks and commands the game never uses
        }
    }

    void mode() {
        if (at_ >= tune_.size()) return;
        switch (upper(tune_[at_++])) {
            case 'N':
                state_.articulation = Articulation::Normal;
                break;
            case 'L':
                state_.articulation = Articulation::Legato;
                break;
            case 'S':
                state_.articulation = Articulation::Staccato;
                break;
            case 'F':
                // This setting is only stored for the caller; the tones come out the same either
                // way.
                state_.foreground = true;
                break;
            case 'B':
                state_.foreground = false;
                break;
            default:
                break;
        }
    }

    double dotted(double seconds) {
        // Each dot adds half of what the one before it added: 0.5 seconds with two dots is 0.5 +
        // 0.25 + 0.125 = 0.875.
        double extra = seconds / 2;
        while (at_ < tune_.size() && tune_[at_] == '.') {
            seconds += extra;
            extra /= 2;
            ++at_;
        }
        return seconds;
    }

    // A whole note is four beats, so length 4 at tempo 120 gives 4 / 4 * 60 / 120 = 0.5 seconds.
    double lengthSeconds(int length) const { return 4.0 / length * 60.0 / state_.tempo; }

    // The parts are read in a fixed order: sharp or flat, then length, then dots, as in "C#8.".
    void note(int semitone) {
        if (at_ < tune_.size() && (tune_[at_] == '#' || tune_[at_] == '+'))
            ++semitone, ++at_;
        else if (at_ < tune_.size() && tune_[at_] == '-')
            --semitone, ++at_;
        // A length written on the note holds for this note alone; the state keeps its own.
        const int length = std::clamp(number(state_.noteLength), 1, 64);
        const double seconds = dotted(lengthSeconds(length));
        // The note fills its share of the time and a silence fills the rest, so the beat is kept:
        // 0.5 seconds in Normal is 0.4375 of sound and 0.0625 of silence. Legato leaves no gap, so
        // no silence is added.
        const double sounding = seconds * soundingShare();
        tones_.push_back({static_cast<double>(noteHertz(state_.octave, semitone)), sounding});
        if (seconds > sounding) tones_.push_back({0, seconds - sounding});
    }

    void rest(int length) { tones_.push_back({0, dotted(lengthSeconds(length))}); }

    double soundingShare() const {
        switch (state_.articulation) {
            case Articulation::Legato:
                return 1.0;
            case Articulation::Staccato:
                return 0.75;
            case Articulation::Normal:
                break;
        }
        return 0.875;
    }

    std::string_view tune_;
    MusicState& state_;
    std::size_t at_ = 0;
    std::vector<Tone> tones_;
};

}  // namespace

std::vector<Tone> tuneTones(std::string_view tune, MusicState& state) {
    return TuneReader(tune, state).read();
}

// Gives the frequency rounded to a whole hertz: note 9 in octave 2 is 7040 / 16 = 440.
int noteHertz(int octave, int note) {
    // A sharp on B or a flat on C crosses into the neighbouring octave.
    octave += note < 0 ? -1 : note / 12;
    // The remainder of a negative number is negative in C++, so 12 is added: note -1 becomes 11,
    // in the octave below, and note 12 becomes 0, in the octave above.
    note = (note % 12 + 12) % 12;
    const double hertz = kOctaveSixHertz[std::size_t(note)] / std::pow(2.0, 6 - octave);
    return static_cast<int>(std::floor(hertz + 0.5));
}

}  // namespace contraband
