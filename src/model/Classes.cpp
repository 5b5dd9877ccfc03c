/*
 * Stores and loads the campaign's classes with their twenty level rows, and the class entries a
 * character takes. A class definition owns its levels and a level owns its abilities, while a
 * character's entry points to its class and enters itself into the list it is given. Raising an
 * entry's level rolls the missing hit points with the class's hit die. Each loader reads its
 * fields in exactly the order the matching writer puts them out, base part first, so the two have
 * to change together.
 */
#include "model/Classes.h"

#include <algorithm>
#include <stdexcept>

#include "model/Arithmetic.h"
#include "model/Feats.h"
#include "model/Random.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

namespace {
// Smallest record of a class ability: the common record (28 bytes), the group and the flag.
constexpr size_t ClassAbilityRecordBytes = 28 + 4 + 1;
} // namespace

// ---- TClassAbility

void TClassAbility::SaveToStream(TDNDStream& s) {
    TDNDObject::SaveToStream(s);
    s.WriteInteger(AbilityGroup);
    s.WriteBoolean(Optional);
}

void TClassAbility::LoadFromStream(TDNDStream& s) {
    TDNDObject::LoadFromStream(s);
    AbilityGroup = s.ReadInteger();
    Optional = s.ReadBoolean();
}

// ---- TClassAbilityList

void TClassAbilityList::SaveToStream(TDNDStream& s) const { WriteOwnedList(s, *this); }

// The caller's make function creates and keeps each ability, so this list holds pointers owned by
// either a level or a character's class entry.
void TClassAbilityList::LoadFromStream(TDNDStream& s, const std::function<TClassAbility*()>& make) {
    ReadMadeList(s, *this, "class abilities", ClassAbilityRecordBytes, make);
}

// ---- TLevel

TClassAbility* TLevel::NewAbility() {
    // FAbilities is what keeps the ability alive; ClassAbilities only refers to it. Each object
    // sits in its own allocation, so pointers returned earlier stay valid when the vector grows.
    FAbilities.push_back(std::make_unique<TClassAbility>());
    return FAbilities.back().get();
}

void TLevel::SaveToStream(TDNDStream& s) {
    TAffected::SaveToStream(s);
    ClassAbilities.SaveToStream(s);
}

void TLevel::LoadFromStream(TDNDStream& s) {
    TAffected::LoadFromStream(s);
    ClassAbilities.LoadFromStream(s, [this] { return NewAbility(); });
}

// ---- TBaseClass

TBaseClass::TBaseClass() {
    // The rows must exist before Levels(1) is used below, since Levels dereferences the stored
    // pointer.
    for (auto& level : FLevels)
        level = std::make_unique<TLevel>();
    // -1 marks an empty entry of the class tables; only level 1 starts with them.
    TOtherPoints& first = Levels(1).OtherPoints;
    for (int32_t i = 0; i < TOtherPoints::AttackCount; ++i) {
        first.SetToHit(i, -1);
        first.SetBareHandToHit(i, -1);
    }
    // With these values HighestSpellLevel gives -1 for the first row of a new class, because it
    // looks for an Arcane entry of 0 or more.
    for (int32_t i = 0; i < TOtherPoints::SpellLevels; ++i) {
        first.SetArcane(i, -1);
        first.SetDivine(i, -1);
        first.SetKnownArcane(i, -1);
    }
}

TBaseClass::~TBaseClass() = default;

// Levels count from 1 and the array from 0, so level 1 is FLevels[0] and level 20 is FLevels[19].
// The method is const, yet the row it returns can be changed.
TLevel& TBaseClass::Levels(int32_t level) const {
    if (level < 1 || level > LevelCount)
        throw std::out_of_range("class level " + std::to_string(level) + " outside 1 to 20");
    return *FLevels[static_cast<size_t>(level - 1)];
}

// The rows are emptied in place and not replaced, so references obtained from Levels stay valid.
void TBaseClass::Clear() {
    for (auto& level : FLevels)
        level->Clear();
    AddCharismaToSaves = false;
    AddWisdomToAC = false;
    GainDomainBonusSpell = false;
}

