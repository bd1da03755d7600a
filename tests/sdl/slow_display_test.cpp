// An X server that takes the connection and greets late (busy, still starting,
// far away) is waited for: the window opens, and the player hears why it is late.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "quiet_display.h"
#include "windowed_game.h"

namespace contraband::test {
namespace {

using namespace std::chrono_literals;

// Takes connections at a display of its own and hands them on to the real
// server, each only after holding it `delay`: the server's greeting comes
// that much later.
class SlowProxy {
  public:
    // The thread starts in the body, once every member is initialised, since it uses the ones
    // declared last too. Without a display number there is no thread, which is why the destructor
    // checks joinable().
    explicit SlowProxy(std::chrono::milliseconds delay)
        : display_(Listener::LocalSocket), delay_(delay) {
        if (display_.number() >= 0) accepting_ = std::thread([this] { accept(); });
    }
    // The accepting thread must be joined first: it alone adds to connections_, so after that the
    // list can be walked without a lock.
    ~SlowProxy() {
        stopping_ = true;
        if (accepting_.joinable()) accepting_.join();
        for (std::thread& connection : connections_) connection.join();
    }
    SlowProxy(const SlowProxy&) = delete;
    SlowProxy& operator=(const SlowProxy&) = delete;

    int number() const { return display_.number(); }
    // Where the connections go; until it is known they wait.
    void handOnTo(const std::string& display) {
        // stoi stops at the first character that is no digit, so both ":99" and ":99.0" give 99.
        server_ = std::stoi(display.substr(display.find(':') + 1));
    }

  private:
    void accept() {
        while (!stopping_) {
            pollfd waiting{display_.localSocket(), POLLIN, 0};
            // The 100 ms limit lets the loop notice stopping_ when no client comes.
            if (poll(&waiting, 1, 100) <= 0) continue;
            const int client = ::accept4(display_.localSocket(), nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) connections_.emplace_back([this, client] { serve(client); });
        }
    }

    void serve(int client) {
        // The delay counts from the accept, and waiting for the server's number runs alongside it.
        // With a delay of 2000 ms, a number known after 500 ms still means 2000 ms in all; one
        // known after 3000 ms means about 3000.
        const auto due = std::chrono::steady_clock::now() + delay_;
        while (!stopping_ && (std::chrono::steady_clock::now() < due || server_ < 0))
            std::this_thread::sleep_for(20ms);
        const int server = connectToServer();
        if (server >= 0) {
            pass(client, server);
            close(server);
        }
        close(client);
    }

    int connectToServer() const {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(server_);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The rest of sun_path is already zero, which ends the path. This is the socket file, not
        // the abstract name.
        std::memcpy(address.sun_path, path.data(), path.size());
        const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (server >= 0 &&
            connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(server);
            return -1;
        }
        return server;
    }

    // Bytes both ways until either side closes.
    void pass(int client, int server) const {
        std::array<pollfd, 2> ends{{{client, POLLIN, 0}, {server, POLLIN, 0}}};
        std::array<char, 65536> buffer{};
        while (!stopping_) {
            if (poll(ends.data(), ends.size(), 100) < 0) return;
            for (std::size_t from = 0; from < ends.size(); ++from) {
                // A hang-up or an error sets revents too, even though only POLLIN was asked for;
                // the read then returns zero or less and ends the connection.
                if (ends[from].revents == 0) continue;
                const ssize_t got = read(ends[from].fd, buffer.data(), buffer.size());
                if (got <= 0) return;
                const int to = ends[1 - from].fd;
                // A write may take only part of the bytes, so it repeats from where it stopped.
                // Dropping the rest would garble the X protocol for good.
                for (ssize_t sent = 0; sent < got;) {
                    const ssize_t now = write(to, buffer.data() + sent, std::size_t(got - sent));
                    if (now <= 0) return;
                    sent += now;
                }
            }
        }
    }

    QuietDisplay display_;
    std::chrono::milliseconds delay_;
    std::atomic<bool> stopping_ = false;
    // Set by the test's thread while connection threads poll it, hence atomic.
    std::atomic<int> server_ = -1;  // the real server's display number
    std::thread accepting_;
    std::vector<std::thread> connections_;
};

TEST(SlowDisplay, AServerThatGreetsTwoSecondsLateOpensTheWindow) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    SlowProxy proxy(2000ms);
    ASSERT_GE(proxy.number(), 0) << "no free display number";
    const std::string slow = ":" + std::to_string(proxy.number());
    GameFolder folder;
    // The order matters. The game needs the proxy's number in DISPLAY when it starts, while the
    // real display is known only from the game object, so handOnTo comes after it and before the
    // wait for the window, which could not open otherwise.
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy DISPLAY=" + slow, "", Desktop::AnyClient);
    proxy.handOnTo(game.display());
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared: " << game.output();
    EXPECT_EQ(game.differingPixelsOnceSettled(runScript(folder, "")), 0);
    // The whole output is compared, so a notice printed twice fails as well.
    EXPECT_EQ(game.output(),
              "contraband: waiting for the X server at DISPLAY=" + slow + " to answer\n");
    game.requestQuit();
    EXPECT_EQ(game.waitForExit(5), 0) << game.output();
}

}  // namespace
}  // namespace contraband::test
