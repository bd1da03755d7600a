/*
 * Moves the whole process into a fresh temporary folder, so that writeBytes and readBytes reach it
 * by relative names. Objects that overlap must end in reverse order, as each one returns to the
 * folder it started from.
 */
#pragma once
// An empty folder that is the working folder while the object lives.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace contraband::test {

class WorkingFolder {
  public:
    WorkingFolder() : previous_(std::filesystem::current_path()) {
        // mkdtemp needs the six X's at the end and overwrites them in place with the name it
        // picks.
        std::string pattern = (std::filesystem::temp_directory_path() / "registry-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~WorkingFolder() {
        // Leaves the folder before deleting it; the error code keeps a failed removal from
        // throwing out of the destructor.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

inline void writeBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string readBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace contraband::test
