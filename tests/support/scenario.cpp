/*
 * Sets up a throwaway game folder, runs the real program in it through the shell and gathers what
 * the run leaves. runScript puts the keys in a file and hands over to runHeadless, which clears
 * old dump files, calls runProgram and loads the new dump into a RunResult. All of them share the
 * run folder beside the game folder, so each run overwrites the output of the one before, and runs
 * on one GameFolder must not overlap.
 */
#include "support/scenario.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace contraband::test {
namespace {}  // namespace

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::string shellQuote(const std::string& text) {
    std::string out = "'";
    // A single quote cannot stand inside single quotes, so each one closes the text, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

ProgramRun runProgram(const GameFolder& folder, const std::string& arguments,
                      const std::string& environment) {
    const fs::path run = folder.runFolder();
    fs::create_directories(run);
    // The environment and arguments stay unquoted so that each can hold several shell words. With
    // an empty environment, env just starts the program.
    const std::string command = "cd " + shellQuote(folder.path().string()) + " && env " +
                                environment + " " + shellQuote(CONTRABAND_EXE) + " " + arguments +
                                " >" + shellQuote((run / "stdout").string()) + " 2>" +
                                shellQuote((run / "stderr").string());
    const int raw = std::system(command.c_str());
    ProgramRun result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.stdoutText = fileBytes(run / "stdout");
    result.stderrText = fileBytes(run / "stderr");
    return result;
}

GameFolder::GameFolder() {
    std::string pattern = (fs::temp_directory_path() / "contraband-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards the pattern holds the name of the folder it
    // made.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    path_ = root_ / "game";
    fs::create_directory(path_);
    std::error_code noData;  // a folder without data files serves tests that write their own
    for (const auto& entry : fs::directory_iterator(CONTRABAND_DATA_DIR, noData))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            fs::copy_file(entry.path(), path_ / entry.path().filename());
    // Comes after the copying, so that it also empties a dealers.dat that came with the data
    // files.
    write("dealers.dat", "");
}

GameFolder::~GameFolder() {
    std::error_code ignored;
    // Without the owner's permissions on the folder its entries could not be deleted. The error
    // codes keep both calls from throwing out of the destructor.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
}

void GameFolder::write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string GameFolder::read(const std::string& name) const {
    return fileBytes(path_ / name);
}
bool GameFolder::exists(const std::string& name) const {
    return fs::exists(path_ / name);
}
void GameFolder::remove(const std::string& name) const {
    fs::remove(path_ / name);
}

// The working directory belongs to the whole process, so these objects must end in the reverse
// order of their making, and before their GameFolder does.
InGameFolder::InGameFolder(const GameFolder& folder) : previous_(fs::current_path()) {
    fs::current_path(folder.path());
}
InGameFolder::~InGameFolder() {
    fs::current_path(previous_);
}

std::string RunResult::row(int r) const {
    // The dump's text rows count from 0, so row 1 is entry 0. In other modes the row is read back
    // from the pixels.
    if (dump["mode"].string() == "text") return dump["text"][std::size_t(r - 1)].string();
    return readTextRow(pixels, r);
}

std::string RunResult::screen() const {
    std::string text;
    for (int r = 1; r <= 25; ++r) text += row(r) + "\n";
    return text;
}

RunResult runScript(const GameFolder& folder, std::string_view keys, double clock,
                    const std::string& environment) {
    const fs::path run = folder.runFolder();
    fs::create_directories(run);
    {
        // The inner block closes the file, so the keys are fully written before the program
        // starts.
        std::ofstream script(run / "keys", std::ios::binary | std::ios::trunc);
        script << keys;
    }
    return runHeadless(
        folder,
        "--keys @" + shellQuote((run / "keys").string()) + " --clock " + std::to_string(clock),
        environment);
}

RunResult runHeadless(const GameFolder& folder, const std::string& arguments,
                      const std::string& environment) {
    const fs::path run = folder.runFolder();
    fs::create_directories(run);
    // A file left by an earlier run would otherwise pass for this run's, and a run that failed to
    // dump would go unnoticed.
    for (const char* stale : {"dump.json", "dump.pixels", "dump.palette", "dump.png", "dump.frames",
                              "dump.dealers.dat"})
        fs::remove(run / stale);
    const ProgramRun ran = runProgram(
        folder, "--headless " + arguments + " --dump " + shellQuote((run / "dump").string()),
        environment);
    RunResult result;
    result.status = ran.status;
    result.stdoutText = ran.stdoutText;
    result.stderrText = ran.stderrText;
    const std::string json = fileBytes(run / "dump.json");
    // Only dump.json is required. The other files may be missing and then leave their fields
    // empty, and a status other than 0 is returned, not thrown.
    if (json.empty())
        throw std::runtime_error("the run left no dump; stderr: " + result.stderrText);
    result.dump = Json::parse(json);
    const std::string pixels = fileBytes(run / "dump.pixels");
    const std::string palette = fileBytes(run / "dump.palette");
    result.pixels.assign(pixels.begin(), pixels.end());
    result.palette.assign(palette.begin(), palette.end());
    if (auto picture = decodePng(run / "dump.png")) result.picture = std::move(*picture);
    result.dealerFile = fileBytes(run / "dump.dealers.dat");
    result.frameLog = fileBytes(run / "dump.frames");
    return result;
}

}  // namespace contraband::test
