// vessmark-cli: looks into campaign and character files without the windows. It never writes.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/Report.h"
#include "engine/Character.h"
#include "model/UserInterface.h"
#include "persistence/World.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* Program = "vessmark-cli";

// The rules' messages are collected while a command runs and printed as its diagnostics.
struct TCollectedMessages {
    TScriptedUserInterface Ui;
    TCollectedMessages() { SetUserInterface(&Ui); }
    ~TCollectedMessages() { SetUserInterface(nullptr); }
};

void Complain(const std::string& file, const std::string& what) {
    std::cerr << Program << ": " << file << ": " << what << '\n';
}

// Loads `file` through `load`, which returns nothing when the rules refused the file (their
// message says why), and prints the report. 0 on success, 1 when the file could not be read.
int Run(const std::string& file, bool json, const std::function<std::optional<TReport>()>& load) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        Complain(file, ec ? ec.message() : std::string(std::strerror(ENOENT)));
        return 1;
    }
    if (fs::is_directory(status)) {
        Complain(file, std::strerror(EISDIR));
        return 1;
    }
    TCollectedMessages messages;
    std::optional<TReport> report;
    try {
        report = load();
    } catch (const std::exception& e) {
        Complain(file, e.what());
        return 1;
    }
    if (!report) {
        std::string text;
        for (const std::string& m : messages.Ui.Messages)
            text += (text.empty() ? "" : " ") + m;
        Complain(file, text.empty() ? "cannot be read." : text);
        return 1;
    }
    for (const std::string& m : messages.Ui.Messages)
        Complain(file, m);
    if (json)
        PrintJson(std::cout, *report);
    else
        PrintText(std::cout, *report);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << Program << ": cannot write the output\n";
        return 1;
    }
    return 0;
}

int CampaignInfo(const std::string& file, bool json) {
    return Run(file, json, [&]() -> std::optional<TReport> {
        TWorld world;
        if (!world.LoadFromFile(file)) return std::nullopt;
        return CampaignReport(world);
    });
}

int CharacterShow(const std::string& file, const std::string& campaignDir, bool json) {
    if (!campaignDir.empty()) SetCampaignsFolder(campaignDir);
    return Run(file, json, [&]() -> std::optional<TReport> {
        TWorld world; // outlives the character, which points into it
        TCharacter character(world);
        if (!character.LoadFromFile(file)) return std::nullopt;
        character.Recalculate();
        return CharacterReport(character);
    });
}
} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Looks into Vessmark 3.5e campaign (.vw3) and character (.vm5) files.", Program};
    app.set_version_flag("--version", VESSMARK_VERSION);
    app.require_subcommand(1);

    CLI::App* campaign = app.add_subcommand("campaign", "Campaign world files");
    campaign->require_subcommand(1);
    CLI::App* info =
        campaign->add_subcommand("info", "Campaign name, author, contact, object counts, resource groups");
    std::string campaignFile;
    bool campaignJson = false;
    info->add_option("FILE", campaignFile, "Campaign world file (.vw3)")->required();
    info->add_flag("--json", campaignJson, "Print one JSON object");

    CLI::App* character = app.add_subcommand("character", "Character files");
    character->require_subcommand(1);
    CLI::App* show = character->add_subcommand("show", "The character's choices and totals");
    std::string characterFile, campaignDir;
    bool characterJson = false;
    show->add_option("FILE", characterFile, "Character file (.vm5)")->required();
    show->add_option("--campaign-dir", campaignDir,
                     "Folder of the campaign files (default: campaigns beside the program)");
    show->add_flag("--json", characterJson, "Print one JSON object");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version end well; every other parse failure is a usage error.
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (info->parsed()) return CampaignInfo(campaignFile, campaignJson);
    if (show->parsed()) return CharacterShow(characterFile, campaignDir, characterJson);
    return 2;
}
