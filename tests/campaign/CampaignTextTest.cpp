/*
 * Checks that a campaign survives the way from campaign file to JSON text and back, and that
 * faulty text is refused with exact messages. RoundTrip is the core: it loads file bytes, exports,
 * imports into an empty world and saves again, so a field lost on the way shows as a difference in
 * the bytes. BuildEverything supplies a campaign with fields moved off their defaults, using
 * FillCommon and FillAffected for the parts that several kinds of object share. The later tests
 * feed the import hand-written text and folders, and the last one runs over stored fuzzer inputs.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "campaign/CampaignText.h"
#include "campaign/World.h"
#include "fuzz/CampaignTextInput.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"
#include "support/FullCampaign.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as they are, which byte comparisons need. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The bytes begin with the campaign file's magic, which is why their readers call ReadMagic before
// LoadFromStream.
std::string SavedBytes(TWorld& w) {
    TDNDStream s;
    w.SaveToStream(s);
    return s.Bytes();
}

// Campaign file bytes -> loaded campaign -> JSON files -> imported campaign -> campaign file bytes.
std::string RoundTrip(const std::string& bytes, TCampaignTextFiles* exported = nullptr) {
    TDNDStream in = TDNDStream::FromBytes(bytes, "campaign");
    EXPECT_TRUE(in.ReadMagic(TWorld::Magic));
    TWorld loaded;
    loaded.LoadFromStream(in);
    // The export starts from the loaded copy and not from the caller's world, so what the campaign
    // file itself changes or drops is already settled here.
    const TCampaignTextFiles files = ExportCampaignText(loaded);
    TWorld imported;
    // With false, a reference to a name that no entry defines is an error, so this also shows that
    // the export is complete in itself.
    const std::vector<TCampaignTextError> errors = ImportCampaignText(files, imported, false);
    for (const TCampaignTextError& e : errors)
        ADD_FAILURE() << e.Text();
    // The same campaign exports to the same bytes.
    EXPECT_TRUE(ExportCampaignText(imported) == files);
    if (exported) *exported = files;
    return SavedBytes(imported);
}

// Every field of the campaign other than its default (and text with characters beyond ASCII).
void FillCommon(TPrimalDNDObject& o, const std::string& name, int32_t n) {
    o.SetName(name);
    o.Tag = 100 + n;
    o.Group = 1;
    o.Value = -2.5 - n;
    o.Description = "Description of " + name + " \xE9\x80 \"quoted\"\nsecond line\ttab";
    o.ImageIndex = 7 + n;
}

// Fills the block of effects shared by races, classes, levels, feats, spells, domains and items. n
// shifts some of the values so that different owners hold different data. The languages, feats,
// skills and weapons named here are looked up and not created, so they must be in w already.
void FillAffected(TWorld& w, TAffected& a, int32_t n, bool nested = true) {
    a.Extra = 9 + n;
    TOtherPoints& o = a.OtherPoints;
    o.SetSkillPoints(1);
    o.SetClassFeats(2);
    o.SetClassBonusFeats(3);
    o.SetClassAbilities(4);
    o.SetHitPoints(5);
    o.SetGeneralAC(6);
    o.SetCharacterLevel(7);
    o.SetSpeed(8);
    o.SetInitiative(9);
    o.SetBonusCasterLevels(10);
    o.SetMagicResistance(11);
    o.SetConcealment(12);
    o.SetCover(13);
    // Each table starts at its own base, so slot 3 holds 23 in NonStackingAC, 33 in Arcane and -43
    // in KnownArcane; a value that came back in another table or slot would change the saved
    // bytes.
    for (int32_t i = 0; i < 10; ++i) {
        o.SetNonStackingAC(i, 20 + i);
        o.SetArcane(i, 30 + i);
        o.SetKnownArcane(i, -40 - i);
    }
    for (int32_t i = 0; i < 5; ++i) {
        o.SetToHit(i, 50 + i);
        o.SetDamage(i, 60 + i);
        o.SetBareHandToHit(i, 70 + i);
    }
    for (int32_t i = 0; i < 3; ++i) {
        o.SetAttackEnhancement(i, 80 + i);
        o.SetDamageEnhancement(i, 90 + i);
    }
    o.Specials = {"REQUIREMENT|FEAT|Dodge", "DR|magic|5", "SPECIAL|CLASSSKILL|Tumble"};
    for (int32_t i = 0; i < 6; ++i) {
        a.Abilities.SetBase(i, i + 1 + n);
        a.Abilities.SetEnhancementValue(i, -i - 1);
    }
    // Numbers the 4 by 3 table from 1 (k 0, s 0) to 12 (k 3, s 2): no two saves are alike and none
    // is zero.
    for (int32_t k = 0; k < 4; ++k)
        for (int32_t s = 0; s < 3; ++s)
            a.SavingThrows.Set(static_cast<TSavingThrows::Kind>(k), static_cast<TSavingThrows::Save>(s),
                               k * 3 + s + 1);
    a.AutomaticLanguages.Add(w.FindLanguage("Common"));
    a.SelectableLanguages.Add(w.FindLanguage("Elven"));
    a.AutomaticFeats.SetEntryValue(a.AutomaticFeats.AddFeat(w.FindFeat("Dodge")), 3);
    a.SelectableFeats.AddFeat(w.FindFeat("Mobility"));
    // -300 does not fit in a byte, so an entry value cut short would show.
    a.SelectableBonusFeats.SetEntryValue(a.SelectableBonusFeats.AddFeat(w.FindFeat("Dodge")), -300);
    a.SelectableBonusFeats.AddFeat(w.FindFeat("Dodge")); // twice, as a file may hold it
    // The list goes to the constructor and no Add follows. The skill gets a name of its own that
    // differs from its base skill Tumble, so both must come through.
    auto* skill = new TTrainedSkill(w.FindSkill("Tumble"), &a.Skills);
    FillCommon(*skill, "stored name", n);
    skill->Ranks = 4.5;
    skill->CrossClass = true;
    skill->SubSkill = "acrobatics";
    a.AutomaticWeapons.Add(w.FindWeapon("Club"));
    a.TrainableWeapons.Add(w.FindWeapon("Dagger"));
    // Requirements are filled one level deep: a feat filled with n 4 has Extra 13 and its
    // prerequisites, with n 5, have 14. The false ends the recursion, in keeping with the text
    // form, which refuses Prerequisites inside Prerequisites.
    if (nested && a.CanHavePrerequisites()) {
        FillCommon(a.Prerequisites(), "requirements", n);
        FillAffected(w, a.Prerequisites(), n + 1, false);
    }
}

// The order matters: languages, skills, weapons and feats come first because FillAffected finds
// them by name for each later object. The values need not make sense as game rules; they need to
// differ from the defaults.
void BuildEverything(TWorld& w) {
    w.CampaignName = "Every \x80 field";
    w.Author = "Author";
    w.Email = "gm@example.org";
    w.Url = "http://example.org";
    w.ResourceGroups = {"Core", "House \xE9"};
    for (const char* name : {"Common", "Elven"})
        FillCommon(*w.FindOrCreateLanguage(name), name, 1);
    for (const char* name : {"Balance", "Tumble"}) {
        TBaseSkill* s = w.FindOrCreateSkill(name);
        s->KeyAbility = 5;
        s->ArmorCheckPenalty = true;
        s->TrainedOnly = true;
        s->SubSkills = {"one", "two \xE9"};
    }
    // Both skills must exist before either can point at the other. The circle means that one of
    // the two names is met before its own entry.
    w.FindSkill("Balance")->SynergySkills.Add(w.FindSkill("Tumble"));
    w.FindSkill("Tumble")->SynergySkills.Add(w.FindSkill("Balance"));
    for (const char* name : {"Club", "Dagger"}) {
        TWeapon* weapon = w.FindOrCreateWeapon(name);
        FillCommon(*weapon, name, 2);
        weapon->Category = 2;
        weapon->RangeKind = 1;
        weapon->WeaponSize = 9; // no name: written as the number
        weapon->MartialForRace = "Dwarf";
    }
    // Created here but filled after the feats, since FillAffected needs both of them.
    TBaseClass* wizard = w.FindOrCreateClass("Wizard");
    for (const char* name : {"Dodge", "Mobility"}) {
        TBaseFeat* feat = w.FindOrCreateFeat(name);
        FillCommon(*feat, name, 3);
        feat->Parameters = {"a", "b"};
        feat->Options = 63 | (1 << 9); // every named option and one bit without a name
        feat->ParameterSource = "Dodge";
    }
    // A second loop, because filling Dodge looks up Mobility, which the first loop creates after
    // it.
    for (TBaseFeat* feat : w.Feats)
        FillAffected(w, *feat, 4);

    FillCommon(*wizard, "Wizard", 5);
    FillAffected(w, *wizard, 5);
    wizard->CrossClassSkills.Add(w.FindSkill("Balance"));
    wizard->ClassSkills.Add(w.FindSkill("Tumble"));
    // Levels count from 1 here. Each level gets its own n, so Extra runs from 10 at level 1 to 29
    // at level 20, and two levels changing places would show.
    for (int32_t i = 1; i <= 20; ++i) {
        TLevel& level = wizard->Levels(i);
        FillCommon(level, "level " + std::to_string(i), i);
        FillAffected(w, level, i);
        TClassAbility* ability = level.NewAbility();
        level.ClassAbilities.Add(ability);
        FillCommon(*ability, "ability", i);
        ability->AbilityGroup = 3;
        ability->Optional = true;
    }
    wizard->CastingAbility = 3;
    wizard->ProhibitedAlignments = 0x1FF;
    wizard->MaySpecialise = wizard->SelectDomains = wizard->AddCharismaToSaves = true;
    wizard->AddWisdomToAC = wizard->GainDomainBonusSpell = wizard->DivineCaster = wizard->SpareFlag = true;
    wizard->HitDie = 4;
    wizard->GoldDice = 3;
    wizard->GoldDieSize = 4;
    wizard->GoldMultiplier = 10;
    wizard->MonkUnarmedDamage = wizard->MonkFastMovement = wizard->AllClassSpells = 1;
    wizard->MaxClassLevels = 10;
    wizard->ParentCasting = 3;
    wizard->AllowedRaces = "Elf,Human";
    wizard->PrestigeScript = {"arcane 1", "special \xE9"};

    TBaseRace* elf = w.FindOrCreateRace("Elf");
    FillCommon(*elf, "Elf", 6);
    FillAffected(w, *elf, 6);
    elf->FavoredClass = "Wizard";
    elf->Size = 8;
    elf->RaceFlags = 3;
    elf->LevelAdjustment = 1;
    for (const char* name : {"Low-light vision", "Keen senses"}) {
        TRaceAbility* ability = elf->NewAbility();
        elf->RaceAbilities.Add(ability);
        FillCommon(*ability, name, 7);
    }

    TBaseSpell* spell = w.FindOrCreateSpell("Fireball");
    FillCommon(*spell, "Fireball", 8);
    FillAffected(w, *spell, 8);
    // One entry lists the spell by class and the other by domain; the domain entry's Level is left
    // as made.
    TSpellLevel* byClass = spell->SpellLevels.Add();
    byClass->BaseClass = wizard;
    byClass->Level = 3;
    spell->SpellLevels.Add()->Domain = "Fire";
    spell->School = "Evocation";
    spell->SaveEffect = 2;
    spell->SaveType = 2;
    spell->SaveFlags = 3;
    spell->SpellResistance = 1;
    spell->SpellSpare = 5;
    spell->SpellResistanceFlags = 3;
    spell->Components = 63;
    spell->Range = "Long";
    spell->CastTime = "1 standard action";
    spell->Area = "20-ft. radius";
    spell->Duration = "Instantaneous";
    spell->Target = "Area";
    spell->Effect = "Boom";

    TDomain* domain = w.FindOrCreateDomain("War");
    FillCommon(*domain, "War", 9);
    FillCommon(*domain->Affects, "War grants", 9);
    FillAffected(w, *domain->Affects, 9);

    // The copies differ in Value and ImageIndex (17 and 18), so an import that merged items by
    // name, or swapped them, would fail.
    for (int copy = 0; copy < 2; ++copy) { // two items may share a name
        auto* item = new TDNDItem();
        w.Items.Add(item);
        FillCommon(*item, "Longsword", 10 + copy);
        FillAffected(w, *item, 10);
        item->Price = Coins(1, 2, 3, 4);
        item->Weight = 4;
        item->ItemType = 18;
        item->ItemSize = 3;
        item->WearLocation = 2;
        item->WeaponProficiency = "Club";
        // The fourteen low bits are the flags that have names; bit 17 has none and must come out
        // as "Bit17".
        item->Flags = 0x3FFF | (1 << 17);
        item->DamageDice = 1;
        item->DamageDie = 8;
        item->CritMultiplier = 2;
        item->SecondaryDamageDice = 1;
        item->SecondaryDamageDie = 6;
        item->SecondaryCritMultiplier = 3;
        item->CriticalRange = 19;
        item->RangeIncrement = 10;
        item->ArmorFeat = "Armor Proficiency (Light)";
        // Zero is a real value here: a fresh item has -1, so an export that skipped zeros would
        // lose it.
        item->MaxDexBonus = 0;
        item->CheckPenalty = -1;
        item->ArcaneSpellFailure = 5;
        item->SpeedPenalty30 = 20;
        item->SpeedPenalty20 = 15;
        item->MaxCompositeBonus = 2;
        item->Enchantment = 6;
        item->Material = 7;
        item->MaterialOtherSide = 5;
    }
}

TEST(CampaignText, RoundTripGivesTheSameCampaignFileBytes) {
    const std::string fixture = ReadBytes(fs::path(VESSMARK_TEST_DATA) / "loaders" / "corerules.vw3");
    // A missing fixture reads as empty bytes; stopping here gives a clear failure before RoundTrip
    // tries to load them.
    ASSERT_FALSE(fixture.empty());
    // EXPECT_TRUE on == rather than EXPECT_EQ keeps a mismatch from printing both whole files into
    // the test log.
    EXPECT_TRUE(RoundTrip(fixture) == fixture) << "test fixture";

    TWorld full;
    fullcampaign::BuildCampaign(full);
    const std::string fullBytes = SavedBytes(full);
    EXPECT_TRUE(RoundTrip(fullBytes) == fullBytes) << "full-scale campaign";

    TWorld every;
    BuildEverything(every);
    const std::string everyBytes = SavedBytes(every);
    TCampaignTextFiles files;
    EXPECT_TRUE(RoundTrip(everyBytes, &files) == everyBytes) << "every field set";
    // Spot checks of the form: names for enumerations, numbers where a value has no name, bit sets
    // in bit order with the file's own materials bit hidden, UTF-8 text.
    EXPECT_NE(files["weapons.json"].find(R"("Category": "Exotic",)"), std::string::npos);
    EXPECT_NE(files["weapons.json"].find(R"("WeaponSize": 9,)"), std::string::npos);
    EXPECT_NE(files["feats.json"].find(R"("Options": [)"), std::string::npos);
    EXPECT_NE(files["feats.json"].find(R"("Bit9")"), std::string::npos);
    // BuildEverything does not set bit 20, so finding it here would mean that a bit belonging to
    // the file format had leaked into the text.
    EXPECT_EQ(files["items.json"].find(R"("Bit20")"), std::string::npos);
    EXPECT_NE(files["items.json"].find(R"("Bit17")"), std::string::npos);
    // Byte 0x80 of CampaignName is the euro sign in Windows-1252; in the JSON it must be the three
    // UTF-8 bytes E2 82 AC.
    EXPECT_NE(files["campaign.json"].find("\"CampaignName\": \"Every \xE2\x82\xAC field\""),
              std::string::npos);
}

// Pins the rule that default values are left out, together with its exceptions and the exact
// layout: two-space indents and one line break after the closing bracket.
TEST(CampaignText, FreshObjectsExportOnlyTheirNames) {
    TWorld w;
    w.FindOrCreateLanguage("Common");
    w.FindOrCreateSkill("Spot");
    w.FindOrCreateClass("Commoner");
    w.FindOrCreateItem("Rope");
    const TCampaignTextFiles files = ExportCampaignText(w);
    EXPECT_EQ(files.at("languages.json"),
              "[\n  {\n    \"Name\": \"Common\",\n    \"ImageIndex\": -1\n  }\n]\n");
    EXPECT_EQ(files.at("skills.json"), "[\n  {\n    \"Name\": \"Spot\"\n  }\n]\n");
    // Level 1 of a fresh class holds -1 in its tables: that is the default, not written.
    EXPECT_EQ(files.at("classes.json"),
              "[\n  {\n    \"Name\": \"Commoner\",\n    \"ImageIndex\": -1\n  }\n]\n");
    // An item's fresh maximum Dex bonus is -1; its type and size are always written.
    EXPECT_EQ(files.at("items.json"), "[\n  {\n    \"Name\": \"Rope\",\n    \"ImageIndex\": -1,\n"
                                      "    \"ItemType\": \"Weapons\",\n    \"ItemSize\": \"Diminutive\",\n"
                                      "    \"Material\": \"None\"\n  }\n]\n");
    // A kind with no objects still gets its file, holding an empty list.
    EXPECT_EQ(files.at("races.json"), "[]\n");
}

// The shipped core rules text reads strictly and writes back byte for byte. Skills and feats come
// back in the order the campaign file's reader meets their names (a synergy or a requirement can
// name one before its own entry), so those two files are compared by content elsewhere.
TEST(CampaignText, CoreRulesFilesReadAndWriteBackUnchanged) {
    const fs::path folder = fs::path(VESSMARK_DATA_DIR) / "campaigns" / "corerules";
    TWorld world;
    const std::vector<TCampaignTextError> errors = ReadCampaignText(folder, world, false);
    ASSERT_TRUE(errors.empty()) << errors.front().Text();
    // The world is saved and loaded once more before the export, so the comparison covers the
    // campaign file's reader and writer along with the text code.
    TDNDStream saved;
    world.SaveToStream(saved);
    TDNDStream in = TDNDStream::FromBytes(saved.Bytes(), "corerules");
    ASSERT_TRUE(in.ReadMagic(TWorld::Magic));
    TWorld loaded;
    loaded.LoadFromStream(in);
    const TCampaignTextFiles files = ExportCampaignText(loaded);
    for (const char* name : {"campaign.json", "languages.json", "races.json", "classes.json", "spells.json",
                             "domains.json", "weapons.json", "items.json"})
        EXPECT_TRUE(files.at(name) == ReadBytes(folder / name)) << name << " differs";
}

// Each broken folder gives exactly these errors (every error of the folder, not only the first).
TEST(CampaignText, ImportErrorsNameFilePointerAndReason) {
    // A sound set of files that each case starts from. It also supplies names to refer to: the
    // skill "Spot" in a races.json case resolves through it.
    const TCampaignTextFiles valid = {
        {"skills.json", R"([{"Name": "Spot"}, {"Name": "Tumble"}])"},
        {"feats.json", R"([{"Name": "Dodge"}, {"Name": "Mobility"}])"},
        {"classes.json", R"([{"Name": "Fighter"}])"},
    };
    struct Case {
        std::string File, Text;
        std::vector<std::string> Errors;
    };
    // Limits are tried just past their edge: 2147483648 is one more than a 32-bit integer holds,
    // 21 levels one more than 20, and 11 entries one more than 10. In the case with 1e300 and -3e9
    // only Ranks is refused; Value has no such range.
    const std::vector<Case> cases = {
        {"feats.json",
         R"([{"Name": "Dodge", "Prerequisites": {"Abilities": {"DexBse": 13}}, "Colour": 1}])",
         {"feats.json: /0/Prerequisites/Abilities/DexBse: unknown key",
          "feats.json: /0/Colour: unknown key"}},
        {"feats.json",
         R"([{"Name": "Dodge", "Tag": "3", "Options": "WorldSkills", "Value": true}])",
         {"feats.json: /0/Tag: expected an integer", "feats.json: /0/Value: expected a number",
          "feats.json: /0/Options: expected a list of flag names"}},
        {"items.json",
         R"([{"Name": "Rope", "Weight": 2.5, "ItemSize": "Medium", "Flags": ["Heavy"]}])",
         {"items.json: /0/Weight: expected an integer",
          "items.json: /0/ItemSize: unknown value \"Medium\" (one of \"Diminutive\", \"Fine\", \"Tiny\", "
          "\"Small\", \"Medium-size\", \"Large\", \"Huge\", \"Gargantuan\", \"Colossal\")",
          "items.json: /0/Flags/0: unknown flag \"Heavy\" (one of \"DoubleWeapon\", \"ReachWeapon\", "
          "\"SpecialRules\", \"SubdualDamage\", \"RangeWeapon\", \"Shield\", \"ThrownWeapon\", "
          "\"NoStrengthEffects\", \"UseUnarmedAttack\", \"Light\", \"TwoHanded\", \"WieldedTwoHanded\", "
          "\"Magical\", \"Finesse\")"}},
        {"classes.json",
         R"([{"Name": "Fighter", "HitDie": 2147483648, "OtherPoints": {"NonStackingAC": [0,0,0,0,0,0,0,0,0,0,1]},
              "Levels": [{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}]}])",
         {"classes.json: /0/HitDie: out of range: 2147483648 is not a 32-bit integer",
          "classes.json: /0/Levels: out of range: at most 20 entries, not 21",
          "classes.json: /0/OtherPoints/NonStackingAC: out of range: at most 10 entries, not 11"}},
        {"races.json",
         R"([{"Name": "Elf", "AutomaticFeats": [{"Name": "Alertness"}], "Skills": [{"BaseSkill": "Spto"}, {}],
              "AutomaticLanguages": ["Elven"]}])",
         {"races.json: /0/AutomaticLanguages/0: no language named \"Elven\"",
          "races.json: /0/AutomaticFeats/0/Name: no feat named \"Alertness\"",
          "races.json: /0/Skills/0/BaseSkill: no skill named \"Spto\"",
          "races.json: /0/Skills/1: missing BaseSkill"}},
        {"races.json",
         R"([{"Name": "Elf", "Value": 1e300, "Skills": [{"BaseSkill": "Spot", "Ranks": -3e9}]}])",
         {"races.json: /0/Skills/0/Ranks: out of range: -3000000000.0 is beyond a 32-bit integer"}},
        {"spells.json",
         R"([{"Name": "Light", "SpellLevels": [{"BaseClass": "Cleric", "Level": 0}]}])",
         {"spells.json: /0/SpellLevels/0/BaseClass: no class named \"Cleric\""}},
        {"skills.json",
         R"([{"Name": "Spot"}, {"Name": "Listen"}, {"Name": "Spot"}, {"Description": "x"}])",
         {"skills.json: /2/Name: duplicate name \"Spot\" (first at /0)", "skills.json: /3: missing Name"}},
        {"skills.json",
         R"([{"Name": "Spot", "ImageIndex": 3}])",
         {"skills.json: /0/ImageIndex: unknown key"}},
        {"languages.json",
         "[{\"Name\": \"Elvish \xE2\x86\x92\"}, {\"Name\": \"Orc\", \"Description\": \"\xE2\x89\xA4 3\"}]",
         {"languages.json: /0/Name: character U+2192 (\xE2\x86\x92) has no Windows-1252 form",
          "languages.json: /1/Description: character U+2264 (\xE2\x89\xA4) has no Windows-1252 form"}},
        {"campaign.json",
         R"({"CampaignName": 3, "CurrentGroup": 0, "Groups": []})",
         {"campaign.json: /CampaignName: expected a string", "campaign.json: /Groups: unknown key"}},
        {"weapons.json", R"({"Name": "Club"})", {"weapons.json: expected a list of entries"}},
        {"feats.json",
         R"([{"Name": "Dodge", "SelectableFeats": ["Mobility", 3, {"Name": "Dodge", "EntryValue": "1"}]},
                             {"Name": "Mobility"}])",
         {"feats.json: /0/SelectableFeats/1: expected a feat name or {\"Name\": ..., \"EntryValue\": ...}",
          "feats.json: /0/SelectableFeats/2/EntryValue: expected an integer"}},
        {"domains.json",
         R"([{"Name": "War", "Affects": {"Prerequisites": {"Prerequisites": {}}}}])",
         {"domains.json: /0/Affects/Prerequisites/Prerequisites: unknown key"}},
    };
    for (const Case& c : cases) {
        TCampaignTextFiles files = valid;
        // Replaces the sound file of that name or adds a new one, so a case's faults come from
        // this one text.
        files[c.File] = c.Text;
        TWorld w;
        std::vector<std::string> got;
        for (const TCampaignTextError& e : ImportCampaignText(files, w, false))
            got.push_back(e.Text());
        // The order counts too. Errors come in the importer's own field order, not that of the
        // JSON text: in the second case Options stands before Value, yet Value is reported first.
        EXPECT_EQ(got, c.Errors) << c.Text;
    }

    TWorld w;
    // A file that does not parse gives a single error and does not keep the next file from being
    // read.
    std::vector<TCampaignTextError> errors = ImportCampaignText(
        {{"feats.json", "[{\"Name\": }]"}, {"items.json", "[{\"Name\": 1E999}]"}}, w, false);
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 tests for a prefix, leaving the rest of the parser's wording open.
    // Column 11 is the closing brace that stands where a value should be.
    EXPECT_EQ(errors[0].Text().rfind("feats.json: not valid JSON: parse error at line 1, column 11", 0), 0u)
        << errors[0].Text();
    EXPECT_EQ(errors[1].Text(), "items.json: not valid JSON: number overflow parsing '1E999'");
}

TEST(CampaignText, AllowDanglingMakesTheObjectsAFileWouldMake) {
    const TCampaignTextFiles files = {
        {"campaign.json", R"({"ResourceGroups": ["Core", "Mine"], "CurrentGroup": 1})"},
        {"classes.json", R"([{"Name": "Fighter"}])"},
        {"races.json", R"([{"Name": "Elf", "AutomaticFeats": [{"Name": "Alertness"}]}])"},
    };
    TWorld w;
    // No entry defines the feat Alertness; with true the import creates it instead of reporting
    // it.
    ASSERT_TRUE(ImportCampaignText(files, w, true).empty());
    TBaseFeat* alertness = w.FindFeat("Alertness");
    ASSERT_NE(alertness, nullptr);
    // The new feat takes its group from CurrentGroup in campaign.json, so that value must be known
    // by the time the feat is made.
    EXPECT_EQ(alertness->Group, 1);
    EXPECT_EQ(w.FindRace("Elf")->AutomaticFeats[0], alertness);
    // As the campaign file's lookup does: a new feat is selectable by every class.
    EXPECT_TRUE(w.FindClass("Fighter")->SelectableFeats.Contains(alertness));
}

TEST(CampaignText, FolderErrors) {
    TTempFolder folder("campaign_text");
    TWorld w;
    std::vector<TCampaignTextError> errors = ReadCampaignText(folder.Path / "missing", w, false);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Text(), (folder.Path / "missing").string() + ": no such folder");

    // Each temporary stream closes its file at the end of its statement, before the folder is
    // read. An unknown .json name is reported, while a file with another extension is passed over.
    std::ofstream(folder.Path / "feat.json") << "[]";
    std::ofstream(folder.Path / "notes.txt") << "not JSON, not a concern";
    std::ofstream(folder.Path / "feats.json") << R"([{"Name": "Dodge", "Tga": 1}])";
    TWorld w2;
    std::vector<std::string> got;
    for (const TCampaignTextError& e : ReadCampaignText(folder.Path, w2, false))
        got.push_back(e.Text());
    EXPECT_EQ(got, (std::vector<std::string>{"feat.json: not a campaign file (a misspelt name?)",
                                             "feats.json: /0/Tga: unknown key"}));
}

TEST(CampaignText, WrittenFolderReadsBack) {
    TTempFolder folder("campaign_text_write");
    TWorld w;
    BuildEverything(w);
    const std::string before = SavedBytes(w);
    WriteCampaignText(w, folder.Path / "out");
    TWorld back;
    const std::vector<TCampaignTextError> errors = ReadCampaignText(folder.Path / "out", back, false);
    ASSERT_TRUE(errors.empty()) << errors.front().Text();
    EXPECT_TRUE(SavedBytes(back) == before);
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path / "out")) {
        EXPECT_EQ(entry.path().extension(), ".json") << entry.path(); // no temporary files left behind
        ++files;
    }
    // One file for each kind of object (languages, skills, feats, weapons, classes, races, spells,
    // domains, items) plus campaign.json.
    EXPECT_EQ(files, 10u);
}

} // namespace

// The fuzzer's seeds and every input it found failing import or list errors; what imports exports to
// text that imports again to the same text.
TEST(CampaignText, FuzzerSeedsImportOrListErrors) {
    int files = 0, imported = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(VESSMARK_TEST_DATA) / "campaign_text")) {
        const TCampaignTextFiles input = SplitCampaignTextInput(ReadBytes(entry.path()));
        for (bool allowDangling : {false, true}) {
            TWorld world;
            if (!ImportCampaignText(input, world, allowDangling).empty()) continue;
            ++imported;
            const TCampaignTextFiles text = ExportCampaignText(world);
            TWorld again;
            // The second import is strict even when the first allowed dangling names: the first
            // has turned them into real objects, and the export must list those.
            EXPECT_TRUE(ImportCampaignText(text, again, false).empty()) << entry.path();
            EXPECT_TRUE(ExportCampaignText(again) == text) << entry.path();
        }
        ++files;
    }
    // Without these floors an empty folder would pass, since the loop would check nothing. The
    // imported count covers both modes, so an input that is clean in each counts twice and two of
    // them reach 4.
    EXPECT_GE(files, 3);
    EXPECT_GE(imported, 4); // the good seeds, with and without dangling names allowed
}
