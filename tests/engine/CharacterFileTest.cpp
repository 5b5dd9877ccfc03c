/*
 * Saves characters to files and reads them back, checking what a good file restores and what a bad
 * one leaves alone. The fixture writes two small campaigns into a temporary folder, then registers
 * that folder and a scripted user interface globally until the test ends. A typical test loads a
 * campaign, fills and saves a character, perhaps alters the bytes, and loads the result into
 * another character. Characters are compared by their serialised bytes, campaigns by name,
 * contents or saved file. A refused load returns false with one message, while a damaged file
 * throws EStreamError.
 */
#include <filesystem>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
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
#include "persistence/FileBytes.h"
#include "support/Campaign.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace testcampaign;

namespace {
// A campaign file in a campaigns folder of its own, and characters saved beside it.
struct CharacterFileTest : testing::Test {
    TTempFolder temp{"vessmark_character_file"};
    // Members are initialised in declaration order, so temp must stay above dir, and dir above
    // campaigns.
    fs::path dir = temp.Path;
    fs::path campaigns = dir / "campaigns";
    TScriptedUserInterface ui;
    // Starts empty; a test has to load one of the campaign files before it can use Build with this
    // world.
    TWorld world;

    void SetUp() override {
        fs::create_directories(campaigns);
        SetCampaignsFolder(campaigns);
        SetUserInterface(&ui);
        // The campaigns are made in a world that ends with SetUp, so tests can reach this data
        // only through the files.
        TWorld source;
        AddRace(source, "Elf")->AutomaticLanguages.Add(source.FindOrCreateLanguage("Elven"));
        TBaseClass* wizard = AddClass(source, "Wizard", 4, Bab::Half, GoodWill, 2);
        SetSpellsPerDay(*wizard, FullCasterSpells);
        TClassAbility* familiar = wizard->Levels(1).NewAbility();
        familiar->SetName("Familiar");
        familiar->Optional = true;
        wizard->Levels(1).ClassAbilities.Add(familiar);
        AddClass(source, "Fighter", 10, Bab::Full, GoodFort, 2);
        source.FindOrCreateSpell("Fireball");
        source.FindOrCreateFeat("Dodge");
        source.FindOrCreateFeat("Weapon Focus");
        source.FindOrCreateSkill("Spellcraft");
        source.FindOrCreateLanguage("Draconic");
        // The price of 15 is what the round-trip test expects on the character's own copy of the
        // sword.
        source.FindOrCreateItem("Longsword")->Price.Gold = 15;
        source.CampaignName = "Realm";
        source.SaveToFile(campaigns / "realm.vw3");
        // Both files hold the same objects and differ in CampaignName, which is how a test tells
        // which of the two is open.
        source.CampaignName = "Other";
        source.SaveToFile(campaigns / "other.vw3");
    }
    // The registered pointer refers to the fixture's own ui member, so it has to be cleared before
    // the fixture is destroyed.
    void TearDown() override {
        SetUserInterface(nullptr);
        SetCampaignsFolder({});
    }

