// The laboratory's pricing and assembly, without its window.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/UserInterface.h"
#include "support/TestSupport.h"
#include "tools/Laboratory.h"

namespace {

using M = TLabMaterial;

// The first argument of Coins is the coin worth ten gold, so a plain gold amount goes second.
TMoney Gold(int32_t gp) { return Coins(0, gp); }

// Items as the shop hands them over. Material 0 is "None / Organic", 1 "Metal".
enum class Kind {
    Longsword,
    Dagger,
    Greatsword,
    Quarterstaff,
    TwoBladedSword,
    Sling,
    ChainShirt,
    Breastplate,
    FullPlate,
    Leather,
    SteelShield,
    WoodenShield,
    Potion
};

// The caller owns the item. A laboratory is handed the raw pointer and Assemble changes that same
// item, so the tests make the item before the laboratory and keep it for as long as the laboratory
// is used.
std::unique_ptr<TDNDItem> Make(Kind kind) {
    auto item = std::make_unique<TDNDItem>();
    // The type is 0 for weapons, 1 for armour and shields alike, which ShieldFlag tells apart, and
    // 2 for the potion, which the laboratory passes through. The flags also carry what alchemical
    // silver is priced by: light, one-handed when no flag says otherwise, or two-handed.
    auto set = [&](const char* name, int32_t type, TMoney price, int32_t weight, int32_t material,
                   int32_t flags = 0) {
        item->SetName(name);
        item->ItemType = type;
        item->Price = price;
        item->Weight = weight;
        item->Material = material;
        item->Flags = flags;
    };
    // The feat names the group, Light, Medium or Heavy, on which the price of adamantine and
    // mithral armour depends.
    auto armour = [&](const char* feat, int32_t penalty) {
        item->ArmorFeat = feat;
        item->CheckPenalty = penalty;
    };
    switch (kind) {
    case Kind::Longsword:
        set("Longsword", 0, Gold(15), 4, 1);
        break;
    case Kind::Dagger:
        set("Dagger", 0, Gold(2), 1, 1, TDNDItem::LightWeapon);
        break;
    case Kind::Greatsword:
        set("Greatsword", 0, Gold(50), 8, 1, TDNDItem::TwoHandedWeapon);
        break;
    case Kind::Quarterstaff:
        set("Quarterstaff", 0, Gold(0), 4, 0, TDNDItem::DoubleWeapon | TDNDItem::TwoHandedWeapon);
        break;
    case Kind::TwoBladedSword:
        set("Two-bladed sword", 0, Gold(100), 10, 1, TDNDItem::DoubleWeapon | TDNDItem::TwoHandedWeapon);
        break;
    // Weighs nothing and costs two kinds of coin, so the cases using it show whether silver coins
    // are kept apart from gold.
    case Kind::Sling:
        set("Sling", 0, Coins(0, 1, 5), 0, 1, TDNDItem::RangeWeapon);
        break;
    case Kind::ChainShirt:
        set("Chain shirt", 1, Gold(100), 25, 1);
        armour("Armor Proficiency (Light)", 2);
        break;
    case Kind::Breastplate:
        set("Breastplate", 1, Gold(200), 30, 1);
        armour("Armor Proficiency (Medium)", 4);
        break;
    case Kind::FullPlate:
        set("Full plate", 1, Gold(1500), 50, 1);
        armour("Armor Proficiency (Heavy)", 6);
        break;
    // Has no check penalty to begin with, which tests that the masterwork reduction stops at 0.
    case Kind::Leather:
        set("Leather", 1, Gold(10), 15, 0);
        armour("Armor Proficiency (Light)", 0);
        break;
    case Kind::SteelShield:
        set("Heavy steel shield", 1, Gold(20), 15, 1, TDNDItem::ShieldFlag);
        armour("Shield Proficiency", 2);
        break;
    case Kind::WoodenShield:
        set("Heavy wooden shield", 1, Gold(7), 10, 0, TDNDItem::ShieldFlag);
        armour("Shield Proficiency", 2);
        break;
    // Four different coin counts, so a coin that is lost, swapped or regrouped shows in the price.
    case Kind::Potion:
        set("Potion of cure light wounds", 2, Coins(1, 2, 3, 4), 0, 0);
        break;
    }
    return item;
}

// The position of a box by its caption; group 0 is the enchantment group (for weapons "Melee"),
// group 1 the other one.
int32_t BoxIndex(const TLaboratory& lab, int32_t group, const std::string& caption) {
    const auto boxes = lab.PageInfo().Groups[group].Boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (caption == boxes[i].Caption) return static_cast<int32_t>(i);
    // ASSERT macros return without a value and cannot be used in a function returning int32_t, so
    // the failure is added by hand.
    ADD_FAILURE() << "no box " << caption;
    return -1;
}

// Names a box by its caption, so a case does not depend on where the box stands in its group.
struct Box {
    int32_t Group;
    const char* Caption;
};

// An order as the window's user gives it: the selector, the boxes, the material, then perhaps a
// raised selector.
struct Order {
    // 0 is the plain item, 1 masterwork, and from 2 on the bonus plus one: 2 is +1 and 6 is +5.
    int32_t Selector = 0;
    std::vector<Box> Boxes = {};
    M Material = M::None;
    // -1 leaves the selector alone; 0 could not mean that, being a position of its own.
    int32_t RaiseTo = -1;
};

// The order of the calls matters. The selector comes first because it decides which boxes and
// materials are enabled, and a disabled box cannot be checked: at masterwork "Flaming" would stay
// unchecked. Raising the selector comes last, so that it meets boxes already checked and the limit
// of 10 has to lower it again.
void Place(TLaboratory& lab, const Order& order) {
    lab.SetSelector(order.Selector);
    for (const Box& box : order.Boxes)
        lab.SetChecked(box.Group, BoxIndex(lab, box.Group, box.Caption), true);
    lab.SetMaterial(order.Material);
    if (order.RaiseTo >= 0) lab.SetSelector(order.RaiseTo);
}

// The expected price is the sum of the item's own price, the masterwork charge, the enhancement
// charge and the material. For the enhancement, b is the plain bonus plus the numbers of the
// checked boxes: plus2_burst_holy has 2 + 2 + 2 = 6, so 15 + 300 + 2000 × 36 = 72315. The second
// group of armour boxes leaves b alone and adds gold instead, as Slick and Glamered do.
struct PriceCase {
    const char* Label;
    Kind Item;
    Order Ordered;
    TMoney Expected;
    int32_t Bonus = 0; // b
};

class LaboratoryPrices : public testing::TestWithParam<PriceCase> {};

TEST_P(LaboratoryPrices, FollowTheRules) {
    const PriceCase& c = GetParam();
    auto item = Make(c.Item);
    TLaboratory lab;
    lab.SetItem(item.get());
    Place(lab, c.Ordered);
    EXPECT_EQ(CoinText(lab.Price()), CoinText(c.Expected));
    EXPECT_EQ(lab.EffectiveBonus(), c.Bonus);
    // Shows that the material ordered was still chosen after the last selector change.
    EXPECT_EQ(lab.Material(), c.Ordered.Material);
}

// Materials treat the masterwork charge differently. A mithral sword pays it beside the material,
// 15 + 300 + 500 × 4 = 2315, while adamantine and mithral armour list no separate 150: mithral
// full plate is 1500 + 9000 = 10500. Cold iron doubles the item's own price and adds 2000 once the
// weapon is +1. Dragonhide doubles both the item's price and the masterwork charge, (1500 + 150) ×
// 2 = 3300.
const PriceCase PriceCases[] = {
    // Weapons: masterwork 300, enhancement 2000 b².
    {"plain", Kind::Longsword, {}, Gold(15)},
    {"masterwork", Kind::Longsword, {1}, Gold(315)},
    {"plus1", Kind::Longsword, {2}, Gold(2315), 1},
    {"plus2", Kind::Longsword, {3}, Gold(8315), 2},
    {"plus3", Kind::Longsword, {4}, Gold(18315), 3},
    {"plus4", Kind::Longsword, {5}, Gold(32315), 4},
    {"plus5", Kind::Longsword, {6}, Gold(50315), 5},
    {"plus1_flaming", Kind::Longsword, {2, {{0, "Flaming"}}}, Gold(8315), 2},
    {"plus2_burst_holy", Kind::Longsword, {3, {{0, "Flaming Burst"}, {0, "Holy"}}}, Gold(72315), 6},
    {"melee_and_range_add_up", Kind::Longsword, {2, {{0, "Keen"}, {1, "Distance"}}}, Gold(18315), 3},
    {"speed_vorpal_raised_to_plus5",
     Kind::Longsword,
     {2, {{0, "Speed"}, {0, "Vorpal"}}, M::None, 6},
     Gold(200315),
     10},
    // Weapon materials.
    {"adamantine", Kind::Longsword, {1, {}, M::Adamantine}, Gold(3315)},
    {"cold_iron_masterwork", Kind::Longsword, {1, {}, M::ColdIron}, Gold(330)},
    {"cold_iron_plus1", Kind::Longsword, {2, {}, M::ColdIron}, Gold(15 + 15 + 300 + 2000 + 2000), 1},
    {"mithral_by_weight", Kind::Longsword, {1, {}, M::Mithral}, Gold(15 + 300 + 500 * 4)},
    {"darkwood_by_weight", Kind::Quarterstaff, {1, {}, M::Darkwood}, Gold(300 + 10 * 4)},
    {"silver_light", Kind::Dagger, {0, {}, M::Silver}, Gold(22)},
    {"silver_one_handed", Kind::Longsword, {0, {}, M::Silver}, Gold(105)},
    {"silver_two_handed", Kind::Greatsword, {0, {}, M::Silver}, Gold(230)},
    // Double weapons are priced as one weapon; they are two-handed for alchemical silver.
    {"double_silver_plus1", Kind::TwoBladedSword, {2, {}, M::Silver}, Gold(100 + 300 + 2000 + 180), 1},
    {"double_darkwood_plus1", Kind::Quarterstaff, {2, {}, M::Darkwood}, Gold(300 + 2000 + 40), 1},
    // Coins other than gold are kept as they are.
    {"coins_not_regrouped", Kind::Sling, {1}, Coins(0, 301, 5)},
    {"cold_iron_doubles_every_coin", Kind::Sling, {1, {}, M::ColdIron}, Coins(0, 302, 10)},
    // Armour: masterwork 150, enhancement 1000 b², materials by armour group.
    {"armour_masterwork", Kind::ChainShirt, {1}, Gold(250)},
    {"armour_plus1", Kind::FullPlate, {2}, Gold(2650), 1},
    {"armour_plus3", Kind::FullPlate, {4}, Gold(10650), 3},
    {"armour_plus5", Kind::FullPlate, {6}, Gold(26650), 5},
    {"armour_plus1_sr19", Kind::FullPlate, {2, {{0, "Spell resistance (19)"}}}, Gold(37650), 6},
    {"armour_specials_are_gold",
     Kind::FullPlate,
     {3, {{0, "Fortification, Light"}, {1, "Slick"}, {1, "Glamered"}}},
     Gold(1500 + 150 + 3750 + 2700 + 9000),
     3},
    {"adamantine_light", Kind::ChainShirt, {1, {}, M::Adamantine}, Gold(5100)},
    {"adamantine_medium", Kind::Breastplate, {1, {}, M::Adamantine}, Gold(10200)},
    {"adamantine_heavy", Kind::FullPlate, {1, {}, M::Adamantine}, Gold(16500)},
    {"mithral_light", Kind::ChainShirt, {1, {}, M::Mithral}, Gold(1100)},
    {"mithral_medium", Kind::Breastplate, {1, {}, M::Mithral}, Gold(4200)},
    {"mithral_heavy", Kind::FullPlate, {1, {}, M::Mithral}, Gold(10500)},
    {"dragonhide_armour", Kind::FullPlate, {1, {}, M::Dragonhide}, Gold(1500 + 1500 + 150 + 150)},
    // Shields.
    {"shield_masterwork", Kind::SteelShield, {1}, Gold(170)},
    {"shield_plus2_bashing", Kind::SteelShield, {3, {{0, "Bashing"}}}, Gold(20 + 150 + 9000), 3},
    {"shield_resistance", Kind::SteelShield, {2, {{1, "Acid resistance"}}}, Gold(20 + 150 + 18000 + 1000), 1},
    {"shield_darkwood", Kind::WoodenShield, {1, {}, M::Darkwood}, Gold(7 + 150 + 100)},
    {"shield_mithral", Kind::SteelShield, {1, {}, M::Mithral}, Gold(1020)},
    {"shield_dragonhide", Kind::SteelShield, {1, {}, M::Dragonhide}, Gold(20 + 20 + 150 + 150)},
    // Anything else passes through.
    {"potion", Kind::Potion, {}, Coins(1, 2, 3, 4)},
};
// The labels become test names, so they must be unique within the table and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, LaboratoryPrices, testing::ValuesIn(PriceCases),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(Laboratory, TooMuchBonusLowersTheSelector) {
    auto sword = Make(Kind::Longsword);
    TLaboratory lab;
    lab.SetItem(sword.get());
    // Speed and Vorpal count 8 together. Raising to +5 would make 13, so the plain bonus is cut to
    // 10 - 8 = 2, which is selector 3.
    Place(lab, {2, {{0, "Speed"}, {0, "Vorpal"}}, M::None, 6});
    EXPECT_EQ(lab.Selector(), 3); // "+2 Weapon Bonus"
    EXPECT_EQ(lab.PlainBonus(), 2);
    EXPECT_EQ(lab.EffectiveBonus(), 10);
}

