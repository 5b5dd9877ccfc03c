// vessmark-cli run as a process on campaign and character files written here.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"
#include "support/Campaign.h"
#include "support/CheckCases.h"

// Passed on by Spawn, so the tool runs with the environment of the test process.
extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Code stays -1 when the tool could not be started and is 128 plus the signal number when a signal
// ended it, so neither can pass for the exit codes 0, 1 and 2 the tests expect. Out stays empty
// when standard output went to something other than a regular file.
struct TResult {
    int Code = -1;
    std::string Out, Err;
};

// Reads in binary mode so that comparisons see the exact bytes. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so a tool
// started afterwards reads complete content.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Line ends are dropped and a final newline adds no empty entry: "a\nb\n" gives two lines. A last
// line without a newline counts too, so the single-line checks on stderr do not depend on it.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// "Aldéric" in the files' code page and as the tool prints it.
const std::string HeroAnsi = "Ald\xE9ric";
// The accented letter is one byte, E9, in the files and two bytes, C3 A9, in the output, so a name
// passed through unconverted fails the comparison.
const std::string HeroUtf8 = "Ald\xC3\xA9ric";

// One folder per test process (CTest runs the tests in parallel): a campaigns folder with the test
// campaign, and character files.
class Cli : public testing::Test {
protected:
    // Set in SetUpTestSuite, so it must not be used before that runs. The tests of one process
    // share the folder, and files they add stay until the suite ends; a new test should pick file
    // names of its own.
    static inline fs::path Dir;
    static fs::path Campaigns() { return Dir / "campaigns"; }

    // Runs once, before the first test. One world serves the campaign file and every character
    // saved from it here, so the names stored in the character files are found again when the tool
    // loads the campaign.
    static void SetUpTestSuite() {
        Dir = fs::path(testing::TempDir()) / ("vessmark_cli_test_" + std::to_string(getpid()));
        // Process ids are reused, so a folder left by an aborted run could be in the way.
        fs::remove_all(Dir);
        fs::create_directories(Campaigns());

        TWorld w;
        BuildCampaign(w);
        w.SaveToFile(Campaigns() / "clitest-realm.vw3");
        {
            // The block ends the hero's life before the other characters are built on the same
            // world.
            TCharacter hero(w);
            BuildHero(w, hero);
            hero.SaveToFile(Dir / "hero.vm5");
        }
        // Nothing beyond the reset state: no race, no class. The show, check and sheet tests use
        // it for their empty and refused cases.
        SaveCharacter(w, "blank.vm5", [](TCharacter&) {});
        SaveCharacter(w, "classless.vm5", [&](TCharacter& c) { c.Race = w.FindOrCreateRace("Human"); });
        SaveCharacter(w, "fighter.vm5", [&](TCharacter& c) { BuildFighter(w, c); });
        // Effective level 20: the race counts one level.
        SaveCharacter(w, "veteran.vm5", [&](TCharacter& c) {
            c.Race = w.FindOrCreateRace("High elf");
            Take(w, c, "Fighter", 19);
        });
        SaveCharacter(w, "apprentice.vm5", [&](TCharacter& c) {
            c.Race = w.FindOrCreateRace("Human");
            Take(w, c, "Wizard", 1);
            // Intelligence 15 gives a modifier of +2, enough for bonus spells of levels 1 and 2
            // and for save DCs that start at 12.
            c.BaseValues.Abilities.SetIntBase(15);
        });
        // Strength past what the load table can carry: its loads leave the integer range.
        SaveCharacter(w, "titan.vm5", [&](TCharacter& c) {
            c.Race = w.FindOrCreateRace("Human");
            Take(w, c, "Fighter", 1);
            c.BaseValues.Abilities.SetStrBase(200);
        });
        // Its one feat slot is spent.
        SaveCharacter(w, "scholar.vm5", [&](TCharacter& c) {
            c.Race = w.FindOrCreateRace("Human");
            Take(w, c, "Wizard", 1);
            // The feat is handed the list it belongs to and enters it by itself, which is why the
            // pointer is not kept.
            new TTrainedFeat(w.FindOrCreateFeat("Dodge"), &c.Feats);
        });
    }
    static void TearDownTestSuite() { fs::remove_all(Dir); }

    // Builds the campaign that the expected numbers and messages of this suite rest on.
    // CampaignInfoCountsEveryKind checks the number of objects of each kind, so one more race,
    // feat or weapon here changes that test as well.
    static void BuildCampaign(TWorld& w) {
        using namespace testcampaign;
        w.CampaignName = "Realm of the \x80uro"; // the euro sign, 0x80 in the code page
        w.Author = "GM";
        w.Email = "gm@example.org";
        w.Url = "http://example.org";
        w.ResourceGroups = {"Core", "House rules"};
        w.FindOrCreateLanguage("Common");
        w.FindOrCreateLanguage("Draconic");
        w.FindOrCreateLanguage("Elven");
        TBaseRace* elf = AddRace(w, "High elf");
        // The hero's scores show these: Dex 12 becomes 14 and Con 13 becomes 11. The level
        // adjustment makes the character level 6 an effective level 7.
        elf->Abilities.SetDexBase(2);
        elf->Abilities.SetConBase(-2);
        elf->LevelAdjustment = 1;
        elf->AutomaticLanguages.Add(w.FindOrCreateLanguage("Common"));
        AddRace(w, "Human");
        // Classes before feats: a new feat becomes selectable for every class there is.
        TBaseClass* fighter = AddClass(w, "Fighter", 10, Bab::Full, GoodFort, 2);
        TBaseClass* wizard = AddClass(w, "Wizard", 4, Bab::Half, GoodWill, 2);
        // Abilities are numbered Str, Dex, Con, Int, Wis, Cha from 0, so 3 is Intelligence.
        wizard->CastingAbility = 3;
        SetSpellsPerDay(*wizard, FullCasterSpells);
        // Neither is checked again for a class the character has.
        wizard->MaxClassLevels = 2;
        wizard->AllowedRaces = "Human";
        TBaseClass* duelist = AddClass(w, "Duelist", 10, Bab::Full, GoodRef, 4);
        // The script line becomes a refusal: the hero's second wizard level offers spells of
        // levels 0 and 1, not 3.
        AddClass(w, "Archmage", 4, Bab::Half, GoodWill, 2)->PrestigeScript = {"arcane 3"};
        // The text after the first word is a condition the program cannot decide. The check prints
        // it and goes on as if it was accepted, unless --decline is given.
        AddClass(w, "Guild Thief", 6, Bab::ThreeQuarter, GoodRef, 6)->PrestigeScript = {
            "Special Only members of the thieves' guild may take this class."};
        // A bonus caster level needs a spellcasting class to go to. The fighter has none and is
        // refused, while the hero's wizard levels make the class available.
        AddClass(w, "Loremaster", 4, Bab::Half, GoodWill, 4)->Levels(1).OtherPoints.SetBonusCasterLevels(1);
        TBaseSkill* tumble = w.FindOrCreateSkill("Tumble");
        tumble->KeyAbility = 1;
        TBaseSkill* jump = w.FindOrCreateSkill("Jump");
        jump->KeyAbility = 0;
        fighter->ClassSkills.Add(jump);
        // The fighter's Tumble is cross-class, so its maximum is half that of Jump: 3.0 against
        // 6.0 at level 3.
        fighter->CrossClassSkills.Add(tumble);
        TBaseFeat* dodge = w.FindOrCreateFeat("Dodge");
        // The feat takes a weapon the character is proficient with as its parameter. The fighter's
        // automatic weapons below are the source, so a wizard alone has nothing to choose.
        w.FindOrCreateFeat("Weapon Focus")->Options = TBaseFeat::WeaponProficiencies;
        w.FindOrCreateFeat("Mobility")->Prerequisites().AutomaticFeats.AddFeat(dodge);
        // Granted by the race, so a high elf cannot take it as a chosen feat.
        elf->AutomaticFeats.AddFeat(w.FindOrCreateFeat("Alertness"));
        // The fighter in the check test has Dex 15 and passes this one; its refusal therefore
        // lists just the attack bonus and Dodge.
        duelist->Prerequisites().Abilities.SetDexBase(13);
        duelist->Prerequisites().OtherPoints.SetToHit(0, 6);
        duelist->Prerequisites().AutomaticFeats.AddFeat(dodge);
        w.FindOrCreateSpell("Fireball");
        // The empty name makes a domain too, and campaign info counts three.
        for (const char* domain : {"", "War", "Sun"})
            w.FindOrCreateDomain(domain);
        for (const char* weapon : {"Longsword", "Dagger"})
            fighter->AutomaticWeapons.Add(w.FindOrCreateWeapon(weapon));
        w.FindOrCreateItem("Rope")->Weight = 10;
    }

