#pragma once

#include <string>

// Campaign and character text is stored as Windows-1252 bytes. This is the one table of that code
// page; the command-line tool's UTF-8 and the windows' QString conversions both go through it.

// The Unicode code point of a byte. The five bytes the code page leaves unassigned keep the C1
// control of their own value.
char32_t AnsiCodePoint(unsigned char byte);
// The code page's byte for a code point, or -1 when the code page cannot hold it.
int AnsiByte(char32_t code);

std::string AnsiToUtf8(const std::string& bytes);
// What the user typed, in the code page, for looking up campaign names; text that is not UTF-8 or
// has a character the code page lacks is returned as it is.
std::string Utf8ToAnsi(const std::string& text);

// UTF-8 text in the code page, for text that must be stored exactly. False, with `problem` saying
// which character (or that the text is not UTF-8), when the code page cannot hold it.
bool Utf8ToAnsiExact(const std::string& text, std::string& out, std::string& problem);
