#pragma once

#include <string>

// Campaign and character text is Windows-1252 bytes; the tool prints UTF-8.
std::string AnsiToUtf8(const std::string& bytes);
