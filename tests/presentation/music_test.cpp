#include "presentation/music.h"

#include <gtest/gtest.h>

namespace contraband {
namespace {

TEST(NoteHertz, HalvesOctaveSixAndRoundsHalvesUp) {
    EXPECT_EQ(noteHertz(6, 0), 4186);
    EXPECT_EQ(noteHertz(6, 11), 7902);
    EXPECT_EQ(noteHertz(4, 0), 1047);  // 1046.5
    EXPECT_EQ(noteHertz(0, 0), 65);    // 65.40625
    EXPECT_EQ(noteHertz(2, 9), 440);
    EXPECT_EQ(noteHertz(3, 1), 554);    // 554.375
    EXPECT_EQ(noteHertz(4, 12), 2093);  // B sharp is C of the octave above
    EXPECT_EQ(noteHertz(4, -1), 988);   // C flat is B of the octave below
}

TEST(TuneTones, TheGamesTwoTunesWithNormalArticulation) {
    MusicState state;
    const std::vector<Tone> half = tuneTones("c2", state);
    ASSERT_EQ(half.size(), 2u);
    EXPECT_EQ(half[0].hertz, 1047);
    EXPECT_DOUBLE_EQ(half[0].seconds, 0.875);
    EXPECT_EQ(half[1].hertz, 0);
    EXPECT_DOUBLE_EQ(half[1].seconds, 0.125);

    const std::vector<Tone> whole = tuneTones("o0c1", state);
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(whole[0].hertz, 65);
    EXPECT_DOUBLE_EQ(whole[0].seconds, 1.75);
    EXPECT_DOUBLE_EQ(whole[1].seconds, 0.25);

    // The octave stays set for every later tune.
    EXPECT_EQ(state.octave, 0);
    EXPECT_EQ(tuneTones("c2", state)[0].hertz, 65);
}

TEST(TuneTones, LengthsTempoArticulationAndAccidentals) {
    MusicState state;
    const std::vector<Tone> tones = tuneTones("T60 L8 MS A C#4. ML O2 B- P2", state);
    ASSERT_EQ(tones.size(), 6u);
    EXPECT_EQ(tones[0].hertz, 1760);  // an eighth note at 60 a minute: 0.5 s
    EXPECT_DOUBLE_EQ(tones[0].seconds, 0.375);
    EXPECT_DOUBLE_EQ(tones[1].seconds, 0.125);
    EXPECT_EQ(tones[2].hertz, 1109);  // a dotted quarter: 1.5 s
    EXPECT_DOUBLE_EQ(tones[2].seconds, 1.125);
    EXPECT_DOUBLE_EQ(tones[3].seconds, 0.375);
    EXPECT_EQ(tones[4].hertz, 466);  // legato: no silence after it
    EXPECT_DOUBLE_EQ(tones[4].seconds, 0.5);
    EXPECT_EQ(tones[5].hertz, 0);
    EXPECT_DOUBLE_EQ(tones[5].seconds, 2.0);
    EXPECT_EQ(state.tempo, 60);
    EXPECT_EQ(state.noteLength, 8);
    EXPECT_EQ(state.articulation, Articulation::Legato);
}

}  // namespace
}  // namespace contraband
