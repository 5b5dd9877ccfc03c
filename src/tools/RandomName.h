#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The kinds of the name window's selector, in its order ("Male names", "Female names", "Neuter
// names"); the same positions as the character's gender.
enum class TNameKind : int32_t { Male = 0, Female = 1, Neuter = 2 };

// Random first names: two shipped lists of real given names, with a third of the draws (and every
// neuter name) made up by the syllable name maker. Every draw goes through the program's random
// source, so a seed repeats them.
class TRandomNames {
public:
    // The name window shows 48 names in 4 columns of 12, filled column by column.
    static constexpr int32_t Columns = 4;
    static constexpr int32_t Rows = 12;
    static constexpr int32_t NameCount = Columns * Rows;

    // Without lists every name comes from the syllable maker.
    TRandomNames() = default;
    TRandomNames(std::vector<std::string> male, std::vector<std::string> female);

    // The lists built into the program (data/names), one entry per line that is not blank.
    static const TRandomNames& Shipped();

    // Entries as stored (a name in capitals followed by a tab).
    const std::vector<std::string>& MaleNames() const { return FMale; }
    const std::vector<std::string>& FemaleNames() const { return FFemale; }

    // One name of the kind: r in 0..2; r = 0 or a neuter name is a syllable name; otherwise a list
    // entry (female unless the kind is male) trimmed, reversed one time in ten, and written with
    // only its first letter in capitals.
    std::string DrawName(TNameKind kind) const;
    // The window's 48 names in fill order: column 0 rows 0 to 11, then column 1, and so on.
    std::vector<std::string> DrawNames(TNameKind kind) const;

private:
    std::vector<std::string> FMale;
    std::vector<std::string> FFemale;
};
