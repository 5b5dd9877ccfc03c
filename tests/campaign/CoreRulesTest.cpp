// The shipped core rules campaign, as the build made it: every list complete, every name the
// rules look up present, and ordinary characters built in it showing the rulebook's numbers.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/CharacterChecks.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"
#include "support/CoreRulesSuite.h"

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

class CoreRules : public TCoreRulesSuite {};

TEST_F(CoreRules, HoldsEveryListAndNothingMade) {
    // A name that no list defines would have been added as an empty object, so exact counts also
    // prove that nothing dangles.
    EXPECT_EQ(World->CampaignName, "Core Rules 3.5");
    EXPECT_EQ(World->Races.Count(), 7);
    EXPECT_EQ(World->Classes.Count(), 31); // 11 base, 5 NPC, 15 prestige
    EXPECT_EQ(World->Skills.Count(), 36);
    EXPECT_EQ(World->Feats.Count(), 110);
    EXPECT_EQ(World->Languages.Count(), 20);
    EXPECT_EQ(World->Spells.Count(), 606);
    EXPECT_EQ(World->Domains.Count(), 23); // the placeholder and 22 domains
    EXPECT_EQ(World->Weapons.Count(), 73);
    EXPECT_EQ(World->Items.Count(), 762);
}

TEST_F(CoreRules, NamesOutsideTheCheckedReferencesResolve) {
    TWorld& w = *World;
    for (TBaseRace* race : w.Races)
        if (race->FavoredClass != "Any") {
            EXPECT_NE(w.FindClass(race->FavoredClass), nullptr) << race->GetName();
        }
    for (TBaseClass* cls : w.Classes) {
        std::string races = cls->AllowedRaces;
        for (size_t start = 0; start < races.size();) {
            size_t end = races.find(',', start);
            if (end == std::string::npos) end = races.size();
            EXPECT_NE(w.FindRace(races.substr(start, end - start)), nullptr) << cls->GetName();
            start = end + 1;
        }
    }
    for (TBaseFeat* feat : w.Feats)
        if (!feat->ParameterSource.empty()) {
            EXPECT_NE(w.FindFeat(feat->ParameterSource), nullptr) << feat->GetName();
        }
    for (TBaseSpell* spell : w.Spells)
        for (const auto& level : spell->SpellLevels)
            if (!level->Domain.empty()) {
                EXPECT_NE(w.FindDomain(level->Domain), nullptr) << spell->GetName();
            }
    for (TDNDItem* item : w.Items) {
        if (!item->WeaponProficiency.empty()) {
            EXPECT_NE(w.FindWeapon(item->WeaponProficiency), nullptr) << item->GetName();
        }
        if (!item->ArmorFeat.empty()) {
            EXPECT_NE(w.FindFeat(item->ArmorFeat), nullptr) << item->GetName();
        }
    }
    for (TWeapon* weapon : w.Weapons)
        if (!weapon->MartialForRace.empty()) {
            EXPECT_NE(w.FindRace(weapon->MartialForRace), nullptr) << weapon->GetName();
        }
}

