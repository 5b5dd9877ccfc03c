/*
 * Converts a campaign to ten JSON texts and back, in memory or as a folder of files. Import parses
 * the texts, reads campaign.json, then goes over the nine lists twice: the first pass makes named
 * objects, the second fills in their members, by which time every list is complete. Export runs
 * the same member functions with a writer in place of the reader, so one description of the format
 * serves both directions. Import problems are collected with file and position instead of stopping
 * at the first. An empty result means success; otherwise the world may be partly filled.
 */
#include "campaign/CampaignText.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "campaign/World.h"
#include "campaign/text/Members.h"
#include "campaign/text/Reader.h"
#include "campaign/text/Writer.h"
#include "persistence/CodePage.h"
#include "persistence/DNDStream.h"
#include "persistence/FileBytes.h"

namespace fs = std::filesystem;

// The order matters outside this file too: the fuzzer's input is split into texts that get these
// names by position. After campaign.json it is also the order in which pass 1 makes the lists.
const char* const CampaignTextFileNames[10] = {
    "campaign.json", "languages.json", "skills.json",  "feats.json",   "races.json",
    "classes.json",  "spells.json",    "domains.json", "weapons.json", "items.json"};

// For example "skills.json: /3/Name: expected a string". An error about the whole file has an
// empty Pointer, and the middle part is left out.
std::string TCampaignTextError::Text() const {
    std::string text = File + ": ";
    if (!Pointer.empty()) text += Pointer + ": ";
    return text + Reason;
}