    // The item is in the list before it is filled in; the returned pointer is for setting its
    // fields.
    static TDNDItem* Item(TItemList& list, const std::string& name) {
        auto* item = new TDNDItem();
        item->SetName(name);
        list.Add(item);
        return item;
    }

    // These fields become the weapon texts of the tests: one die of 8 is 1d8, the range from 19
    // with multiplier 2 is 19-20/x2, and size 4 is printed as Medium-size.
    static void Longsword(TDNDItem& item) {
        item.WeaponProficiency = "Longsword";
        item.DamageDice = 1;
        item.DamageDie = 8;
        item.CritMultiplier = 2;
        item.CriticalRange = 19;
        item.Weight = 4;
        item.ItemSize = 4;
    }

    // Adds a class and then sets its level. Hit point rolls are not filled in here, so a character
    // whose hit points are compared must set them afterwards.
    static TTrainedClass* Take(TWorld& w, TCharacter& c, const char* name, int32_t level) {
        TTrainedClass* cls = c.AddClass(w.FindOrCreateClass(name));
        cls->SetLevel(level);
        return cls;
    }

    static void SaveCharacter(TWorld& w, const char* file, const std::function<void(TCharacter&)>& build) {
        TCharacter c(w);
        // The reset comes first, so that the campaign file name and what build sets are not wiped.
        // The name has no folder; the tool looks for it in the one given by --campaign-dir.
        c.Reset();
        c.CampaignFile = "clitest-realm.vw3";
        build(c);
        c.SaveToFile(Dir / file);
    }

    // A human fighter 3 whose derived numbers are worked out by hand in the test.
    static void BuildFighter(TWorld& w, TCharacter& c) {
        c.SetName("Brand");
        c.Race = w.FindOrCreateRace("Human");
        TTrainedClass* fighter = Take(w, c, "Fighter", 3);
        // Rolls are indexed by class level and entry 0 is a filler that is not shown: the output
        // lists 10, 7, 4, a total of 21.
        fighter->HitPointRolls = {0, 10, 7, 4};
        const int32_t bases[6] = {16, 15, 14, 10, 12, 8};
        for (int32_t i = 0; i < 6; ++i)
            c.BaseValues.Abilities.SetBase(i, bases[i]);
        (new TTrainedSkill(w.FindOrCreateSkill("Jump"), &fighter->TrainedSkills))->Ranks = 6;
        auto* tumble = new TTrainedSkill(w.FindOrCreateSkill("Tumble"), &fighter->TrainedSkills);
        // For a cross-class skill this counts points, two to a rank: 2 points give 1 rank, and
        // with Dex +2 the total is 3.0. Jump has 6 ranks and Str +3, so 9.0. The points spent are
        // 6 + 2 = 8 of 12.
        tumble->Ranks = 2;
        tumble->CrossClass = true;
        // Kit 0 is the primary combat kit. Its first weapon is shown as the main hand and the
        // second as the off hand, so the order of these two items matters.
        Longsword(*Item(c.CombatKits[0], "Longsword"));
        TDNDItem* dagger = Item(c.CombatKits[0], "Dagger");
        dagger->WeaponProficiency = "Dagger";
        // The light flag counts in the two-weapon penalties the test expects; the range flag and
        // the increment give the dagger its range text of 10.
        dagger->Flags = TDNDItem::LightWeapon | TDNDItem::RangeWeapon | TDNDItem::ThrownWeapon;
        dagger->DamageDice = 1;
        dagger->DamageDie = 4;
        dagger->CritMultiplier = 2;
        dagger->CriticalRange = 19;
        dagger->RangeIncrement = 10;
        dagger->Weight = 1;
        dagger->ItemSize = 3;
        TDNDItem* armor = Item(c.EquippedGear, "Banded mail");
        armor->ItemType = 1;
        armor->ArmorFeat = "Armor Proficiency (Heavy)";
        // Heavy armor of this material is what yields the damage reduction 3/-- in the output and
        // on the sheet.
        armor->Material = 2; // adamantine
        // The cap lowers the Dex bonus of 2 to 1, so the armor class is 10 + 6 + 1 = 17. The speed
        // penalty for a base of 30 gives 20.
        armor->MaxDexBonus = 1;
        armor->SpeedPenalty30 = -10;
        armor->SpeedPenalty20 = -5;
        armor->OtherPoints.SetNonStackingAC(0, 6);
    }

    static void BuildHero(TWorld& w, TCharacter& c) {
        c.Reset();
        // A full path from another system. The tool must still find the campaign by its last part
        // in the folder given on the command line.
        c.CampaignFile = "C:\\Program Files\\Vessmark\\campaigns\\clitest-realm.vw3";
        c.SetName(HeroAnsi);
        c.Race = w.FindOrCreateRace("High elf");
        c.Alignment = 32; // Neutral
        c.Gender = 1;
        TTrainedClass* fighter = c.AddClass(w.FindOrCreateClass("Fighter"));
        fighter->SetLevel(4);
        // Together with the wizard's 4 and 3 the rolls add up to 36, and Con 11 adds nothing, so
        // the hit points are 36 as well.
        fighter->HitPointRolls = {0, 10, 6, 5, 8};
        TTrainedClass* wizard = c.AddClass(w.FindOrCreateClass("Wizard"));
        wizard->SetLevel(2);
        wizard->HitPointRolls = {0, 4, 3};
        const int32_t bases[6] = {15, 12, 13, 10, 8, 14};
        for (int32_t i = 0; i < 6; ++i)
            c.BaseValues.Abilities.SetBase(i, bases[i]);
        // Index 1 is the increase that comes at level 4 and the value 0 picks Str: 15 + 1, and 4
        // from the belt, make the total of 20.
        c.AbilityIncrease[1] = 0; // Str at the 4th level
        new TTrainedFeat(w.FindOrCreateFeat("Dodge"), &c.Feats);
        (new TTrainedFeat(w.FindOrCreateFeat("Weapon Focus"), &fighter->BonusFeats))->Parameter = "Longsword";
        // A language the character has beyond those of its race; it is listed ahead of the Common
        // that the race grants.
        c.BaseValues.AutomaticLanguages.Add(w.FindOrCreateLanguage("Draconic"));
        c.Money.Platinum = 1;
        c.Money.Gold = 25;
        c.Money.Silver = 3;
        // A reset character already carries "Strike, unarmed", so the rope is the second entry of
        // the inventory.
        Item(c.Inventory, "Rope, hemp (50 ft.)");
        Longsword(*Item(c.CombatKits[0], "Longsword"));
        // Leaves kits 1 and 2 empty, which shows that empty kits are left out and that the number
        // in the label is the index.
        Item(c.CombatKits[3], "Dagger");
        // Worn gear raises the total of an ability but not its base, so Str is printed as Base 15,
        // Total 20.
        Item(c.EquippedGear, "Belt of giant strength")->Abilities.SetStrEnhancement(4);
    }

