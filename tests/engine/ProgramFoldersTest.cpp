/*
 * Checks where the program looks for shipped data and where it keeps the user's own files. The
 * folder decision is first tested as a function of a program folder, a writable flag and the
 * user's locations, then those locations are derived from a made-up environment. The later fixture
 * lays out an installed program in a temporary root and registers it through process-wide setters,
 * so lookups run against real files. Those settings outlive a test, which is why the fixture sets
 * them before each test and clears them afterwards.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "engine/ProgramFolders.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {
// Handed to DecideFolders as plain values, so the expected per-user paths are fixed text whatever
// account runs the tests.
const TUserLocations User{"/home/ann/Documents", "/home/ann/.local/share"};
const fs::path UserCampaigns = "/home/ann/.local/share/vessmark/campaigns";

// A program folder laid out as a build tree, an installed program or something in between.
struct TLayoutCase {
    const char* Name;
    // DataBeside creates bin/templates and DataInShare creates usr/share/vessmark. Writable is
    // only passed on as an argument; the temporary folder's real permissions stay as they are.
    bool DataBeside, DataInShare, Writable;
    bool PerUser;
    const char* Shipped; // relative to the root
};

class DecideFoldersTest : public testing::TestWithParam<TLayoutCase> {};

TEST_P(DecideFoldersTest, ShippedDataAndUserFolders) {
    const TLayoutCase& c = GetParam();
    TTempFolder temp("vessmark_folders");
    const fs::path bin = temp.Path / "usr" / "bin";
    fs::create_directories(bin);
    if (c.DataBeside) fs::create_directories(bin / "templates");
    if (c.DataInShare) fs::create_directories(temp.Path / "usr" / "share" / "vessmark");

    // For "Installed" the data lies only in usr/share/vessmark, so even with Writable true the
    // result is per-user. For "BuildTree" the templates lie beside the program and it may write
    // there, so everything stays in bin.
    const TFolderLayout layout = DecideFolders(bin, c.Writable, User);
    EXPECT_EQ(layout.Shipped, temp.Path / c.Shipped);
    EXPECT_EQ(layout.PerUser, c.PerUser);
    const fs::path shippedCampaigns = temp.Path / c.Shipped / "campaigns";
    if (c.PerUser) {
        EXPECT_EQ(layout.Characters, "/home/ann/Documents/Vessmark/characters");
        EXPECT_EQ(layout.CharacterSheets, "/home/ann/Documents/Vessmark/charactersheets");
        EXPECT_EQ(layout.UserCampaigns, UserCampaigns);
        // The order is part of the result: the user's campaigns come before the shipped ones, so a
        // file of the same name there wins.
        EXPECT_EQ(layout.CampaignFolders, (std::vector<fs::path>{UserCampaigns, shippedCampaigns}));
    } else {
        EXPECT_EQ(layout.Characters, bin / "characters");
        EXPECT_EQ(layout.CharacterSheets, bin / "charactersheets");
        EXPECT_EQ(layout.UserCampaigns, shippedCampaigns);
        // Without per-user folders both campaign locations are the same, and the list must hold
        // that folder once rather than twice.
        EXPECT_EQ(layout.CampaignFolders, std::vector<fs::path>{shippedCampaigns});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DecideFoldersTest,
    testing::Values(TLayoutCase{"BuildTree", true, false, true, false, "usr/bin"},
                    // Unpacked somewhere writable (or run by root), a package still writes nothing
                    // beside itself.
                    TLayoutCase{"Installed", false, true, true, true, "usr/share/vessmark"},
                    TLayoutCase{"InstalledReadOnly", false, true, false, true, "usr/share/vessmark"},
                    TLayoutCase{"ReadOnlyProgramFolder", true, false, false, true, "usr/bin"},
                    TLayoutCase{"BesideWinsOverShare", true, true, true, false, "usr/bin"},
                    TLayoutCase{"NoDataAnywhere", false, false, true, false, "usr/bin"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TEnvironmentCase {
    const char* Name;
    std::map<std::string, std::string> Variables;
    const char* UserDirs; // the documents line of ~/.config/user-dirs.dirs, or nothing
    // Documents and Data are joined to the temporary home when compared, so a relative value means
    // a place under it.
    const char* Documents;
    const char* Data;
};

TEST(UserLocations, FollowTheXdgRules) {
    TTempFolder temp("vessmark_xdg");
    const std::string home = temp.Path.string();
    const TEnvironmentCase cases[] = {
        {"home only", {{"HOME", home}}, nullptr, "Documents", ".local/share"},
        {"data home", {{"HOME", home}, {"XDG_DATA_HOME", "/data"}}, nullptr, "Documents", "/data"},
        {"relative data home is ignored",
         {{"HOME", home}, {"XDG_DATA_HOME", "data"}},
         nullptr,
         "Documents",
         ".local/share"},
        {"user dirs under home",
         {{"HOME", home}},
         "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"",
         "Dokumente",
         ".local/share"},
        {"user dirs absolute",
         {{"HOME", home}},
         "XDG_DOCUMENTS_DIR=\"/srv/docs\"",
         "/srv/docs",
         ".local/share"},
        {"user dirs in the config home",
         {{"HOME", home}, {"XDG_CONFIG_HOME", (temp.Path / "cfg").string()}},
         "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"",
         "Papers",
         ".local/share"},
    };
    for (const TEnvironmentCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one temporary home. A user-dirs.dirs left by an earlier case would
        // otherwise decide the documents folder of the next.
        fs::remove_all(temp.Path / ".config");
        fs::remove_all(temp.Path / "cfg");
        if (c.UserDirs) {
            const auto found = c.Variables.find("XDG_CONFIG_HOME");
            const fs::path config =
                found != c.Variables.end() ? fs::path(found->second) : temp.Path / ".config";
            fs::create_directories(config);
            // The wanted line follows a comment and another folder's entry, so the reader has to
            // pick it out by its key.
            std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                        "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                     << c.UserDirs << "\n";
        }
        // Variables come from the case's map instead of the process environment; one that is not
        // listed is reported as unset with nullopt.
        const TUserLocations got = UserLocationsFromEnvironment([&](const std::string& name) {
            const auto found = c.Variables.find(name);
            return found == c.Variables.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
        // Joining an absolute path replaces the left side, so "/srv/docs" is compared as it stands
        // while "Dokumente" becomes a folder in the temporary home.
        EXPECT_EQ(got.Documents, temp.Path / c.Documents);
        EXPECT_EQ(got.Data, temp.Path / c.Data);
    }
}

// An installed program in a temporary root: the user's campaigns are searched before the shipped.
class InstalledFolders : public testing::Test {
protected:
    // Has to stay the first member: the paths below are initialised from it in declaration order.
    TTempFolder Temp{"vessmark_installed"};
    fs::path Bin = Temp.Path / "usr" / "bin";
    fs::path Shipped = Temp.Path / "usr" / "share" / "vessmark" / "campaigns";
    fs::path Home = Temp.Path / "home";
    fs::path Mine = Home / ".local" / "share" / "vessmark" / "campaigns";

    // Mine is deliberately not created here, so a test starts with a user who has no campaign
    // folder yet.
    void SetUp() override {
        fs::create_directories(Bin);
        fs::create_directories(Shipped);
        SetProgramFolder(Bin);
        SetUserLocations(TUserLocations{Home / "Documents", Home / ".local" / "share"});
        std::ofstream(Shipped / "corerules.vw3") << "shipped";
        std::ofstream(Shipped / "other.vw3") << "shipped";
    }
    // Without this, later tests in the same process would still resolve their folders to this
    // test's temporary root.
    void TearDown() override {
        SetProgramFolder({});
        SetCampaignsFolder({});
        SetUserLocations(std::nullopt);
    }
};

TEST_F(InstalledFolders, CampaignLookupsSearchTheUsersCampaignsFirst) {
    EXPECT_EQ(FindCampaign("corerules.vw3"), Shipped / "corerules.vw3");
    // A campaign found nowhere still yields a path, the one in the user's own folder, and not an
    // empty result.
    EXPECT_EQ(FindCampaign("missing.vw3"), Mine / "missing.vw3");
    EXPECT_EQ(CampaignChooserFolder(), Shipped);

    CreateUserFolders();
    EXPECT_TRUE(fs::is_directory(Home / "Documents" / "Vessmark" / "characters"));
    EXPECT_TRUE(fs::is_directory(Home / "Documents" / "Vessmark" / "charactersheets"));
    EXPECT_FALSE(fs::exists(Bin / "characters"));
    EXPECT_EQ(CampaignChooserFolder(), Shipped); // an empty folder of his own is not chosen

    // The stream can create the file only because CreateUserFolders has made the folder. The
    // temporary stream closes at the end of the statement, so the file is there for the lookups
    // below.
    std::ofstream(Mine / "corerules.vw3") << "mine";
    EXPECT_EQ(FindCampaign("corerules.vw3"), Mine / "corerules.vw3");
    EXPECT_EQ(FindCampaign("other.vw3"), Shipped / "other.vw3");
    EXPECT_EQ(CampaignChooserFolder(), Mine);
    EXPECT_EQ(CampaignsFolder(), Mine);
    EXPECT_EQ(SharedDataFolder(), Shipped.parent_path());
}

TEST_F(InstalledFolders, ACampaignFolderOptionIsTheOnlyOneSearched) {
    const fs::path option = Temp.Path / "option";
    SetCampaignsFolder(option);
    // The option folder was never created, yet its path is returned although the shipped folder
    // has this file: there is no fallback.
    EXPECT_EQ(FindCampaign("corerules.vw3"), option / "corerules.vw3");
    EXPECT_EQ(CampaignsFolder(), option);
    EXPECT_EQ(CharactersFolder(), Home / "Documents" / "Vessmark" / "characters");
}

TEST(WritableFolder, IsTriedAndLeavesNothing) {
    TTempFolder temp("vessmark_writable");
    EXPECT_TRUE(IsWritableFolder(temp.Path));
    // Finding out whether a folder is writable may need a trial file, and none may remain.
    EXPECT_TRUE(fs::is_empty(temp.Path));
    EXPECT_FALSE(IsWritableFolder(temp.Path / "missing"));
}
} // namespace
