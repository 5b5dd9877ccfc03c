/*
 * Stocks the shop with sized copies of campaign items, trades them against a character's purse,
 * and decides what a combat kit or worn gear can still take. FillShopItems passes each weapon it
 * copies through ScaleWeapon, which reads the damage table. Buy and Sell settle the purse before
 * they touch the inventory, so a refusal leaves both as they were. The hand checks rest on
 * HandsTaken, summed afresh from the kit each time, so no count is stored. The refusal functions
 * return a reason as text, empty when the action is allowed, and change nothing themselves.
 */
#include "engine/Shop.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Arithmetic.h"
#include "model/Items.h"
#include "model/Lists.h"
#include "model/TextCase.h"
#include "model/Weapons.h"

namespace {

// Damage progressions by size, one per row; a row is known by its Medium-size column.
constexpr TDice DamageBySize[11][SizeCount] = {
    {{0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}},
    {{0, 0}, {0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {2, 6}},
    {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {2, 6}, {3, 6}},
    {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {2, 6}, {3, 6}, {4, 6}},
    {{1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {2, 6}, {3, 6}, {4, 6}, {6, 6}},
    {{1, 3}, {1, 4}, {1, 6}, {1, 8}, {1, 10}, {2, 8}, {3, 8}, {4, 8}, {6, 8}},
    {{1, 4}, {1, 6}, {1, 8}, {1, 10}, {1, 12}, {3, 6}, {4, 6}, {6, 6}, {8, 6}},
    {{1, 2}, {1, 3}, {1, 4}, {1, 6}, {2, 4}, {2, 6}, {3, 6}, {4, 6}, {6, 6}},
    {{1, 4}, {1, 6}, {1, 8}, {1, 10}, {2, 6}, {3, 6}, {4, 6}, {6, 6}, {8, 6}},
    {{1, 6}, {1, 8}, {1, 10}, {2, 6}, {2, 8}, {3, 8}, {4, 8}, {6, 8}, {8, 8}},
    {{1, 8}, {1, 10}, {2, 6}, {2, 8}, {2, 10}, {4, 8}, {6, 8}, {8, 8}, {12, 8}}};

// Multipliers on Medium-size figures, by size index; index 4 leaves them alone. Index 3 cuts
// weight to three quarters but keeps the full price.
constexpr double WeightFactor[SizeCount] = {0.125, 0.25, 0.5, 0.75, 1, 2, 4, 8, 16};
constexpr double PriceFactor[SizeCount] = {0.25, 0.5, 0.75, 1, 1, 2, 4, 8, 16};

// Wear limits by item type; -1 is no limit.
struct TWearLimit {
    const char* Noun;
    int32_t Magical;
    // Counts magical and plain items of the type together.
    int32_t Total;
};
// Indexed directly by ItemType, so row order and the length of 19 must keep step with it and with
// the bound in WearRefusal.
constexpr TWearLimit WearLimits[19] = {
    {"weapons", 1, 1},
    {"robes or armors", 1, 1},
    {"headbands, hats, helmets or phylacteries", 1, 1},
    {"glasses", 1, 1},
    {"amulets, brooches, medallions, necklaces, periaps or scarabs", 1, -1},
    {"vests, vestments or shirts", 1, -1},
    {"belts", 1, -1},
    {"cloaks, capes or mantles", 1, -1},
    {"bracers or bracelets", 1, -1},
    {"rings", 2, -1},
    {"boots", 1, 1},
    {"adventuring gear", 0, 0},
    {"class tools", 0, 0},
    {"ammunition", 0, 0},
    {"mounts and related gear", 0, 0},
    {"food, drink or lodging", 0, 0},
    {"", -1, -1},
    {"gloves or gauntlets", 1, 1},
    {"Ioun stones", 10, 10}};

std::string DiceText(int32_t dice, int32_t die) { return std::to_string(dice) + "d" + std::to_string(die); }

void Append(std::string& text, const std::string& part) {
    if (!text.empty()) text += ", ";
    text += part;
}

} // namespace

int32_t DamageRow(int32_t dice, int32_t die) {
    // The eleven Medium-size entries all differ, so at most one row matches. Damage off the table
    // scales along row 3, the 1d6 progression.
    for (int32_t row = 0; row < 11; ++row)
        if (DamageBySize[row][MediumSize] == TDice{dice, die}) return row;
    return 3;
}

TDice DamageAtSize(int32_t dice, int32_t die, int32_t size) {
    // Sizes past either end use the nearest column. 1d8 is found in row 4, giving 1d6 at index 3
    // and 2d6 at index 5.
    return DamageBySize[DamageRow(dice, die)][std::clamp(size, 0, SizeCount - 1)];
}

// Expects Medium-size figures and overwrites them, so a second call on the same item scales it
// twice.
void ScaleWeapon(TDNDItem& item, int32_t size) {
    const int32_t b = std::clamp(size, 0, SizeCount - 1);
    item.ItemSize = b;
    // A weapon without damage dice (a net) keeps none at any size.
    if (item.DamageDice > 0) {
        const TDice damage = DamageAtSize(item.DamageDice, item.DamageDie, b);
        item.DamageDice = damage.Dice;
        item.DamageDie = damage.Die;
    }
    // Single-ended weapons must skip this: 0 dice match no row, and the fallback to row 3 would
    // give them a second end.
    if (item.SecondaryDamageDice > 0) {
        const TDice second = DamageAtSize(item.SecondaryDamageDice, item.SecondaryDamageDie, b);
        item.SecondaryDamageDice = second.Dice;
        item.SecondaryDamageDie = second.Die;
    }
    // Halves go to the even number: weight 5 at index 2 is 2.5 and becomes 2. Each coin is rounded
    // by itself, with nothing carried to smaller coins: 5 gold at index 0 is 1.25 and becomes 1.
    item.Weight = RoundHalfEven(item.Weight * WeightFactor[b]);
    for (int32_t* coin : {&item.Price.Platinum, &item.Price.Gold, &item.Price.Silver, &item.Price.Copper})
        *coin = RoundHalfEven(*coin * PriceFactor[b]);
}

void FillShopItems(const TItemList& items, const TShopFilter& filter, TItemList& shop) {
    shop.Clear();
    const bool weapons = filter.Type == 0;
    for (TDNDItem* item : items) {
        if (filter.Type >= 0 && item->ItemType != filter.Type) continue;
        // With the weapon type chosen, size rejects nothing, because the copy is scaled to it
        // below. Otherwise position 4 admits only items of size index 3.
        if (!weapons && filter.Size > 0 && item->ItemSize + 1 != filter.Size) continue;
        if (item->IsMagical() != filter.Magical) continue;
        auto* copy = new TDNDItem();
        copy->CopyFrom(*item);
        // A copy has no resource group of its own; the price is greyed by the campaign item's.
        copy->Group = item->Group;
        if (copy->IsWeapon()) ScaleWeapon(*copy, filter.Size > 0 ? filter.Size - 1 : MediumSize);
        shop.Add(copy);
    }
}

TCheckResult Buy(TCharacter& character, const TDNDItem& shopItem, const TShopFilter& filter, bool free) {
    if (!free) {
        if (!character.Money.CanAfford(shopItem.Price))
            return HintPanelRefusal("You need more money if you want to buy that.");
        character.Money.Pay(shopItem.Price);
    }
    auto* copy = new TDNDItem();
    copy->CopyFrom(shopItem);
    // Only the size index is written, position 4 giving 3. Damage and price are not scaled again,
    // since the shop's copy already went through ScaleWeapon.
    if (filter.Type == 0 && filter.Size > 0) copy->ItemSize = filter.Size - 1;
    character.Inventory.Add(copy);
    return {};
}

TCheckResult Sell(TCharacter& character, TDNDItem& item, bool free) {
    if (IsUnarmedStrike(item))
        return {TCheckResult::TVerdict::Refused, {item.GetName() + " is not for sale."}};
    if (!free) {
        // The sum is tried on a copy, so an overflow part way leaves the real purse untouched.
        TMoney refunded;
        refunded.Assign(character.Money);
        try {
            refunded.Add(item.Price);
        } catch (const std::overflow_error&) {
            // A purse past the largest coin count would wrap round; keep the item instead.
            return MessageRefusal("Your character cannot carry that much money.");
        }
        character.Money.Assign(refunded);
    }
    // Must come last: the price is read from the item above, and removal destroys it.
    character.Inventory.Remove(&item);
    return {};
}

int32_t HandsTaken(const TDNDItem& item) {
    // A shield arm holds no weapon: counting the shield keeps a greatsword and a shield, or two
    // weapons and a shield, out of one kit in whatever order they are put in.
    if (item.IsShield()) return 1;
    if (!item.IsWeapon()) return 0;
    return item.IsSingleWieldedTwoHanded() || item.IsDoubleWieldedTwoHanded() ? 2 : 1;
}

int32_t HandsInUse(const TItemList& kit) {
    int32_t hands = 0;
    for (const TDNDItem* item : kit)
        hands += HandsTaken(*item);
    return hands;
}

std::string EquipRefusal(const TItemList& kit, int32_t hands) {
    const int32_t used = HandsInUse(kit);
    // One hand used plus one wanted fits; one used plus two wanted makes 3 and is refused.
    if (used + hands <= 2) return {};
    return used >= 2 ? "Please free one of your hands first." : "Please free both your hands first.";
}

std::string TwoHandsRefusal(const TItemList& kit, const TDNDItem& item) {
    // The item must already be in the kit, as its own hands are subtracted from the sum. A
    // one-handed sword beside a shield leaves 2 - 1 = 1, so it is refused.
    if (HandsInUse(kit) - HandsTaken(item) > 0) return "Please free your other hand first.";
    return {};
}

std::string WearRefusal(const TItemList& gear, const TDNDItem& item) {
    if (item.ItemType < 0 || item.ItemType >= 19) return {};
    const TWearLimit& limit = WearLimits[item.ItemType];
    int32_t magical = 0, plain = 0;
    // The conditional picks which counter to increment. The item being tried must not be in the
    // gear yet, or it counts against itself.
    for (const TDNDItem* worn : gear)
        if (worn->ItemType == item.ItemType) ++(worn->IsMagical() ? magical : plain);
    const std::string noun = limit.Noun;
    // Magical items are limited first, then the total. A third magical ring stops here, while
    // plain boots already worn block magical ones at the total below.
    if (limit.Magical >= 0 && magical >= limit.Magical)
        return limit.Magical == 0 ? "You can't wear that!" : "You can't wear any more magical " + noun + ".";
    if (limit.Total >= 0 && magical + plain >= limit.Total)
        return limit.Magical == 0 ? "You can't wear that!" : "You can't wear any more " + noun + ".";
    return {};
}

std::string WeaponSummary(const TCharacter& character, TWorld& world, const TDNDItem& item) {
    std::string text;
    if (item.DamageDice != 0) {
        text = DiceText(item.DamageDice, item.DamageDie);
        // The bonus is shown less one: 3 reads "+2", and 1 or less shows nothing.
        if (const int32_t k = character.WeaponRaceClassBonus(&item); k > 1)
            text += "+" + std::to_string(k - 1);
    }
    // Both ends of a double weapon share this text. A range of 19 gives "19-20"; 20 leaves just
    // the multiplier, as in "x2".
    const std::string threat = item.CriticalRange < 20 ? std::to_string(item.CriticalRange) + "-20" : "";
    if (!text.empty()) text += ", " + threat + "x" + std::to_string(item.CritMultiplier);
    if (item.Flags & TDNDItem::DoubleWeapon) {
        if (item.SecondaryDamageDice != 0)
            text += ", " + DiceText(item.SecondaryDamageDice, item.SecondaryDamageDie);
        if (!text.empty()) text += ", " + threat + "x" + std::to_string(item.SecondaryCritMultiplier);
    }
    if (const TWeapon* weapon = world.FindWeapon(item.WeaponProficiency))
        Append(text, weapon->Category == 0 ? "Simple" : weapon->Category == 1 ? "Martial" : "Exotic");
    if (item.ItemSize != MediumSize && item.ItemSize >= 0 && item.ItemSize < SizeCount)
        Append(text, SizeNames[item.ItemSize]);
    return text;
}

std::string ArmorSummary(const TDNDItem& item) {
    if (item.ItemType != 1) return {};
    std::string text = std::to_string(item.OtherPoints.GetNonStackingAC(item.IsShield() ? 1 : 0)) + " ac";
    const std::string feat = LowerCase(item.ArmorFeat);
    if (feat.find("shield") == std::string::npos) {
        // The cut starts one character before the bracket, keeping the space. A bracket at
        // position 0 has nothing before it, and subtracting there would wrap round and make substr
        // throw.
        const size_t open = feat.find('(');
        text += ", " + (open == std::string::npos ? feat : feat.substr(open == 0 ? 0 : open - 1));
    }
    return text;
}

std::string HandText(const TItemList& kit, const TDNDItem& item) {
    if (item.IsSingleWieldedTwoHanded()) return "Both hands";
    if (item.IsDoubleWieldedTwoHanded()) return "Dual wield";
    // The kit's first weapon is the main hand, found by address, so the item must be the kit's own
    // object and not a copy. Shields are passed over, so a sword added after one is still "Main
    // hand".
    for (const TDNDItem* first : kit)
        if (first->IsWeapon()) return first == &item ? "Main hand" : "Offhand";
    return "Offhand";
}
