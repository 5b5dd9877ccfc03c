#pragma once

#include <string>

// Campaign and character text is Windows-1252 bytes; the tool prints UTF-8.
std::string AnsiToUtf8(const std::string& bytes);
// What the user typed, in the code page, for looking up campaign names; text that is not UTF-8 or
// has a character the code page lacks is returned as it is.
std::string Utf8ToAnsi(const std::string& text);
