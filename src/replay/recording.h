#pragma once
// A recorded game: everything a run took from outside, as plain text that a
// person can read and edit. One event a line:
//
//   contraband-recording 1
//   key 1.250 115  # s
//   time 1.300 45296.123456789
//
// "key SECONDS BYTE": a key byte the game took, SECONDS after the run began.
// "time SECONDS READING": a time-of-day reading the game took, exact.
// "#" starts a comment; blank lines are ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace contraband {

struct RecordedKey {
    double moment = 0;  // seconds since the run began, on the platform's monotonic clock
    std::uint8_t byte = 0;
};

struct Recording {
    std::vector<RecordedKey> keys;  // in the order the game took them
    std::vector<double> readings;   // every time-of-day reading, in order
};

inline constexpr std::string_view kRecordingHeader = "contraband-recording 1";

std::string recordingKeyLine(double moment, std::uint8_t byte);
std::string recordingTimeLine(double moment, double reading);

struct LoadedRecording {
    std::optional<Recording> recording;
    std::string error;  // one line naming the file, and the line when it is malformed
};

// Reads the text of a recording; `name` only names it in the error.
LoadedRecording parseRecording(std::string_view text, const std::string& name);
// Reads a recording file: a missing, unreadable or malformed file gives an error.
LoadedRecording loadRecording(const std::string& path);

}  // namespace contraband