void TBaseClass::SaveToStream(TDNDStream& s) {
    TAffected::SaveToStream(s);
    // This sorts the live lists, so saving also leaves both skill lists of the class in name
    // order.
    CrossClassSkills.SortByName();
    CrossClassSkills.SaveToStream(s, false);
    ClassSkills.SortByName();
    ClassSkills.SaveToStream(s, false);
    s.WriteInteger(LevelCount);
    for (auto& level : FLevels)
        level->SaveToStream(s);
    s.WriteInteger(ProhibitedAlignments);
    s.WriteBoolean(MaySpecialise);
    s.WriteBoolean(SelectDomains);
    s.WriteInteger(HitDie);
    s.WriteInteger(CastingAbility);
    s.WriteBoolean(AddCharismaToSaves);
    s.WriteBoolean(AddWisdomToAC);
    s.WriteBoolean(GainDomainBonusSpell);
    s.WriteInteger(GoldDice);
    s.WriteInteger(GoldDieSize);
    s.WriteInteger(GoldMultiplier);
    s.WriteInteger(MonkUnarmedDamage);
    s.WriteInteger(MonkFastMovement);
    s.WriteInteger(AllClassSpells);
    s.WriteInteger(MaxClassLevels);
    s.WriteBoolean(DivineCaster);
    s.WriteInteger(ParentCasting);
    s.WriteBoolean(SpareFlag);
    s.WriteString(AllowedRaces);
    s.WriteInteger(static_cast<int32_t>(PrestigeScript.size()));
    for (const std::string& line : PrestigeScript)
        s.WriteString(line);
}

void TBaseClass::LoadFromStream(TDNDStream& s) {
    TAffected::LoadFromStream(s);
    CrossClassSkills.LoadFromStream(s, false);
    ClassSkills.LoadFromStream(s, false);
    // Taken before the read so that the error points at the count itself and not behind it.
    const size_t countAt = s.Position();
    const int32_t levels = s.ReadInteger();
    // Stops here with a stream position, before Levels(21) could throw its own range error. A
    // smaller count is accepted: with 5, rows 1 to 5 are read and rows 6 to 20 keep what they
    // held.
    if (levels > LevelCount) s.FailAt(countAt, "class level count " + std::to_string(levels) + " above 20");
    // A negative count reads no levels.
    for (int32_t i = 1; i <= levels; ++i)
        Levels(i).LoadFromStream(s);
    ProhibitedAlignments = s.ReadInteger();
    MaySpecialise = s.ReadBoolean();
    SelectDomains = s.ReadBoolean();
    HitDie = s.ReadInteger();
    CastingAbility = s.ReadInteger();
    AddCharismaToSaves = s.ReadBoolean();
    AddWisdomToAC = s.ReadBoolean();
    GainDomainBonusSpell = s.ReadBoolean();
    GoldDice = s.ReadInteger();
    GoldDieSize = s.ReadInteger();
    GoldMultiplier = s.ReadInteger();
    MonkUnarmedDamage = s.ReadInteger();
    MonkFastMovement = s.ReadInteger();
    AllClassSpells = s.ReadInteger();
    MaxClassLevels = s.ReadInteger();
    DivineCaster = s.ReadBoolean();
    ParentCasting = s.ReadInteger();
    SpareFlag = s.ReadBoolean();
    AllowedRaces = s.ReadString();
    PrestigeScript.clear();
    const int32_t lines = s.ReadCount("class script lines", 4);
    for (int32_t i = 0; i < lines; ++i)
        PrestigeScript.push_back(s.ReadString());
}

// ---- TTrainedClass

TTrainedClass::TTrainedClass(TBaseClass* baseClass, TClassList* ownerList)
    : BaseClass(baseClass), OwnerList(ownerList) {
    // The range of the editable value is the range of class levels.
    MinValue = 1.0;
    MaxValue = 20.0;
    Step = 1.0;
    // Gives a new entry its first hit point roll. Without a class, as when a list is being loaded,
    // only the level is set.
    SetLevel(1);
    if (OwnerList) {
        OwnerList->Add(this);
        // The list's handler is looked up at the time of the call, so one that is set or replaced
        // later is still reached.
        OnChange = [list = OwnerList] {
            if (list->OnChange) list->OnChange();
        };
    }
}

TTrainedClass::~TTrainedClass() {
    // Cleared first so that this entry no longer passes changes on to the list while it is being
    // taken out of it.
    OnChange = nullptr;
    if (OwnerList) OwnerList->Release(this);
}

// HitPointRolls has 21 places so that the index is the level itself. Going from level 3 to 5 rolls
// entries 4 and 5; dropping to 2 and returning to 5 rolls nothing new. A level below 1 is stored
// as given and rolls nothing.
void TTrainedClass::SetLevel(int32_t level) {
    Level = std::min(level, TBaseClass::LevelCount);
    if (!BaseClass) return;
    // Rolls of higher levels stay when the level drops, so raising it again reuses them.
    for (int32_t i = 1; i <= Level; ++i)
        if (HitPointRolls[static_cast<size_t>(i)] == 0)
            HitPointRolls[static_cast<size_t>(i)] = Random::Die(BaseClass->HitDie);
}

