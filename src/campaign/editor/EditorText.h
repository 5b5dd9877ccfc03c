#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Text conversions the editor windows share: number fields, the two strict grids, memo lines and
// comma-separated name lists.

// A cell of a strict grid that is not a whole number; the message names the text.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether `text` is a whole number in the int32 range: blanks around it, an optional sign, digits.
bool IsWholeNumber(const std::string& text);
// The number in `text`, or `fallback` when it is not a whole number.
int32_t TextToInt(const std::string& text, int32_t fallback);
// The same in 64 bits, for the running totals of a class's twenty levels.
int64_t TextToInt64(const std::string& text, int64_t fallback);
// The number in `text`; throws EConvertError("'abc' is not a valid integer value") otherwise.
int32_t StrictTextToInt(const std::string& text);

// A memo's text, one entry per line; "\r\n" counts as one break, and a break at the very end
// starts no entry of its own (so the empty text holds no entries).
std::vector<std::string> SplitLines(const std::string& text);
std::string JoinLines(const std::vector<std::string>& lines);

// "Elf,Half-Elf" -> the pieces in order; a last piece is kept only when it is not empty.
std::vector<std::string> SplitAtCommas(const std::string& text);
// The pieces joined with "," (no blanks).
std::string JoinWithCommas(const std::vector<std::string>& pieces);

// The caption of an object editor: the object's name followed by " - Vessmark 3.5e".
std::string EditorCaption(const std::string& name);
