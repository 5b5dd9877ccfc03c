// vessmark-cli run as a process on campaign and character files written here.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/AnsiText.h"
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
#include "persistence/World.h"
#include "support/Campaign.h"

extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
struct TResult {
    int Code = -1;
    std::string Out, Err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// "Aldéric" in the files' code page and as the tool prints it.
const std::string HeroAnsi = "Ald\xE9ric";
const std::string HeroUtf8 = "Ald\xC3\xA9ric";

// One folder per test process (CTest runs the tests in parallel): a campaigns folder with the test
// campaign, and character files.
class Cli : public testing::Test {
protected:
    static inline fs::path Dir;
    static fs::path Campaigns() { return Dir / "campaigns"; }

    static void SetUpTestSuite() {
        Dir = fs::path(testing::TempDir()) / ("vessmark_cli_test_" + std::to_string(getpid()));
        fs::remove_all(Dir);
        fs::create_directories(Campaigns());

        TWorld w;
        BuildCampaign(w);
        w.SaveToFile(Campaigns() / "clitest-realm.vw3");
        {
            TCharacter hero(w);
            BuildHero(w, hero);
            hero.SaveToFile(Dir / "hero.vm5");
        }
        {
            TCharacter blank(w);
            blank.Reset();
            blank.CampaignFile = "clitest-realm.vw3";
            blank.SaveToFile(Dir / "blank.vm5");
        }
    }
    static void TearDownTestSuite() { fs::remove_all(Dir); }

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
        elf->Abilities.SetDexBase(2);
        elf->Abilities.SetConBase(-2);
        elf->LevelAdjustment = 1;
        elf->AutomaticLanguages.Add(w.FindOrCreateLanguage("Common"));
        AddRace(w, "Human");
        AddClass(w, "Fighter", 10, Bab::Full, GoodFort, 2);
        AddClass(w, "Wizard", 4, Bab::Half, GoodWill, 2);
        w.FindOrCreateSkill("Tumble");
        w.FindOrCreateSkill("Jump");
        w.FindOrCreateFeat("Dodge");
        w.FindOrCreateFeat("Weapon Focus");
        w.FindOrCreateFeat("Mobility");
        w.FindOrCreateSpell("Fireball");
        for (const char* domain : {"", "War", "Sun"})
            w.FindOrCreateDomain(domain);
        w.FindOrCreateWeapon("Longsword");
        w.FindOrCreateWeapon("Dagger");
        w.FindOrCreateItem("Rope")->Weight = 10;
    }

    static TDNDItem* Item(TItemList& list, const std::string& name) {
        auto* item = new TDNDItem();
        item->SetName(name);
        list.Add(item);
        return item;
    }

    static void BuildHero(TWorld& w, TCharacter& c) {
        c.Reset();
        c.CampaignFile = "C:\\Program Files\\Vessmark\\campaigns\\clitest-realm.vw3";
        c.SetName(HeroAnsi);
        c.Race = w.FindOrCreateRace("High elf");
        c.Alignment = 32; // Neutral
        c.Gender = 1;
        TTrainedClass* fighter = c.AddClass(w.FindOrCreateClass("Fighter"));
        fighter->SetLevel(4);
        fighter->HitPointRolls = {0, 10, 6, 5, 8};
        TTrainedClass* wizard = c.AddClass(w.FindOrCreateClass("Wizard"));
        wizard->SetLevel(2);
        wizard->HitPointRolls = {0, 4, 3};
        const int32_t bases[6] = {15, 12, 13, 10, 8, 14};
        for (int32_t i = 0; i < 6; ++i)
            c.BaseValues.Abilities.SetBase(i, bases[i]);
        c.AbilityIncrease[1] = 0; // Str at the 4th level
        new TTrainedFeat(w.FindOrCreateFeat("Dodge"), &c.Feats);
        (new TTrainedFeat(w.FindOrCreateFeat("Weapon Focus"), &fighter->BonusFeats))->Parameter = "Longsword";
        c.BaseValues.AutomaticLanguages.Add(w.FindOrCreateLanguage("Draconic"));
        c.Money.Platinum = 1;
        c.Money.Gold = 25;
        c.Money.Silver = 3;
        Item(c.Inventory, "Rope, hemp (50 ft.)");
        Item(c.CombatKits[0], "Longsword");
        Item(c.CombatKits[3], "Dagger");
        Item(c.EquippedGear, "Belt of giant strength")->Abilities.SetStrEnhancement(4);
    }

