#pragma once
// A folder of the game's own that files are made in (the screenshots'), held
// open while they are, so that it cannot be swapped for a link meanwhile, and
// never itself a link. One file per system: file_ops_posix.cpp,
// file_ops_windows.cpp.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace contraband {

class OwnFolder {
  public:
    // Opens the folder, made first when missing; nothing, with the reason in
    // words a player reads, when it cannot be or is a link.
    static std::optional<OwnFolder> open(const std::filesystem::path& path, std::string& reason);

    // Creates `name` in the folder for writing where nothing stands, never
    // through a link; gives a descriptor for FileOps, or -1 with errno
    // (EEXIST when something, of any kind, stands there).
    int createFile(const std::string& name) const;
    // Removes the file `name` made here.
    void removeFile(const std::string& name) const;
    const std::filesystem::path& path() const { return path_; }

    OwnFolder(OwnFolder&& other) noexcept;
    OwnFolder& operator=(OwnFolder&&) = delete;
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    ~OwnFolder();

  private:
    OwnFolder(std::intptr_t handle, std::filesystem::path path)
        : handle_(handle), path_(std::move(path)) {}

    std::intptr_t handle_;  // the system's: a descriptor, or a handle
    std::filesystem::path path_;
};

}  // namespace contraband
