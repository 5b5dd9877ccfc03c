/*
 * Describes each campaign record to a visitor `v`, which is either the writer or the reader. A
 * typical record visits its common head, its own fields, the members shared by affecting objects
 * and last its description. Each call passes a key and the field, often with the value a fresh
 * object has there, and nested objects and lists pass a lambda that receives a visitor for the
 * inner level. The keys and the order of the calls shape the exported text, so a change to either
 * changes the format.
 */
#pragma once

// The members of each record, in the order the export writes them. One definition serves both
// directions: the writer compares with the fresh object `f`, the reader fills `o` (f is unused).

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/World.h"
#include "campaign/text/Names.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"

namespace CampaignText {

// Objects as fresh as a constructor leaves them: what the export leaves out.
struct TFresh {
    TPrerequisites Prerequisites;
    TAffected Affected;
    TBaseClass Class;
    TBaseRace Race;
    TBaseSkill Skill;
    TBaseFeat Feat;
    TBaseSpell Spell;
    TDNDItem Item;
    TWeapon Weapon;
    TLanguage Language;
    TDomain Domain;
    TClassAbility ClassAbility;
    TRaceAbility RaceAbility;
    // This type has no default construction in use here; the nulls stand for no base skill and no
    // list.
    TTrainedSkill TrainedSkill{nullptr, nullptr};
    TSpellLevel SpellLevel;
};
// Built at the first call and shared from then on. It is const because each comparison relies on
// these objects keeping their constructor values.
inline const TFresh& Fresh() {
    static const TFresh fresh;
    return fresh;
}

// `entry` is true for an object of the campaign's own lists and false for one nested in another
// record, such as a level or a trained skill. Name and ImageIndex are treated according to it.
template <class V> void CommonHead(V& v, TPrimalDNDObject& o, const TPrimalDNDObject& f, bool entry) {
    v.Name(o, entry);
    v.Int("Tag", o.Tag, f.Tag);
    v.Int("Group", o.Group, f.Group);
    v.Double("Value", o.Value, f.Value);
    v.Int("ImageIndex", o.ImageIndex, f.ImageIndex, entry);
}

// Kept apart from CommonHead so that a record's own members can stand between the two, with the
// description at the end.
template <class V> void CommonTail(V& v, TPrimalDNDObject& o) { v.Str("Description", o.Description); }

template <class V> void OtherPointsMembers(V& v, TOtherPoints& o, const TOtherPoints& f) {
// Makes the key and the accessor names from one word: SkillPoints gives the key "SkillPoints", the
// getter SkillPoints() and the setter SetSkillPoints(x). Renaming an accessor therefore renames
// the key in the text as well. The value goes through a setter because there is no field to pass
// by reference.
#define VESSMARK_SCALAR(Name) v.IntAt(#Name, o.Name(), f.Name(), [&](int32_t x) { o.Set##Name(x); })
// The same for indexed values, with GetName(i) and SetName(i, x) built from the word and N as the
// number of elements.
#define VESSMARK_ARRAY(Name, N)                                                                              \
    v.IntArray(                                                                                              \
        #Name, N, [&](int32_t i) { return o.Get##Name(i); }, [&](int32_t i) { return f.Get##Name(i); },      \
        [&](int32_t i, int32_t x) { o.Set##Name(i, x); })
    VESSMARK_SCALAR(SkillPoints);
    VESSMARK_SCALAR(ClassFeats);
    VESSMARK_SCALAR(ClassBonusFeats);
    VESSMARK_SCALAR(ClassAbilities);
    VESSMARK_SCALAR(HitPoints);
    VESSMARK_SCALAR(GeneralAC);
    VESSMARK_ARRAY(NonStackingAC, TOtherPoints::ACKinds);
    VESSMARK_SCALAR(CharacterLevel);
    VESSMARK_SCALAR(Speed);
    VESSMARK_ARRAY(ToHit, TOtherPoints::AttackCount);
    VESSMARK_ARRAY(Damage, TOtherPoints::AttackCount);
    VESSMARK_ARRAY(BareHandToHit, TOtherPoints::AttackCount);
    VESSMARK_ARRAY(Arcane, TOtherPoints::SpellLevels);
    VESSMARK_ARRAY(KnownArcane, TOtherPoints::SpellLevels);
    VESSMARK_SCALAR(Initiative);
    VESSMARK_SCALAR(BonusCasterLevels);
    VESSMARK_SCALAR(MagicResistance);
    VESSMARK_ARRAY(AttackEnhancement, 3);
    VESSMARK_ARRAY(DamageEnhancement, 3);
    VESSMARK_SCALAR(Concealment);
    VESSMARK_SCALAR(Cover);
#undef VESSMARK_SCALAR
#undef VESSMARK_ARRAY
    v.Strings("Specials", o.Specials);
}

template <class V> void AbilitiesMembers(V& v, TAbilities& o, const TAbilities& f) {
    // Two loops rather than one, so that the six base scores come first and the six enhancement
    // values after them. Row 0 of AbilityKeys has the keys of the former, row 1 those of the
    // latter.
    for (int32_t i = 0; i < 6; ++i)
        v.IntAt(AbilityKeys[0][i], o.GetBase(i), f.GetBase(i), [&](int32_t x) { o.SetBase(i, x); });
    for (int32_t i = 0; i < 6; ++i)
        v.IntAt(AbilityKeys[1][i], o.GetEnhancementValue(i), f.GetEnhancementValue(i),
                [&](int32_t x) { o.SetEnhancementValue(i, x); });
}

template <class V> void SavingThrowsMembers(V& v, TSavingThrows& o, const TSavingThrows& f) {
    static const char* const kinds[] = {"Base", "Enhancement", "Luck", "Misc"};
    static const char* const saves[] = {"Fort", "Will", "Ref"};
    // The twelve keys are put together once and stay in a static vector, so the c_str() pointers
    // passed below remain valid.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const char* kind : kinds)
            for (const char* save : saves)
                k.push_back(std::string(save) + kind);
        return k;
    }();
    // Goes through kinds and saves in the order the keys were built, so k * 3 + s finds the right
    // one: Luck is 2 and Will is 1, which gives index 7, "WillLuck". The casts need the Kind and
    // Save enums to be in the order of the two name arrays.
    for (int32_t k = 0; k < 4; ++k)
        for (int32_t s = 0; s < 3; ++s) {
            const auto kind = static_cast<TSavingThrows::Kind>(k);
            const auto save = static_cast<TSavingThrows::Save>(s);
            v.IntAt(keys[static_cast<size_t>(k * 3 + s)].c_str(), o.Get(kind, save), f.Get(kind, save),
                    [&](int32_t x) { o.Set(kind, save, x); });
        }
}

template <class V> void TrainedSkillMembers(V& v, TTrainedSkill& o, const TTrainedSkill& f) {
    CommonHead(v, o, f, false);
    // The skill is a reference to one of the campaign's skills, not a record nested here.
    v.Ref("BaseSkill", o.BaseSkill, true);
    v.IntRangeDouble("Ranks", o.Ranks, f.Ranks);
    v.Bool("CrossClass", o.CrossClass, f.CrossClass);
    v.Str("SubSkill", o.SubSkill);
    CommonTail(v, o);
}

// Declared ahead because an affecting object can hold a requirement set, and that set is visited
// as an affecting object again.
template <class V> void AffectedMembers(V& v, TAffected& o, const TAffected& f);

class TReader;
// Overload resolution prefers this plain function for a TReader, and Prerequisites() creates the
// set when there is none. A visitor class derived from TReader would match the template below
// better and lose that.
inline TPrerequisites* PrerequisitesToVisit(TReader&, TAffected& o) { return &o.Prerequisites(); }
// For the other visitors a missing set stays missing: the result is null and the caller skips it.
template <class V> TPrerequisites* PrerequisitesToVisit(V&, TAffected& o) { return o.FindPrerequisites(); }

template <class V> void PrerequisitesMembers(V& v, TPrerequisites& o) {
    const TPrerequisites& f = Fresh().Prerequisites;
    CommonHead(v, o, f, false);
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

// The part shared by feats, races, classes, levels, spells, items, domain effects and requirement
// sets. `f` has to be the fresh object of the same type as `o`, because a constructor may give
// these members other starting values in one type than in another.
template <class V> void AffectedMembers(V& v, TAffected& o, const TAffected& f) {
    v.Int("Extra", o.Extra, f.Extra);
    v.Object("OtherPoints", [&](auto& sub) { OtherPointsMembers(sub, o.OtherPoints, f.OtherPoints); });
    v.Object("Abilities", [&](auto& sub) { AbilitiesMembers(sub, o.Abilities, f.Abilities); });
    v.Object("SavingThrows", [&](auto& sub) { SavingThrowsMembers(sub, o.SavingThrows, f.SavingThrows); });
    v.Names("AutomaticLanguages", o.AutomaticLanguages);
    v.Feats("AutomaticFeats", o.AutomaticFeats);
    v.Feats("SelectableFeats", o.SelectableFeats);
    v.Feats("SelectableBonusFeats", o.SelectableBonusFeats);
    // The first lambda makes a skill for the reader and the second visits its members. The new
    // skill gets its list through the constructor and has no base skill until BaseSkill is read.
    v.Records(
        "Skills", o.Skills, [&] { return new TTrainedSkill(nullptr, &o.Skills); },
        [&](auto& sub, TTrainedSkill& skill) { TrainedSkillMembers(sub, skill, Fresh().TrainedSkill); });
    v.Names("SelectableLanguages", o.SelectableLanguages);
    v.Names("AutomaticWeapons", o.AutomaticWeapons);
    v.Names("TrainableWeapons", o.TrainableWeapons);
    // Goes down into a requirement set only for objects that can have one, which is what bounds
    // the nesting.
    if (o.CanHavePrerequisites())
        v.Object("Prerequisites", [&](auto& sub) {
            // The reader makes the set it fills; the writer writes only a set that was made.
            if (TPrerequisites* need = PrerequisitesToVisit(sub, o)) PrerequisitesMembers(sub, *need);
        });
}

template <class V> void LanguageMembers(V& v, TLanguage& o) {
    CommonHead(v, o, Fresh().Language, true);
    CommonTail(v, o);
}

template <class V> void SkillMembers(V& v, TBaseSkill& o) {
    const TBaseSkill& f = Fresh().Skill;
    v.Name(o, true);
    // The value is exchanged as a name from the table, so the order of AbilityNames must agree
    // with the numbers in KeyAbility.
    v.Enum("KeyAbility", o.KeyAbility, AbilityNames, f.KeyAbility);
    v.Bool("ArmorCheckPenalty", o.ArmorCheckPenalty, f.ArmorCheckPenalty);
    v.Bool("TrainedOnly", o.TrainedOnly, f.TrainedOnly);
    v.Strings("SubSkills", o.SubSkills);
    v.Names("SynergySkills", o.SynergySkills);
}

template <class V> void FeatMembers(V& v, TBaseFeat& o) {
    const TBaseFeat& f = Fresh().Feat;
    CommonHead(v, o, f, true);
    v.Strings("Parameters", o.Parameters);
    // Bits takes a table of names, one for each flag, and no fresh value to compare with. Str and
    // Strings do without one as well.
    v.Bits("Options", o.Options, FeatOptionNames);
    v.Str("ParameterSource", o.ParameterSource);
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

// Makes the reader's next ability of `owner`, added to its list.
template <class Owner, class List> auto AbilityMaker(Owner& owner, List& list) {
    // The ability is in the list before its members are read. The lambda holds references, so it
    // may be used only while owner and list exist. The type comes from NewAbility: a race makes
    // race abilities and a level makes class abilities.
    return [&owner, &list] {
        auto* ability = owner.NewAbility();
        list.Add(ability);
        return ability;
    };
}

template <class V> void RaceMembers(V& v, TBaseRace& o) {
    const TBaseRace& f = Fresh().Race;
    CommonHead(v, o, f, true);
    v.Str("FavoredClass", o.FavoredClass);
    // The last argument asks for the size even when it equals the fresh one, in the same way as
    // for an item's material.
    v.Enum("Size", o.Size, SizeNames, f.Size, true);
    // A race ability has nothing of its own beyond the common head and the description.
    v.Records("RaceAbilities", o.RaceAbilities, AbilityMaker(o, o.RaceAbilities),
              [&](auto& sub, TRaceAbility& ability) {
                  CommonHead(sub, ability, Fresh().RaceAbility, false);
                  CommonTail(sub, ability);
              });
    v.Bits("RaceFlags", o.RaceFlags, RaceFlagNames);
    v.Int("LevelAdjustment", o.LevelAdjustment, f.LevelAdjustment);
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

// `f` comes from the caller, which passes the fresh class's level of the same number.
template <class V> void LevelMembers(V& v, TLevel& o, const TLevel& f) {
    CommonHead(v, o, f, false);
    // The abilities of a level come before the level's own effects, and each carries its group and
    // optional flag between its head and its description.
    v.Records("ClassAbilities", o.ClassAbilities, AbilityMaker(o, o.ClassAbilities),
              [&](auto& sub, TClassAbility& ability) {
                  const TClassAbility& fa = Fresh().ClassAbility;
                  CommonHead(sub, ability, fa, false);
                  sub.Int("AbilityGroup", ability.AbilityGroup, fa.AbilityGroup);
                  sub.Bool("Optional", ability.Optional, fa.Optional);
                  CommonTail(sub, ability);
              });
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

template <class V> void ClassMembers(V& v, TBaseClass& o) {
    const TBaseClass& f = Fresh().Class;
    CommonHead(v, o, f, true);
    // Class skills are lists of names that refer to the campaign's skills, unlike the trained
    // skills in AffectedMembers, which are full records.
    v.Names("CrossClassSkills", o.CrossClassSkills);
    v.Names("ClassSkills", o.ClassSkills);
    v.Bits("ProhibitedAlignments", o.ProhibitedAlignments, AlignmentNames);
    v.Bool("MaySpecialise", o.MaySpecialise, f.MaySpecialise);
    v.Bool("SelectDomains", o.SelectDomains, f.SelectDomains);
    v.Int("HitDie", o.HitDie, f.HitDie);
    v.Enum("CastingAbility", o.CastingAbility, AbilityNames, f.CastingAbility);
    v.Bool("AddCharismaToSaves", o.AddCharismaToSaves, f.AddCharismaToSaves);
    v.Bool("AddWisdomToAC", o.AddWisdomToAC, f.AddWisdomToAC);
    v.Bool("GainDomainBonusSpell", o.GainDomainBonusSpell, f.GainDomainBonusSpell);
    v.Int("GoldDice", o.GoldDice, f.GoldDice);
    v.Int("GoldDieSize", o.GoldDieSize, f.GoldDieSize);
    v.Int("GoldMultiplier", o.GoldMultiplier, f.GoldMultiplier);
    v.Int("MonkUnarmedDamage", o.MonkUnarmedDamage, f.MonkUnarmedDamage);
    v.Int("MonkFastMovement", o.MonkFastMovement, f.MonkFastMovement);
    v.Int("AllClassSpells", o.AllClassSpells, f.AllClassSpells);
    v.Int("MaxClassLevels", o.MaxClassLevels, f.MaxClassLevels);
    v.Bool("DivineCaster", o.DivineCaster, f.DivineCaster);
    v.Enum("ParentCasting", o.ParentCasting, ParentCastingNames, f.ParentCasting);
    v.Bool("SpareFlag", o.SpareFlag, f.SpareFlag);
    v.Str("AllowedRaces", o.AllowedRaces);
    v.Strings("PrestigeScript", o.PrestigeScript);
    // The levels already exist in the class, so nothing is made here, and Fixed only counts
    // through them. It counts from 0 while Levels counts from 1: i = 0 visits level 1 and i =
    // LevelCount - 1 the last one. Each is compared with the same level of the fresh class.
    v.Fixed("Levels", TBaseClass::LevelCount,
            [&](auto& sub, int32_t i) { LevelMembers(sub, o.Levels(i + 1), f.Levels(i + 1)); });
    // These are the effects of the class as a whole, apart from those of its single levels.
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

template <class V> void SpellMembers(V& v, TBaseSpell& o) {
    const TBaseSpell& f = Fresh().Spell;
    CommonHead(v, o, f, true);
    v.Str("School", o.School);
    // Here the list makes its own entry: Add both creates it and returns it to be filled.
    v.Records(
        "SpellLevels", o.SpellLevels, [&] { return o.SpellLevels.Add(); },
        [&](auto& sub, TSpellLevel& level) {
            // An entry belongs to a class, held as a reference, or to a domain, held as text. Both
            // members are visited whichever of them is in use.
            sub.Ref("BaseClass", level.BaseClass, false);
            sub.Str("Domain", level.Domain);
            // The level is asked for even at 0, because 0 is a real spell level and not a missing
            // value.
            sub.Int("Level", level.Level, 0, true);
        });
    v.Enum("SaveType", o.SaveType, SaveTypeNames, f.SaveType, true);
    v.Enum("SaveEffect", o.SaveEffect, SaveEffectNames, f.SaveEffect, true);
    v.Bits("SaveFlags", o.SaveFlags, SpellFlagNames);
    v.Enum("SpellResistance", o.SpellResistance, SpellResistanceNames, f.SpellResistance, true);
    v.Bits("SpellResistanceFlags", o.SpellResistanceFlags, SpellFlagNames);
    v.Int("SpellSpare", o.SpellSpare, f.SpellSpare);
    v.Bits("Components", o.Components, ComponentNames);
    v.Str("Range", o.Range);
    v.Str("CastTime", o.CastTime);
    v.Str("Area", o.Area);
    v.Str("Duration", o.Duration);
    v.Str("Target", o.Target);
    v.Str("Effect", o.Effect);
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

// The effects are an object of their own with a head and a description, so Tag, Group and the
// others occur twice: once for the domain and once inside "Affects". Affects must point to an
// object before this runs, in reading as well as in writing, since it is dereferenced straight
// away.
template <class V> void DomainMembers(V& v, TDomain& o) {
    CommonHead(v, o, Fresh().Domain, true);
    v.Object("Affects", [&](auto& sub) {
        // The nested object is a plain TAffected, so it is compared with the fresh one of that
        // type and not with the fresh domain.
        const TAffected& f = Fresh().Affected;
        CommonHead(sub, *o.Affects, f, false);
        AffectedMembers(sub, *o.Affects, f);
        CommonTail(sub, *o.Affects);
    });
    CommonTail(v, o);
}

template <class V> void WeaponMembers(V& v, TWeapon& o) {
    const TWeapon& f = Fresh().Weapon;
    CommonHead(v, o, f, true);
    // These three are asked for even at their fresh values, so a weapon states its category, range
    // kind and size.
    v.Enum("Category", o.Category, CategoryNames, f.Category, true);
    v.Enum("RangeKind", o.RangeKind, RangeKindNames, f.RangeKind, true);
    v.Enum("WeaponSize", o.WeaponSize, WeaponSizeNames, f.WeaponSize, true);
    v.Str("MartialForRace", o.MartialForRace);
    CommonTail(v, o);
}

template <class V> void ItemMembers(V& v, TDNDItem& o) {
    const TDNDItem& f = Fresh().Item;
    CommonHead(v, o, f, true);
    // The coins are grouped in an object of their own and compared with 0 each, so 15 gold and
    // nothing else differs from the default in Gold alone.
    v.Object("Price", [&](auto& sub) {
        sub.Int("Platinum", o.Price.Platinum, 0);
        sub.Int("Gold", o.Price.Gold, 0);
        sub.Int("Silver", o.Price.Silver, 0);
        sub.Int("Copper", o.Price.Copper, 0);
    });
    v.Int("Weight", o.Weight, f.Weight);
    // Visited before Material, whose last argument depends on it.
    v.Enum("ItemType", o.ItemType, ItemTypeNames, f.ItemType, true);
    v.Enum("ItemSize", o.ItemSize, SizeNames, f.ItemSize, true);
    v.Int("WearLocation", o.WearLocation, f.WearLocation);
    v.Str("WeaponProficiency", o.WeaponProficiency);
    // The materials bit is the file's own: set whenever an item is written.
    v.Bits("Flags", o.Flags, ItemFlagNames, TDNDItem::HasMaterials);
    v.Int("DamageDice", o.DamageDice, f.DamageDice);
    v.Int("DamageDie", o.DamageDie, f.DamageDie);
    v.Int("CritMultiplier", o.CritMultiplier, f.CritMultiplier);
    v.Int("SecondaryDamageDice", o.SecondaryDamageDice, f.SecondaryDamageDice);
    v.Int("SecondaryDamageDie", o.SecondaryDamageDie, f.SecondaryDamageDie);
    v.Int("SecondaryCritMultiplier", o.SecondaryCritMultiplier, f.SecondaryCritMultiplier);
    v.Int("CriticalRange", o.CriticalRange, f.CriticalRange);
    v.Int("RangeIncrement", o.RangeIncrement, f.RangeIncrement);
    v.Str("ArmorFeat", o.ArmorFeat);
    v.Int("MaxDexBonus", o.MaxDexBonus, f.MaxDexBonus);
    v.Int("CheckPenalty", o.CheckPenalty, f.CheckPenalty);
    v.Int("ArcaneSpellFailure", o.ArcaneSpellFailure, f.ArcaneSpellFailure);
    v.Int("SpeedPenalty30", o.SpeedPenalty30, f.SpeedPenalty30);
    v.Int("SpeedPenalty20", o.SpeedPenalty20, f.SpeedPenalty20);
    // A weapon shows what it is made of, a double weapon both ends, even when that is "None".
    v.Enum("Material", o.Material, MaterialNames, f.Material, o.ItemType == 0);
    // Depends on SecondaryDamageDice, visited further up. An item with 0 there has no second end,
    // so this member is not asked for when it equals the fresh value.
    v.Enum("MaterialOtherSide", o.MaterialOtherSide, MaterialNames, f.MaterialOtherSide,
           o.SecondaryDamageDice != 0);
    v.Int("MaxCompositeBonus", o.MaxCompositeBonus, f.MaxCompositeBonus);
    v.Enum("Enchantment", o.Enchantment, EnchantmentNames, f.Enchantment);
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

// Covers the campaign's own data only, and the lists of classes, races and the rest are not
// visited here. A campaign has no object in TFresh, so CurrentGroup is given a plain 0 to compare
// with.
template <class V> void CampaignMembers(V& v, TWorld& w) {
    v.Str("CampaignName", w.CampaignName, true);
    v.Str("Author", w.Author, true);
    v.Str("Email", w.Email, true);
    v.Str("Url", w.Url, true);
    // The order of the names matters, because an object's Group and CurrentGroup are positions in
    // this list.
    v.Strings("ResourceGroups", w.ResourceGroups, true);
    v.Int("CurrentGroup", w.CurrentGroup, 0, true);
}

} // namespace CampaignText
