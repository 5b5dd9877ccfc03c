#pragma once

// What the character file fuzzers share: a user interface that drops the rules' messages, and the
// campaign the inputs are read against, read again from its file whenever a load changed it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "campaign/World.h"
#include "engine/ProgramFolders.h"
#include "model/Classes.h"
#include "model/UserInterface.h"

// Messages are dropped: collecting them would grow without bound over a long run.
class TSilentUserInterface : public TUserInterface {
public:
    void ShowMessage(const std::string&) override {}
    bool AskOkCancel(const std::string&) override { return true; }
    Answer AskYesNoCancel(const std::string&) override { return Answer::Yes; }
};

// Every object of every list, and how many feats each class offers (a new feat is offered by all).
inline std::vector<const void*> Snapshot(const TWorld& w) {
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

struct TFuzzCampaign {
    std::filesystem::path File;
    std::unique_ptr<TWorld> World;

    // Saves `campaign` as corerules.vw3 in a campaigns folder of the run's own, `folder` in the
    // temporary folder, which the character files' campaign names then resolve to; drops the
    // rules' messages and reads the campaign.
    void Start(TWorld& campaign, const char* folder) {
        const auto dir = std::filesystem::temp_directory_path() / folder;
        std::filesystem::create_directories(dir);
        File = dir / "corerules.vw3";
        campaign.SaveToFile(File);
        SetCampaignsFolder(dir);
        static TSilentUserInterface silent;
        SetUserInterface(&silent);
        Load();
    }
    void Load() {
        World = std::make_unique<TWorld>();
        if (!World->LoadFromFile(File)) std::abort();
    }
};
