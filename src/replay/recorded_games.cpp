#include "replay/recorded_games.h"

namespace contraband {

bool RecordedGames::open(const std::optional<std::string>& replayPath,
                         const std::optional<std::string>& recordPath, std::string& error) {
    if (replayPath) {
        LoadedRecording loaded = loadRecording(*replayPath);
        if (!loaded.recording) {
            error = loaded.error;
            return false;
        }
        replay_ = std::move(loaded.recording);
    }
    if (recordPath) {
        recording_ = RecordingFile::create(*recordPath, error);
        if (!recording_) return false;
    }
    return true;
}

std::unique_ptr<Platform> RecordedGames::around(std::unique_ptr<Platform> backend, Pace pace) {
    if (replay_)
        backend = std::make_unique<ReplayPlatform>(std::move(backend), std::move(*replay_), pace);
    if (recording_)
        backend = std::make_unique<RecordingPlatform>(std::move(backend), std::move(recording_));
    return backend;
}

}  // namespace contraband