    // Runs the built tool with `args` (in `folder` when given); its output goes to files, read back
    // after it ended.
    static TResult Run(const std::vector<std::string>& args, const fs::path& folder = {}) {
        // The first entry is both the program to start and its argv[0].
        std::vector<std::string> all{VESSMARK_CLI};
        all.insert(all.end(), args.begin(), args.end());
        return Spawn(all, folder, Dir / "stdout.txt");
    }

    // The same with standard output sent to `out` (such as /dev/full) and files the tool writes held
    // to `blocks` blocks of 512 bytes (the shell's ulimit), beyond which a write fails.
    static TResult RunLimited(const std::vector<std::string>& args, const fs::path& out, int blocks = -1) {
        // With sh -c the word after the script becomes $0 and the rest $@, so arguments reach the
        // tool without being split or expanded again. The exec puts the tool in the shell's place,
        // so its exit code is the one waited for. Ignoring XFSZ is inherited through exec and
        // turns a write beyond the limit into an error the tool can report; otherwise the signal
        // would end it.
        std::vector<std::string> all{"/bin/sh", "-c",
                                     blocks < 0 ? "exec \"$0\" \"$@\""
                                                : "trap '' XFSZ; ulimit -f " + std::to_string(blocks) +
                                                      "; exec \"$0\" \"$@\"",
                                     VESSMARK_CLI};
        all.insert(all.end(), args.begin(), args.end());
        return Spawn(all, {}, out);
    }

    // Takes the arguments by value because argv needs writable pointers into strings that live
    // until the process has started. Both outputs go to files rather than pipes, so the child
    // cannot block on a full pipe while the parent is waiting for it.
    static TResult Spawn(std::vector<std::string> all, const fs::path& folder, const fs::path& out) {
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        // posix_spawn finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        const fs::path err = Dir / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // O_TRUNC removes what the previous run left in the same file, so a silent run reads back
        // as empty.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // File actions run in the order they were added, so both output paths are opened before
        // the child changes its folder.
        if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        TResult r;
        // posix_spawn returns its error as a value. Without a child there is nothing to wait for,
        // so the test is marked failed and the code stays -1.
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return r;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // A crash must not look like an ordinary failure: an abort, signal 6, gives 134.
        r.Code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // Reading /dev/full yields zero bytes without end, so nothing but a regular file is read
        // back.
        if (fs::is_regular_file(out)) r.Out = ReadFile(out);
        r.Err = ReadFile(err);
        return r;
    }

    // Names the campaign folder explicitly, since the default is the folder beside the program.
    static TResult Show(const fs::path& file, bool asJson = false) {
        std::vector<std::string> args{"character", "show", file.string(), "--campaign-dir",
                                      Campaigns().string()};
        if (asJson) args.push_back("--json");
        return Run(args);
    }
};

TEST_F(Cli, CharacterShowPrintsChoicesAndTotalsAsJson) {
    // Kept to prove at the end that showing a character leaves its file alone.
    const std::string before = ReadFile(Dir / "hero.vm5");
    TResult r = Show(Dir / "hero.vm5", true);
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    json j = json::parse(r.Out); // throws on anything but one valid (UTF-8) JSON document

    EXPECT_EQ(j["Name"], HeroUtf8);
    EXPECT_EQ(j["Race"], "High elf");
    EXPECT_EQ(j["Alignment"], "Neutral");
    EXPECT_EQ(j["Gender"], "Female");
    // The skill points follow from 2 per level, four times that at the first character level, and
    // Int 10: the fighter has 8 + 3 * 2 = 14 and the wizard, taken second, 2 * 2 = 4. In the spell
    // rows -1 stands for a spell level the class does not offer yet. The fighter casts nothing and
    // has no spell rows at all.
    EXPECT_EQ(j["Classes"], json::parse(R"([
        {"Name": "Fighter", "Level": 4, "HitPointRolls": [10, 6, 5, 8], "ClassSkillPoints": 14,
         "SpentSkillPoints": 0, "BonusFeatSlots": 0, "ChosenBonusFeatCount": 1, "ChosenClassAbilityCount": 0,
         "ClassAbilities": 0},
        {"Name": "Wizard", "Level": 2, "HitPointRolls": [4, 3], "ClassSkillPoints": 4, "SpentSkillPoints": 0,
         "BonusFeatSlots": 0, "ChosenBonusFeatCount": 0, "ChosenClassAbilityCount": 0, "ClassAbilities": 0,
         "ClassSpellsPerDay": [1, 1, -1, -1, -1, -1, -1, -1, -1, -1], "BonusSpells": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
         "SpellsPerDayText": ["1", "1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"],
         "SpellSaveDC": [10, 11, 12, 13, 14, 15, 16, 17, 18, 19],
         "SpellsKnown": [-1, -1, -1, -1, -1, -1, -1, -1, -1, -1]}])"));
    EXPECT_EQ(j["CharacterLevel"], 6);
    EXPECT_EQ(j["EffectiveLevel"], 7); // the race's level adjustment
    // Base is the user's score; the total adds the race, the level-4 increase and worn gear.
    EXPECT_EQ(j["Abilities"]["Str"], json::parse(R"({"Base": 15, "Total": 20, "Modifier": 5})"));
    EXPECT_EQ(j["Abilities"]["Dex"], json::parse(R"({"Base": 12, "Total": 14, "Modifier": 2})"));
    EXPECT_EQ(j["Abilities"]["Con"], json::parse(R"({"Base": 13, "Total": 11, "Modifier": 0})"));
    EXPECT_EQ(j["Abilities"]["Wis"], json::parse(R"({"Base": 8, "Total": 8, "Modifier": -1})"));
    // The chosen feat comes first, then the fighter's bonus feat with its parameter in brackets.
    EXPECT_EQ(j["Feats"], json::array({"Dodge", "Weapon Focus (Longsword)"}));
    EXPECT_EQ(j["Languages"], json::parse(R"(["Draconic", "Common"])"));
    EXPECT_EQ(j["SpecialistSchool"], "");
    EXPECT_EQ(j["Domains"], json::parse(R"(["War", "Sun"])"));
    // The text names the coins the character has; the copper count of 0 is left out of it.
    EXPECT_EQ(j["Money"], json::parse(R"({"Platinum": 1, "Gold": 25, "Silver": 3, "Copper": 0,
                                          "Text": "1 pp 25 gp 3 sp"})"));
    EXPECT_EQ(j["Inventory"], json::array({"Strike, unarmed", "Rope, hemp (50 ft.)"}));
    EXPECT_EQ(j["CombatKits"], json::parse(R"({"Primary combat kit": ["Longsword"],
                                               "Optional combat kit 3": ["Dagger"]})"));
    EXPECT_EQ(j["EquippedGear"], json::parse(R"(["Belt of giant strength"])"));

    EXPECT_EQ(ReadFile(Dir / "hero.vm5"), before); // looking never writes
}

