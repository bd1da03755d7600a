#pragma once
// Putting new contents in place of a file so that a crash at any moment leaves
// either the old file or the new one, whole: write a scratch file, push it to
// the disk, then rename it over the old one. The scratch file is always made
// afresh, never through a link, with the old file's permissions. Paths are
// UTF-8 text (see system.h); the system calls are in file_ops_posix.cpp and
// file_ops_windows.cpp, one file per system.

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace contraband {

// The system calls of a replacement, one virtual function each, so that a test
// can make any one of them fail. Each returns what its system call returns and
// leaves the reason in errno.
class FileOps {
  public:
    virtual ~FileOps() = default;
    // Creates the file for writing where nothing is, never through a link, with
    // exactly `permissions` when given (else as the umask makes a new file);
    // gives a descriptor or -1.
    virtual int createExclusive(const char* path, std::optional<mode_t> permissions);
    virtual ssize_t write(int fd, const char* data, std::size_t size);
    // Waits until the file's data is on the disk.
    virtual int flush(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int remove(const char* path);
    // Makes a rename into the folder of `path` last through a power cut.
    virtual void flushFolder(const char* path);
};

FileOps& systemFileOps();

// The permission bits a file replacing the one at `path` keeps: the old
// file's, where the system has them and an ordinary file is there.
std::optional<mode_t> permissionsToKeep(const char* path);
// Writes all of `contents`; false with the reason in errno.
bool writeAll(FileOps& ops, int fd, std::string_view contents);

// "<step> <path>: <the reason>".
std::string describeFailure(std::string_view step, const char* path, int error = errno);

// Replaces `target` by `contents` through the scratch file `scratch`, which is
// removed first if something is there. Gives the reason on failure, when
// `target` is as it was and `scratch` is gone.
std::optional<std::string> replaceFile(FileOps& ops, const char* scratch, const char* target,
                                       std::string_view contents);
// The same for the files `scratchName` and `targetName` of `folder`, which the
// reason names as they are named in it.
std::optional<std::string> replaceFileIn(FileOps& ops, const std::filesystem::path& folder,
                                         const char* scratchName, const char* targetName,
                                         std::string_view contents);

// Puts `contents` in place of the file at `path` as replaceFile does, through
// PATH.new, but without waiting for the disk: for files a run can simply write
// again (the dump of a scripted run). False when it could not.
bool writeFileInPlace(const std::string& path, std::string_view contents);

}  // namespace contraband
