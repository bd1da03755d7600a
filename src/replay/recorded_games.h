#pragma once
// What the command line asks of recorded games, put around the backend: a
// replay under the game's keys and clock, a recorder over them (so recording a
// replay writes the replayed run again, in this build's format).

#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "replay/recording.h"
#include "replay/recording_file.h"
#include "replay/replay_folder.h"
#include "replay/replay_platform.h"

namespace contraband {

class RecordedGames {
  public:
    explicit RecordedGames(GameFolderFiles files) : files_(std::move(files)) {}

    enum class Failure {
        None,
        CommandLine,  // a file named on the command line cannot serve
        CannotWrite,  // the recording cannot be written
    };
    // Reads the replay and creates the recording, in that order (so one file
    // can be both), before the game starts. The reason is one line.
    Failure open(const std::optional<std::string>& replayPath,
                 const std::optional<std::string>& recordPath, std::string& error);
    // Makes the folder a replay that carries its dealer file plays in (see
    // ReplayFolder); false, with the reason, when it cannot be made.
    bool makeReplayFolder(std::string& error);
    // The folder the game plays in: the replay's own, or the game folder.
    std::filesystem::path playFolder() const {
        return replayFolder_ ? replayFolder_->path() : files_.folder;
    }
    // The backend as the game should see it.
    std::unique_ptr<Platform> around(std::unique_ptr<Platform> backend, Pace pace);
    // False when a recording was asked for and some of it could not be written.
    bool recordingWhole() const { return !recordingFile_ || recordingFile_->whole(); }

  private:
    GameFolderFiles files_;
    std::optional<Recording> replay_;
    std::unique_ptr<RecordingFile> recording_;
    const RecordingFile* recordingFile_ = nullptr;  // owned by the recorder once it runs
    std::unique_ptr<ReplayFolder> replayFolder_;
};

}  // namespace contraband
