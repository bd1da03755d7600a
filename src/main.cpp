// Contraband: the program's entry. With no options it opens the game's window;
// with --headless it runs a key script on virtual time and can dump what it shows.

#include <cerrno>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/closing_screen.h"
#include "app/dump.h"
#include "app/game_folder.h"
#include "app/options.h"
#include "app/screenshots.h"
#include "app/settings_file.h"
#include "flow/game_session.h"
#include "headless/headless_platform.h"
#include "headless/speech_log.h"
#include "platform/clocks.h"
#include "platform/system.h"
#include "presentation/picture_descriptions.h"
#include "registry/dealer_file.h"
#include "replay/recorded_games.h"
#include "sdl/window_module.h"
#include "speech/speech_dispatcher.h"

namespace contraband {
namespace {

// Settings given on the command line hold for this run only; what the player
// changes in the window is kept for the next start, and nothing else. The
// window's files stay in the game folder while a replay plays in its own.
// Speech follows the setting as the player switches it.
WindowControls windowControls(const Options& options, const std::filesystem::path& gameFolder,
                              std::unique_ptr<SpeechDispatcher>& speech) {
    const std::string settingsFile = textOfPath(gameFolder / kSettingsFileName);
    const SettingsRead read = readSettingsFile(settingsFile);
    if (!read.warning.empty()) std::cerr << "contraband: " << read.warning << "\n";
    WindowControls controls;
    controls.settings = withOptions(read.settings, options);
    controls.verbose = options.verbose;
    speech = std::make_unique<SpeechDispatcher>(
        controls.settings.speech,
        [](const std::string& line) { std::cerr << "contraband: " << line << "\n"; });
    controls.saveScreenshot = [gameFolder](const Frame& frame) {
        const ScreenshotSaved saved = saveScreenshot(gameFolder, frame);
        if (saved.path)
            std::cerr << "contraband: screenshot saved as " << textOfPath(*saved.path) << "\n";
        else
            std::cerr << "contraband: cannot save a screenshot: " << saved.reason << "\n";
    };
    controls.settingsChanged = [settingsFile, shown = controls.settings,
                                speaker = speech.get()](const PlayerSettings& now) mutable {
        speaker->switchOn(now.speech);
        if (const auto reason = keepSettingsChanges(settingsFile, shown, now))
            std::cerr << "contraband: cannot keep the settings: " << *reason << "\n";
        shown = now;
    };
    return controls;
}

// A dump next to the picture files: the dealer file as the run left it (a
// replay's own, which goes with its folder).
bool writeDumpFiles(const std::string& prefix, const Game& g, const RunRecord& record) {
    if (!writeDump(prefix, g, record)) return false;
    const std::string copy = prefix + ".dealers.dat";
    const FileRead dealers = readWholeFile(g.console.gameFile(kDealerFileName), kDealerFileKind);
    if (dealers.missing()) return systemFileOps().remove(copy.c_str()) == 0 || errno == ENOENT;
    return dealers.bytes && writeFileInPlace(copy, *dealers.bytes);
}

int run(Options options) {
    removeAbandonedReplayFolders();
    const ChosenFolder chosen = chooseGameFolder(options, programFolder(), kDealerFileName);
    if (!chosen.folder) {
        std::cerr << "contraband: " << chosen.error << "\n";
        return chosen.commandLine ? 2 : 1;
    }
    RecordedGames recorded({*chosen.folder,
                            kDealerFileName,
                            kDealerFileKind,
                            {kPictureEnding, kColourTableEnding, kDescriptionsFileName}});
    std::string error;
    if (const auto failure = recorded.open(options.replayPath, options.recordPath, error);
        failure != RecordedGames::Failure::None) {
        std::cerr << "contraband: " << error << "\n";
        return failure == RecordedGames::Failure::CommandLine ? 2 : 1;
    }
    std::unique_ptr<SpeechDispatcher> speech;  // the window's; it outlives the window
    std::unique_ptr<Platform> platform;
    HeadlessPlatform* headless = nullptr;
    if (options.headless) {
        auto scripted = std::make_unique<HeadlessPlatform>(
            options.keys, options.clockSeconds.value_or(localTimeOfDay()));
        headless = scripted.get();
        platform = std::move(scripted);
    } else {
        platform = openWindow(windowControls(options, *chosen.folder, speech), error);
        if (!platform) {
            std::cerr << "contraband: " << error << "\n";
            return 1;
        }
    }
    if (!recorded.makeReplayFolder(error)) {
        std::cerr << "contraband: " << error << "\n";
        return 1;
    }
    platform = recorded.around(std::move(platform),
                               headless && !options.paced ? Pace::AtOnce : Pace::AsRecorded);
    GameSession session(*platform);
    Game& g = session.game();
    g.console.setGameFolder(recorded.playFolder());
    SpeechLog spoken;
    g.console.narrator.setSink(headless ? static_cast<SpeechSink*>(&spoken) : speech.get());
    const Ending end = session.play();
    // The closing screen would vanish with the window: leave it in the terminal instead.
    if (end.kind == Ending::Kind::Quit && g.display.mode == ScreenMode::Text && outputIsTerminal())
        writeClosingScreenToTerminal(g.display, stdout);
    if (options.dumpPrefix && headless) {
        const RunRecord record{end,
                               headless->tones(),
                               headless->virtualSeconds(),
                               headless->status(),
                               spoken.lines(),
                               frameLogText(headless->presentedFrames())};
        if (!writeDumpFiles(*options.dumpPrefix, g, record)) {
            std::cerr << "contraband: cannot write the dump " << *options.dumpPrefix << ".*\n";
            return 1;
        }
    }
    // A recording cut short is a file that could not be written.
    return end.status == 0 && !recorded.recordingWhole() ? 1 : end.status;
}

}  // namespace
}  // namespace contraband

int main(int argc, char** argv) {
    using namespace contraband;
    connectToConsole();
    const ParsedOptions parsed = parseOptions(commandLineArguments(argc, argv));
    if (!parsed.options) {
        std::cerr << "contraband: " << parsed.error << "\n";
        if (parsed.showUsage) std::cerr << kUsageHint << "\n";
        return 2;
    }
    if (parsed.options->answer != Options::Answer::Play) {
        std::cout << (parsed.options->answer == Options::Answer::Help ? helpText() : versionText());
        return 0;
    }
    try {
        return run(*parsed.options);
    } catch (const std::exception& e) {
        std::cerr << "contraband: " << e.what() << "\n";
        return 1;
    }
}
