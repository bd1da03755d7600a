#include "sdl/x_authority.h"

#include <cerrno>
#include <cstdlib>

#include "platform/file_read.h"
#include "sdl/x_display_probe.h"

namespace contraband {
namespace {

// A cookie is some tens of bytes: thousands of them are far less than this.
constexpr FileKind kAuthorityFile{"X authority file", std::size_t{4} << 20};

const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::string unusableXAuthority() {
    std::string path;
    std::string named;
    if (const char* authority = variable("XAUTHORITY")) {
        path = authority;
        named = "XAUTHORITY=" + shownName(path);
    } else if (const char* home = variable("HOME")) {
        path = std::string(home) + "/.Xauthority";
        named = shownName(path);
    } else {
        return {};
    }
    const FileRead read = readWholeFile(path, kAuthorityFile);
    // A file that is missing or may not be opened is what the X libraries do
    // without too; only what they would read without end is refused.
    if (read.bytes || (read.error != 0 && read.error != EISDIR)) return {};
    return "the X authority file " + named + " cannot be used: " + read.reason;
}

}  // namespace contraband
