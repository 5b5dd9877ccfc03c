// Any bytes given to the character loader either load (against a small campaign) or fail with the
// stream's error: never another exception, a crash, a leak or undefined behaviour. A failed load must leave
// the campaign holding exactly the objects it held before; the run aborts when it does not.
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
#include "engine/ProgramFolders.h"
#include "model/Classes.h"
#include "model/UserInterface.h"
#include "persistence/DNDException.h"
#include "persistence/DNDStream.h"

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

// Every object of every list, and how many feats each class offers (a new feat is offered by all).
std::vector<const void*> Snapshot(const TWorld& w) {
    std::vector<const void*> objects;
    auto add = [&](const auto& list) {
        objects.push_back(reinterpret_cast<const void*>(static_cast<uintptr_t>(list.Count())));
        for (const auto* object : list)
            objects.push_back(object);
    };
    add(w.Races), add(w.Classes), add(w.Skills), add(w.Feats), add(w.Languages);
    add(w.Spells), add(w.Domains), add(w.Weapons), add(w.Items);
    for (const TBaseClass* cls : w.Classes)
        add(cls->SelectableFeats);
    return objects;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Character files name their campaign; give them a small one in a folder of their own.
    auto dir = std::filesystem::temp_directory_path() / "vessmark_character_fuzz";
    std::filesystem::create_directories(dir);
    TWorld small;
    small.FindOrCreateRace("Elf");
    small.FindOrCreateClass("Wizard");
    small.FindOrCreateFeat("Dodge");
    small.FindOrCreateSkill("Spellcraft");
    small.FindOrCreateSpell("Fireball");
    GCampaignFile = dir / "corerules.vw3";
    small.SaveToFile(GCampaignFile);
    SetCampaignsFolder(dir);
    SetUserInterface(&GSilent);
    LoadCampaign();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TDNDStream s = TDNDStream::FromBytes(std::string(reinterpret_cast<const char*>(data), size), "input");
    const std::vector<const void*> before = Snapshot(*GWorld);
    bool loaded = false;
    {
        TCharacter character(*GWorld);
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
    if (!loaded && Snapshot(*GWorld) != before) {
        std::fprintf(stderr, "a failed character load changed the campaign\n");
        std::abort();
    }
    // A load may add the names it met; start the next input from the campaign file again.
    if (loaded) LoadCampaign();
    return 0;
}
