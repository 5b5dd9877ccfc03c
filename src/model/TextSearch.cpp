#include "model/TextSearch.h"

#include <array>
#include <cctype>

#include "model/Feats.h"
#include "model/Skills.h"
#include "model/Spells.h"

namespace {

// What each Windows-1252 byte folds to.
const std::array<std::string, 256>& FoldTable() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (int b = 0; b < 256; ++b)
            t[b] = std::string(1, static_cast<char>(b < 0x80 ? std::tolower(b) : b));
        const auto set = [&t](int first, int last, const char* folded) {
            for (int b = first; b <= last; ++b)
                t[b] = folded;
        };
        set(0x83, 0x83, "f");
        set(0x8A, 0x8A, "s");
        set(0x8C, 0x8C, "oe");
        set(0x8E, 0x8E, "z");
        set(0x91, 0x92, "'");
        set(0x93, 0x94, "\"");
        set(0x96, 0x97, "-");
        set(0x9A, 0x9A, "s");
        set(0x9C, 0x9C, "oe");
        set(0x9E, 0x9E, "z");
        set(0x9F, 0x9F, "y");
        set(0xA0, 0xA0, " ");
        // Capitals and small letters of 0xC0-0xFF fold alike; 0xD7 and 0xF7 are the signs x and ÷.
        for (int base : {0xC0, 0xE0}) {
            set(base + 0x00, base + 0x05, "a");
            set(base + 0x06, base + 0x06, "ae");
            set(base + 0x07, base + 0x07, "c");
            set(base + 0x08, base + 0x0B, "e");
            set(base + 0x0C, base + 0x0F, "i");
            set(base + 0x10, base + 0x10, "d");
            set(base + 0x11, base + 0x11, "n");
            set(base + 0x12, base + 0x16, "o");
            set(base + 0x18, base + 0x18, "o");
            set(base + 0x19, base + 0x1C, "u");
            set(base + 0x1D, base + 0x1D, "y");
            set(base + 0x1E, base + 0x1E, "th");
        }
        set(0xDF, 0xDF, "ss");
        set(0xFF, 0xFF, "y");
        return t;
    }();
    return table;
}

void AppendFolded(std::string& out, std::string_view text) {
    const auto& table = FoldTable();
    for (const char c : text) {
        const std::string& folded = table[static_cast<unsigned char>(c)];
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
    const std::string folded = FoldForSearch(typed);
    size_t start = 0;
    while (start < folded.size()) {
        while (start < folded.size() && IsBlank(folded[start]))
            ++start;
        size_t end = start;
        while (end < folded.size() && !IsBlank(folded[end]))
            ++end;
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
    foldedName.clear();
    AppendFolded(foldedName, name);
    bool described = false;
    for (const std::string& word : words) {
        if (foldedName.find(word) != std::string::npos) continue;
        if (!described) {
            foldedDescription.clear();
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
    if (FWords.empty()) return true;
    return MatchWords(FWords, item.GetName(), [&item] { return RowDescription(item); });
}
