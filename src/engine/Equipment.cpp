// Equipment and money: starting gold, worn armour, weapons in the hands of a combat kit.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Arithmetic.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Races.h"
#include "model/Random.h"
#include "model/TextCase.h"
#include "model/Weapons.h"

namespace {
// Starting gold by character level 2 to 40.
constexpr int32_t StartingGold[41] = {
    0,       0,       900,     2700,    5400,    9000,     13000,    19000,   27000,   36000,   49000,
    66000,   88000,   110000,  150000,  200000,  260000,   340000,   440000,  580000,  760000,  975000,
    1200000, 1500000, 1800000, 2100000, 2500000, 2900000,  3300000,  3800000, 4300000, 4900000, 5600000,
    6300000, 7000000, 7900000, 8800000, 9900000, 11000000, 12300000, 13600000};

constexpr int32_t Adamantine = 2;
constexpr int32_t ArmorType = 1;

// Attack and damage enhancement entries of the totals.
enum TEnhancementKind { MeleeKind = 0, RangedKind = 1, UnarmedKind = 2 };

// Whether `text` begins with `lowerPrefix` (given in lower case), ignoring the case of `text`;
// without copying, as feat tests run over every feat for every weapon shown.
bool StartsWithIgnoringCase(const std::string& text, const std::string& lowerPrefix) {
    // Besides ruling out a match, this keeps the loop within the text.
    if (text.size() < lowerPrefix.size()) return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(lowerPrefix[i]))
            return false;
    return true;
}

// A whole decimal integer (blanks around it allowed); false for anything else.
bool ReadInteger(const std::string& text, int32_t& value) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    size_t last = text.find_last_not_of(" \t") + 1;
    const char* begin = text.data() + first;
    const char* end = text.data() + last;
    // std::from_chars takes a minus but no plus, so a leading plus is stepped over by hand. "+2"
    // reads as 2, while "+-3" keeps its plus and is refused.
    if (*begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
    int32_t parsed = 0;
    auto [stop, error] = std::from_chars(begin, end, parsed);
    // Refuses overflow as well as trailing text such as "3 ft". The caller's value is written only
    // on success, which lets WeaponRaceClassBonus keep its bonus when an entry is unusable.
    if (error != std::errc() || stop != end) return false;
    value = parsed;
    return true;
}

// The ranged and thrown flags are independent. A weapon that is ranged but not thrown is treated
// as shot, and one with both flags largely follows the melee rules for ability modifiers.
bool IsRanged(const TDNDItem& item) { return item.Flags & TDNDItem::RangeWeapon; }
bool IsThrown(const TDNDItem& item) { return item.Flags & TDNDItem::ThrownWeapon; }
bool IsUnarmed(const TDNDItem& item) { return item.Flags & TDNDItem::UseUnarmedAttack; }

// Zero gives no text, so a damage line reads "1d8" rather than "1d8+0".
std::string Signed(int32_t value) {
    if (value > 0) return "+" + std::to_string(value);
    if (value < 0) return std::to_string(value);
    return {};
}
} // namespace

// ---- Money and armour

void TCharacter::RollStartingGold() {
    // Only while nothing was bought: the first purchase keeps the money from then on.
    if (KeepMoney || Classes.IsEmpty() || Inventory.Count() > 1 || !EquippedGear.IsEmpty()) return;
    // An item in any kit also counts as a purchase. The check comes before the money is cleared,
    // so leaving here keeps it as it was.
    for (const TItemList& kit : CombatKits)
        if (!kit.IsEmpty()) return;
    Money.Clear();
    const int32_t level = CharacterLevel();
    // Level 2 takes a fixed sum from the table, 900, and needs no dice; the bounds also keep the
    // index inside the table.
    if (level >= 2 && level <= 40) {
        Money.Gold = StartingGold[level];
        return;
    }
    const TBaseClass* base = Classes[0]->BaseClass;
    if (!base) return;
    // Only the first class in the list sets the dice. Four dice showing 3, 1, 4 and 2 with a
    // multiplier of 10 give 100 gold.
    int32_t sum = 0;
    for (int32_t i = 0; i < base->GoldDice; ++i)
        sum = CheckedAdd(sum, Random::Die(base->GoldDieSize));
    Money.Gold = CheckedMul(sum, base->GoldMultiplier);
}

