/*
 * Finds the window module beside the running program, loads it and calls its stamped entry to make
 * the platform; a step that fails gives null and a reason in `error`.
 */
#include <dlfcn.h>

#include <filesystem>

#include "sdl/window_entry.h"
#include "sdl/window_module.h"

namespace contraband {

std::unique_ptr<Platform> openWindow(const WindowControls& controls, std::string& error) {
    // Beside the program itself, wherever it was started from.
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    const std::filesystem::path module = program.parent_path() / kWindowModuleFile;
    // Never unloaded: the window's code runs until the program ends.
    void* loaded = failed ? nullptr : dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (loaded == nullptr) {
        // Without the program's path dlopen was never called, so the reason then comes from
        // `failed` and not from dlerror.
        const char* reason = failed ? nullptr : dlerror();
        error = "cannot load the window's part of the game, " + module.string() + ": " +
                (reason != nullptr ? reason : failed.message());
        return nullptr;
    }
    const auto open = reinterpret_cast<OpenWindowFunction>(dlsym(loaded, kOpenWindowSymbol));
    if (open == nullptr) {
        error = "the window's part of the game, " + module.string() +
                ", is from another build of the game: install the two from one build";
        return nullptr;
    }
    // The module releases its platform as a raw pointer; ownership is taken up again here, null
    // included.
    return std::unique_ptr<Platform>(open(controls, error));
}

}  // namespace contraband
