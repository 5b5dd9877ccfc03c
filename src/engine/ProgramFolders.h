#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The folder the running program lives in (the executable's folder).
std::filesystem::path ProgramFolder();
// Tests run the program in a folder of their own; an empty path restores the executable's folder.
void SetProgramFolder(const std::filesystem::path& folder);

// The user's own base folders: documents (~/Documents) and application data (~/.local/share).
struct TUserLocations {
    std::filesystem::path Documents, Data;
};
// The locations as the XDG rules give them, the same the window gets from Qt: the documents line
// of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config), else $HOME/Documents; $XDG_DATA_HOME, else
// $HOME/.local/share. `variable` reads the environment (tests pass their own).
TUserLocations
UserLocationsFromEnvironment(const std::function<std::optional<std::string>(const std::string&)>& variable);
// The window passes the platform's locations; without them (or after nothing is passed) the
// environment's are used.
void SetUserLocations(const std::optional<TUserLocations>& locations);

// Where everything is, decided from where the program lives.
struct TFolderLayout {
    // Campaigns, templates, icons and help as shipped: beside the program (a build tree or a
    // program folder) or in ../share/vessmark (installed).
    std::filesystem::path Shipped;
    // True when what the user writes goes to his own folders rather than the program folder.
    bool PerUser = false;
    std::filesystem::path Characters, CharacterSheets;
    // Where the user's campaigns are saved; campaign lookups search it first.
    std::filesystem::path UserCampaigns;
    // Searched in this order for a campaign file.
    std::vector<std::filesystem::path> CampaignFolders;
};
// Shipped data beside the program wins; ../share/vessmark is used when the program folder holds
// none. The user's folders are used when the data is installed (a packaged program writes nothing
// beside itself, even when run by root or unpacked somewhere writable) or the program folder is
// read-only.
TFolderLayout DecideFolders(const std::filesystem::path& program, bool programWritable,
                            const TUserLocations& user);
// The layout of the running program (the campaigns folder set below taking the place of every
// campaign folder).
TFolderLayout Folders();
bool IsWritableFolder(const std::filesystem::path& folder);

// Shipped data: templates, icons, help.
std::filesystem::path SharedDataFolder();
std::filesystem::path CharactersFolder();
std::filesystem::path CharacterSheetsFolder();
// Where campaigns are saved and the campaign chooser starts: the user's campaigns folder.
std::filesystem::path CampaignsFolder();
// The --campaign-dir option: campaigns are looked for there alone; an empty path restores the
// layout's folders.
void SetCampaignsFolder(const std::filesystem::path& folder);
// The first campaign folder that holds `fileName`; when none does, the path it would have in the
// first (the place to tell the user about).
std::filesystem::path FindCampaign(const std::string& fileName);
// The folder the campaign chooser opens: the user's campaigns when he has any, else the shipped.
std::filesystem::path CampaignChooserFolder();
// Creates the folders the user writes into (characters, sheets, campaigns); errors are ignored.
void CreateUserFolders();

// The file-name part of a stored path, which may come from Windows ("C:\x\corerules.vw3").
std::string FileNamePart(const std::string& path);
