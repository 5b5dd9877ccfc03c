#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "persistence/DNDObject.h"

class IReferenceResolver;
class TBaseClass;
class TBaseSpell;
class TBaseSkill;
class TBaseFeat;

// Whether `value` is finite and within the int32 range, so that rounding or truncating it gives an
// int32.
inline bool InIntRange(double value) {
    return value >= static_cast<double>(INT32_MIN) && value <= static_cast<double>(INT32_MAX);
}

// A failed read or write of a record stream. The message says what failed and where.
class EStreamError : public std::runtime_error {
public:
    explicit EStreamError(const std::string& message, int errorNumber = 0)
        : std::runtime_error(message), ErrorNumber(errorNumber) {}
    // The system's errno when the file system refused, else 0.
    int ErrorNumber;
};

// The record stream of both file formats: flat little-endian primitives, no lengths or checksums.
// A reading stream checks every read against what remains of its file or bytes; a writing stream
// collects the bytes and commits them to a file atomically.
class TDNDStream {
public:
    // A stream for writing.
    TDNDStream();
    ~TDNDStream();
    TDNDStream(TDNDStream&&) noexcept;
    TDNDStream& operator=(TDNDStream&&) noexcept;
    // Reads a file through a small window that moves along it, so a large campaign is never held
    // twice; throws EStreamError when it cannot be opened or read, or was cut short while read.
    static TDNDStream OpenRead(const std::filesystem::path& path);
    // A reading stream over bytes in memory; `source` names them in error messages.
    static TDNDStream FromBytes(std::string bytes, std::string source = "stream");

    bool IsReading() const { return FReading; }
    // The bytes of a writing stream or of a stream over bytes in memory. A stream reading a file
    // holds no copy of it (a logic error; ReadFileBytes reads a whole file).
    const std::string& Bytes() const;
    size_t Position() const { return FPos; }
    size_t Size() const { return FSize; }
    size_t Remaining() const { return FSize - FPos; }
    bool AtEnd() const { return FPos >= FSize; }
    // Moves a reading stream back to a position it has passed (to read the same bytes again).
    void SetPosition(size_t position) { FPos = std::min(position, FSize); }
    const std::string& Source() const { return FSource; }
    // Passes over `bytes` when they come next and returns true; otherwise stays and returns false.
    bool SkipIfNext(const std::string& bytes);

    // Writes the stream's bytes to a temporary file in the target's folder, flushes it and renames
    // it over the target. On failure the old file is untouched and EStreamError says why.
    void SaveToFile(const std::filesystem::path& path) const;

    int32_t Version = 0;
    // Where references read from this stream are resolved; the campaign being read or in use.
    IReferenceResolver* Resolver = nullptr;

    void WriteInteger(int32_t value);
    void WriteDouble(double value);
    void WriteBoolean(bool value);
    void WriteString(const std::string& value);
    void WriteVersion(int32_t version);
    // Bytes made by another writing stream, as they are.
    void WriteBytes(const std::string& bytes) { Put(bytes.data(), bytes.size()); }
    int32_t ReadInteger() {
        if (FPos >= FWindowStart && FPos + 4 <= FWindowEnd) [[likely]] {
            const int32_t value = static_cast<int32_t>(LittleEndianAt<uint32_t>(Here()));
            FPos += 4;
            return value;
        }
        return ReadIntegerPastWindow();
    }
    // A number that is not finite fails.
    double ReadDouble();
    // A number the program later turns into an int32 (`what` names it in the error): it must also
    // lie within that range.
    double ReadDoubleInIntRange(const char* what);
    bool ReadBoolean() {
        if (FPos >= FWindowStart && FPos < FWindowEnd) [[likely]] {
            const bool value = *Here() != 0;
            ++FPos;
            return value;
        }
        return ReadBooleanPastWindow();
    }
    std::string ReadString();
    void ReadVersion();
    // Reads the header string of a file; false when it differs or the file is too short for one.
    bool ReadMagic(const std::string& magic);

    // References by name. Only class references may be absent (written as the empty name).
    // The writers take any rules object (the kinds are only declared here).
    void WriteClassRef(const TPrimalDNDObject* cls) { WriteString(cls ? cls->GetName() : std::string()); }
    void WriteSpellRef(const TPrimalDNDObject& spell) { WriteObjectName(spell); }
    void WriteSkillRef(const TPrimalDNDObject& skill) { WriteObjectName(skill); }
    void WriteFeatRef(const TPrimalDNDObject& feat) { WriteObjectName(feat); }
    TBaseClass* ReadClassRef();
    TBaseSpell* ReadSpellRef();
    TBaseSkill* ReadSkillRef();
    TBaseFeat* ReadFeatRef();
    // Writes an object's GetName() as a string (the reference encoding of every kind).
    void WriteObjectName(const TPrimalDNDObject& object);

    // Reads a count and checks it: negative, or more entries than the rest of the stream could
    // hold at `minBytesPerEntry` each, fails with a clear error before anything is allocated.
    int32_t ReadCount(const char* what, size_t minBytesPerEntry);
    // Throws a format error about the value read at byte `at` (default: the current position).
    [[noreturn]] void Fail(const std::string& what) const { FailAt(FPos, what); }
    [[noreturn]] void FailAt(size_t at, const std::string& what) const;

    IReferenceResolver& RequireResolver();

private:
    class TFileWindow;

    template <class U> static U LittleEndianAt(const char* at) {
        U value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, at, sizeof value);
        } else {
            for (size_t i = 0; i < sizeof(U); ++i)
                value |= static_cast<U>(static_cast<unsigned char>(at[i])) << (8 * i);
        }
        return value;
    }
    // The reads above when their bytes are not in the window (or the stream writes).
    int32_t ReadIntegerPastWindow();
    bool ReadBooleanPastWindow();

    // Fails unless `bytes` remain, then makes them readable at Here().
    void Need(size_t bytes, const char* what);
    // Moves a file's window so that [FPos, FPos + bytes) is in it.
    void Slide(size_t bytes);
    const char* Here() const { return FBytes.data() + (FPos - FWindowStart); }
    void Put(const void* data, size_t size);

    // What a writing stream collected, a stream's bytes in memory, or the window a stream reading
    // a file read last: the bytes [FWindowStart, FWindowEnd) of the stream.
    std::string FBytes;
    std::unique_ptr<TFileWindow> FFile;
    size_t FWindowStart = 0;
    size_t FWindowEnd = 0;
    size_t FSize = 0;
    size_t FPos = 0;
    bool FReading = false;
    std::string FSource = "stream";
};
