#include "replay/recorded_games.h"

#include "replay/recording_platform.h"

namespace contraband {

RecordedGames::Failure RecordedGames::open(const std::optional<std::string>& replayPath,
                                           const std::optional<std::string>& recordPath,
                                           std::string& error) {
    if (replayPath) {
        LoadedRecording loaded = loadRecording(*replayPath);
        if (!loaded.recording) {
            error = loaded.error;
            return Failure::CommandLine;
        }
        replay_ = std::move(loaded.recording);
    }
    if (recordPath) {
        // The dealer file the game will start with: the replay's own, or the game folder's.
        const bool carried = replay_ && replay_->carriesDealerFile();
        RecordingFile::Created created = RecordingFile::create(
            *recordPath, recordingPreamble(carried ? replay_->dealerFile : readDealerFile(files_)));
        if (!created.file) {
            error = created.error;
            return created.refused ? Failure::CommandLine : Failure::CannotWrite;
        }
        recording_ = std::move(created.file);
        recordingFile_ = recording_.get();
    }
    return Failure::None;
}

bool RecordedGames::makeReplayFolder(std::string& error) {
    if (!replay_ || !replay_->carriesDealerFile()) return true;
    replayFolder_ = ReplayFolder::make(replay_->dealerFile, files_, error);
    return replayFolder_ != nullptr;
}

std::unique_ptr<Platform> RecordedGames::around(std::unique_ptr<Platform> backend, Pace pace) {
    if (replay_)
        backend = std::make_unique<ReplayPlatform>(std::move(backend), std::move(*replay_), pace);
    if (recording_)
        backend = std::make_unique<RecordingPlatform>(std::move(backend), std::move(recording_));
    return backend;
}

}  // namespace contraband