    // Serialises in memory, giving one string that covers everything saved, so two characters can
    // be compared without listing their fields.
    static std::string Bytes(TCharacter& c) {
        TDNDStream s;
        c.SaveToStream(s);
        return s.Bytes();
    }
    // Binary mode keeps the bytes exact on Windows, where text mode would rewrite line ends. The
    // unnamed stream closes at the end of its statement, so the file is complete when the path is
    // returned.
    fs::path Write(const std::string& name, const std::string& bytes) {
        fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    // A character with something in every field, built against `w`.
    void Build(TCharacter& c, TWorld& w) {
        // An absolute path outside the temporary folder. Loading must take just its last part,
        // realm.vw3, and look for that in the campaigns folder.
        c.CampaignFile = "C:\\Program Files\\Vessmark\\campaigns\\realm.vw3";
        c.SetName("Mialee");
        c.SetRace(w.FindOrCreateRace("Elf"));
        TTrainedClass* wiz = c.AddClass(w.FindOrCreateClass("Wizard"));
        wiz->SetLevel(3);
        // Rolls are indexed by class level and entry 0 is a filler, so level 2 rolled 2, which the
        // round-trip test reads back as HitPointRolls[2].
        wiz->HitPointRolls = {0, 4, 2, 3};
        // The constructor puts the new object into the list it is given, which is why nothing here
        // adds it and later code finds it at TrainedSkills[0].
        auto* skill = new TTrainedSkill(w.FindOrCreateSkill("Spellcraft"), &wiz->TrainedSkills);
        skill->Ranks = 6;
        auto* spell = new TTrainedSpell(w.FindOrCreateSpell("Fireball"), &wiz->KnownSpells);
        // The number test finds this level by searching the file for the eight bytes of the double
        // 3.0. Another 3.0 stored anywhere in this character would make that search ambiguous and
        // fail the test.
        spell->SpellLevel = 3;
        auto* bonus = new TTrainedFeat(w.FindOrCreateFeat("Weapon Focus"), &wiz->BonusFeats);
        bonus->Parameter = "dagger";
        bonus->LevelTag = 1;
        // Takes the optional ability from the campaign itself, so `w` must have been loaded from
        // one of SetUp's files. In an empty world the class would be created without abilities and
        // index 0 would not exist.
        wiz->ChosenAbilities.Add(w.FindOrCreateClass("Wizard")->Levels(1).ClassAbilities[0]);
        wiz->AdvancedClassName = "x";
        c.AddClass(w.FindOrCreateClass("Fighter"))->SetLevel(1);
        c.BaseValues.Abilities.SetIntBase(17);
        c.BaseValues.AutomaticLanguages.Add(w.FindOrCreateLanguage("Draconic"));
        c.Alignment = 16;
        c.AbilityIncrease[1] = 3;
        new TTrainedFeat(w.FindOrCreateFeat("Dodge"), &c.Feats);
        c.SpecialistSchool = "Evocation";
        c.ProhibitedSchool = "Enchantment, Illusion";
        c.Domain1 = "Sun";
        c.Domain2 = "War";
        c.PersonalityTraits = "curious\r\nbold";
        c.History = "born in a tower";
        // The lone byte E9 is not valid UTF-8, so this text survives only if strings are stored
        // byte for byte.
        c.Goals = "\xE9tudes";
        c.Gender = 1;
        c.RollMethod = 7;
        auto* sword = new TDNDItem();
        sword->CopyFrom(*w.FindOrCreateItem("Longsword"));
        c.CombatKits[0].Add(sword);
        auto* gear = new TDNDItem();
        gear->SetName("Cloak");
        gear->SavingThrows.SetWillMisc(1);
        c.EquippedGear.Add(gear);
        c.Money.Gold = 12;
        c.Money.Copper = 3;
        // The totals are part of the saved bytes, so they are brought up to date before a test
        // saves or compares them.
        c.Recalculate();
    }
};
} // namespace

TEST_F(CharacterFileTest, ACharacterSavedAndLoadedIsTheSame) {
    ASSERT_TRUE(world.LoadFromFile(campaigns / "realm.vw3"));
    TCharacter original(world);
    Build(original, world);
    const fs::path file = dir / "mialee.vm5";
    original.SaveToFile(file);

    // This world is empty, so the load has to find and open the campaign by itself before it can
    // resolve any name.
    TWorld other;
    TCharacter loaded(other);
    int changes = 0;
    loaded.OnChange = [&] { ++changes; };
    ASSERT_TRUE(loaded.LoadFromFile(file));
    EXPECT_GT(changes, 0);
    EXPECT_EQ(other.FileName, (campaigns / "realm.vw3").string()); // found by its file-name part
    EXPECT_EQ(other.CampaignName, "Realm");
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both binary strings.
    EXPECT_TRUE(Bytes(loaded) == Bytes(original));
    // Compares addresses: the race must be the very object held by the campaign that was loaded,
    // not a copy with the same name.
    EXPECT_EQ(loaded.Race, other.FindOrCreateRace("Elf"));
    EXPECT_EQ(loaded.Classes[0]->HitPointRolls[2], 2);
    EXPECT_EQ(loaded.Classes[0]->KnownSpells[0]->BaseSpell, other.FindOrCreateSpell("Fireball"));
    EXPECT_EQ(loaded.CombatKits[0][0]->Price.Gold, 15);
    EXPECT_EQ(loaded.Goals, "\xE9tudes");
    EXPECT_TRUE(ui.Messages.empty());

    // Items are the character's own copies: a campaign change does not reach them.
    other.FindOrCreateItem("Longsword")->Price.Gold = 99;
    EXPECT_EQ(loaded.CombatKits[0][0]->Price.Gold, 15);
}

TEST_F(CharacterFileTest, AnEmptyCharacterRoundTripsWithoutCreatingARaceAndCarriesFiveIncreases) {
    ASSERT_TRUE(world.LoadFromFile(campaigns / "realm.vw3"));
    TCharacter c(world);
    c.Reset();
    c.CampaignFile = "realm.vw3";
    const fs::path file = dir / "empty.vm5";
    c.SaveToFile(file);
    const int32_t races = world.Races.Count();

    // After the header: campaign name, the totals' record, two empty names, no classes, the base
    // values' record, the alignment, then the count 5 and five -1.
    TDNDStream prefix;
    prefix.WriteString(TCharacter::Magic);
    prefix.WriteString("realm.vw3");
    // The qualified call writes just the base class's record; a plain SaveToStream would write the
    // whole character.
    c.TAffected::SaveToStream(prefix);
    prefix.WriteString("");
    prefix.WriteString("");
    prefix.WriteInteger(0);
    c.BaseValues.SaveToStream(prefix);
    prefix.WriteInteger(0);
    const std::string bytes = ReadFileBytes(file);
    ASSERT_EQ(bytes.substr(0, prefix.Bytes().size()), prefix.Bytes());
    // Six 32-bit integers make the 24 bytes: the count 5 and then five times -1. Hex keeps a
    // failure readable.
    EXPECT_EQ(ToHex(bytes.substr(prefix.Bytes().size(), 24)),
              ToHex(I32(5) + I32(-1) + I32(-1) + I32(-1) + I32(-1) + I32(-1)));

    TCharacter back(world);
    ASSERT_TRUE(back.LoadFromFile(file));
    EXPECT_EQ(back.Race, nullptr);
    // The empty race name must be read as no race, not passed on to a lookup that would create a
    // nameless one.
    EXPECT_EQ(world.Races.Count(), races);
    EXPECT_TRUE(Bytes(back) == Bytes(c));
}

TEST_F(CharacterFileTest, TheNamedCampaignIsLoadedOnceAndAnEmptyNameMeansTheCoreRules) {
    ASSERT_TRUE(world.LoadFromFile(campaigns / "other.vw3"));
    int loads = 0;
    // Set after the first campaign is open, so that load is not counted. The first read switches
    // from Other to Realm and counts 1; the second finds Realm already open and adds nothing.
    world.OnLoaded = [&](TWorld&) { ++loads; };
    TCharacter c(world);
    Build(c, world);
    c.SaveToFile(dir / "a.vm5");
    TCharacter reader(world);
    ASSERT_TRUE(reader.LoadFromFile(dir / "a.vm5"));
    EXPECT_EQ(world.CampaignName, "Realm");
    ASSERT_TRUE(reader.LoadFromFile(dir / "a.vm5"));
    EXPECT_EQ(loads, 1);

    // An empty campaign name stands for the core rules file.
    c.CampaignFile = "  ";
    c.SaveToFile(dir / "b.vm5");
    ui.Messages.clear();
    EXPECT_FALSE(reader.LoadFromFile(dir / "b.vm5"));
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0],
              "Cannot find " + (campaigns / "corerules.vw3").string() +
                  ". I need this campaign file to correctly load this character. Please locate "
                  "the file and place it at the specified location.");
}

