/*
 * Prepares a replay and a recording before play and then wraps them around the platform. The calls
 * build on each other: open fills the members, makeReplayFolder reads the replay's dealer file,
 * and around hands replay and recorder over to the wrappers. Hence around comes last and is meant
 * for one call.
 */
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
        // A version 2 replay without a dealer file yields nothing here, even if the game folder
        // has one, because the replayed game starts without it too.
        const std::optional<std::string> dealers =
            carried ? replay_->dealerFile : readDealerFile(files_);
        // What is recorded must replay: the dealer file leaves room for the game.
        if (const std::size_t bytes = recordingPreambleBytes(dealers);
            bytes > kRecordingFileKind.mostBytes - kRecordingEventRoom) {
            // The limit is 320 less 64, so 256 MiB for the preamble. It is checked before the file
            // is created.
            error = "cannot record: the dealer file would take " + describeBytes(bytes) +
                    " of the recording, and a replay reads " +
                    describeBytes(kRecordingFileKind.mostBytes) + " at most, " +
                    describeBytes(kRecordingEventRoom) + " of them kept for the game's keys";
            return Failure::CannotWrite;
        }
        RecordingFile::Created created =
            RecordingFile::create(*recordPath, recordingPreamble(dealers), files_.folder);
        if (!created.file) {
            error = created.error;
            return created.refused ? Failure::CommandLine : Failure::CannotWrite;
        }
        recording_ = std::move(created.file);
        // The plain pointer stays set when around moves recording_ away, so recordingWhole can
        // still ask the file.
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
    // The replayer goes on first and the recorder outside it, so the recorder sees the replayed
    // keys and clock.
    if (replay_)
        backend = std::make_unique<ReplayPlatform>(std::move(backend), std::move(*replay_), pace);
    if (recording_)
        backend = std::make_unique<RecordingPlatform>(std::move(backend), std::move(recording_));
    return backend;
}

}  // namespace contraband
