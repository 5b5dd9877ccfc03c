// Any bytes given as a character file of the core rules campaign either fail to load with the
// stream's error or go the whole way: Recalculate, every derived number and the character sheet,
// failing there only with the rules' own errors. Never a crash, a leak or undefined behaviour.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "campaign/CampaignText.h"
#include "campaign/World.h"
#include "engine/ProgramFolders.h"
#include "fuzz/SheetPath.h"
#include "model/UserInterface.h"

namespace {
// Messages are dropped: collecting them would grow without bound over a long run.
class TSilentUserInterface : public TUserInterface {
public:
    void ShowMessage(const std::string&) override {}
    bool AskOkCancel(const std::string&) override { return true; }
    Answer AskYesNoCancel(const std::string&) override { return Answer::Yes; }
};
TSilentUserInterface GSilent;

std::filesystem::path GCampaignFile;
std::unique_ptr<TWorld> GWorld;

void LoadCampaign() {
    GWorld = std::make_unique<TWorld>();
    if (!GWorld->LoadFromFile(GCampaignFile)) std::abort();
}

// A load that met names the campaign lacks adds them; only then is the campaign read again.
size_t Objects(const TWorld& w) {
    return static_cast<size_t>(w.Races.Count() + w.Classes.Count() + w.Skills.Count() + w.Feats.Count() +
                               w.Languages.Count() + w.Spells.Count() + w.Domains.Count() +
                               w.Weapons.Count() + w.Items.Count());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The core rules campaign, built from its JSON text into a campaigns folder of the run's own.
    const auto dir = std::filesystem::temp_directory_path() / "vessmark_sheet_fuzz";
    std::filesystem::create_directories(dir);
    TWorld corerules;
    if (!ReadCampaignText(std::filesystem::path(VESSMARK_DATA_DIR) / "campaigns" / "corerules", corerules,
                          false)
             .empty())
        std::abort();
    GCampaignFile = dir / "corerules.vw3";
    corerules.SaveToFile(GCampaignFile);
    SetCampaignsFolder(dir);
    SetUserInterface(&GSilent);
    LoadCampaign();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t before = Objects(*GWorld);
    RunSheetPath(*GWorld, std::string(reinterpret_cast<const char*>(data), size),
                 std::filesystem::path(VESSMARK_DATA_DIR) / "templates" / "generic");
    if (Objects(*GWorld) != before) LoadCampaign();
    return 0;
}
