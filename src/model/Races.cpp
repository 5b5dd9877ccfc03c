/*
 * Stores and restores races with their abilities. A race keeps its abilities in two places: a
 * private vector owns the objects, and RaceAbilities references them. Loading a race has each
 * ability made by NewAbility, so the race owns what its list names. The fields must be read in the
 * order they were written.
 */
#include "model/Races.h"

#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

namespace {
// Smallest record of a race ability: the common record.
constexpr size_t RaceAbilityRecordBytes = 4 + 4 + 8 + 4 + 4 + 4;
} // namespace

// Indexed by TSize, so both must keep the same order: MediumSize is 4 and SizeNames[4] is
// "Medium-size".
const char* const SizeNames[9] = {"Diminutive", "Fine", "Tiny",       "Small",   "Medium-size",
                                  "Large",      "Huge", "Gargantuan", "Colossal"};

// ---- TRaceAbilityList

void TRaceAbilityList::SaveToStream(TDNDStream& s) const { WriteOwnedList(s, *this); }

void TRaceAbilityList::LoadFromStream(TDNDStream& s, const std::function<TRaceAbility*()>& make) {
    ReadMadeList(s, *this, "race abilities", RaceAbilityRecordBytes, make);
}

// ---- TBaseRace

TRaceAbility* TBaseRace::NewAbility() {
    // Each ability is its own heap object, so pointers held by the list stay valid when the vector
    // grows.
    FAbilities.push_back(std::make_unique<TRaceAbility>());
    return FAbilities.back().get();
}

void TBaseRace::SaveToStream(TDNDStream& s) {
    TAffected::SaveToStream(s);
    s.WriteString(FavoredClass);
    s.WriteInteger(Size);
    RaceAbilities.SaveToStream(s);
    s.WriteInteger(RaceFlags);
    s.WriteInteger(LevelAdjustment);
}

void TBaseRace::LoadFromStream(TDNDStream& s) {
    TAffected::LoadFromStream(s);
    FavoredClass = s.ReadString();
    Size = s.ReadInteger();
    RaceAbilities.LoadFromStream(s, [this] { return NewAbility(); });
    RaceFlags = s.ReadInteger();
    LevelAdjustment = s.ReadInteger();
}

// ---- TBaseRaceList

void TBaseRaceList::SaveToStream(TDNDStream& s, bool full) const { WriteNameList(s, *this, full); }

void TBaseRaceList::LoadFromStream(TDNDStream& s, bool full) {
    ReadNameList(s, *this, full,
                 [](IReferenceResolver& r, const std::string& n) { return r.FindOrCreateRace(n); });
}