TEST_F(CharacterFileTest, RefusedAndBrokenFilesLeaveCharacterAndCampaignAsTheyWere) {
    // The saved character names realm.vw3 while Other is open, so a failed load that had already
    // switched campaigns would show in CampaignName.
    ASSERT_TRUE(world.LoadFromFile(campaigns / "other.vw3"));
    TCharacter source(world);
    Build(source, world);
    source.SaveToFile(dir / "good.vm5");
    const std::string good = ReadFileBytes(dir / "good.vm5");
    // Two 4-byte string lengths, the 26-byte header text and the 45-byte path give 79. This must
    // be computed before CampaignFile changes below, because `good` holds the old path.
    const size_t body = 4 + 26 + 4 + source.CampaignFile.size(); // header and campaign name
    source.CampaignFile = "missing.vw3";
    source.SaveToFile(dir / "missing.vm5");

    TCharacter open(world);
    open.SetName("Open one");
    open.SetRace(world.FindOrCreateRace("Elf"));
    open.Recalculate();
    const std::string before = Bytes(open);
    // Run after each failed load, with `what` naming the attempt that did the damage.
    auto unchanged = [&](const std::string& what) {
        EXPECT_TRUE(Bytes(open) == before) << what;
        EXPECT_EQ(world.CampaignName, "Other") << what;
    };

    // Refused with a message.
    struct Refusal {
        fs::path file;
        std::string message;
    } refusals[] = {
        {Write("text.vm5", "just some text"), "Not a valid Character file."},
        {campaigns / "realm.vw3", "Not a valid Character file."},
        {Write("empty.vm5", ""), "Not a valid Character file."},
        {dir / "missing.vm5", "Cannot find " + (campaigns / "missing.vw3").string()},
    };
    for (const Refusal& r : refusals) {
        ui.Messages.clear();
        EXPECT_FALSE(open.LoadFromFile(r.file)) << r.file;
        ASSERT_EQ(ui.Messages.size(), 1u) << r.file;
        // Only the beginning is compared, because the missing-campaign message continues with
        // advice to the user.
        EXPECT_EQ(ui.Messages[0].substr(0, r.message.size()), r.message);
        unchanged(r.file.string());
    }

    // Broken: truncated anywhere after the campaign name, or holding absurd counts.
    std::vector<std::string> broken;
    // The first cut, at byte 79, leaves nothing after the campaign name; later ones move on by 23
    // bytes to end inside many different fields.
    for (size_t cut = body; cut < good.size(); cut += 23)
        broken.push_back(good.substr(0, cut));
    // Steps of 23 may miss the very end, so the loss of just the last byte is tried separately.
    broken.push_back(good.substr(0, good.size() - 1));
    std::string absurd = good;
    // Claims a name of 2147483647 bytes, which must end in a stream error instead of an attempt to
    // read that much.
    absurd.replace(body + 16, 4, I32(0x7FFFFFFF)); // the length of the character's name
    broken.push_back(absurd);
    for (const std::string& bytes : broken) {
        EXPECT_THROW(open.LoadFromFile(Write("broken.vm5", bytes)), EStreamError) << bytes.size();
        unchanged("broken at " + std::to_string(bytes.size()));
    }
    // A file that does not exist throws, unlike an empty one, which is refused with a message.
    EXPECT_THROW(open.LoadFromFile(dir / "absent.vm5"), EStreamError);
}

