// A campaign at the scale of a full rules set, and a level-20 character in it, for the benchmarks and
// the round-trip tests. Repeatable: the same campaign on every run.
#include "support/FullCampaign.h"

#include <random>
#include <string>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"
#include "support/Campaign.h"

namespace fullcampaign {
namespace {
// Repeatable filler text and choices: the same campaign on every run.
class TFiller {
public:
    // The standard fixes this engine's number sequence, but not how uniform_int_distribution maps
    // it to a range, so two standard libraries may build different campaigns. Each draw advances
    // this one state: adding, removing or reordering draws changes whatever is drawn after them.
    std::mt19937 Random{20240611u};

    // Both bounds are inclusive, giving 0 to n - 1. n must be at least 1, because an inverted
    // range is undefined behaviour.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
    // Adds whole words until the text reaches `length`, so it can run over by up to 8 characters:
    // a space and "creature" added at length - 1. The number of draws depends on the words picked,
    // so a changed length also shifts later choices.
    std::string Text(size_t length) {
        static const char* const words[] = {
            "the",     "target", "gains", "a",      "bonus", "on", "attack", "rolls", "and",      "saves",
            "against", "fire",   "while", "within", "range", "of", "this",   "spell", "creature", "round"};
        std::string text;
        while (text.size() < length) {
            if (!text.empty()) text += ' ';
            text += words[Below(20)];
        }
        return text;
    }
};

// These names link the builders: the same kind and number must give the same text for a
// FindOrCreate call to meet the object made earlier.
std::string Numbered(const char* kind, int i) { return std::string(kind) + " " + std::to_string(i); }

void BuildLanguagesSkillsWeapons(TWorld& w, TFiller& f) {
    for (int i = 0; i < LanguageCount; ++i)
        w.FindOrCreateLanguage(Numbered("Language", i))->SetDescription(f.Text(80));
    for (int i = 0; i < SkillCount; ++i) {
        TBaseSkill* skill = w.FindOrCreateSkill(Numbered("Skill", i));
        skill->KeyAbility = i % 6;
        skill->ArmorCheckPenalty = i % 5 == 0;
        skill->TrainedOnly = i % 4 == 0;
        if (i % 15 == 0)
            for (int s = 0; s < 8; ++s)
                skill->SubSkills.push_back(Numbered("Specialty", s));
        // A synergy may name a skill whose turn has not come. It is created here by name, and the
        // outer loop later finds it and fills it in. The draws are unfiltered, so a skill can draw
        // itself.
        for (int s = 0, n = 1 + f.Below(3); s < n; ++s)
            skill->SynergySkills.Add(w.FindOrCreateSkill(Numbered("Skill", f.Below(SkillCount))));
    }
    for (int i = 0; i < WeaponCount; ++i) {
        TWeapon* weapon = w.FindOrCreateWeapon(Numbered("Weapon", i));
        weapon->Category = i % 3;
        weapon->RangeKind = i % 7 == 0;
        weapon->WeaponSize = 1 + i % 4;
        // The race is stored as text, so it does not matter that the races are built later.
        if (i % 20 == 0) weapon->MartialForRace = "Race 1";
    }
}

void BuildClass(TWorld& w, TFiller& f, TBaseClass& cls, int i) {
    // The traits come from remainders and can overlap: class 1 is a fighter only, while class 9 is
    // both caster and fighter, since 9 % 3 is 0 and 9 % 4 is 1.
    const bool caster = i % 3 == 0, fighter = i % 4 == 1, prestige = i >= 40;
    cls.SetDescription(f.Text(1200));
    cls.HitDie = 4 + 2 * (i % 5);
    cls.GoldDice = 4;
    cls.GoldDieSize = 4;
    cls.GoldMultiplier = 10;
    cls.CastingAbility = 3 + i % 3;
    // Casters are the multiples of 3, so the divine ones are 0, 6, 12 and the arcane ones 3, 9,
    // 15. BuildCharacter and BuildCaster pick their classes by this pattern.
    cls.DivineCaster = caster && i % 2 == 0;
    cls.SelectDomains = cls.DivineCaster;
    cls.ProhibitedAlignments = i % 7;
    cls.MaxClassLevels = prestige ? 10 : 20;
    if (prestige) {
        cls.PrestigeScript = {"arcane 3", "sneak 2", "special Needs the approval of the guild."};
        cls.AllowedRaces = "Race 1,Race 2,Race 3";
    }
    for (int s = 0; s < SkillCount; ++s) {
        // Each skill lands in exactly one of the two lists. Class 7 gets skills 2, 7, 12 and so on
        // as class skills and the rest as cross-class.
        TBaseSkill* skill = w.FindOrCreateSkill(Numbered("Skill", s));
        (s % 5 == i % 5 ? cls.ClassSkills : cls.CrossClassSkills).Add(skill);
    }
    for (int k = 0; k < 8; ++k)
        cls.AutomaticWeapons.AddUnique(w.FindOrCreateWeapon(Numbered("Weapon", (i + k * 7) % WeaponCount)));
    cls.OtherPoints.AddSpecial("SPECIAL|CLASSSKILL|Skill " + std::to_string(i % SkillCount));

    // Four attacks cover the full progression: level 20 gives 20, 15, 10 and 5, and a fifth would
    // come to 0, which AttackAt counts as no attack. The fifth entry keeps its default.
    testcampaign::SetBaseAttack(cls, caster ? testcampaign::Bab::Half : testcampaign::Bab::Full, 4);
    const int good = i % 3;
    testcampaign::SetSaves(cls, good == 0   ? testcampaign::GoodFort
                                : good == 1 ? testcampaign::GoodRef
                                            : testcampaign::GoodWill);
    if (caster) {
        // The helper stores changes, not totals. For spell level 2 the totals at class levels 1 to
        // 5 are -1, -1, 1, 1, 2, so the rows receive -1, 0, 2, 0, 1.
        testcampaign::SetSpellsPerDay(cls, testcampaign::FullCasterSpells);
        testcampaign::SetSpellsKnown(cls, testcampaign::FullCasterSpells);
    }
    for (int level = 1; level <= 20; ++level) {
        TLevel& row = cls.Levels(level);
        row.OtherPoints.SetSkillPoints(2 + 2 * (i % 3));
        // Rows hold changes, so 1 at odd levels and 0 at even ones adds up to five caster levels
        // by level 10, the maximum set for these classes.
        if (prestige) row.OtherPoints.SetBonusCasterLevels(level % 2);
        if (level == 1) row.OtherPoints.SetClassFeats(fighter ? 1 : 0);
        if (fighter && (level == 1 || level % 2 == 0)) {
            row.OtherPoints.SetClassBonusFeats(1);
            for (int k = 0; k < 40; ++k) {
                int index = row.SelectableBonusFeats.AddFeat(
                    w.FindOrCreateFeat(Numbered("Feat", (k * 9 + i) % FeatCount)));
                // The tag is the level, which is never 0, so the feat belongs to that level's own
                // choice. A tag of 0 would offer it for any bonus feat slot.
                row.SelectableBonusFeats.SetEntryValue(index, level);
            }
        }
        // A sneak-attack-like ability every other level (one group) and an optional one now and then.
        if (level % 2 == 1) {
            TClassAbility* ability = row.NewAbility();
            // Integer division steps the dice at each odd level: +1d6 at level 1, +2d6 at level 3,
            // +10d6 at level 19.
            ability->SetName("Sneak Attack +" + std::to_string((level + 1) / 2) + "d6");
            ability->SetDescription(f.Text(300));
            ability->AbilityGroup = 1;
            row.ClassAbilities.Add(ability);
        }
        // Levels 5 and 15 are odd as well, so their rows hold both this ability and the sneak
        // attack.
        if (level % 5 == 0) {
            TClassAbility* ability = row.NewAbility();
            ability->SetName(Numbered("Talent", level));
            ability->SetDescription(f.Text(300));
            ability->Optional = true;
            row.ClassAbilities.Add(ability);
        }
    }
}

void BuildFeats(TWorld& w, TFiller& f) {
    for (int i = 0; i < FeatCount; ++i) {
        TBaseFeat* feat = w.FindOrCreateFeat(Numbered("Feat", i));
        feat->SetDescription(f.Text(400));
        if (i % 10 == 0) {
            feat->Options = TBaseFeat::WeaponProficiencies;
            feat->ParameterSource = "weapons";
        }
        if (i % 25 == 0) feat->Parameters = {"Fire", "Cold", "Acid", "Electricity", "Sonic"};
        // Prerequisites are drawn from lower numbers only, so feats can never require each other
        // in a circle. Feat 0 is left out because Below(0) has no valid range.
        if (i % 3 == 0 && i > 0) {
            // Requirement sets naming other feats, some with ability minimums and a base attack.
            feat->Prerequisites().AutomaticFeats.AddFeat(w.FindOrCreateFeat(Numbered("Feat", f.Below(i))));
            if (i % 6 == 0)
                feat->Prerequisites().AutomaticFeats.AddFeat(
                    w.FindOrCreateFeat(Numbered("Feat", f.Below(i))));
            // i is a multiple of 3 here, so i % 6 is 0 or 3 and only those two abilities ever get
            // the minimum.
            feat->Prerequisites().Abilities.SetBase(i % 6, 13);
            feat->Prerequisites().OtherPoints.SetToHit(0, i % 7);
        }
        if (i % 8 == 0) feat->SavingThrows.SetFortMisc(1);
        if (i % 9 == 0) feat->OtherPoints.SetInitiative(2);
    }
}

void BuildRaces(TWorld& w, TFiller& f) {
    for (int i = 0; i < RaceCount; ++i) {
        TBaseRace* race = w.FindOrCreateRace(Numbered("Race", i));
        race->SetDescription(f.Text(1000));
        race->Size = 3 + i % 3;
        race->OtherPoints.SetSpeed(race->Size < 4 ? 20 : 30);
        race->OtherPoints.SetGeneralAC(10);
        race->Abilities.SetBase(i % 6, 2);
        // The offset of 2 keeps the penalty on a different ability from the bonus; on the same one
        // it would overwrite it.
        race->Abilities.SetBase((i + 2) % 6, -2);
        race->FavoredClass = Numbered("Class", i % ClassCount);
        race->LevelAdjustment = i % 10 == 9 ? 1 : 0;
        for (int k = 0; k < 2; ++k)
            race->AutomaticLanguages.AddUnique(
                w.FindOrCreateLanguage(Numbered("Language", (i + k) % LanguageCount)));
        for (int k = 0; k < 8; ++k)
            race->SelectableLanguages.AddUnique(
                w.FindOrCreateLanguage(Numbered("Language", (i * 3 + k) % LanguageCount)));
        for (int k = 0; k < 3; ++k)
            race->AutomaticWeapons.AddUnique(
                w.FindOrCreateWeapon(Numbered("Weapon", (i + k * 11) % WeaponCount)));
        race->AutomaticFeats.AddFeat(w.FindOrCreateFeat(Numbered("Feat", i * 7 % FeatCount)));
        // The new entry joins race->Skills through the list given to its constructor, so no Add
        // call follows as it does for abilities.
        new TTrainedSkill(w.FindOrCreateSkill(Numbered("Skill", i % SkillCount)), &race->Skills);
        for (int k = 0; k < 5; ++k) {
            TRaceAbility* ability = race->NewAbility();
            ability->SetName(Numbered("Racial trait", k));
            ability->SetDescription(f.Text(200));
            race->RaceAbilities.Add(ability);
        }
    }
}

void BuildSpells(TWorld& w, TFiller& f) {
    for (int i = 0; i < SpellCount; ++i) {
        TBaseSpell* spell = w.FindOrCreateSpell(Numbered("Spell", i));
        spell->SetDescription(f.Text(900));
        spell->School = SpellSchools[i % 9];
        spell->Components = i % 16;
        spell->Range = "Medium (100 ft. + 10 ft./level)";
        spell->CastTime = "1 standard action";
        spell->Duration = "1 round/level";
        spell->Target = "One creature";
        spell->Area = i % 4 == 0 ? "20-ft.-radius spread" : "";
        spell->SaveType = i % 4;
        // The count is drawn once, in the loop's initialiser; drawing it in the condition would
        // give a new limit on each pass. A fourth entry, when there is one, belongs to a domain
        // instead of a class.
        for (int k = 0, n = 1 + f.Below(4); k < n; ++k) {
            TSpellLevel* at = spell->SpellLevels.Add();
            if (k == 3) {
                at->Domain = Numbered("Domain", f.Below(DomainCount));
            } else {
                // Dividing before multiplying yields a multiple of 3 below ClassCount, so the
                // lookup finds an existing class and adds none. ClassCount must be at least 3.
                at->BaseClass = w.FindOrCreateClass(Numbered("Class", 3 * f.Below(ClassCount / 3)));
            }
            at->Level = f.Below(10);
        }
    }
}

void BuildDomainsItems(TWorld& w, TFiller& f) {
    w.FindOrCreateDomain("(none)");
    for (int i = 0; i < DomainCount; ++i) {
        TDomain* domain = w.FindOrCreateDomain(Numbered("Domain", i));
        domain->SetDescription(f.Text(300));
        domain->Affects->AutomaticFeats.AddFeat(w.FindOrCreateFeat(Numbered("Feat", i * 5 % FeatCount)));
        domain->Affects->OtherPoints.AddSpecial("SPECIAL|CLASSSKILL|Skill " + std::to_string(i % SkillCount));
        domain->Affects->AutomaticWeapons.AddUnique(
            w.FindOrCreateWeapon(Numbered("Weapon", i % WeaponCount)));
    }
    for (int i = 0; i < ItemCount; ++i) {
        TDNDItem* item = w.FindOrCreateItem(Numbered("Item", i));
        item->SetDescription(f.Text(150));
        item->Price.Gold = 1 + f.Below(5000);
        item->Weight = f.Below(50);
        item->ItemType = i % 19;
        item->ItemSize = 4;
        if (item->ItemType == 0) {
            item->WeaponProficiency = Numbered("Weapon", i % WeaponCount);
            item->DamageDice = 1;
            // Weapons are the multiples of 19. Item 19 gets a die of 10, multiplier 3 and range
            // 20; item 38 gets a die of 8, multiplier 2 and range 19.
            item->DamageDie = 4 + 2 * (i % 4);
            item->CritMultiplier = 2 + i % 2;
            item->CriticalRange = 19 + i % 2;
        } else if (item->ItemType == 1) {
            item->ArmorFeat = "Armor Proficiency (Medium)";
            item->MaxDexBonus = 3;
            item->CheckPenalty = -4;
            item->OtherPoints.SetNonStackingAC(1, 5);
        }
        // 10 and 19 share no factor, so magic is spread over the item kinds: item 0 is a magical
        // weapon, item 20 a magical armour.
        if (i % 10 == 0) {
            item->SetMagical(true);
            item->Enchantment = 1 + i % 5;
            item->Abilities.SetEnhancementValue(i % 6, 2);
            item->SavingThrows.SetFortEnhancement(1);
        }
    }
}

} // namespace

// One filler runs through all the builders, so their order decides the random choices as well as
// which objects already exist when a later builder looks them up.
void BuildCampaign(TWorld& w) {
    TFiller f;
    w.CampaignName = "Benchmark Rules";
    w.Author = "Vessmark";
    w.ResourceGroups = {"Core", "Expanded", "House rules"};
    BuildLanguagesSkillsWeapons(w, f);
    // Classes first: every feat made afterwards becomes selectable by every class.
    for (int i = 0; i < ClassCount; ++i)
        w.FindOrCreateClass(Numbered("Class", i));
    BuildFeats(w, f);
    // i is the position in w.Classes, not a number read from the name. The character builders
    // index the same list, so w.Classes[1] is a fighter and w.Classes[6] a divine caster.
    for (int i = 0; i < ClassCount; ++i)
        BuildClass(w, f, *w.Classes[i], i);
    BuildRaces(w, f);
    BuildSpells(w, f);
    BuildDomainsItems(w, f);
}

// Gives the character its own copy, which `list` owns, so changes to it leave the campaign's item
// alone. `number` must be below ItemCount, or the lookup would add a blank item to the campaign.
TDNDItem* CopyItem(TWorld& w, TItemList& list, int number) {
    auto* item = new TDNDItem();
    item->CopyFrom(*w.FindOrCreateItem(Numbered("Item", number)));
    list.Add(item);
    return item;
}

namespace {
// The `Index`-th class entry of a built character: `Skills` skills of the campaign, every
// `SkillStep`-th, with level + 3 ranks each, and `Spells` spells, every 7th from Index * `SpellStart`,
// on spell levels 0 to `SpellLevels` - 1.
struct TClassPlan {
    TBaseClass* Class;
    int Level, Index, Skills, SkillStep, Spells, SpellStart, SpellLevels;
};

void TrainClass(TWorld& w, TCharacter& c, const TClassPlan& plan) {
    TTrainedClass* entry = c.AddClass(plan.Class);
    entry->SetLevel(plan.Level);
    for (int s = 0; s < plan.Skills; ++s) {
        // Each class takes the next block of picks, so classes share no skill until the index
        // wraps. With 8 skills and step 3, pick 2 of class 1 is (8 + 2) * 3 = 30.
        const int skill = (plan.Index * plan.Skills + s) * plan.SkillStep % w.Skills.Count();
        (new TTrainedSkill(w.Skills[skill], &entry->TrainedSkills))->Ranks = plan.Level + 3;
    }
    for (int s = 0; s < plan.Spells; ++s) {
        // The spell level just cycles with s and is not looked up in the spell's own levels.
        // SpellLevels must not be 0 when there are spells to add.
        const int spell = (plan.Index * plan.SpellStart + s * 7) % w.Spells.Count();
        (new TTrainedSpell(w.Spells[spell], &entry->KnownSpells))->SpellLevel = s % plan.SpellLevels;
    }
}
} // namespace

// A level-20 character: three classes (10 + 6 + 4), 30 feats, trained skills, known spells and
// 50 items across inventory, primary combat kit and equipped gear.
void BuildCharacter(TWorld& w, TCharacter& c) {
    c.Reset();
    c.SetRace(w.Races[4]);
    c.Alignment = 2;
    const int levels[3] = {10, 6, 4};
    TBaseClass* classes[3] = {w.Classes[1], w.Classes[0], w.Classes[3]}; // fighter, divine, arcane
    for (int k = 0; k < 3; ++k)
        TrainClass(w, c, {classes[k], levels[k], k, 8, 3, 12, 40, 5});
    // % binds like *, so this is 10 + (2 * i) % 8: the scores are 10, 12, 14, 16, 10, 12.
    for (int i = 0; i < 6; ++i)
        c.BaseValues.Abilities.SetBase(i, 10 + 2 * i % 8);
    for (int i = 1; i <= 5; ++i)
        c.AbilityIncrease[static_cast<size_t>(i)] = i % 6;
    for (int k = 0; k < 5; ++k)
        c.BaseValues.AutomaticLanguages.AddUnique(w.Languages[k * 7]);
    for (int k = 0; k < 24; ++k)
        new TTrainedFeat(w.Feats[k * 13 % w.Feats.Count()], &c.Feats);
    // These six and the 24 above make the 30 feats. They go to the first class entry, so the
    // TrainClass loop has to run before this.
    for (int k = 0; k < 6; ++k)
        (new TTrainedFeat(w.Feats[k * 17 % w.Feats.Count()], &c.Classes[0]->BonusFeats))->Parameter =
            "Weapon 3";
    // Item i has item kind i % 19 (0 weapons, 1 armour); the campaign list is in name order.
    for (int k = 0; k < 30; ++k)
        CopyItem(w, c.Inventory, k * 41 % ItemCount);
    // Multiples of 19 have item kind 0, so the kit holds only weapons: items 0, 133, 266, 399 and
    // 532.
    for (int k = 0; k < 5; ++k)
        CopyItem(w, c.CombatKits[0], 19 * (k * 7));
    // The item kind works out as 1 + k % 18, so the 15 pieces have kinds 1 to 15, all different
    // and none a weapon.
    for (int k = 0; k < 15; ++k)
        CopyItem(w, c.EquippedGear, 19 * k + 1 + k % 18);
    c.Money.Gold = 12000;
}

void BuildCaster(TWorld& w, TCharacter& c) {
    c.Reset();
    c.SetName("Ilyra of the Three Schools");
    c.SetRace(w.Races[2]);
    c.Alignment = 32;
    c.PersonalityTraits = "Patient, precise and a little vain.";
    c.History = "Apprenticed at nine, ordained at twenty, self-taught in the third art.";
    // Classes 0 and 6 cast divine spells with domains, class 3 arcane ones.
    const int levels[3] = {10, 6, 4}, spells[3] = {40, 35, 25};
    TBaseClass* classes[3] = {w.Classes[3], w.Classes[0], w.Classes[6]};
    // The starts 0, 211 and 422 leave remainders 0, 1 and 2 when divided by the spell step of 7,
    // so the three classes share no spell until the index wraps.
    for (int k = 0; k < 3; ++k)
        TrainClass(w, c, {classes[k], levels[k], k, 6, 5, spells[k], 211, 7});
    c.Domain1 = w.Domains[3]->GetName();
    c.Domain2 = w.Domains[8]->GetName();
    // Evaluated as 9 + (3 * i) % 10, which gives 9, 12, 15, 18, 11, 14.
    for (int i = 0; i < 6; ++i)
        c.BaseValues.Abilities.SetBase(i, 9 + 3 * i % 10);
    // All five increases carry the same value, where BuildCharacter uses a different one for each.
    for (int i = 1; i <= 5; ++i)
        c.AbilityIncrease[static_cast<size_t>(i)] = 3;
    for (int k = 0; k < 3; ++k)
        c.BaseValues.AutomaticLanguages.AddUnique(w.Languages[k * 11]);
    for (int k = 0; k < 8; ++k)
        new TTrainedFeat(w.Feats[k * 29 % w.Feats.Count()], &c.Feats);
    // Item i has item kind i % 19 (0 weapons, 1 armour).
    for (int k = 0; k < 18; ++k)
        CopyItem(w, c.Inventory, 2 + k * 43 % ItemCount);
    for (int k = 0; k < 2; ++k)
        CopyItem(w, c.CombatKits[0], 19 * (k * 5));
    CopyItem(w, c.CombatKits[1], 19 * 11);
    // The kinds run from 3 to 11 here, so this gear includes neither weapons nor armour.
    for (int k = 0; k < 9; ++k)
        CopyItem(w, c.EquippedGear, 19 * k + 3 + k % 15);
    c.Money.Gold = 4300;
    c.Money.Silver = 7;
}

} // namespace fullcampaign
