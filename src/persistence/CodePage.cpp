/*
 * Converts text between Windows-1252 bytes and UTF-8 through Unicode code points. AnsiCodePoint
 * and AnsiByte share the High table and are inverses of each other, so a byte survives the trip
 * out and back. The string functions apply them one character at a time: towards UTF-8 every byte
 * has a form, while the way back can fail on malformed input or on a character the code page
 * lacks.
 */
#include "persistence/CodePage.h"

#include <algorithm>
#include <cstdio>

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes.
constexpr char32_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}
} // namespace

char32_t AnsiCodePoint(unsigned char byte) {
    // Only 0x80 to 0x9F differ from Unicode: 0x80 gives 0x20AC, while 0x81 has a 0 entry and falls
    // through to 0x81.
    if (byte >= 0x80 && byte <= 0x9F && High[byte - 0x80] != 0) return High[byte - 0x80];
    return byte;
}

int AnsiByte(char32_t code) {
    // This test must come first: code 0 would otherwise match the 0 marks in High and come back as
    // 0x81.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    for (int k = 0; k < 32; ++k)
        if (High[k] == code || (High[k] == 0 && code == static_cast<char32_t>(0x80 + k))) return 0x80 + k;
    return -1;
}

std::string AnsiToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes)
        AppendUtf8(out, AnsiCodePoint(c));
    return out;
}

namespace {
// The code point at `i` (then moved past it); false for anything but well-formed UTF-8.
bool NextCodePoint(const std::string& text, size_t& i, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
    // Refuses stray continuation bytes, which the line above counts as four-byte leads, and
    // sequences running past the end: a three-byte lead at 3 in a text of 5 gives 5 >= 5.
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + extra >= text.size() + (extra == 0 ? 1 : 0))
        return false;
    // The mask keeps the lead's payload bits. For E2 82 AC it leaves 2, and the loop makes 0x82
    // and then 0x20AC.
    code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return false;
        code = (code << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return true;
}
} // namespace

std::string Utf8ToAnsi(const std::string& text) {
    std::string out, problem;
    // On failure `out` may hold a converted beginning, so the whole input is returned instead.
    return Utf8ToAnsiExact(text, out, problem) ? out : text;
}

bool Utf8ToAnsiExact(const std::string& text, std::string& out, std::string& problem) {
    // ASCII bytes are the same in both encodings, so such text, empty text included, is copied
    // unchanged.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        out = text;
        return true;
    }
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t code = 0;
        if (!NextCodePoint(text, i, code)) {
            problem = "text is not valid UTF-8";
            return false;
        }
        const int byte = AnsiByte(code);
        if (byte < 0) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
            std::string shown;
            AppendUtf8(shown, code);
            problem = "character " + std::string(hex) + " (" + shown + ") has no Windows-1252 form";
            return false;
        }
        out.push_back(static_cast<char>(byte));
    }
    return true;
}