TEST_F(Cli, CharacterShowPrintsTheSameAsText) {
    TResult r = Show(Dir / "hero.vm5");
    ASSERT_EQ(r.Code, 0) << r.Err;
    // Base attack is 4 from the fighter and 1 from the wizard; Str +5 makes melee 10 and Dex +2
    // makes ranged 7. Will is 1 + 3 from the classes less 1 for Wis 8, so 3. The whole output is
    // compared line by line, so a new value in the tool's output, or another order, must be
    // entered here too.
    const std::vector<std::string> expected = {
        "Name: " + HeroUtf8,
        "Race: High elf",
        "Alignment: Neutral",
        "Gender: Female",
        "Classes:",
        "  Fighter",
        "    Level: 4",
        "    Hit point rolls: 10, 6, 5, 8",
        "    Class skill points: 14",
        "    Spent skill points: 0",
        "    Bonus feat slots: 0",
        "    Chosen bonus feat count: 1",
        "    Chosen class ability count: 0",
        "    Class abilities: 0",
        "  Wizard",
        "    Level: 2",
        "    Hit point rolls: 4, 3",
        "    Class skill points: 4",
        "    Spent skill points: 0",
        "    Bonus feat slots: 0",
        "    Chosen bonus feat count: 0",
        "    Chosen class ability count: 0",
        "    Class abilities: 0",
        "    Class spells per day: 1, 1, -1, -1, -1, -1, -1, -1, -1, -1",
        "    Bonus spells: 0, 0, 0, 0, 0, 0, 0, 0, 0, 0",
        "    Spells per day text:",
        "      1",
        "      1",
        "      -1",
        "      -1",
        "      -1",
        "      -1",
        "      -1",
        "      -1",
        "      -1",
        "      -1",
        "    Spell save DC: 10, 11, 12, 13, 14, 15, 16, 17, 18, 19",
        "    Spells known: -1, -1, -1, -1, -1, -1, -1, -1, -1, -1",
        "Character level: 6",
        "Effective level: 7",
        "Abilities:",
        "  Str: Base 15, Total 20, Modifier 5",
        "  Dex: Base 12, Total 14, Modifier 2",
        "  Con: Base 13, Total 11, Modifier 0",
        "  Int: Base 10, Total 10, Modifier 0",
        "  Wis: Base 8, Total 8, Modifier -1",
        "  Cha: Base 14, Total 14, Modifier 2",
        "Feats:",
        "  Dodge",
        "  Weapon Focus (Longsword)",
        "Languages:",
        "  Draconic",
        "  Common",
        "Specialist school: ",
        "Prohibited school: ",
        "Domains:",
        "  War",
        "  Sun",
        "Money:",
        "  Platinum: 1",
        "  Gold: 25",
        "  Silver: 3",
        "  Copper: 0",
        "  Text: 1 pp 25 gp 3 sp",
        "Inventory:",
        "  Strike, unarmed",
        "  Rope, hemp (50 ft.)",
        "Combat kits:",
        "  Primary combat kit:",
        "    Longsword",
        "  Optional combat kit 3:",
        "    Dagger",
        "Equipped gear:",
        "  Belt of giant strength",
        "Base fortitude: 4",
        "Base reflex: 1",
        "Base will: 4",
        "Fortitude save: 4",
        "Reflex save: 3",
        "Will save: 3",
        "Charisma save bonus: 0",
        "Armor class: 12",
        "Armor dex modifier: 2",
        "Wisdom AC bonus: 0",
        "Initiative: 2",
        "Initiative bonus: 0",
        "Size modifier: 0",
        "Grapple size modifier: 0",
        "Carry multiplier: 1.0",
        "Base attack text: 5",
        "Melee attack: 10",
        "Ranged attack: 7",
        "Hit points: 36",
        "Hit dice total: 36",
        "Constitution hit points: 0",
        "Base speed: 30",
        "Speed: 30",
        "Spell resistance: 0",
        "Light load: 76",
        "Medium load: 153",
        "Heavy load: 230",
        "Unarmed dice count: 1",
        "Unarmed die size: 3",
        "Feat slots: 3",
        "Chosen feat count: 1",
        "Language slots: 2",
        "Total skill points: 18",
        "Total spent skill points: 0",
        "Skills: (none)",
        "Primary kit weapons:",
        "  Main hand:",
        "    Weapon: Longsword",
        "    Weapon attack text: 11", // +5 Str, +1 weapon focus
        "    Weapon damage text: 1d8+5",
        "    Weapon critical text: 19-20/x2",
        "    Weapon range text: -",
        "    Weapon weight text: 4",
        "    Weapon size text: Medium-size",
        "Worn armor: (none)",
        "Damage reduction text: ",
    };
    EXPECT_EQ(Lines(r.Out), expected);
}

// Human fighter 3: Str 16, Dex 15, Con 14, Int 10, Wis 12, Cha 8; hit dice 10, 7, 4; adamantine
// banded mail (+6, max Dex +1, -10 ft.); a longsword and a light thrown dagger in the primary kit.
TEST_F(Cli, CharacterShowAddsTheDerivedNumbers) {
    TResult r = Show(Dir / "fighter.vm5", true);
    ASSERT_EQ(r.Code, 0) << r.Err;
    json j = json::parse(r.Out);
    // Saves are base plus modifier: 3 + 2, 1 + 2 and 1 + 1. Hit points are 21 rolled and 3 levels
    // times Con +2, so 27. The attack of 3 + 3 = 6 drops by 4 for the main hand and by 8 for the
    // light off hand when two weapons are used, giving 2 and -2. The off hand adds half the Str
    // bonus, rounded down, hence 1d4+1.
    const json expected = json::parse(R"({
        "BaseFortitude": 3, "BaseReflex": 1, "BaseWill": 1,
        "FortitudeSave": 5, "ReflexSave": 3, "WillSave": 2, "CharismaSaveBonus": 0,
        "ArmorClass": 17, "ArmorDexModifier": 1, "WisdomACBonus": 0, "Initiative": 2, "InitiativeBonus": 0,
        "SizeModifier": 0, "GrappleSizeModifier": 0, "CarryMultiplier": 1.0,
        "BaseAttackText": "3", "MeleeAttack": 6, "RangedAttack": 5,
        "HitPoints": 27, "HitDiceTotal": 21, "ConstitutionHitPoints": 6,
        "BaseSpeed": 30, "Speed": 20, "SpellResistance": 0,
        "LightLoad": 76, "MediumLoad": 153, "HeavyLoad": 230,
        "UnarmedDiceCount": 1, "UnarmedDieSize": 3,
        "FeatSlots": 2, "ChosenFeatCount": 0, "LanguageSlots": 2,
        "TotalSkillPoints": 12, "TotalSpentSkillPoints": 8,
        "Skills": [{"Name": "Jump", "SkillTotal": 9.0, "MaxSkillRanks": 6.0},
                   {"Name": "Tumble", "SkillTotal": 3.0, "MaxSkillRanks": 3.0}],
        "PrimaryKitWeapons": {
            "Main hand": {"Weapon": "Longsword", "WeaponAttackText": "2", "WeaponDamageText": "1d8+3",
                          "WeaponCriticalText": "19-20/x2", "WeaponRangeText": "-", "WeaponWeightText": "4",
                          "WeaponSizeText": "Medium-size"},
            "Off hand": {"Weapon": "Dagger", "WeaponAttackText": "-2", "WeaponDamageText": "1d4+1",
                         "WeaponCriticalText": "19-20/x2", "WeaponRangeText": "10", "WeaponWeightText": "1",
                         "WeaponSizeText": "Small"}},
        "WornArmor": "Banded mail", "DamageReductionText": "3/--"})");
    // Goes through the expected keys, so values the tool prints beyond these are not compared
    // here.
    for (const auto& [key, value] : expected.items())
        EXPECT_EQ(j[key], value) << key;
    // A class that casts nothing has no spell table.
    EXPECT_EQ(j["Classes"], json::parse(R"([{"Name": "Fighter", "Level": 3, "HitPointRolls": [10, 7, 4],
        "ClassSkillPoints": 12, "SpentSkillPoints": 8, "BonusFeatSlots": 0, "ChosenBonusFeatCount": 0,
        "ChosenClassAbilityCount": 0, "ClassAbilities": 0}])"));

    // Wizard 1 with Int 15: bonus spells of levels 1 and 2, save DCs from 12.
    TResult wizard = Show(Dir / "apprentice.vm5", true);
    ASSERT_EQ(wizard.Code, 0) << wizard.Err;
    // Held as a copy, because the parsed document is a temporary that is gone after this
    // statement.
    const json entry = json::parse(wizard.Out)["Classes"][0];
    EXPECT_EQ(entry["ClassSpellsPerDay"], json::parse("[1, 1, -1, -1, -1, -1, -1, -1, -1, -1]"));
    EXPECT_EQ(entry["BonusSpells"], json::parse("[0, 1, 1, 0, 0, 0, 0, 0, 0, 0]"));
    // The part after the plus is the bonus. It is printed even for spell level 2, which the class
    // does not offer yet, as -1+1.
    EXPECT_EQ(entry["SpellsPerDayText"],
              json::parse(R"(["1", "1+1", "-1+1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"])"));
    EXPECT_EQ(entry["SpellSaveDC"], json::parse("[12, 13, 14, 15, 16, 17, 18, 19, 20, 21]"));
    EXPECT_EQ(entry["SpellsKnown"], json::parse("[-1, -1, -1, -1, -1, -1, -1, -1, -1, -1]"));
}

