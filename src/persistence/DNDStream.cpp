/*
 * Reads and writes binary records: little-endian integers, IEEE doubles, one-byte booleans and
 * length-prefixed strings. A stream either reads or writes, as FReading says. Writing appends to
 * FBytes; reading goes through Need, which checks how much is left and, for a file, slides a
 * window over it before the bytes are taken and FPos advances. References are stored as names,
 * which the Resolver turns into objects. SaveToFile builds a temporary file and renames it over
 * the target.
 */
#include "persistence/DNDStream.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "persistence/FileBytes.h"
#include "persistence/ReferenceResolver.h"

// Doubles are stored as their 64-bit pattern, so the format depends on this representation.
static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559, "IEEE 754 doubles");

namespace {

std::string SystemError() { return std::strerror(errno); }
} // namespace

// An open file read a window at a time (the window's bytes are the stream's FBytes).
class TDNDStream::TFileWindow {
public:
    // Also the longest string that is read through the window; ReadString takes longer ones
    // straight from the file.
    static constexpr size_t Capacity = 256 * 1024;

    // Takes over the descriptor and closes it when destroyed; a copy would close it twice, hence
    // the deleted copy operations.
    explicit TFileWindow(int fd) : Fd(fd) {}
    ~TFileWindow() { ::close(Fd); }
    TFileWindow(const TFileWindow&) = delete;
    TFileWindow& operator=(const TFileWindow&) = delete;

    // Reads `count` bytes at `offset`; a file that ends before them was cut short by someone else.
    void ReadAt(size_t offset, char* into, size_t count, const std::string& source) const {
        while (count > 0) {
            // pread may return fewer bytes than asked, so the loop goes on from where it stopped.
            // It leaves the descriptor's own offset alone, so reads at different places do not
            // disturb each other.
            const ssize_t n = ::pread(Fd, into, count, static_cast<off_t>(offset));
            if (n < 0) {
                if (errno == EINTR) continue;
                throw EStreamError("Cannot read " + source + ": " + SystemError());
            }
            if (n == 0) throw EStreamError(source + " was cut short while it was read");
            into += n;
            offset += static_cast<size_t>(n);
            count -= static_cast<size_t>(n);
        }
    }

    const int Fd;
};

// These members are defaulted here because TFileWindow must be complete where its owner is
// destroyed or moved.
TDNDStream::TDNDStream() = default;
TDNDStream::~TDNDStream() = default;

TDNDStream::TDNDStream(TDNDStream&&) noexcept = default;
TDNDStream& TDNDStream::operator=(TDNDStream&&) noexcept = default;

TDNDStream TDNDStream::OpenRead(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EStreamError("Cannot open " + path.string() + ": " + SystemError());
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) {
        // Not a plain file with a size (a pipe, a file under /proc): read it whole.
        ::close(fd);
        return FromBytes(ReadFileBytes(path), path.filename().string());
    }
    TDNDStream s;
    s.FFile = std::make_unique<TFileWindow>(fd);
    s.FSize = static_cast<size_t>(info.st_size);
    // The buffer only gets its size here: a 100 KB file fits whole, a larger one gets 256 KB at a
    // time.
    s.FBytes.resize(std::min(TFileWindow::Capacity, s.FSize));
    s.FReading = true;
    s.FSource = path.filename().string();
    return s;
}

TDNDStream TDNDStream::FromBytes(std::string bytes, std::string source) {
    TDNDStream s;
    s.FBytes = std::move(bytes);
    // The window covers all the bytes, so reading from memory has no cause to slide.
    s.FWindowEnd = s.FSize = s.FBytes.size();
    s.FReading = true;
    s.FSource = std::move(source);
    return s;
}

const std::string& TDNDStream::Bytes() const {
    // For a file, FBytes holds just the current window, which must not pass for the whole content.
    if (FFile) throw std::logic_error(FSource + ": a stream reading a file holds no copy of it");
    return FBytes;
}

void TDNDStream::FailAt(size_t at, const std::string& what) const {
    throw EStreamError(FSource + ": " + what + " at byte " + std::to_string(at));
}

// Makes the next `bytes` bytes available at Here() without moving FPos; the caller advances. The
// check against the end comes first, so a truncated record is reported before the file is touched.
void TDNDStream::Need(size_t bytes, const char* what) {
    if (!FReading) throw EStreamError(FSource + ": stream is open for writing, not reading");
    if (Remaining() < bytes)
        throw EStreamError(FSource + " ends at byte " + std::to_string(FSize) + " inside " + what +
                           " that starts at byte " + std::to_string(FPos));
    // With a window of 0 to 262144 and FPos at 262142, four bytes would end at 262146, so the
    // window moves to start at 262142.
    if (FPos < FWindowStart || FPos + bytes > FWindowEnd) Slide(bytes);
}

