/*
 * Decides where shipped data is read and where the user's files go, from the program's folder,
 * whether that folder can be written to, and the user's locations. Folders gathers these inputs on
 * each call, leaves the choice to DecideFolders and then applies the campaigns override. The
 * lookup functions take their paths from that result, so a changed override takes effect at the
 * next call. The overrides are shared by the whole process, and an empty one means that none is
 * set.
 */
#include "engine/ProgramFolders.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {
// A static inside a function is built at its first use, so the override can be set or read
// whatever the order in which other files' globals are built.
fs::path& CampaignsOverride() {
    static fs::path folder;
    return folder;
}
fs::path& ProgramOverride() {
    static fs::path folder;
    return folder;
}
std::optional<TUserLocations>& LocationsOverride() {
    static std::optional<TUserLocations> locations;
    return locations;
}

bool IsFolder(const fs::path& path) {
    // With an error code the check does not throw; a path that is missing or cannot be examined
    // counts as no folder.
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Shipped data is recognised by its campaigns or templates folder.
bool HoldsShippedData(const fs::path& folder) {
    return IsFolder(folder / "campaigns") || IsFolder(folder / "templates");
}

// The documents folder named in a user-dirs.dirs file (XDG_DOCUMENTS_DIR="$HOME/Documents").
std::optional<fs::path> DocumentsFromUserDirs(const fs::path& file, const fs::path& home) {
    // A file that cannot be opened yields no lines, so the result is nullopt and the caller uses
    // its fallback.
    std::ifstream in(file);
    const std::string key = "XDG_DOCUMENTS_DIR=";
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // For "$HOME/Documents" the rest is "/Documents". relative_path drops its leading slash,
        // because joining an absolute path to home would discard home.
        if (value.compare(0, 5, "$HOME") == 0) return home / fs::path(value.substr(5)).relative_path();
        // A value that is neither under $HOME nor absolute is passed over, and the search goes on
        // with the next line.
        if (fs::path(value).is_absolute()) return fs::path(value);
    }
    return std::nullopt;
}

// A variable that is set but empty counts as not set.
std::optional<std::string> Environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

// When nothing is per user, the user's and the shipped campaigns folder are the same path, and
// this keeps it from being searched twice.
void AddOnce(std::vector<fs::path>& folders, const fs::path& folder) {
    for (const fs::path& known : folders)
        if (known == folder) return;
    folders.push_back(folder);
}
} // namespace

void SetProgramFolder(const fs::path& folder) { ProgramOverride() = folder; }