TEST_F(Cli, NewCharacterHasNoRaceClassesOrKits) {
    TResult text = Show(Dir / "blank.vm5");
    ASSERT_EQ(text.Code, 0) << text.Err;
    // Single lines are looked up instead of the whole text, so the order of the output is left to
    // the test of the hero.
    std::vector<std::string> lines = Lines(text.Out);
    for (const char* line : {"Race: (none)", "Alignment: None", "Gender: Male", "Classes: (none)",
                             "Character level: 0", "Feats: (none)", "  Text: ", "Combat kits: (none)"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;

    TResult r = Show(Dir / "blank.vm5", true);
    ASSERT_EQ(r.Code, 0) << r.Err;
    json j = json::parse(r.Out);
    // Each kind of emptiness has its own JSON form: null for no race, an empty array for no
    // classes and an empty object for no combat kits.
    EXPECT_TRUE(j["Race"].is_null());
    EXPECT_EQ(j["Classes"], json::array());
    EXPECT_EQ(j["Abilities"]["Int"], json::parse(R"({"Base": 10, "Total": 10, "Modifier": 0})"));
    EXPECT_EQ(j["Money"]["Text"], "");
    EXPECT_EQ(j["Inventory"], json::parse(R"(["Strike, unarmed"])"));
    EXPECT_EQ(j["CombatKits"], json::object());
}

// What the wizard shows before it adds a class level or takes a feat, and the exit code.
TEST_F(Cli, CheckRunsTheWizardsChecks) {
    // Must equal the text of the Guild Thief script without its first word.
    const std::string guild = "Only members of the thieves' guild may take this class.";
    struct Case {
        const char* File;
        std::vector<std::string> Args;
        int Code;
        std::vector<std::string> Out;
    };
    // Each entry gives the character file, the question, the exit code and the complete standard
    // output. The veteran stands at effective level 20, 19 levels and 1 for the race, so a further
    // level is one too many. The blank character has no class, and feats become selectable through
    // classes, so even Dodge is out of reach.
    const Case cases[] = {
        // Class levels.
        {"fighter.vm5", {"--class", "Fighter"}, 0, {"allowed"}},
        {"veteran.vm5",
         {"--class", "Wizard"},
         1,
         {"Unmet Requirements", "Your total levels cannot exceed 20."}},
        {"fighter.vm5", {"--class", "Duelist"}, 1, {"Unmet Requirements", "Base Attack Bonus +6, Dodge"}},
        // A further level skips the script (a high elf outside the race limit) and the class maximum.
        {"hero.vm5", {"--class", "Wizard"}, 0, {"allowed"}},
        {"hero.vm5",
         {"--class", "Archmage"},
         1,
         {"Unable to select this class: You must be able to cast level 3 arcane spells."}},
        {"apprentice.vm5", {"--class", "Guild Thief"}, 0, {guild, "allowed"}},
        {"apprentice.vm5", {"--class", "Guild Thief", "--decline"}, 1, {guild}},
        {"fighter.vm5",
         {"--class", "Loremaster"},
         1,
         {"There are no spellcasting classes available. You need at least one spellcasting class to select "
          "this class."}},
        {"hero.vm5", {"--class", "Loremaster"}, 0, {"allowed"}},
        // Feats.
        {"hero.vm5", {"--feat", "Mobility"}, 0, {"allowed"}},
        {"fighter.vm5", {"--feat", "Mobility"}, 1, {"Unmet Requirements", "Dodge"}},
        {"scholar.vm5", {"--feat", "Mobility"}, 1, {"Unmet Requirements", "No featpoints left"}},
        {"blank.vm5", {"--feat", "Dodge"}, 1, {"Dodge is not among the feats this character can select."}},
        {"hero.vm5", {"--feat", "Dodge"}, 1, {"Dodge is taken already."}},
        {"veteran.vm5", {"--feat", "Alertness"}, 1, {"Alertness is granted to this character already."}},
        {"hero.vm5", {"--feat", "Weapon Focus", "--parameter", "Dagger"}, 0, {"allowed"}},
        {"hero.vm5",
         {"--feat", "Weapon Focus", "--parameter", "Longsword"},
         1,
         {"Weapon Focus (Longsword) is taken already."}},
        {"hero.vm5",
         {"--feat", "Weapon Focus", "--parameter", "Greataxe"},
         1,
         {"\"Greataxe\" is not a parameter this character can choose for Weapon Focus."}},
        {"apprentice.vm5",
         {"--feat", "Weapon Focus", "--parameter", "Dagger"},
         1,
         {"Unmet Requirements", "You need to be proficient with at least ONE weapon."}},
        // A spell on no class's list cannot be clicked in the window.
        {"apprentice.vm5",
         {"--spell", "Fireball"},
         1,
         {"Fireball is not among the spells Wizard can learn."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.File) + " " + testing::PrintToString(c.Args));
        std::vector<std::string> args{"character", "check", (Dir / c.File).string(), "--campaign-dir",
                                      Campaigns().string()};
        // The question goes behind the common arguments, so an entry above lists just what is
        // being asked.
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        TResult r = Run(args);
        EXPECT_EQ(r.Code, c.Code) << r.Err;
        EXPECT_EQ(Lines(r.Out), c.Out);
        // A refusal is an answer, so it belongs on standard output and stderr stays empty.
        EXPECT_EQ(r.Err, "");
    }
}

// The table the window tests click through the main window: the same verdicts, the same texts.
TEST_F(Cli, CheckAgreesWithTheWindow) {
    const fs::path folder = Dir / "checks";
    fs::create_directories(folder);
    // Characters and campaign go into the same folder, which is why the command below uses it for
    // both the file and --campaign-dir.
    checkcases::WriteFiles(folder, folder);
    for (const checkcases::TCase& c : checkcases::Cases()) {
        SCOPED_TRACE(c.Label);
        std::vector<std::string> args{"character", "check",
                                      (folder / (std::string(c.Character) + ".vm5")).string(),
                                      "--campaign-dir", folder.string()};
        // Arguments and expected output are both derived from the shared table, so a case added
        // there is run here without further changes.
        const std::vector<std::string> more = checkcases::CliArguments(c);
        args.insert(args.end(), more.begin(), more.end());
        TResult r = Run(args);
        EXPECT_EQ(r.Code, c.Allowed ? 0 : 1) << r.Err;
        EXPECT_EQ(Lines(r.Out), checkcases::CliOutput(c));
        EXPECT_EQ(r.Err, "");
    }
}

// Questions that cannot be answered: one line on stderr, nothing on stdout, exit code 2. Nothing is
// written, whatever the outcome.
TEST_F(Cli, CheckOfUnknownNamesFailsWithTwo) {
    const fs::path hero = Dir / "hero.vm5";
    const std::string before = ReadFile(hero);
    // Every message starts with the program and the character file, even when the name is missing
    // from the campaign.
    const std::string start = "vessmark-cli: " + hero.string() + ": ";
    // The lower-case "fighter" shows that names are compared with their case. The parameters on
    // offer are listed alphabetically, although the campaign adds Longsword ahead of Dagger.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--class", "Paladin"},
         "the campaign \"Realm of the \xE2\x82\xACuro\" has no class named \"Paladin\""},
        {{"--class", "fighter"},
         "the campaign \"Realm of the \xE2\x82\xACuro\" has no class named \"fighter\""},
        {{"--feat", "Cleave"}, "the campaign \"Realm of the \xE2\x82\xACuro\" has no feat named \"Cleave\""},
        {{"--feat", "Weapon Focus"}, "Weapon Focus takes a parameter, one of: Dagger, Longsword"},
        {{"--feat", "Mobility", "--parameter", "Dagger"}, "Mobility takes no parameter."},
        {{"--feat", "Dodge", "--editing", "Duelist"}, "the character has no class named \"Duelist\""},
        {{"--raise", "Duelist"}, "the character has no class named \"Duelist\""},
        {{"--spell", "Wish"}, "the campaign \"Realm of the \xE2\x82\xACuro\" has no spell named \"Wish\""},
    };
    for (const auto& [what, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(what));
        std::vector<std::string> args{"character", "check", hero.string(), "--campaign-dir",
                                      Campaigns().string()};
        args.insert(args.end(), what.begin(), what.end());
        TResult r = Run(args);
        EXPECT_EQ(r.Code, 2);
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(r.Err, start + message + "\n");
    }
    // For check a missing character file is also a question without an answer and gives 2, while
    // show reports the same file with 1.
    EXPECT_EQ(Run({"character", "check", (Dir / "missing.vm5").string(), "--class", "Fighter"}).Code, 2);
    EXPECT_EQ(ReadFile(hero), before);
}