// Value keeps the number as passed, while GetValue reports Level. Setting 25 therefore stores 25
// in Value but yields level 20.
void TTrainedClass::SetValue(double value) {
    SetLevel(RoundHalfEven(value));
    Value = value;
}

std::string TTrainedClass::GetName() const { return BaseClass ? BaseClass->GetName() : "UnAssigned"; }

// The class list wins when a skill is in both lists. False does not prove a class skill: it is
// also the answer for a skill in neither list and for an entry without a class.
bool TTrainedClass::IsCrossClassSkill(const TBaseSkill* skill) const {
    if (!BaseClass || BaseClass->ClassSkills.Contains(skill)) return false;
    return BaseClass->CrossClassSkills.Contains(skill);
}

void TTrainedClass::SaveToStream(TDNDStream& s) {
    TAffected::SaveToStream(s);
    s.WriteClassRef(BaseClass);
    s.WriteInteger(Level);
    TrainedSkills.SaveToStream(s);
    BonusFeats.SaveToStream(s);
    KnownSpells.SaveToStream(s);
    ChosenAbilities.SaveToStream(s);
    // All twenty rolls are written, including those above the current level, so a lowered level
    // can be raised again after loading with the same hit points.
    for (int32_t i = 1; i <= TBaseClass::LevelCount; ++i)
        s.WriteInteger(HitPointRolls[static_cast<size_t>(i)]);
    s.WriteString(AdvancedClassName);
}

void TTrainedClass::LoadFromStream(TDNDStream& s) {
    TAffected::LoadFromStream(s);
    BaseClass = s.ReadClassRef();
    Level = s.ReadInteger(); // as stored: nothing is rolled
    TrainedSkills.LoadFromStream(s);
    BonusFeats.LoadFromStream(s);
    KnownSpells.LoadFromStream(s);
    // ChosenAbilities holds plain pointers, so FReadAbilities has to keep the objects for as long
    // as this entry lives.
    ChosenAbilities.LoadFromStream(s, [this] {
        FReadAbilities.push_back(std::make_unique<TClassAbility>());
        return FReadAbilities.back().get();
    });
    for (int32_t i = 1; i <= TBaseClass::LevelCount; ++i)
        HitPointRolls[static_cast<size_t>(i)] = s.ReadInteger();
    AdvancedClassName = s.ReadString();
}

// Searches from the top, so gaps further down do not matter, and an entry of 0 counts. Arcane
// values 3, 1, 0 followed by -1 give 2. Divine entries are not considered.
int32_t HighestSpellLevel(const TAffected& affected) {
    for (int32_t i = TOtherPoints::SpellLevels - 1; i >= 0; --i)
        if (affected.OtherPoints.GetArcane(i) >= 0) return i;
    return -1;
}

// ---- TClassList

TClassList::TClassList() = default;
// Defined here because destroying the entries needs the full TTrainedClass type.
TClassList::~TClassList() = default;

TTrainedClass* TClassList::FindByBaseClass(const TBaseClass* baseClass) const {
    for (TTrainedClass* entry : *this)
        if (entry->BaseClass == baseClass) return entry;
    return nullptr;
}

// Count is asked again on each pass, so the index stays in range even if applying an entry changes
// the list.
void TClassList::ApplyAll(TCharacter& character) {
    for (int32_t i = 0; i < Count(); ++i)
        (*this)[i]->ApplyToCharacter(character);
}

// The names are copies made now, but the pointers refer to the list's entries and are good only
// while those exist.
std::vector<std::pair<std::string, TTrainedClass*>> TClassList::FillStrings() const {
    std::vector<std::pair<std::string, TTrainedClass*>> strings;
    strings.reserve(static_cast<size_t>(Count()));
    for (TTrainedClass* entry : *this)
        strings.emplace_back(entry->GetName(), entry);
    return strings;
}

void TClassList::SaveToStream(TDNDStream& s) const { WriteOwnedList(s, *this); }

void TClassList::LoadFromStream(TDNDStream& s) {
    // The constructor adds the entry to this list, so the function only has to create it. Its
    // class is still null and is filled in when the record is read.
    ReadOwnedList(s, *this, [this] { return new TTrainedClass(nullptr, this); });
}

// ---- TBaseClassList

void TBaseClassList::SaveToStream(TDNDStream& s, bool full) const { WriteNameList(s, *this, full); }

void TBaseClassList::LoadFromStream(TDNDStream& s, bool full) {
    ReadNameList(s, *this, full,
                 [](IReferenceResolver& r, const std::string& n) { return r.FindOrCreateClass(n); });
}