TEST(Laboratory, BoxesAreEnabledWhileTheBonusStaysWithinTen) {
    auto sword = Make(Kind::Longsword);
    TLaboratory lab;
    lab.SetItem(sword.get());
    Place(lab, {5, {{0, "Flaming Burst"}}}); // +4 and 2: 6
    for (int32_t g = 0; g < 2; ++g) {
        const auto boxes = lab.PageInfo().Groups[g].Boxes;
        for (size_t i = 0; i < boxes.size(); ++i)
            if (!lab.Checked(g, i)) {
                // A bonus of 6 leaves 10 - 6 = 4, so a box numbered 4 is still enabled and one
                // numbered 5 is not. Checked boxes are skipped because their number is already
                // part of the 6.
                EXPECT_EQ(lab.Enabled(g, i), boxes[i].Number <= 4) << boxes[i].Caption;
            }
    }
    // A disabled box cannot be checked.
    const int32_t vorpal = BoxIndex(lab, 0, "Vorpal");
    // Vorpal needs more than the 4 left, so the call has to leave the box as it was.
    lab.SetChecked(0, vorpal, true);
    EXPECT_FALSE(lab.Checked(0, vorpal));

    // Back to masterwork: every box unchecked and disabled.
    lab.SetSelector(1);
    for (int32_t g = 0; g < 2; ++g)
        for (size_t i = 0; i < lab.PageInfo().Groups[g].Boxes.size(); ++i)
            EXPECT_FALSE(lab.Checked(g, i) || lab.Enabled(g, i));
}

