/*
 * Stores, merges, compares and serialises three bonus records: ability scores, saving throws, and
 * the remaining numbers with their KIND|KEY|VALUE entries. Add is the merge step, where stacking
 * fields are summed with CheckedAdd and the others keep the higher value. Setters and Add call
 * OnChange only after a number changed, while Clear and LoadFromStream write the fields directly
 * and stay silent. Each SaveToStream starts with a negative marker, and LoadFromStream tests the
 * first integer against it to tell the current layout from older ones. Reads must mirror the order
 * of writes, since fields are told apart by position alone.
 */
#include "model/BonusRecords.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "model/Arithmetic.h"
#include "model/Hint.h"
#include "model/Random.h"
#include "persistence/DNDStream.h"

// Halving before subtracting gives an odd score the modifier of the even score below it: 15 / 2 -
// 5 = 2, the same as for 14, and 9 / 2 - 5 = -1.
int32_t AbilityModifier(int32_t score) { return score / 2 - 5; }

namespace {
// Sum of the dice after dropping the lowest `drop` (each time the first among equals).
int32_t RollDropLowest(int dice, int drop) {
    std::vector<int32_t> rolls;
    for (int i = 0; i < dice; ++i) rolls.push_back(Random::Die(6));
    // `drop` must not exceed `dice`, because min_element of an empty vector is end(), which erase
    // does not accept. Rolls of 3, 5, 1 and 6 with one drop lose the 1 and sum to 14.
    for (int d = 0; d < drop; ++d) rolls.erase(std::min_element(rolls.begin(), rolls.end()));
    int32_t sum = 0;
    for (int32_t r : rolls) sum += r;
    return sum;
}

// Whole-string integer conversion: optional blanks, optional sign, decimal digits.
bool ParseInteger(const std::string& text, int32_t& out) {
    size_t i = 0, n = text.size();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (n > i && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
    // Blank text is refused. Every refusal returns before `out` is written, so the caller's
    // variable keeps what it held.
    if (i == n) return false;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    // A sign with no digits after it is not a number.
    if (i == n) return false;
    int64_t value = 0;
    for (; i < n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        value = value * 10 + (text[i] - '0');
        // The limit is one above INT32_MAX so that the digits of -2147483648 get through. Stopping
        // here also keeps `value` far from int64 overflow, however long the text is.
        if (value > int64_t(INT32_MAX) + 1) return false;
    }
    value = negative ? -value : value;
    // Once the sign is applied, 2147483648 without a minus is refused here, having passed the
    // limit in the loop.
    if (value > INT32_MAX || value < INT32_MIN) return false;
    out = static_cast<int32_t>(value);
    return true;
}

// The throwing form of ParseInteger, used where AddSpecial has to compare two values and has no
// number to fall back on.
int32_t StrToInt(const std::string& text) {
    int32_t v;
    if (!ParseInteger(text, v)) throw std::invalid_argument("'" + text + "' is not a valid integer value");
    return v;
}

// When `s` is shorter than `prefix`, compare sees only the characters there are and reports a
// difference, so no length check is needed.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// The value field of a KIND|KEY|VALUE entry.
std::string ValueField(std::string entry) {
    // Each SplitField call consumes one field, so the third call returns the value: "DR|magic|5"
    // gives "5". The parameter is a copy, which leaves the caller's entry whole. An entry with
    // fewer than two bars gives an empty string.
    SplitField(entry);
    SplitField(entry);
    return SplitField(entry);
}

template <size_t N>
void ReadArray(TDNDStream& stream, std::array<int32_t, N>& values) {
    for (auto& v : values) v = stream.ReadInteger();
}
} // namespace

int32_t Roll4d6DropLowest() { return RollDropLowest(4, 1); }
int32_t Roll5d6DropTwoLowest() { return RollDropLowest(5, 2); }

std::string SplitField(std::string& text) {
    size_t bar = text.find('|');
    if (bar == std::string::npos) {
        std::string all = std::move(text);
        // A moved-from string has an unspecified value, so it is cleared to keep the promise that
        // `text` ends up empty.
        text.clear();
        return all;
    }
    std::string head = text.substr(0, bar);
    // The bar goes too, so the next call starts at the next field: "DR|magic|5" returns "DR" and
    // leaves "magic|5".
    text.erase(0, bar + 1);
    return head;
}

// ---- TAbilities

void TAbilities::SetBase(int32_t ability, int32_t value) {
    // A negative index becomes a huge size_t in the cast, so at() throws std::out_of_range for it
    // as for an index above 5.
    int32_t& field = FBase.at(static_cast<size_t>(ability));
    if (field == value) return;
    field = value;
    Changed();
}

void TAbilities::SetEnhancementValue(int32_t ability, int32_t value) {
    int32_t& field = FEnhancement.at(static_cast<size_t>(ability));
    if (field == value) return;
    field = value;
    Changed();
}

int32_t TAbilities::Total(int32_t ability) const { return CheckedAdd(GetBase(ability), GetEnhancementValue(ability)); }

void TAbilities::Clear() {
    FBase.fill(0);
    FEnhancement.fill(0);
}

void TAbilities::RollAll() {
    for (auto& v : FBase) v = Roll4d6DropLowest();
    // Notifies even when every roll repeats the old value. Enhancements are left as they were.
    Changed();
}

void TAbilities::Add(const TAbilities& other) {
    bool changed = false;
    for (size_t i = 0; i < 6; ++i) {
        // With base 2 and enhancement 4 here against 3 and 2 in `other`, the result is base 5 and
        // enhancement 4. A negative enhancement in `other` cannot lower one that is 0 or more.
        int32_t sum = CheckedAdd(FBase[i], other.FBase[i]);
        changed |= sum != FBase[i];
        FBase[i] = sum;
        int32_t high = std::max(FEnhancement[i], other.FEnhancement[i]);
        changed |= high != FEnhancement[i];
        FEnhancement[i] = high;
    }
    if (changed) Changed();
}

bool TAbilities::Satisfies(const TAbilities& character) const {
    static const char* const Names[6] = {"Str ", "Dex ", "Con ", "Int ", "Wis ", "Cha "};
    for (size_t i = 0; i < 6; ++i)
        if (character.FBase[i] < FBase[i]) {
            ShowUnmetRequirement(Names[i] + std::to_string(FBase[i]) + "+");
            return false;
        }
    return true;
}

void TAbilities::SaveToStream(TDNDStream& stream) const {
    stream.WriteInteger(FormatMarker);
    for (int32_t v : FBase) stream.WriteInteger(v);
    for (int32_t v : FEnhancement) stream.WriteInteger(v);
}

void TAbilities::LoadFromStream(TDNDStream& stream) {
    int32_t first = stream.ReadInteger();
    // In the older layout there is no marker and the first integer is already the Str base. Such a
    // record has no enhancements, so FEnhancement keeps its current values.
    if (first <= FormatMarker) {
        ReadArray(stream, FBase);
        ReadArray(stream, FEnhancement);
    } else {
        FBase[0] = first;
        for (size_t i = 1; i < 6; ++i) FBase[i] = stream.ReadInteger();
    }
}

// ---- TSavingThrows

void TSavingThrows::Set(Kind kind, Save save, int32_t value) {
    int32_t& field = FValues.at(kind).at(save);
    if (field == value) return;
    field = value;
    Changed();
}

int32_t TSavingThrows::Total(Save save) const {
    int32_t sum = 0;
    // All four kinds add up within one record; the stacking rules apply only when records are
    // merged in Add. Base 4, enhancement 2, luck 1 and misc 0 total 7.
    for (size_t kind = 0; kind < 4; ++kind) sum = CheckedAdd(sum, FValues[kind][save]);
    return sum;
}

void TSavingThrows::Clear() {
    for (auto& row : FValues) row.fill(0);
}

void TSavingThrows::Add(const TSavingThrows& other) {
    bool changed = false;
    for (size_t kind = 0; kind < 4; ++kind)
        for (size_t save = 0; save < 3; ++save) {
            int32_t& mine = FValues[kind][save];
            int32_t theirs = other.FValues[kind][save];
            // Base 2 with 3 becomes 5, but luck 2 with 3 becomes 3.
            int32_t result = (kind == KindBase || kind == KindMisc) ? CheckedAdd(mine, theirs) : std::max(mine, theirs);
            changed |= result != mine;
            mine = result;
        }
    if (changed) Changed();
}

bool TSavingThrows::Satisfies(const TSavingThrows& character) const {
    bool met = true;
    // `this` holds the minimums. All three saves are tested without an early return, so one call
    // reports everything that is lacking.
    const auto& need = FValues[KindBase];
    const auto& have = character.FValues[KindBase];
    if (have[SaveWill] < need[SaveWill]) {
        ShowUnmetRequirement("Willpower " + std::to_string(need[SaveWill]));
        met = false;
    }
    if (have[SaveFort] < need[SaveFort]) {
        ShowUnmetRequirement("Fortitude " + std::to_string(need[SaveFort]));
        met = false;
    }
    if (have[SaveRef] < need[SaveRef]) {
        ShowUnmetRequirement("Refex " + std::to_string(need[SaveRef]));
        met = false;
    }
    return met;
}

void TSavingThrows::SaveToStream(TDNDStream& stream) const {
    stream.WriteInteger(FormatMarker);
    // Stored as Fort, Ref, Will, which is not the enum's numeric order (Will is 1, Ref is 2).
    // Looping over the indexes instead would swap two saves in existing data.
    for (Kind kind : {KindMisc, KindBase, KindEnhancement, KindLuck})
        for (Save save : {SaveFort, SaveRef, SaveWill}) stream.WriteInteger(FValues[kind][save]);
}

void TSavingThrows::LoadFromStream(TDNDStream& stream) {
    auto readGroup = [&](Kind kind) {
        for (Save save : {SaveFort, SaveRef, SaveWill}) FValues[kind][save] = stream.ReadInteger();
    };
    int32_t first = stream.ReadInteger();
    if (first == FormatMarker) {
        readGroup(KindMisc);
        // The two marked layouts differ only by the leading misc group. With that group read, the
        // rest is handled as the older marked layout by the next test.
        first = OlderFormatMarker;
    }
    if (first == OlderFormatMarker) {
        readGroup(KindBase);
        readGroup(KindEnhancement);
        readGroup(KindLuck);
    } else {
        // Without a marker the integer just read is the Fort base, and only the two other base
        // values follow. The remaining kinds keep their current values.
        FValues[KindBase][SaveFort] = first;
        FValues[KindBase][SaveRef] = stream.ReadInteger();
        FValues[KindBase][SaveWill] = stream.ReadInteger();
    }
}

// ---- TOtherPoints

namespace {
template <size_t N>
int32_t& Entry(std::array<int32_t, N>& values, int32_t i, const char* name) {
    // The negative test comes first because the cast would turn a negative index into a large
    // positive one.
    if (i < 0 || static_cast<size_t>(i) >= N) throw DNDException(std::string(name) + " out of Range");
    return values[static_cast<size_t>(i)];
}
template <size_t N>
int32_t Entry(const std::array<int32_t, N>& values, int32_t i, const char* name) {
    if (i < 0 || static_cast<size_t>(i) >= N) throw DNDException(std::string(name) + " out of Range");
    return values[static_cast<size_t>(i)];
}
} // namespace

// Generates a getter and setter for one array. #Name puts the accessor's own name into the error
// text, and the setter passes a reference to Store, which writes and notifies only if the value
// differs.
#define VESSMARK_INDEXED(Name, Array)                                                                        \
    int32_t TOtherPoints::Get##Name(int32_t i) const { return Entry(Array, i, "Get" #Name); }                 \
    void TOtherPoints::Set##Name(int32_t i, int32_t value) { Store(Entry(Array, i, "Set" #Name), value); }
VESSMARK_INDEXED(ToHit, FToHit)
VESSMARK_INDEXED(Damage, FDamage)
VESSMARK_INDEXED(BareHandToHit, FBareHandToHit)
VESSMARK_INDEXED(Arcane, FArcane)
VESSMARK_INDEXED(Divine, FDivine)
VESSMARK_INDEXED(KnownArcane, FKnownArcane)
VESSMARK_INDEXED(NonStackingAC, FNonStackingAC)
VESSMARK_INDEXED(AttackEnhancement, FAttackEnhancement)
VESSMARK_INDEXED(DamageEnhancement, FDamageEnhancement)
#undef VESSMARK_INDEXED

void TOtherPoints::Clear() {
    // The constructor relies on Clear for the first values of these fields, which have no
    // initialisers of their own. A new field has to be reset here as well.
    FSkillPoints = FClassFeats = FClassBonusFeats = FClassAbilities = FHitPoints = FGeneralAC = 0;
    FCharacterLevel = FSpeed = FInitiative = FBonusCasterLevels = FMagicResistance = FConcealment = FCover = 0;
    FNonStackingAC.fill(0);
    FToHit.fill(0);
    FDamage.fill(0);
    FBareHandToHit.fill(0);
    FArcane.fill(0);
    FKnownArcane.fill(0);
    FDivine.fill(0);
    FAttackEnhancement.fill(0);
    FDamageEnhancement.fill(0);
    Specials.clear();
}

void TOtherPoints::Add(const TOtherPoints& o) {
    bool changed = false;
    // These helpers share `changed`, so a merge of many fields leads to a single notification.
    auto sum = [&](int32_t& mine, int32_t theirs) {
        int32_t r = CheckedAdd(mine, theirs);
        changed |= r != mine;
        mine = r;
    };
    auto high = [&](int32_t& mine, int32_t theirs) {
        if (theirs > mine) {
            mine = theirs;
            changed = true;
        }
    };
    auto sumAll = [&](auto& mine, const auto& theirs) {
        for (size_t i = 0; i < mine.size(); ++i) sum(mine[i], theirs[i]);
    };
    auto highAll = [&](auto& mine, const auto& theirs) {
        for (size_t i = 0; i < mine.size(); ++i) high(mine[i], theirs[i]);
    };
    sum(FSkillPoints, o.FSkillPoints);
    sum(FClassFeats, o.FClassFeats);
    sum(FClassBonusFeats, o.FClassBonusFeats);
    sum(FClassAbilities, o.FClassAbilities);
    sum(FHitPoints, o.FHitPoints);
    sum(FGeneralAC, o.FGeneralAC);
    // Compared index by index: values of 2 and 5 at the same index leave 5, while different
    // indexes do not affect each other.
    highAll(FNonStackingAC, o.FNonStackingAC);
    sum(FCharacterLevel, o.FCharacterLevel);
    sum(FSpeed, o.FSpeed);
    sumAll(FToHit, o.FToHit);
    sumAll(FDamage, o.FDamage);
    sumAll(FBareHandToHit, o.FBareHandToHit);
    sumAll(FArcane, o.FArcane);
    sumAll(FKnownArcane, o.FKnownArcane);
    sumAll(FDivine, o.FDivine);
    sum(FInitiative, o.FInitiative);
    sum(FBonusCasterLevels, o.FBonusCasterLevels);
    high(FMagicResistance, o.FMagicResistance);
    highAll(FAttackEnhancement, o.FAttackEnhancement);
    highAll(FDamageEnhancement, o.FDamageEnhancement);
    high(FConcealment, o.FConcealment);
    high(FCover, o.FCover);
    for (const std::string& entry : o.Specials) AddSpecial(entry);
    // Called last, so a listener sees the record with all fields and special entries merged.
    if (changed && OnChange) OnChange();
}

bool TOtherPoints::Satisfies(const TOtherPoints& c) const {
    // A requirement left at 0 is met by any value that is not negative.
    return c.FSkillPoints >= FSkillPoints && c.FClassFeats >= FClassFeats &&
           c.FClassBonusFeats >= FClassBonusFeats && c.FSpeed >= FSpeed && c.FHitPoints >= FHitPoints &&
           c.FGeneralAC >= FGeneralAC && c.FCharacterLevel >= FCharacterLevel;
}

void TOtherPoints::AddSpecial(const std::string& entry) {
    std::string rest = entry;
    std::string kind = SplitField(rest);
    std::string key = SplitField(rest);
    std::string value = SplitField(rest);
    // The closing bar makes the key match as a whole, so "DR|magic|" does not match an entry whose
    // key is "magical".
    const std::string prefix = kind + "|" + key + "|";
    for (std::string& existing : Specials) {
        if (!StartsWith(existing, prefix)) continue;
        if (kind == "DR" || kind == "ENHANCEMENT") {
            // Only the highest value is kept per kind and key: "DR|magic|5" followed by
            // "DR|magic|10" leaves one entry with 10, and a later 3 changes nothing. A value that
            // is not an integer makes StrToInt throw std::invalid_argument.
            if (StrToInt(value) > StrToInt(ValueField(existing))) existing = prefix + value;
            return;
        }
        // Other kinds may hold several entries with the same kind and key, so the new one is
        // appended beside the old. Class skills depend on this, as they all share
        // "SPECIAL|CLASSSKILL|".
        break;
    }
    Specials.push_back(entry);
}

std::string TOtherPoints::GetSpecial(const std::string& kind, const std::string& key) const {
    const std::string prefix = kind + "|" + key + "|";
    for (const std::string& entry : Specials)
        if (StartsWith(entry, prefix)) return ValueField(entry);
    // An empty result means either no such entry or an entry whose value is empty.
    return {};
}

int32_t TOtherPoints::GetEnhancement(const std::string& name) const {
    const std::string prefix = "ENHANCEMENT|" + name + "|";
    for (const std::string& entry : Specials)
        if (StartsWith(entry, prefix)) {
            int32_t v;
            // Unlike AddSpecial, a value that is not an integer counts as 0 here instead of
            // throwing.
            return ParseInteger(ValueField(entry), v) ? v : 0;
        }
    return 0;
}

bool TOtherPoints::IsClassSkill(const std::string& skillName) const {
    const std::string prefix = "SPECIAL|CLASSSKILL|" + skillName;
    for (const std::string& entry : Specials)
        if (StartsWith(entry, prefix)) return ValueField(entry) == skillName;
    return false;
}

void TOtherPoints::GetClassSkills(TPrimalDNDList<TBaseSkill>& list,
                                  const std::function<TBaseSkill*(const std::string&)>& findSkill) const {
    static const std::string prefix = "SPECIAL|CLASSSKILL|";
    for (const std::string& entry : Specials)
        if (StartsWith(entry, prefix))
            if (TBaseSkill* skill = findSkill(ValueField(entry))) list.Add(skill);
}

std::string TOtherPoints::DamageReductionText() const {
    std::string text;
    for (const std::string& entry : Specials) {
        if (!StartsWith(entry, "DR|")) continue;
        std::string rest = entry;
        SplitField(rest);
        std::string key = SplitField(rest);
        std::string value = SplitField(rest);
        if (!text.empty()) text += ", ";
        // Value comes before key, in entry order: "DR|magic|5" and "DR|silver|10" give "5/magic,
        // 10/silver".
        text += value + "/" + key;
    }
    return text;
}

void TOtherPoints::SaveToStream(TDNDStream& s) const {
    s.WriteInteger(FormatMarker);
    s.WriteInteger(FSkillPoints);
    s.WriteInteger(FMagicResistance);
    for (int32_t v : FAttackEnhancement) s.WriteInteger(v);
    for (int32_t v : FDamageEnhancement) s.WriteInteger(v);
    s.WriteInteger(FConcealment);
    s.WriteInteger(FCover);
    s.WriteInteger(static_cast<int32_t>(Specials.size()));
    for (const std::string& entry : Specials) s.WriteString(entry);
    s.WriteInteger(FClassFeats);
    s.WriteInteger(FClassBonusFeats);
    s.WriteInteger(FHitPoints);
    s.WriteInteger(FGeneralAC);
    for (int32_t v : FNonStackingAC) s.WriteInteger(v);
    s.WriteInteger(FCharacterLevel);
    s.WriteInteger(FSpeed);
    s.WriteInteger(FClassAbilities);
    s.WriteInteger(FInitiative);
    s.WriteInteger(FBonusCasterLevels);
    s.WriteInteger(AttackCount);
    // Attack values are interleaved per attack, not written array by array, and LoadFromStream
    // reads them back in the same triples.
    for (size_t i = 0; i < AttackCount; ++i) {
        s.WriteInteger(FToHit[i]);
        s.WriteInteger(FDamage[i]);
        s.WriteInteger(FBareHandToHit[i]);
    }
    // Stores the highest spell level, 9, and not the number of levels, 10. The reading loop is
    // therefore inclusive.
    s.WriteInteger(SpellLevels - 1);
    for (size_t i = 0; i < SpellLevels; ++i) {
        s.WriteInteger(FArcane[i]);
        s.WriteInteger(FKnownArcane[i]);
    }
}

void TOtherPoints::LoadFromStream(TDNDStream& s) {
    int32_t first = s.ReadInteger();
    if (first == FormatMarker) {
        FSkillPoints = s.ReadInteger();
        FMagicResistance = s.ReadInteger();
        ReadArray(s, FAttackEnhancement);
        ReadArray(s, FDamageEnhancement);
        FConcealment = s.ReadInteger();
        FCover = s.ReadInteger();
        int32_t count = s.ReadCount("special entries", 4);
        for (int32_t i = 0; i < count; ++i) Specials.push_back(s.ReadString());
    } else {
        // In the layout without a marker the first integer is the skill points. Magic resistance,
        // the enhancement arrays, concealment, cover and special entries are absent there and keep
        // their current values.
        FSkillPoints = first;
    }
    FClassFeats = s.ReadInteger();
    FClassBonusFeats = s.ReadInteger();
    FHitPoints = s.ReadInteger();
    FGeneralAC = s.ReadInteger();
    ReadArray(s, FNonStackingAC);
    FCharacterLevel = s.ReadInteger();
    FSpeed = s.ReadInteger();
    FClassAbilities = s.ReadInteger();
    FInitiative = s.ReadInteger();
    FBonusCasterLevels = s.ReadInteger();
    // The position is taken before the read so that a failure is reported at the count itself.
    size_t at = s.Position();
    int32_t attacks = s.ReadInteger();
    // The count comes from the stream and indexes arrays of AttackCount entries, so it is checked
    // before the loop. A smaller count is accepted and leaves the later entries unchanged.
    if (attacks < 0 || attacks > AttackCount)
        s.FailAt(at, "attack count " + std::to_string(attacks) + " outside 0 to 5");
    for (int32_t i = 0; i < attacks; ++i) {
        FToHit[static_cast<size_t>(i)] = s.ReadInteger();
        FDamage[static_cast<size_t>(i)] = s.ReadInteger();
        FBareHandToHit[static_cast<size_t>(i)] = s.ReadInteger();
    }
    at = s.Position();
    int32_t highest = s.ReadInteger();
    if (highest > SpellLevels - 1) s.FailAt(at, "highest spell level " + std::to_string(highest) + " above 9");
    // A highest level of 9 reads ten pairs, 0 reads one, and a negative number reads none.
    for (int32_t i = 0; i <= highest; ++i) {
        FArcane[static_cast<size_t>(i)] = s.ReadInteger();
        FKnownArcane[static_cast<size_t>(i)] = s.ReadInteger();
    }
}
