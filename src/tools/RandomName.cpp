#include "tools/RandomName.h"

#include <algorithm>
#include <fstream>

#include "engine/ProgramFolders.h"
#include "model/Random.h"
#include "tools/DefaultName.h"

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Trimmed(const std::string& text) {
    auto first = std::find_if_not(text.begin(), text.end(), IsBlankOrControl);
    auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlankOrControl).base();
    return first < last ? std::string(first, last) : std::string();
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// One entry a line; lines with nothing but blanks are no names.
bool ReadList(const std::filesystem::path& file, std::vector<std::string>& list) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<std::string> read;
    for (std::string line; std::getline(in, line);)
        if (!Trimmed(line).empty()) read.push_back(line);
    if (in.bad() || read.empty()) return false;
    list = std::move(read);
    return true;
}

} // namespace

TRandomNames::TRandomNames(std::vector<std::string> male, std::vector<std::string> female)
    : FMale(std::move(male)), FFemale(std::move(female)) {}

bool TRandomNames::LoadFromFolder(const std::filesystem::path& folder) {
    FLoadError.clear();
    std::vector<std::string> missing;
    for (auto [file, list] : {std::pair{MaleFile, &FMale}, std::pair{FemaleFile, &FFemale}}) {
        list->clear();
        if (!ReadList(folder / file, *list)) missing.push_back((folder / file).string());
    }
    if (missing.empty()) return true;
    FLoadError = "The name list " + missing[0];
    if (missing.size() > 1) FLoadError = "The name lists " + missing[0] + " and " + missing[1];
    FLoadError += (missing.size() > 1 ? " are" : " is");
    FLoadError += " missing or empty; names are made up from syllables instead.";
    return false;
}

const TRandomNames& TRandomNames::Shipped() {
    static const TRandomNames names = [] {
        TRandomNames loaded;
        loaded.LoadFromFolder(ProgramFolder());
        return loaded;
    }();
    return names;
}

std::string TRandomNames::DrawName(TNameKind kind) const {
    if (Random::Below(3) == 0 || kind == TNameKind::Neuter) return MakeDefaultName();
    const std::vector<std::string>& list = kind == TNameKind::Male ? FMale : FFemale;
    // Without its list a name is made up like the others.
    if (list.empty()) return MakeDefaultName();
    std::string name = Trimmed(list[static_cast<size_t>(Random::Below(static_cast<int32_t>(list.size())))]);
    if (Random::Below(10) == 1) std::reverse(name.begin(), name.end());
    std::transform(name.begin(), name.end(), name.begin(), Lower);
    if (!name.empty()) name[0] = Upper(name[0]);
    return name;
}

std::vector<std::string> TRandomNames::DrawNames(TNameKind kind) const {
    std::vector<std::string> names;
    names.reserve(NameCount);
    for (int32_t i = 0; i < NameCount; ++i)
        names.push_back(DrawName(kind));
    return names;
}