TEST(Laboratory, SpecialEnhancementsAreOfferedFromPlusOneWhateverTheBonus) {
    auto plate = Make(Kind::FullPlate);
    TLaboratory lab;
    lab.SetItem(plate.get());
    lab.SetSelector(1);
    EXPECT_FALSE(lab.Enabled(1, BoxIndex(lab, 1, "Etherealness")));
    // With the bonus used up, even the smallest fortification no longer fits. Etherealness stays
    // enabled because the second armour group is paid in gold and takes nothing from the 10; it
    // needs just a selector of +1 or more.
    Place(lab, {6, {{0, "Fortification, Heavy"}}}); // +5 and 5: 10
    EXPECT_FALSE(lab.Enabled(0, BoxIndex(lab, 0, "Fortification, Light")));
    EXPECT_TRUE(lab.Enabled(1, BoxIndex(lab, 1, "Etherealness")));
}

TEST(Laboratory, MaterialsByPositionAndByWhatTheItemIsMadeOf) {
    // In these cases silver is the one special material offered at selector 0; the others wait for
    // masterwork. Material 1 items get the metals, while darkwood goes to the wooden staff and
    // shield. Leather shares material 0 with them but is offered nothing special, and the potion
    // has no choice at all, not even None.
    struct Case {
        Kind Item;
        int32_t Selector;
        std::vector<M> Enabled; // all others disabled
    } cases[] = {
        {Kind::Longsword, 0, {M::None, M::Silver}},
        {Kind::Longsword, 1, {M::None, M::Adamantine, M::ColdIron, M::Silver, M::Mithral}},
        {Kind::Quarterstaff, 0, {M::None}},
        {Kind::Quarterstaff, 2, {M::None, M::Darkwood}},
        {Kind::ChainShirt, 0, {M::None}},
        {Kind::ChainShirt, 1, {M::None, M::Adamantine, M::Dragonhide, M::Mithral}},
        {Kind::Leather, 1, {M::None}},
        {Kind::SteelShield, 1, {M::None, M::Mithral, M::Dragonhide}},
        {Kind::WoodenShield, 1, {M::None, M::Darkwood}},
        {Kind::Potion, 0, {}},
    };
    for (const Case& c : cases) {
        auto item = Make(c.Item);
        TLaboratory lab;
        lab.SetItem(item.get());
        lab.SetSelector(c.Selector);
        // All seven materials are asked for, so one that is enabled by mistake fails as well as
        // one that is missing.
        for (M m : {M::None, M::Adamantine, M::ColdIron, M::Darkwood, M::Silver, M::Mithral, M::Dragonhide}) {
            bool expected = std::find(c.Enabled.begin(), c.Enabled.end(), m) != c.Enabled.end();
            EXPECT_EQ(lab.MaterialEnabled(m), expected)
                << item->GetName() << " at " << c.Selector << ", material " << static_cast<int>(m);
        }
    }

    // Going back to "None" undoes a material that needs masterwork; silver stays.
    auto sword = Make(Kind::Longsword);
    TLaboratory lab;
    lab.SetItem(sword.get());
    Place(lab, {1, {}, M::Adamantine});
    lab.SetSelector(0);
    EXPECT_EQ(lab.Material(), M::None);
    // Dropping to selector 0 takes the material's 3000 and the masterwork's 300 off again: 3315
    // back to 15.
    EXPECT_EQ(CoinText(lab.Price()), CoinText(Gold(15)));
    Place(lab, {0, {}, M::Silver});
    lab.SetSelector(1);
    lab.SetSelector(0);
    EXPECT_EQ(lab.Material(), M::Silver);
}

