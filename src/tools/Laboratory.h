#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/Items.h"

// The laboratory turns a copy of a shop item into a masterwork, enchanted or special-material
// version and prices it. TLaboratory holds everything the window shows (the selector, the special
// ability boxes, the material buttons, the price) and does everything the window does to the item;
// the window sets its controls from it and passes the user's clicks to it.

// One page per kind of item; only the item's page is shown.
enum class TLabPage : int32_t { General = 0, Weapon = 1, Armor = 2, Shield = 3 };

enum class TLabMaterial : int32_t { None, Adamantine, ColdIron, Darkwood, Silver, Mithral, Dragonhide };

// A special ability box: in an enchantment group the bonus it is worth, in a "Special Enhancements"
// group its price in gold pieces.
struct TAbilityBox {
    const char* Caption;
    int32_t Number;
};

struct TAbilityGroup {
    const char* ComponentName; // "MeleeBox"
    const char* Caption;       // "Melee"
    bool FixedPrice;           // a "Special Enhancements" group
    std::span<const TAbilityBox> Boxes;
};

struct TMaterialButton {
    TLabMaterial Material;
    const char* Caption;
    const char* ComponentName;
    int32_t MinSelector; // the lowest selector position at which it may be chosen
};

struct TLabPageInfo {
    const char* Caption;                        // the page's tab: "General", "Weapon", "Armors", "Shield"
    const char* SelectorName;                   // "WeaponEnchantment"; empty on "General"
    const char* BonusWord;                      // "Weapon" as in "+1 Weapon Bonus"
    std::span<const TAbilityGroup> Groups;      // two groups, in the order of the item's name
    std::span<const TMaterialButton> Materials; // "None" first
};

const TLabPageInfo& LabPageInfo(TLabPage page);
// The selector's entries: "None", "Masterwork", "+1 Weapon Bonus" ... "+5 Weapon Bonus".
std::vector<std::string> SelectorEntries(TLabPage page);
// The page an item is improved on: weapons, shields, other armour, anything else.
TLabPage PageFor(const TDNDItem& item);

// Enhancement prices in gold pieces by the effective bonus b (0 to 10).
constexpr int32_t WeaponEnhancementPrice(int32_t b) { return 2000 * b * b; }
constexpr int32_t ArmorEnhancementPrice(int32_t b) { return 1000 * b * b; }

class TLaboratory {
public:
    static constexpr int32_t SelectorCount = 7; // "None", "Masterwork", +1 to +5
    static constexpr int32_t MaxBonus = 10;
    static constexpr const char* NeedMoreMoney = "You need more money if you want to buy that.";
    static constexpr const char* PriceTooHighText = "The price of this item is too high to count.";

    TLaboratory();

    // The item to improve: a copy owned by the caller. Shows its page and prices it.
    void SetItem(TDNDItem* item);
    TDNDItem* Item() const { return FItem; }
    TLabPage Page() const { return FPage; }
    const TLabPageInfo& PageInfo() const { return LabPageInfo(FPage); }

    // The page's selector position p: 0 "None", 1 "Masterwork", 2 to 6 for +1 to +5.
    int32_t Selector() const { return State().Selector; }
    void SetSelector(int32_t p);
    // N: the plain bonus of the selector (0 at "None" and "Masterwork").
    int32_t PlainBonus() const { return Selector() >= 2 ? Selector() - 1 : 0; }
    // b: the plain bonus plus the checked abilities' bonuses, at most 10.
    int32_t EffectiveBonus() const { return FEffectiveBonus; }

    // Box `box` of the page's group `group` (0 or 1, in LabPageInfo order).
    bool Checked(int32_t group, int32_t box) const;
    bool Enabled(int32_t group, int32_t box) const;
    // A disabled box cannot be checked.
    void SetChecked(int32_t group, int32_t box, bool checked);

    TLabMaterial Material() const { return State().Material; }
    bool MaterialEnabled(TLabMaterial material) const;
    // A disabled material, or one the page does not offer, is not chosen.
    void SetMaterial(TLabMaterial material);

    // The price as composed: the item's own coins plus the additions in gold, never regrouped.
    const TMoney& Price() const { return FPrice; }
    // The additions left the range of a coin count (an absurd item price or weight).
    bool PriceTooHigh() const { return FPriceTooHigh; }

    // "Buy for free": no money test and no payment; the item still records the full price.
    bool BuyForFree = false;

    // Recomputes the price, lowering the selector and disabling boxes and materials as the rules
    // say. Every setter runs it.
    void PriceItem();

    // Prices the item, pays from `money` (unless BuyForFree) and makes the item what was ordered:
    // name, price, magical flag, enchantment, check penalty, enhancement armour class, material.
    // Too little money shows NeedMoreMoney and changes nothing; returns whether it was assembled.
    bool Assemble(TMoney& money);

private:
    struct TPageState {
        int32_t Selector = 0;
        std::array<std::vector<bool>, 2> Checked;
        std::array<std::vector<bool>, 2> Enabled;
        std::vector<bool> MaterialEnabled;
        TLabMaterial Material = TLabMaterial::None;
    };
    TPageState& State() { return FPages[static_cast<size_t>(FPage)]; }
    const TPageState& State() const { return FPages[static_cast<size_t>(FPage)]; }

    int32_t SpecialAbilityStep();
    void MaterialStep();
    void ComposePrice();
    std::string CheckedCaptions() const;

    TDNDItem* FItem = nullptr;
    TLabPage FPage = TLabPage::General;
    std::array<TPageState, 4> FPages;
    int32_t FEffectiveBonus = 0;
    TMoney FPrice;
    bool FPriceTooHigh = false;
};
