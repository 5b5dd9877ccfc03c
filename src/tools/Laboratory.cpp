/*
 * Prices and applies masterwork quality, magic bonuses and special materials to one weapon, armour
 * or shield. Constant tables describe the boxes and materials of each page, while a state per page
 * holds the selector, the ticks and the chosen material. An accepted choice ends in PriceItem,
 * which starts again from the item's own price, lets SpecialAbilityStep and MaterialStep bring the
 * choices into line, and adds the surcharges. Assemble prices once more, takes the money and only
 * then writes the result into the item, so SetItem has to come first.
 */
#include "tools/Laboratory.h"

#include <algorithm>
#include <stdexcept>

#include "model/Arithmetic.h"
#include "model/UserInterface.h"

namespace {

using M = TLabMaterial;

// Number is the share of MaxBonus the ability uses up, not gold. A box is known by its position
// here, which indexes Checked and Enabled, and its caption goes into the item's name as written.
constexpr TAbilityBox MeleeBoxes[] = {{"Defending", 1},
                                      {"Flaming", 1},
                                      {"Frost", 1},
                                      {"Shock", 1},
                                      {"Ghost touch", 1},
                                      {"Keen", 1},
                                      {"Mighty cleaving", 1},
                                      {"Spell storing", 1},
                                      {"Throwing", 1},
                                      {"Bane", 1},
                                      {"Disruption", 2},
                                      {"Flaming Burst", 2},
                                      {"Icy Burst", 2},
                                      {"Shocking Burst", 2},
                                      {"Thundering", 1},
                                      {"Wounding", 2},
                                      {"Holy", 2},
                                      {"Unholy", 2},
                                      {"Axiomatic", 2},
                                      {"Anarchic", 2},
                                      {"Brilliant energy", 4},
                                      {"Dancing", 4},
                                      {"Speed", 3},
                                      {"Vorpal", 5},
                                      {"Ki Focus", 1},
                                      {"Vicious", 1}};

constexpr TAbilityBox RangeBoxes[] = {
    {"Returning", 1},     {"Distance", 1},  {"Flaming", 1},        {"Shock", 1}, {"Frost", 1},
    {"Flaming burst", 2}, {"Icy burst", 2}, {"Shocking burst", 2}, {"Bane", 1},  {"Holy", 2},
    {"Unholy", 2},        {"Axiomatic", 2}, {"Anarchic", 2},       {"Speed", 3}, {"Brilliant energy", 4},
    {"Merciful", 1},      {"Seeking", 1},   {"Thundering", 1}};

// Bonus shares again; abilities with a price in gold belong in ArmorSpecialBoxes, because the two
// kinds are added up in different places.
constexpr TAbilityBox ArmorBoxes[] = {{"Fortification, Light", 1},
                                      {"Spell Resistance (13)", 2},
                                      {"Ghost touch", 3},
                                      {"Invulnerability", 3},
                                      {"Fortification, Moderate", 3},
                                      {"Spell Resistance (15)", 3},
                                      {"Spell resistance (17)", 4},
                                      {"Fortification, Heavy", 5},
                                      {"Spell resistance (19)", 5},
                                      {"Wild", 3}};

// Resistances to the five energies in three grades, offered for armour and shields alike.
constexpr std::array<TAbilityBox, 15> Resistances = {{{"Acid resistance", 18000},
                                                      {"Improved Acid resistance", 42000},
                                                      {"Greater Acid resistance", 66000},
                                                      {"Cold resistance", 18000},
                                                      {"Improved Cold resistance", 42000},
                                                      {"Greater Cold resistance", 66000},
                                                      {"Electricity resistance", 18000},
                                                      {"Improved Electricity resistance", 42000},
                                                      {"Greater Electricity resistance", 66000},
                                                      {"Fire resistance", 18000},
                                                      {"Improved Fire resistance", 42000},
                                                      {"Greater Fire resistance", 66000},
                                                      {"Sonic resistance", 18000},
                                                      {"Improved Sonic resistance", 42000},
                                                      {"Greater Sonic resistance", 66000}}};

// Builds the combined list at compile time, so the shared resistances are written once and the
// ability groups can refer to an array that lasts as long as the program.
template <size_t A, size_t B, size_t C>
constexpr std::array<TAbilityBox, A + B + C> Join(const std::array<TAbilityBox, A>& a,
                                                  const std::array<TAbilityBox, B>& b,
                                                  const std::array<TAbilityBox, C>& c) {
    std::array<TAbilityBox, A + B + C> joined{};
    std::copy(a.begin(), a.end(), joined.begin());
    // Each part starts where the one before it ended: with sizes 9, 15 and 3 the second begins at
    // index 9 and the third at 24.
    std::copy(b.begin(), b.end(), joined.begin() + A);
    std::copy(c.begin(), c.end(), joined.begin() + A + B);
    return joined;
}

// Numbers here are gold pieces. The 9 + 15 + 3 entries make 27 boxes, with the resistances at
// indexes 9 to 23.
constexpr auto ArmorSpecialBoxes = Join(
    std::array<TAbilityBox, 9>{{{"Slick", 3750},
                                {"Improved Slick", 15000},
                                {"Greater Slick", 33750},
                                {"Shadow", 3750},
                                {"Improved Shadow", 15000},
                                {"Greater Shadow", 33750},
                                {"Silent moves", 3750},
                                {"Improved Silent moves", 15000},
                                {"Greater Silent moves", 33750}}},
    Resistances,
    std::array<TAbilityBox, 3>{{{"Etherealness", 49000}, {"Undead controlling", 49000}, {"Glamered", 2700}}});

// The empty first part puts the resistances at indexes 0 to 14 and "Undead controlling" at 15, so
// the same ability has another index here than on the armour page.
constexpr auto ShieldSpecialBoxes = Join(std::array<TAbilityBox, 0>{}, Resistances,
                                         std::array<TAbilityBox, 1>{{{"Undead controlling", 49000}}});

constexpr TAbilityBox ShieldBoxes[] = {{"Bashing", 1},
                                       {"Blinding", 1},
                                       {"Light Fortification", 1},
                                       {"Arrow deflection", 2},
                                       {"Animated", 2},
                                       {"Spell Resistance (13)", 2},
                                       {"Ghost touch", 3},
                                       {"Moderate fortification", 3},
                                       {"Spell resistance (17)", 4},
                                       {"Reflecting", 5},
                                       {"Heavy Fortification", 5},
                                       {"Spell resistance (19)", 5},
                                       {"Spell resistance (15)", 3},
                                       {"Arrow catching", 2},
                                       {"Wild", 3}};

// The flag is FixedPrice. False means the boxes count towards MaxBonus, true means their numbers
// are gold.
constexpr TAbilityGroup WeaponGroups[] = {{"MeleeBox", "Melee", false, MeleeBoxes},
                                          {"RangeBox", "Range", false, RangeBoxes}};
// The fixed-price group has to stay second, here and for shields: ComposePrice adds the numbers of
// Groups[1] as gold without looking at the flag.
constexpr TAbilityGroup ArmorGroups[] = {{"ArmorBox", "Armor Enchantments", false, ArmorBoxes},
                                         {"ArmorBox2", "Special Enhancements", true, ArmorSpecialBoxes}};
constexpr TAbilityGroup ShieldGroups[] = {{"ShieldBox", "Shield Enchantments", false, ShieldBoxes},
                                          {"ShieldBox2", "Special Enhancements", true, ShieldSpecialBoxes}};

// The last number is the lowest selector position at which MaterialStep offers the material: 1
// asks for at least masterwork, 0 leaves it open to plain items too.
constexpr TMaterialButton WeaponMaterials[] = {{M::None, "None", "RadioButton1", 0},
                                               {M::Adamantine, "Adamantine", "RadioButton2", 1},
                                               {M::ColdIron, "Cold Iron", "RadioButton3", 1},
                                               {M::Darkwood, "Darkwood", "RadioButton4", 1},
                                               {M::Silver, "Silver (Alchem.)", "RadioButton5", 0},
                                               {M::Mithral, "Mithral", "RadioButton6", 1}};
constexpr TMaterialButton ArmorMaterials[] = {{M::None, "None", "RadioButton7", 0},
                                              {M::Adamantine, "Adamantine", "RadioButton8", 1},
                                              {M::Dragonhide, "Dragonhide", "RadioButton10", 1},
                                              {M::Mithral, "Mithral", "RadioButton12", 1}};
constexpr TMaterialButton ShieldMaterials[] = {{M::None, "None", "RadioButton13", 0},
                                               {M::Darkwood, "Darkwood", "RadioButton16", 1},
                                               {M::Mithral, "Mithral", "RadioButton18", 1},
                                               {M::Dragonhide, "Dragonhide", "RadioButton19", 1}};

// Indexed by the value of TLabPage, and the constructor sizes FPages from the same positions, so
// the order must follow the enumeration.
const TLabPageInfo Pages[] = {{"General", "", "", {}, {}},
                              {"Weapon", "WeaponEnchantment", "Weapon", WeaponGroups, WeaponMaterials},
                              {"Armors", "ArmorEnchantment", "Armor", ArmorGroups, ArmorMaterials},
                              {"Shield", "ShieldEnchantment", "Shield", ShieldGroups, ShieldMaterials}};

// The item's Material for a chosen material, and the word its name then starts with.
int32_t MaterialValue(TLabMaterial m) {
    // These codes are also the indexes of MaterialWords, so the two must change together.
    switch (m) {
    case M::Adamantine:
        return 2;
    case M::Darkwood:
        return 3;
    case M::Dragonhide:
        return 4;
    case M::ColdIron:
        return 5;
    case M::Mithral:
        return 6;
    case M::Silver:
        return 7;
    default:
        // No special material: Assemble takes a negative value as a sign to leave the item's
        // Material alone.
        return -1;
    }
}
// Codes 0 and 1 have no word; Assemble reads the table for codes 2 to 7 only, so the null entries
// are not used.
const char* const MaterialWords[8] = {nullptr,      nullptr,     "Adamantine", "Darkwood",
                                      "Dragonhide", "Cold Iron", "Mithral",    "Silver"};

// Gives -1 for a material the page doesn't offer, which callers must test before using the result
// as an index.
int32_t IndexOf(std::span<const TMaterialButton> buttons, TLabMaterial m) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].Material == m) return static_cast<int32_t>(i);
    return -1;
}

