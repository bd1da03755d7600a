#include "sdl/x_display_probe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

namespace contraband {
namespace {

using Clock = std::chrono::steady_clock;

// No host name, protocol and numbers together come near this.
constexpr std::size_t kLongestDisplay = 300;
constexpr std::size_t kLongestShown = 60;
constexpr int kFirstTcpPort = 6000;
constexpr unsigned long kLargestDisplayNumber = 65535 - kFirstTcpPort;
constexpr const char* kSocketFolder = "/tmp/.X11-unix/X";
// How often a local socket too busy to take the connection is tried again.
constexpr std::chrono::milliseconds kRetryInterval{50};
// The connection-setup request: little-endian, protocol 11.0, no authorization.
// Any answer, even a refusal, shows a server that answers.
constexpr std::array<char, 12> kSetupRequest{'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Where the X libraries connect for a DISPLAY.
struct XAddress {
    bool local = false;          // the display's socket on this machine
    bool tcpAfterwards = false;  // then TCP to this machine, when no protocol was named
    std::string host;
    int family = AF_UNSPEC;
    unsigned long number = 0;
};

std::optional<unsigned long> wholeNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    unsigned long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned long>(c - '0');
    }
    return value;
}

std::optional<XAddress> parseDisplay(std::string_view name) {
    if (name.empty() || name.size() > kLongestDisplay) return std::nullopt;
    std::string_view protocol;
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) {
        protocol = name.substr(0, slash);
        name.remove_prefix(slash + 1);
    }
    const auto colon = name.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = name.substr(0, colon);
    std::string_view number = name.substr(colon + 1);
    if (const auto dot = number.find('.'); dot != std::string_view::npos) {
        if (!wholeNumber(number.substr(dot + 1))) return std::nullopt;
        number = number.substr(0, dot);
    }
    XAddress address;
    const auto display = wholeNumber(number);
    // "host::n" names a DECnet display, which the X libraries no longer reach.
    if (!display || *display > kLargestDisplayNumber || (!host.empty() && host.back() == ':'))
        return std::nullopt;
    address.number = *display;
    if (protocol.empty() || protocol == "unix") {
        if (host.empty() || host == "unix") {
            address.local = true;
            address.tcpAfterwards = protocol.empty() && host.empty();
            return address;
        }
        if (!protocol.empty()) return std::nullopt;
    } else if (protocol == "inet") {
        address.family = AF_INET;
    } else if (protocol == "inet6") {
        address.family = AF_INET6;
    } else if (protocol != "tcp") {
        return std::nullopt;
    }
    if (host.empty() || host == "unix") return std::nullopt;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    address.host = host;
    return address;
}

struct Socket {
    explicit Socket(int descriptor) : fd(descriptor) {}
    ~Socket() {
        if (fd >= 0) close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd;
};

int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

// Waits for `events` on the socket until the deadline; false when the time ran out.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd wanted{fd, events, 0};
        const int ready = poll(&wanted, 1, millisecondsUntil(deadline));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

enum class Step { Connected, Refused, TimeRanOut };

// Connects without blocking past the deadline; `reason` says why not.
Step connectTo(Socket& socket, const sockaddr* address, socklen_t length,
               Clock::time_point deadline, std::string& reason) {
    if (socket.fd < 0) {
        reason = std::strerror(errno);
        return Step::Refused;
    }
    int connected = connect(socket.fd, address, length);
    // A local socket whose queue is full: the server is there, busy with others.
    while (connected != 0 && errno == EAGAIN) {
        if (Clock::now() >= deadline) return Step::TimeRanOut;
        std::this_thread::sleep_for(
            std::min<Clock::duration>(kRetryInterval, deadline - Clock::now()));
        connected = connect(socket.fd, address, length);
    }
    if (connected == 0) return Step::Connected;
    if (errno != EINPROGRESS) {
        reason = std::strerror(errno);
        return Step::Refused;
    }
    if (!waitFor(socket.fd, POLLOUT, deadline)) return Step::TimeRanOut;
    int failure = 0;
    socklen_t size = sizeof failure;
    if (getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &failure, &size) != 0) failure = errno;
    if (failure == 0) return Step::Connected;
    reason = std::strerror(failure);
    return Step::Refused;
}

