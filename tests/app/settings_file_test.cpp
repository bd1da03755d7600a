// The player's settings kept in the game folder between runs.

#include "app/settings_file.h"

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace contraband {
namespace {

TEST(SettingsFile, WrittenSettingsReadBackTheSame) {
    test::GameFolder folder;
    const std::string path = (folder.path() / kSettingsFileName).string();
    for (const PlayerSettings settings :
         {PlayerSettings{}, PlayerSettings{true, 1, 0, true, Scaling::Integer},
          PlayerSettings{false, 10, 100, false, Scaling::Nearest}}) {
        ASSERT_TRUE(writeSettingsFile(path, settings));
        const SettingsRead read = readSettingsFile(path);
        EXPECT_EQ(read.settings, settings);
        EXPECT_EQ(read.warning, "");
    }
    EXPECT_FALSE(folder.exists(std::string(kSettingsFileName) + ".new"));
}

TEST(SettingsFile, ALineLeftOutKeepsItsDefault) {
    const auto settings = parseSettings("# by hand\n\n  volume =  7 \r\nmute=yes\n");
    ASSERT_TRUE(settings);
    EXPECT_EQ(*settings, (PlayerSettings{false, 3, 7, true, Scaling::Sharp}));
}

TEST(SettingsFile, ADamagedFileGivesTheDefaultsAndOneWarning) {
    test::GameFolder folder;
    const std::string path = (folder.path() / kSettingsFileName).string();
    for (const char* text : {"volume = 101\n", "volume = -1\n", "window-scale = 0\n",
                             "window-scale = 2x\n", "fullscreen = maybe\n", "scaling = blurry\n",
                             "colour = red\n", "volume\n", "mute = yes\n\x01\x02\x03"}) {
        EXPECT_FALSE(parseSettings(text)) << text;
        folder.write(kSettingsFileName, std::string("volume = 5\n") + text);
        const SettingsRead read = readSettingsFile(path);
        EXPECT_EQ(read.settings, PlayerSettings{}) << text;
        EXPECT_NE(read.warning.find(path), std::string::npos) << read.warning;
        EXPECT_EQ(read.warning.find('\n'), std::string::npos) << "one line";
    }
}

TEST(SettingsFile, NoFileGivesTheDefaultsQuietly) {
    test::GameFolder folder;
    const SettingsRead read = readSettingsFile((folder.path() / kSettingsFileName).string());
    EXPECT_EQ(read.settings, PlayerSettings{});
    EXPECT_EQ(read.warning, "");
}

}  // namespace
}  // namespace contraband