namespace CampaignText {
namespace {

// ---- Import of one list: pass 1 makes the objects, so that references can point anywhere

struct TListFile {
    std::string File;
    // Null until the first push_back makes it an array. Pass 2 indexes it once per object, so it
    // is not touched while null.
    json Entries; // the entries whose objects were made, in order
    // Objects, Entries and Index run in parallel. Rejected entries leave no gap: if entry 1 of
    // three fails, Index holds 0 and 2.
    std::vector<TPrimalDNDObject*> Objects;
    std::vector<size_t> Index; // of each entry in the file
};

template <class T> T* MakeObject(TWorld& world) {
    if constexpr (std::is_same_v<T, TDNDItem>) {
        return new T(); // the item list owns its items
    } else {
        // Other objects belong to the world, and their list gets a plain pointer.
        return world.Adopt(std::make_unique<T>());
    }
}

// Parses every file; the largest files go to a second thread, which halves the time of a large
// campaign on two cores. Errors come in the order of the file names.
struct TParsed {
    json Value;
    std::string Error; // empty when parsed
    bool Present = false;
};

void ParseInto(const std::string& text, TParsed& parsed) {
    parsed.Present = true;
    try {
        parsed.Value = json::parse(text);
    } catch (const json::exception& e) { // a syntax error, or a number beyond a double (1e999)
        std::string what = e.what();
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        parsed.Error = "not valid JSON: " + what;
    } catch (const std::exception& e) { // nothing may escape the parsing thread
        parsed.Error = std::string("cannot be read: ") + e.what();
    }
}

std::map<std::string, TParsed> ParseAll(const TCampaignTextFiles& files) {
    std::map<std::string, TParsed> parsed;
    // Pointers into the map stay valid while names are added, since map nodes do not move. All the
    // results exist before a thread starts, so the threads fill separate values and leave the map
    // itself alone.
    std::vector<std::pair<const std::string*, TParsed*>> jobs;
    for (const auto& [name, text] : files)
        jobs.emplace_back(&text, &parsed[name]);
    // Largest first, so that the small files can even out the two shares.
    std::sort(jobs.begin(), jobs.end(),
              [](const auto& a, const auto& b) { return a.first->size() > b.first->size(); });
    std::vector<std::pair<const std::string*, TParsed*>> mine, theirs;
    size_t myBytes = 0, theirBytes = 0;
    for (const auto& job : jobs) {
        // Each file goes to the share with fewer bytes so far, a tie to this thread. Sizes 900,
        // 500, 300 and 100 split into 900 here and 500 + 300 + 100 there.
        const bool toMe = myBytes <= theirBytes;
        (toMe ? mine : theirs).push_back(job);
        (toMe ? myBytes : theirBytes) += job.first->size();
    }
    auto run = [](const std::vector<std::pair<const std::string*, TParsed*>>& list) {
        for (const auto& [text, out] : list)
            ParseInto(*text, *out);
    };
    // Small campaigns are parsed here, since starting a thread would gain little. The full job
    // list is run, as the files may already be divided between both shares.
    if (theirs.empty() || myBytes + theirBytes < 256 * 1024) {
        run(jobs);
        return parsed;
    }
    // Passed by reference because std::thread would copy the list. The join below comes before the
    // list goes out of scope.
    std::thread other(run, std::cref(theirs));
    run(mine);
    other.join();
    return parsed;
}

std::vector<TCampaignTextError> ImportFiles(const TCampaignTextFiles& files, TWorld& world,
                                            bool allowDangling) {
    std::vector<TCampaignTextError> errors;
    std::map<std::string, TParsed> parsedFiles = ParseAll(files);
    // Hands over the value of one file, once, as it is moved out. False means that there is
    // nothing to read: a file that did not parse adds its error, while an absent one is skipped
    // silently and leaves its list as it was.
    auto parse = [&](const std::string& file, json& out) {
        auto it = parsedFiles.find(file);
        if (it == parsedFiles.end()) return false;
        if (!it->second.Error.empty()) {
            errors.push_back({file, "", it->second.Error});
            return false;
        }
        out = std::move(it->second.Value);
        return true;
    };

    json campaign;
    if (parse("campaign.json", campaign)) {
        TImport import{world, allowDangling, errors, "campaign.json"};
        if (!campaign.is_object()) {
            import.Error("", "expected an object");
        } else {
            TReader r(import, campaign, TPath{nullptr, nullptr, 0, true});
            CampaignMembers(r, world);
            r.CheckKeys();
        }
    }

    std::vector<TListFile> lists;
    // Pass 1: every entry's object, named, in its list; duplicates and entries without a name fail.
    auto pass1 = [&]<class T>(const char* file, TPrimalDNDList<T>& list, bool uniqueNames) {
        TListFile lf;
        lf.File = file;
        json entries;
        if (parse(file, entries)) {
            TImport import{world, allowDangling, errors, file};
            if (!entries.is_array()) {
                import.Error("", "expected a list of entries");
            } else {
                std::unordered_map<std::string, size_t> seen;
                for (size_t i = 0; i < entries.size(); ++i) {
                    json& entry = entries[i];
                    // The entry's position in the file, counting rejected entries, so that errors
                    // point to the right place in the text.
                    const std::string at = "/" + std::to_string(i);
                    if (!entry.is_object()) {
                        import.Error(at, "expected an object");
                        // A rejected entry gets no object and its members are not read in pass 2,
                        // but the entries after it are still checked.
                        continue;
                    }
                    auto name = entry.find("Name");
                    if (name == entry.end()) {
                        import.Error(at, "missing Name");
                        continue;
                    }
                    std::string ansi, problem;
                    if (!name->is_string()) {
                        import.Error(at + "/Name", "expected a string");
                        continue;
                    }
                    // The converted name is what the object stores, so duplicates are compared in
                    // that form too. A name that cannot be converted is an error with the
                    // converter's reason.
                    if (!Utf8ToAnsiExact(name->get_ref<const std::string&>(), ansi, problem)) {
                        import.Error(at + "/Name", problem);
                        continue;
                    }
                    if (uniqueNames) {
                        // When the name is already there, emplace changes nothing and gives the
                        // earlier element. With one name at entries 2 and 5, the error is at
                        // /5/Name and says "first at /2".
                        auto [first, fresh] = seen.emplace(ansi, i);
                        if (!fresh) {
                            import.Error(at + "/Name", "duplicate name \"" + name->get<std::string>() +
                                                           "\" (first at /" + std::to_string(first->second) +
                                                           ")");
                            continue;
                        }
                    }
                    T* object = MakeObject<T>(world);
                    // The name is set in this pass so that members read in pass 2 can find the
                    // object by it, whichever file it came from.
                    object->SetName(ansi);
                    object->Group = world.CurrentGroup;
                    list.Add(object);
                    lf.Objects.push_back(object);
                    lf.Index.push_back(i);
                    // This must come last: name points into the entry, which is empty after the
                    // move.
                    lf.Entries.push_back(std::move(entry));
                }
            }
        }
        // Added even when the file is absent or unusable, because pass 2 finds the lists by
        // position.
        lists.push_back(std::move(lf));
    };
    // The order of these calls gives the list numbers used below, from 0 for languages to 8 for
    // items.
    pass1.operator()<TLanguage>("languages.json", world.Languages, true);
    pass1.operator()<TBaseSkill>("skills.json", world.Skills, true);
    pass1.operator()<TBaseFeat>("feats.json", world.Feats, true);
    pass1.operator()<TBaseRace>("races.json", world.Races, true);
    pass1.operator()<TBaseClass>("classes.json", world.Classes, true);
    pass1.operator()<TBaseSpell>("spells.json", world.Spells, true);
    pass1.operator()<TDomain>("domains.json", world.Domains, true);
    pass1.operator()<TWeapon>("weapons.json", world.Weapons, true);
    // Items are never looked up by name: two may share one.
    pass1.operator()<TDNDItem>("items.json", world.Items, false);

    // Pass 2: the members.
    auto pass2 = [&]<class T>(TListFile& lf, auto members) {
        TImport import{world, allowDangling, errors, lf.File};
        for (size_t i = 0; i < lf.Objects.size(); ++i) {
            const TPath file{nullptr, nullptr, 0, true};
            // Uses the entry's place in the file, not i. If entry 1 was rejected, the second
            // object has i = 1 but its errors are reported under /2.
            TReader r(import, lf.Entries[i], file.Element(lf.Index[i]));
            // The cast is unchecked: T must be the type that pass 1 made for this list.
            members(r, *static_cast<T*>(lf.Objects[i]));
            r.CheckKeys();
        }
    };
    auto run = [&]<class T>(size_t index, auto members) {
        pass2.template operator()<T>(lists[index], members);
    };
    // Number and type must match the pass 1 calls above. A new list needs a line in both places,
    // and one put in the middle shifts the numbers after it.
    run.operator()<TLanguage>(0, [](auto& r, TLanguage& o) { LanguageMembers(r, o); });
    run.operator()<TBaseSkill>(1, [](auto& r, TBaseSkill& o) { SkillMembers(r, o); });
    run.operator()<TBaseFeat>(2, [](auto& r, TBaseFeat& o) { FeatMembers(r, o); });
    run.operator()<TBaseRace>(3, [](auto& r, TBaseRace& o) { RaceMembers(r, o); });
    run.operator()<TBaseClass>(4, [](auto& r, TBaseClass& o) { ClassMembers(r, o); });
    run.operator()<TBaseSpell>(5, [](auto& r, TBaseSpell& o) { SpellMembers(r, o); });
    run.operator()<TDomain>(6, [](auto& r, TDomain& o) { DomainMembers(r, o); });
    run.operator()<TWeapon>(7, [](auto& r, TWeapon& o) { WeaponMembers(r, o); });
    run.operator()<TDNDItem>(8, [](auto& r, TDNDItem& o) { ItemMembers(r, o); });
    return errors;
}

} // namespace
} // namespace CampaignText