TEST_F(Cli, CampaignInfoCountsEveryKind) {
    const fs::path file = Campaigns() / "clitest-realm.vw3";
    TResult r = Run({"campaign", "info", file.string(), "--json"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // Parsing both sides makes the comparison independent of spacing, of key order and of how the
    // euro sign is escaped.
    EXPECT_EQ(json::parse(r.Out), json::parse(R"({
        "CampaignName": "Realm of the \u20acuro", "Author": "GM", "Email": "gm@example.org",
        "Url": "http://example.org", "Races": 2, "Classes": 6, "Skills": 2, "Feats": 4, "Languages": 3,
        "Spells": 1, "Domains": 3, "Weapons": 2, "Items": 1, "ResourceGroups": ["Core", "House rules"]})"));

    TResult text = Run({"campaign", "info", file.string()});
    ASSERT_EQ(text.Code, 0) << text.Err;
    // The text form must agree on a few samples; the complete set of counts is compared in JSON
    // above.
    std::vector<std::string> lines = Lines(text.Out);
    EXPECT_EQ(lines.front(), "Campaign name: Realm of the \xE2\x82\xACuro");
    for (const char* line : {"Feats: 4", "Items: 1", "Resource groups:", "  House rules"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

// Files that cannot be shown: one line on stderr naming the file, nothing on stdout, exit code 1.
TEST_F(Cli, UnreadableFilesFailWithOneLine) {
    const std::string hero = ReadFile(Dir / "hero.vm5");
    WriteFile(Dir / "notes.txt", "Remember to buy rope.\n");
    // Two cuts of a good file: one loses half, the other just its last byte, so even the smallest
    // loss has to be noticed.
    WriteFile(Dir / "half.vm5", hero.substr(0, hero.size() / 2));
    WriteFile(Dir / "short.vm5", hero.substr(0, hero.size() - 1));
    WriteFile(Dir / "halfrealm.vw3", ReadFile(Campaigns() / "clitest-realm.vw3").substr(0, 200));
    // A character whose campaign is gone, and one whose campaign is not a campaign.
    TWorld w;
    // One character saved three times under different campaign names. An empty world is enough,
    // because these loads must fail over the campaign file before anything in it could matter.
    TCharacter lost(w);
    lost.Reset();
    lost.CampaignFile = "gone.vw3";
    lost.SaveToFile(Dir / "lost.vm5");
    WriteFile(Campaigns() / "fake.vw3", "not a campaign");
    lost.CampaignFile = "fake.vw3";
    lost.SaveToFile(Dir / "fake.vm5");
    lost.CampaignFile = "clitest-elsewhere.vw3";
    lost.SaveToFile(Dir / "elsewhere.vm5");
    // The default campaign folder lies beside the tool's binary, not in the current folder or the
    // test folder.
    const fs::path programCampaigns = fs::path(VESSMARK_CLI).parent_path() / "campaigns";

    // File is the path the message must name. For a character with a bad campaign that is still
    // the character file, not the campaign.
    struct Case {
        std::vector<std::string> Args;
        std::string File;
        std::string Message; // the rest of the line, or its start when Prefix
        bool Prefix = false;
    };
    auto show = [](const fs::path& file) {
        return std::vector<std::string>{"character", "show", file.string(), "--campaign-dir",
                                        Campaigns().string()};
    };
    const Case cases[] = {
        {show(Dir / "missing.vm5"), (Dir / "missing.vm5").string(), "No such file or directory"},
        {{"campaign", "info", (Dir / "missing.vw3").string()},
         (Dir / "missing.vw3").string(),
         "No such file or directory"},
        {show(Dir), Dir.string(), "Is a directory"},
        {show(Dir / "notes.txt"), (Dir / "notes.txt").string(), "Not a valid Character file."},
        {show(Campaigns() / "clitest-realm.vw3"), (Campaigns() / "clitest-realm.vw3").string(),
         "Not a valid Character file."},
        {{"campaign", "info", (Dir / "hero.vm5").string()},
         (Dir / "hero.vm5").string(),
         "Not a valid World file."},
        {show(Dir / "lost.vm5"), (Dir / "lost.vm5").string(),
         "Cannot find " + (Campaigns() / "gone.vw3").string() +
             ". I need this campaign file to correctly load this character. Please locate the file and place "
             "it "
             "at the specified location."},
        // Without --campaign-dir the campaigns folder beside the program is used.
        {{"character", "show", (Dir / "elsewhere.vm5").string()},
         (Dir / "elsewhere.vm5").string(),
         "Cannot find " + (programCampaigns / "clitest-elsewhere.vw3").string() + ".",
         true},
        {show(Dir / "fake.vm5"), (Dir / "fake.vm5").string(), "Not a valid World file."},
        {show(Dir / "half.vm5"), (Dir / "half.vm5").string(), "half.vm5 ends at byte", true},
        {show(Dir / "short.vm5"), (Dir / "short.vm5").string(), "short.vm5 ends at byte", true},
        {{"campaign", "info", (Dir / "halfrealm.vw3").string()},
         (Dir / "halfrealm.vw3").string(),
         "halfrealm.vw3 ends at byte",
         true},
    };
    for (const Case& c : cases) {
        // The file is the third argument in both command forms, "character show" and "campaign
        // info".
        SCOPED_TRACE(c.Args[2]);
        TResult r = Run(c.Args);
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(r.Out, "");
        const std::string start = "vessmark-cli: " + c.File + ": ";
        // Checked with ASSERT, because the comparisons below assume a single line.
        ASSERT_EQ(Lines(r.Err).size(), 1u) << r.Err;
        EXPECT_EQ(r.Err.substr(0, start.size()), start) << r.Err;
        // substr throws when it starts beyond the end; the minimum turns a message that is too
        // short into a failed comparison.
        const std::string rest = r.Err.substr(std::min(start.size(), r.Err.size()));
        // Prefix entries leave out the end of the message, such as the byte position at which a
        // cut file stops. The others must match completely, newline included.
        if (c.Prefix)
            EXPECT_EQ(rest.substr(0, c.Message.size()), c.Message) << r.Err;
        else
            EXPECT_EQ(rest, c.Message + "\n");
    }
}

// A campaign through a folder of JSON files and back gives the same file; a hand edit shows up.
TEST_F(Cli, CampaignExportAndImportRoundTrip) {
    const fs::path original = Campaigns() / "clitest-realm.vw3", folder = Dir / "realm-text",
                   copy = Dir / "realm-copy.vw3";
    TResult out = Run({"campaign", "export", original.string(), folder.string()});
    ASSERT_EQ(out.Code, 0) << out.Err;
    EXPECT_EQ(out.Out, "Wrote the campaign \"Realm of the \xE2\x82\xACuro\" to " + folder.string() + "\n");
    TResult in = Run({"campaign", "import", folder.string(), copy.string()});
    ASSERT_EQ(in.Code, 0) << in.Err;
    EXPECT_EQ(in.Err, "");
    // Both are binary, so a bool comparison keeps them out of the failure output.
    EXPECT_TRUE(ReadFile(copy) == ReadFile(original));

    std::string feats = ReadFile(folder / "feats.json");
    // The comma belongs to the search text: the new member goes right behind it and ends with a
    // comma itself, so the file remains valid JSON.
    const std::string name = "\"Name\": \"Dodge\",";
    // Without a match the insert below would compute a position from npos, so the test stops here.
    ASSERT_NE(feats.find(name), std::string::npos) << feats;
    feats.insert(feats.find(name) + name.size(), "\n    \"Description\": \"Sidestep \xE2\x80\x94 fast.\",");
    WriteFile(folder / "feats.json", feats);
    // The second import goes over the copy that the first one wrote, so an existing campaign file
    // is replaced.
    ASSERT_EQ(Run({"campaign", "import", folder.string(), copy.string()}).Code, 0);
    TWorld w;
    ASSERT_TRUE(w.LoadFromFile(copy));
    EXPECT_EQ(w.FindFeat("Dodge")->Description, "Sidestep \x97 fast."); // the dash in the code page
    TResult info = Run({"campaign", "info", copy.string(), "--feat", "Dodge"});
    ASSERT_EQ(info.Code, 0) << info.Err;
    const std::vector<std::string> lines = Lines(info.Out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  Description: Sidestep \xE2\x80\x94 fast."),
              lines.end())
        << info.Out;
    TResult unknown = Run({"campaign", "info", copy.string(), "--feat", "Dodgy"});
    // An unknown name gives 1 with campaign info, unlike character check, which answers 2.
    EXPECT_EQ(unknown.Code, 1);
    EXPECT_EQ(unknown.Err,
              "vessmark-cli: " + copy.string() +
                  ": the campaign \"Realm of the \xE2\x82\xACuro\" has no feat named \"Dodgy\"\n");
}

// Every error of the folder is listed with file and JSON pointer, and nothing is written.
TEST_F(Cli, CampaignImportListsEveryErrorAndWritesNothing) {
    const fs::path folder = Dir / "broken-text", target = Dir / "kept.vw3";
    // Starts from a complete valid folder, so the errors can come from nothing but the one file
    // replaced next.
    ASSERT_EQ(Run({"campaign", "export", (Campaigns() / "clitest-realm.vw3").string(), folder.string()}).Code,
              0);
    WriteFile(folder / "races.json",
              R"([{"Name": "Elf", "Size": "Medium-size", "AutomaticFeats": [{"Name": "Alertnes"}]},
                                         {"Name": "Elf", "Sise": 4}])");
    // Not a campaign at all: any write to the target, even a partial one, would show up in the
    // comparison below.
    WriteFile(target, "the old file");
    TResult r = Run({"campaign", "import", folder.string(), target.string()});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Out, "");
    const std::string races = (folder / "races.json").string();
    // A pointer counts from 0: /1/Name is the name of the second race and /0/AutomaticFeats/0/Name
    // that of the first feat of the first race. Repeated names are listed ahead of names that
    // refer to nothing, and a closing line gives the total and says that the target was not
    // written.
    EXPECT_EQ(Lines(r.Err),
              (std::vector<std::string>{
                  "vessmark-cli: " + races + ": /1/Name: duplicate name \"Elf\" (first at /0)",
                  "vessmark-cli: " + races + ": /0/AutomaticFeats/0/Name: no feat named \"Alertnes\"",
                  "vessmark-cli: 2 errors, " + target.string() + " not written"}));
    EXPECT_EQ(ReadFile(target), "the old file");

    // Kept as the campaign file would keep it: an empty feat of that name.
    WriteFile(folder / "races.json", R"([{"Name": "Elf", "AutomaticFeats": [{"Name": "Alertness"}]}])");
    ASSERT_EQ(Run({"campaign", "import", folder.string(), target.string(), "--allow-dangling"}).Code, 0);
    TWorld w;
    ASSERT_TRUE(w.LoadFromFile(target));
    EXPECT_NE(w.FindFeat("Alertness"), nullptr);

    TResult missing = Run({"campaign", "import", (Dir / "no-such-folder").string(), target.string()});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_EQ(Lines(missing.Err).front(),
              "vessmark-cli: " + (Dir / "no-such-folder").string() + ": no such folder");
}

// The sheet of the fighter: written under the character's name, or where asked, whole each time.
TEST_F(Cli, CharacterSheetWritesTheWholeSheet) {
    // A folder for the sheets alone, so that counting its entries at the end reveals leftovers.
    const fs::path folder = Dir / "sheets";
    fs::create_directories(folder);
    // Runs the tool inside that folder, because without -o the sheet goes to the current folder
    // under the character's name.
    auto sheet = [&](const fs::path& file, std::vector<std::string> more = {}) {
        std::vector<std::string> args{
            "character",          "sheet",       file.string(),     "--campaign-dir",
            Campaigns().string(), "--templates", VESSMARK_TEMPLATES};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args, folder);
    };
    TResult r = sheet(Dir / "hero.vm5");
    ASSERT_EQ(r.Code, 0) << r.Err;
    // The printed name has no folder and is in UTF-8, the same as the name of the file itself.
    EXPECT_EQ(r.Out, HeroUtf8 + ".html\n");
    const std::string hero = ReadFile(folder / (HeroUtf8 + ".html"));
    EXPECT_NE(hero.find("<title>" + HeroUtf8 + " character sheet, Vessmark 3.5e</title>"), std::string::npos);

    const fs::path out = folder / "brand.html";
    // Older content must vanish completely: the new text has to begin with the document type and
    // contain the closing tag.
    WriteFile(out, "an older sheet");
    r = sheet(Dir / "fighter.vm5", {"-o", out.string()});
    ASSERT_EQ(r.Code, 0) << r.Err;
    const std::string text = ReadFile(out);
    EXPECT_EQ(text.substr(0, 15), "<!DOCTYPE html>");
    EXPECT_NE(text.find("</html>"), std::string::npos);
    // Values worked out for the fighter elsewhere: speed 30 and 20 in armor, damage reduction,
    // armor class 17 and the longsword's damage. The angle brackets make sure that a value fills
    // its element and is not part of a longer number.
    for (const char* shown :
         {">Brand<", "> 3 Fighter<", ">30ft. (Armored: 20ft.)<", ">3/--<", ">17<", ">1d8+3<"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    std::smatch left;
    // Placeholders of the templates have the form %name% or %name1%; one that is still in the text
    // was not filled in.
    EXPECT_FALSE(std::regex_search(text, left, std::regex("%[a-z]+[0-9]*%"))) << left.str();
    // The hero's sheet and brand.html, nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
        << "no temporary file";
}

// Refusals and files the sheet cannot use: one line on stderr, exit code 1, nothing written.
TEST_F(Cli, CharacterSheetRefusesWhatTheWizardRefuses) {
    struct Case {
        std::string File;
        std::string Message;
        std::string Templates = VESSMARK_TEMPLATES;
        // Evaluated when a case is built, which is after SetUpTestSuite has set Dir. The last case
        // replaces it with a path in a folder that does not exist.
        fs::path Output = Dir / "refused.html";
    };
    // The first two are refused for the character's state, the third for a missing template folder
    // and the fourth for an output that cannot be created.
    const Case cases[] = {
        {"blank.vm5", "Please select a race first"},
        {"classless.vm5", "I refuse to generate a peasant! Please select a class first!"},
        {"fighter.vm5", "sheet.ini", (Dir / "no-templates").string()},
        {"fighter.vm5", "Unable to save ", VESSMARK_TEMPLATES, Dir / "no-folder" / "x.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File + " " + c.Message);
        TResult r = Run({"character", "sheet", (Dir / c.File).string(), "-o", c.Output.string(),
                         "--campaign-dir", Campaigns().string(), "--templates", c.Templates});
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(Lines(r.Err).size(), 1u) << r.Err;
        EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
        // The refusal must come without leaving even an empty file behind.
        EXPECT_FALSE(fs::exists(c.Output));
    }
}

// A failure inside the rules (here an overflow of the loads) is one line naming the file and exit
// code 1 for every command that meets it, never an abort.
TEST_F(Cli, FailuresInsideTheRulesAreOneLine) {
    const fs::path titan = Dir / "titan.vm5", sheet = Dir / "titan.html";
    const std::vector<std::string> cases[] = {
        {"character", "sheet", titan.string(), "-o", sheet.string(), "--templates", VESSMARK_TEMPLATES},
        {"character", "show", titan.string()},
        {"character", "show", titan.string(), "--json"},
    };
    // Each entry is copied because the common arguments are added to it and the table is const.
    for (std::vector<std::string> args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        args.insert(args.end(), {"--campaign-dir", Campaigns().string()});
        TResult r = Run(args);
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(Lines(r.Err).size(), 1u) << r.Err;
        // rfind with position 0 looks at the start alone, so this asks whether the line begins
        // with the program and the file.
        EXPECT_EQ(r.Err.rfind("vessmark-cli: " + titan.string() + ": ", 0), 0u) << r.Err;
        EXPECT_FALSE(fs::exists(sheet));
    }
}

// Output that cannot be written: one line, exit code 1, and a file that was there stays as it was.
TEST_F(Cli, WriteFailuresAreReportedAndKeepTheOldFile) {
    const fs::path realm = Campaigns() / "clitest-realm.vw3", text = Dir / "write-text";
    // Gives the import cases a valid folder to read, so they can fail on the output side alone.
    ASSERT_EQ(Run({"campaign", "export", realm.string(), text.string()}).Code, 0);
    const fs::path kept = Dir / "kept-folder";
    fs::create_directories(kept);
    // Stands in the way of an import that fails halfway. Its folder holds nothing else, so a
    // leftover temporary file would be counted below.
    WriteFile(kept / "old.vw3", "the old campaign");
    // A plain file where the export case needs a folder, so creating the folder below it must
    // fail.
    WriteFile(Dir / "a-file", "");
    fs::create_directories(Dir / "kept-text");
    WriteFile(Dir / "kept-text" / "classes.json", "the old classes");

    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        const char* Message;
        fs::path Out = Dir / "stdout.txt";
        int Blocks = -1; // the file size limit in 512-byte blocks; -1 none
    };
    // With one block the tool can write 512 bytes to a file, less than these outputs need, so the
    // write breaks off in the middle. The /dev/full entries let the command do its work and fail
    // when it prints the result; success must not be reported then either.
    const Case cases[] = {
        {"ImportIntoAMissingFolder",
         {"campaign", "import", text.string(), (Dir / "no-folder" / "x.vw3").string()},
         "No such file or directory"},
        {"ExportWhereNoFolderCanBeMade",
         {"campaign", "export", realm.string(), (Dir / "a-file" / "text").string()},
         "cannot make the folder"},
        {"ImportOverAFileWhenTheDiskFills",
         {"campaign", "import", text.string(), (kept / "old.vw3").string()},
         "File too large",
         Dir / "stdout.txt",
         1},
        {"ExportOverAFolderWhenTheDiskFills",
         {"campaign", "export", realm.string(), (Dir / "kept-text").string()},
         "cannot write the file",
         Dir / "stdout.txt",
         1},
        {"InfoToAFullOutput", {"campaign", "info", realm.string()}, "cannot write the output", "/dev/full"},
        {"ShowToAFullOutput",
         {"character", "show", (Dir / "hero.vm5").string(), "--campaign-dir", Campaigns().string(), "--json"},
         "cannot write the output",
         "/dev/full"},
        {"ExportToAFullOutput",
         {"campaign", "export", realm.string(), (Dir / "write-text-2").string()},
         "cannot write the output",
         "/dev/full"},
        {"ImportToAFullOutput",
         {"campaign", "import", text.string(), (Dir / "written.vw3").string()},
         "cannot write the output",
         "/dev/full"},
        {"SheetToAFullOutput",
         {"character", "sheet", (Dir / "fighter.vm5").string(), "-o", (Dir / "full.html").string(),
          "--campaign-dir", Campaigns().string(), "--templates", VESSMARK_TEMPLATES},
         "cannot write the output",
         "/dev/full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TResult r = RunLimited(c.Args, c.Out, c.Blocks);
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(Lines(r.Err).size(), 1u) << r.Err;
        EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
    }
    // A failed import must not create the missing folder on its way.
    EXPECT_FALSE(fs::exists(Dir / "no-folder"));
    EXPECT_EQ(ReadFile(kept / "old.vw3"), "the old campaign");
    EXPECT_EQ(std::distance(fs::directory_iterator(kept), fs::directory_iterator()), 1)
        << "no temporary file";
    EXPECT_EQ(ReadFile(Dir / "kept-text" / "classes.json"), "the old classes");
    // The export writes several files, so the folder is searched for temporary files by extension
    // instead of being counted.
    for (const auto& entry : fs::directory_iterator(Dir / "kept-text"))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(Cli, UsageErrorsExitWithTwo) {
    // Incomplete commands, unknown options and options that do not belong together, such as
    // --parameter without --feat or --decline without --class. The files named here need not
    // exist: show would answer a missing file with 1, so a 2 proves that the arguments were judged
    // first.
    const std::vector<std::string> cases[] = {
        {},
        {"character"},
        {"character", "show"},
        {"campaign", "info", "x.vw3", "--bogus"},
        {"character", "show", "x.vm5", "--campaign-dir"},
        {"character", "check", "x.vm5"},
        {"character", "check", "x.vm5", "--class", "Fighter", "--feat", "Dodge"},
        {"character", "check", "x.vm5", "--class", "Fighter", "--parameter", "Dagger"},
        {"character", "check", "x.vm5", "--feat", "Dodge", "--decline"},
        {"character", "check", "x.vm5", "--spell", "Light", "--parameter", "x"},
        {"character", "check", "x.vm5", "--raise", "Fighter", "--editing", "Fighter"},
        {"character", "check", "x.vm5", "--spell", "Light", "--lower", "Fighter"},
        {"character", "sheet"},
        {"character", "sheet", "x.vm5", "-o"},
        {"spells"},
        {"campaign", "export", "x.vw3"},
        {"campaign", "import", "folder"},
    };
    for (const auto& args : cases) {
        TResult r = Run(args);
        EXPECT_EQ(r.Code, 2) << testing::PrintToString(args);
        // The wording is left open; there just has to be some explanation.
        EXPECT_NE(r.Err, "");
    }
    // Asking for help is not a usage error.
    EXPECT_EQ(Run({"--help"}).Code, 0);
}

} // namespace
