// vessmark-cli: looks into campaign and character files without the windows, and turns a campaign
// into a folder of JSON files and back. It writes files only when asked to: a character sheet, a
// campaign's JSON folder, a campaign file.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "campaign/CampaignText.h"
#include "campaign/World.h"
#include "cli/Report.h"
#include "engine/Character.h"
#include "engine/CharacterChecks.h"
#include "engine/LoadResult.h"
#include "engine/ProgramFolders.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Spells.h"
#include "model/UserInterface.h"
#include "output/HTMLCharacterSheet.h"
#include "persistence/CodePage.h"
#include "persistence/DNDStream.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* Program = "vessmark-cli";

void Complain(const std::string& file, const std::string& what) {
    std::cerr << Program << ": " << file << ": " << what << '\n';
}

// Loads `file` through `load` (see RunLoad). Messages of a file that did load are printed as
// warnings. False, after saying why, when the file could not be read.
bool Load(const std::string& file, const std::function<bool()>& load) {
    const TLoadResult result = RunLoad(file, load);
    if (!result.Loaded) {
        Complain(file, result.Message);
        return false;
    }
    for (const std::string& m : result.Warnings)
        Complain(file, m);
    return true;
}

// Loads and recalculates the character of `file`; false, after saying why, when it cannot.
bool LoadRecalculated(TCharacter& character, const std::string& file) {
    return Load(file, [&] {
        if (!character.LoadFromFile(file)) return false;
        character.Recalculate();
        return true;
    });
}

bool Flush() {
    std::cout.flush();
    if (std::cout) return true;
    std::cerr << Program << ": cannot write the output\n";
    return false;
}

// Loads `file` and prints the report `load` made of it. 0 on success, 1 when the file could not be
// read.
int Run(const std::string& file, bool json, const std::function<std::optional<TReport>()>& load) {
    std::optional<TReport> report;
    if (!Load(file, [&] {
            report = load();
            return report.has_value();
        }))
        return 1;
    if (json)
        PrintJson(std::cout, *report);
    else
        PrintText(std::cout, *report);
    return Flush() ? 0 : 1;
}

int CampaignInfo(const std::string& file, bool json, const std::optional<std::string>& featName) {
    return Run(file, json, [&]() -> std::optional<TReport> {
        TWorld world;
        if (!world.LoadFromFile(file)) return std::nullopt;
        TReport report = CampaignReport(world);
        if (featName) {
            const TBaseFeat* feat = world.FindFeat(Utf8ToAnsi(*featName));
            if (!feat)
                throw std::runtime_error("the campaign \"" + AnsiToUtf8(world.CampaignName) +
                                         "\" has no feat named \"" + *featName + "\"");
            report["Feat"] = FeatReport(world, *feat);
        }
        return report;
    });
}

int CampaignExport(const std::string& file, const std::string& folder) {
    TWorld world;
    if (!Load(file, [&] { return world.LoadFromFile(file); })) return 1;
    try {
        WriteCampaignText(world, folder);
    } catch (const std::exception& e) {
        std::cerr << Program << ": " << e.what() << '\n';
        return 1;
    }
    std::cout << "Wrote the campaign \"" << AnsiToUtf8(world.CampaignName) << "\" to " << folder << '\n';
    return Flush() ? 0 : 1;
}