// The checked sum keeps a large price from wrapping round; PriceItem catches the overflow.
void AddGold(TMoney& price, int32_t gold) { price.Gold = CheckedAdd(price.Gold, gold); }

} // namespace

const TLabPageInfo& LabPageInfo(TLabPage page) { return Pages[static_cast<size_t>(page)]; }

// The position in this list is the selector value used throughout: 0 is none, 1 masterwork, and 2
// to 6 stand for +1 to +5. The bonus is therefore one less than the selector.
std::vector<std::string> SelectorEntries(TLabPage page) {
    const std::string word = LabPageInfo(page).BonusWord;
    // The general page has no bonus word and so gets no entries.
    if (word.empty()) return {};
    std::vector<std::string> entries{"None", "Masterwork"};
    for (int32_t bonus = 1; bonus <= 5; ++bonus)
        entries.push_back("+" + std::to_string(bonus) + " " + word + " Bonus");
    return entries;
}

// Item types other than 0 and 1 land on the general page, where nothing can be ordered.
TLabPage PageFor(const TDNDItem& item) {
    if (item.ItemType == 0) return TLabPage::Weapon;
    if (item.ItemType == 1) return item.IsShield() ? TLabPage::Shield : TLabPage::Armor;
    return TLabPage::General;
}

// Gives each page one flag per box and per material. Groups a page lacks keep empty lists, which
// Checked and Enabled answer with false.
TLaboratory::TLaboratory() {
    for (size_t p = 0; p < FPages.size(); ++p) {
        const TLabPageInfo& info = Pages[p];
        TPageState& state = FPages[p];
        for (size_t g = 0; g < info.Groups.size(); ++g) {
            state.Checked[g].assign(info.Groups[g].Boxes.size(), false);
            state.Enabled[g].assign(info.Groups[g].Boxes.size(), true);
        }
        state.MaterialEnabled.assign(info.Materials.size(), true);
    }
}

