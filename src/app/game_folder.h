#pragma once
// Which folder the game plays in, and the making of a player's own one.

#include <filesystem>
#include <optional>
#include <string>

#include "app/options.h"

namespace contraband {

struct ChosenFolder {
    std::optional<std::filesystem::path> folder;  // where the game plays
    std::string error;                            // else why it cannot, in one line
    bool commandLine = false;                     // the folder named is what is wrong
};

// The folder named by --game-folder, as it is; else the player's own folder of
// this system (see usersGameFolder), made ready with the data files found in
// `dataFolder`; else the folder the program was started in.
ChosenFolder chooseGameFolder(const Options& options,
                              const std::optional<std::filesystem::path>& dataFolder,
                              const std::string& dealerFile);

// Makes `folder` ready to play in: the pictures and text files of
// `dataFolder`, each put in place of what is there (so that an update brings
// its own), and an empty dealer file made only where nothing stands, not even a
// link (the file `dealerFile`); the player's dealers are never touched. Gives why it could not.
std::optional<std::string> prepareGameFolder(const std::filesystem::path& folder,
                                             const std::filesystem::path& dataFolder,
                                             const std::string& dealerFile);

}  // namespace contraband
