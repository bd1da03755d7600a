// The window module and the program agree on its entry only within one build;
// a module of another build is refused before any of its code runs.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sdl/window_entry.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

namespace fs = std::filesystem;

const fs::path kBuiltModule = fs::path(CONTRABAND_EXE).parent_path() / kWindowModuleFile;

TEST(WindowModule, TheModuleOfThisBuildHasTheEntryTheProgramLooksFor) {
    void* module = dlopen(kBuiltModule.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    EXPECT_NE(dlsym(module, kOpenWindowSymbol), nullptr) << kOpenWindowSymbol;
    EXPECT_EQ(dlsym(module, "contrabandOpenWindow"), nullptr) << "an entry without a stamp";
    dlclose(module);
}

// The program copied beside the module of another build, as a stale install
// would leave them: one line, status 1, and none of the module's code run.
TEST(WindowModule, AModuleOfAnotherBuildIsRefusedInOneLine) {
    GameFolder folder;
    const fs::path bin = folder.runFolder() / "bin";
    fs::create_directories(bin);
    fs::copy_file(CONTRABAND_EXE, bin / "contraband");
    fs::copy_file(STALE_WINDOW_MODULE, bin / kWindowModuleFile);
    const std::string command = "cd " + shellQuote(folder.path().string()) + " && " +
                                shellQuote((bin / "contraband").string()) + " 2>" +
                                shellQuote((bin / "stderr").string());
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << "the program did not end by itself";
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(fileBytes(bin / "stderr"), "contraband: the window's part of the game, " +
                                             (bin / kWindowModuleFile).string() +
                                             ", is from another build of the game: install the "
                                             "two from one build\n");
}

}  // namespace
}  // namespace contraband::test
