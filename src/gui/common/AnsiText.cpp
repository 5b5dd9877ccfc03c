/*
 * Converts text between bytes and QString by asking AnsiCodePoint and AnsiByte about one character
 * at a time, keeping no table here.
 */
#include "gui/common/AnsiText.h"

#include "persistence/CodePage.h"

QString FromAnsi(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // Unsigned, so that bytes from 0x80 up do not turn negative.
    for (unsigned char c : bytes)
        text.append(QChar(static_cast<char16_t>(AnsiCodePoint(c))));
    return text;
}

std::string ToAnsi(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        const int byte = AnsiByte(ch.unicode());
        bytes.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}
