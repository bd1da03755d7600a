#pragma once
// What the command line asks of recorded games, put around the backend: a
// replay under the game's keys and clock, a recorder over them (so recording a
// replay writes the replayed run again, in this build's format).

#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "replay/recording.h"
#include "replay/recording_platform.h"
#include "replay/replay_platform.h"

namespace contraband {

class RecordedGames {
  public:
    // Reads the replay and creates the recording, in that order (so one file
    // can be both). False, with a one-line reason, when either cannot be done.
    bool open(const std::optional<std::string>& replayPath,
              const std::optional<std::string>& recordPath, std::string& error);
    // The backend as the game should see it.
    std::unique_ptr<Platform> around(std::unique_ptr<Platform> backend, Pace pace);

  private:
    std::optional<Recording> replay_;
    std::unique_ptr<RecordingFile> recording_;
};

}  // namespace contraband
