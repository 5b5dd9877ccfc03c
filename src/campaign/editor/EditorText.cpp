/*
 * Converts between control texts and numbers or lists. The number functions all rest on ParseInt64
 * and differ in range and in how they answer bad text: with a fallback or with an exception. Lines
 * and comma lists share one splitter and one joiner.
 */
#include "campaign/editor/EditorText.h"

#include <charconv>
#include <limits>

namespace {
// Accepts blanks and tabs around the number but not inside it; `value` keeps its old content when
// parsing fails.
bool ParseInt64(const std::string& text, int64_t& value) {
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return false;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    if (*first == '+') ++first; // from_chars takes "-" but not "+"
    // Refuses a lone "+" and also "+-5", which from_chars would otherwise read as -5 once the plus
    // is skipped.
    if (first == last || (*first == '-' && text[begin] == '+')) return false;
    auto [stop, error] = std::from_chars(first, last, value);
    // Parsing must reach the end, so "12a" fails; a number beyond 64 bits fails through the error
    // code.
    return error == std::errc() && stop == last;
}
} // namespace

bool IsWholeNumber(const std::string& text) {
    int64_t value = 0;
    return ParseInt64(text, value) && value >= std::numeric_limits<int32_t>::min() &&
           value <= std::numeric_limits<int32_t>::max();
}

int32_t TextToInt(const std::string& text, int32_t fallback) {
    // "3000000000" gives the fallback here, though TextToInt64 returns it as a number.
    return IsWholeNumber(text) ? static_cast<int32_t>(TextToInt64(text, fallback)) : fallback;
}

int64_t TextToInt64(const std::string& text, int64_t fallback) {
    int64_t value = 0;
    return ParseInt64(text, value) ? value : fallback;
}

int32_t StrictTextToInt(const std::string& text) {
    if (!IsWholeNumber(text)) throw EConvertError("'" + text + "' is not a valid integer value");
    // The fallback 0 is never used, as the text has just passed the check.
    return TextToInt(text, 0);
}

namespace {
// The pieces between separators; a last piece is kept only when it is not empty.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    // "a,,b," gives "a", an empty piece and "b": empty pieces in the middle survive.
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string JoinWith(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Testing the index keeps the separator after an empty first piece.
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}
} // namespace

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines = SplitAt(text, '\n');
    // Splitting at the line feed leaves the carriage return of a "\r\n" break on the line, so one
    // is removed here.
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) { return JoinWith(lines, '\n'); }

std::vector<std::string> SplitAtCommas(const std::string& text) { return SplitAt(text, ','); }

std::string JoinWithCommas(const std::vector<std::string>& pieces) { return JoinWith(pieces, ','); }

std::string EditorCaption(const std::string& name) { return name + " - Vessmark 3.5e"; }
