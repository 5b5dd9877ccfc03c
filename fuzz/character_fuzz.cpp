// Any bytes given to the character loader either load (against a small campaign) or fail with an
// exception: never a crash, a leak or undefined behaviour.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "model/UserInterface.h"
#include "persistence/DNDStream.h"

namespace {
TWorld& Campaign() {
    static TWorld world;
    return world;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Character files name their campaign; give them an empty one in a folder of their own.
    auto dir = std::filesystem::temp_directory_path() / "vessmark_character_fuzz";
    std::filesystem::create_directories(dir);
    TWorld empty;
    empty.SaveToFile(dir / "corerules.vw3");
    SetCampaignsFolder(dir);
    Campaign().LoadFromFile(dir / "corerules.vw3");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TDNDStream s = TDNDStream::FromBytes(std::string(reinterpret_cast<const char*>(data), size), "input");
    if (!s.ReadMagic(TCharacter::Magic)) return 0;
    try {
        TCharacter character(Campaign());
        character.LoadFromStream(s);
        character.Recalculate();
        TDNDStream out;
        character.SaveToStream(out);
    } catch (const std::exception&) {
    }
    return 0;
}
