/*
 * Filters rows by typed words, ignoring case and accents. A table maps each Windows-1252 byte to
 * plain lower-case text, and both the typed words and the row texts go through it, so they compare
 * byte for byte. TTextFilter folds and splits the typed text once; Matches then looks for each
 * word in the row's name and, failing that, in its description. A filter without words matches
 * every row.
 */
#include "model/TextSearch.h"

#include <array>
#include <cctype>

#include "model/Feats.h"
#include "model/Skills.h"
#include "model/Spells.h"

namespace {

// Bytes from First to Last fold to Folded.
struct TFold {
    // Both ends are included. Signs gives whole byte values, Letters offsets that need a base
    // added.
    int First, Last;
    const char* Folded;
};
// Letters and signs outside the accented block, curly quotes and dashes made plain.
constexpr TFold Signs[] = {{0x83, 0x83, "f"},  {0x8A, 0x8A, "s"},  {0x8C, 0x8C, "oe"}, {0x8E, 0x8E, "z"},
                           {0x91, 0x92, "'"},  {0x93, 0x94, "\""}, {0x96, 0x97, "-"},  {0x9A, 0x9A, "s"},
                           {0x9C, 0x9C, "oe"}, {0x9E, 0x9E, "z"},  {0x9F, 0x9F, "y"},  {0xA0, 0xA0, " "},
                           {0xDF, 0xDF, "ss"}, {0xFF, 0xFF, "y"}};
// The accented letters, as offsets from 0xC0 (capitals) and 0xE0 (small letters); 0xD7 and 0xF7,
// the signs x and ÷, are left out.
constexpr TFold Letters[] = {{0x00, 0x05, "a"}, {0x06, 0x06, "ae"}, {0x07, 0x07, "c"}, {0x08, 0x0B, "e"},
                             {0x0C, 0x0F, "i"}, {0x10, 0x10, "d"},  {0x11, 0x11, "n"}, {0x12, 0x16, "o"},
                             {0x18, 0x18, "o"}, {0x19, 0x1C, "u"},  {0x1D, 0x1D, "y"}, {0x1E, 0x1E, "th"}};

// What each Windows-1252 byte folds to.
const std::array<std::string, 256>& FoldTable() {
    // Built on the first call and kept; the language makes this initialization safe between
    // threads.
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        // Bytes from 0x80 up start as themselves, and those no fold covers, such as 0xD7, stay
        // that way.
        for (int b = 0; b < 256; ++b)
            t[b] = std::string(1, static_cast<char>(b < 0x80 ? std::tolower(b) : b));
        const auto set = [&t](int base, const TFold& fold) {
            // With base 0xC0 the fold {0x08, 0x0B, "e"} covers 0xC8 to 0xCB, and with base 0xE0 it
            // covers 0xE8 to 0xEB.
            for (int b = base + fold.First; b <= base + fold.Last; ++b)
                t[b] = fold.Folded;
        };
        // Offset 0x1F is missing from Letters because it differs between the two blocks: 0xDF
        // folds to "ss" and 0xFF to "y", both set from Signs.
        for (const TFold& fold : Letters) {
            set(0xC0, fold);
            set(0xE0, fold);
        }
        for (const TFold& fold : Signs)
            set(0, fold);
        return t;
    }();
    return table;
}

void AppendFolded(std::string& out, std::string_view text) {
    const auto& table = FoldTable();
    for (const char c : text) {
        // Where char is signed, a byte such as 0xE9 would give a negative index without the cast.
        const std::string& folded = table[static_cast<unsigned char>(c)];
        // Some bytes fold to two characters, such as "ae", so the result can be longer than the
        // text.
        if (folded.size() == 1)
            out.push_back(folded[0]);
        else
            out += folded;
    }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::string FoldForSearch(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    AppendFolded(folded, text);
    return folded;
}

// A trained entry is described by its definition; one without a definition falls back to its own
// description.
std::string RowDescription(const TPrimalDNDObject& item) {
    if (const auto* skill = dynamic_cast<const TTrainedSkill*>(&item); skill && skill->BaseSkill)
        return skill->BaseSkill->GetDescription();
    if (const auto* feat = dynamic_cast<const TTrainedFeat*>(&item); feat && feat->BaseFeat)
        return feat->BaseFeat->GetDescription();
    if (const auto* spell = dynamic_cast<const TTrainedSpell*>(&item); spell && spell->BaseSpell)
        return spell->BaseSpell->GetDescription();
    return item.GetDescription();
}

TTextFilter::TTextFilter(std::string_view typed) {
    // Folding comes before splitting because a no-break space (0xA0) folds to a plain space and so
    // separates words too.
    const std::string folded = FoldForSearch(typed);
    size_t start = 0;
    while (start < folded.size()) {
        while (start < folded.size() && IsBlank(folded[start]))
            ++start;
        size_t end = start;
        while (end < folded.size() && !IsBlank(folded[end]))
            ++end;
        // After trailing blanks end equals start and nothing is stored; an empty word would be
        // found in every text.
        if (end > start) FWords.push_back(folded.substr(start, end - start));
        start = end;
    }
}

namespace {
// `describe` gives the description; it is read only when the name lacks a word.
template <class Describe>
bool MatchWords(const std::vector<std::string>& words, std::string_view name, Describe describe) {
    if (words.empty()) return true;
    // Reused buffers: a list of hundreds of rows is matched on every key typed.
    thread_local std::string foldedName, foldedDescription;
    // The buffer still holds the text of the previous row.
    foldedName.clear();
    AppendFolded(foldedName, name);
    bool described = false;
    for (const std::string& word : words) {
        // A word may sit inside a longer one, and each word is looked up on its own: one may be in
        // the name and the next in the description.
        if (foldedName.find(word) != std::string::npos) continue;
        // The description is fetched and folded at most once per row, however many words need it.
        if (!described) {
            foldedDescription.clear();
            // A string returned by describe lives until this call ends, so the view of it stays
            // valid while it is folded.
            AppendFolded(foldedDescription, describe());
            described = true;
        }
        if (foldedDescription.find(word) == std::string::npos) return false;
    }
    return true;
}
} // namespace

bool TTextFilter::Matches(std::string_view name, std::string_view description) const {
    return MatchWords(FWords, name, [description] { return description; });
}

bool TTextFilter::Matches(const TPrimalDNDObject& item) const {
    // MatchWords makes the same test, but only after GetName has built the name.
    if (FWords.empty()) return true;
    return MatchWords(FWords, item.GetName(), [&item] { return RowDescription(item); });
}