// A number the rules turn into a whole number must be one: a spell level or ranks that are not
// finite, or beyond the int32 range, make the file broken, named in the error.
TEST_F(CharacterFileTest, NumbersTheRulesCannotUseMakeTheFileBroken) {
    ASSERT_TRUE(world.LoadFromFile(campaigns / "realm.vw3"));
    TCharacter source(world);
    Build(source, world); // Fireball known at spell level 3
    // Replaces Build's 6 with a value whose eight bytes occur once in the file, so the ranks can
    // be found by searching.
    source.Classes[0]->TrainedSkills[0]->Ranks = 5.5;
    source.SaveToFile(dir / "good.vm5");
    const std::string good = ReadFileBytes(dir / "good.vm5");
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    const struct {
        // Selects the field to damage: 3 is the spell level and 5.5 the skill ranks.
        double Stored;
        // 2147483648.0 is one above the largest int32, 2147483647, so the upper limit is tested
        // right at its edge.
        double Written;
        const char* Error;
    } cases[] = {
        {3, nan, "number that is not finite"},
        {3, inf, "number that is not finite"},
        {3, 1e214, "spell level 1e+214 out of range"},
        {3, -3e9, "spell level -3e+09 out of range"},
        {5.5, -inf, "number that is not finite"},
        {5.5, 2147483648.0, "skill ranks 2.14748e+09 out of range"},
    };
    TCharacter open(world);
    open.SetName("Open one");
    const std::string before = Bytes(open);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Stored) + " as " + std::to_string(c.Written));
        std::string bytes = good;
        const size_t at = bytes.find(F64(c.Stored));
        ASSERT_NE(at, std::string::npos);
        // With a second match, `at` might point to some other field, and the expected error and
        // offset would mean nothing.
        ASSERT_EQ(bytes.find(F64(c.Stored), at + 1), std::string::npos) << "the number is not unique";
        // Both doubles take eight bytes, so every later field keeps its offset and the changed
        // number is the file's only fault.
        bytes.replace(at, 8, F64(c.Written));
        EXPECT_THROW_CONTAINING(open.LoadFromFile(Write("numbers.vm5", bytes)), EStreamError,
                                "numbers.vm5: " + std::string(c.Error) + " at byte " + std::to_string(at));
        EXPECT_TRUE(Bytes(open) == before);
    }
    // The largest whole numbers still load.
    for (const auto& [stored, written] : {std::pair{3.0, 2147483647.0}, std::pair{5.5, -2147483648.0}}) {
        std::string bytes = good;
        // Needs no check of the search, since the loop above has already shown that both numbers
        // occur exactly once. Both int32 limits are exact as doubles and count as inside the
        // range.
        bytes.replace(bytes.find(F64(stored)), 8, F64(written));
        EXPECT_TRUE(open.LoadFromFile(Write("numbers.vm5", bytes))) << written;
    }
}

