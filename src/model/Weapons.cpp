/*
 * Adds weapons to lists without repeats, and streams lists by name and single weapons field by
 * field.
 */
#include "model/Weapons.h"

#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

void TWeaponList::AddUnique(TWeapon* weapon) {
    if (!Contains(weapon)) Add(weapon);
}

void TWeaponList::AddAll(const TWeaponList& list) {
    for (TWeapon* weapon : list) AddUnique(weapon);
}

void TWeaponList::SaveToStream(TDNDStream& s, bool full) const { WriteNameList(s, *this, full); }

void TWeaponList::LoadFromStream(TDNDStream& s, bool full) {
    ReadNameList(s, *this, full, [](IReferenceResolver& r, const std::string& n) { return r.FindOrCreateWeapon(n); });
}

// The base part goes first, then three integers and a string. LoadFromStream reads in this same
// order, so both must change together.
void TWeapon::SaveToStream(TDNDStream& s) {
    TDNDObject::SaveToStream(s);
    s.WriteInteger(Category);
    s.WriteInteger(RangeKind);
    s.WriteInteger(WeaponSize);
    s.WriteString(MartialForRace);
}

void TWeapon::LoadFromStream(TDNDStream& s) {
    TDNDObject::LoadFromStream(s);
    Category = s.ReadInteger();
    RangeKind = s.ReadInteger();
    WeaponSize = s.ReadInteger();
    MartialForRace = s.ReadString();
}

