// Hours of play in seconds: random keys, weighted toward the keys of the screen
// on show, over fresh, returning, ruined and promoted dealers, with the game's
// soundness checked after every screen. Every test run plays a short soak; the
// long run of docs/reliability.md asks for a million keys and more through
// CONTRABAND_SOAK_KEYS.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "flow/game_session.h"
#include "registry/dealer_file.h"
#include "registry/dealer_record.h"
#include "registry/rank_code.h"
#include "support/scenario.h"
#include "trading/catalogue.h"

namespace contraband::test {
namespace {

// A returning dealer of every rank, and one whose record has no rank.
constexpr std::string_view kDealersBefore =
    "\"A\",\"################a##################################\",100\r\n"
    "\"B\",\"################b##################################\",5000\r\n"
    "\"C\",\"################c##################################\",-20\r\n"
    "\"D\",\"################d##################################\",0\r\n"
    "\"E\",\"################e##################################\",2147483647\r\n"
    "\"X\",\"short\",7\r\n"
    "hand made, not a record\r\n";

// The keys come from the keys each wait declares, the same tables the screens
// use; these weights only lean the play toward what makes long games: travel
// much, quit seldom.
struct Lean {
    std::string_view label;
    int weight;  // every other declared key weighs 4
};
constexpr Lean kLeans[] = {
    {"Start a game", 60}, {"Travel", 40}, {"Quit", 1}, {"About", 2}, {"Best dealer", 2}};

// A name typed at the login: a returning dealer of every rank, a fresh one
// ('N'), a damaged record, or a name the file cannot hold as it is.
struct Name {
    int weight;
    std::string_view typed;
};
constexpr Name kNames[] = {{5, "A"}, {5, "b"}, {5, "C"},  {5, "d"}, {5, "e"},
                           {8, "N"}, {1, "x"}, {1, "\""}, {1, ""}};

constexpr std::string_view kItemLetters = "pmahcedfbmlwvgsn";
constexpr std::string_view kQuantities[] = {"1",  "2",    "5",    "10",  "100",  "0",
                                            "-3", "1e9",  "-1e9", ".5",  "3.25", "12abc",
                                            "",   "1e39", "3,4",  "999", "7D1",  "-0"};

int leanOf(const DeclaredKey& key) {
    for (const Lean& lean : kLeans)
        if (lean.label == key.label) return lean.weight;
    return 4;
}

// The soak's machine: keys made up as the game asks for them, for the wait
// the console declares; virtual time; tones counted and forgotten, so that memory
// stays flat however long it plays. Notes the deepest stack seen at a key.
class SoakPlatform final : public Platform {
  public:
    SoakPlatform(std::uint64_t keyBudget, std::uintptr_t stackBase)
        : keysLeft_(keyBudget), stackBase_(stackBase) {}

    void watch(const Console& console) { console_ = &console; }
    std::size_t deepestStack() const { return deepest_; }
    std::uint64_t keysLeft() const { return keysLeft_; }

    void present(const Frame&) override {}
    void showStatus(std::string_view) override {}
    std::optional<std::uint8_t> pollKeyByte() override {
        const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        deepest_ = std::max<std::size_t>(deepest_, stackBase_ - here);
        if (keysLeft_ == 0) return std::nullopt;
        if (pending_.empty()) makeBurst();
        --keysLeft_;
        const std::uint8_t key = pending_.front();
        pending_.pop_front();
        return key;
    }
    bool keysExhausted() const override { return keysLeft_ == 0; }
    bool closed() const override { return false; }
    void discardPendingKeys() override { pending_.clear(); }
    void startTone(double, double seconds) override {
        tonesEndAt_ = std::max(tonesEndAt_, now_) + seconds;
    }
    double toneSecondsLeft() override { return std::max(0.0, tonesEndAt_ - now_); }
    double timeOfDay() override { return std::fmod(43200.0 + now_, 86400.0); }
    double monotonicSeconds() override { return now_; }
    void idle(double maxSeconds) override { now_ += std::max(0.0, maxSeconds); }

  private:
    template <typename Choice, typename Weight>
    const Choice& pick(std::span<const Choice> choices, Weight weightOf) {
        int total = 0;
        for (const Choice& choice : choices) total += weightOf(choice);
        int left = std::uniform_int_distribution<int>(0, total - 1)(random_);
        const Choice* chosen = choices.data();
        while (left >= weightOf(*chosen)) left -= weightOf(*chosen++);
        return *chosen;
    }
    bool oneIn(int n) { return std::uniform_int_distribution<int>(1, n)(random_) == 1; }
    void type(std::string_view text) { pending_.insert(pending_.end(), text.begin(), text.end()); }

