#pragma once
// Whether an X server answers at a DISPLAY, asked before SDL starts: the X
// libraries wait for ever on a server that takes the connection and never
// greets, and SDL settles on a driver that shows nothing when none answers.
// A server that takes the connection and is slow to greet (busy, still
// starting, far away) is waited for; one that is not there is told at once.

#include <chrono>
#include <functional>
#include <string>

namespace contraband {

enum class XProbeOutcome {
    Answered,       // something came back: a greeting, a refusal or the connection closed
    NotUnderstood,  // not a DISPLAY this probe reads; left to the X libraries
    Unreachable,    // nothing takes the connection
    Silent,         // it took the connection, or is busy taking others, but never greeted
};

struct XProbeResult {
    XProbeOutcome outcome = XProbeOutcome::NotUnderstood;
    std::string reason;  // for Unreachable: what the connection met
};

struct XProbeWait {
    // How long a server that is there may take to greet before `keepWaiting` is asked.
    std::chrono::milliseconds patience;
    // How long it may take in all.
    std::chrono::milliseconds limit;
    // Asked once, after `patience`: whether to wait on to the limit (it may tell
    // the player so); false gives up at once.
    std::function<bool()> keepWaiting;
};

// Connects where the X libraries would for `display` ("[protocol/]host:number[.screen]")
// and sends the connection-setup request, waiting for the greeting as `wait` says.
XProbeResult probeXDisplay(const std::string& display, const XProbeWait& wait);

// A name from outside (a DISPLAY, a file) as it may be shown in a message:
// printable, and not too long.
std::string shownName(const std::string& name);

}  // namespace contraband
