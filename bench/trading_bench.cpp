// Drawing a city's prices and settling one trade.

#include <benchmark/benchmark.h>

#include "flow/game_session.h"
#include "headless/headless_platform.h"
#include "trading/catalogue.h"
#include "trading/prices.h"
#include "trading/trade.h"

namespace contraband {
namespace {

// The platform and session are built before the loop, so their cost stays out of the timing.
void BM_RollPrices(benchmark::State& run) {
    HeadlessPlatform platform({}, 36000.0);
    GameSession session(platform);
    Game& g = session.game();
    for (auto _ : run) {
        rollPrices(g);
        benchmark::DoNotOptimize(g.state.prices);
    }
}
BENCHMARK(BM_RollPrices);

// One state serves all passes and is never reset, so a sale of the same item has to follow each
// purchase, or money and stock would drift from pass to pass.
void BM_BuyAndSell(benchmark::State& run) {
    GameState state;
    state.money = 1000;
    state.prices.fill(17);
    state.quantity = 0.5f;
    const Item& item = kItemCatalogue[2];
    for (auto _ : run) {
        benchmark::DoNotOptimize(buyItem(state, item));
        benchmark::DoNotOptimize(sellItem(state, item));
    }
}
BENCHMARK(BM_BuyAndSell);

}  // namespace
}  // namespace contraband
