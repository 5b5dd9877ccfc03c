/*
 * Implements the default behaviour of rules objects: plain accessors, stepping within limits, and
 * the common stream record. The accessors are virtual and stepping goes through them, so an
 * override of GetValue or SetValue also governs Increase, Decrease and the limit tests.
 */
#include "persistence/DNDObject.h"

#include "persistence/DNDStream.h"

void TPrimalDNDObject::SetValue(double value) { Value = value; }
void TPrimalDNDObject::SetName(const std::string& name) { StoreName(name); }
void TPrimalDNDObject::SetDescription(const std::string& description) { Description = description; }
double TPrimalDNDObject::GetValue() const { return Value; }
std::string TPrimalDNDObject::GetName() const { return FName; }
std::string TPrimalDNDObject::GetDescription() const { return Description; }
double TPrimalDNDObject::GetDisplayValue() const { return GetValue(); }

void TPrimalDNDObject::Increase() {
    SetValue(GetValue() + Step);
    // Clamped after the step: from 99.5 with Step 1 and MaxValue 100, the value becomes 100.5 and
    // then 100.
    if (GetValue() > MaxValue) SetValue(MaxValue);
}

void TPrimalDNDObject::Decrease() {
    SetValue(GetValue() - Step);
    if (GetValue() < MinValue) SetValue(MinValue);
}

bool TPrimalDNDObject::IsValid() const { return true; }
bool TPrimalDNDObject::AtMaximum() const { return GetValue() >= MaxValue; }
bool TPrimalDNDObject::AtMinimum() const { return GetValue() <= MinValue; }

void TPrimalDNDObject::StoreName(const std::string& name) {
    // An unchanged name returns early, so it does not make the name indexes stale.
    if (name == FName) return;
    FName = name;
    if (FIndexed) ++FNameChanges;
}

void TDNDObject::SaveToStream(TDNDStream& stream) {
    stream.WriteInteger(Tag);
    stream.WriteInteger(Group);
    stream.WriteDouble(Value);
    // The order here must match LoadFromStream, as the record carries no field marks.
    stream.WriteString(StoredName());
    stream.WriteString(Description);
    stream.WriteInteger(ImageIndex);
}

void TDNDObject::LoadFromStream(TDNDStream& stream) {
    Tag = stream.ReadInteger();
    Group = stream.ReadInteger();
    Value = stream.ReadDouble();
    StoreName(stream.ReadString());
    Description = stream.ReadString();
    ImageIndex = stream.ReadInteger();
}