// Null is allowed: it selects the general page and leaves a cleared price. The choices on a page
// are not reset here, so they carry over to the next item of that kind, and PriceItem fits them to
// it.
void TLaboratory::SetItem(TDNDItem* item) {
    FItem = item;
    FPage = item ? PageFor(*item) : TLabPage::General;
    PriceItem();
}

void TLaboratory::SetSelector(int32_t p) {
    if (FPage == TLabPage::General) return;
    // The stored value may end up lower than the one asked for, since PriceItem can reduce it when
    // the ticked abilities need the room.
    State().Selector = std::clamp(p, 0, SelectorCount - 1);
    PriceItem();
}

bool TLaboratory::Checked(int32_t group, int32_t box) const {
    const auto& checked = State().Checked;
    return group >= 0 && group < 2 && box >= 0 && static_cast<size_t>(box) < checked[group].size() &&
           checked[group][box];
}

bool TLaboratory::Enabled(int32_t group, int32_t box) const {
    const auto& enabled = State().Enabled;
    return group >= 0 && group < 2 && box >= 0 && static_cast<size_t>(box) < enabled[group].size() &&
           enabled[group][box];
}

void TLaboratory::SetChecked(int32_t group, int32_t box, bool checked) {
    // This also does the range check, as Enabled is false for a group or box that doesn't exist.
    if (!Enabled(group, box)) return;
    State().Checked[group][box] = checked;
    PriceItem();
}

