#pragma once

#include <cstdint>
#include <string>

#include "engine/CharacterChecks.h"
#include "model/Races.h"

class TCharacter;
class TDNDItem;
class TItemList;
class TWorld;

// The shop's and the equipment page's rules: weapons scaled to a size, the list of items for sale,
// hands in use in a combat kit, wear limits and the short texts shown under an item's name.

struct TDice {
    int32_t Dice = 0;
    int32_t Die = 0;
    bool operator==(const TDice&) const = default;
};

// Size indexes as TSize: 0 Diminutive ... 4 Medium-size ... 8 Colossal.
constexpr int32_t SizeCount = 9;

// The damage progression whose Medium-size entry is dice "d" die; row 3 when there is none.
int32_t DamageRow(int32_t dice, int32_t die);
// The damage of a Medium-size `dice`d`die` weapon at size index `size` (0d0: no damage dice).
TDice DamageAtSize(int32_t dice, int32_t die, int32_t size);
// Makes a campaign weapon copy one of size index `size`: size, damage dice (both ends), weight and
// price scaled.
void ScaleWeapon(TDNDItem& item, int32_t size);

// The shop's three filters as positions of its drop-down lists.
struct TShopFilter {
    int32_t Type = 0;     // ItemType's position, -1 for no selection
    int32_t Size = 0;     // ItemSize's position: 0 "Any", p for size index p - 1
    bool Magical = false; // ItemMagical at "Yes"
};

// Replaces `shop` with copies of the campaign's items that pass the filters, weapons scaled to the
// chosen size (Medium-size at "Any").
void FillShopItems(const TItemList& items, const TShopFilter& filter, TItemList& shop);

// Buys a copy of `shopItem`, an item for sale under `filter`, into the inventory, paying its price
// unless `free`. A weapon bought at a chosen size keeps that size. Refused in the hint panel when
// the purse cannot pay.
TCheckResult Buy(TCharacter& character, const TDNDItem& shopItem, const TShopFilter& filter, bool free);
// Sells `item` of the inventory, its price back unless `free`; the item is destroyed. The unarmed
// strike is not for sale (nothing happens), and a refund the purse cannot hold is refused in a
// message box, the item kept.
TCheckResult Sell(TCharacter& character, TDNDItem& item, bool free);

// Hands a combat kit's item takes: 2 for a weapon wielded with both hands (a double weapon used as
// two weapons too), 1 for any other weapon and for a shield; other items none.
int32_t HandsTaken(const TDNDItem& item);
// Hands a combat kit takes: the sum over its items, whatever order they went in.
int32_t HandsInUse(const TItemList& kit);
// Why an item taking `hands` hands cannot join `kit`: "Please free one of your hands first." when
// both are taken, "Please free both your hands first." when one is; empty when it fits.
std::string EquipRefusal(const TItemList& kit, int32_t hands);
// Why the kit's weapon `item` cannot be taken in both hands: "Please free your other hand first."
// while anything else in the kit holds a hand; empty when it can.
std::string TwoHandsRefusal(const TItemList& kit, const TDNDItem& item);

// Why `item` cannot be worn beside `gear`; empty when it can.
std::string WearRefusal(const TItemList& gear, const TDNDItem& item);

// The detail line of a weapon: damage, critical, category and size ("1d8, 19-20x2, Martial").
std::string WeaponSummary(const TCharacter& character, TWorld& world, const TDNDItem& item);
// The detail line of armour or a shield ("8 ac,  (heavy)"); empty for other items.
std::string ArmorSummary(const TDNDItem& item);
// The hand a weapon of a kit is held in: "Both hands", "Dual wield", "Main hand" or "Offhand".
std::string HandText(const TItemList& kit, const TDNDItem& item);