    // Mostly what the wait takes; now and then any key at all.
    void makeBurst() {
        const KeyWait& wait = console_->keyboard.declaredKeys();
        if (oneIn(8)) {
            pending_.push_back(anyKey());
            return;
        }
        switch (wait.kind) {
            case WaitKind::Keys:
                type(pick(wait.keys, leanOf).key);
                return;
            case WaitKind::TypedText:
                typeName();
                break;
            case WaitKind::TypedNumber:
                type(kQuantities[std::uniform_int_distribution<std::size_t>(
                    0, std::size(kQuantities) - 1)(random_)]);
                break;
            case WaitKind::AnyKey:
            case WaitKind::None:
                pending_.push_back(anyKey());
                return;
        }
        type(kEnterKey);
    }
    // A fresh dealer ('N') gets a name never used before.
    void typeName() {
        const Name& name =
            pick(std::span<const Name>(kNames), [](const Name& n) { return n.weight; });
        type(name.typed == "N" ? "NEW" + std::to_string(++freshNames_) : std::string(name.typed));
    }
    std::uint8_t anyKey() {
        // Mostly item letters and keys of other screens; sometimes any byte at all.
        if (std::uniform_int_distribution<int>(0, 3)(random_) != 0) {
            const auto n =
                std::uniform_int_distribution<std::size_t>(0, kItemLetters.size() - 1)(random_);
            return static_cast<std::uint8_t>(kItemLetters[n]);
        }
        return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 255)(random_));
    }

    std::uint64_t keysLeft_;
    std::uintptr_t stackBase_;
    std::size_t deepest_ = 0;
    const Console* console_ = nullptr;
    std::deque<std::uint8_t> pending_;
    std::mt19937_64 random_{20240607};
    int freshNames_ = 0;
    double now_ = 0;
    double tonesEndAt_ = 0;
};

std::uint64_t keysToPlay() {
    if (const char* asked = std::getenv("CONTRABAND_SOAK_KEYS"))
        return std::strtoull(asked, nullptr, 10);
#if defined(__SANITIZE_ADDRESS__)
    return 60000;  // enough to meet every kind of dealer; the sanitizers slow each key
#else
    return 200000;
#endif
}

std::size_t residentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<std::size_t>(resident) * 4096;
}

struct Tally {
    std::uint64_t screens = 0;
    std::uint64_t games = 0;  // runs of the program from its title
    std::uint64_t freshDealers = 0;
    std::uint64_t promotions = 0;
    std::uint64_t ruins = 0;
    std::uint64_t returningLogins = 0;
};

// A line the game writes: it reads back to a record that formats to the same
// line, with a code of 51 filler bytes holding a rank letter.
bool wellFormed(std::string_view line) {
    const DealerRecord record = readDealerRecord(line);
    const bool filler = std::ranges::all_of(record.rankCode, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= kLowestFiller && byte < kLowestFiller + kFillerValues;
    });
    return formatDealerRecord(record.name, record.rankCode, record.money) == line &&
           record.rankCode.size() == 51 && filler && findRank(rankLetterOf(record.rankCode));
}

// Reads the dealer file when it has grown: the lines added must be sound
// records on top of every byte that was there before.
class DealerFileWatch {
  public:
    explicit DealerFileWatch(std::string before) : contents_(std::move(before)) {}

    std::size_t size() const { return contents_.size(); }

    void check(Tally& tally) {
        struct stat status {};
        ASSERT_EQ(::stat(kDealerFileName, &status), 0);
        if (static_cast<std::size_t>(status.st_size) == contents_.size()) return;
        std::string now = fileBytes(kDealerFileName);
        ASSERT_GT(now.size(), contents_.size());
        ASSERT_TRUE(now.ends_with(contents_)) << "a line that was on file has changed";
        std::string_view added(now.data(), now.size() - contents_.size());
        while (!added.empty()) {
            const std::size_t end = added.find("\r\n");
            ASSERT_NE(end, std::string_view::npos) << "a line without its line end";
            const std::string_view line = added.substr(0, end);
            ASSERT_TRUE(wellFormed(line)) << line;
            if (rankLetterOf(readDealerRecord(line).rankCode) == "a") {
                ++tally.freshDealers;
            } else {
                ++tally.promotions;
            }
            added.remove_prefix(end + 2);
        }
        contents_ = std::move(now);
    }

  private:
    std::string contents_;
};

