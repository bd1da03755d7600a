#pragma once
// Whether an X server answers at a DISPLAY, asked before SDL starts: the X
// libraries wait for ever on a server that takes the connection and never
// greets, and SDL settles on a driver that shows nothing when none answers.

#include <chrono>
#include <string>

namespace contraband {

enum class XProbeOutcome {
    Answered,       // something came back: a greeting, a refusal or the connection closed
    NotUnderstood,  // not a DISPLAY this probe reads; left to the X libraries
    Unreachable,    // nothing takes the connection
    Silent,         // no greeting within the limit
};

struct XProbeResult {
    XProbeOutcome outcome = XProbeOutcome::NotUnderstood;
    std::string reason;  // for Unreachable: what the connection met
};

// Connects where the X libraries would for `display` ("[protocol/]host:number[.screen]")
// and sends the connection-setup request, all within `limit`.
XProbeResult probeXDisplay(const std::string& display, std::chrono::milliseconds limit);

// The DISPLAY as it may be shown in a message: printable, and not too long.
std::string shownDisplay(const std::string& display);

}  // namespace contraband
