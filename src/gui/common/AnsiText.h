#pragma once

#include <QString>
#include <string>

// Campaign and character text is Windows-1252 bytes; windows show QStrings.
QString FromAnsi(const std::string& bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string ToAnsi(const QString& text);