TEST_F(CoreRules, HoldsTheNamesTheRulesLookUp) {
    TWorld& w = *World;
    EXPECT_NE(w.FindWeapon("Strike, unarmed"), nullptr);
    EXPECT_NE(w.FindClass("Paladin"), nullptr);
    EXPECT_EQ(w.Domains[0]->GetName(), "None");
    std::vector<std::string> feats;
    for (TBaseFeat* f : w.Feats)
        feats.push_back(Lower(f->GetName()));
    for (const char* name :
         {"weapon focus", "greater weapon focus", "weapon specialization", "greater weapon specialization",
          "two-weapon fighting", "improved two-weapon fighting", "greater two-weapon fighting",
          "weapon finesse", "martial weapon proficiency", "armor proficiency (light)",
          "armor proficiency (medium)", "armor proficiency (heavy)", "shield proficiency"})
        EXPECT_NE(std::find(feats.begin(), feats.end(), name), feats.end()) << name;
    for (const char* school : {"Abjuration", "Conjuration", "Divination", "Enchantment", "Evocation",
                               "Illusion", "Necromancy", "Transmutation"})
        EXPECT_TRUE(std::any_of(w.Spells.begin(), w.Spells.end(), [&](TBaseSpell* s) {
            return s->School == school;
        })) << school;
    // Every object carries an icon of the shipped atlas (skills store none in the campaign file).
    for (TBaseRace* o : w.Races) {
        EXPECT_GE(o->ImageIndex, 0) << o->GetName();
    }
    for (TBaseClass* o : w.Classes) {
        EXPECT_GE(o->ImageIndex, 0) << o->GetName();
    }
    for (TBaseFeat* o : w.Feats) {
        EXPECT_GE(o->ImageIndex, 0) << o->GetName();
    }
    for (TLanguage* o : w.Languages) {
        EXPECT_GE(o->ImageIndex, 0) << o->GetName();
    }
}

TEST_F(CoreRules, TheRangersCombatStyleDecidesItsFeats) {
    TCharacter c(*World);
    c.Reset();
    c.SetRace(World->FindRace("Human"));
    TTrainedClass* ranger = c.AddClass(World->FindClass("Ranger"));
    ranger->SetLevel(6);
    c.Recalculate();
    TBaseFeat* rapidShot = World->FindFeat("Rapid Shot");
    TBaseFeat* manyshot = World->FindFeat("Manyshot");
    TBaseFeat* twoWeapon = World->FindFeat("Two-Weapon Fighting");
    EXPECT_TRUE(c.AutomaticFeats.Contains(World->FindFeat("Track")));
    EXPECT_FALSE(c.AutomaticFeats.Contains(rapidShot));
    EXPECT_FALSE(c.AutomaticFeats.Contains(twoWeapon));
    ASSERT_EQ(c.ChosenClassAbilityCount(ranger), 0);
    EXPECT_EQ(ranger->OtherPoints.ClassAbilities(), 1);

    TClassAbility* archery = nullptr;
    for (TClassAbility* ability : ranger->SelectableAbilities)
        if (ability->GetName() == "Combat style: archery") archery = ability;
    ASSERT_NE(archery, nullptr);
    ranger->ChosenAbilities.Add(archery);
    c.Recalculate();
    EXPECT_TRUE(c.AutomaticFeats.Contains(rapidShot));
    EXPECT_TRUE(c.AutomaticFeats.Contains(manyshot));
    EXPECT_FALSE(c.AutomaticFeats.Contains(twoWeapon));
}

