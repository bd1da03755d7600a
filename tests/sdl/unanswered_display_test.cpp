// A display that cannot show the window: the game says so in one line and ends,
// instead of waiting for ever on a server that never answers or playing on
// with a window nobody sees. `timeout` turns either into a failure.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "support/scenario.h"

namespace contraband::test {
namespace {

constexpr int kFirstTcpPort = 6000;
// SDL's libraries leave allocations that a leak check cannot tell from the
// game's own (the window tests say more).
constexpr const char* kNoLeakCheck = " ASAN_OPTIONS=detect_leaks=0";

enum class Listener { None, Tcp, LocalSocket };

// A display number nothing answers at, and when asked for, a listener there
// that takes connections and never says a word.
class QuietDisplay {
  public:
    explicit QuietDisplay(Listener listener) {
        for (int tries = 0; tries < 400; ++tries) {
            number_ = 300 + (getpid() + tries * 7) % 2000;
            if (take(listener)) return;
        }
        number_ = -1;
    }
    ~QuietDisplay() { closeAll(); }
    QuietDisplay(const QuietDisplay&) = delete;
    QuietDisplay& operator=(const QuietDisplay&) = delete;

    int number() const { return number_; }

  private:
    // The display is free when its socket file, its abstract socket and its
    // port are; the listener keeps one of the last two.
    bool take(Listener listener) {
        closeAll();
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number_);
        if (std::filesystem::exists(path)) return false;
        local_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un local{};
        local.sun_family = AF_UNIX;
        std::memcpy(local.sun_path + 1, path.data(), path.size());
        const auto localLength =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
        tcp_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in tcp{};
        tcp.sin_family = AF_INET;
        tcp.sin_port = htons(static_cast<std::uint16_t>(kFirstTcpPort + number_));
        tcp.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(local_, reinterpret_cast<sockaddr*>(&local), localLength) != 0 ||
            bind(tcp_, reinterpret_cast<sockaddr*>(&tcp), sizeof tcp) != 0)
            return false;
        if (listener == Listener::Tcp) return listen(tcp_, 8) == 0;
        if (listener == Listener::LocalSocket) return listen(local_, 8) == 0;
        closeAll();  // nothing there at all
        return true;
    }
    void closeAll() {
        for (int* fd : {&local_, &tcp_}) {
            if (*fd >= 0) close(*fd);
            *fd = -1;
        }
    }

    int number_ = -1;
    int local_ = -1;
    int tcp_ = -1;
};

struct Case {
    const char* what;
    Listener listener;
    const char* host;         // before ":number" in DISPLAY
    const char* environment;  // besides DISPLAY; nothing: no WAYLAND_DISPLAY nor SDL_VIDEODRIVER
    const char* says;
};

TEST(UnansweredDisplay, EndsInOneLineWithStatus1) {
    const Case cases[] = {
        {"nothing at the display", Listener::None, "", nullptr, "no X server answers at DISPLAY=:"},
        {"a silent server on TCP", Listener::Tcp, "127.0.0.1", nullptr,
         "did not answer within a second"},
        {"a silent server on the local socket", Listener::LocalSocket, "", nullptr,
         "did not answer within a second"},
        // The X display is passed over for Wayland's, which is not there either.
        {"a silent server beside Wayland", Listener::Tcp, "127.0.0.1",
         "-u SDL_VIDEODRIVER WAYLAND_DISPLAY=contraband-no-such-display", "cannot start SDL"},
        {"a silent server asked for by name", Listener::Tcp, "127.0.0.1",
         "-u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "did not answer within a second"},
    };
    for (const Case& c : cases) {
        const QuietDisplay display(c.listener);
        ASSERT_GE(display.number(), 0) << c.what << ": no free display number";
        const std::string name = c.host + (":" + std::to_string(display.number()));
        GameFolder folder;
        const std::string environment =
            c.environment ? c.environment : "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
        const ProgramRun run = runProgram(
            folder, "", environment + kNoLeakCheck + " DISPLAY=" + name + " timeout -k 2 10");
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.stdoutText, "") << c.what;
        EXPECT_EQ(run.stderrText.find('\n'), run.stderrText.size() - 1) << run.stderrText;
        EXPECT_NE(run.stderrText.find(c.says), std::string::npos) << run.stderrText;
        EXPECT_NE(run.stderrText.find("--headless"), std::string::npos) << run.stderrText;
    }
}

// With no X display and a Wayland display that is not there, SDL would settle
// on drawing off screen.
TEST(UnansweredDisplay, NoDisplayAtAllIsNeverAWindowDrawnOffScreen) {
    GameFolder folder;
    const ProgramRun run = runProgram(
        folder, "",
        std::string("-u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY=contraband-no-such-display") +
            kNoLeakCheck + " timeout -k 2 10");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.stderrText.find('\n'), run.stderrText.size() - 1) << run.stderrText;
    EXPECT_NE(run.stderrText.find("--headless"), std::string::npos) << run.stderrText;
}

}  // namespace
}  // namespace contraband::test