void TDNDStream::Slide(size_t bytes) {
    // Only a file's window moves; `bytes` fit in it (longer strings are read past it).
    const size_t count = std::min(FBytes.size(), FSize - FPos);
    if (!FFile || count < bytes) throw std::logic_error(FSource + ": read outside the stream's window");
    // If ReadAt throws, the half-overwritten buffer stays marked as empty.
    FWindowStart = FWindowEnd = 0; // nothing valid while reading
    FFile->ReadAt(FPos, FBytes.data(), count, FSource);
    FWindowStart = FPos;
    FWindowEnd = FPos + count;
}

// Moves FPos only on a match, so after false the caller can read the same bytes as something else.
bool TDNDStream::SkipIfNext(const std::string& bytes) {
    if (!FReading || Remaining() < bytes.size()) return false;
    if (FFile && bytes.size() > FBytes.size()) return false;
    Need(bytes.size(), "bytes");
    if (std::memcmp(Here(), bytes.data(), bytes.size()) != 0) return false;
    FPos += bytes.size();
    return true;
}

void TDNDStream::Put(const void* data, size_t size) {
    if (FReading) throw EStreamError(FSource + ": stream is open for reading, not writing");
    FBytes.append(static_cast<const char*>(data), size);
    FSize = FBytes.size();
}

void TDNDStream::WriteInteger(int32_t value) {
    auto u = static_cast<uint32_t>(value);
    // Shifts fix the byte order whatever the machine's own: 0x01020304 is stored as 04 03 02 01.
    unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                          static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    Put(b, 4);
}

void TDNDStream::WriteDouble(double value) {
    auto u = std::bit_cast<uint64_t>(value);
    unsigned char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<unsigned char>(u >> (8 * i));
    Put(b, 8);
}

void TDNDStream::WriteBoolean(bool value) {
    unsigned char b = value ? 1 : 0;
    Put(&b, 1);
}

void TDNDStream::WriteString(const std::string& value) {
    // The length prefix is a signed 32-bit integer, and ReadString refuses negative ones.
    if (value.size() > static_cast<size_t>(INT32_MAX))
        throw EStreamError(FSource + ": string too long to store");
    WriteInteger(static_cast<int32_t>(value.size()));
    Put(value.data(), value.size());
}

void TDNDStream::WriteVersion(int32_t version) { WriteInteger(version); }

int32_t TDNDStream::ReadIntegerPastWindow() {
    Need(4, "an integer");
    const auto v = LittleEndianAt<uint32_t>(Here());
    FPos += 4;
    return static_cast<int32_t>(v);
}

double TDNDStream::ReadDouble() {
    Need(8, "a floating-point number");
    // Kept because FPos has moved on by the time the value is tested; the message names the
    // number's first byte.
    const size_t start = FPos;
    const auto v = LittleEndianAt<uint64_t>(Here());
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

bool TDNDStream::ReadBooleanPastWindow() {
    Need(1, "a boolean");
    const bool value = *Here() != 0;
    ++FPos;
    return value;
}

std::string TDNDStream::ReadString() {
    // Asked for before ReadInteger so that a file ending here is reported as ending inside a
    // string length.
    Need(4, "a string length");
    size_t start = FPos;
    int32_t length = ReadInteger();
    if (length < 0) FailAt(start, "negative string length " + std::to_string(length));
    const auto size = static_cast<size_t>(length);
    // Checked before the string is allocated, so a damaged length cannot ask for up to 2 GB.
    if (Remaining() < size)
        throw EStreamError(FSource + " ends at byte " + std::to_string(FSize) + " inside a string of " +
                           std::to_string(length) + " bytes that starts at byte " + std::to_string(start));
    if (FFile && size > FBytes.size()) { // longer than the window: straight from the file
        std::string s(size, '\0');
        FFile->ReadAt(FPos, s.data(), size, FSource);
        // The window is left where it was; the next Need finds FPos outside it and slides.
        FPos += size;
        return s;
    }
    Need(size, "a string");
    std::string s(Here(), size);
    FPos += size;
    return s;
}

void TDNDStream::ReadVersion() { Version = ReadInteger(); }

// A failed read counts as a mismatch. Unlike SkipIfNext, this does not put FPos back, so a
// different string has been consumed when it returns false.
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
    // Dividing avoids an overflow that multiplying could cause. With 100 bytes left and at least
    // 12 per entry, 8 entries can fit and a count of 9 is refused. A minimum of 0 turns this limit
    // off.
    if (count < 0 || (minBytesPerEntry > 0 && static_cast<size_t>(count) > Remaining() / minBytesPerEntry))
        FailAt(start, std::string(count < 0 ? "negative" : "impossible") + " count " + std::to_string(count) +
                          " of " + what);
    return count;
}

