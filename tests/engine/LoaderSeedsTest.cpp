// The fuzzers' seed files, and every input a fuzzer ever found failing, load or fail with the
// stream's error: any other exception is a fault.
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "model/UserInterface.h"
#include "persistence/DNDException.h"
#include "persistence/DNDStream.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

TEST(LoaderSeeds, EveryFileLoadsOrFailsWithTheStreamsError) {
    const fs::path folder = fs::path(VESSMARK_TEST_DATA) / "loaders";
    TScriptedUserInterface ui;
    SetUserInterface(&ui);
    SetCampaignsFolder(folder);
    int files = 0, loaded = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path file = entry.path();
        SCOPED_TRACE(file.filename().string());
        TWorld world;
        try {
            if (file.extension() == ".vw3") {
                if (world.LoadFromFile(file)) {
                    ++loaded;
                    // What loads saves to bytes that load again to the same bytes.
                    const std::string saved = Saved(world);
                    TDNDStream again = TDNDStream::FromBytes(saved, "saved");
                    ASSERT_TRUE(again.ReadMagic(TWorld::Magic));
                    TWorld reloaded;
                    reloaded.LoadFromStream(again);
                    EXPECT_TRUE(Saved(reloaded) == saved);
                }
            } else if (file.extension() == ".vm5") {
                TCharacter character(world);
                if (character.LoadFromFile(file)) {
                    ++loaded;
                    // What a loaded file holds the rules may refuse only with their own errors.
                    try {
                        character.Recalculate();
                    } catch (const std::overflow_error&) {
                    } catch (const DNDException&) {
                    }
                }
            }
        } catch (const EStreamError&) {
            // a clean failure; anything else propagates and fails the test
        }
        ++files;
    }
    EXPECT_GE(files, 2);
    EXPECT_GE(loaded, 2); // the seeds themselves are good files
    SetCampaignsFolder({});
    SetUserInterface(nullptr);
}