// Shields share the armour item type, so they are excluded by hand. The first match in list order
// counts, and callers must handle nullptr when no armour is worn.
TDNDItem* TCharacter::WornArmor() const {
    for (TDNDItem* item : EquippedGear)
        if (item->ItemType == ArmorType && !item->IsShield()) return item;
    return nullptr;
}

void TCharacter::ApplyArmorDR() {
    const TDNDItem* armor = WornArmor();
    // The reduction grows with the armour group: group 0 adds "DR|--|1" and group 2 adds
    // "DR|--|3".
    if (armor && armor->Material == Adamantine)
        OtherPoints.AddSpecial("DR|--|" + std::to_string(armor->ArmorGroup() + 1));
}

// ---- Weapons of a kit

namespace {
// Kit numbers below 0 mean the primary kit; beyond the last kit there is nothing.
const TItemList* KitAt(const std::array<TItemList, TCharacter::KitCount>& kits, int32_t kit) {
    if (kit < 0) kit = 0;
    return kit < TCharacter::KitCount ? &kits[static_cast<size_t>(kit)] : nullptr;
}
} // namespace

// Hand -1 is the unarmed strike, 0 the main hand and 1 the off hand. Each call also resets
// LastWeaponBothHands, which tells the caller whether the result is a double weapon's second head,
// so it must be read before the next call. The unarmed strike belongs to the character and is
// refilled on each request; callers must not delete it.
TDNDItem* TCharacter::CombatKitWeapon(int32_t hand, int32_t kit) {
    LastWeaponBothHands = false;
    if (hand == -1) {
        if (!FUnarmedStrike) FUnarmedStrike = std::make_unique<TDNDItem>();
        MakeUnarmedStrike(*FUnarmedStrike);
        return FUnarmedStrike.get();
    }
    const TItemList* items = KitAt(CombatKits, kit);
    if (!items) return nullptr;
    // Only weapons are counted, so other items in the kit do not shift the hands: shield, sword,
    // dagger gives the sword for hand 0 and the dagger for hand 1.
    int32_t count = 0;
    for (int32_t i = 0; i < items->Count(); ++i) {
        TDNDItem* item = (*items)[i];
        if (!item->IsWeapon()) continue;
        // A double weapon held in both hands is its own off-hand weapon: the second head.
        if (hand == 1 && i == 0 && item->IsDoubleWieldedTwoHanded()) {
            LastWeaponBothHands = true;
            return item;
        }
        if (count == hand) return item;
        ++count;
    }
    return nullptr;
}

bool TCharacter::KitWieldsTwoWeapons(int32_t kit) const {
    const TItemList* items = KitAt(CombatKits, kit);
    if (!items) return false;
    int32_t weapons = 0;
    for (const TDNDItem* item : *items) {
        if (!item->IsWeapon()) continue;
        // A double weapon held in both hands is enough by itself; otherwise the second weapon
        // found settles it.
        if (item->IsDoubleWieldedTwoHanded() || ++weapons >= 2) return true;
    }
    return false;
}

bool TCharacter::KitHasTwoHandedWield(int32_t kit) const {
    const TItemList* items = KitAt(CombatKits, kit);
    if (!items) return false;
    return std::any_of(items->begin(), items->end(), [](const TDNDItem* item) {
        return item->IsWeapon() && item->IsSingleWieldedTwoHanded();
    });
}

