// Placeholder entry points until the screens of this subsystem are written.
#include "trading/trading_screens.h"

namespace contraband {
Next marketScreen(Game&, Market) { return {Screen::CityScreen}; }
Next inventoryScreen(Game&) { return {Screen::CityScreen}; }
void rollPrices(Game&) {}
}  // namespace contraband
