#pragma once

#include <string>

// Letter case in rules names, which compare without case in many places. Only A to Z fold, as
// the rules objects' own comparisons always did.
std::string LowerCase(std::string text);
bool SameTextIgnoringCase(const std::string& a, const std::string& b);
