#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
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
    explicit EStreamError(const std::string& message) : std::runtime_error(message) {}
};

// The record stream of both file formats: flat little-endian primitives, no lengths or checksums.
// A reading stream holds the whole file and checks every read against what remains; a writing
// stream collects the bytes and commits them to a file atomically.
class TDNDStream {
public:
    // A stream for writing.
    TDNDStream();
    // Reads the whole file; throws EStreamError when it cannot be opened or read.
    static TDNDStream OpenRead(const std::filesystem::path& path);
    // A reading stream over bytes in memory; `source` names them in error messages.
    static TDNDStream FromBytes(std::string bytes, std::string source = "stream");

    bool IsReading() const { return FReading; }
    const std::string& Bytes() const { return FBytes; }
    size_t Position() const { return FPos; }
    size_t Remaining() const { return FBytes.size() - FPos; }
    bool AtEnd() const { return FPos >= FBytes.size(); }
    // Moves a reading stream back to a position it has passed (to read the same bytes again).
    void SetPosition(size_t position) { FPos = std::min(position, FBytes.size()); }
    const std::string& Source() const { return FSource; }

    // Writes the collected bytes to a temporary file in the target's folder, flushes it and renames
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
    int32_t ReadInteger();
    // A number that is not finite fails.
    double ReadDouble();
    // A number the program later turns into an int32 (`what` names it in the error): it must also
    // lie within that range.
    double ReadDoubleInIntRange(const char* what);
    bool ReadBoolean();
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
    void Need(size_t bytes, const char* what);
    void Put(const void* data, size_t size);

    std::string FBytes;
    size_t FPos = 0;
    bool FReading = false;
    std::string FSource = "stream";
};