TEST(Laboratory, PagesAndSelectorEntries) {
    struct Case {
        Kind Item;
        TLabPage Page;
        const char* Caption;
        const char* Last;
    } cases[] = {{Kind::Dagger, TLabPage::Weapon, "Weapon", "+5 Weapon Bonus"},
                 {Kind::Breastplate, TLabPage::Armor, "Armors", "+5 Armor Bonus"},
                 {Kind::WoodenShield, TLabPage::Shield, "Shield", "+5 Shield Bonus"},
                 {Kind::Potion, TLabPage::General, "General", nullptr}};
    for (const Case& c : cases) {
        auto item = Make(c.Item);
        TLaboratory lab;
        lab.SetItem(item.get());
        EXPECT_EQ(lab.Page(), c.Page);
        EXPECT_STREQ(lab.PageInfo().Caption, c.Caption);
        auto entries = SelectorEntries(c.Page);
        // A null Last marks a page without a selector. The loop must move on here, since there are
        // no entries to index below.
        if (!c.Last) {
            EXPECT_TRUE(entries.empty());
            continue;
        }
        // Plain, masterwork and +1 to +5 make seven. ASSERT stops the test when there are fewer,
        // because entries[6] would then read past the end.
        ASSERT_EQ(entries.size(), 7u);
        EXPECT_EQ(entries[1], "Masterwork");
        EXPECT_EQ(entries[6], c.Last);
    }
}