namespace {
// The names in every list of a campaign, and the feats each class offers.
std::vector<std::string> Contents(const TWorld& w) {
    std::vector<std::string> names;
    auto add = [&](const char* kind, const auto& list) {
        for (const auto* object : list)
            names.push_back(std::string(kind) + ":" + object->GetName());
    };
    add("race", w.Races), add("class", w.Classes), add("skill", w.Skills), add("feat", w.Feats);
    add("language", w.Languages), add("spell", w.Spells), add("domain", w.Domains);
    add("weapon", w.Weapons), add("item", w.Items);
    for (const TBaseClass* cls : w.Classes)
        add(("offers " + cls->GetName()).c_str(), cls->SelectableFeats);
    return names;
}
} // namespace

// A character built in a richer campaign names objects the open one lacks. A file of it that fails
// part-way leaves the open campaign exactly as it was; one that loads adds the names, as before.
TEST_F(CharacterFileTest, AFailedLoadAddsNothingToTheOpenCampaign) {
    // The extra names below are added to this world in memory only; realm.vw3 on disk never
    // receives them.
    TWorld foreign;
    ASSERT_TRUE(foreign.LoadFromFile(campaigns / "realm.vw3"));
    TCharacter hero(foreign);
    hero.CampaignFile = "realm.vw3";
    hero.SetRace(foreign.FindOrCreateRace("Dragonborn"));
    TTrainedClass* warlock = hero.AddClass(foreign.FindOrCreateClass("Warlock"));
    warlock->SetLevel(2);
    (new TTrainedSkill(foreign.FindOrCreateSkill("Arcana"), &warlock->TrainedSkills))->Ranks = 5;
    new TTrainedFeat(foreign.FindOrCreateFeat("Pact Boon"), &warlock->BonusFeats);
    (new TTrainedSpell(foreign.FindOrCreateSpell("Eldritch Blast"), &warlock->KnownSpells))->SpellLevel = 1;
    new TTrainedFeat(foreign.FindOrCreateFeat("Alert"), &hero.Feats);
    auto* rod = new TDNDItem();
    rod->SetName("Rod of the Pact");
    // This feat is named only by the item, so it covers names reached through a nested object.
    rod->AutomaticFeats.AddFeat(foreign.FindOrCreateFeat("Blind-Fight"));
    hero.Inventory.Add(rod);
    hero.Money.Gold = 40;
    hero.SaveToFile(dir / "hero.vm5");
    const std::string good = ReadFileBytes(dir / "hero.vm5");
    const std::string campaignBytes = ReadFileBytes(campaigns / "realm.vw3");

    ASSERT_TRUE(world.LoadFromFile(campaigns / "realm.vw3"));
    const std::vector<std::string> before = Contents(world);
    // Gives a cut two bytes past the first occurrence of a name: "Warlock" found at p ends the
    // file at p + 9. The name is whole, so a loader that added names while reading would already
    // have added it.
    auto after = [&](const std::string& name) { return good.find(name) + name.size() + 2; };
    const struct {
        const char* where;
        size_t cut;
    } cases[] = {
        {"in the class list", after("Warlock")}, {"in a trained feat", after("Pact Boon")},
        {"in a spell", after("Eldritch Blast")}, {"in a chosen feat", after("Alert")},
        {"in an item", after("Blind-Fight")},    {"in the money", good.size() - 6},
    };
    for (const auto& c : cases) {
        TCharacter open(world);
        EXPECT_THROW(open.LoadFromFile(Write("broken.vm5", good.substr(0, c.cut))), EStreamError) << c.where;
        EXPECT_EQ(Contents(world), before) << c.where;
        // Equal names could hide other changes, so the campaign is also saved again and compared
        // with the original file byte for byte.
        world.SaveToFile(dir / "saved.vw3");
        EXPECT_TRUE(ReadFileBytes(dir / "saved.vw3") == campaignBytes) << c.where;
    }

    TCharacter loaded(world);
    ASSERT_TRUE(loaded.LoadFromFile(dir / "hero.vm5"));
    // The complete file does add its names, and the new feat Alert is then also offered by Wizard,
    // a class the campaign already had.
    const std::vector<std::string> contents = Contents(world);
    for (const char* name : {"race:Dragonborn", "class:Warlock", "skill:Arcana", "feat:Pact Boon",
                             "feat:Alert", "feat:Blind-Fight", "spell:Eldritch Blast", "offers Wizard:Alert"})
        EXPECT_NE(std::find(contents.begin(), contents.end(), name), contents.end()) << name;
    EXPECT_EQ(loaded.Race, world.FindRace("Dragonborn"));
    EXPECT_EQ(loaded.Classes[0]->BaseClass, world.FindClass("Warlock"));
}
