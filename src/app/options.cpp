/*
 * Turns the command line into an Options value or a reason for refusing it. parseOptions walks the
 * arguments once, hands plain switches to takeSwitch and options with a value to takeValue, and
 * checks which options may stand together only after the loop. Key scripts, given directly or read
 * from a file, are decoded into key bytes by parseKeyScript. Settings the command line does not
 * mention stay empty, so that withOptions can tell them from ones set to false or 0. The help and
 * version texts are here too.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>

#include "app/whole_number.h"
#include "platform/file_read.h"

namespace contraband {
namespace {

// Gives 0 to 15, or -1 for anything that is not a hexadecimal digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes what follows a backslash. On entry `at` is the position after the backslash, and on
// success it is moved past the whole escape. A backslash that ends the script gives nothing.
std::optional<std::uint8_t> escapedKey(std::string_view script, std::size_t& at) {
    if (at >= script.size()) return std::nullopt;
    switch (script[at++]) {
        case 'r':
        // Both escapes give 13, so a script can use either one for Enter.
        case 'n':
            return 13;
        case 'b':
            return 8;
        case 't':
            return 9;
        case 'e':
            return 27;
        case '\\':
            return '\\';
        case 'x': {
            // Both digits must be there before either is read; "\x4" at the end of a script is
            // refused.
            if (at + 2 > script.size()) return std::nullopt;
            const int high = hexDigit(script[at]);
            const int low = hexDigit(script[at + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            at += 2;
            // "\x4B" gives 4 * 16 + 11 = 75.
            return std::uint8_t(high * 16 + low);
        }
        default:
            return std::nullopt;
    }
}

// Millions of keys: more than any run a person or a test plays.
constexpr FileKind kKeyScriptFile{"key script", std::size_t(16) << 20};

// The script's text with its line ends dropped, or the reason it cannot be read.
std::string readScriptFile(const std::string& path, std::string& error) {
    // The caller tells failure by a non-empty `error`, not by the text, since an empty file is a
    // valid script without keys.
    FileRead read = readWholeFile(path, kKeyScriptFile);
    if (!read.bytes) {
        error = read.reason;
        return {};
    }
    std::string text = std::move(*read.bytes);
    // A script file can therefore be broken into lines anywhere without pressing a key; Enter has
    // to be written as an escape.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// The whole text has to be a number: "12.5" is taken, while "12s", an empty text, a leading space
// or plus sign, infinity, NaN and negative values are refused. There is no upper limit, so 90000
// passes although a day has 86400 seconds.
std::optional<double> parseSeconds(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0)
        return std::nullopt;
    return value;
}

// Gives false for a name it does not know and changes nothing then. The paired switches share one
// field, so the later of --mute and --sound wins. --help is the exception to that order: it wins
// over --version whichever comes first.
bool takeSwitch(const std::string& name, Options& options) {
    if (name == "--help" || name == "-h")
        options.answer = Options::Answer::Help;
    else if (name == "--version")
        options.answer =
            options.answer == Options::Answer::Help ? options.answer : Options::Answer::Version;
    else if (name == "--headless")
        options.headless = true;
    else if (name == "--verbose")
        options.verbose = true;
    else if (name == "--fullscreen" || name == "--windowed")
        options.fullscreen = name == "--fullscreen";
    else if (name == "--mute" || name == "--sound")
        options.mute = name == "--mute";
    else if (name == "--speech" || name == "--no-speech")
        options.speech = name == "--speech";
    else if (name == "--paced")
        options.paced = true;
    else
        return false;
    return true;
}

// Has to agree with the branches of takeValue. A name added only here would fall into its last
// branch and be read as a volume.
bool takesValue(const std::string& name) {
    return name == "--keys" || name == "--clock" || name == "--dump" || name == "--record" ||
           name == "--replay" || name == "--window-scale" || name == "--volume" ||
           name == "--scaling" || name == "--game-folder";
}

// Gives why the value is refused, or nothing.
std::string takeValue(const std::string& name, const std::string& value, Options& options) {
    if (name == "--keys") {
        std::string error;
        // A leading @ marks a file name, so a script given directly whose first key is @ has to
        // start with \x40 instead.
        const std::string script =
            value.starts_with("@") ? readScriptFile(value.substr(1), error) : value;
        if (!error.empty()) return "cannot read the key script " + value.substr(1) + ": " + error;
        auto keys = parseKeyScript(script);
        if (!keys) return "malformed key script";
        // The keys are replaced, not appended: of several --keys only the last one counts.
        options.keys = std::move(*keys);
    } else if (name == "--clock") {
        options.clockSeconds = parseSeconds(value);
        if (!options.clockSeconds) return "--clock needs seconds since midnight";
    } else if (name == "--dump") {
        options.dumpPrefix = value;
    } else if (name == "--game-folder") {
        if (value.empty()) return "--game-folder needs a folder";
        options.gameFolder = value;
    } else if (name == "--record" || name == "--replay") {
        (name == "--record" ? options.recordPath : options.replayPath) = value;
    } else if (name == "--window-scale") {
        // The message spells out the limit as a number, so it has to be changed along with
        // kLargestWindowScale; the same goes for the volume and kLoudestVolume below.
        options.windowScale = parseWhole(value, 1, kLargestWindowScale);
        if (!options.windowScale) return "--window-scale needs a whole number from 1 to 10";
    } else if (name == "--scaling") {
        options.scaling = scalingNamed(value);
        if (!options.scaling) return "--scaling needs integer, sharp or nearest";
    } else {
        // Reached for --volume alone, because parseOptions lets through only the names that
        // takesValue accepts.
        options.volume = parseWhole(value, 0, kLoudestVolume);
        if (!options.volume) return "--volume needs a whole number from 0 to 100";
    }
    return {};
}

}  // namespace

// Works in two passes: the first decodes characters and escapes into bytes, the second checks that
// each key made of two bytes is complete. The second needs the decoded bytes, because a 0 can come
// from an escape and its partner from a plain character.
std::optional<std::vector<std::uint8_t>> parseKeyScript(std::string_view script) {
    std::vector<std::uint8_t> keys;
    for (std::size_t at = 0; at < script.size();) {
        const char c = script[at++];
        if (c != '\\') {
            keys.push_back(std::uint8_t(c));
            continue;
        }
        const auto key = escapedKey(script, at);
        if (!key) return std::nullopt;
        keys.push_back(*key);
    }
    // A key without character code is 0 and its scan code: a lone 0 at the end is half a key.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // "\x00H" decodes to 0 and 72 and is one key, while "a\x00" is refused because nothing
        // follows the 0.
        if (keys[i] != 0) continue;
        if (i + 1 == keys.size()) return std::nullopt;
        // Steps over the second byte, so that a 0 there is taken as part of this key and not as
        // the start of another.
        ++i;
    }
    return keys;
}

// An option given as false still counts as given: --windowed turns off a fullscreen setting that
// is on, while leaving out both switches keeps the setting.
PlayerSettings withOptions(PlayerSettings settings, const Options& options) {
    settings.fullscreen = options.fullscreen.value_or(settings.fullscreen);
    settings.windowScale = options.windowScale.value_or(settings.windowScale);
    settings.volume = options.volume.value_or(settings.volume);
    settings.mute = options.mute.value_or(settings.mute);
    settings.scaling = options.scaling.value_or(settings.scaling);
    settings.speech = options.speech.value_or(settings.speech);
    return settings;
}

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    // Remembers that a scripting option was seen, because the options hold no sign of an empty
    // --keys script.
    bool scripted = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // "--name=value" is taken as "--name value", as players of other games type it.
        const std::size_t equals =
            arguments[i].starts_with("--") ? arguments[i].find('=') : std::string::npos;
        // Only the first equals sign splits: "--dump=a=b" is the name --dump with the value "a=b".
        // Without one the position is npos and substr gives the whole argument.
        const std::string name = arguments[i].substr(0, equals);
        const bool inlineValue = equals != std::string::npos;
        // A switch with a value attached, such as "--mute=1", is not tried as a switch and is
        // refused below as an unknown option.
        if (!inlineValue && takeSwitch(name, options)) continue;
        if (!takesValue(name)) return {std::nullopt, "unknown option " + arguments[i], true};
        if (!inlineValue && i + 1 == arguments.size())
            return {std::nullopt, name + " needs a value", true};
        scripted = scripted || name == "--keys" || name == "--clock" || name == "--dump";
        // The next argument is taken as the value whatever it looks like, so "--dump --mute" uses
        // "--mute" as the prefix. The increment keeps the loop from reading it again as an option.
        const std::string value = inlineValue ? arguments[i].substr(equals + 1) : arguments[++i];
        if (std::string error = takeValue(name, value, options); !error.empty()) {
            // A script file that cannot be read is not a wrong command line.
            const bool fileRefused = name == "--keys" && value.starts_with("@");
            // This also covers a script file that was read but is malformed: the usage hint is
            // left out for it, while a malformed script typed on the command line gets it.
            return {std::nullopt, error, !fileRefused};
        }
    }
    // Checked after the loop, so that --headless may stand before or after the options that depend
    // on it.
    if (scripted && !options.headless)
        return {std::nullopt, "--keys, --clock and --dump belong to a --headless run", true};
    if (options.paced && (!options.headless || !options.replayPath))
        return {std::nullopt, "--paced belongs to a --headless run with --replay", true};
    return {options, {}};
}

std::string versionText() {
    return std::string("contraband ") + CONTRABAND_VERSION + "\n";
}

// A raw string, so that the escapes of the key script appear with their backslashes. The text ends
// at the first closing parenthesis followed directly by a double quote, so that pair must not
// occur in it. The ranges and defaults named here are plain text and have to follow the constants
// and settings they describe.
std::string helpText() {
    return R"(usage: contraband [OPTION]...
A trading game for one player: buy cheap, sell dear, and keep out of the police's way.

Options:
  --fullscreen          start on the full screen
  --windowed            start in the window, whatever settings.txt says
  --window-scale N      open the window at N times 320x240 (1 to 10; 3 unless set;
                        the largest that fits on a smaller display)
  --volume N            loudness of the beeps, 0 to 100 (40 unless set)
  --mute                start with the sound off (every beep keeps its time)
  --sound               start with the sound on, whatever settings.txt says
  --scaling MODE        how the picture fills the window: sharp (every pixel the same
                        size, smoothed at the edges; the default), integer (whole
                        multiples only) or nearest (unsmoothed, some pixels wider)
  --speech              say everything the game shows, and the keys each screen
                        takes, through speech-dispatcher (F1 says a screen again)
  --no-speech           start without speech, whatever settings.txt says
  --verbose             let the sound and video libraries report on stderr
  -h, --help            show this help and end
  --version             show the version and end

Keys of the window (never seen by the game):
  Alt+Enter             full screen or back to the window, at its earlier size
  Alt+M                 sound off or on
  Alt+S                 speech off or on
  F12                   save the screen as screenshots/contraband-NNNN.png

Recorded games:
  --record FILE         write the dealer file the game starts with, and every key
                        and clock reading it takes, to FILE (a new file, or in place
                        of an older recording; anything else there, and every file
                        the game keeps in its folder, is refused)
  --replay FILE         play a recording back, against its own dealer file in a
                        folder of its own (yours are never changed): in the window
                        at its own pace, then the keyboard takes over; headless at
                        once, and the run ends with its keys (any --keys follow
                        them, --clock answers once its readings run out). With
                        --record, the replay is recorded.
  --paced               headless, replay at the recording's pace on the virtual
                        clock: each key comes at its moment, so every screen a
                        key was waited for is shown (and in PREFIX.frames)

Scripted runs, with no window and no sound, on a virtual clock:
  --headless [--keys SCRIPT|@FILE] [--clock SECONDS] [--dump PREFIX]
  SCRIPT holds one key per character, with the escapes \r \n \b \t \e \\ and \xHH;
  --clock sets the time of day at the start; --dump writes PREFIX.png, .pixels,
  .palette, .json, .frames (each change of the frame shown: its moment in
  microseconds of virtual time and a hash) and .dealers.dat when the keys run out.

Files:
  --game-folder DIR     play in DIR: its pictures, its dealers.dat, its settings
  The game reads its pictures from its game folder and keeps the dealers in
  dealers.dat there; the file must exist, empty at first. Without --game-folder
  the game folder is the working directory; on Windows it is
  %APPDATA%\Contraband, made at the first start with the pictures copied from
  beside contraband.exe. The installed 'contraband' starts in
  ~/.local/share/contraband (or $XDG_DATA_HOME/contraband), making that folder
  and an empty dealers.dat the first time. The options above hold for one run;
  what you change in the window (full screen, sound, speech, its size) is kept in
  settings.txt, screenshots in screenshots/, both in the game folder.

Exit status:
  0  the player quit (or closed the window)
  1  an error: a missing data file, no display (or one that does not answer),
     a file that cannot be written
     (a recording cut short included)
  2  a command line the game does not understand
)";
}

}  // namespace contraband
