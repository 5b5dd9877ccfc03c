/*
 * Turns class and class ability values into control texts and back, and builds the lists the two
 * windows show beside those fields. The field tables pair a getter and a setter with each control,
 * and their order is the store order. The progression table and the overrule lists only read the
 * levels, while the race functions work on the comma-separated text of AllowedRaces.
 * MirrorInvertedClassSkills changes the class at once, without passing through a field table.
 */
#include "campaign/editor/ClassEditor.h"

#include <algorithm>
#include <set>

#include "campaign/World.h"
#include "campaign/editor/ListChoices.h"
#include "model/Classes.h"
#include "model/Races.h"
#include "model/Skills.h"

namespace {
using formfield::Check;
using formfield::Number;
using Field = TFormField<TBaseClass>;

// A check box on a number member that holds 1 or 0.
Field OneOrZero(const char* control, int32_t TBaseClass::*member) {
    // A member holding another non-zero value, such as 5, also reads as "1"; setting the field
    // writes exactly 1 or 0.
    return {control, [member](const TBaseClass& c) { return std::string(c.*member != 0 ? "1" : "0"); },
            [member](TBaseClass& c, const std::string& text) { c.*member = text == "1" ? 1 : 0; }};
}

// A checked alignment is allowed: its bit of ProhibitedAlignments is clear.
Field Alignment(int32_t i) {
    // Entry 0 owns bit 1 and entry 8 owns bit 256. With ProhibitedAlignments at 257 both read "0";
    // checking entry 0 clears its bit and leaves 256, so the other alignments keep their state. A
    // text other than "1" sets the bit.
    const int32_t bit = 1 << i;
    return {IndexedControl("CheckListBox1", i),
            [bit](const TBaseClass& c) { return std::string(c.ProhibitedAlignments & bit ? "0" : "1"); },
            [bit](TBaseClass& c, const std::string& text) {
                c.ProhibitedAlignments =
                    text == "1" ? c.ProhibitedAlignments & ~bit : c.ProhibitedAlignments | bit;
            }};
}

TFormFields<TBaseClass> MakeClassFields() {
    TFormFields<TBaseClass> f;
    f.push_back(formfield::Choice("ComboBox2", &TBaseClass::ParentCasting));
    // Reading splits and rejoins the stored text, so "Elf,Dwarf," appears as "Elf,Dwarf"; setting
    // stores the given text unchanged.
    f.push_back(formfield::Text<TBaseClass>(
        "ListBox1", [](const TBaseClass& c) { return JoinAllowedRaces(AllowedRaceEntries(c.AllowedRaces)); },
        [](TBaseClass& c, const std::string& text) { c.AllowedRaces = text; }));
    // The class holds the script as lines, the control as one text. An empty last line does not
    // survive the round trip: "a" followed by an empty line joins to "a" plus a break, which
    // splits into "a" alone.
    f.push_back(formfield::Text<TBaseClass>(
        "Memo1", [](const TBaseClass& c) { return JoinLines(c.PrestigeScript); },
        [](TBaseClass& c, const std::string& text) { c.PrestigeScript = SplitLines(text); }));
    f.push_back(formfield::Name<TBaseClass>("Edit2"));
    f.push_back(formfield::Choice("ComboBox1", &TBaseClass::CastingAbility));
    f.push_back(Number("Edit1", &TBaseClass::HitDie, 1));
    f.push_back(Check("CheckBox1", &TBaseClass::MaySpecialise));
    f.push_back(Check("CheckBox2", &TBaseClass::SelectDomains));
    f.push_back(Check("CheckBox3", &TBaseClass::AddCharismaToSaves));
    f.push_back(Check("CheckBox4", &TBaseClass::AddWisdomToAC));
    f.push_back(Check("CheckBox5", &TBaseClass::GainDomainBonusSpell));
    f.push_back(Check("CheckBox9", &TBaseClass::DivineCaster));
    f.push_back(Number("Edit7", &TBaseClass::MaxClassLevels));
    f.push_back(Number("Edit3", &TBaseClass::GoldDice));
    f.push_back(Number("Edit4", &TBaseClass::GoldDieSize));
    f.push_back(Number("Edit5", &TBaseClass::GoldMultiplier));
    f.push_back(formfield::Description<TBaseClass>("Edit6"));
    f.push_back(OneOrZero("CheckBox8", &TBaseClass::AllClassSpells));
    for (int32_t i = 0; i < 9; ++i)
        f.push_back(Alignment(i));
    f.push_back(OneOrZero("CheckBox6", &TBaseClass::MonkUnarmedDamage));
    f.push_back(OneOrZero("CheckBox7", &TBaseClass::MonkFastMovement));
    f.push_back(formfield::Image<TBaseClass>("Image1"));
    return f;
}

std::string Signed(int64_t total) { return "+" + std::to_string(total); }
} // namespace

