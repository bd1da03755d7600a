// The generated data files: formats, the shared interface colours, and the
// places the game prints over that must stay plain.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "presentation/display.h"
#include "presentation/key_boxes.h"
#include "presentation/panels.h"
#include "presentation/picture_descriptions.h"
#include "presentation/pictures.h"
#include "trading/catalogue.h"

namespace contraband {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const char* const kBaseNames[] = {"misc",    "main",     "about", "miami",  "tokyo",
                                  "newyork", "montreal", "drugs", "cigs",   "beer",
                                  "others",  "hi",       "fuck",  "ruined", "outro"};

const fs::path kDataDir = CONTRABAND_DATA_DIR;

Bytes readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}

// The data bytes after the 7-byte header.
Bytes dataOf(const std::string& fileName) {
    Bytes bytes = readFile(kDataDir / fileName);
    return bytes.size() < kImageHeaderBytes ? Bytes{}
                                            : Bytes(bytes.begin() + kImageHeaderBytes, bytes.end());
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
        EXPECT_TRUE(std::equal(misc.begin(), misc.begin() + 3 * kInterfaceColours, table.begin()));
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
                ASSERT_LT(p, kInterfaceColours) << "at " << x << "," << y;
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

// Runs of neighbouring columns holding anything but `blank` between rows y1 and y2 and
// columns x1 and x2, each as its first and last column.
std::vector<std::pair<int, int>> drawnRuns(const Bytes& picture, int x1, int x2, int y1, int y2,
                                           const std::function<bool(int)>& blank) {
    std::vector<std::pair<int, int>> runs;
    for (int x = x1; x <= x2; ++x) {
        bool drawn = false;
        for (int y = y1; y <= y2 && !drawn; ++y) drawn = !blank(pixel(picture, x, y));
        if (!drawn) continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

// On each item's row: the list's border, the key cap, the icon and the name, each apart.
// Each label of the help panel sits close after its own key cap and clearly apart from
// what follows it (the next column's cap, or the panel's edge), inside the panel.
TEST(DataFiles, HelpPanelLabelsKeepClearOfTheNextKeyAndTheEdge) {
    constexpr int kWhite = 15, kKeyFace = 29, kKeyShadow = 32;
    const Rect panel = panel_places::kHelp.grab;
    const Bytes misc = dataOf("misc.000");
    ASSERT_EQ(misc.size(), std::size_t(kScreenBytes));
    auto hasLabel = [&](int y) {
        for (int x = panel.x1; x <= panel.x2; ++x)
            if (pixel(misc, x, y) == kWhite) return true;
        return false;
    };
    int labels = 0;
    for (int y = panel.y1 + 1; y <= panel.y2; ++y) {
        if (!hasLabel(y) || hasLabel(y - 1)) continue;
        // A band of label rows starts here; their caps reach a row or two higher and lower.
        int bottom = y;
        while (bottom < panel.y2 && hasLabel(bottom + 1)) ++bottom;
        const auto ink =
            drawnRuns(misc, panel.x1, panel.x2, y, bottom, [](int p) { return p != kWhite; });
        const auto caps = drawnRuns(misc, panel.x1, panel.x2, y - 2, bottom + 2,
                                    [](int p) { return p != kKeyFace && p != kKeyShadow; });
        ASSERT_FALSE(caps.empty());
        for (std::size_t k = 0; k < caps.size(); ++k) {
            SCOPED_TRACE("row " + std::to_string(y) + ", key " + std::to_string(k));
            const int from = caps[k].second;
            const int to = k + 1 < caps.size() ? caps[k + 1].first : panel.x2 - 1;  // the bevel
            int first = -1, last = -1;
            for (const auto& [a, b] : ink)
                if (a > from && b < to) {
                    if (first < 0) first = a;
                    last = b;
                }
            ASSERT_GE(first, 0) << "no label after the key";
            const int before = first - from - 1, after = to - last - 1;
            EXPECT_GE(before, 2);
            EXPECT_GE(after, before + 2);
            ++labels;
        }
    }
    EXPECT_EQ(labels, 8);
}

TEST(DataFiles, MarketIconsStandApartFromTheNames) {
    constexpr int kIconWidth = 16;
    std::set<int> nameStarts;
    for (const MarketInfo& market : kMarkets) {
        const Bytes picture = dataOf(std::string(market.marketPicture) + ".000");
        ASSERT_EQ(picture.size(), std::size_t(kScreenBytes));
        for (const Item& item : itemsOf(market.market)) {
            SCOPED_TRACE(std::string(market.marketPicture) + " row " +
                         std::to_string(item.priceRow));
            const int top = (item.priceRow - 1) * 8;
            const auto runs =
                drawnRuns(picture, 0, 32 * 8, top, top + 7, [](int p) { return p == 0; });
            ASSERT_GE(runs.size(), 4u);
            EXPECT_LE(runs[2].second - runs[2].first + 1, kIconWidth) << "icon touches the name";
            nameStarts.insert(runs[3].first);
        }
    }
    EXPECT_EQ(nameStarts.size(), 1u) << "the names start in one column";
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
            if (p >= kInterfaceColours) own.insert(p);
        EXPECT_GE(own.size(), 12u) << name;
    }
}

// The about screen's text ends well above the row of goods under it, in the black well.
TEST(DataFiles, AboutTextEndsAboveTheGoods) {
    constexpr int kYellow = 14, kCream = 33;
    const Rect well{12, 42, kScreenWidth - 13, kScreenHeight - 26};
    const Bytes about = dataOf("about.000");
    ASSERT_EQ(about.size(), std::size_t(kScreenBytes));
    int textBottom = -1, goodsTop = -1;
    for (int y = well.y1; y <= well.y2; ++y)
        for (int x = well.x1; x <= well.x2; ++x) {
            const int p = pixel(about, x, y);
            ASSERT_TRUE(p == 0 || p == kYellow || p == kCream || p >= kInterfaceColours)
                << "at " << x << "," << y;
            if (p == kYellow || p == kCream) textBottom = y;
            if (p >= kInterfaceColours && goodsTop < 0) goodsTop = y;
        }
    ASSERT_GT(textBottom, 0);
    ASSERT_GT(goodsTop, 0);
    EXPECT_GE(goodsTop - textBottom - 1, 4) << "text ends at " << textBottom;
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

// A player who cannot see hears every picture shown and every panel drawn;
// the sheet the panels are cut from is never shown.
TEST(DataFiles, EveryPictureAndPanelShownHasOneLineOfDescription) {
    const Bytes bytes = readFile(kDataDir / kDescriptionsFileName);
    const std::string text(bytes.begin(), bytes.end());
    for (const char* name : kBaseNames) {
        const std::string description = findDescription(text, name);
        EXPECT_EQ(description.empty(), std::string(name) == "misc") << name;
    }
    for (const char* piece : {"title", "slogan", "travel", "help", "quit"})
        EXPECT_FALSE(findDescription(text, piece).empty()) << piece;
    EXPECT_EQ(findDescription(text, "miami").find("Miami: "), 0u);
    EXPECT_EQ(findDescription(text, "mia"), "");
}

// Each price is said with the name drawn on its row: "Pot, 8 dollars."
TEST(DataFiles, EveryPriceRowIsLabelledWithTheItemDrawnOnIt) {
    const Bytes bytes = readFile(kDataDir / kDescriptionsFileName);
    const std::string text(bytes.begin(), bytes.end());
    for (const MarketInfo& market : kMarkets)
        for (const Item& item : itemsOf(market.market))
            EXPECT_EQ(findDescription(text, rowLabelName(market.marketPicture, item.priceRow)),
                      item.label)
                << item.label;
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
    // A picture and a colour table for each, the closing text screen, the key boxes
    // and the descriptions.
    EXPECT_EQ(names.size(), 2 * std::size(kBaseNames) + 3);
    for (const std::string& name : names) {
        ASSERT_TRUE(fs::exists(second / name)) << name;
        EXPECT_TRUE(readFile(first / name) == readFile(second / name)) << name;
    }
    fs::remove_all(root);
}

// Every key a screen offers is drawn as a box in its picture, each key once,
// and every box is a key cap: its face colour at the corner below the top row.
TEST(DataFiles, EveryPictureDrawsABoxForEachKeyItsScreenTakes) {
    const Bytes file = readFile(kDataDir / kKeyBoxFileName);
    const KeyBoxTable boxes =
        parseKeyBoxes(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    const struct {
        const char* picture;
        std::string keys;  // in the order drawn
    } kCases[] = {
        {"main", "sabq"},           {"miami", "thiqdcob"},    {"tokyo", "thiqdcob"},
        {"newyork", "thiqdcob"},    {"montreal", "thiqdcob"}, {"drugs", "pmahcbsq"},
        {"cigs", "edfmcbsq"},       {"beer", "bmlwbsq"},      {"others", "vgafbsq"},
        {"misc", "abcdtdhcioqbyn"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.picture);
        std::string keys;
        const Bytes picture = dataOf(std::string(c.picture) + ".000");
        const KeyBox& first = boxes.at(c.picture).front();
        for (const KeyBox& box : boxes.at(c.picture)) {
            keys += box.key;
            EXPECT_EQ(pixel(picture, box.x1 + 1, box.y1 + 1),
                      pixel(picture, first.x1 + 1, first.y1 + 1))
                << "the box of " << box.key << " is no key cap";
        }
        EXPECT_EQ(keys, c.keys);
    }
    EXPECT_EQ(boxes.size(), std::size(kCases)) << "boxes in a picture without keys";
}

}  // namespace
}  // namespace contraband