bool TCharacter::OffHandIsLight(int32_t kit) {
    // The lookup must come first, as it sets the LastWeaponBothHands read below. An empty off hand
    // counts as light, so it brings no extra penalty.
    const TDNDItem* offHand = CombatKitWeapon(1, kit);
    // The other end of a double weapon fights as a light weapon (the rulebook's double weapons).
    return !offHand || offHand->IsLight() || LastWeaponBothHands;
}

int32_t TCharacter::MainHandPenalty(int32_t kit) {
    // With the feat the penalty is -2, or -4 if the off-hand weapon is not light; without the feat
    // it is -4 or -6.
    int32_t penalty = -2;
    if (!HasTwoWeaponFighting()) penalty -= 2;
    if (!OffHandIsLight(kit)) penalty -= 2;
    return penalty;
}

int32_t TCharacter::OffHandPenalty(int32_t kit) {
    // The missing feat costs the off hand 6 rather than 2: -2 or -4 with the feat, -8 or -10
    // without it.
    int32_t penalty = -2;
    if (!HasTwoWeaponFighting()) penalty -= 6;
    if (!OffHandIsLight(kit)) penalty -= 2;
    return penalty;
}

// ---- Feat tests: only chosen and class bonus feats count (HasFeat)

namespace {
// Whether the character has, with `parameter`, some campaign feat whose name passes `match`: the
// same as asking HasFeat of every campaign feat that matches, but walking the character's few
// chosen and bonus feats instead of the campaign's hundreds.
template <class Match>
bool HasAnyFeat(const TCharacter& character, const std::string& parameter, Match match) {
    // The parameter must match exactly, so an empty one finds only feats taken without a
    // parameter. Entries with no base feat are skipped, and a feat absent from the open campaign's
    // list does not count.
    auto has = [&](const TTrainedFeat* trained) {
        const TBaseFeat* feat = trained->BaseFeat;
        return feat && trained->Parameter == parameter && match(feat->GetName()) &&
               character.GetWorld().Feats.Contains(feat);
    };
    if (std::any_of(character.Feats.begin(), character.Feats.end(), has)) return true;
    for (const TTrainedClass* cls : character.Classes)
        if (std::any_of(cls->BonusFeats.begin(), cls->BonusFeats.end(), has)) return true;
    return false;
}

// The match is anchored at the start of the name, so "weapon focus" does not find "Greater Weapon
// Focus" and the plain and greater feats are tested separately. The prefix must be given in lower
// case.
bool HasFeatStartingWith(const TCharacter& character, const std::string& prefix,
                         const std::string& parameter) {
    return HasAnyFeat(character, parameter,
                      [&](const std::string& name) { return StartsWithIgnoringCase(name, prefix); });
}

// Only the first campaign feat of that kind counts.
bool HasFirstFeatStartingWith(const TCharacter& character, const std::string& prefix) {
    // The loop ends at the first matching name, whether or not the character has that feat.
    for (const TBaseFeat* feat : character.GetWorld().Feats)
        if (StartsWithIgnoringCase(feat->GetName(), prefix)) return character.HasFeat(feat, "") != nullptr;
    return false;
}
} // namespace

bool TCharacter::IsFinesseWeapon(const TDNDItem* item) const {
    if (!item || !(item->IsLight() || item->IsFinesse())) return false;
    return HasAnyFeat(*this, "", [](const std::string& name) {
        // "weapon finesse" has 14 characters, so the length test turns the prefix match into a
        // match of the whole name, still ignoring case.
        return name.size() == 14 && StartsWithIgnoringCase(name, "weapon finesse");
    });
}

// Looks at the automatic feats, which the HasFeat-style tests above do not cover, and needs the
// whole name to match.
bool TCharacter::HasMartialProficiency() const {
    return std::any_of(AutomaticFeats.begin(), AutomaticFeats.end(), [](const TBaseFeat* feat) {
        return LowerCase(feat->GetName()) == "martial weapon proficiency";
    });
}

// The item's proficiency name serves as the feat's parameter, so a focus chosen for one weapon
// type does not help another. The three tests that follow work the same way.
bool TCharacter::HasWeaponFocus(const TDNDItem* item) const {
    return item && HasFeatStartingWith(*this, "weapon focus", item->WeaponProficiency);
}

