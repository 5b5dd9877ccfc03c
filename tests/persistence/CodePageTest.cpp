// The one Windows-1252 table: both directions, every byte.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "persistence/CodePage.h"

TEST(CodePage, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(AnsiByte(AnsiCodePoint(byte)), b) << b;
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(one)), one) << b;
    }
}

TEST(CodePage, WindowsCodePageBecomesUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"\x80", "\xE2\x82\xAC"},                                             // euro sign
        {"\x85", "\xE2\x80\xA6"},                                             // ellipsis
        {"\x92", "\xE2\x80\x99"},                                             // right single quote
        {"\x9F", "\xC5\xB8"},                                                 // Y with diaeresis
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // unassigned: the C1 controls
        {"\xA0\xE9\xFF", "\xC2\xA0\xC3\xA9\xC3\xBF"},                         // Latin-1 above 0x9F
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [ansi, utf8] : cases)
        EXPECT_EQ(AnsiToUtf8(ansi), utf8) << ansi;
}

// Names typed on the command line are looked up in the code page; what it cannot hold stays as typed.
TEST(CodePage, TypedUtf8BecomesTheCodePage) {
    const std::pair<std::string, std::string> cases[] = {
        {"Fighter", "Fighter"},
        {"Ald\xC3\xA9ric", "Ald\xE9ric"},
        {"\xE2\x82\xAC\xE2\x80\x99\xC5\xB8", "\x80\x92\x9F"},
        {"\xC2\x81\xC2\x9D", "\x81\x9D"},             // the unassigned bytes, as AnsiToUtf8 gives them
        {"\xE2\x88\x9E sword", "\xE2\x88\x9E sword"}, // infinity: not in the code page
        {"Ald\xE9ric", "Ald\xE9ric"},                 // not UTF-8
        {"\xC3", "\xC3"},                             // cut short
        {"\xC2\x80", "\xC2\x80"},                     // a C1 control the code page uses for the euro
    };
    for (const auto& [utf8, ansi] : cases)
        EXPECT_EQ(Utf8ToAnsi(utf8), ansi) << utf8;
}