// For a weapon, Enchantment is 1 at masterwork and the plain bonus plus one above it. Masterwork
// armour stays at 0, though +2 armour has 3. The boxes do not count: weapon_lowered_bonus has an
// effective bonus of 10 but is stored as 2 + 1 = 3.
struct AssembleCase {
    const char* Label;
    Kind Item;
    Order Ordered;
    const char* Name;
    bool Magical;
    int32_t Enchantment, CheckPenalty, EnhancementAC, Material;
};

class LaboratoryAssemble : public testing::TestWithParam<AssembleCase> {};

TEST_P(LaboratoryAssemble, MakesTheItemOrdered) {
    const AssembleCase& c = GetParam();
    auto item = Make(c.Item);
    TLaboratory lab;
    // Lets the empty purse below pay for any order, so these cases test the item and not the
    // payment.
    lab.BuyForFree = true;
    lab.SetItem(item.get());
    Place(lab, c.Ordered);
    TMoney money;
    ASSERT_TRUE(lab.Assemble(money));
    EXPECT_EQ(item->GetName(), c.Name);
    EXPECT_EQ(item->IsMagical(), c.Magical);
    EXPECT_EQ(item->Enchantment, c.Enchantment);
    EXPECT_EQ(item->CheckPenalty, c.CheckPenalty);
    // The enhancement goes to the item's own slot, 1 for a shield and 0 for armour. A weapon is
    // checked at slot 0 too, where it must have gained nothing.
    EXPECT_EQ(item->OtherPoints.GetNonStackingAC(item->IsShield() ? 1 : 0), c.EnhancementAC);
    EXPECT_EQ(item->OtherPoints.GetNonStackingAC(4), 0);
    EXPECT_EQ(item->Material, c.Material);
    // The price is asked for after assembly, so it must still be the amount written to the item.
    EXPECT_EQ(CoinText(item->Price), CoinText(lab.Price()));
}

