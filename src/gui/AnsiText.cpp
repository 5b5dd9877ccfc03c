/*
 * Converts text between Windows-1252 bytes and QString one character at a time. Both directions
 * read the same table, so a byte string turned into text and back comes out unchanged.
 */
#include "gui/AnsiText.h"

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes (kept as the C1 control of that value).
constexpr char16_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

QString FromAnsi(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char c : bytes) {
        // Byte 0x80 becomes U+20AC through High[0]; 0x81 finds a 0 in its slot and becomes U+0081.
        if (c >= 0x80 && c <= 0x9F && High[c - 0x80] != 0)
            text.append(QChar(High[c - 0x80]));
        else
            text.append(QChar(static_cast<char16_t>(c)));
    }
    return text;
}

std::string ToAnsi(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        // U+0081 passes as byte 0x81, but U+0080 does not, because byte 0x80 already stands for
        // U+20AC; it ends as '?'.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || (u >= 0x80 && u <= 0x9F && High[u - 0x80] == 0)) {
            bytes.push_back(static_cast<char>(u));
            continue;
        }
        char out = '?';
        // The zero slots cannot match, since U+0000 was taken above.
        for (int i = 0; i < 32; ++i)
            if (High[i] == u) out = static_cast<char>(0x80 + i);
        bytes.push_back(out);
    }
    return bytes;
}
