/*
 * Draws random first names from two lists and, for part of the draws, from the syllable name
 * maker. The built-in texts are cut into lines once, on the first call of Shipped, and those lines
 * are stored untrimmed; trimming, reversing and the change of letter case happen in DrawName at
 * each draw.
 */
#include "tools/RandomName.h"

#include <algorithm>
#include <string_view>

#include "model/Random.h"
#include "tools/DefaultName.h"
#include "tools/NameLists.h"

namespace {

// The cast matters where char is signed: bytes from 0x80 up, such as accented letters, would be
// negative there and be trimmed away as blanks.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Trimmed(const std::string& text) {
    auto first = std::find_if_not(text.begin(), text.end(), IsBlankOrControl);
    auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlankOrControl).base();
    return first < last ? std::string(first, last) : std::string();
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// One entry a line; lines with nothing but blanks are no names.
std::vector<std::string> Entries(std::string_view text) {
    std::vector<std::string> entries;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string line(text.substr(0, end));
        if (!Trimmed(line).empty()) entries.push_back(line);
        // A last line without a line break has end equal to the size; the clamp then empties the
        // text and ends the loop.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return entries;
}

} // namespace

TRandomNames::TRandomNames(std::vector<std::string> male, std::vector<std::string> female)
    : FMale(std::move(male)), FFemale(std::move(female)) {}

const TRandomNames& TRandomNames::Shipped() {
    static const TRandomNames names(Entries(MaleNamesText()), Entries(FemaleNamesText()));
    return names;
}

std::string TRandomNames::DrawName(TNameKind kind) const {
    // The draw comes before the kind test, so a neuter name uses one up too; swapping the two
    // would change what a seed gives.
    if (Random::Below(3) == 0 || kind == TNameKind::Neuter) return MakeDefaultName();
    const std::vector<std::string>& list = kind == TNameKind::Male ? FMale : FFemale;
    // Without its list a name is made up like the others.
    if (list.empty()) return MakeDefaultName();
    std::string name = Trimmed(list[static_cast<size_t>(Random::Below(static_cast<int32_t>(list.size())))]);
    // Reversed before the case is set, so "MARY" becomes "Yram".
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
