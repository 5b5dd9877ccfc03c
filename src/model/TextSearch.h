#pragma once

#include <string>
#include <string_view>
#include <vector>

class TPrimalDNDObject;

// Windows-1252 text folded for finding words in it: letters in lower case and without their
// accents ("É" and "é" become "e", "Æ" "ae", "ß" "ss"), curly quotes and dashes plain. Other bytes
// stay as they are.
std::string FoldForSearch(std::string_view text);

// The text that describes the object a list row shows: a trained skill, feat or spell carries none
// of its own and is described by its campaign object.
std::string RowDescription(const TPrimalDNDObject& item);

// The words a user typed to narrow a list (Windows-1252): an object passes when each word occurs
// in its name or its description, letter case and accents ignored. No words pass everything.
class TTextFilter {
public:
    explicit TTextFilter(std::string_view typed = {});

    bool Empty() const { return FWords.empty(); }
    // The folded words, in the order typed.
    const std::vector<std::string>& Words() const { return FWords; }

    bool Matches(std::string_view name, std::string_view description) const;
    bool Matches(const TPrimalDNDObject& item) const;

private:
    std::vector<std::string> FWords;
};
