// The fuzzers' seed files, and every input a fuzzer ever found failing, load or fail cleanly.
#include <filesystem>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "model/UserInterface.h"

namespace fs = std::filesystem;

TEST(LoaderSeeds, EveryFileLoadsOrFailsWithAnError) {
    const fs::path folder = fs::path(VESSMARK_TEST_DATA) / "loaders";
    TScriptedUserInterface ui;
    SetUserInterface(&ui);
    SetCampaignsFolder(folder);
    int files = 0, loaded = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path file = entry.path();
        TWorld world;
        try {
            if (file.extension() == ".vw3") {
                loaded += world.LoadFromFile(file);
            } else if (file.extension() == ".vm5") {
                TCharacter character(world);
                if (character.LoadFromFile(file)) {
                    character.Recalculate();
                    ++loaded;
                }
            }
        } catch (const std::exception& e) {
            (void)e; // a clean failure is fine; a crash or a sanitizer report is not
        }
        ++files;
    }
    EXPECT_GE(files, 2);
    EXPECT_GE(loaded, 2); // the seeds themselves are good files
    SetCampaignsFolder({});
    SetUserInterface(nullptr);
}
