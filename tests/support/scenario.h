#pragma once
// Scenario tests: a game folder, a scripted headless run of the real program,
// and the screen-text reader that reads back what the player sees.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/json.h"
#include "support/png_read.h"
#include "support/screen_text.h"

namespace contraband::test {

// A temporary game folder holding the generated data files and an empty dealers.dat.
class GameFolder {
  public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Beside the game folder: where a run keeps its key script, output and dump.
    std::filesystem::path runFolder() const { return root_ / "run"; }
    void write(const std::string& name, std::string_view bytes) const;
    std::string read(const std::string& name) const;  // empty when missing
    bool exists(const std::string& name) const;
    void remove(const std::string& name) const;

  private:
    std::filesystem::path root_;  // holds the game folder and the run files beside it
    std::filesystem::path path_;
};

// Makes the game folder the working directory for the life of the object,
// for tests that call the game's functions directly.
class InGameFolder {
  public:
    explicit InGameFolder(const GameFolder& folder);
    ~InGameFolder();

  private:
    std::filesystem::path previous_;
};

struct RunResult {
    int status = -1;
    Json dump;
    std::vector<std::uint8_t> pixels;   // 64,000 colour indices
    std::vector<std::uint8_t> palette;  // 768 six-bit components
    DecodedPng picture;                 // the dump's picture: what the player saw
    std::string dealerFile;             // as the run left it (a replay's own); empty when none
    std::string frameLog;               // each change of the frame shown, a line each
    std::string stdoutText;
    std::string stderrText;

    // Row r (1-based) as the player sees it: 40 cells in graphics, 80 in text mode.
    std::string row(int r) const;
    // All rows, each followed by a line feed.
    std::string screen() const;
    const Json& state() const { return dump["state"]; }
    std::string exit() const { return dump["exit"].string(); }
};

// Runs the real program headless in the folder with the key script (the command
// line's escapes: \r, \xHH, ...), the clock in seconds since midnight, and a dump,
// under `environment` as runProgram takes it.
RunResult runScript(const GameFolder& folder, std::string_view keys, double clock = 36000.0,
                    const std::string& environment = {});

// Runs the real program headless in the folder with these further arguments
// (each quoted for the shell where it needs it) and a dump.
RunResult runHeadless(const GameFolder& folder, const std::string& arguments,
                      const std::string& environment = {});

// Quotes a text for the shell.
std::string shellQuote(const std::string& text);

// The bytes of a file; empty when it is missing.
std::string fileBytes(const std::filesystem::path& path);

struct ProgramRun {
    int status = -1;
    std::string stdoutText;
    std::string stderrText;
};

// Runs the real program in the folder with `arguments` (shell words) under `env`
// and `environment` ("NAME=value", "-u NAME", ...).
ProgramRun runProgram(const GameFolder& folder, const std::string& arguments,
                      const std::string& environment = {});

}  // namespace contraband::test
