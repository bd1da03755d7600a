// The generated data files: formats, the shared interface colours, and the
// places the game prints over that must stay plain.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "presentation/display.h"
#include "presentation/panels.h"
#include "trading/catalogue.h"

namespace contraband {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const char* const kBaseNames[] = {"misc",    "main",     "about", "miami",  "tokyo",
                                  "newyork", "montreal", "drugs", "cigs",   "beer",
                                  "others",  "hi",       "fuck",  "ruined", "outro"};
constexpr int kInterfaceEntries = 34;

const fs::path kDataDir = CONTRABAND_DATA_DIR;

Bytes readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}

// The data bytes after the 7-byte header.
Bytes dataOf(const std::string& fileName) {
    Bytes bytes = readFile(kDataDir / fileName);
    return bytes.size() < 7 ? Bytes{} : Bytes(bytes.begin() + 7, bytes.end());
}

int word(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8;
}

std::uint8_t pixel(const Bytes& picture, int x, int y) {
    return picture[std::size_t(y * kScreenWidth + x)];
}

// Every pixel of the text cells of `row` (from 1) between columns `first` and `last`.
std::set<int> coloursInCells(const Bytes& picture, int row, int first, int last) {
    std::set<int> colours;
    for (int y = (row - 1) * 8; y < row * 8; ++y)
        for (int x = (first - 1) * 8; x < last * 8; ++x) colours.insert(pixel(picture, x, y));
    return colours;
}

TEST(DataFiles, EveryFileHasItsHeaderAndFullLength) {
    struct Expected {
        std::string file;
        int segment, length;
    };
    std::vector<Expected> files = {{"outro2.000", 0xB800, kTextScreenBytes}};
    for (const char* name : kBaseNames) {
        files.push_back({std::string(name) + ".000", 0xA000, kScreenBytes});
        files.push_back({std::string(name) + ".plt", 0xA000, 768});
    }
    for (const Expected& e : files) {
        SCOPED_TRACE(e.file);
        const Bytes bytes = readFile(kDataDir / e.file);
        ASSERT_EQ(bytes.size(), std::size_t(7 + e.length));
        EXPECT_EQ(bytes[0], 0xFD);
        EXPECT_EQ(word(bytes, 1), e.segment);
        EXPECT_EQ(word(bytes, 3), 0);
        EXPECT_EQ(word(bytes, 5), e.length);
    }
}

TEST(DataFiles, ColourTablesShareTheInterfaceSegmentAndUseSixBits) {
    const Bytes misc = dataOf("misc.plt");
    ASSERT_EQ(misc.size(), 768u);
    auto entry = [&](std::size_t i) { return Rgb{misc[3 * i], misc[3 * i + 1], misc[3 * i + 2]}; };
    EXPECT_EQ(entry(0), (Rgb{0, 0, 0}));
    EXPECT_EQ(entry(15), (Rgb{63, 63, 63}));
    const Rgb grey = entry(23);
    EXPECT_GE(std::min({grey.red, grey.green, grey.blue}), 40) << "23 must read on black";
    EXPECT_LE(
        std::max({grey.red, grey.green, grey.blue}) - std::min({grey.red, grey.green, grey.blue}),
        6);
    for (const char* name : kBaseNames) {
        SCOPED_TRACE(name);
        const Bytes table = dataOf(std::string(name) + ".plt");
        ASSERT_EQ(table.size(), 768u);
        EXPECT_TRUE(std::equal(misc.begin(), misc.begin() + 3 * kInterfaceEntries, table.begin()));
        EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](std::uint8_t b) { return b < 64; }));
    }
}

// Panels and title art are drawn over other pictures and faded in by entry,
// so they may use the shared entries only (the title not even 15).
TEST(DataFiles, MiscPiecesUseOnlyTheirAllowedEntriesAndAreDrawn) {
    namespace places = panel_places;
    struct Piece {
        const char* name;
        Rect rect;
        bool title;
    };
    const Piece pieces[] = {{"title A", places::kTitleArtA, true},
                            {"title B", places::kTitleArtB, true},
                            {"quit", places::kQuit.grab, false},
                            {"travel", places::kTravel.grab, false},
                            {"help", places::kHelp.grab, false}};
    const Bytes misc = dataOf("misc.000");
    ASSERT_EQ(misc.size(), std::size_t(kScreenBytes));
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.name);
        int drawn = 0;
        for (int y = piece.rect.y1; y <= piece.rect.y2; ++y)
            for (int x = piece.rect.x1; x <= piece.rect.x2; ++x) {
                const int p = pixel(misc, x, y);
                ASSERT_LT(p, kInterfaceEntries) << "at " << x << "," << y;
                if (piece.title) {
                    ASSERT_NE(p, 15) << "at " << x << "," << y;
                }
                drawn += p != 0;
            }
        const int area = piece.rect.width() * piece.rect.height();
        // Title art stands on black; a panel is a solid plate.
        EXPECT_GT(drawn, piece.title ? area / 6 : area * 9 / 10);
    }
}