TCampaignTextFiles ExportCampaignText(const TWorld& constWorld) {
    using namespace CampaignText;
    // The member lists serve reading too, so they take objects they could change; writing never does.
    TWorld& world = const_cast<TWorld&>(constWorld);
    TCampaignTextFiles files;
    {
        TWriter w;
        CampaignMembers(w, world);
        // This file holds a single object rather than a list of entries, so its braces are written
        // here instead of by ListFile.
        std::string out = "{\n";
        DumpMembers(out, w.Out, 2);
        out += "\n}\n";
        files["campaign.json"] = std::move(out);
    }
    // These are the member functions pass 2 reads with, so a member added to one of them is both
    // written and read.
    files["languages.json"] = ListFile(world.Languages, [](auto& w, TLanguage& o) { LanguageMembers(w, o); });
    files["skills.json"] = ListFile(world.Skills, [](auto& w, TBaseSkill& o) { SkillMembers(w, o); });
    files["feats.json"] = ListFile(world.Feats, [](auto& w, TBaseFeat& o) { FeatMembers(w, o); });
    files["races.json"] = ListFile(world.Races, [](auto& w, TBaseRace& o) { RaceMembers(w, o); });
    files["classes.json"] = ListFile(world.Classes, [](auto& w, TBaseClass& o) { ClassMembers(w, o); });
    files["spells.json"] = ListFile(world.Spells, [](auto& w, TBaseSpell& o) { SpellMembers(w, o); });
    files["domains.json"] = ListFile(world.Domains, [](auto& w, TDomain& o) { DomainMembers(w, o); });
    files["weapons.json"] = ListFile(world.Weapons, [](auto& w, TWeapon& o) { WeaponMembers(w, o); });
    files["items.json"] = ListFile(world.Items, [](auto& w, TDNDItem& o) { ItemMembers(w, o); });
    return files;
}

