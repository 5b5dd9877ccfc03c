// Any bytes given to the character loader either load (against a small campaign) or fail with the
// stream's error: never another exception, a crash, a leak or undefined behaviour. A failed load
// must leave the campaign holding exactly the objects it held before; the run aborts when it does
// not.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "campaign/World.h"
#include "engine/Character.h"
#include "fuzz/FuzzCampaign.h"
#include "persistence/DNDException.h"
#include "persistence/DNDStream.h"

namespace {
TFuzzCampaign GCampaign;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Character files name their campaign; give them a small one.
    TWorld small;
    small.FindOrCreateRace("Elf");
    small.FindOrCreateClass("Wizard");
    small.FindOrCreateFeat("Dodge");
    small.FindOrCreateSkill("Spellcraft");
    small.FindOrCreateSpell("Fireball");
    GCampaign.Start(small, "vessmark_character_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TDNDStream s = TDNDStream::FromBytes(std::string(reinterpret_cast<const char*>(data), size), "input");
    const std::vector<const void*> before = Snapshot(*GCampaign.World);
    bool loaded = false;
    {
        TCharacter character(*GCampaign.World);
        try {
            loaded = character.ReadFile(s);
        } catch (const EStreamError&) {
        }
        if (loaded) {
            // The rules may refuse what a file holds only with their own errors.
            try {
                character.Recalculate();
            } catch (const std::overflow_error&) {
            } catch (const DNDException&) {
            }
            TDNDStream out;
            character.SaveToStream(out);
        }
    }
    if (!loaded && Snapshot(*GCampaign.World) != before) {
        std::fprintf(stderr, "a failed character load changed the campaign\n");
        std::abort();
    }
    // A load may add the names it met; start the next input from the campaign file again.
    if (loaded) GCampaign.Load();
    return 0;
}
