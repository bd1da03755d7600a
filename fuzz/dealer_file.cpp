// The dealer file holding anything at all: every record read, the login's scan
// with the first name on file, the best-dealer scan, and a save on top that
// must keep every old byte below the new record.

#include "registry/dealer_file.h"

#include <cstdlib>
#include <memory>

#include "fuzz_support.h"
#include "registry/best_dealer.h"
#include "registry/dealer_record.h"
#include "registry/registry_screens.h"

using namespace contraband;

namespace {

// The name as a player could type it: only printable keys reach a typed line.
std::string typedName(std::string_view name) {
    std::string keys;
    for (const char c : name)
        if (c >= 32 && c <= 126) keys += c;
    return keys;
}

void checkSaveOnTop(Game& g, std::string_view old) {
    fuzz::QuickFileOps ops;
    if (!rewriteDealerFile(g, "NEW", "c", -7, ops)) std::abort();
    const std::string after = fuzz::readFile(kDealerFileName);
    DealerFileReader reader(after);
    const std::optional<DealerRecord> first = reader.readDealerRecord();
    if (!first || first->name != "NEW" || rankLetterOf(first->rankCode) != "c" ||
        first->money != -7)
        std::abort();
    const std::size_t below = after.find("\r\n") + 2;
    if (after.compare(below, old.size(), old) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder(true);  // the login shows the tokyo colour table
    const std::string_view old = fuzz::textOf(data, size);
    fuzz::writeFile(kDealerFileName, old);

    std::string firstName;
    DealerFileReader reader(old);
    for (bool first = true; const std::optional<DealerRecord> record = reader.readDealerRecord();
         first = false) {
        if (first) firstName = record->name;
        findRank(rankLetterOf(record->rankCode));
    }

    // A returning dealer gets a key for the welcome; a new one says yes.
    auto game = std::make_unique<fuzz::ScriptedGame>(typedName(firstName) + "\ryx");
    game->runToEnd([&] { loginDealer(game->g); });
    fuzz::writeFile(kDealerFileName, old);
    findBestDealer(game->g);
    checkSaveOnTop(game->g, old);
    return 0;
}
