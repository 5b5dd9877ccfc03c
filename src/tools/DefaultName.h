#pragma once

#include <string>

// A made-up name of two to four syllables: a capital letter, then lower-case letters, never three
// non-vowels in a row. Every draw goes through the program's random source. The race and class
// page keeps the result as its name buffer; the random name generator uses it for a third of its
// names and for every neuter name.
std::string MakeDefaultName();

// a, e, i, o, u or y, in either case.
bool IsNameVowel(char c);