    // Runs the built tool with `args`; its output goes to files, read back after it ended.
    static TResult Run(const std::vector<std::string>& args) {
        std::vector<std::string> all{VESSMARK_CLI};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const fs::path out = Dir / "stdout.txt", err = Dir / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        TResult r;
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return r;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        r.Code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.Out = ReadFile(out);
        r.Err = ReadFile(err);
        return r;
    }

    static TResult Show(const fs::path& file, bool asJson = false) {
        std::vector<std::string> args{"character", "show", file.string(), "--campaign-dir",
                                      Campaigns().string()};
        if (asJson) args.push_back("--json");
        return Run(args);
    }
};

TEST_F(Cli, CharacterShowPrintsChoicesAndTotalsAsJson) {
    const std::string before = ReadFile(Dir / "hero.vm5");
    TResult r = Show(Dir / "hero.vm5", true);
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    json j = json::parse(r.Out); // throws on anything but one valid (UTF-8) JSON document

    EXPECT_EQ(j["Name"], HeroUtf8);
    EXPECT_EQ(j["Race"], "High elf");
    EXPECT_EQ(j["Alignment"], "Neutral");
    EXPECT_EQ(j["Gender"], "Female");
    EXPECT_EQ(j["Classes"], json::parse(R"([{"Name": "Fighter", "Level": 4, "HitPointRolls": [10, 6, 5, 8]},
                                             {"Name": "Wizard", "Level": 2, "HitPointRolls": [4, 3]}])"));
    EXPECT_EQ(j["CharacterLevel"], 6);
    EXPECT_EQ(j["EffectiveLevel"], 7); // the race's level adjustment
    // Base is the user's score; the total adds the race, the level-4 increase and worn gear.
    EXPECT_EQ(j["Abilities"]["Str"], json::parse(R"({"Base": 15, "Total": 20, "Modifier": 5})"));
    EXPECT_EQ(j["Abilities"]["Dex"], json::parse(R"({"Base": 12, "Total": 14, "Modifier": 2})"));
    EXPECT_EQ(j["Abilities"]["Con"], json::parse(R"({"Base": 13, "Total": 11, "Modifier": 0})"));
    EXPECT_EQ(j["Abilities"]["Wis"], json::parse(R"({"Base": 8, "Total": 8, "Modifier": -1})"));
    EXPECT_EQ(j["Feats"], json::array({"Dodge", "Weapon Focus (Longsword)"}));
    EXPECT_EQ(j["Languages"], json::parse(R"(["Draconic", "Common"])"));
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
    const std::vector<std::string> expected = {
        "Name: " + HeroUtf8,
        "Race: High elf",
        "Alignment: Neutral",
        "Gender: Female",
        "Classes:",
        "  Fighter",
        "    Level: 4",
        "    Hit point rolls: 10, 6, 5, 8",
        "  Wizard",
        "    Level: 2",
        "    Hit point rolls: 4, 3",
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
    };
    EXPECT_EQ(Lines(r.Out), expected);
}

