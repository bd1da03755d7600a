#pragma once
// The private folder a replay plays in, so that it plays against the dealer
// file its recording began with and never changes the player's files: a fresh
// folder holding that dealer file and a copy of the game's pictures. The run
// plays there as its game folder, and the folder goes, with all in it, when the
// replay ends.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_read.h"

namespace contraband {

// What of the game folder a run reads.
struct GameFolderFiles {
    std::filesystem::path folder;  // the game folder
    std::string dealerFile;        // its name in it
    FileKind dealerFileKind;
    std::vector<std::string> pictureEndings;  // the pictures' names end so
};

class ReplayFolder {
  public:
    // Makes the folder from the game folder; nothing, and the reason in
    // `error`, when it cannot.
    static std::unique_ptr<ReplayFolder> make(const std::optional<std::string>& dealerFile,
                                              const GameFolderFiles& files, std::string& error);
    // Removes the folder.
    ~ReplayFolder();
    const std::filesystem::path& path() const { return folder_; }
    ReplayFolder(const ReplayFolder&) = delete;
    ReplayFolder& operator=(const ReplayFolder&) = delete;

  private:
    explicit ReplayFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path folder_;
};

// Removes the folders that replays killed outright left in the temporary
// folder: those of this user's whose process is gone.
void removeAbandonedReplayFolders();

// The dealer file as it stands now, or nothing when there is none to read.
std::optional<std::string> readDealerFile(const GameFolderFiles& files);

}  // namespace contraband
