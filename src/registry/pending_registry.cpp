// Placeholder entry points until the screens of this subsystem are written.
#include "registry/registry_screens.h"

namespace contraband {
Next loginDealer(Game&) { return {Screen::MainMenu}; }
Next bestDealerScreen(Game&) { return {Screen::MainMenu}; }
std::optional<Next> endOfGame(Game&) { return std::nullopt; }
}  // namespace contraband