fs::path ProgramFolder() {
    if (!ProgramOverride().empty()) return ProgramOverride();
    std::error_code ec;
    // On Linux this link names the running executable; when it cannot be read, the current folder
    // is used.
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

TUserLocations
UserLocationsFromEnvironment(const std::function<std::optional<std::string>(const std::string&)>& variable) {
    const std::optional<std::string> homeText = variable("HOME");
    std::error_code ec;
    // Without HOME the current folder takes its place, so the fallbacks below still have a base.
    const fs::path home = homeText ? fs::path(*homeText) : fs::current_path(ec);
    // XDG paths that are not absolute are to be ignored.
    auto xdg = [&](const char* name, const fs::path& fallback) {
        const std::optional<std::string> value = variable(name);
        return value && fs::path(*value).is_absolute() ? fs::path(*value) : fallback;
    };
    TUserLocations locations;
    locations.Data = xdg("XDG_DATA_HOME", home / ".local" / "share");
    const fs::path config = xdg("XDG_CONFIG_HOME", home / ".config");
    locations.Documents = DocumentsFromUserDirs(config / "user-dirs.dirs", home).value_or(home / "Documents");
    return locations;
}

void SetUserLocations(const std::optional<TUserLocations>& locations) { LocationsOverride() = locations; }

TFolderLayout DecideFolders(const fs::path& program, bool programWritable, const TUserLocations& user) {
    TFolderLayout layout;
    // A program in /usr/bin gives /usr/share/vessmark. The ".." is resolved in the text alone,
    // without following links.
    const fs::path installed = (program / ".." / "share" / "vessmark").lexically_normal();
    // Also true when neither place holds data, so the program folder is the fallback for shipped
    // data.
    const bool beside = HoldsShippedData(program) || !IsFolder(installed);
    layout.Shipped = beside ? program : installed;
    layout.PerUser = !beside || !programWritable;
    const fs::path shippedCampaigns = layout.Shipped / "campaigns";
    if (layout.PerUser) {
        const fs::path documents = user.Documents / "Vessmark";
        layout.Characters = documents / "characters";
        layout.CharacterSheets = documents / "charactersheets";
        layout.UserCampaigns = user.Data / "vessmark" / "campaigns";
    } else {
        layout.Characters = program / "characters";
        layout.CharacterSheets = program / "charactersheets";
        layout.UserCampaigns = shippedCampaigns;
    }
    // The user's folder goes in first, so his campaign is found before a shipped one of the same
    // file name.
    AddOnce(layout.CampaignFolders, layout.UserCampaigns);
    AddOnce(layout.CampaignFolders, shippedCampaigns);
    return layout;
}

bool IsWritableFolder(const fs::path& folder) {
    // Permission bits do not say whether this user may write; trying does.
    std::random_device seed;
    // The random number makes it unlikely that the probe meets an existing file, which opening
    // would empty and the removal delete.
    const fs::path probe = folder / (".vessmark-probe-" + std::to_string(seed()));
    // The stream is a temporary, so the file is closed again before it is removed.
    bool writable = static_cast<bool>(std::ofstream(probe));
    std::error_code ec;
    if (writable) fs::remove(probe, ec);
    return writable;
}

TFolderLayout Folders() {
    const fs::path program = ProgramFolder();
    // Only a program folder with its data beside it is probed (an installed one is per user
    // anyway), and only once.
    static std::optional<std::pair<fs::path, bool>> probed;
    // The folder is stored with its answer, so a change through SetProgramFolder leads to a new
    // decision.
    if (!probed || probed->first != program)
        probed.emplace(program, !HoldsShippedData(program) || IsWritableFolder(program));
    const bool writable = probed->second;
    TFolderLayout layout = DecideFolders(
        program, writable, LocationsOverride().value_or(UserLocationsFromEnvironment(Environment)));
    // Only the campaign folders are replaced; characters, sheets and shipped data stay where the
    // layout put them.
    if (!CampaignsOverride().empty()) {
        layout.UserCampaigns = CampaignsOverride();
        layout.CampaignFolders = {CampaignsOverride()};
    }
    return layout;
}

fs::path SharedDataFolder() { return Folders().Shipped; }
fs::path CharactersFolder() { return Folders().Characters; }
fs::path CharacterSheetsFolder() { return Folders().CharacterSheets; }
fs::path CampaignsFolder() { return Folders().UserCampaigns; }

void SetCampaignsFolder(const fs::path& folder) { CampaignsOverride() = folder; }

fs::path FindCampaign(const std::string& fileName) {
    // Holds at least one folder, since DecideFolders adds the user's and the override puts in its
    // own; front() below relies on that.
    const std::vector<fs::path> folders = Folders().CampaignFolders;
    for (const fs::path& folder : folders) {
        std::error_code ec;
        if (fs::is_regular_file(folder / fileName, ec)) return folder / fileName;
    }
    return folders.front() / fileName;
}

fs::path CampaignChooserFolder() {
    for (const fs::path& folder : Folders().CampaignFolders) {
        std::error_code ec;
        // A folder that is missing or cannot be read sets ec, which ends its loop and moves on to
        // the next folder.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().extension() == ".vw3") return folder;
    }
    return CampaignsFolder();
}

void CreateUserFolders() {
    const TFolderLayout layout = Folders();
    for (const fs::path& folder : {layout.Characters, layout.CharacterSheets, layout.UserCampaigns}) {
        // Each folder gets its own error code, so one that cannot be created does not stop the
        // others.
        std::error_code ignored;
        fs::create_directories(folder, ignored);
    }
}

std::string FileNamePart(const std::string& path) {
    // Both separators are looked for, since a backslash does not separate folders in a Linux path.
    // A path ending in a separator gives an empty name.
    size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}