bool TLaboratory::MaterialEnabled(TLabMaterial material) const {
    int32_t i = IndexOf(PageInfo().Materials, material);
    return i >= 0 && State().MaterialEnabled[i];
}

void TLaboratory::SetMaterial(TLabMaterial material) {
    // "None" has a minimum of 0 and is never ruled out, so on the three equipment pages a material
    // can always be taken back.
    if (!MaterialEnabled(material)) return;
    State().Material = material;
    PriceItem();
}

// Returns the plain bonus plus the shares of the ticked abilities, and updates which boxes can
// still be ticked. For example +2 with Keen (1) and Holy (2) gives 5, the bonus the price is then
// based on. It may also lower the selector.
int32_t TLaboratory::SpecialAbilityStep() {
    TPageState& s = State();
    const TLabPageInfo& info = PageInfo();
    const int32_t n = PlainBonus();
    // Abilities need a plain bonus of at least +1. Without one the ticks are dropped, fixed-price
    // ones included, and don't come back when the bonus is raised again.
    if (n == 0) {
        for (size_t g = 0; g < info.Groups.size(); ++g) {
            std::fill(s.Checked[g].begin(), s.Checked[g].end(), false);
            std::fill(s.Enabled[g].begin(), s.Enabled[g].end(), false);
        }
        return 0;
    }
    // Fixed-price abilities are left out of the sum, as they cost gold instead of bonus.
    int32_t sum = n;
    for (size_t g = 0; g < info.Groups.size(); ++g)
        if (!info.Groups[g].FixedPrice)
            for (size_t i = 0; i < info.Groups[g].Boxes.size(); ++i)
                if (s.Checked[g][i]) sum += info.Groups[g].Boxes[i].Number;
    // Needs the finished sum, to see whether one more ability fits. Ticked boxes are skipped and
    // stay enabled, so they can be unticked even when the limit is reached. Fixed-price boxes are
    // open whenever there is a plain bonus.
    for (size_t g = 0; g < info.Groups.size(); ++g)
        for (size_t i = 0; i < info.Groups[g].Boxes.size(); ++i)
            if (!s.Checked[g][i])
                s.Enabled[g][i] =
                    info.Groups[g].FixedPrice || sum + info.Groups[g].Boxes[i].Number <= MaxBonus;
    // Ticking a box can't pass the limit, since boxes that don't fit are disabled, but raising the
    // selector afterwards can. At selector 6 (+5) and a sum 2 over the limit, the selector falls
    // to 4 (+3); it stays at 2 or more, because the abilities need their +1.
    if (sum <= MaxBonus) return sum;
    // Too much for one item: the plain bonus gives way to the abilities.
    s.Selector = std::max(2, s.Selector - (sum - MaxBonus));
    return MaxBonus;
}

