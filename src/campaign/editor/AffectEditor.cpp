/*
 * Describes the form for editing a TAffected as a table of fields, each tying a control name and
 * label to a way of loading and storing one value. Small builders wrap accessors in closures,
 * MakeFields lists the fields with them, and AffectFields keeps the one shared table. A field
 * holds no object: the TAffected is passed in at each load or store, so one table serves them all.
 * The remaining functions tell which fields stack, which extra parts an object has, and how a
 * level's class abilities are shown, added and removed.
 */
#include "campaign/editor/AffectEditor.h"

#include <algorithm>
#include <array>

#include "model/Affected.h"
#include "model/Classes.h"

namespace {
using formfield::Number;
using Field = TFormField<TAffected>;

// The member pointers are copied into the closures, so the field stays usable after this call
// returns. The getter and setter must belong to the same property; the compiler checks only their
// signatures.
Field Scalar(const char* control, const char* label, int32_t (TOtherPoints::*get)() const,
             void (TOtherPoints::*set)(int32_t)) {
    return Number<TAffected>(
        control, 0, [get](const TAffected& a) { return (a.OtherPoints.*get)(); },
        [set](TAffected& a, int32_t v) { (a.OtherPoints.*set)(v); }, label);
}

// The index is captured by value, so each pass of a loop gives a field fixed to its own slot. It
// is not checked here and must be valid for both accessors.
Field Indexed(const char* control, const std::string& label, int32_t (TOtherPoints::*get)(int32_t) const,
              void (TOtherPoints::*set)(int32_t, int32_t), int32_t i) {
    return Number<TAffected>(
        control, 0, [get, i](const TAffected& a) { return (a.OtherPoints.*get)(i); },
        [set, i](TAffected& a, int32_t v) { (a.OtherPoints.*set)(i, v); }, label);
}

// The flag is captured as well and tested at each load and store, so both closures of a field work
// on the same one of the two scores.
Field Ability(const char* control, const std::string& label, bool enhancement, int32_t ability) {
    return Number<TAffected>(
        control, 0,
        [=](const TAffected& a) {
            return enhancement ? a.Abilities.GetEnhancementValue(ability) : a.Abilities.GetBase(ability);
        },
        [=](TAffected& a, int32_t v) {
            if (enhancement)
                a.Abilities.SetEnhancementValue(ability, v);
            else
                a.Abilities.SetBase(ability, v);
        },
        label);
}

Field Save(const char* control, const std::string& label, TSavingThrows::Kind kind,
           TSavingThrows::Save save) {
    return Number<TAffected>(
        control, 0, [=](const TAffected& a) { return a.SavingThrows.Get(kind, save); },
        [=](TAffected& a, int32_t v) { a.SavingThrows.Set(kind, save, v); }, label);
}

// A strict grid cell.
Field Cell(const TAffectGrid& grid, int32_t column, int32_t row, int32_t (TOtherPoints::*get)(int32_t) const,
           void (TOtherPoints::*set)(int32_t, int32_t)) {
    // Built by hand rather than through Number so that stored text goes through StrictTextToInt.
    // The row picks only the control name and heading; the accessors get just the column, so the
    // caller must pair each row with the right accessors.
    Field field;
    field.Control = CellControl(grid.Name, column, row);
    // Columns count from 0, so the third cell of a row is labelled with its heading and 2.
    field.Label = std::string(grid.RowHeadings[row]) + " " + std::to_string(column);
    field.Load = [get, column](const TAffected& a) { return std::to_string((a.OtherPoints.*get)(column)); };
    field.Store = [set, column](TAffected& a, const std::string& text) {
        (a.OtherPoints.*set)(column, StrictTextToInt(text));
    };
    return field;
}

// The numbers in the control names do not follow the order of the values, so each name must be
// matched to its value one by one when this table is changed.
TFormFields<TAffected> MakeFields() {
    using TP = TOtherPoints;
    using S = TSavingThrows;
    TFormFields<TAffected> f;
    f.push_back(Scalar("Edit29", "MResistance", &TP::MagicResistance, &TP::SetMagicResistance));
    f.push_back(Scalar("Edit47", "Concealm. %", &TP::Concealment, &TP::SetConcealment));
    f.push_back(Scalar("Edit48", "Cover %", &TP::Cover, &TP::SetCover));
    // The three arrays share one index, which is also passed to the accessors: 1 gives "Range",
    // with Edit31 for attack and Edit49 for damage.
    const char* kinds[3] = {"Melee", "Range", "Unarmed"};
    const char* attack[3] = {"Edit30", "Edit31", "Edit32"};
    const char* damage[3] = {"Edit50", "Edit49", "Edit33"};
    for (int32_t i = 0; i < 3; ++i)
        f.push_back(Indexed(attack[i], std::string(kinds[i]) + " attack enhancement",
                            &TP::GetAttackEnhancement, &TP::SetAttackEnhancement, i));
    for (int32_t i = 0; i < 3; ++i)
        f.push_back(Indexed(damage[i], std::string(kinds[i]) + " damage enhancement",
                            &TP::GetDamageEnhancement, &TP::SetDamageEnhancement, i));
    // The specials are edited as one text, and storing replaces the whole list instead of merging
    // into it.
    f.push_back(formfield::Text<TAffected>(
        "Memo1", [](const TAffected& a) { return JoinLines(a.OtherPoints.Specials); },
        [](TAffected& a, const std::string& text) { a.OtherPoints.Specials = SplitLines(text); },
        "Specials"));
    // Edit26 is left out because it is the Initiative field further down, so index 8 (Profane AC)
    // is Edit27.
    const char* ac[10] = {"Edit18", "Edit19", "Edit20", "Edit21", "Edit22",
                          "Edit23", "Edit24", "Edit25", "Edit27", "Edit28"};
    const char* acNames[10] = {"Armor AC", "Shield AC",  "Deflection AC", "Dodge AC",   "Enhancement AC",
                               "Luck AC",  "Insight AC", "Natural AC",    "Profane AC", "Sacred AC"};
    for (int32_t i = 0; i < 10; ++i)
        f.push_back(Indexed(ac[i], acNames[i], &TP::GetNonStackingAC, &TP::SetNonStackingAC, i));
    const char* abilities[6] = {"Strength",     "Dexterity", "Constitution",
                                "Intelligence", "Wisdom",    "Charisma"};
    const char* base[6] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
    // These run downwards: index 0 (Strength) is Edit43 and index 5 (Charisma) is Edit38.
    const char* enhancement[6] = {"Edit43", "Edit42", "Edit41", "Edit40", "Edit39", "Edit38"};
    for (int32_t i = 0; i < 6; ++i)
        f.push_back(Ability(base[i], std::string(abilities[i]) + " Base", false, i));
    for (int32_t i = 0; i < 6; ++i)
        f.push_back(Ability(enhancement[i], std::string(abilities[i]) + " Enhancement", true, i));
    // Edit8 is Fort and Edit7 is Ref here, while the enhancement and luck groups put Will before
    // Ref. Copying a line between groups without checking its control name can easily swap two
    // saves.
    f.push_back(Save("Edit8", "Fort Base", S::KindBase, S::SaveFort));
    f.push_back(Save("Edit7", "Ref Base", S::KindBase, S::SaveRef));
    f.push_back(Save("Edit9", "Will Base", S::KindBase, S::SaveWill));
    f.push_back(Save("Edit52", "Fort Misc.", S::KindMisc, S::SaveFort));
    f.push_back(Save("Edit51", "Ref Misc.", S::KindMisc, S::SaveRef));
    f.push_back(Save("Edit34", "Will Misc.", S::KindMisc, S::SaveWill));
    f.push_back(Save("Edit44", "Fort Enhancement", S::KindEnhancement, S::SaveFort));
    f.push_back(Save("Edit46", "Will Enhancement", S::KindEnhancement, S::SaveWill));
    f.push_back(Save("Edit45", "Ref Enhancement", S::KindEnhancement, S::SaveRef));
    f.push_back(Save("Edit37", "Fort Luck", S::KindLuck, S::SaveFort));
    f.push_back(Save("Edit35", "Will Luck", S::KindLuck, S::SaveWill));
    f.push_back(Save("Edit36", "Ref Luck", S::KindLuck, S::SaveRef));
    f.push_back(Scalar("Edit10", "Skillpoints", &TP::SkillPoints, &TP::SetSkillPoints));
    f.push_back(Scalar("Edit11", "Class Feats", &TP::ClassFeats, &TP::SetClassFeats));
    f.push_back(Scalar("Edit12", "Class Abilities", &TP::ClassAbilities, &TP::SetClassAbilities));
    f.push_back(Scalar("Edit13", "Hitpoints", &TP::HitPoints, &TP::SetHitPoints));
    f.push_back(Scalar("Edit14", "General AC", &TP::GeneralAC, &TP::SetGeneralAC));
    f.push_back(Scalar("Edit15", "Speed", &TP::Speed, &TP::SetSpeed));
    f.push_back(Scalar("Edit26", "Initiative", &TP::Initiative, &TP::SetInitiative));
    f.push_back(Scalar("Edit16", "Class Bonus Feats", &TP::ClassBonusFeats, &TP::SetClassBonusFeats));
    f.push_back(Scalar("Edit17", "Bonus caster level(s)", &TP::BonusCasterLevels, &TP::SetBonusCasterLevels));
    // Fields are added column by column, with both rows of a column together: column 0 row 0,
    // column 0 row 1, column 1 row 0 and so on.
    for (int32_t c = 0; c < AttackRollGrid.Columns; ++c) {
        f.push_back(Cell(AttackRollGrid, c, 0, &TP::GetToHit, &TP::SetToHit));
        f.push_back(Cell(AttackRollGrid, c, 1, &TP::GetDamage, &TP::SetDamage));
    }
    for (int32_t c = 0; c < SpellGridGrid.Columns; ++c) {
        f.push_back(Cell(SpellGridGrid, c, 0, &TP::GetArcane, &TP::SetArcane));
        f.push_back(Cell(SpellGridGrid, c, 1, &TP::GetKnownArcane, &TP::SetKnownArcane));
    }
    return f;
}
} // namespace

