/*
 * Reseeds once, then draws in draw order, storing each price by the item's catalogue number.
 */
#include "trading/prices.h"

#include "trading/catalogue.h"

namespace contraband {

void rollPrices(Game& g) {
    g.random.reseedRandom();
    for (const Item* item : itemsInDrawOrder()) {
        g.state.prices[itemIndex(item->number)] =
            float(g.random.drawWhole(item->priceSpan, item->priceBase));
    }
}

}  // namespace contraband