// Rebuilds the material flags from nothing on each pricing, so no limit from an earlier item or
// selector is left behind.
void TLaboratory::MaterialStep() {
    TPageState& s = State();
    const auto buttons = PageInfo().Materials;
    for (size_t i = 0; i < buttons.size(); ++i)
        s.MaterialEnabled[i] = buttons[i].MinSelector <= s.Selector;

    // What the item is made of rules out some materials for good.
    std::vector<TLabMaterial> ruledOut;
    // Only codes 0 and 1 rule anything out. An item that already carries one of the codes from
    // MaterialValue is limited by the selector alone.
    const int32_t made = FItem->Material;
    if (FPage == TLabPage::Weapon && made == 0)
        ruledOut = {M::Adamantine, M::ColdIron, M::Mithral, M::Silver};
    if (FPage == TLabPage::Weapon && made == 1) ruledOut = {M::Darkwood};
    if (FPage == TLabPage::Armor && made == 0) ruledOut = {M::Adamantine, M::Mithral, M::Dragonhide};
    if (FPage == TLabPage::Shield && made == 0) ruledOut = {M::Dragonhide, M::Mithral};
    if (FPage == TLabPage::Shield && made == 1) ruledOut = {M::Darkwood};
    for (TLabMaterial m : ruledOut)
        if (int32_t i = IndexOf(buttons, m); i >= 0) s.MaterialEnabled[i] = false;

    // A choice that is no longer offered falls back to "None", so ComposePrice never charges for a
    // disabled material. Lowering the selector to 0, for example, drops adamantine but keeps
    // silver.
    if (int32_t chosen = IndexOf(buttons, s.Material); chosen < 0 || !s.MaterialEnabled[chosen])
        s.Material = M::None;
}

// Works out FPrice afresh from the item's stored price, so repeated calls don't pile up
// surcharges. The item itself isn't changed, but the selector, ticks and material of the page may
// be.
void TLaboratory::PriceItem() {
    FPrice.Clear();
    FEffectiveBonus = 0;
    FPriceTooHigh = false;
    if (!FItem) return;
    FPrice.Assign(FItem->Price);
    if (FPage == TLabPage::General) return;
    try {
        ComposePrice();
    } catch (const std::overflow_error&) {
        // The sum may have stopped halfway, so the item's own price replaces it; the flag makes
        // Assemble refuse the order.
        FPrice.Assign(FItem->Price);
        FPriceTooHigh = true;
    }
}

// Expects FPrice to hold the item's own price already and adds to it. It must not run on the
// general page, which has no Groups[1].
void TLaboratory::ComposePrice() {
    const TDNDItem& item = *FItem;
    // Taken before SpecialAbilityStep may lower the selector; that step never goes below 2, so the
    // answer stays right.
    const bool improved = Selector() > 0;
    FEffectiveBonus = SpecialAbilityStep();
    MaterialStep();
    const int32_t b = FEffectiveBonus;
    const TLabMaterial material = Material();

    if (FPage == TLabPage::Weapon) {
        if (improved) AddGold(FPrice, 300);
        AddGold(FPrice, WeaponEnhancementPrice(b));
        switch (material) {
        case M::Adamantine:
            AddGold(FPrice, 3000);
            break;
        case M::Darkwood:
            // The material is charged by weight: a weapon of weight 4 costs 40 gold more.
            AddGold(FPrice, CheckedMul(10, item.Weight));
            break;
        case M::ColdIron:
            // Adding the item's price a second time doubles the base only, not the masterwork or
            // enhancement parts. A masterwork weapon of 15 gold comes to 15 + 300 + 15 = 330.
            FPrice.Add(item.Price);
            if (b > 0) AddGold(FPrice, 2000);
            break;
        case M::Mithral:
            AddGold(FPrice, CheckedMul(500, item.Weight));
            break;
        case M::Silver:
            // The surcharge follows WeaponHanded: 20 for 0, 180 for 2 and 90 for anything else.
            AddGold(FPrice, item.WeaponHanded() == 0 ? 20 : item.WeaponHanded() == 2 ? 180 : 90);
            break;
        default:
            break;
        }
        // The code below is for armour and shields; a weapon must not reach it, as its second
        // group holds bonus shares and not gold.
        return;
    }

    // Armour and shields.
    if (improved) AddGold(FPrice, 150);
    static constexpr int32_t AdamantineByGroup[3] = {4850, 9850, 14850};
    static constexpr int32_t MithralByGroup[3] = {850, 3850, 8850};
    // The clamp keeps the index inside the two price tables, whatever group the item reports.
    const int32_t group = std::clamp(item.ArmorGroup(), 0, 2);
    switch (material) {
    case M::Adamantine:
        AddGold(FPrice, AdamantineByGroup[group]);
        break;
    case M::Darkwood:
        AddGold(FPrice, CheckedMul(10, item.Weight));
        break;
    case M::Dragonhide:
        // Together with the masterwork part this doubles the masterwork price: armour of 200 gold
        // comes to 200 + 150 + 200 + 150 = 700 before any enhancement.
        FPrice.Add(item.Price);
        AddGold(FPrice, 150);
        break;
    case M::Mithral:
        // Shields pay one flat price; only armour is charged by its group.
        AddGold(FPrice, FPage == TLabPage::Shield ? 850 : MithralByGroup[group]);
        break;
    default:
        break;
    }
    // Fixed-price abilities go in one by one: Slick and Acid resistance add 3750 + 18000 = 21750.
    // They don't raise the bonus priced below.
    const TAbilityGroup& special = PageInfo().Groups[1];
    for (size_t i = 0; i < special.Boxes.size(); ++i)
        if (State().Checked[1][i]) AddGold(FPrice, special.Boxes[i].Number);
    AddGold(FPrice, ArmorEnhancementPrice(b));
}