// The table is built on the first call and kept until the program ends, so callers may hold on to
// the reference.
const TFormFields<TAffected>& AffectFields() {
    static const TFormFields<TAffected> fields = MakeFields();
    return fields;
}

// A control that is not named here counts as not stacking, and so will a new one until it is
// added. Among those left out are the ten typed AC fields, the ability enhancements, and the
// enhancement and luck saves.
bool AffectFieldStacks(const std::string& control) {
    static const std::array<const char*, 28> stacking = {
        "Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit8",  "Edit7",     "Edit9",  "Edit52",
        "Edit51", "Edit34", "Edit10", "Edit11", "Edit16", "Edit12", "Edit13", "Edit26",    "Edit15", "Edit14",
        "Edit30", "Edit31", "Edit32", "Edit50", "Edit49", "Edit33", "Edit17", "FreeSkills"};
    if (control.starts_with(AttackRollGrid.Name) || control.starts_with(SpellGridGrid.Name)) return true;
    // Compares whole names by their text, since one side is a std::string: Edit1 is found, while
    // Edit18, which begins the same way, is not.
    return std::find(stacking.begin(), stacking.end(), control) != stacking.end();
}

// The cast asks for the real type at run time, so a TLevel, or a class derived from it, gives true
// even when seen as a plain TAffected.
bool ShowsClassAbilities(const TAffected& object) { return dynamic_cast<const TLevel*>(&object) != nullptr; }

bool HasRequirements(const TAffected& object) { return object.CanHavePrerequisites(); }

// An optional ability in group 3 gives its name, "3" and "*"; for one that is not optional the
// last text is empty.
TClassAbilityRow ClassAbilityRow(const TClassAbility& ability) {
    return {ability.GetName(), std::to_string(ability.AbilityGroup), ability.Optional ? "*" : ""};
}

// Making the ability and listing it are two steps, and the pointer is returned so that the caller
// can go on to fill it in.
TClassAbility* AddClassAbility(TLevel& level) {
    TClassAbility* ability = level.NewAbility();
    level.ClassAbilities.Add(ability);
    return ability;
}

void RemoveClassAbility(TLevel& level, TClassAbility& ability) { level.ClassAbilities.Remove(&ability); }
