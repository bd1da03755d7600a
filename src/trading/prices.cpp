#include "trading/prices.h"

#include "trading/catalogue.h"

namespace contraband {

void rollPrices(Game& g) {
    g.random.reseedRandom();
    for (const Item* item : itemsInDrawOrder()) {
        g.state.prices[std::size_t(item->number - 1)] =
            float(g.random.drawWhole(item->priceSpan, item->priceBase));
    }
}

}  // namespace contraband