// Whatever comes back answers: the greeting, a refusal, or the connection
// closed, as a forwarded display does to a request without its key. The X
// libraries then say what they make of it; only silence would keep them waiting.
XProbeResult greet(const Socket& socket, Clock::time_point deadline) {
    const bool sent = send(socket.fd, kSetupRequest.data(), kSetupRequest.size(), MSG_NOSIGNAL) ==
                      static_cast<ssize_t>(kSetupRequest.size());
    if (sent && !waitFor(socket.fd, POLLIN, deadline)) return {XProbeOutcome::Silent, {}};
    return {XProbeOutcome::Answered, {}};
}

// One address: connected and greeted, or why not.
XProbeResult tryAddress(int family, const sockaddr* address, socklen_t length,
                        const std::string& where, Clock::time_point deadline) {
    Socket socket(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    std::string reason;
    switch (connectTo(socket, address, length, deadline, reason)) {
        case Step::Connected:
            return greet(socket, deadline);
        case Step::TimeRanOut:
            return {XProbeOutcome::Silent, {}};
        case Step::Refused:
            break;
    }
    return {XProbeOutcome::Unreachable, where + ": " + reason};
}

XProbeResult tryLocalSocket(const XAddress& address, bool abstract, Clock::time_point deadline) {
    const std::string path = kSocketFolder + std::to_string(address.number);
    sockaddr_un socketAddress{};
    socketAddress.sun_family = AF_UNIX;
    // An abstract socket's name begins with a zero byte, then the path.
    const std::size_t start = abstract ? 1 : 0;
    std::memcpy(socketAddress.sun_path + start, path.data(), path.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start + path.size());
    return tryAddress(AF_UNIX, reinterpret_cast<const sockaddr*>(&socketAddress), length, path,
                      deadline);
}

XProbeResult tryTcp(const std::string& host, int family, unsigned long number,
                    Clock::time_point deadline) {
    const std::string port = std::to_string(kFirstTcpPort + number);
    const std::string where = shownName(host) + " port " + port;
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); failure != 0)
        return {XProbeOutcome::Unreachable,
                "cannot find " + shownName(host) + ": " + gai_strerror(failure)};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    XProbeResult first;
    for (const addrinfo* at = found; at != nullptr; at = at->ai_next) {
        XProbeResult result =
            tryAddress(at->ai_family, at->ai_addr, at->ai_addrlen, where, deadline);
        if (result.outcome != XProbeOutcome::Unreachable) return result;
        if (first.reason.empty()) first = std::move(result);
    }
    return first;
}

// In the order the X libraries take: the first place that takes the connection is the display.
XProbeResult probe(const XAddress& address, Clock::time_point deadline) {
    if (!address.local) return tryTcp(address.host, address.family, address.number, deadline);
    XProbeResult first;
    for (const bool abstract : {true, false}) {
        XProbeResult result = tryLocalSocket(address, abstract, deadline);
        if (result.outcome != XProbeOutcome::Unreachable) return result;
        // The abstract socket's failure says less than the file's.
        if (!abstract) first = std::move(result);
    }
    if (!address.tcpAfterwards) return first;
    const XProbeResult tcp = tryTcp("localhost", AF_UNSPEC, address.number, deadline);
    return tcp.outcome == XProbeOutcome::Unreachable ? first : tcp;
}

}  // namespace

XProbeResult probeXDisplay(const std::string& display, const XProbeWait& wait) {
    const auto address = parseDisplay(display);
    if (!address) return {};
    // Looking up a host name can take longer than any limit: the probe runs on
    // its own, and its answer is taken only while it is due.
    struct Answer {
        std::mutex lock;
        std::condition_variable given;
        std::optional<XProbeResult> result;
    };
    const auto answer = std::make_shared<Answer>();
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + wait.limit;
    std::thread([answer, address = *address, deadline] {
        XProbeResult result = probe(address, deadline);
        const std::lock_guard<std::mutex> hold(answer->lock);
        answer->result = std::move(result);
        answer->given.notify_all();
    }).detach();
    std::unique_lock<std::mutex> hold(answer->lock);
    const auto given = [&] { return answer->result.has_value(); };
    if (answer->given.wait_until(hold, start + wait.patience, given)) return *answer->result;
    hold.unlock();
    const bool waitOn = wait.keepWaiting && wait.keepWaiting();
    hold.lock();
    if (!waitOn && !given()) return {XProbeOutcome::Silent, {}};
    if (!answer->given.wait_until(hold, deadline, given)) return {XProbeOutcome::Silent, {}};
    return *answer->result;
}

std::string shownName(const std::string& name) {
    std::string shown;
    for (const char c : name.substr(0, kLongestShown)) shown += c >= ' ' && c <= '~' ? c : '?';
    if (name.size() > kLongestShown) shown += "...";
    return shown;
}

}  // namespace contraband