// A name is built as material, boxes, the item's name, then the bonus or "(masterwork)". Boxes
// follow the order of the table and not of the clicks: Distance is checked before Keen, yet the
// result is "Keen Distance Longsword +1". Masterwork also takes 1 off the check penalty, 2 to 1
// for the chain shirt, and mithral takes off no more than that: the breastplate goes from 4 to 3.
const AssembleCase AssembleCases[] = {
    {"weapon_masterwork", Kind::Longsword, {1}, "Longsword (masterwork)", false, 1, 0, 0, 1},
    {"weapon_abilities_in_table_order",
     Kind::Longsword,
     {2, {{1, "Distance"}, {0, "Keen"}}},
     "Keen Distance Longsword +1",
     true,
     2,
     0,
     0,
     1},
    {"weapon_lowered_bonus",
     Kind::Longsword,
     {2, {{0, "Speed"}, {0, "Vorpal"}}, M::None, 6},
     "Speed Vorpal Longsword +2",
     true,
     3,
     0,
     0,
     1},
    {"cold_iron", Kind::Longsword, {2, {}, M::ColdIron}, "Cold Iron Longsword +1", true, 2, 0, 0, 5},
    {"silver_at_none", Kind::Dagger, {0, {}, M::Silver}, "Silver Dagger", false, 0, 0, 0, 7},
    {"darkwood_double",
     Kind::Quarterstaff,
     {1, {}, M::Darkwood},
     "Darkwood Quarterstaff (masterwork)",
     false,
     1,
     0,
     0,
     3},
    {"armour_masterwork", Kind::ChainShirt, {1}, "Chain shirt (masterwork)", false, 0, 1, 0, 1},
    {"armour_penalty_not_below_zero", Kind::Leather, {1}, "Leather (masterwork)", false, 0, 0, 0, 0},
    {"mithral_armour",
     Kind::Breastplate,
     {1, {}, M::Mithral},
     "Mithral Breastplate (masterwork)",
     false,
     0,
     3,
     0,
     6},
    {"magic_armour",
     Kind::FullPlate,
     {3, {{1, "Slick"}, {0, "Fortification, Light"}}},
     "Fortification, Light Slick Full plate +2",
     true,
     3,
     5,
     2,
     1},
    {"magic_shield",
     Kind::WoodenShield,
     {2, {{0, "Bashing"}}, M::Darkwood},
     "Darkwood Bashing Heavy wooden shield +1",
     true,
     2,
     1,
     1,
     3},
    {"pass_through", Kind::Potion, {}, "Potion of cure light wounds", false, 0, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, LaboratoryAssemble, testing::ValuesIn(AssembleCases),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(Laboratory, AnEnchantmentRisesToTheOrderAndAMaterialNamesTheItemAgain) {
    auto sword = Make(Kind::Longsword);
    sword->Enchantment = 1; // sold as masterwork
    sword->Material = 6;
    sword->SetName("Mithral longsword");
    TLaboratory lab;
    lab.BuyForFree = true;
    lab.SetItem(sword.get());
    // Selector 4 orders +3, which is stored as 3 + 1 = 4 in place of the 1 the sword came with.
    lab.SetSelector(4);
    TMoney money;
    ASSERT_TRUE(lab.Assemble(money));
    EXPECT_EQ(sword->Enchantment, 4);
    // No material is ordered here, so the first "Mithral" comes from the material the sword
    // arrived with, put before a name that already has the word.
    EXPECT_EQ(sword->GetName(), "Mithral Mithral longsword +3");
}

// Magic armour and a magic shield both raise their own bonus, so worn together both count; an
// item enchanted already gets the new enhancement in place of the old one.
TEST(Laboratory, ArmourEnhancementRaisesTheItemsOwnBonus) {
    auto mail = Make(Kind::Breastplate);
    mail->OtherPoints.SetNonStackingAC(0, 6);
    mail->Enchantment = 2; // sold as +1: 5 + 1
    auto shield = Make(Kind::SteelShield);
    shield->OtherPoints.SetNonStackingAC(1, 2);
    TMoney money;
    // Each item gets a laboratory of its own, so no choice made for the mail carries over to the
    // shield.
    for (auto* item : {mail.get(), shield.get()}) {
        TLaboratory lab;
        lab.BuyForFree = true;
        lab.SetItem(item);
        lab.SetSelector(3);
        ASSERT_TRUE(lab.Assemble(money));
    }
    // The old +1 is taken out before the new +2 goes in: 6 - 1 + 2 = 7. Adding without removing
    // would give 8.
    EXPECT_EQ(mail->OtherPoints.GetNonStackingAC(0), 7);
    // The shield was not enchanted, so its 2 simply grows by 2.
    EXPECT_EQ(shield->OtherPoints.GetNonStackingAC(1), 4);
    TOtherPoints worn;
    worn.Add(mail->OtherPoints);
    worn.Add(shield->OtherPoints);
    // Mail and shield keep their bonuses in slots of their own, so the sum is 7 + 4 + 0 = 11.
    EXPECT_EQ(worn.GetNonStackingAC(0) + worn.GetNonStackingAC(1) + worn.GetNonStackingAC(4), 11);
}

// Puts a scripted port in place so that the laboratory's messages can be read from Ui. TearDown
// removes it before the fixture, and Ui with it, is destroyed.
class LaboratoryPayment : public testing::Test {
protected:
    void SetUp() override { SetUserInterface(&Ui); }
    void TearDown() override { SetUserInterface(nullptr); }
    TScriptedUserInterface Ui;
};

TEST_F(LaboratoryPayment, TooLittleMoneyChangesNothing) {
    auto sword = Make(Kind::Longsword);
    TLaboratory lab;
    lab.SetItem(sword.get());
    lab.SetSelector(2);
    // One gold short of 15 + 300 + 2000 = 2315, the closest amount that must be refused.
    TMoney money = Gold(2314);
    EXPECT_FALSE(lab.Assemble(money));
    EXPECT_EQ(Ui.Messages, std::vector<std::string>{"You need more money if you want to buy that."});
    EXPECT_EQ(CoinText(money), CoinText(Gold(2314)));
    EXPECT_EQ(sword->GetName(), "Longsword");
    EXPECT_EQ(CoinText(sword->Price), CoinText(Gold(15)));
    EXPECT_EQ(lab.Selector(), 2); // the choices are kept
}

TEST_F(LaboratoryPayment, PaysThePriceAndRecordsIt) {
    auto sword = Make(Kind::Longsword);
    TLaboratory lab;
    lab.SetItem(sword.get());
    lab.SetSelector(1);
    TMoney money = Gold(1500);
    ASSERT_TRUE(lab.Assemble(money));
    // 1500 - 315 leaves 1185 gold, handed back as 118 coins worth ten and 5 gold. The purse is
    // regrouped when paying, while a price keeps its coins as they are.
    EXPECT_EQ(CoinText(money), CoinText(Coins(118, 5)));
    EXPECT_EQ(CoinText(sword->Price), CoinText(Gold(315)));
    EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(LaboratoryPayment, ForFreeTakesNoMoneyButRecordsThePrice) {
    auto plate = Make(Kind::FullPlate);
    TLaboratory lab;
    lab.BuyForFree = true;
    lab.SetItem(plate.get());
    lab.SetSelector(2);
    // The purse is empty, so the purchase can succeed only because it is free, and nothing may be
    // taken below zero.
    TMoney money;
    ASSERT_TRUE(lab.Assemble(money));
    EXPECT_EQ(CoinText(money), CoinText(TMoney()));
    EXPECT_EQ(CoinText(plate->Price), CoinText(Gold(2650)));
}

TEST_F(LaboratoryPayment, APriceBeyondCountingIsRefused) {
    auto sword = Make(Kind::Longsword);
    // INT32_MAX / 100 is 21474836, and mithral at 500 gold for each unit of weight makes that over
    // 10 billion, far beyond what an int32_t can hold.
    sword->Weight = INT32_MAX / 100;
    TLaboratory lab;
    // With payment switched off, the refusal must come from the size of the price and not from the
    // empty purse.
    lab.BuyForFree = true;
    lab.SetItem(sword.get());
    Place(lab, {1, {}, M::Mithral});
    EXPECT_TRUE(lab.PriceTooHigh());
    TMoney money;
    EXPECT_FALSE(lab.Assemble(money));
    EXPECT_EQ(Ui.Messages, std::vector<std::string>{TLaboratory::PriceTooHighText});
    // The refusal has to come before the item is touched, so the sword keeps its plain name.
    EXPECT_EQ(sword->GetName(), "Longsword");
}

} // namespace