// Joins the captions in table order, not in the order they were ticked, each followed by a blank
// so the item's name can come straight after.
std::string TLaboratory::CheckedCaptions() const {
    std::string captions;
    const TLabPageInfo& info = PageInfo();
    for (size_t g = 0; g < info.Groups.size(); ++g)
        for (size_t i = 0; i < info.Groups[g].Boxes.size(); ++i)
            if (State().Checked[g][i]) captions += std::string(info.Groups[g].Boxes[i].Caption) + " ";
    return captions;
}

// Returns false with item and money untouched when there is no item, the price overflowed or the
// money doesn't suffice.
bool TLaboratory::Assemble(TMoney& money) {
    if (!FItem) return false;
    // Prices again, so the order is checked and paid against the item as it is now.
    PriceItem();
    if (FPriceTooHigh) {
        UserInterface().ShowMessage(PriceTooHighText);
        return false;
    }
    // Free buying skips the payment only; the item still takes on the full price below.
    if (!BuyForFree) {
        if (!money.CanAfford(FPrice)) {
            UserInterface().ShowMessage(NeedMoreMoney);
            return false;
        }
        money.Pay(FPrice);
    }

    TDNDItem& item = *FItem;
    // The item's stored price is now the assembled one, and later pricing starts from it.
    item.Price.Assign(FPrice);
    // Read after PriceItem, which may have lowered the selector, so the name and bonus match what
    // was paid for.
    const int32_t p = Selector();
    const std::string bonusSuffix = " +" + std::to_string(PlainBonus());
    if (FPage == TLabPage::Weapon) {
        if (p == 1) item.SetName(item.GetName() + " (masterwork)");
        if (p >= 2) {
            item.SetName(CheckedCaptions() + item.GetName() + bonusSuffix);
            item.SetMagical(true);
        }
        // The attack and damage bonus follow the enchantment, so it rises to what was ordered.
        if (p >= 1) item.Enchantment = std::max(item.Enchantment, p);
    } else if (FPage == TLabPage::Armor || FPage == TLabPage::Shield) {
        // Magic armour is masterwork armour too (its price has the masterwork part in it).
        if (p >= 1 && item.CheckPenalty > 0) --item.CheckPenalty;
        if (p == 1) item.SetName(item.GetName() + " (masterwork)");
        if (p >= 2) {
            item.SetMagical(true);
            item.SetName(CheckedCaptions() + item.GetName() + bonusSuffix);
            // The enhancement raises the item's own armour or shield bonus, so magic armour and a
            // magic shield both count (one enhancement AC entry would keep only the higher). An
            // enhancement the item had already is replaced, not added to.
            const int32_t slot = FPage == TLabPage::Shield ? 1 : 0;
            // Enchantment is on the selector's scale, so 2 means +1 and the old bonus is one less.
            // Armour with 6 in its slot and Enchantment 2, ordered at +3, gets 6 - 1 + 3 = 8. This
            // has to be worked out before Enchantment is overwritten.
            const int32_t previous = item.Enchantment >= 2 ? item.Enchantment - 1 : 0;
            item.OtherPoints.SetNonStackingAC(
                slot,
                CheckedAdd(CheckedSub(item.OtherPoints.GetNonStackingAC(slot), previous), PlainBonus()));
            item.Enchantment = p;
        }
    }
    // Comes before the naming step, which reads the code stored here.
    if (int32_t value = MaterialValue(Material()); value >= 0 && FPage != TLabPage::General)
        item.Material = value;
    // Done last so that the material leads the name: "Longsword" with Keen, +2 and adamantine
    // becomes "Adamantine Keen Longsword +2".
    if (item.Material >= 2 && item.Material <= 7)
        item.SetName(std::string(MaterialWords[item.Material]) + " " + item.GetName());
    return true;
}