// A class weapon feat offers the weapons the class being edited may still learn; a proficiency feat
// every weapon the character can use, whichever class is edited.
TEST_F(CoreRules, WeaponFeatsOfferTheEditedClassesWeapons) {
    TCharacter c(*World);
    c.Reset();
    c.SetRace(World->FindRace("Human"));
    TTrainedClass* fighter = c.AddClass(World->FindClass("Fighter"));
    TTrainedClass* wizard = c.AddClass(World->FindClass("Wizard"));
    c.Recalculate();
    auto offered = [&](const char* feat, const TTrainedClass* editing) {
        return FeatParameterChoice(c, *World->FindFeat(feat), editing).Candidates;
    };
    auto has = [](const std::vector<std::string>& names, const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // The fighter knows every martial weapon already; the wizard may learn them.
    EXPECT_EQ(offered("Martial Weapon Proficiency", fighter), std::vector<std::string>{});
    const auto wizardMartial = offered("Martial Weapon Proficiency", wizard);
    EXPECT_TRUE(has(wizardMartial, "Longsword"));
    EXPECT_FALSE(has(wizardMartial, "Kama"));
    EXPECT_EQ(offered("Martial Weapon Proficiency", nullptr), std::vector<std::string>{});
    EXPECT_TRUE(has(offered("Exotic Weapon Proficiency", fighter), "Sword, bastard"));
    EXPECT_EQ(offered("Weapon Focus", wizard), offered("Weapon Focus", fighter));
    EXPECT_TRUE(has(offered("Weapon Focus", wizard), "Longsword"));
    // A dwarf counts his race's weapons among the martial ones.
    c.SetRace(World->FindRace("Dwarf"));
    c.Recalculate();
    EXPECT_EQ(offered("Martial Weapon Proficiency", fighter),
              (std::vector<std::string>{"Waraxe, dwarven", "Urgrosh, dwarven"}));
}

// Values the SRD's tables hide (a component before "; see text", a class-skill cell cut short at a
// stray full stop, a prerequisite with a note, a level's prose), as the rulebook gives them.
TEST_F(CoreRules, KeepsWhatTheSourceTablesLeaveToTheText) {
    const struct {
        const char* Spell;
        const char* Components;
    } spells[] = {{"Gate", "V S XP"},
                  {"Miracle", "V S XP"},
                  {"Hypnotic Pattern", "V S M"},
                  {"Rainbow Pattern", "V S M F"},
                  {"Secure Shelter", "V S M F"},
                  {"Trap the Soul", "V S M F"},
                  {"Binding", "V S M"},
                  {"Fireball", "V S M"},
                  {"Wish", "V XP"}};
    const char* const names[] = {"V", "S", "M", "F", "DF", "XP"};
    for (const auto& row : spells) {
        const TBaseSpell* spell = World->FindSpell(row.Spell);
        ASSERT_NE(spell, nullptr) << row.Spell;
        std::string shown;
        for (int32_t bit = 0; bit < 6; ++bit)
            if (spell->Components >> bit & 1) shown += (shown.empty() ? "" : " ") + std::string(names[bit]);
        EXPECT_EQ(shown, row.Components) << row.Spell;
    }

    std::vector<std::string> skills;
    for (const TBaseSkill* skill : World->FindClass("Arcane Archer")->ClassSkills)
        skills.push_back(skill->GetName());
    EXPECT_EQ(skills, (std::vector<std::string>{"Craft", "Hide", "Listen", "Move Silently", "Ride", "Spot",
                                                "Survival", "Use Rope"}));

    // Exotic Weapon Proficiency needs base attack bonus +1: a 1st-level wizard has +0.
    TBaseFeat& exotic = *World->FindFeat("Exotic Weapon Proficiency");
    for (const auto& [name, verdict] : {std::pair{"Wizard", TCheckResult::TVerdict::Refused},
                                        std::pair{"Fighter", TCheckResult::TVerdict::Allowed}}) {
        TCharacter c(*World);
        c.Reset();
        c.SetRace(World->FindRace("Human"));
        TTrainedClass* cls = c.AddClass(World->FindClass(name));
        c.Recalculate();
        const TCheckResult result = CheckFeat(c, exotic, "Sword, bastard", cls);
        EXPECT_EQ(result.Verdict, verdict) << name;
    }

    // Natural armour +1 at 1st, +2 at 4th, +3 at 7th and, with dragon apotheosis, +4 at 10th.
    TCharacter c(*World);
    c.Reset();
    c.SetRace(World->FindRace("Human"));
    c.AddClass(World->FindClass("Sorcerer"))->SetLevel(5);
    TTrainedClass* disciple = c.AddClass(World->FindClass("Dragon Disciple"));
    const std::pair<int32_t, int32_t> natural[] = {{1, 1}, {3, 1}, {4, 2}, {7, 3}, {9, 3}, {10, 4}};
    for (const auto& [level, bonus] : natural) {
        disciple->SetLevel(level);
        c.Recalculate();
        EXPECT_EQ(c.OtherPoints.GetNonStackingAC(7), bonus) << "level " << level;
    }
}

// ---- Prestige class entry, as the class page checks it

struct Entry {
    const char* Name;
    const char* Race;
    std::vector<std::pair<const char*, int>> Classes;
    std::vector<std::pair<const char*, const char*>> Feats; // feat, parameter
    std::vector<std::pair<const char*, double>> Skills;     // "Knowledge (arcana)", ranks
    const char* Prestige;
    const char* Refusal; // "" when allowed; else a text the refusal shows
};

const Entry Entries[] = {
    {"DwarvenDefender",
     "Dwarf",
     {{"Fighter", 7}},
     {{"Dodge", ""}, {"Endurance", ""}, {"Toughness", ""}},
     {},
     "Dwarven Defender",
     ""},
    {"DwarvenDefenderHuman",
     "Human",
     {{"Fighter", 7}},
     {{"Dodge", ""}, {"Endurance", ""}, {"Toughness", ""}},
     {},
     "Dwarven Defender",
     "Unable to select this class: Your race must be one of the following: (Dwarf)"},
    {"DwarvenDefenderLowAttack",
     "Dwarf",
     {{"Fighter", 6}},
     {{"Dodge", ""}, {"Endurance", ""}, {"Toughness", ""}},
     {},
     "Dwarven Defender",
     "Base Attack Bonus +7"},
    {"DwarvenDefenderNoToughness",
     "Dwarf",
     {{"Fighter", 7}},
     {{"Dodge", ""}, {"Endurance", ""}},
     {},
     "Dwarven Defender",
     "Toughness"},
    {"ArcaneArcher",
     "Elf",
     {{"Fighter", 6}, {"Wizard", 1}},
     {{"Point Blank Shot", ""}, {"Precise Shot", ""}, {"Weapon Focus", "Longbow"}},
     {},
     "Arcane Archer",
     ""},
    {"ArcaneArcherNoSpells",
     "Elf",
     {{"Fighter", 7}},
     {{"Point Blank Shot", ""}, {"Precise Shot", ""}, {"Weapon Focus", "Longbow"}},
     {},
     "Arcane Archer",
     "Unable to select this class: You must be able to cast level 1 arcane spells."},
    {"MysticTheurge",
     "Human",
     {{"Cleric", 3}, {"Wizard", 3}},
     {},
     {{"Knowledge (arcana)", 6}, {"Knowledge (religion)", 6}},
     "Mystic Theurge",
     ""},
    {"MysticTheurgeLowWizard",
     "Human",
     {{"Cleric", 3}, {"Wizard", 2}},
     {},
     {{"Knowledge (arcana)", 6}, {"Knowledge (religion)", 6}},
     "Mystic Theurge",
     "Unable to select this class: You must be able to cast level 2 arcane spells."},
    {"MysticTheurgeUnread",
     "Human",
     {{"Cleric", 3}, {"Wizard", 3}},
     {},
     {{"Knowledge (arcana)", 6}, {"Knowledge (religion)", 5}},
     "Mystic Theurge",
     "Knowledge (religion)(6)"},
    {"ArcaneTrickster",
     "Human",
     {{"Rogue", 3}, {"Wizard", 5}},
     {},
     {{"Decipher Script", 7}, {"Disable Device", 7}, {"Escape Artist", 7}, {"Knowledge (arcana)", 4}},
     "Arcane Trickster",
     "Unable to select this class: You must be able to cast the spell 'mage hand' "},
};

class PrestigeEntry : public CoreRules, public ::testing::WithParamInterface<Entry> {};

TEST_P(PrestigeEntry, IsAllowedAndRefusedAsTheRulebookSays) {
    const Entry& e = GetParam();
    TCharacter c(*World);
    c.Reset();
    c.SetRace(World->FindRace(e.Race));
    for (int32_t i = 0; i < 6; ++i)
        c.BaseValues.Abilities.SetBase(i, 15);
    for (const auto& [name, level] : e.Classes)
        c.AddClass(World->FindClass(name))->SetLevel(level);
    for (const auto& [name, parameter] : e.Feats)
        ASSERT_NE(c.LearnFeat(World->FindFeat(name), parameter), nullptr) << name;
    for (const auto& [name, ranks] : e.Skills) {
        std::string skill = name, sub;
        if (size_t open = skill.find(" ("); open != std::string::npos) {
            sub = skill.substr(open + 2, skill.size() - open - 3);
            skill.resize(open);
        }
        TBaseSkill* base = World->FindSkill(skill);
        ASSERT_NE(base, nullptr) << name;
        c.TrainSkill(c.Classes[0]->BaseClass, base, sub)->Ranks = ranks;
    }
    c.Recalculate();

    TCheckResult result = CheckClassLevel(c, *World->FindClass(e.Prestige));
    std::string shown;
    for (const std::string& text : result.Shown)
        shown += text + "\n";
    if (!*e.Refusal) {
        EXPECT_EQ(result.Verdict, TCheckResult::TVerdict::Allowed) << shown;
    } else {
        EXPECT_EQ(result.Verdict, TCheckResult::TVerdict::Refused);
        EXPECT_NE(shown.find(e.Refusal), std::string::npos) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Rulebook, PrestigeEntry, ::testing::ValuesIn(Entries),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Ordinary characters against the rulebook

// One human character of one class (or several, in order), built as a player would: base scores
// Str 14, Dex 13, Con 14, Int 12, Wis 12, Cha 10 with the class's casting ability at 16, hit
// points rolled at the maximum at 1st level and at half the die plus one after, the armour the
// class wears by its proficiencies.
struct Row {
    const char* Name;
    std::vector<std::pair<const char*, int>> Classes;
    const char* Armor;  // body armour, or ""
    const char* Shield; // or ""
    int HitPoints, Fort, Ref, Will;
    const char* Attacks;
    int ArmorClass, SkillPoints, FeatSlots, BonusFeatSlots;
    const char* Spells; // "level:per day[+bonus]" of the first caster class
    int Speed;
    const char* Unarmed;
    int Cha = 10; // divine grace shows from 2nd level on, where the rows raise Charisma
};

const char* const FullPlate = "Full plate";
const char* const HeavySteel = "Shield, heavy steel";

// Worked from the class tables: good save 2 + level/2, poor level/3; full, three-quarter and half
// base attack; skill points (class + Int 1) x 4 + 4 human at 1st level, class + Int + 1 after; feat
// slots 1 + level/3 + 1 human; bonus spells for a +3 casting modifier: one each of levels 1 to 3.
// clang-format off
const Row Rows[] = {
    // Barbarian d12, breastplate (max Dex 3) and heavy shield: 10 + 5 + 1 + 2. Fast movement +10,
    // medium armour -10.
    {"Barbarian1", {{"Barbarian", 1}}, "Breastplate", HeavySteel, 14, 4, 1, 1, "1", 18, 24, 2, 0, "", 30, "1d3"},
    {"Barbarian5", {{"Barbarian", 5}}, "Breastplate", HeavySteel, 50, 6, 2, 2, "5", 18, 48, 3, 0, "", 30, "1d3"},
    {"Barbarian20", {{"Barbarian", 20}}, "Breastplate", HeavySteel, 185, 14, 7, 7, "20/15/10/5", 18, 138, 8, 0, "", 30, "1d3"},
    // Bard d6, studded leather 3; Cha 16.
    {"Bard1", {{"Bard", 1}}, "Studded leather", "", 8, 2, 3, 3, "0", 14, 32, 2, 0, "0:2", 30, "1d3", 16},
    {"Bard5", {{"Bard", 5}}, "Studded leather", "", 32, 3, 5, 5, "3", 14, 64, 3, 0, "0:3 1:3+1 2:1+1", 30, "1d3", 16},
    {"Bard20", {{"Bard", 20}}, "Studded leather", "", 122, 8, 13, 13, "15/10/5", 14, 184, 8, 0, "0:4 1:4+1 2:4+1 3:4+1 4:4 5:4 6:4", 30, "1d3", 16},
    // Cleric d8, full plate (max Dex 1) and heavy shield: 10 + 8 + 1 + 2; Wis 16. Spells per day
    // without the domain slot.
    {"Cleric1", {{"Cleric", 1}}, FullPlate, HeavySteel, 10, 4, 1, 5, "0", 21, 16, 2, 0, "0:3 1:1+1", 20, "1d3"},
    {"Cleric5", {{"Cleric", 5}}, FullPlate, HeavySteel, 38, 6, 2, 7, "3", 21, 32, 3, 0, "0:5 1:3+1 2:2+1 3:1+1", 20, "1d3"},
    {"Cleric20", {{"Cleric", 20}}, FullPlate, HeavySteel, 143, 14, 7, 15, "15/10/5", 21, 92, 8, 0, "0:6 1:5+1 2:5+1 3:5+1 4:5 5:5 6:4 7:4 8:4 9:4", 20, "1d3"},
    // Druid d8, hide (medium, max Dex 4) and heavy wooden shield: 10 + 3 + 1 + 2; Wis 16.
    {"Druid1", {{"Druid", 1}}, "Hide", "Shield, heavy wooden", 10, 4, 1, 5, "0", 16, 24, 2, 0, "0:3 1:1+1", 20, "1d3"},
    {"Druid5", {{"Druid", 5}}, "Hide", "Shield, heavy wooden", 38, 6, 2, 7, "3", 16, 48, 3, 0, "0:5 1:3+1 2:2+1 3:1+1", 20, "1d3"},
    {"Druid20", {{"Druid", 20}}, "Hide", "Shield, heavy wooden", 143, 14, 7, 15, "15/10/5", 16, 138, 8, 0, "0:6 1:5+1 2:5+1 3:5+1 4:5 5:5 6:4 7:4 8:4 9:4", 20, "1d3"},
    // Fighter d10, full plate and heavy shield; bonus feats at 1st, 2nd and every even level.
    {"Fighter1", {{"Fighter", 1}}, FullPlate, HeavySteel, 12, 4, 1, 1, "1", 21, 16, 2, 1, "", 20, "1d3"},
    {"Fighter5", {{"Fighter", 5}}, FullPlate, HeavySteel, 44, 6, 2, 2, "5", 21, 32, 3, 3, "", 20, "1d3"},
    {"Fighter20", {{"Fighter", 20}}, FullPlate, HeavySteel, 164, 14, 7, 7, "20/15/10/5", 21, 92, 8, 11, "", 20, "1d3"},
    // Monk d8, all saves good, no armour: 10 + Dex 1 + Wis 3 (Wis 16) + 1 per five levels.
    // Unarmed strike 1d6, 1d8 at 4th, 2d10 at 20th; fast movement +10 at 3rd, +60 at 18th.
    {"Monk1", {{"Monk", 1}}, "", "", 10, 4, 3, 5, "0", 14, 24, 2, 1, "", 30, "1d6"},
    {"Monk5", {{"Monk", 5}}, "", "", 38, 6, 5, 7, "3", 15, 48, 3, 2, "", 40, "1d8"},
    {"Monk20", {{"Monk", 20}}, "", "", 143, 14, 13, 15, "15/10/5", 18, 138, 8, 3, "", 90, "2d10"},
    // Paladin d10, full plate and heavy shield; Wis 16. Divine grace (Cha 14, +2 on every save)
    // from 2nd level: the 1st-level row keeps Cha 10, as the class flag counts at every level.
    {"Paladin1", {{"Paladin", 1}}, FullPlate, HeavySteel, 12, 4, 1, 3, "1", 21, 16, 2, 0, "", 20, "1d3"},
    {"Paladin5", {{"Paladin", 5}}, FullPlate, HeavySteel, 44, 8, 4, 6, "5", 21, 32, 3, 0, "1:0+1", 20, "1d3", 14},
    {"Paladin20", {{"Paladin", 20}}, FullPlate, HeavySteel, 164, 16, 9, 11, "20/15/10/5", 21, 92, 8, 0, "1:3+1 2:3+1 3:3+1 4:3", 20, "1d3", 14},
    // Ranger d8, chain shirt (light, max Dex 4): 10 + 4 + 1; Wis 16.
    {"Ranger1", {{"Ranger", 1}}, "Chain shirt", "", 10, 4, 3, 3, "1", 15, 32, 2, 0, "", 30, "1d3"},
    {"Ranger5", {{"Ranger", 5}}, "Chain shirt", "", 38, 6, 5, 4, "5", 15, 64, 3, 0, "1:0+1", 30, "1d3"},
    {"Ranger20", {{"Ranger", 20}}, "Chain shirt", "", 143, 14, 13, 9, "20/15/10/5", 15, 184, 8, 0, "1:3+1 2:3+1 3:3+1 4:3", 30, "1d3"},
    // Rogue d6, studded leather.
    {"Rogue1", {{"Rogue", 1}}, "Studded leather", "", 8, 2, 3, 1, "0", 14, 40, 2, 0, "", 30, "1d3"},
    {"Rogue5", {{"Rogue", 5}}, "Studded leather", "", 32, 3, 5, 2, "3", 14, 80, 3, 0, "", 30, "1d3"},
    {"Rogue20", {{"Rogue", 20}}, "Studded leather", "", 122, 8, 13, 7, "15/10/5", 14, 230, 8, 0, "", 30, "1d3"},
    // Sorcerer d4, no armour; Cha 16.
    {"Sorcerer1", {{"Sorcerer", 1}}, "", "", 6, 2, 1, 3, "0", 11, 16, 2, 0, "0:5 1:3+1", 30, "1d3", 16},
    {"Sorcerer5", {{"Sorcerer", 5}}, "", "", 26, 3, 2, 5, "2", 11, 32, 3, 0, "0:6 1:6+1 2:4+1", 30, "1d3", 16},
    {"Sorcerer20", {{"Sorcerer", 20}}, "", "", 101, 8, 7, 13, "10/5", 11, 92, 8, 0, "0:6 1:6+1 2:6+1 3:6+1 4:6 5:6 6:6 7:6 8:6 9:6", 30, "1d3", 16},
    // Wizard d4, no armour; Int 16 (+3 skill points a level); bonus feats at 5th, 10th, 15th, 20th.
    {"Wizard1", {{"Wizard", 1}}, "", "", 6, 2, 1, 3, "0", 11, 24, 2, 0, "0:3 1:1+1", 30, "1d3"},
    {"Wizard5", {{"Wizard", 5}}, "", "", 26, 3, 2, 5, "2", 11, 48, 3, 1, "0:4 1:3+1 2:2+1 3:1+1", 30, "1d3"},
    {"Wizard20", {{"Wizard", 20}}, "", "", 101, 8, 7, 13, "10/5", 11, 138, 8, 4, "0:4 1:4+1 2:4+1 3:4+1 4:4 5:4 6:4 7:4 8:4 9:4", 30, "1d3"},
    // Fighter 6 / rogue 3: base attack 6 + 2 = +8/+3; saves 5+1, 2+3, 2+1; hit points
    // 12 + 5 x 8 + 3 x 6; skill points 16 + 5 x 4 then 3 x 10; fighter bonus feats at 1, 2, 4, 6.
    {"Fighter6Rogue3", {{"Fighter", 6}, {"Rogue", 3}}, FullPlate, HeavySteel, 70, 8, 6, 4, "8/3", 21, 66, 5, 4, "", 20, "1d3"},
    // Rogue 3 / wizard 5 / arcane trickster 2 (Int 16), the trickster's levels raising the
    // wizard's spellcasting to 7th level: 4/4/3/2/1. Base attack 2 + 2 + 1; saves 1+1+0, 3+1+3,
    // 1+4+3; hit points 8 + 2 x 6, 5 x 5, 2 x 5; skill points 48 + 2 x 12, 5 x 6, 2 x 8.
    {"Rogue3Wizard5ArcaneTrickster2", {{"Rogue", 3}, {"Wizard", 5}, {"Arcane Trickster", 2}}, "", "", 55, 4, 8, 9, "5", 11, 118, 5, 0, "0:4 1:4+1 2:3+1 3:2+1 4:1", 30, "1d3"},
};
// clang-format on

class CharacterTable : public CoreRules, public ::testing::WithParamInterface<Row> {
protected:
    TDNDItem* Wear(const char* name) {
        TDNDItem* stock = World->FindItem(name);
        if (!stock) return nullptr;
        auto* item = new TDNDItem();
        item->CopyFrom(*stock);
        c.EquippedGear.Add(item);
        return item;
    }

    TCharacter c{*World};
};

std::string SpellsText(TCharacter& c, const TTrainedClass* cls) {
    std::string out;
    for (int32_t level = 0; level <= 9; ++level)
        if (c.ClassSpellsPerDay(cls, level) >= 0)
            out += (out.empty() ? "" : " ") + std::to_string(level) + ":" + c.SpellsPerDayText(cls, level);
    return out;
}

TEST_P(CharacterTable, ShowsTheRulebookNumbers) {
    const Row& row = GetParam();
    c.Reset();
    c.SetRace(World->FindRace("Human"));
    TAbilities& a = c.BaseValues.Abilities;
    const int32_t scores[6] = {14, 13, 14, 12, 12, row.Cha};
    for (int32_t i = 0; i < 6; ++i)
        a.SetBase(i, scores[i]);
    TTrainedClass* caster = nullptr;
    TTrainedClass* arcane = nullptr;
    for (const auto& [name, level] : row.Classes) {
        TBaseClass* base = World->FindClass(name);
        ASSERT_NE(base, nullptr) << name;
        TTrainedClass* cls = c.AddClass(base);
        cls->SetLevel(level);
        for (int32_t i = 1; i <= level; ++i)
            cls->HitPointRolls[static_cast<size_t>(i)] =
                i == 1 && c.Classes[0] == cls ? base->HitDie : base->HitDie / 2 + 1;
        if (base->MonkUnarmedDamage > 0) a.SetBase(4, 16); // the monk's Wisdom guards him
        if (base->CastingAbility > 0 && !caster) {
            caster = cls;
            a.SetBase(base->CastingAbility, 16);
        }
        if (base->MaySpecialise) arcane = cls;
    }
    if (arcane)
        for (TTrainedClass* cls : c.Classes)
            if (cls->BaseClass->ParentCasting > 0) cls->AdvancedClassName = arcane->GetName();
    for (const char* gear : {row.Armor, row.Shield}) {
        if (*gear) {
            ASSERT_NE(Wear(gear), nullptr) << gear;
        }
    }
    c.Recalculate();

    EXPECT_EQ(c.HitPoints(), row.HitPoints);
    EXPECT_EQ(c.FortitudeSave(), row.Fort);
    EXPECT_EQ(c.ReflexSave(), row.Ref);
    EXPECT_EQ(c.WillSave(), row.Will);
    EXPECT_EQ(c.BaseAttackText(), row.Attacks);
    EXPECT_EQ(c.ArmorClass(), row.ArmorClass);
    EXPECT_EQ(c.TotalSkillPoints(), row.SkillPoints);
    EXPECT_EQ(c.FeatSlots(), row.FeatSlots);
    EXPECT_EQ(c.BonusFeatSlots(c.Classes[0]), row.BonusFeatSlots);
    EXPECT_EQ(caster ? SpellsText(c, caster) : "", row.Spells);
    EXPECT_EQ(c.Speed(), row.Speed);
    EXPECT_EQ(std::to_string(c.UnarmedDiceCount()) + "d" + std::to_string(c.UnarmedDieSize()), row.Unarmed);
}

INSTANTIATE_TEST_SUITE_P(Rulebook, CharacterTable, ::testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