const TFormFields<TBaseClass>& ClassFields() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TFormFields<TBaseClass> fields = MakeClassFields();
    return fields;
}

std::string Ordinal(int32_t level) {
    // Enough for levels 1 to 20, where 11, 12 and 13 take "th" like the rest.
    const char* suffix = level == 1 ? "st" : level == 2 ? "nd" : level == 3 ? "rd" : "th";
    return std::to_string(level) + suffix;
}

std::vector<TProgressionRow> FillProgressionTable(const TBaseClass& cls) {
    std::vector<TProgressionRow> rows;
    // The totals stay outside the loop because a level holds only what it adds to the level
    // before.
    int64_t attack[TOtherPoints::AttackCount] = {};
    int64_t fort = 0, ref = 0, will = 0;
    for (int32_t level = 1; level <= TBaseClass::LevelCount; ++level) {
        const TLevel& row = cls.Levels(level);
        TProgressionRow out;
        out.Lvl = Ordinal(level);
        for (int32_t j = 0; j < TOtherPoints::AttackCount; ++j) {
            attack[j] += row.OtherPoints.GetToHit(j);
            // A total of -1 means the attack does not exist yet. If the second attack adds -1 at
            // level 1, nothing up to level 5 and 2 at level 6, its total becomes 1 there, giving
            // "+6/+1" beside a first attack of 6. The sum is updated before this test so that
            // hidden attacks keep accumulating.
            if (attack[j] == -1) continue;
            // Testing the text instead of j avoids a leading slash when an earlier attack is
            // hidden.
            if (!out.BAB.empty()) out.BAB += "/";
            out.BAB += Signed(attack[j]);
        }
        fort += row.SavingThrows.FortBase();
        ref += row.SavingThrows.RefBase();
        will += row.SavingThrows.WillBase();
        out.Fort = Signed(fort);
        out.Ref = Signed(ref);
        out.Will = Signed(will);
        for (const TClassAbility* ability : row.ClassAbilities) {
            if (!out.Special.empty()) out.Special += ", ";
            out.Special += ability->GetName();
        }
        rows.push_back(std::move(out));
    }
    return rows;
}

std::vector<std::string> AllowedRaceEntries(const std::string& allowedRaces) {
    return SplitAtCommas(allowedRaces);
}

std::string JoinAllowedRaces(const std::vector<std::string>& entries) { return JoinWithCommas(entries); }

std::vector<std::string> AllowedRaceCandidates(const TWorld& world, const std::vector<std::string>& entries) {
    std::vector<std::string> offered;
    // Names must match exactly, case and blanks included, for a race to count as already listed.
    for (const TBaseRace* race : world.Races)
        if (std::find(entries.begin(), entries.end(), race->GetName()) == entries.end())
            offered.push_back(race->GetName());
    return offered;
}

void MirrorInvertedClassSkills(const TWorld& world, TBaseClass& cls) {
    // Without emptying the list first, skills that have since become class skills would remain in
    // it.
    cls.CrossClassSkills.Clear();
    AddEntries(cls.CrossClassSkills, AddCandidates(world.Skills, cls.ClassSkills));
}

const TFormFields<TClassAbility>& ClassAbilityFields() {
    static const TFormFields<TClassAbility> fields = {
        formfield::Name<TClassAbility>("Edit1"),
        Number("Edit2", &TClassAbility::AbilityGroup),
        Check("CheckBox1", &TClassAbility::Optional),
    };
    return fields;
}

namespace {
// Walks from `from` up to but not including `to`, so equal bounds give an empty list. The
// direction decides which ability of a group is met first and therefore listed.
std::vector<std::string> Overrulable(const TBaseClass& cls, int32_t from, int32_t to, int32_t step) {
    std::vector<std::string> listed;
    std::set<int32_t> groups; // any group number, not only 0 to 255
    for (int32_t level = from; level != to; level += step)
        for (const TClassAbility* ability : cls.Levels(level).ClassAbilities) {
            // Tested before the group is recorded, so an optional ability does not use up its
            // group's single place.
            if (ability->Optional) continue;
            // Groups of 0 or below never reach the insert, so all their abilities are listed.
            if (ability->AbilityGroup > 0 && !groups.insert(ability->AbilityGroup).second) continue;
            listed.push_back("[" + std::to_string(ability->AbilityGroup) + "] " + ability->GetName());
        }
    return listed;
}
} // namespace

TOverruleLists FillOverruleLists(const TBaseClass& cls, int32_t level) {
    // The walk ends only when it meets its bound exactly, so the level must lie within 1 to
    // LevelCount. For level 5 of 20 the walks cover 4 down to 1 and 6 up to 20; level 1 has no
    // lower list and level 20 no higher one.
    level = std::clamp(level, 1, TBaseClass::LevelCount);
    return {Overrulable(cls, level - 1, 0, -1), Overrulable(cls, level + 1, TBaseClass::LevelCount + 1, 1)};
}