// The whole export is made before the disk is touched. A failure throws and leaves the files
// already replaced in their new state; those not yet reached keep their old text.
void WriteCampaignText(const TWorld& world, const fs::path& folder) {
    const TCampaignTextFiles files = ExportCampaignText(world);
    std::error_code ec;
    // A folder that already exists is not an error.
    fs::create_directories(folder, ec);
    if (ec) throw std::runtime_error(folder.string() + ": cannot make the folder: " + ec.message());
    for (const auto& [name, text] : files) {
        const fs::path target = folder / name;
        // In the same folder, so that the rename stays on one file system and the old file is
        // intact until the new one is complete. ReadCampaignText skips a leftover, whose extension
        // is .tmp.
        const fs::path temporary = folder / (name + ".tmp");
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            // Flushed before the check, so that a failure to write buffered bytes, such as a full
            // disk, shows in the stream's state.
            out.flush();
            if (!out) {
                fs::remove(temporary, ec);
                throw std::runtime_error(target.string() + ": cannot write the file");
            }
        }
        fs::rename(temporary, target, ec);
        if (ec) {
            fs::remove(temporary, ec);
            throw std::runtime_error(target.string() + ": cannot write the file: " + ec.message());
        }
    }
}

std::vector<TCampaignTextError> ImportCampaignText(const TCampaignTextFiles& files, TWorld& world,
                                                   bool allowDangling) {
    return CampaignText::ImportFiles(files, world, allowDangling);
}

// Problems with single files do not stop the import: the files that could be read are still
// imported, and their errors follow those found in the folder.
std::vector<TCampaignTextError> ReadCampaignText(const fs::path& folder, TWorld& world, bool allowDangling) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {{folder.string(), "", "no such folder"}};
    std::vector<TCampaignTextError> errors;
    TCampaignTextFiles files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Files of other kinds may lie in the folder and are passed over without an error.
        if (entry.path().extension() != ".json") continue;
        if (std::none_of(std::begin(CampaignTextFileNames), std::end(CampaignTextFileNames),
                         [&](const char* known) { return name == known; })) {
            // Reported because import takes an absent file as nothing to read: "skill.json" would
            // otherwise cost the campaign its skills without a word.
            errors.push_back({name, "", "not a campaign file (a misspelt name?)"});
            continue;
        }
        try {
            files[name] = ReadFileBytes(entry.path());
        } catch (const EStreamError&) {
            // Import sees this file as absent, so this error is the one sign that its list is
            // missing.
            errors.push_back({name, "", "cannot read the file"});
        }
    }
    // Set when the folder could not be opened. The iterator then starts at its end, so the loop
    // has not run and the world is unchanged.
    if (ec) return {{folder.string(), "", "cannot read the folder: " + ec.message()}};
    std::vector<TCampaignTextError> more = CampaignText::ImportFiles(files, world, allowDangling);
    errors.insert(errors.end(), more.begin(), more.end());
    return errors;
}
