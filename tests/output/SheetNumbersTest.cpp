// Every number the character sheet prints, for two characters built on the shipped core rules
// campaign, against values worked out by hand from the rulebook (the SRD), each with its working.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "output/HTMLCharacterSheet.h"
#include "support/CoreRulesSuite.h"
#include "support/TestSupport.h"

namespace {

// Placeholders the sheet fills for the character, one "name=%name%" line each.
std::vector<std::string> CharacterPlaceholders() {
    std::vector<std::string> names = {"al", "cl", "hp", "dred", "speed", "i1", "i2", "i3", "bb", "sr",
                                      "g1", "g2", "g3", "g4",   "g5",    "pp", "gp", "sp", "cp"};
    for (int i = 1; i <= 6; ++i)
        for (const char* p : {"a", "b", "f", "r", "d"})
            names.push_back(p + std::to_string(i));
    for (int i = 0; i <= 9; ++i)
        names.push_back("ac" + std::to_string(i));
    for (int i = 1; i <= 7; ++i)
        names.push_back("ll" + std::to_string(i));
    for (int row = 1; row <= 22; ++row)
        for (int field = 1; field <= 7; ++field)
            names.push_back("w" + std::to_string(row) + std::to_string(field));
    return names;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class SheetNumbers : public TCoreRulesSuite {
protected:
    SheetNumbers() : folder("sheet_numbers") {
        std::string basic;
        for (const std::string& name : CharacterPlaceholders())
            basic += name + "=%" + name + "%\n";
        std::string items;
        for (int r = 1; r <= 60; ++r) {
            const std::string n = std::to_string(r);
            items += "skill=%s" + n + "%|%cc" + n + "%|%m" + n + "%|%l" + n + "%|%n" + n + "%|%k" + n + "%\n";
        }
        for (int r = 1; r <= 20; ++r)
            items += "item=%o" + std::to_string(r) + "%|%u" + std::to_string(r) + "%\n";
        std::string spells = "cn=%cn%\n";
        for (int j = 0; j <= 9; ++j)
            for (const char* p : {"j", "q", "t"})
                spells += p + std::to_string(j) + "=%" + p + std::to_string(j) + "%\n";
        for (int h = 1; h <= 12; ++h)
            spells += "h" + std::to_string(h) + "=%h" + std::to_string(h) + "%\n";
        const std::map<std::string, std::string> files = {
            {"sheet.ini", "[general]\nmaxskills=60\nmaxextraskills=60\nmaxitems=20\nmaxextraitems=20\n"
                          "maxabilities=80\nmaxextraabilities=80\nmaxspells=12\nmaxextraspells=12\n"},
            {"sheet_html_header.htm", ""},
            {"sheet_html_footer.htm", ""},
            {"sheet_basic.htm", basic},
            {"sheet_eqandfeats.htm", items},
            {"sheet_eqandfeats_extra.htm", ""},
            {"sheet_spell.htm", spells},
            {"sheet_spell_extra.htm", ""},
            {"sheet_story.htm", ""},
            {"sheet_weapons.htm", ""}};
        for (const auto& [name, text] : files)
            std::ofstream(folder.Path / name, std::ios::binary) << text;
        c.Reset();
        c.SetRace(World->FindRace("Human"));
    }

    TTrainedClass* Take(const char* name, std::vector<int32_t> rolls) {
        TTrainedClass* entry = c.AddClass(World->FindClass(name));
        entry->SetLevel(static_cast<int32_t>(rolls.size()));
        for (size_t i = 0; i < rolls.size(); ++i)
            entry->HitPointRolls[i + 1] = rolls[i];
        return entry;
    }
    void Scores(std::vector<int32_t> scores) {
        for (int32_t i = 0; i < 6; ++i)
            c.BaseValues.Abilities.SetBase(i, scores[static_cast<size_t>(i)]);
    }
    TDNDItem* Put(TItemList& list, const char* name) {
        const TDNDItem* stock = World->FindItem(name);
        EXPECT_NE(stock, nullptr) << name;
        auto* item = new TDNDItem();
        if (stock) item->CopyFrom(*stock);
        list.Add(item);
        return item;
    }
    void Ranks(TTrainedClass* entry, const char* skill, double points) {
        c.TrainSkill(entry->BaseClass, World->FindSkill(skill), "")->Ranks = points;
    }

    // The sheet as name -> value; a skill row as "skill:<name>" -> "key|total|ability|ranks|misc" and
    // an item row as "item:<name>" -> weight, blanks trimmed.
    std::map<std::string, std::string> Sheet() {
        c.Recalculate();
        std::istringstream in(THTMLCharacterSheet(c, folder.Path).Generate());
        std::map<std::string, std::string> values;
        for (std::string line; std::getline(in, line);) {
            const size_t equals = line.find('=');
            if (equals == std::string::npos) continue;
            std::string key = line.substr(0, equals);
            std::vector<std::string> fields;
            std::istringstream cells(line.substr(equals + 1));
            for (std::string cell; std::getline(cells, cell, '|');)
                fields.push_back(Trimmed(cell));
            if (fields.empty()) fields.emplace_back();
            if (key == "skill" || key == "item") {
                std::string name = fields.front();
                const std::string mark = "\u00A4"; // usable untrained
                if (name.ends_with(mark)) name.resize(name.size() - mark.size());
                key += ":" + name;
                fields.erase(fields.begin());
            }
            std::string value;
            for (size_t i = 0; i < fields.size(); ++i)
                value += (i ? "|" : "") + fields[i];
            values[key] = value;
        }
        return values;
    }

    TTempFolder folder;
    TCharacter c{*World};
};

struct TExpected {
    const char* Name;
    const char* Value;
};

void Check(const std::map<std::string, std::string>& sheet, const std::vector<TExpected>& expected) {
    for (const TExpected& e : expected) {
        auto found = sheet.find(e.Name);
        ASSERT_NE(found, sheet.end()) << e.Name;
        EXPECT_EQ(found->second, e.Value) << e.Name;
    }
}

// A human fighter 6 / rogue 3: Str 15 raised at 4th and 8th level to 17 (+3), Dex 14 (+2), Con 14
// (+2), Int 10, Wis 12 (+1), Cha 8 (-1). Adamantine breastplate, cloak of resistance +1, ring of
// protection +1, amulet of natural armor +1; a longsword and a heavy steel shield in the primary kit
// and a shortbow in the second. Weapon Focus and Weapon Specialization (longsword) as fighter bonus
// feats; Improved Initiative and Iron Will.
TEST_F(SheetNumbers, FighterRogueInArmourWithShieldAndTwoWeapons) {
    Scores({15, 14, 14, 10, 12, 8});
    c.AbilityIncrease[1] = c.AbilityIncrease[2] = 0;
    c.Alignment = 2 << 3; // Lawful Neutral
    TTrainedClass* fighter = Take("Fighter", {10, 6, 5, 7, 8, 6});
    TTrainedClass* rogue = Take("Rogue", {4, 3, 5});
    for (const char* feat : {"Weapon Focus", "Weapon Specialization"})
        (new TTrainedFeat(World->FindFeat(feat), &fighter->BonusFeats))->Parameter = "Longsword";
    for (const char* feat : {"Improved Initiative", "Iron Will"})
        new TTrainedFeat(World->FindFeat(feat), &c.Feats);
    for (const char* item : {"Adamantine Breastplate", "Cloak of Resistance +1", "Ring of Protection +1",
                             "Amulet of Natural Armor +1"})
        Put(c.EquippedGear, item);
    Put(c.CombatKits[0], "Longsword");
    Put(c.CombatKits[0], "Shield, heavy steel");
    Put(c.CombatKits[1], "Shortbow")->SetWieldedTwoHanded(true);
    Ranks(rogue, "Listen", 6);
    Ranks(rogue, "Bluff", 5);
    Ranks(fighter, "Intimidate", 4);
    Ranks(fighter, "Spot", 3); // cross-class for a fighter: three points buy one and a half ranks
    c.Money = Coins(2, 35, 4, 9);

    // clang-format off
    Check(Sheet(), {
        {"al", "Lawful Neutral"}, {"cl", "6 Fighter / 3 Rogue"},
        {"a1", "17"}, {"a2", "14"}, {"a3", "14"}, {"a4", "10"}, {"a5", "12"}, {"a6", "8"},
        {"b1", "+3"}, {"b2", "+2"}, {"b3", "+2"}, {"b4", "+0"}, {"b5", "+1"}, {"b6", "-1"},
        // d10 rolls 10 6 5 7 8 6 and d6 rolls 4 3 5, each + Con 2: 54 + 18.
        {"hp", "72"},
        // Adamantine medium armour: damage reduction 2/-.
        {"dred", "2/--"},
        // 10 + armour 5 + shield 2 + Dex 2 (the breastplate allows 3) + natural 1 + deflection 1;
        // touch 10 + Dex + deflection; flat-footed without Dex.
        {"ac0", "21"}, {"ac1", "5"}, {"ac2", "2"}, {"ac3", "2"}, {"ac4", "0"}, {"ac5", "1"},
        {"ac6", "1"}, {"ac7", "0"}, {"ac8", "13"}, {"ac9", "19"},
        // Medium armour slows a 30 ft. human to 20 ft.
        {"speed", "30ft. (Armored: 20ft.)"},
        // Dex 2 + Improved Initiative 4.
        {"i1", "+6"}, {"i2", "2"}, {"i3", "4"},
        // Base saves: fighter 6 good Fort 5, poor 2 and 2; rogue 3 good Ref 3, poor 1 and 1. Cloak
        // +1 on each, Iron Will +2.
        {"f1", "9"}, {"f2", "6"}, {"f3", "2"}, {"f4", "0"}, {"f5", "1"}, {"f6", ""},
        {"r1", "8"}, {"r2", "5"}, {"r3", "2"}, {"r4", "0"}, {"r5", "1"}, {"r6", ""},
        {"d1", "7"}, {"d2", "3"}, {"d3", "1"}, {"d4", "0"}, {"d5", "3"}, {"d6", ""},
        // Base attack fighter 6 + rogue 3 = +8, a second attack at +3; grapple + Str 3.
        {"bb", "8/3"}, {"sr", "0"},
        {"g1", "11"}, {"g2", "8"}, {"g3", "3"}, {"g4", "0"}, {"g5", "0"},
        {"pp", "2"}, {"gp", "35"}, {"sp", "4"}, {"cp", "9"},
        // Strength 17: light up to 86 lb., medium 87-173, heavy 174-260; over the head 260, off
        // the ground twice that. (%ll6% repeats %ll5% by the sheet's rule; the rulebook's push or
        // drag would be five times 260.)
        {"ll1", "1-86lb."}, {"ll2", "87-173lb."}, {"ll3", "174-260lb."}, {"ll4", "260lb."},
        {"ll5", "520lb."}, {"ll6", "520lb."}, {"ll7", "260lb."},
        // Longsword: +8/+3 + Str 3 + Weapon Focus 1; 1d8 + Str 3 + Weapon Specialization 2.
        {"w11", "Longsword"}, {"w12", "12/7"}, {"w13", "1d8+5"}, {"w14", "19-20/x2"}, {"w15", "-"},
        {"w16", "&nbsp;"}, {"w17", "4lb, Med,"}, {"w21", "&nbsp;"}, {"w22", "&nbsp;"},
        // Shortbow: +8/+3 + Dex 2; no Strength on the damage of a bow that is not composite.
        {"w31", "Shortbow"}, {"w32", "10/5"}, {"w33", "1d6"}, {"w34", "20/x3"}, {"w35", "60"},
        {"w37", "2lb, Med, twohanded wielding,"}, {"w41", "&nbsp;"},
        // Key ability, total, ability modifier, ranks, misc: Bluff's 5 ranks give +2 on
        // Intimidate and Diplomacy.
        {"skill:Listen", "wis|7|1|6|0"}, {"skill:Bluff", "cha|4|-1|5|0"},
        {"skill:Intimidate", "cha|5|-1|4|2"}, {"skill:Diplomacy", "cha|1|-1|0|2"},
        {"skill:Spot", "wis|2.5|1|1.5|0"},
        {"item:Adamantine Breastplate", "30"}, {"item:Shield, heavy steel", "15"}, {"item:Longsword", "4"},
        {"item:Shortbow", "2"}, {"item:Cloak of Resistance +1", "1"},
    });
    // clang-format on
}

// A human wizard 5: Str 8 (-1), Dex 14 (+2), Con 12 (+1), Int 16 raised at 4th level to 17 (+3),
// Wis 10, Cha 10; Toughness; bracers of armor +1; a quarterstaff wielded as two weapons.
TEST_F(SheetNumbers, WizardWithSpellsAndADoubleWeapon) {
    Scores({8, 14, 12, 16, 10, 10});
    c.AbilityIncrease[1] = 3;
    c.Alignment = 2 << 1; // Neutral Good
    TTrainedClass* wizard = Take("Wizard", {4, 3, 2, 4, 3});
    new TTrainedFeat(World->FindFeat("Toughness"), &c.Feats);
    Put(c.EquippedGear, "Bracers of Armor +1");
    Put(c.CombatKits[0], "Quarterstaff")->SetWieldedTwoHanded(true);
    for (const auto& [spell, level] : {std::pair{"Light", 0}, std::pair{"Magic Missile", 1},
                                       std::pair{"Mage Armor", 1}, std::pair{"Fireball", 3}})
        c.LearnSpell(wizard->BaseClass, World->FindSpell(spell), level);
    c.Money = Coins(0, 12, 0, 3);

    // clang-format off
    Check(Sheet(), {
        {"al", "Neutral Good"}, {"cl", "5 Wizard"},
        {"a1", "8"}, {"a2", "14"}, {"a3", "12"}, {"a4", "17"}, {"a5", "10"}, {"a6", "10"},
        {"b1", "-1"}, {"b2", "+2"}, {"b3", "+1"}, {"b4", "+3"}, {"b5", "+0"}, {"b6", "+0"},
        // d4 rolls 4 3 2 4 3, each + Con 1, and Toughness 3.
        {"hp", "24"}, {"dred", ""},
        // 10 + bracers' armour 1 + Dex 2; touch and flat-footed without the armour or the Dex.
        {"ac0", "13"}, {"ac1", "1"}, {"ac2", "0"}, {"ac3", "2"}, {"ac4", "0"}, {"ac5", "0"},
        {"ac6", "0"}, {"ac7", "0"}, {"ac8", "12"}, {"ac9", "11"},
        {"speed", "30ft."}, {"i1", "+2"}, {"i2", "2"}, {"i3", "0"},
        // Wizard 5: Fort and Ref 5/3 = 1, Will 2 + 5/2 = 4.
        {"f1", "2"}, {"f2", "1"}, {"f3", "1"}, {"f5", "0"},
        {"r1", "3"}, {"r2", "1"}, {"r3", "2"}, {"r5", "0"},
        {"d1", "4"}, {"d2", "4"}, {"d3", "0"}, {"d5", "0"},
        {"bb", "2"}, {"sr", "0"}, {"g1", "1"}, {"g2", "2"}, {"g3", "-1"}, {"g4", "0"},
        {"pp", "0"}, {"gp", "12"}, {"sp", "0"}, {"cp", "3"},
        // Strength 8: light up to 26 lb., medium 27-53, heavy 54-80.
        {"ll1", "1-26lb."}, {"ll2", "27-53lb."}, {"ll3", "54-80lb."}, {"ll4", "80lb."},
        {"ll5", "160lb."}, {"ll7", "80lb."},
        // A double weapon as two weapons: the other end counts as a light off-hand weapon, so
        // without Two-Weapon Fighting -4 on the main hand and -8 on the off hand. +2 - 1 Str - 4;
        // +2 - 1 - 8; the off hand takes the whole Strength penalty on damage.
        {"w11", "Quarterstaff"}, {"w12", "-3"}, {"w13", "1d6-1"}, {"w14", "20/x2"}, {"w15", "-"},
        {"w17", "4lb, Med, dual wielding, double weapon"},
        {"w21", "Quarterstaff"}, {"w22", "-7"}, {"w23", "1d6-1"}, {"w24", "20/x2"},
        // Wizard 5 casts 4/3/2/1; Int 17 (+3) adds one spell of each of the levels 1 to 3; DC 10 +
        // spell level + 3.
        {"cn", "Wizard"},
        {"j0", "13"}, {"q0", "4"}, {"t0", "0"}, {"j1", "14"}, {"q1", "3"}, {"t1", "0+1"},
        {"j2", "15"}, {"q2", "2"}, {"t2", "0+1"}, {"j3", "16"}, {"q3", "1"}, {"t3", "0+1"},
        {"j4", "-"}, {"q4", "-"}, {"t4", "-"}, {"j9", "-"},
        {"h1", "Light"}, {"h2", "&nbsp;"}, {"h3", "<span class=\"feattitle\">Level 1</span>"},
        {"h4", "Mage Armor"}, {"h5", "Magic Missile"}, {"h7", "<span class=\"feattitle\">Level 3</span>"},
        {"h8", "Fireball"},
        {"skill:Concentration", "con|1|1|0|0"}, {"item:Quarterstaff", "4"}, {"item:Bracers of Armor +1", "1"},
    });
    // clang-format on
}

} // namespace
