// Writes the sample campaign and characters of support/SheetSamples into a folder:
//   make_sheet_samples tests/data/sheet
// The committed copies there are what scripts/sheet-preview is usually run on.
#include <exception>
#include <filesystem>
#include <iostream>

#include "campaign/World.h"
#include "engine/Character.h"
#include "support/SheetSamples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sheet_samples FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        std::filesystem::create_directories(folder);
        TWorld world;
        sheetsamples::BuildCampaign(world);
        world.SaveToFile(folder / sheetsamples::CampaignFileName);
        TCharacter fighter(world);
        sheetsamples::BuildFighter(world, fighter);
        fighter.SaveToFile(folder / "fighter.vm5");
        TCharacter caster(world);
        sheetsamples::BuildCaster(world, caster);
        caster.SaveToFile(folder / "caster.vm5");
    } catch (const std::exception& e) {
        std::cerr << "make_sheet_samples: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
