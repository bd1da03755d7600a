// The whole program headless on any key script, from the title to wherever the
// keys run out, in a folder with the game's files and a few dealers on file:
// returning ones of every rank, a rich one, and one whose record is damaged.

#include <memory>

#include "fuzz_support.h"
#include "registry/dealer_file.h"

using namespace contraband;

namespace {

constexpr std::string_view kDealers =
    "\"A\",\"################a##################################\",100\r\n"
    "\"B\",\"################b##################################\",5000\r\n"
    "\"C\",\"################c##################################\",-20\r\n"
    "\"D\",\"################d##################################\",0\r\n"
    "\"E\",\"################e##################################\",2147483647\r\n"
    "\"X\",\"short\",7\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder(true);
    fuzz::writeFile(kDealerFileName, kDealers);
    auto game = std::make_unique<fuzz::ScriptedGame>(fuzz::textOf(data, size), false);
    game->session.play();
    return 0;
}
