#include "trading/trade.h"

#include "trading/money.h"

namespace contraband {
namespace {

// The product of the two single-precision values, exact in double.
double tradeValue(float quantity, float price) {
    return double(quantity) * double(price);
}

}  // namespace

bool buyItem(GameState& state, const Item& item) {
    const std::size_t index = itemIndex(item.number);
    const double cost = tradeValue(state.quantity, state.prices[index]);
    if (cost > state.money) return false;
    state.holdings[index] += state.quantity;
    state.money = settleMoney(state.money, -cost);
    return true;
}

bool sellItem(GameState& state, const Item& item) {
    const std::size_t index = itemIndex(item.number);
    float& holding = state.holdings[index];
    if (holding == 0) return false;
    if (state.quantity > holding) state.quantity = holding;
    // Selling the whole holding leaves exactly nothing, even when the holding
    // has run out of range (an infinity less itself is not a number).
    holding = state.quantity == holding ? 0.0f : holding - state.quantity;
    state.money = settleMoney(state.money, tradeValue(state.quantity, state.prices[index]));
    return true;
}

}  // namespace contraband
