#pragma once
// A recorded game: everything a run took from outside, as plain text that a
// person can read and edit. One event a line:
//
//   contraband-recording 2
//   dealers "BOB       ...\r\n"
//   key 1.250 115  # s
//   time 1.300 45296.123456789
//
// "dealers TEXT": a line of the dealer file as the game found it when the run
// began, quoted, with the escapes \\ \" \r \n \t and \xHH ('#' is always \x23);
// the lines in order make the file. No such line: there was no dealer file.
// "key SECONDS BYTE": a key byte the game took, SECONDS after the run began.
// "time SECONDS READING": a time-of-day reading the game took, exact.
// "#" starts a comment; blank lines are ignored.
//
// Version 1 recordings carry no dealer file: they replay against the dealer
// file in the game folder, as they always did.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_read.h"

namespace contraband {

struct RecordedKey {
    double moment = 0;  // seconds since the run began, on the platform's monotonic clock
    std::uint8_t byte = 0;
};

inline constexpr int kRecordingVersion = 2;

// What a replay reads at most, and so what a recording may hold: the events of
// hours of play (a key or a clock reading takes a line of some 30 bytes), and
// the dealer file the game began with, each of whose bytes may take four
// characters ("\xE9"): room for a dealer file of 64 MiB as the game writes it.
inline constexpr std::size_t kRecordingEventRoom = std::size_t(64) << 20;
inline constexpr FileKind kRecordingFileKind{"recording", std::size_t(320) << 20};

struct Recording {
    std::vector<RecordedKey> keys;  // in the order the game took them
    std::vector<double> readings;   // every time-of-day reading, in order
    int version = kRecordingVersion;
    // The dealer file the game started with (from version 2); nothing: none was there.
    std::optional<std::string> dealerFile{};

    // Whether a replay brings its own dealer file, or uses the game folder's.
    bool carriesDealerFile() const { return version >= 2; }
};

// The first line of a recording of `version`.
std::string recordingHeader(int version = kRecordingVersion);
// The header, a comment on the events and the dealer file's lines: what a
// recording holds before its first event.
std::string recordingPreamble(const std::optional<std::string>& dealerFile);
// Its size, counted without making it.
std::size_t recordingPreambleBytes(const std::optional<std::string>& dealerFile);
std::string recordingKeyLine(double moment, std::uint8_t byte);
std::string recordingTimeLine(double moment, double reading);
// The whole recording as text (readings at moment 0: their moments are not kept).
std::string recordingText(const Recording& recording);
// Whether a file that begins with `start` is a recording, by its first line
// that is not blank or a comment: a recording always begins with its header.
bool looksLikeRecording(std::string_view start);

struct LoadedRecording {
    std::optional<Recording> recording;
    std::string error;  // one line naming the file, and the line when it is malformed
};

// Reads the text of a recording; `name` only names it in the error.
LoadedRecording parseRecording(std::string_view text, const std::string& name);
// Reads a recording file: a missing, unreadable or malformed file gives an error.
LoadedRecording loadRecording(const std::string& path);

}  // namespace contraband