void checkState(const GameState& s) {
    const bool drawn = std::ranges::any_of(s.prices, [](float p) { return p != 0; });
    if (drawn) {
        for (const Item& item : kItemCatalogue) {
            const float price = s.prices[itemIndex(item.number)];
            ASSERT_EQ(price, std::floor(price)) << item.number;
            ASSERT_GE(price, item.priceBase) << item.number;
            ASSERT_LE(price, item.priceBase + item.priceSpan - 1) << item.number;
        }
    }
    static_assert(std::is_same_v<decltype(s.money), std::int32_t>);
    for (const float h : s.holdings) ASSERT_FALSE(std::isnan(h));
    ASSERT_GE(s.moves, 0);
    ASSERT_LE(s.moves, s.maxMoves + 1);
}

TEST(Soak, RandomKeysOverEveryKindOfDealerKeepTheGameSound) {
    GameFolder folder;
    InGameFolder inFolder(folder);
    folder.write(kDealerFileName, kDealersBefore);
    const std::uint64_t keys = keysToPlay();
    SoakPlatform platform(keys, reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
    GameSession session(platform);
    platform.watch(session.game().console);
    DealerFileWatch dealerFile{std::string(kDealersBefore)};
    Tally tally;
    std::size_t residentAfterWarmUp = 0;
    std::size_t stackAfterWarmUp = 0;
    std::size_t fileAfterWarmUp = 0;

    // One run from the title to the closing screen, checked after every screen.
    bool pastTitle = false;
    const auto oneRun = [&](Game& g) {
        pastTitle = false;
        Next next = titleSequence(g);
        pastTitle = true;
        while (next.screen != Screen::ExitSequence) {
            const Screen entered = next.screen;
            const std::size_t fileBefore = dealerFile.size();
            if (entered == Screen::RuinedScreen) ++tally.ruins;
            next = enterScreen(g, next);
            ++tally.screens;
            checkState(g.state);
            dealerFile.check(tally);
            // A login that starts a game without writing a record found its dealer.
            if (entered == Screen::LoginDealer && next.screen == Screen::NewGame &&
                dealerFile.size() == fileBefore)
                ++tally.returningLogins;
            if (HasFatalFailure()) return;
            if (residentAfterWarmUp == 0 && platform.keysLeft() < keys * 9 / 10) {
                residentAfterWarmUp = residentBytes();
                stackAfterWarmUp = platform.deepestStack();
                fileAfterWarmUp = dealerFile.size();
            }
        }
        exitSequence(g);
    };
    for (;;) {
        ++tally.games;
        const Ending end = session.play(oneRun);
        if (HasFatalFailure()) return;
        if (end.kind == Ending::Kind::KeysExhausted) break;
        // A dealer whose record holds no rank stops the program; play on anew.
        ASSERT_NE(end.kind, Ending::Kind::WindowClosed);
        if (end.kind == Ending::Kind::Error) {
            ASSERT_TRUE(pastTitle) << end.error;
        }
    }

    const std::size_t resident = residentBytes();
    std::printf(
        "soak: %llu keys, %llu screens, %llu runs from the title; %llu fresh dealers, %llu "
        "returning logins, %llu promotions, %llu ruins; deepest stack %zu bytes (%zu after the "
        "first tenth); resident %zu KiB (%zu KiB after the first tenth)\n",
        static_cast<unsigned long long>(keys), static_cast<unsigned long long>(tally.screens),
        static_cast<unsigned long long>(tally.games),
        static_cast<unsigned long long>(tally.freshDealers),
        static_cast<unsigned long long>(tally.returningLogins),
        static_cast<unsigned long long>(tally.promotions),
        static_cast<unsigned long long>(tally.ruins), platform.deepestStack(), stackAfterWarmUp,
        resident / 1024, residentAfterWarmUp / 1024);

    // The soak reached every kind of dealer it claims to play.
    EXPECT_GT(tally.freshDealers, 0u);
    EXPECT_GT(tally.returningLogins, 0u);
    EXPECT_GT(tally.promotions, 0u);
    EXPECT_GT(tally.ruins, 0u);
    // Screens hand over to one loop: however long the play, the stack stays
    // within what the first tenth of it needed, give or take one call's frame.
    EXPECT_LE(platform.deepestStack(), stackAfterWarmUp + 1024);
#if !defined(__SANITIZE_ADDRESS__)
    // (AddressSanitizer keeps freed memory aside on purpose, so only the plain build can tell.)
    // The dealer file grows with every dealer made or promoted, and whole copies
    // of it are held while it is read and rewritten (the game's, this watch's,
    // the new file being made): a long run may grow by that much, and no more.
    const std::size_t fileGrowth = dealerFile.size() - fileAfterWarmUp;
    EXPECT_LE(resident, residentAfterWarmUp + 1024 * 1024 + 4 * fileGrowth)
        << "resident memory grew";
#endif
}

}  // namespace
}  // namespace contraband::test
