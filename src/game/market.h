#pragma once

namespace contraband {

// Travels in Next::market and matters only when the screen is MarketScreen.
enum class Market { Drugs, Cigs, Beer, Others };

}  // namespace contraband
