// Placeholder entry points until the screens of this subsystem are written.
#include "events/event_screens.h"

namespace contraband {
std::optional<Next> chooseDestination(Game&) { return std::nullopt; }
Next travelTo(Game&) { return {Screen::CityScreen}; }
std::optional<Next> raidEvent(Game&) { return std::nullopt; }
std::optional<Next> ruinCheck(Game&) { return std::nullopt; }
Next ruinedScreen(Game&) { return {Screen::MainMenu}; }
}  // namespace contraband
