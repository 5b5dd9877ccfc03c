#pragma once

#include <cstdint>
#include <string>

#include "persistence/DNDException.h"

class TDNDStream;

// Root of every rules object: a named object with an adjustable number that list controls step
// with their plus and minus buttons.
class TPrimalDNDObject {
public:
    TPrimalDNDObject() = default;
    virtual ~TPrimalDNDObject() = default;
    TPrimalDNDObject(const TPrimalDNDObject&) = delete;
    TPrimalDNDObject& operator=(const TPrimalDNDObject&) = delete;

    int32_t Tag = 0;
    double Value = 0.0;
    std::string Description;
    int32_t Group = 0;
    double Step = 1.0;
    double MinValue = 0.0;
    double MaxValue = 100.0;
    bool Unavailable = false;
    int32_t ImageIndex = -1;

    virtual void SetValue(double value);
    virtual void SetName(const std::string& name);
    virtual void SetDescription(const std::string& description);
    virtual double GetValue() const;
    virtual std::string GetName() const;
    virtual std::string GetDescription() const;
    virtual double GetDisplayValue() const;
    virtual void Increase();
    virtual void Decrease();
    virtual bool IsValid() const;
    virtual bool AtMaximum() const;
    virtual bool AtMinimum() const;

    // The stored name itself, whatever GetName makes of it.
    const std::string& StoredName() const { return FName; }

    // Counts the renames of objects that a name index holds; the indexes use it to know they are stale.
    static uint64_t NameChanges() { return FNameChanges; }
    void MarkIndexed() { FIndexed = true; }

protected:
    void StoreName(const std::string& name);

private:
    std::string FName;
    bool FIndexed = false;
    static inline uint64_t FNameChanges = 0;
};

// A rules object that writes and reads the common record.
class TDNDObject : public TPrimalDNDObject {
public:
    // Common record: Tag, Group, Value, Name, Description, ImageIndex.
    virtual void SaveToStream(TDNDStream& stream);
    virtual void LoadFromStream(TDNDStream& stream);
};
