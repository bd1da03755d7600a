#pragma once
// One tone of the tone generator: what the game queues and a backend plays.

namespace contraband {

struct Tone {
    double hertz = 0;  // 0 is a silence
    double seconds = 0;
};

}  // namespace contraband
