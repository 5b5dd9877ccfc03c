#pragma once

#include <string_view>

// The texts of data/names/male-names.txt and female-names.txt, one entry a line, compiled into the
// program at build time (the build generates NameLists.cpp from them), so the name lists are always
// there.
std::string_view MaleNamesText();
std::string_view FemaleNamesText();
