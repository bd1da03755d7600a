#pragma once
// Tunes in the PC's music macro notation, with settings that last the whole run.

#include <string_view>
#include <vector>

#include "platform/tone.h"

namespace contraband {

enum class Articulation { Normal, Legato, Staccato };

struct MusicState {
    int octave = 4;
    int noteLength = 4;
    int tempo = 120;
    Articulation articulation = Articulation::Normal;
    bool foreground = true;
};

// The tones of a tune, in order; the tune's settings stay in `state`.
std::vector<Tone> tuneTones(std::string_view tune, MusicState& state);

// Equal temperament with C of octave 6 at 4186 Hz; `note` counts semitones from C.
int noteHertz(int octave, int note);

}  // namespace contraband
