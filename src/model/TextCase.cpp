/*
 * Folds letter case byte by byte, to make a lowered copy or to compare two texts without one.
 */
#include "model/TextCase.h"

#include <algorithm>
#include <cctype>

std::string LowerCase(std::string text) {
    // tolower is undefined for most negative values, and a char above 0x7F may be negative, hence
    // the unsigned cast.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes must be compared first, because std::equal reads as many characters from b as a
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
