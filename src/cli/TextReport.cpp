#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Report.h"

namespace {
bool Upper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool Lower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }

// "HitPointRolls" -> "Hit point rolls", "WisdomACBonus" -> "Wisdom AC bonus": words start at a
// capital after a small letter, or at the last capital of a run followed by a small letter; a word
// of capitals keeps them. Keys that already are phrases stay as they are.
std::string Label(const std::string& key) {
    if (key.find(' ') != std::string::npos) return key;
    std::vector<std::string> words;
    for (size_t i = 0; i < key.size(); ++i) {
        const bool starts =
            i > 0 && Upper(key[i]) &&
            (Lower(key[i - 1]) || (Upper(key[i - 1]) && i + 1 < key.size() && Lower(key[i + 1])));
        if (words.empty() || starts) words.emplace_back();
        words.back() += key[i];
    }
    std::string label;
    for (size_t w = 0; w < words.size(); ++w) {
        std::string word = words[w];
        const bool acronym = word.size() > 1 && Upper(word[0]) && Upper(word[1]);
        if (w > 0 && !acronym) word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
        label += (w > 0 ? " " : "") + word;
    }
    return label;
}

std::string Scalar(const TReport& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "(none)";
    if (value.is_boolean()) return value.get<bool>() ? "yes" : "no";
    return value.dump();
}

bool AllNumbers(const TReport& value) {
    for (const auto& element : value)
        if (!element.is_number()) return false;
    return true;
}

void PrintMember(std::ostream& out, const std::string& key, const TReport& value, size_t indent);

// An element of a list: a scalar on its own line; an object with a name as that name with its
// other members indented below it.
void PrintElement(std::ostream& out, const TReport& element, size_t indent) {
    const std::string pad(indent, ' ');
    if (element.is_object()) {
        size_t inner = indent;
        if (element.contains("Name") && element["Name"].is_string()) {
            out << pad << element["Name"].get<std::string>() << '\n';
            inner += 2;
        }
        for (const auto& [key, member] : element.items())
            if (key != "Name") PrintMember(out, key, member, inner);
    } else if (element.is_array()) {
        for (const auto& inner : element)
            PrintElement(out, inner, indent + 2);
    } else {
        out << pad << Scalar(element) << '\n';
    }
}

void PrintMember(std::ostream& out, const std::string& key, const TReport& value, size_t indent) {
    const std::string head = std::string(indent, ' ') + Label(key) + ":";
    if (value.is_primitive()) {
        out << head << ' ' << Scalar(value) << '\n';
    } else if (value.empty()) {
        out << head << " (none)\n";
    } else if (value.is_array() && AllNumbers(value)) {
        // Hit point rolls and the like: one line.
        out << head << ' ';
        for (size_t i = 0; i < value.size(); ++i)
            out << (i ? ", " : "") << Scalar(value[i]);
        out << '\n';
    } else if (value.is_object() && AllNumbers(value)) {
        // An ability's base, total and modifier: one line.
        out << head << ' ';
        bool first = true;
        for (const auto& [name, number] : value.items()) {
            out << (first ? "" : ", ") << Label(name) << ' ' << Scalar(number);
            first = false;
        }
        out << '\n';
    } else if (value.is_array()) {
        out << head << '\n';
        for (const auto& element : value)
            PrintElement(out, element, indent + 2);
    } else {
        out << head << '\n';
        for (const auto& [name, member] : value.items())
            PrintMember(out, name, member, indent + 2);
    }
}
} // namespace

void PrintText(std::ostream& out, const TReport& report) {
    for (const auto& [key, value] : report.items())
        PrintMember(out, key, value, 0);
}

void PrintJson(std::ostream& out, const TReport& report) {
    out << report.dump(2, ' ', false, TReport::error_handler_t::replace) << '\n';
}