// Every error of the folder is listed, and the campaign file is written only when there is none.
int CampaignImport(const std::string& folder, const std::string& file, bool allowDangling) {
    TWorld world;
    const std::vector<TCampaignTextError> errors = ReadCampaignText(folder, world, allowDangling);
    if (!errors.empty()) {
        for (TCampaignTextError error : errors) {
            // Errors of a file name it within the folder; an error of the folder names the folder.
            if (error.File != folder) error.File = (fs::path(folder) / error.File).string();
            std::cerr << Program << ": " << error.Text() << '\n';
        }
        std::cerr << Program << ": " << errors.size() << (errors.size() == 1 ? " error" : " errors") << ", "
                  << file << " not written\n";
        return 1;
    }
    try {
        world.SaveToFile(file);
    } catch (const std::exception& e) {
        Complain(file, e.what());
        return 1;
    }
    std::cout << "Wrote the campaign \"" << AnsiToUtf8(world.CampaignName) << "\" to " << file << '\n';
    return Flush() ? 0 : 1;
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

struct TSheetOptions {
    std::string File, Output, Templates, CampaignDir;
};

// Writes the character's HTML sheet. 0 on success; 1 when the character file, a template or the
// output cannot be used, or the character is not ready for a sheet (the wizard's refusal).
int CharacterSheet(const TSheetOptions& o) {
    if (!o.CampaignDir.empty()) SetCampaignsFolder(o.CampaignDir);
    TWorld world; // outlives the character, which points into it
    TCharacter character(world);
    if (!LoadRecalculated(character, o.File)) return 1;
    if (const std::string refusal = SheetRefusal(character); !refusal.empty()) {
        Complain(o.File, refusal);
        return 1;
    }
    std::string text;
    try {
        text = MakeCharacterSheet(character,
                                  o.Templates.empty() ? SheetTemplateFolder() : fs::path(o.Templates));
    } catch (const std::exception& e) {
        Complain(o.File, e.what());
        return 1;
    }
    fs::path output = o.Output;
    if (output.empty()) {
        const std::string name = SheetFileName(character);
        output = name.empty() ? fs::path(o.File).stem().string() + ".html" : name;
        // An installed program keeps the user's sheets in his charactersheets folder; one run from
        // its own folder writes into the current folder.
        if (const TFolderLayout folders = Folders(); folders.PerUser) {
            std::error_code ignored;
            fs::create_directories(folders.CharacterSheets, ignored);
            output = folders.CharacterSheets / output;
        }
    }
    try {
        // The stream's atomic save: the old sheet stays whole when writing fails.
        TDNDStream::FromBytes(std::move(text), output.string()).SaveToFile(output);
    } catch (const std::exception& e) {
        std::cerr << Program << ": " << UnableToSaveMessage(output.string()) << " (" << e.what() << ")\n";
        return 1;
    }
    std::cout << output.string() << '\n';
    return Flush() ? 0 : 1;
}

// The first campaign object of exactly that name, as the campaign's lookups find it; never creates.
template <class List> auto FindByName(const List& list, const std::string& name) -> decltype(list[0]) {
    for (auto* object : list)
        if (object->GetName() == name) return object;
    return nullptr;
}

// What `character check` asks about: the action the wizard would take on a name.
enum class TCheckAction { Class, Raise, Lower, Feat, BonusFeat, Spell };

struct TCheckOptions {
    std::string File, CampaignDir, Name, Parameter, Editing;
    TCheckAction Action = TCheckAction::Class;
    bool HasParameter = false;
    bool Decline = false;
};

// 0 when the wizard would allow the action, 1 when it refuses (the refusal as the user sees it on
// stdout), 2 when the question cannot be answered (file, name or parameter).
int CharacterCheck(const TCheckOptions& o) {
    if (!o.CampaignDir.empty()) SetCampaignsFolder(o.CampaignDir);
    TWorld world; // outlives the character, which points into it
    TCharacter character(world);
    if (!LoadRecalculated(character, o.File)) return 2;

    auto unknown = [&](const char* kind, const std::string& name) {
        Complain(o.File, "the campaign \"" + AnsiToUtf8(world.CampaignName) + "\" has no " + kind +
                             " named \"" + name + "\"");
        return 2;
    };
    auto noClass = [&](const std::string& name) {
        Complain(o.File, "the character has no class named \"" + name + "\"");
        return 2;
    };
    // Questions are answered OK and Yes, or Cancel and No when declined.
    struct TAnswers {
        TScriptedUserInterface Ui;
        explicit TAnswers(bool decline) {
            if (decline) Ui.QueueAnswer(TUserInterface::Answer::Cancel);
            SetUserInterface(&Ui);
        }
        ~TAnswers() { SetUserInterface(nullptr); }
    } answers(o.Decline);
    const std::string name = Utf8ToAnsi(o.Name);
    const std::optional<std::string> parameter =
        o.HasParameter ? std::optional<std::string>(Utf8ToAnsi(o.Parameter)) : std::nullopt;
    TCheckResult result;
    try {
        // The wizard edits the first class after opening a character, unless told otherwise.
        TTrainedClass* editing = character.Classes.IsEmpty() ? nullptr : character.Classes[0];
        if (!o.Editing.empty() && !(editing = FindByName(character.Classes, Utf8ToAnsi(o.Editing))))
            return noClass(o.Editing);
        switch (o.Action) {
        case TCheckAction::Class: {
            TBaseClass* cls = FindByName(world.Classes, name);
            if (!cls) return unknown("class", o.Name);
            result = CheckClassLevel(character, *cls);
            break;
        }
        case TCheckAction::Raise:
        case TCheckAction::Lower: {
            const TTrainedClass* cls = FindByName(character.Classes, name);
            if (!cls) return noClass(o.Name);
            result = o.Action == TCheckAction::Raise ? CheckRaiseClass(character, *cls)
                                                     : CheckLowerClass(character, *cls);
            break;
        }
        case TCheckAction::Feat:
        case TCheckAction::BonusFeat: {
            TBaseFeat* feat = FindByName(world.Feats, name);
            if (!feat) return unknown("feat", o.Name);
            result = o.Action == TCheckAction::Feat
                         ? CheckFeat(character, *feat, parameter, editing)
                         : CheckBonusFeat(character, *feat, parameter, editing,
                                          editing ? BonusFeatEntry(*editing, *feat) : -1);
            break;
        }
        case TCheckAction::Spell: {
            const TBaseSpell* spell = FindByName(world.Spells, name);
            if (!spell) return unknown("spell", o.Name);
            result = CheckSpell(character, editing, *spell);
            break;
        }
        }
    } catch (const std::exception& e) {
        Complain(o.File, e.what());
        return 2;
    }

    if (result.Verdict == TCheckResult::TVerdict::Unusable) {
        for (const std::string& line : result.Shown)
            Complain(o.File, AnsiToUtf8(line));
        return 2;
    }
    for (const std::string& line : result.Shown)
        std::cout << AnsiToUtf8(line) << '\n';
    const bool allowed = result.Verdict == TCheckResult::TVerdict::Allowed;
    if (allowed) std::cout << "allowed\n";
    if (!Flush()) return 2;
    return allowed ? 0 : 1;
}

// Runs a command on `file`. Whatever it did not catch itself still ends in one line naming the file
// and the exit code `failure`, never in an abort.
int Guarded(const std::string& file, int failure, const std::function<int()>& command) {
    try {
        return command();
    } catch (const std::exception& e) {
        Complain(file, e.what());
    } catch (...) {
        Complain(file, "an unexpected error");
    }
    return failure;
}

// A campaign named by its file name alone, and not in the current folder, is looked for as the
// program looks for campaigns: the user's first, then the shipped ones.
std::string CampaignArgument(const std::string& file) {
    std::error_code ec;
    if (file.empty() || fs::path(file).has_parent_path() || fs::exists(file, ec)) return file;
    const fs::path found = FindCampaign(file);
    return fs::exists(found, ec) ? found.string() : file;
}

constexpr const char* CampaignDirHelp =
    "Folder of the campaign files (default: ~/.local/share/vessmark/campaigns, then the shipped ones; "
    "run from its build folder: campaigns beside the program)";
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
    info->add_option(
            "FILE", campaignFile,
            "Campaign world file (.vw3); a bare file name is also looked for in the campaign folders")
        ->required();
    info->add_flag("--json", campaignJson, "Print one JSON object");
    std::string infoFeat;
    CLI::Option* infoFeatOption =
        info->add_option("--feat", infoFeat, "Also show this feat: its resource group and hint text");

    CLI::App* exportCommand =
        campaign->add_subcommand("export", "Write the campaign as a folder of JSON files, one per list");
    std::string exportFile, exportFolder;
    exportCommand
        ->add_option(
            "FILE", exportFile,
            "Campaign world file (.vw3); a bare file name is also looked for in the campaign folders")
        ->required();
    exportCommand->add_option("DIR", exportFolder, "Folder for the JSON files (made when missing)")
        ->required();
    CLI::App* importCommand = campaign->add_subcommand(
        "import",
        "Build a campaign file from a folder of JSON files; nothing is written when the folder has an error");
    std::string importFolder, importFile;
    bool allowDangling = false;
    importCommand->add_option("DIR", importFolder, "Folder of the JSON files")->required();
    importCommand->add_option("FILE", importFile, "Campaign world file (.vw3) to write")->required();
    importCommand->add_flag(
        "--allow-dangling", allowDangling,
        "Make an empty object for a name no list defines, as reading a campaign file does");

    CLI::App* character = app.add_subcommand("character", "Character files");
    character->require_subcommand(1);
    CLI::App* show = character->add_subcommand("show", "The character's choices and totals");
    std::string characterFile, campaignDir;
    bool characterJson = false;
    show->add_option("FILE", characterFile, "Character file (.vm5)")->required();
    show->add_option("--campaign-dir", campaignDir, CampaignDirHelp);
    show->add_flag("--json", characterJson, "Print one JSON object");

    CLI::App* check = character->add_subcommand(
        "check",
        "Whether the wizard would add or remove a class level, take a feat or learn a spell: prints "
        "\"allowed\" and exits 0, or prints the refusal as the character would see it and exits 1; 2 for "
        "a file or name that cannot be checked");
    TCheckOptions checkOptions;
    check->add_option("FILE", checkOptions.File, "Character file (.vm5)")->required();
    CLI::Option_group* what = check->add_option_group("what to check");
    const std::pair<const char*, const char*> actions[] = {
        {"--class", "Add a level of this class, as a click on it in the campaign's classes does"},
        {"--raise", "Raise this class of the character with its up adjuster"},
        {"--lower", "Lower this class of the character with its down adjuster (at level 1: remove it)"},
        {"--feat", "Take this feat as a general feat"},
        {"--bonus-feat", "Take this feat as a bonus feat of the class being edited (its first entry there)"},
        {"--spell", "Learn this spell for the class being edited"},
    };
    std::vector<CLI::Option*> actionOptions;
    for (const auto& [flag, help] : actions)
        actionOptions.push_back(what->add_option(flag, checkOptions.Name, help));
    what->require_option(1);
    CLI::Option* classOption = actionOptions[0];
    CLI::Option* featOption = actionOptions[3];
    CLI::Option* bonusFeatOption = actionOptions[4];
    CLI::Option* spellOption = actionOptions[5];
    CLI::Option* parameterOption = check->add_option("--parameter", checkOptions.Parameter,
                                                     "The feat's parameter (a weapon, a skill, ...)");
    CLI::Option* editingOption = check->add_option(
        "--editing", checkOptions.Editing,
        "The character's class being edited: whose weapons a weapon proficiency feat offers, whose "
        "bonus feats are taken, which learns the spell (default: the first)");
    CLI::Option* declineOption = check->add_flag(
        "--decline", checkOptions.Decline,
        "Answer Cancel to a \"special\" line of the class's script, No to the known-spell limit's question");
    // Each of these goes with some of the actions only.
    const std::pair<CLI::Option*, std::vector<CLI::Option*>> companions[] = {
        {parameterOption, {featOption, bonusFeatOption}},
        {editingOption, {featOption, bonusFeatOption, spellOption}},
        {declineOption, {classOption, spellOption}},
    };
    check->add_option("--campaign-dir", checkOptions.CampaignDir, CampaignDirHelp);

    CLI::App* sheet = character->add_subcommand(
        "sheet", "Write the character's HTML character sheet; prints the file written");
    TSheetOptions sheetOptions;
    sheet->add_option("FILE", sheetOptions.File, "Character file (.vm5)")->required();
    sheet->add_option("-o,--output", sheetOptions.Output,
                      "The sheet to write (default: the character's name + \".html\" in the current folder; "
                      "installed, in ~/Documents/Vessmark/charactersheets)");
    sheet->add_option("--templates", sheetOptions.Templates,
                      "Folder of the sheet set: sheet.ini and its .htm templates (default: the shipped "
                      "templates/generic)");
    sheet->add_option("--campaign-dir", sheetOptions.CampaignDir, CampaignDirHelp);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version end well; every other parse failure is a usage error.
        return app.exit(e) == 0 ? 0 : 2;
    }
    campaignFile = CampaignArgument(campaignFile);
    exportFile = CampaignArgument(exportFile);
    if (info->parsed())
        return Guarded(campaignFile, 1, [&] {
            return CampaignInfo(campaignFile, campaignJson,
                                infoFeatOption->count() ? std::optional<std::string>(infoFeat)
                                                        : std::nullopt);
        });
    if (exportCommand->parsed())
        return Guarded(exportFile, 1, [&] { return CampaignExport(exportFile, exportFolder); });
    if (importCommand->parsed())
        return Guarded(importFolder, 1,
                       [&] { return CampaignImport(importFolder, importFile, allowDangling); });
    if (show->parsed())
        return Guarded(characterFile, 1,
                       [&] { return CharacterShow(characterFile, campaignDir, characterJson); });
    if (sheet->parsed()) return Guarded(sheetOptions.File, 1, [&] { return CharacterSheet(sheetOptions); });
    if (check->parsed()) {
        for (const auto& [option, actionsOf] : companions) {
            if (!option->count()) continue;
            if (std::none_of(actionsOf.begin(), actionsOf.end(),
                             [](CLI::Option* a) { return a->count() > 0; })) {
                std::string names;
                for (CLI::Option* a : actionsOf)
                    names += (names.empty() ? "" : " or ") + a->get_name();
                std::cerr << Program << ": " << option->get_name() << " goes with " << names << " only\n";
                return 2;
            }
        }
        for (size_t i = 0; i < actionOptions.size(); ++i)
            if (actionOptions[i]->count() > 0) checkOptions.Action = static_cast<TCheckAction>(i);
        checkOptions.HasParameter = parameterOption->count() > 0;
        // 2: the check's 1 means a refusal.
        return Guarded(checkOptions.File, 2, [&] { return CharacterCheck(checkOptions); });
    }
    return 2;
}
