// The sheet fuzzer's seeds and findings, replayed through the fuzzer's own path on the shipped core
// rules campaign: each character file loads or fails with the stream's error, and one that loads
// goes through Recalculate, every derived number and the sheet.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/ProgramFolders.h"
#include "fuzz/SheetPath.h"
#include "model/UserInterface.h"

namespace fs = std::filesystem;

TEST(SheetSeeds, EveryCharacterFileGoesTheWholeWayOrFailsToLoad) {
    TScriptedUserInterface ui;
    SetUserInterface(&ui);
    const fs::path corerules = VESSMARK_CORERULES;
    SetCampaignsFolder(corerules.parent_path());
    int files = 0, loaded = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(VESSMARK_TEST_DATA) / "loaders")) {
        if (entry.path().extension() != ".vm5") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        TWorld world;
        ASSERT_TRUE(world.LoadFromFile(corerules));
        loaded += RunSheetPath(world, bytes, VESSMARK_TEMPLATES);
        ++files;
    }
    EXPECT_GE(files, 3);
    EXPECT_GE(loaded, 3); // the seeds are characters of the core rules
    SetCampaignsFolder({});
    SetUserInterface(nullptr);
}
