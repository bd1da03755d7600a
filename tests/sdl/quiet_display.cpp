/*
 * Finds an X display number that nobody uses by trying to occupy it: a candidate counts only if
 * its socket file is absent and both its abstract socket and its TCP port can be bound. The
 * sockets stay open for as long as the object needs a listener, and every new try first closes
 * those of the one before.
 */
#include "quiet_display.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace contraband::test {
namespace {

constexpr int kFirstTcpPort = 6000;

}  // namespace

QuietDisplay::QuietDisplay(Listener listener) {
    for (int tries = 0; tries < 400; ++tries) {
        // Numbers run from 300 to 2299, so ports from 6300 to 8299. Process 12345 tries 645 first,
        // then 652.
        number_ = 300 + (getpid() + tries * 7) % 2000;
        if (take(listener)) return;
    }
    number_ = -1;
}

QuietDisplay::~QuietDisplay() {
    closeAll();
}

// The display is free when its socket file, its abstract socket and its
// port are; the listener keeps one of the last two.
bool QuietDisplay::take(Listener listener) {
    closeAll();
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number_);
    if (std::filesystem::exists(path)) return false;
    local_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    // The zero byte left in front makes the name abstract on Linux, where the length passed to
    // bind decides which bytes belong to it.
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
    // The other socket stays bound but does not listen: connections to it are refused, and no
    // other process can take it.
    if (listener == Listener::Tcp) return listen(tcp_, 8) == 0;
    if (listener == Listener::LocalSocket) return listen(local_, 8) == 0;
    closeAll();  // nothing there at all
    return true;
}

void QuietDisplay::closeAll() {
    for (int* fd : {&local_, &tcp_}) {
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
}

}  // namespace contraband::test