TEST(DataFiles, MarketPriceCellsAndDialogRowsArePlainBlack) {
    for (const MarketInfo& market : kMarkets) {
        const std::string name(market.marketPicture);
        SCOPED_TRACE(name);
        const Bytes picture = dataOf(name + ".000");
        ASSERT_EQ(picture.size(), std::size_t(kScreenBytes));
        // "$", the sign, three digits at most (the dearest draw is 500) and the
        // blank end in column 39; the list's right border may stand in column 40.
        for (const Item& item : itemsOf(market.market)) {
            EXPECT_LE(item.priceBase + item.priceSpan - 1, 999) << item.number;
            EXPECT_EQ(coloursInCells(picture, item.priceRow, 34, 39), std::set<int>{0})
                << "price row " << item.priceRow;
        }
        for (int row = 21; row <= 24; ++row)
            EXPECT_EQ(coloursInCells(picture, row, 1, 40), std::set<int>{0}) << "row " << row;
        // The item's name stands on its row, left of the price.
        for (const Item& item : itemsOf(market.market))
            EXPECT_GT(coloursInCells(picture, item.priceRow, 1, 33).size(), 2u);
    }
}

TEST(DataFiles, RowsForCentredTextArePlainBlack) {
    struct Rows {
        const char* picture;
        std::vector<int> rows;
    };
    for (const Rows& r : {Rows{"hi", {8, 9, 12, 13}}, Rows{"fuck", {17, 18}}}) {
        const Bytes picture = dataOf(std::string(r.picture) + ".000");
        ASSERT_EQ(picture.size(), std::size_t(kScreenBytes));
        for (int row : r.rows)
            EXPECT_EQ(coloursInCells(picture, row, 1, 40), std::set<int>{0})
                << r.picture << " row " << row;
    }
}

// A picture drawn with ramps and dithering uses many of its own colours; a
// blank or flat one does not.
TEST(DataFiles, EveryScenePictureIsDrawnInItsOwnColours) {
    for (const char* name : kBaseNames) {
        if (std::string(name) == "misc") continue;
        const Bytes picture = dataOf(std::string(name) + ".000");
        std::set<int> own;
        for (std::uint8_t p : picture)
            if (p >= kInterfaceEntries) own.insert(p);
        EXPECT_GE(own.size(), 12u) << name;
    }
}

TEST(DataFiles, ClosingTextFillsTheTopRowsAndLeavesTheRestForThePrompt) {
    const Bytes screen = dataOf("outro2.000");
    ASSERT_EQ(screen.size(), std::size_t(kTextScreenBytes));
    auto character = [&](int row, int column) {
        return screen[std::size_t(((row - 1) * 80 + column - 1) * 2)];
    };
    auto attribute = [&](int row, int column) {
        return screen[std::size_t(((row - 1) * 80 + column - 1) * 2 + 1)];
    };
    int letters = 0;
    for (int row = 1; row <= 7; ++row)
        for (int column = 1; column <= 80; ++column) {
            letters += std::isalpha(character(row, column)) != 0;
            if (character(row, column) != ' ') {
                EXPECT_NE(attribute(row, column) & 0x0F, 0);
            }
        }
    EXPECT_GT(letters, 20);
    for (int row = 8; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            ASSERT_EQ(character(row, column), ' ') << row << "," << column;
            ASSERT_EQ(attribute(row, column), 0x07) << row << "," << column;
        }
}

TEST(DataFiles, GeneratingTwiceGivesTheSameBytes) {
    const fs::path generator = kDataDir.parent_path() / "tools" / "datagen";
    ASSERT_TRUE(fs::exists(generator)) << generator;
    const fs::path root = fs::temp_directory_path() / ("datagen_twice_" + std::to_string(getpid()));
    const fs::path first = root / "first", second = root / "second";
    for (const fs::path& out : {first, second}) {
        const std::string command = "'" + generator.string() + "' '" + out.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(first)) names.insert(entry.path().filename());
    EXPECT_EQ(names.size(), 2 * std::size(kBaseNames) + 1);
    for (const std::string& name : names) {
        ASSERT_TRUE(fs::exists(second / name)) << name;
        EXPECT_TRUE(readFile(first / name) == readFile(second / name)) << name;
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace contraband