// Writes what GetName returns, which an override may make different from the StoredName in the
// object's own record.
void TDNDStream::WriteObjectName(const TPrimalDNDObject& object) { WriteString(object.GetName()); }

IReferenceResolver& TDNDStream::RequireResolver() {
    if (!Resolver) throw EStreamError(FSource + ": no campaign to resolve references against");
    return *Resolver;
}

TBaseClass* TDNDStream::ReadClassRef() {
    std::string name = ReadString();
    // An empty name stands for no class and needs no resolver; the spell, skill and feat readers
    // below pass every name on.
    if (name.empty()) return nullptr;
    return RequireResolver().FindOrCreateClass(name);
}

TBaseSpell* TDNDStream::ReadSpellRef() { return RequireResolver().FindOrCreateSpell(ReadString()); }
TBaseSkill* TDNDStream::ReadSkillRef() { return RequireResolver().FindOrCreateSkill(ReadString()); }
TBaseFeat* TDNDStream::ReadFeatRef() { return RequireResolver().FindOrCreateFeat(ReadString()); }

void TDNDStream::SaveToFile(const std::filesystem::path& path) const {
    namespace fs = std::filesystem;
    // The temporary file goes in the target's folder because rename cannot cross file systems.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string hidden = ".";
    hidden += path.filename().string();
    hidden += ".XXXXXX";
    std::string pattern = (folder / hidden).string();
    // mkstemp replaces the X's in `pattern`, which from here on is the temporary file's real path.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw EStreamError("Cannot save " + path.string() + ": " + SystemError());
    auto fail = [&](const char* step) {
        // Taken first, since close and unlink may overwrite errno.
        std::string reason = SystemError();
        ::close(fd);
        ::unlink(pattern.c_str());
        throw EStreamError("Cannot save " + path.string() + " (" + step + "): " + reason);
    };
    auto write = [&](const char* data, size_t size) {
        for (size_t written = 0; written < size;) {
            // A write may take only part of the data; the loop continues after the bytes already
            // written.
            const ssize_t n = ::write(fd, data + written, size - written);
            if (n < 0) {
                if (errno == EINTR) continue;
                fail("write");
            }
            written += static_cast<size_t>(n);
        }
    };
    if (FFile) { // a stream reading a file writes that file's bytes, a piece at a time
        // A separate buffer leaves the reading window and position untouched. A file of 600000
        // bytes goes out as 262144, 262144 and 75712.
        const auto piece = std::make_unique_for_overwrite<char[]>(TFileWindow::Capacity);
        for (size_t at = 0; at < FSize; at += TFileWindow::Capacity) {
            const size_t count = std::min(TFileWindow::Capacity, FSize - at);
            try {
                // ReadAt throws its own message, so the cleanup is done here and the exception
                // passed on.
                FFile->ReadAt(at, piece.get(), count, FSource);
            } catch (...) {
                ::close(fd);
                ::unlink(pattern.c_str());
                throw;
            }
            write(piece.get(), count);
        }
    } else {
        write(FBytes.data(), FBytes.size());
    }
    // mkstemp makes the file private; give it the usual permissions of a document.
    mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this gives 0644.
    if (::fchmod(fd, 0666 & ~mask) != 0) fail("permissions");
    // Flushed before the rename, so the target's name is not given to data still waiting to be
    // written.
    if (::fsync(fd) != 0) fail("flush");
    // Does not use `fail`, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        std::string reason = SystemError();
        ::unlink(pattern.c_str());
        throw EStreamError("Cannot save " + path.string() + " (close): " + reason);
    }
    // Replaces an existing target in one step; until then the old file is intact, and a failure
    // removes only the temporary one.
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        std::string reason = SystemError();
        ::unlink(pattern.c_str());
        throw EStreamError("Cannot save " + path.string() + " (rename): " + reason);
    }
}
