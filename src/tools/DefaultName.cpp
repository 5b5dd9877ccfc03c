/*
 * Builds a name from a random capital and a few random syllables, then repairs it in three passes:
 * repeated letters, a hard opening, and long runs of non-vowels.
 */
#include "tools/DefaultName.h"

#include <cstdint>

#include "model/Random.h"

namespace {

// Syllable 0 is one of three words of its own; 38 to 40 are one random letter each.
const char* const Syllables[41] = {
    nullptr, "ly",  "bor", "es", "ick", "mot", "da",  "an",  "ge", "sin", "rd",    "pa",    "tri",  "deh",
    "de",    "fer", "in",  "ru", "be",  "en",  "ni",  "ie",  "ls", "an",  "dre",   "che",   "lt",   "ba",
    "ker",   "bu",  "re",  "np", "au",  "il",  "ian", "kim", "ko", "os",  nullptr, nullptr, nullptr};
const char* const FirstSyllables[3] = {"rave", "cyn", "deir"};
const char Vowels[] = "aeouiy";

char RandomLetter() { return static_cast<char>('a' + Random::Below(26)); }
char RandomVowel() { return Vowels[Random::Below(6)]; }

std::string Syllable(int32_t s) {
    // Must come before the null test, because entry 0 is null as well.
    if (s == 0) return FirstSyllables[Random::Below(3)];
    if (Syllables[s] == nullptr) return std::string(1, RandomLetter());
    return Syllables[s];
}

} // namespace

bool IsNameVowel(char c) {
    switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
        return true;
    default:
        return false;
    }
}

std::string MakeDefaultName() {
    std::string name(1, static_cast<char>('A' + Random::Below(26)));

    const int32_t syllables = 2 + Random::Below(3);
    int32_t previous = -1;
    for (int32_t i = 0; i < syllables; ++i) {
        int32_t s;
        // Compares indexes, not text: "an" stands at both 7 and 23, so it can still follow itself.
        do
            s = Random::Below(41);
        while (s == previous);
        previous = s;
        name += Syllable(s);
    }

    // No letter twice in a row.
    for (size_t k = 1; k < name.size(); ++k)
        while (name[k] == name[k - 1])
            name[k] = RandomLetter();

    // There is always a second letter, since at least two syllables of one letter or more follow
    // the capital.
    if (!IsNameVowel(name[0]) && !IsNameVowel(name[1])) name[1] = RandomVowel();

    // A third non-vowel in a row turns the one before it into a vowel.
    int32_t run = 0;
    // The run is not reset by a repair. In "Ardnp" the n is third, so d becomes a vowel; p is
    // fourth, so n becomes one too, leaving r and p.
    for (size_t k = 0; k < name.size(); ++k) {
        if (IsNameVowel(name[k])) {
            run = 0;
        } else if (++run > 2) {
            name[k - 1] = RandomVowel();
        }
    }
    return name;
}
