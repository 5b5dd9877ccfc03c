#include "persistence/DNDStream.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "persistence/ReferenceResolver.h"

static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559, "IEEE 754 doubles");

namespace {
template <class U>
U FromLittleEndian(const unsigned char* p) {
    U v = 0;
    for (size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(p[i]) << (8 * i);
    return v;
}

std::string SystemError() { return std::strerror(errno); }
} // namespace

TDNDStream::TDNDStream() = default;

TDNDStream TDNDStream::OpenRead(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EStreamError("Cannot open " + path.string() + ": " + SystemError());
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) throw EStreamError("Cannot read " + path.string() + ": " + SystemError());
    return FromBytes(std::move(buffer).str(), path.filename().string());
}

TDNDStream TDNDStream::FromBytes(std::string bytes, std::string source) {
    TDNDStream s;
    s.FBytes = std::move(bytes);
    s.FReading = true;
    s.FSource = std::move(source);
    return s;
}

void TDNDStream::FailAt(size_t at, const std::string& what) const {
    throw EStreamError(FSource + ": " + what + " at byte " + std::to_string(at));
}

void TDNDStream::Need(size_t bytes, const char* what) {
    if (!FReading) throw EStreamError(FSource + ": stream is open for writing, not reading");
    if (Remaining() < bytes)
        throw EStreamError(FSource + " ends at byte " + std::to_string(FBytes.size()) + " inside " + what +
                           " that starts at byte " + std::to_string(FPos));
}

void TDNDStream::Put(const void* data, size_t size) {
    if (FReading) throw EStreamError(FSource + ": stream is open for reading, not writing");
    FBytes.append(static_cast<const char*>(data), size);
}

void TDNDStream::WriteInteger(int32_t value) {
    auto u = static_cast<uint32_t>(value);
    unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                          static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    Put(b, 4);
}

void TDNDStream::WriteDouble(double value) {
    auto u = std::bit_cast<uint64_t>(value);
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(u >> (8 * i));
    Put(b, 8);
}

void TDNDStream::WriteBoolean(bool value) {
    unsigned char b = value ? 1 : 0;
    Put(&b, 1);
}

void TDNDStream::WriteString(const std::string& value) {
    if (value.size() > static_cast<size_t>(INT32_MAX)) throw EStreamError(FSource + ": string too long to store");
    WriteInteger(static_cast<int32_t>(value.size()));
    Put(value.data(), value.size());
}

void TDNDStream::WriteVersion(int32_t version) { WriteInteger(version); }

int32_t TDNDStream::ReadInteger() {
    Need(4, "an integer");
    auto v = FromLittleEndian<uint32_t>(reinterpret_cast<const unsigned char*>(FBytes.data() + FPos));
    FPos += 4;
    return static_cast<int32_t>(v);
}

double TDNDStream::ReadDouble() {
    Need(8, "a floating-point number");
    const size_t start = FPos;
    auto v = FromLittleEndian<uint64_t>(reinterpret_cast<const unsigned char*>(FBytes.data() + FPos));
    FPos += 8;
    const double value = std::bit_cast<double>(v);
    // No field holds one, and an infinity or NaN would reach arithmetic and comparisons unchecked.
    if (!std::isfinite(value)) FailAt(start, "number that is not finite");
    return value;
}

double TDNDStream::ReadDoubleInIntRange(const char* what) {
    const size_t start = FPos;
    const double value = ReadDouble();
    if (!InIntRange(value)) {
        std::ostringstream text;
        text << what << " " << value << " out of range";
        FailAt(start, text.str());
    }
    return value;
}

bool TDNDStream::ReadBoolean() {
    Need(1, "a boolean");
    return FBytes[FPos++] != 0;
}

std::string TDNDStream::ReadString() {
    Need(4, "a string length");
    size_t start = FPos;
    int32_t length = ReadInteger();
    if (length < 0) FailAt(start, "negative string length " + std::to_string(length));
    if (Remaining() < static_cast<size_t>(length)) {
        size_t end = FBytes.size();
        throw EStreamError(FSource + " ends at byte " + std::to_string(end) + " inside a string of " +
                           std::to_string(length) + " bytes that starts at byte " + std::to_string(start));
    }
    std::string s = FBytes.substr(FPos, static_cast<size_t>(length));
    FPos += static_cast<size_t>(length);
    return s;
}

void TDNDStream::ReadVersion() { Version = ReadInteger(); }

bool TDNDStream::ReadMagic(const std::string& magic) {
    try {
        return ReadString() == magic;
    } catch (const EStreamError&) {
        return false;
    }
}

int32_t TDNDStream::ReadCount(const char* what, size_t minBytesPerEntry) {
    size_t start = FPos;
    int32_t count = ReadInteger();
    if (count < 0 || (minBytesPerEntry > 0 && static_cast<size_t>(count) > Remaining() / minBytesPerEntry))
        FailAt(start, std::string(count < 0 ? "negative" : "impossible") + " count " + std::to_string(count) +
                          " of " + what);
    return count;
}

void TDNDStream::WriteObjectName(const TPrimalDNDObject& object) { WriteString(object.GetName()); }

IReferenceResolver& TDNDStream::RequireResolver() {
    if (!Resolver) throw EStreamError(FSource + ": no campaign to resolve references against");
    return *Resolver;
}

TBaseClass* TDNDStream::ReadClassRef() {
    std::string name = ReadString();
    if (name.empty()) return nullptr;
    return RequireResolver().FindOrCreateClass(name);
}

TBaseSpell* TDNDStream::ReadSpellRef() { return RequireResolver().FindOrCreateSpell(ReadString()); }
TBaseSkill* TDNDStream::ReadSkillRef() { return RequireResolver().FindOrCreateSkill(ReadString()); }
TBaseFeat* TDNDStream::ReadFeatRef() { return RequireResolver().FindOrCreateFeat(ReadString()); }

void TDNDStream::SaveToFile(const std::filesystem::path& path) const {
    namespace fs = std::filesystem;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string hidden = ".";
    hidden += path.filename().string();
    hidden += ".XXXXXX";
    std::string pattern = (folder / hidden).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw EStreamError("Cannot save " + path.string() + ": " + SystemError());
    auto fail = [&](const char* step) {
        std::string reason = SystemError();
        ::close(fd);
        ::unlink(pattern.c_str());
        throw EStreamError("Cannot save " + path.string() + " (" + step + "): " + reason);
    };
    size_t written = 0;
    while (written < FBytes.size()) {
        ssize_t n = ::write(fd, FBytes.data() + written, FBytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write");
        }
        written += static_cast<size_t>(n);
    }
    // mkstemp makes the file private; give it the usual permissions of a document.
    mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) fail("permissions");
    if (::fsync(fd) != 0) fail("flush");
    if (::close(fd) != 0) {
        std::string reason = SystemError();
        ::unlink(pattern.c_str());
        throw EStreamError("Cannot save " + path.string() + " (close): " + reason);
    }
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        std::string reason = SystemError();
        ::unlink(pattern.c_str());
        throw EStreamError("Cannot save " + path.string() + " (rename): " + reason);
    }
}
