#pragma once

// One table of the checks the wizard runs before a class level, a feat, a bonus feat or a spell is
// taken, with the verdict and what the user sees. The window tests click each case through the
// real main window and `vessmark-cli character check` runs each: both read these rows, on
// characters saved from the builders below, so the two can never disagree unnoticed.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Races.h"
#include "model/Spells.h"
#include "model/UserInterface.h"
#include "model/Weapons.h"
#include "support/Campaign.h"

namespace checkcases {

// The campaign file the characters name, in the campaigns folder.
inline const char* const CampaignFile = "checks.vw3";

enum class TAction { Class, Raise, Lower, Feat, BonusFeat, Spell };

struct TCase {
    const char* Label;
    const char* Character; // one of Characters()
    TAction Action;
    const char* Name;
    bool Allowed;
    std::vector<std::string> Shown; // messages, questions and the hint panel, in that order
    // A refusal the wizard makes without a word: the line the command-line tool gives instead.
    const char* Silent = nullptr;
    const char* Parameter = nullptr; // a feat's parameter
    const char* Editing = nullptr;   // the class being edited; the first one when none
    bool Decline = false;            // Cancel and No to the questions, else OK and Yes
};

// The command-line arguments after the character file.
inline std::vector<std::string> CliArguments(const TCase& c) {
    static const char* const flags[] = {"--class", "--raise", "--lower", "--feat", "--bonus-feat", "--spell"};
    std::vector<std::string> args{flags[static_cast<int>(c.Action)], c.Name};
    if (c.Parameter) args.insert(args.end(), {"--parameter", c.Parameter});
    if (c.Editing) args.insert(args.end(), {"--editing", c.Editing});
    if (c.Decline) args.push_back("--decline");
    return args;
}

// What the tool prints for the case.
inline std::vector<std::string> CliOutput(const TCase& c) {
    std::vector<std::string> lines = c.Shown;
    if (c.Silent) lines.push_back(c.Silent);
    if (c.Allowed) lines.push_back("allowed");
    return lines;
}

inline const std::string Unmet = "Unmet Requirements";
inline const std::string KnownLimit =
    "That would cross your 'known spells' limit for that level. Add it anyway?";
inline const std::string Guild = "Only members of the thieves' guild may take this class.";

inline const std::vector<TCase>& Cases() {
    using A = TAction;
    const std::string cap = "Your total levels cannot exceed 20.";
    // clang-format off
    static const std::vector<TCase> cases = {
        {"ClassRaisedByAClick", "fighter", A::Class, "Fighter", true, {}},
        {"ClassOverTheCap", "veteran", A::Class, "Fighter", false, {Unmet, cap}},
        {"ClassRequirements", "fighter", A::Class, "Duelist", false, {Unmet, "Base Attack Bonus +6, Dodge"}},
        {"ClassScriptRefuses", "sorcerer", A::Class, "Archmage", false,
         {"Unable to select this class: You must be able to cast level 3 arcane spells."}},
        {"ClassScriptAsksOk", "fighter", A::Class, "Guild Thief", true, {Guild}},
        {"ClassScriptAsksCancel", "fighter", A::Class, "Guild Thief", false, {Guild}, nullptr, nullptr, nullptr, true},
        {"ClassWithoutACasterToImprove", "fighter", A::Class, "Loremaster", false,
         {"There are no spellcasting classes available. You need at least one spellcasting class to select "
          "this class."}},
        {"RaiseAtTheClassMaximum", "limited", A::Raise, "Limited", false, {Unmet, "This class cannot raise above level 2"}},
        {"RaiseOverTheCap", "veteran", A::Raise, "Fighter", false, {Unmet, cap}},
        {"Raise", "fighter", A::Raise, "Fighter", true, {}},
        {"LowerAClassAnotherImproves", "loremaster", A::Lower, "Wizard", false,
         {"The Loremaster requires this class. Please remote Loremaster first."}},
        {"LowerRemovesAtLevelOne", "loremaster", A::Lower, "Loremaster", true, {}},
        {"Lower", "limited", A::Lower, "Limited", true, {}},
        {"Feat", "fighter", A::Feat, "Dodge", true, {}},
        {"FeatRequirements", "fighter", A::Feat, "Mobility", false, {Unmet, "Dodge"}},
        {"FeatWithoutSlots", "scholar", A::Feat, "Mobility", false, {Unmet, "No featpoints left"}},
        {"FeatTakenAlready", "hero", A::Feat, "Dodge", false, {}, "Dodge is taken already."},
        {"FeatGrantedAlready", "veteran", A::Feat, "Alertness", false, {}, "Alertness is granted to this character already."},
        {"FeatWithParameter", "fighter", A::Feat, "Weapon Focus", true, {}, nullptr, "Longsword"},
        {"FeatWithParameterTakenAlready", "hero", A::Feat, "Weapon Focus", false, {},
         "Weapon Focus (Longsword) is taken already.", "Longsword"},
        {"FeatWithNothingToChoose", "sorcerer", A::Feat, "Weapon Focus", false,
         {Unmet, "You need to be proficient with at least ONE weapon."}},
        {"BonusFeat", "fighter", A::BonusFeat, "Power Attack", true, {}},
        {"BonusFeatWithParameter", "fighter", A::BonusFeat, "Weapon Focus", true, {}, nullptr, "Dagger"},
        {"BonusFeatRequirements", "fighter", A::BonusFeat, "Cleave", false, {Unmet, "Power Attack"}},
        {"BonusFeatOfALevelSkipsRequirements", "fighter", A::BonusFeat, "Great Cleave", true, {}},
        {"BonusFeatOnePerLevel", "fighter", A::BonusFeat, "Iron Will", false,
         {Unmet, "You can only select one level 2 bonus feat."}},
        {"BonusFeatWithoutSlots", "hero", A::BonusFeat, "Cleave", false, {Unmet, "No featpoints left"}},
        {"Spell", "sorcerer", A::Spell, "Light", true, {}},
        {"SpellPastTheLimitYes", "sorcerer", A::Spell, "Shield", true, {KnownLimit}},
        {"SpellPastTheLimitNo", "sorcerer", A::Spell, "Shield", false, {KnownLimit}, nullptr, nullptr, nullptr, true},
        {"SpellKnownAlready", "sorcerer", A::Spell, "Magic Missile", false, {KnownLimit},
         "Magic Missile is known to Sorcerer already."},
        {"SpellOfTheClassEdited", "loremaster", A::Spell, "Magic Missile", true, {}, nullptr, nullptr, "Wizard"},
    };
    // clang-format on
    return cases;
}

// ---- The campaign and the characters

inline void AddSpell(TWorld& w, const char* name, const char* school,
                     std::initializer_list<std::pair<const char*, int32_t>> levels) {
    TBaseSpell* spell = w.FindOrCreateSpell(name);
    spell->School = school;
    for (auto [owner, level] : levels) {
        TSpellLevel* at = spell->SpellLevels.Add();
        at->BaseClass = w.FindClass(owner);
        at->Level = level;
    }
}

inline void BuildCampaign(TWorld& w) {
    using namespace testcampaign;
    w.CampaignName = "Checks";
    AddRace(w, "Human");
    AddRace(w, "High elf")->LevelAdjustment = 1;
    // Classes before feats: a new feat becomes selectable for every class there is.
    TBaseClass* fighter = AddClass(w, "Fighter", 10, Bab::Full, GoodFort, 2);
    TBaseClass* wizard = AddClass(w, "Wizard", 4, Bab::Half, GoodWill, 2);
    wizard->CastingAbility = 3;
    SetSpellsPerDay(*wizard, FullCasterSpells);
    TBaseClass* sorcerer = AddClass(w, "Sorcerer", 4, Bab::Half, GoodWill, 2);
    sorcerer->CastingAbility = 5;
    SetSpellsPerDay(*sorcerer, FullCasterSpells);
    SetSpellsKnown(*sorcerer, FullCasterSpells);
    AddClass(w, "Limited", 8, Bab::Full, GoodFort, 2)->MaxClassLevels = 2;
    TBaseClass* duelist = AddClass(w, "Duelist", 10, Bab::Full, GoodRef, 4);
    AddClass(w, "Archmage", 4, Bab::Half, GoodWill, 2)->PrestigeScript = {"arcane 3"};
    AddClass(w, "Guild Thief", 6, Bab::ThreeQuarter, GoodRef, 6)->PrestigeScript = {"Special " + Guild};
    AddClass(w, "Loremaster", 4, Bab::Half, GoodWill, 4)->Levels(1).OtherPoints.SetBonusCasterLevels(1);

    for (const char* weapon : {"Longsword", "Dagger"})
        fighter->AutomaticWeapons.Add(w.FindOrCreateWeapon(weapon));
    TBaseFeat* dodge = w.FindOrCreateFeat("Dodge");
    w.FindOrCreateFeat("Mobility")->Prerequisites().AutomaticFeats.AddFeat(dodge);
    w.FindOrCreateFeat("Weapon Focus")->Options = TBaseFeat::WeaponProficiencies;
    TBaseFeat* power = w.FindOrCreateFeat("Power Attack");
    TBaseFeat* cleave = w.FindOrCreateFeat("Cleave");
    cleave->Prerequisites().AutomaticFeats.AddFeat(power);
    TBaseFeat* greatCleave = w.FindOrCreateFeat("Great Cleave");
    greatCleave->Prerequisites().AutomaticFeats.AddFeat(cleave);
    TBaseFeat* toughness = w.FindOrCreateFeat("Toughness");
    toughness->Parameters = {"once", "twice"};
    w.FindOrCreateRace("High elf")->AutomaticFeats.AddFeat(w.FindOrCreateFeat("Alertness"));
    duelist->Prerequisites().OtherPoints.SetToHit(0, 6);
    duelist->Prerequisites().AutomaticFeats.AddFeat(dodge);

    // Two bonus feats at level 1: any feat of tag 0, or one of each level's own choice.
    TLevel& first = fighter->Levels(1);
    first.OtherPoints.SetClassBonusFeats(2);
    auto offer = [&](TBaseFeat* feat, int32_t tag) {
        first.SelectableBonusFeats.SetEntryValue(first.SelectableBonusFeats.AddFeat(feat), tag);
    };
    offer(power, 0);
    offer(cleave, 0);
    offer(w.FindFeat("Weapon Focus"), 0);
    offer(toughness, 2);
    offer(w.FindOrCreateFeat("Iron Will"), 2);
    offer(greatCleave, 3);

    AddSpell(w, "Light", "Evocation", {{"Sorcerer", 0}, {"Wizard", 0}});
    AddSpell(w, "Magic Missile", "Evocation", {{"Sorcerer", 1}, {"Wizard", 1}});
    AddSpell(w, "Shield", "Abjuration", {{"Sorcerer", 1}, {"Wizard", 1}});
}

inline TTrainedClass* Take(TWorld& w, TCharacter& c, const char* name, int32_t level) {
    TTrainedClass* cls = c.AddClass(w.FindClass(name));
    cls->SetLevel(level);
    return cls;
}

inline TTrainedFeat* Learn(TWorld& w, TFeatList& list, const char* feat, const char* parameter = "",
                           int32_t tag = 0) {
    auto* learned = new TTrainedFeat(w.FindFeat(feat), &list);
    learned->Parameter = parameter;
    learned->LevelTag = tag;
    return learned;
}

// The characters of the table by name, each built into a fresh character of the campaign.
inline const std::vector<std::pair<std::string, std::function<void(TWorld&, TCharacter&)>>>& Characters() {
    static const std::vector<std::pair<std::string, std::function<void(TWorld&, TCharacter&)>>> characters = {
        // One general feat and one bonus feat left; the level 2 bonus feat is chosen.
        {"fighter",
         [](TWorld& w, TCharacter& c) {
             c.Race = w.FindRace("Human");
             Learn(w, Take(w, c, "Fighter", 2)->BonusFeats, "Toughness", "once", 2);
         }},
        // Effective level 20: the race counts one level, and grants Alertness.
        {"veteran",
         [](TWorld& w, TCharacter& c) {
             c.Race = w.FindRace("High elf");
             Take(w, c, "Fighter", 19);
         }},
        {"limited",
         [](TWorld& w, TCharacter& c) {
             c.Race = w.FindRace("Human");
             Take(w, c, "Limited", 2);
         }},
        // Its one feat slot is spent.
        {"scholar",
         [](TWorld& w, TCharacter& c) {
             c.Race = w.FindRace("Human");
             Take(w, c, "Wizard", 1);
             Learn(w, c.Feats, "Dodge");
         }},
        // Every bonus feat taken; a general feat left.
        {"hero",
         [](TWorld& w, TCharacter& c) {
             c.Race = w.FindRace("Human");
             TTrainedClass* fighter = Take(w, c, "Fighter", 3);
             Learn(w, c.Feats, "Dodge");
             Learn(w, fighter->BonusFeats, "Weapon Focus", "Longsword");
             Learn(w, fighter->BonusFeats, "Power Attack");
         }},
        // Knows the one 1st-level spell a sorcerer 1 may know, and no cantrip.
        {"sorcerer",
         [](TWorld& w, TCharacter& c) {
             c.Race = w.FindRace("Human");
             TTrainedClass* sorcerer = Take(w, c, "Sorcerer", 1);
             (new TTrainedSpell(w.FindSpell("Magic Missile"), &sorcerer->KnownSpells))->SpellLevel = 1;
         }},
        // The loremaster improves the wizard's spellcasting.
        {"loremaster",
         [](TWorld& w, TCharacter& c) {
             c.Race = w.FindRace("Human");
             Take(w, c, "Wizard", 1);
             Take(w, c, "Loremaster", 1)->AdvancedClassName = "Wizard";
         }},
    };
    return characters;
}

// Writes the campaign into `campaigns` and every character into `characters` as NAME.vm5.
inline void WriteFiles(const std::filesystem::path& campaigns, const std::filesystem::path& characters) {
    TWorld w;
    BuildCampaign(w);
    w.SaveToFile(campaigns / CampaignFile);
    for (const auto& [name, build] : Characters()) {
        TCharacter c(w);
        c.Reset();
        c.CampaignFile = CampaignFile;
        c.SetName(name);
        for (int32_t i = 0; i < 6; ++i)
            c.BaseValues.Abilities.SetBase(i, 12);
        build(w, c);
        c.SaveToFile(characters / (name + ".vm5"));
    }
}

// Records every message and question in the order put, and answers as TScriptedUserInterface does.
class TShownUserInterface : public TScriptedUserInterface {
public:
    void ShowMessage(const std::string& text) override {
        Shown.push_back(text);
        TScriptedUserInterface::ShowMessage(text);
    }
    bool AskOkCancel(const std::string& text) override {
        Shown.push_back(text);
        return TScriptedUserInterface::AskOkCancel(text);
    }
    Answer AskYesNoCancel(const std::string& text) override {
        Shown.push_back(text);
        return TScriptedUserInterface::AskYesNoCancel(text);
    }
    std::vector<std::string> Shown;
};

// What a check may change, to tell whether the window took the action.
inline std::string CharacterState(const TCharacter& c) {
    std::string state = std::to_string(c.Feats.Count());
    for (const TTrainedClass* cls : c.Classes)
        state += "|" + cls->GetName() + " " + std::to_string(cls->Level) + " " +
                 std::to_string(cls->BonusFeats.Count()) + " " + std::to_string(cls->KnownSpells.Count());
    return state;
}

} // namespace checkcases
