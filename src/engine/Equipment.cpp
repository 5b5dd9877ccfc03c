// Equipment and money: starting gold, worn armour, weapons in the hands of a combat kit.
#include "engine/Character.h"
#include "model/Arithmetic.h"
#include "model/Classes.h"
#include "model/Random.h"

namespace {
// Starting gold by character level 2 to 40.
constexpr int32_t StartingGold[41] = {
    0,       0,       900,     2700,    5400,    9000,    13000,   19000,    27000,    36000,    49000,
    66000,   88000,   110000,  150000,  200000,  260000,  340000,  440000,   580000,   760000,   975000,
    1200000, 1500000, 1800000, 2100000, 2500000, 2900000, 3300000, 3800000,  4300000,  4900000,  5600000,
    6300000, 7000000, 7900000, 8800000, 9900000, 11000000, 12300000, 13600000};
} // namespace

void TCharacter::RollStartingGold() {
    // Only while nothing was bought: the first purchase keeps the money from then on.
    if (Classes.IsEmpty() || Inventory.Count() > 1 || !EquippedGear.IsEmpty()) return;
    for (const TItemList& kit : CombatKits)
        if (!kit.IsEmpty()) return;
    Money.Clear();
    const int32_t level = CharacterLevel();
    if (level >= 2 && level <= 40) {
        Money.Gold = StartingGold[level];
        return;
    }
    const TBaseClass* base = Classes[0]->BaseClass;
    if (!base) return;
    int32_t sum = 0;
    for (int32_t i = 0; i < base->GoldDice; ++i) sum = CheckedAdd(sum, Random::Die(base->GoldDieSize));
    Money.Gold = CheckedMul(sum, base->GoldMultiplier);
}

TDNDItem* TCharacter::WornArmor() const {
    for (TDNDItem* item : EquippedGear)
        if (item->ItemType == 1 && !item->IsShield()) return item;
    return nullptr;
}

void TCharacter::ApplyArmorDR() {
    const TDNDItem* armor = WornArmor();
    if (armor && armor->Material == 2) OtherPoints.AddSpecial("DR|--|" + std::to_string(armor->ArmorGroup() + 1));
}
