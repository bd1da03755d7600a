/*
 * Writes recording text from keys and readings and starts the real program on it through
 * runHeadless, or directly through the shell when the run is expected to leave no dump.
 */
#include "support/replay.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/options.h"
#include "replay/recording.h"

namespace fs = std::filesystem;

namespace contraband::test {

std::string recordingOf(std::string_view keys, const std::vector<double>& readings) {
    const auto bytes = parseKeyScript(keys);
    if (!bytes) throw std::invalid_argument("malformed key script: " + std::string(keys));
    std::string text = recordingHeader(1) + "\n";
    for (const std::uint8_t byte : *bytes) text += recordingKeyLine(0, byte) + "\n";
    for (const double reading : readings) text += recordingTimeLine(0, reading) + "\n";
    return text;
}

RunResult runReplay(const GameFolder& folder, const std::string& recording) {
    const fs::path file = folder.runFolder() / "recording";
    fs::create_directories(folder.runFolder());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << recording;
    return runHeadless(folder, "--replay " + shellQuote(file.string()) + " --clock 36000");
}

Refusal runRefused(const GameFolder& folder, const std::string& arguments) {
    const fs::path errors = folder.runFolder() / "stderr";
    fs::create_directories(folder.runFolder());
    // Does not go through runHeadless, which throws when a run leaves no dump. The arguments enter
    // the shell as they are, so a caller quotes what needs it, and the empty standard input keeps
    // the program from waiting on a terminal.
    const std::string command = "cd " + shellQuote(folder.path().string()) +
                                " && SDL_VIDEODRIVER=no-such-driver " + shellQuote(CONTRABAND_EXE) +
                                " " + arguments + " 2>" + shellQuote(errors.string()) +
                                " </dev/null";
    const int raw = std::system(command.c_str());
    // A status of -1 means that the shell did not exit normally or that system() itself failed.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileBytes(errors)};
}

}  // namespace contraband::test
