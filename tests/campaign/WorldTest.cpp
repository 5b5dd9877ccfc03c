/*
 * Checks how a campaign finds its objects by name and how it is saved and loaded. Most tests build
 * a small campaign with Fill, turn it into bytes with Bytes or a file in a temporary folder, load
 * that and compare bytes, names and object identity. A load has three outcomes here: true, false
 * with a message to the scripted user interface for a wrong header, and EStreamError for a missing
 * or damaged file. After the last two the open campaign must be exactly what it was.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/UserInterface.h"
#include "model/Weapons.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {
// A small campaign with something of every kind, forward references included.
void Fill(TWorld& w) {
    w.CampaignName = "Test Realm";
    w.Author = "GM";
    w.Email = "gm@example.org";
    w.Url = "http://example.org";
    w.ResourceGroups = {"Core", "House"};
    w.FindOrCreateLanguage("Common");
    w.FindOrCreateLanguage("Elven")->SetDescription("the elves' tongue");
    TBaseSkill* tumble = w.FindOrCreateSkill("Tumble");
    tumble->KeyAbility = 1;
    tumble->SynergySkills.Add(w.FindOrCreateSkill("Jump"));
    // Skills are saved by name, so Balance comes ahead of the Tumble it refers to, which gives the
    // loader a reference to a record it has not read yet.
    w.FindOrCreateSkill("Balance")->SynergySkills.Add(tumble);
    TBaseFeat* dodge = w.FindOrCreateFeat("Dodge");
    TBaseFeat* mobility = w.FindOrCreateFeat("Mobility");
    mobility->Prerequisites().AutomaticFeats.AddFeat(dodge);
    dodge->AutomaticWeapons.Add(w.FindOrCreateWeapon("Club")); // a reference to a later section
    TBaseRace* elf = w.FindOrCreateRace("Elf");
    elf->Size = 4;
    elf->AutomaticLanguages.Add(w.FindOrCreateLanguage("Elven"));
    // Made after Elf on purpose: the round trip expects Elf, Dwarf, which shows that races keep
    // their order while skills are sorted.
    w.FindOrCreateRace("Dwarf")->LevelAdjustment = 1;
    TBaseClass* wizard = w.FindOrCreateClass("Wizard");
    wizard->HitDie = 4;
    wizard->ClassSkills.Add(tumble);
    wizard->Levels(3).OtherPoints.SetArcane(2, 1);
    w.FindOrCreateClass("Fighter")->HitDie = 10;
    TBaseSpell* fireball = w.FindOrCreateSpell("Fireball");
    fireball->School = "Evocation";
    TSpellLevel* at = fireball->SpellLevels.Add();
    at->BaseClass = wizard;
    at->Level = 3;
    TDomain* war = w.FindOrCreateDomain("War");
    war->Affects->AutomaticFeats.AddFeat(dodge);
    // Club exists already through the feat above, so this call finds it and the campaign ends with
    // two weapons, not three.
    w.FindOrCreateWeapon("Club")->Category = 0;
    w.FindOrCreateWeapon("Axe")->Category = 1;
    TDNDItem* rope = w.FindOrCreateItem("Rope");
    rope->Weight = 10;
    // A weapon and an item may share the name Axe, because each kind has its own list.
    w.FindOrCreateItem("Axe")->Price.Gold = 8;
}

// Saving sorts lists in place, so this call can reorder the world it is given.
std::string Bytes(TWorld& w) {
    TDNDStream s;
    w.SaveToStream(s);
    return s.Bytes();
}

struct WorldTest : testing::Test {
    // Declared ahead of dir, which is initialized from its path; members are built in the order
    // they are declared.
    TTempFolder temp{"vessmark_world_test"};
    fs::path dir = temp.Path;
    TScriptedUserInterface ui;
    // The refusal message of a load goes to this object, where a test can read it. TearDown takes
    // it out again before the member is destroyed.
    void SetUp() override { SetUserInterface(&ui); }
    void TearDown() override { SetUserInterface(nullptr); }
    fs::path Write(const std::string& name, const std::string& bytes) {
        fs::path p = dir / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a test loads it.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
};
} // namespace

TEST_F(WorldTest, FindOrCreateMakesOneObjectPerNameInTheCurrentGroup) {
    TWorld w;
    w.CurrentGroup = 2;
    TBaseClass* fighter = w.FindOrCreateClass("Fighter");
    EXPECT_EQ(fighter->Group, 2);
    EXPECT_EQ(w.FindOrCreateClass("Fighter"), fighter);
    EXPECT_EQ(w.Classes.Count(), 1);
    EXPECT_EQ(w.FindOrCreateClass(""), w.FindOrCreateClass("")); // the empty name is a name too

    // A new feat becomes selectable (number 0) by every class; a known one changes nothing.
    TBaseFeat* dodge = w.FindOrCreateFeat("Dodge");
    // Two classes are in the list by now, Fighter and the one with the empty name, and both must
    // have received the feat.
    for (TBaseClass* cls : w.Classes) {
        ASSERT_EQ(cls->SelectableFeats.Count(), 1);
        EXPECT_EQ(cls->SelectableFeats[0], dodge);
        EXPECT_EQ(cls->SelectableFeats.GetEntryValue(0), 0);
    }
    w.FindOrCreateFeat("Dodge");
    EXPECT_EQ(fighter->SelectableFeats.Count(), 1);

    // The Find calls return null for an unknown name and, unlike FindOrCreate, add nothing.
    EXPECT_EQ(w.FindSkill("Hide"), nullptr);
    EXPECT_EQ(w.FindDomain("War"), nullptr);
    EXPECT_TRUE(w.Skills.IsEmpty());
}

TEST_F(WorldTest, LookupsFindTheFirstObjectOfANameAfterRenamesAndListChanges) {
    TWorld w;
    TBaseSkill* first = w.FindOrCreateSkill("Hide");
    TBaseSkill second;
    second.SetName("Hide");
    w.Skills.Add(&second);
    EXPECT_EQ(w.FindSkill("Hide"), first);
    // After the rename the second object is the first one called Hide. After the exchange and the
    // rename back both are called Hide again, but second now stands at index 0 and wins.
    first->SetName("Conceal");
    EXPECT_EQ(w.FindSkill("Hide"), &second);
    EXPECT_EQ(w.FindSkill("Conceal"), first);
    w.Skills.Exchange(0, 1);
    first->SetName("Hide");
    EXPECT_EQ(w.FindSkill("Hide"), &second);
    w.Skills.Clear();
    EXPECT_EQ(w.FindSkill("Hide"), nullptr);
    TBaseSkill* made = w.FindOrCreateSkill("Hide");
    EXPECT_NE(made, first);
    EXPECT_EQ(first->GetName(), "Hide"); // dropped from the list, still alive
}

TEST_F(WorldTest, SavedCampaignLoadsBackTheSameWithSortedListsSorted) {
    TWorld original;
    Fill(original);
    const fs::path file = dir / "realm.vw3";
    original.SaveToFile(file);
    EXPECT_EQ(original.Skills[0]->GetName(), "Balance"); // saving sorted the list in place

    TWorld loaded;
    // These two values tell apart what a load replaces: the current group stays 1, while the
    // resource groups come from the file.
    loaded.CurrentGroup = 1;
    loaded.ResourceGroups = {"Old"};
    std::string status;
    loaded.OnLoaded = [&](TWorld& w) { status = w.StatusText(); };
    ASSERT_TRUE(loaded.LoadFromFile(file));
    EXPECT_EQ(status, "Campaign: Test Realm");
    EXPECT_EQ(loaded.FileName, file.string());
    EXPECT_EQ(loaded.CurrentGroup, 1);
    EXPECT_EQ(loaded.ResourceGroups, (std::vector<std::string>{"Core", "House"}));
    EXPECT_EQ(ToHex(Bytes(loaded)), ToHex(Bytes(original)));

    std::vector<std::string> races, skills;
    for (auto* r : loaded.Races)
        races.push_back(r->GetName());
    for (auto* s : loaded.Skills)
        skills.push_back(s->GetName());
    EXPECT_EQ(races, (std::vector<std::string>{"Elf", "Dwarf"}));
    EXPECT_EQ(skills, (std::vector<std::string>{"Balance", "Jump", "Tumble"}));
    // References resolve within the campaign; a feat's weapon is a name-only object of its own.
    TBaseFeat* mobility = loaded.FindOrCreateFeat("Mobility");
    EXPECT_EQ(mobility->Prerequisites().AutomaticFeats[0], loaded.FindOrCreateFeat("Dodge"));
    EXPECT_EQ(loaded.FindOrCreateSpell("Fireball")->SpellLevels[0]->BaseClass,
              loaded.FindOrCreateClass("Wizard"));
    EXPECT_EQ(loaded.FindOrCreateSkill("Balance")->SynergySkills[0], loaded.FindOrCreateSkill("Tumble"));
    TWeapon* featClub = loaded.FindOrCreateFeat("Dodge")->AutomaticWeapons[0];
    EXPECT_EQ(featClub->GetName(), "Club");
    EXPECT_FALSE(loaded.Weapons.Contains(featClub));
    EXPECT_EQ(loaded.Weapons.Count(), 2);
}

TEST_F(WorldTest, AWrongHeaderIsRefusedAndTheCampaignStaysAsItWas) {
    TWorld w;
    Fill(w);
    w.FileName = "before.vw3";
    const std::string before = Bytes(w);
    // The third content is a well-formed header string of another file type, followed by zero
    // bytes.
    for (const std::string& content : {std::string("hello, this is text"), std::string(""),
                                       Str("VessmarkCharacterfilev1.01") + std::string(40, '\0')}) {
        ui.Messages.clear();
        EXPECT_FALSE(w.LoadFromFile(Write("bad.vw3", content)));
        EXPECT_EQ(ui.Messages, (std::vector<std::string>{"Not a valid World file."}));
        EXPECT_EQ(w.FileName, "before.vw3");
    }
    EXPECT_EQ(ToHex(Bytes(w)), ToHex(before));
    EXPECT_THROW(w.LoadFromFile(dir / "missing.vw3"), EStreamError);
}

TEST_F(WorldTest, BrokenFilesFailWholeAndLeaveTheOpenCampaignUntouched) {
    TWorld source;
    Fill(source);
    // A value whose eight bytes can be found again in the file, to be replaced by a NaN below.
    source.Languages[0]->Value = 2.5;
    const std::string good = Bytes(source);
    TWorld open;
    open.FindOrCreateRace("Halfling");
    open.CampaignName = "Open";
    open.FileName = "open.vw3";
    TBaseRace* halfling = open.Races[0];
    const std::string before = Bytes(open);

    // The cuts start at 26, where the header is whole, so the failure is a truncated read and not
    // a refused header.
    std::vector<std::string> broken;
    // Cuts across every section; each truncated read is slow under the sanitizers, so step through.
    for (size_t cut = 26; cut < good.size(); cut += cut < 200 ? 1 : 17)
        broken.push_back(good.substr(0, cut));
    broken.push_back(good.substr(0, good.size() - 1));
    // The header is a 4-byte length and 22 characters; 4 more bytes lie before the count, which
    // puts it at offset 30.
    const size_t languageCount = 4 + 22 + 4;
    for (int32_t bad : {-1, 0x7FFFFFFF, 5000}) {
        std::string b = good;
        b.replace(languageCount, 4, I32(bad));
        broken.push_back(b);
    }
    // A full list's record naming another object than its entry.
    const size_t entry = good.find(Str("Elven"));
    // The first Elven is the list entry and the second its record. The replacement has the same 9
    // bytes, a 4-byte length and 5 letters, so nothing behind it moves.
    ASSERT_NE(entry, std::string::npos);
    broken.push_back(std::string(good).replace(good.find(Str("Elven"), entry + 1), 9, Str("Elvex")));
    // A number that is not finite.
    ASSERT_NE(good.find(F64(2.5)), std::string::npos);
    broken.push_back(std::string(good).replace(good.find(F64(2.5)), 8, F64(std::nan(""))));
    for (size_t i = 0; i < broken.size(); ++i) {
        fs::path file = Write("broken.vw3", broken[i]);
        EXPECT_THROW(open.LoadFromFile(file), EStreamError) << "case " << i;
    }
    EXPECT_EQ(ToHex(Bytes(open)), ToHex(before));
    EXPECT_EQ(open.FileName, "open.vw3");
    // The same pointer as before the loads: the list was not even rebuilt with equal objects.
    EXPECT_EQ(open.Races[0], halfling);
    EXPECT_TRUE(ui.Messages.empty());
}

TEST_F(WorldTest, ObjectsOfAReplacedCampaignStayAlive) {
    TWorld first;
    Fill(first);
    const fs::path file = dir / "realm.vw3";
    first.SaveToFile(file);
    TWorld w;
    ASSERT_TRUE(w.LoadFromFile(file));
    TBaseRace* elf = w.FindOrCreateRace("Elf");
    // The second load replaces the whole campaign, while elf and the language it refers to belong
    // to the first one.
    ASSERT_TRUE(w.LoadFromFile(file));
    EXPECT_NE(w.FindOrCreateRace("Elf"), elf);
    EXPECT_EQ(elf->GetName(), "Elf"); // still usable under the address sanitizer
    EXPECT_EQ(elf->AutomaticLanguages[0]->GetName(), "Elven");
}
