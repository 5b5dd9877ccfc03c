// Any folder given to the campaign text import either imports or lists errors: never a crash, a
// leak or undefined behaviour. A folder that imports exports to text that imports again to the same
// text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "campaign/CampaignText.h"
#include "campaign/World.h"
#include "fuzz/CampaignTextInput.h"
#include "persistence/DNDStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool allowDangling = size > 0 && (data[0] & 1);
    TWorld world;
    if (!ImportCampaignText(SplitCampaignTextInput(input), world, allowDangling).empty()) return 0;
    const TCampaignTextFiles text = ExportCampaignText(world);
    TWorld again;
    if (!ImportCampaignText(text, again, false).empty() || ExportCampaignText(again) != text) std::abort();
    TDNDStream out;
    world.SaveToStream(out);
    return 0;
}