bool TCharacter::HasGreaterWeaponFocus(const TDNDItem* item) const {
    return item && HasFeatStartingWith(*this, "greater weapon focus", item->WeaponProficiency);
}

bool TCharacter::HasWeaponSpecialization(const TDNDItem* item) const {
    return item && HasFeatStartingWith(*this, "weapon specialization", item->WeaponProficiency);
}

bool TCharacter::HasGreaterWeaponSpecialization(const TDNDItem* item) const {
    return item && HasFeatStartingWith(*this, "greater weapon specialization", item->WeaponProficiency);
}

bool TCharacter::HasTwoWeaponFighting() const {
    return HasFirstFeatStartingWith(*this, "two-weapon fighting");
}

bool TCharacter::HasImprovedTwoWeaponFighting() const {
    return HasFirstFeatStartingWith(*this, "improved two-weapon fighting");
}

bool TCharacter::HasGreaterTwoWeaponFighting() const {
    return HasFirstFeatStartingWith(*this, "greater two-weapon fighting");
}

bool TCharacter::IsProficient(const TDNDItem* item) const {
    if (!item) return false;
    const std::string& type = item->WeaponProficiency;
    // Some weapons count as martial for one race only. They need both that race and the general
    // martial proficiency, so they are checked apart from the automatic weapons.
    if (Race && HasMartialProficiency())
        for (const TWeapon* weapon : FWorld.Weapons)
            if (SameTextIgnoringCase(weapon->GetName(), type) && weapon->MartialForRace == Race->GetName())
                return true;
    for (const TWeapon* weapon : AutomaticWeapons)
        if (SameTextIgnoringCase(weapon->GetName(), type)) return true;
    return HasFeatStartingWith(*this, "weapon proficiency", type);
}

