#pragma once

#include <bit>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "model/Affected.h"
#include "model/Hint.h"
#include "model/Items.h"
#include "persistence/DNDStream.h"
#include "persistence/ReferenceResolver.h"

// Bytes from a hex literal: "03 00 00 00 61 62 63"; blanks and line breaks are ignored.
inline std::string Hex(const std::string& text) {
    std::string bytes, digits;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c))) digits.push_back(c);
    if (digits.size() % 2) throw std::invalid_argument("odd hex literal");
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The bytes as spaced hex, for readable failures.
inline std::string ToHex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out.push_back(' ');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// Hex of an int32, little-endian, for composing expected records.
inline std::string I32(int32_t v) {
    std::string b(4, '\0');
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>(u >> (8 * i));
    return b;
}
inline std::string Str(const std::string& s) { return I32(static_cast<int32_t>(s.size())) + s; }
// The eight bytes of a double, little-endian.
inline std::string F64(double v) {
    std::string b(8, '\0');
    const auto u = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<char>(u >> (8 * i));
    return b;
}

// Every proper prefix of a valid record must fail to read with a stream error, never run past it.
inline void ExpectEveryTruncationFails(const std::string& bytes,
                                       const std::function<void(TDNDStream&)>& read) {
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        TDNDStream s = TDNDStream::FromBytes(bytes.substr(0, cut), "record");
        EXPECT_THROW(read(s), EStreamError) << "truncated at byte " << cut << " of " << bytes.size();
    }
}

// The same for a record read into a fresh T, resolving names in `campaign`.
template <class T> void ExpectEveryTruncationFails(const std::string& bytes, IReferenceResolver& campaign) {
    ExpectEveryTruncationFails(bytes, [&](TDNDStream& s) {
        s.Resolver = &campaign;
        T fresh;
        fresh.LoadFromStream(s);
    });
}

// Collects what requirement checks report, and restores the panel afterwards.
struct HintCollector {
    HintCollector() { Reset(); }
    ~HintCollector() { Reset(); }
    static void Reset() {
        HintPanel().Title.clear();
        HintPanel().Text.clear();
        HintPanel().Visible = false;
        SuppressRequirementHint = false;
    }
    std::string Text() const { return HintPanel().Text; }
};

// Expects `statement` to throw `exception` with a message that contains `text`.
#define EXPECT_THROW_CONTAINING(statement, exception, text)                                                  \
    do {                                                                                                     \
        try {                                                                                                \
            statement;                                                                                       \
            ADD_FAILURE() << "no " #exception " from " #statement << "; expected: " << (text);               \
        } catch (const exception& thrown) {                                                                  \
            EXPECT_NE(std::string(thrown.what()).find(text), std::string::npos) << thrown.what();            \
        }                                                                                                    \
    } while (false)

// A stream reading `bytes`, resolving names in `campaign`.
inline TDNDStream Reader(const std::string& bytes, IReferenceResolver& campaign) {
    TDNDStream s = TDNDStream::FromBytes(bytes, "record");
    s.Resolver = &campaign;
    return s;
}

// The bytes an object's record is written as.
inline std::string Saved(auto& object) {
    TDNDStream w;
    object.SaveToStream(w);
    return w.Bytes();
}

// Reads `bytes` into `object`, resolving names in `campaign` (if any), and checks the whole record
// was used.
inline void ReadAll(auto& object, const std::string& bytes, IReferenceResolver* campaign) {
    TDNDStream r = TDNDStream::FromBytes(bytes);
    r.Resolver = campaign;
    object.LoadFromStream(r);
    EXPECT_TRUE(r.AtEnd()) << "stopped at byte " << r.Position() << " of " << bytes.size();
}
inline void ReadAll(auto& object, const std::string& bytes, IReferenceResolver& campaign) {
    ReadAll(object, bytes, &campaign);
}
inline void ReadAll(auto& object, const std::string& bytes) { ReadAll(object, bytes, nullptr); }

// The record of an empty affecting object of that name: what every derived record starts with.
inline std::string AffectedPrefix(const std::string& name) {
    TAffected empty;
    empty.SetName(name);
    return Saved(empty);
}

// A folder of the running test's own, emptied first and removed afterwards: CTest runs tests in
// parallel processes, so fixed names would collide.
struct TTempFolder {
    std::filesystem::path Path;
    explicit TTempFolder(const std::string& name)
        : Path(std::filesystem::path(testing::TempDir()) / (name + "_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~TTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;
};

// An amount of money, and its four coins as text for readable comparisons.
inline TMoney Coins(int32_t pp, int32_t gp, int32_t sp = 0, int32_t cp = 0) {
    TMoney m;
    m.Platinum = pp;
    m.Gold = gp;
    m.Silver = sp;
    m.Copper = cp;
    return m;
}
inline std::string CoinText(const TMoney& m) {
    return std::to_string(m.Platinum) + "pp " + std::to_string(m.Gold) + "gp " + std::to_string(m.Silver) +
           "sp " + std::to_string(m.Copper) + "cp";
}