TEST_F(Cli, NewCharacterHasNoRaceClassesOrKits) {
    TResult text = Show(Dir / "blank.vm5");
    ASSERT_EQ(text.Code, 0) << text.Err;
    std::vector<std::string> lines = Lines(text.Out);
    for (const char* line : {"Race: (none)", "Alignment: None", "Gender: Male", "Classes: (none)",
                             "Character level: 0", "Feats: (none)", "  Text: ", "Combat kits: (none)"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;

    TResult r = Show(Dir / "blank.vm5", true);
    ASSERT_EQ(r.Code, 0) << r.Err;
    json j = json::parse(r.Out);
    EXPECT_TRUE(j["Race"].is_null());
    EXPECT_EQ(j["Classes"], json::array());
    EXPECT_EQ(j["Abilities"]["Int"], json::parse(R"({"Base": 10, "Total": 10, "Modifier": 0})"));
    EXPECT_EQ(j["Money"]["Text"], "");
    EXPECT_EQ(j["Inventory"], json::parse(R"(["Strike, unarmed"])"));
    EXPECT_EQ(j["CombatKits"], json::object());
}

TEST_F(Cli, CampaignInfoCountsEveryKind) {
    const fs::path file = Campaigns() / "clitest-realm.vw3";
    TResult r = Run({"campaign", "info", file.string(), "--json"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(json::parse(r.Out), json::parse(R"({
        "CampaignName": "Realm of the \u20acuro", "Author": "GM", "Email": "gm@example.org",
        "Url": "http://example.org", "Races": 2, "Classes": 2, "Skills": 2, "Feats": 3, "Languages": 3,
        "Spells": 1, "Domains": 3, "Weapons": 2, "Items": 1, "ResourceGroups": ["Core", "House rules"]})"));

    TResult text = Run({"campaign", "info", file.string()});
    ASSERT_EQ(text.Code, 0) << text.Err;
    std::vector<std::string> lines = Lines(text.Out);
    EXPECT_EQ(lines.front(), "Campaign name: Realm of the \xE2\x82\xACuro");
    for (const char* line : {"Feats: 3", "Items: 1", "Resource groups:", "  House rules"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

// Files that cannot be shown: one line on stderr naming the file, nothing on stdout, exit code 1.
TEST_F(Cli, UnreadableFilesFailWithOneLine) {
    const std::string hero = ReadFile(Dir / "hero.vm5");
    WriteFile(Dir / "notes.txt", "Remember to buy rope.\n");
    WriteFile(Dir / "half.vm5", hero.substr(0, hero.size() / 2));
    WriteFile(Dir / "short.vm5", hero.substr(0, hero.size() - 1));
    WriteFile(Dir / "halfrealm.vw3", ReadFile(Campaigns() / "clitest-realm.vw3").substr(0, 200));
    // A character whose campaign is gone, and one whose campaign is not a campaign.
    TWorld w;
    TCharacter lost(w);
    lost.Reset();
    lost.CampaignFile = "gone.vw3";
    lost.SaveToFile(Dir / "lost.vm5");
    WriteFile(Campaigns() / "fake.vw3", "not a campaign");
    lost.CampaignFile = "fake.vw3";
    lost.SaveToFile(Dir / "fake.vm5");
    lost.CampaignFile = "clitest-elsewhere.vw3";
    lost.SaveToFile(Dir / "elsewhere.vm5");
    const fs::path programCampaigns = fs::path(VESSMARK_CLI).parent_path() / "campaigns";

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
        SCOPED_TRACE(c.Args[2]);
        TResult r = Run(c.Args);
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(r.Out, "");
        const std::string start = "vessmark-cli: " + c.File + ": ";
        ASSERT_EQ(Lines(r.Err).size(), 1u) << r.Err;
        EXPECT_EQ(r.Err.substr(0, start.size()), start) << r.Err;
        const std::string rest = r.Err.substr(std::min(start.size(), r.Err.size()));
        if (c.Prefix)
            EXPECT_EQ(rest.substr(0, c.Message.size()), c.Message) << r.Err;
        else
            EXPECT_EQ(rest, c.Message + "\n");
    }
}

TEST_F(Cli, UsageErrorsExitWithTwo) {
    const std::vector<std::string> cases[] = {
        {},
        {"character"},
        {"character", "show"},
        {"campaign", "info", "x.vw3", "--bogus"},
        {"character", "show", "x.vm5", "--campaign-dir"},
        {"spells"},
    };
    for (const auto& args : cases) {
        TResult r = Run(args);
        EXPECT_EQ(r.Code, 2) << testing::PrintToString(args);
        EXPECT_NE(r.Err, "");
    }
    EXPECT_EQ(Run({"--help"}).Code, 0);
}

TEST(AnsiText, WindowsCodePageBecomesUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"\x80", "\xE2\x82\xAC"},                                             // euro sign
        {"\x85", "\xE2\x80\xA6"},                                             // ellipsis
        {"\x92", "\xE2\x80\x99"},                                             // right single quote
        {"\x9F", "\xC5\xB8"},                                                 // Y with diaeresis
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // unassigned: the C1 controls
        {"\xA0\xE9\xFF", "\xC2\xA0\xC3\xA9\xC3\xBF"},                         // Latin-1 above 0x9F
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [ansi, utf8] : cases)
        EXPECT_EQ(AnsiToUtf8(ansi), utf8) << ansi;
}
} // namespace