std::vector<std::string> TCharacter::ProficientWeaponNames() const {
    std::vector<std::string> names;
    if (Race && HasMartialProficiency())
        for (const TWeapon* weapon : FWorld.Weapons)
            if (weapon->MartialForRace == Race->GetName()) names.push_back(weapon->GetName());
    for (const TWeapon* weapon : AutomaticWeapons)
        names.push_back(weapon->GetName());
    for (const TTrainedFeat* feat : Feats)
        if (LowerCase(feat->GetName()).find("weapon proficiency") != std::string::npos)
            names.push_back(feat->Parameter);
    for (const TTrainedClass* cls : Classes)
        for (const TTrainedFeat* feat : cls->BonusFeats)
            names.push_back(feat->Parameter);
    std::sort(names.begin(), names.end(), NameLess);
    // std::unique removes only neighbouring duplicates, so the sort has to come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

int32_t TCharacter::WeaponRaceClassBonus(const TDNDItem* item) const {
    if (!item) return 0;
    int32_t bonus = item->Enchantment;
    // Entries that are missing or not numbers leave the bonus as it is.
    auto replace = [&](const std::string& kind, const std::string& name) {
        int32_t value;
        if (ReadInteger(item->OtherPoints.GetSpecial(kind, name), value)) bonus = value;
    };
    // Entries replace the bonus rather than add to it, and later ones win: enchantment 2, a racial
    // entry of 3 and a class entry of 5 give 5. With several matching classes, the last in the
    // list decides.
    if (Race) replace("RACIALWEAPONBONUS", Race->GetName());
    for (const TTrainedClass* cls : Classes)
        replace("CLASSWEAPONBONUS", cls->GetName());
    return bonus;
}

// ---- Attack and damage

int32_t TCharacter::WeaponAttackBonus(const TDNDItem* item, int32_t hand, int32_t kit) {
    if (!item) return 0;
    const int32_t str = AbilityModifier(0), dex = AbilityModifier(1);
    // Strength is the default and stays for thrown weapons. Finesse switches to Dexterity when
    // that is at least as good; a shot weapon uses Dexterity even when it is worse.
    int32_t bonus = str;
    if (IsFinesseWeapon(item) && dex >= str) bonus = dex;
    if (IsRanged(*item) && !IsThrown(*item)) bonus = dex;

    // Masterwork and +1 both give +1.
    const int32_t enchantment = WeaponRaceClassBonus(item);
    // The stored value runs one ahead of the plus: 1 is masterwork, 2 is +1, 3 is +2. Attack
    // therefore gains 1, 1 and 2 for these values.
    if (enchantment > 0) bonus = CheckedAdd(bonus, enchantment >= 2 ? enchantment - 1 : enchantment);

    if (IsRanged(*item) && IsThrown(*item))
        bonus = CheckedAdd(bonus, OtherPoints.GetEnhancement("THROWINGBONUS"));
    if (HasWeaponFocus(item)) ++bonus;
    if (HasGreaterWeaponFocus(item)) ++bonus;
    if (!IsProficient(item)) bonus -= 4;
    bonus = CheckedAdd(bonus, SizeModifier());
    // Hand -1, the unarmed strike, gets neither penalty. With a light off-hand weapon and no feat,
    // the hands take -4 and -8.
    if (KitWieldsTwoWeapons(kit)) {
        if (hand == 0) bonus = CheckedAdd(bonus, MainHandPenalty(kit));
        if (hand == 1) bonus = CheckedAdd(bonus, OffHandPenalty(kit));
    }
    return bonus;
}

int32_t TCharacter::WeaponDamageBonus(const TDNDItem* item, int32_t hand, int32_t kit) {
    if (!item) return 0;
    const int32_t enchantment = WeaponRaceClassBonus(item);
    // Masterwork helps only the attack, so a stored 1 adds no damage, 2 adds 1 and 3 adds 2.
    int32_t bonus = enchantment < 2 ? 0 : enchantment - 1;

    // Thrown weapons count as melee here.
    const bool shot = IsRanged(*item) && !IsThrown(*item);
    const int32_t kind = shot ? RangedKind : IsUnarmed(*item) ? UnarmedKind : MeleeKind;
    bonus = CheckedAdd(bonus, OtherPoints.GetDamageEnhancement(kind));

    const int32_t str = AbilityModifier(0);
    if (!(item->Flags & TDNDItem::NoStrengthEffects)) {
        // For a shot weapon with Strength +3, a composite rating of 2 adds 2 and no rating adds
        // nothing. A negative modifier applies in full either way.
        if (shot) {
            // Only composite bows add Strength, and no more than their rating.
            if (str < 0)
                bonus = CheckedAdd(bonus, str);
            else if (item->MaxCompositeBonus > 0)
                bonus = CheckedAdd(bonus, std::min(str, item->MaxCompositeBonus));
        } else if (str != 0) {
            // Strength +3 adds 1 in the off hand, 3 in the main hand and 3 + 1 = 4 with a
            // two-handed grip. Negative modifiers are kept out of the halving, since -1 / 2 is 0
            // in C++ and the penalty would vanish.
            if (hand == 1 && KitWieldsTwoWeapons(kit))
                bonus = CheckedAdd(bonus, str < 0 ? str : str / 2);
            else if (IsUnarmed(*item) || !KitHasTwoHandedWield(kit) || str < 0)
                bonus = CheckedAdd(bonus, str);
            else
                bonus = CheckedAdd(bonus, CheckedAdd(str, str / 2));
        }
    }
    // The two feats add up, giving 4 when the character has both for this weapon.
    if (HasWeaponSpecialization(item)) bonus = CheckedAdd(bonus, 2);
    if (HasGreaterWeaponSpecialization(item)) bonus = CheckedAdd(bonus, 2);
    return bonus;
}

// ---- Texts

std::string TCharacter::WeaponAttackText(int32_t hand, int32_t kit) {
    const TDNDItem* item = CombatKitWeapon(hand, kit);
    if (!item) return {};
    const int32_t bonus = WeaponAttackBonus(item, hand, kit);
    // The off hand's extra attacks come from feats, not from the base attack entries. A first
    // attack of 9 shows "9", "9/4" with the improved feat and "9/4/-1" with the greater one.
    if (hand == 1 && KitWieldsTwoWeapons(kit)) {
        const int32_t first =
            CheckedAdd(CheckedAdd(BaseAttackBonus(0), bonus), OtherPoints.GetAttackEnhancement(MeleeKind));
        std::string text = std::to_string(first);
        if (HasImprovedTwoWeaponFighting() || HasGreaterTwoWeaponFighting())
            text += "/" + std::to_string(first - 5);
        if (HasGreaterTwoWeaponFighting()) text += "/" + std::to_string(first - 10);
        return text;
    }
    // Thrown weapons take the ranged enhancement here, although WeaponDamageBonus files their
    // damage under melee.
    const int32_t kind = IsRanged(*item) ? RangedKind : IsUnarmed(*item) ? UnarmedKind : MeleeKind;
    const int32_t enhancement = OtherPoints.GetAttackEnhancement(kind);
    std::string text;
    for (int32_t i = 0; i < TOtherPoints::AttackCount; ++i) {
        const int32_t base = BaseAttackBonus(i);
        // Negative entries are attacks the character lacks. Base attacks 6 and 1 with a bonus of 4
        // and no enhancement give "10/5".
        if (base < 0) continue;
        if (i > 0) text += "/";
        text += std::to_string(CheckedAdd(CheckedAdd(base, bonus), enhancement));
    }
    return text;
}

std::string TCharacter::WeaponDamageText(int32_t hand, int32_t kit) {
    const TDNDItem* item = CombatKitWeapon(hand, kit);
    if (!item) return {};
    // Copied right after the lookup, because a later CombatKitWeapon call, even one made through
    // OffHandIsLight, overwrites the flag.
    const bool secondHead = LastWeaponBothHands;
    const int32_t dice = secondHead ? item->SecondaryDamageDice : item->DamageDice;
    const int32_t die = secondHead ? item->SecondaryDamageDie : item->DamageDie;
    return std::to_string(dice) + "d" + std::to_string(die) + Signed(WeaponDamageBonus(item, hand, kit));
}

std::string TCharacter::WeaponCriticalText(int32_t hand, int32_t kit) {
    const TDNDItem* item = CombatKitWeapon(hand, kit);
    if (!item) return {};
    // A range of 19 gives "19-20/x2" for a multiplier of 2, and 20 gives just "20/x2". Both heads
    // of a double weapon share the range, but each has its own multiplier.
    std::string text = item->CriticalRange < 20 ? std::to_string(item->CriticalRange) + "-" : std::string();
    const int32_t multiplier = LastWeaponBothHands ? item->SecondaryCritMultiplier : item->CritMultiplier;
    return text + "20/x" + std::to_string(multiplier);
}

std::string TCharacter::WeaponRangeText(int32_t hand, int32_t kit) {
    const TDNDItem* item = CombatKitWeapon(hand, kit);
    if (!item) return {};
    // An increment below 1 means the weapon has no range and shows a dash; an empty text means
    // there is no weapon at all.
    return item->RangeIncrement < 1 ? "-" : std::to_string(item->RangeIncrement);
}

std::string TCharacter::WeaponWeightText(int32_t hand, int32_t kit) {
    const TDNDItem* item = CombatKitWeapon(hand, kit);
    return item ? std::to_string(item->Weight) : std::string();
}

std::string TCharacter::WeaponSizeText(int32_t hand, int32_t kit) {
    const TDNDItem* item = CombatKitWeapon(hand, kit);
    // A size outside the names gives an empty text instead of an index past the table.
    if (!item || item->ItemSize < 0 || item->ItemSize > 8) return {};
    return SizeNames[item->ItemSize];
}
