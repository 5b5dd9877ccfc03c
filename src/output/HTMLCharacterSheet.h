#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TCharacter;
class TTrainedClass;

// A template or "sheet.ini" that cannot be read; the message names the file.
class ESheetError : public std::runtime_error {
public:
    explicit ESheetError(const std::string& message) : std::runtime_error(message) {}
};

// Rows per page, from the "general" section of "sheet.ini"; a key that is missing (or not a
// number) counts as 1.
struct TSheetCapacities {
    int32_t MaxSkills = 1;
    int32_t MaxExtraSkills = 1;
    int32_t MaxItems = 1;
    int32_t MaxExtraItems = 1;
    int32_t MaxAbilities = 1;
    int32_t MaxExtraAbilities = 1;
    int32_t MaxSpells = 1;
    int32_t MaxExtraSpells = 1;

    // Throws ESheetError when the file cannot be read or is not an INI file.
    static TSheetCapacities Read(const std::filesystem::path& file);
};

// Turns a character into one HTML page from the templates of a sheet set: header, basic page,
// equipment-and-feats pages, spell pages per casting class, story, weapons, footer. The page is
// UTF-8; campaign and character text in it is escaped, so a name never becomes markup. Writing the
// page to a file and opening it belong to the caller.
class THTMLCharacterSheet {
public:
    using TProgress = std::function<void(int32_t percent)>;

    // `templateFolder` holds "sheet.ini" and the ".htm" templates. The character should be
    // recalculated; the weapon texts use its scratch state.
    THTMLCharacterSheet(TCharacter& character, std::filesystem::path templateFolder);

    // The whole page. `progress` hears 0, 10, 25, 33, one step per class, 90 and 95 (percent).
    // Throws ESheetError when a template it needs or "sheet.ini" cannot be read.
    std::string Generate(const TProgress& progress = {});

private:
    using TValues = std::map<std::string, std::string, std::less<>>;

    const std::string& Template(const std::string& name);
    // The template's text with each %name% of `rows` (and of the character's values, when asked)
    // replaced, in one pass: text put in is never searched again.
    std::string Fill(const std::string& text, const TValues& rows, bool characterValues) const;

    void CollectCharacterValues();
    void CollectWeaponRows();
    void CollectSkillRows();
    void CollectItems();
    void CollectFeatRows();

    void FillPages(const std::string& first, const std::string& continuation, bool paged);
    void FillSpellPages(const TTrainedClass& entry);
    bool HasSpellPage(const TTrainedClass& entry) const;

    TCharacter& FCharacter;
    std::filesystem::path FFolder;
    TSheetCapacities FCapacities;
    std::map<std::string, std::string> FTemplates;
    std::string FOutput;

    // Values every page of the filler shares (character, weapon and load placeholders).
    TValues FCharacterValues;
    std::vector<std::vector<std::string>> FSkillRows;        // the six cells of each skill row
    std::vector<std::pair<std::string, std::string>> FItems; // name cell, weight cell
    std::vector<std::string> FFeatRows;
};

// The sheet text of a recalculated character from the sheet set in `templateFolder`: what the
// main window and the command-line tool save. Classes that know every spell of their list know
// them again first, so the sheet lists them whoever writes it. Throws ESheetError as Generate does.
std::string MakeCharacterSheet(TCharacter& character, const std::filesystem::path& templateFolder,
                               const THTMLCharacterSheet::TProgress& progress = {});

// Text for HTML: & < > " and ' as entities.
std::string HTMLEscape(std::string_view text);

// The sheet set the program uses: "templates/generic" in the program folder.
std::filesystem::path SheetTemplateFolder();
// Why a sheet cannot be made for the character yet ("Please select a race first", or the class
// message); empty when it can.
std::string SheetRefusal(const TCharacter& character);
// The file name proposed for the sheet (UTF-8): the character's name + ".html", with characters a
// file name cannot hold replaced; empty for a character without a name.
std::string SheetFileName(const TCharacter& character);
// The message when the sheet cannot be written.
std::string UnableToSaveMessage(const std::string& fileName);
