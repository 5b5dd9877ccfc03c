// Any bytes given as a character file of the core rules campaign either fail to load with the
// stream's error or go the whole way: Recalculate, every derived number and the character sheet,
// failing there only with the rules' own errors. Never a crash, a leak or undefined behaviour.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/CampaignText.h"
#include "campaign/World.h"
#include "fuzz/FuzzCampaign.h"
#include "fuzz/SheetPath.h"

namespace {
TFuzzCampaign GCampaign;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The core rules campaign, built from its JSON text.
    TWorld corerules;
    if (!ReadCampaignText(std::filesystem::path(VESSMARK_DATA_DIR) / "campaigns" / "corerules", corerules,
                          false)
             .empty())
        std::abort();
    GCampaign.Start(corerules, "vessmark_sheet_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<const void*> before = Snapshot(*GCampaign.World);
    RunSheetPath(*GCampaign.World, std::string(reinterpret_cast<const char*>(data), size),
                 std::filesystem::path(VESSMARK_DATA_DIR) / "templates" / "generic");
    // A load that met names the campaign lacks added them: start the next input from the file.
    if (Snapshot(*GCampaign.World) != before) GCampaign.Load();
    return 0;
}
