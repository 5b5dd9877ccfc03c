// Tests of the shop's rules: weapons at other sizes, the items for sale, hands and wear limits.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/Shop.h"
#include "model/UserInterface.h"
#include "model/Weapons.h"
#include "support/Campaign.h"
#include "support/TestSupport.h"

using namespace testcampaign;

namespace {

// Adds a Medium weapon of weight 4 to the list and returns it for further changes. Threat range
// 19-20, multiplier x2 and the price of 15 gp 5 sp are the base that the scaling, trading and
// summary tests calculate from. The proficiency equals the name, which lets WeaponSummary find the
// category of a weapon the world knows under that name.
TDNDItem* Weapon(TItemList& list, const std::string& name, int32_t dice, int32_t die, int32_t flags = 0) {
    TDNDItem* item = AddItem(list, name, 4, 0);
    item->ItemSize = MediumSize;
    item->DamageDice = dice;
    item->DamageDie = die;
    item->CritMultiplier = 2;
    item->CriticalRange = 19;
    item->Flags = flags;
    item->Price.Gold = 15;
    item->Price.Silver = 5;
    item->WeaponProficiency = name;
    return item;
}

struct TScaleCase {
    const char* Name;
    // Dice and Die describe the weapon before scaling, and Size is the target: 3 is Small, 4
    // Medium, 5 Large.
    int32_t Dice, Die, Size;
    // {0, 0} means that no damage dice are left at that size.
    TDice Expected;
    int32_t Weight, Gold, Silver;
};

// Weight 4 and 15 gp 5 sp at Medium-size; halves round to the even neighbour.
const TScaleCase ScaleCases[] = {
    {"LongswordLarge", 1, 8, 5, {2, 6}, 8, 30, 10},      {"LongswordSmall", 1, 8, 3, {1, 6}, 3, 15, 5},
    {"LongswordTiny", 1, 8, 2, {1, 4}, 2, 11, 4},      // 11.25 -> 11, 3.75 -> 4
    {"LongswordDiminutive", 1, 8, 0, {1, 2}, 0, 4, 1}, // 0.5 -> 0, 3.75 -> 4, 1.25 -> 1
    {"NotInTableMedium", 3, 6, 4, {1, 6}, 4, 15, 5},   // row 3
    {"NotInTableHuge", 3, 6, 6, {2, 6}, 16, 60, 20},     {"OneD2Tiny", 1, 2, 2, {0, 0}, 2, 11, 4},
    {"GreataxeColossal", 1, 12, 8, {8, 6}, 64, 240, 80}, {"TwoD4Large", 2, 4, 5, {2, 6}, 8, 30, 10},
};

class ScaleTest : public ::testing::TestWithParam<TScaleCase> {};

// The weapon is a double weapon with the same dice at both ends, so one expected value checks that
// the secondary damage is scaled along with the primary. Gold and silver are scaled and rounded
// separately: at Tiny, 15 gp becomes 11.25 and then 11, with the lost quarter not turned into
// silver.
TEST_P(ScaleTest, DamageWeightAndPrice) {
    const TScaleCase& c = GetParam();
    TItemList list;
    TDNDItem* item = Weapon(list, "Sword", c.Dice, c.Die, TDNDItem::DoubleWeapon);
    item->SecondaryDamageDice = c.Dice;
    item->SecondaryDamageDie = c.Die;
    ScaleWeapon(*item, c.Size);
    EXPECT_EQ((TDice{item->DamageDice, item->DamageDie}), c.Expected);
    EXPECT_EQ((TDice{item->SecondaryDamageDice, item->SecondaryDamageDie}), c.Expected);
    EXPECT_EQ(item->ItemSize, c.Size);
    EXPECT_EQ(item->Weight, c.Weight);
    EXPECT_EQ(item->Price.Gold, c.Gold);
    EXPECT_EQ(item->Price.Silver, c.Silver);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaleTest, ::testing::ValuesIn(ScaleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The braces passed to FillShopItems hold the item type, the size choice and whether magical items
// are wanted. The size choice is one above the item size, so 4 selects size 3, and 0 stands for
// any size.
TEST(ShopTest, FiltersByTypeMagicAndSizeButNeverWeaponsBySize) {
    TItemList campaign, shop;
    // At size 5 this sword would fail a filter for Small. It is offered all the same, because a
    // weapon is scaled to the chosen size instead of being filtered by it.
    Weapon(campaign, "Longsword", 1, 8)->ItemSize = 5;
    TDNDItem* magicSword = Weapon(campaign, "Flame tongue", 1, 8);
    magicSword->SetMagical(true);
    magicSword->Group = 1;
    TDNDItem* smallRing = AddItem(campaign, "Small ring", 0, 9);
    smallRing->ItemSize = 3;
    AddItem(campaign, "Medium ring", 0, 9)->ItemSize = 4;

    FillShopItems(campaign, {0, 4, false}, shop); // weapons, "Small"
    ASSERT_EQ(shop.Count(), 1);
    EXPECT_EQ(shop[0]->GetName(), "Longsword");
    EXPECT_EQ(shop[0]->ItemSize, 3);
    EXPECT_EQ(shop[0]->DamageDie, 6);
    // The shop holds copies. Scaling the campaign's own item would change it for every later
    // visit.
    EXPECT_NE(shop[0], campaign[0]);
    EXPECT_EQ(campaign[0]->DamageDie, 8); // the campaign's own item is untouched

    // Filling again replaces the earlier content, so the count is 1 and not 2. The magic choice
    // works both ways: the plain sword is left out here, as the magical one was above.
    FillShopItems(campaign, {0, 0, true}, shop);
    ASSERT_EQ(shop.Count(), 1);
    EXPECT_EQ(shop[0]->GetName(), "Flame tongue");
    EXPECT_EQ(shop[0]->Group, 1); // its price is greyed by the campaign item's resource group

    FillShopItems(campaign, {9, 4, false}, shop);
    ASSERT_EQ(shop.Count(), 1);
    EXPECT_EQ(shop[0]->GetName(), "Small ring");
    // With no size chosen, both the size 3 and the size 4 ring are offered.
    FillShopItems(campaign, {9, 0, false}, shop);
    EXPECT_EQ(shop.Count(), 2);
}

// Buying pays and keeps the chosen size of a weapon; selling refunds coin by coin; "Buy for free"
// does neither. The purse and the inventory change only when the trade goes through.
TEST(ShopTest, BuyingAndSelling) {
    TWorld world;
    TCharacter c(world);
    TScriptedUserInterface ui;
    SetUserInterface(&ui);
    HintCollector hint;
    TItemList campaign, shop;
    Weapon(campaign, "Longsword", 1, 8);
    FillShopItems(campaign, {0, 4, false}, shop); // weapons, "Small"
    const TDNDItem& sword = *shop[0];

    // The purse is still empty. The refusal comes back as a title and a text, and the next check
    // shows that the inventory was not touched.
    EXPECT_EQ(
        Buy(c, sword, {0, 4, false}, false).Shown,
        (std::vector<std::string>{"Unmet Requirements", "You need more money if you want to buy that."}));
    EXPECT_EQ(c.Inventory.Count(), 0);
    c.Money.Gold = 20;
    ASSERT_EQ(Buy(c, sword, {0, 4, false}, false).Verdict, TCheckResult::TVerdict::Allowed);
    ASSERT_EQ(Buy(c, sword, {0, 0, false}, true).Verdict, TCheckResult::TVerdict::Allowed);
    // 20 gp are 2000 copper and the sword costs 15 gp 5 sp, or 1550. Only the first purchase was
    // paid for, so 450 remain after two swords.
    EXPECT_EQ(c.Money.TotalCopper(), 2000 - 1550);
    ASSERT_EQ(c.Inventory.Count(), 2);
    EXPECT_EQ(c.Inventory[0]->ItemSize, 3);
    EXPECT_NE(c.Inventory[0], &sword);

    // The last argument marks a free trade: the second sword goes away but the purse stays at 450
    // copper.
    EXPECT_EQ(Sell(c, *c.Inventory[1], true).Verdict, TCheckResult::TVerdict::Allowed);
    EXPECT_EQ(c.Money.TotalCopper(), 450);
    // The largest 32-bit value: adding the 15 gp of the refund would overflow, so the sale has to
    // be refused before the sword or the purse changes.
    c.Money.Gold = 2147483647;
    EXPECT_EQ(Sell(c, *c.Inventory[0], false).Shown,
              std::vector<std::string>{"Your character cannot carry that much money."});
    // This refusal also went to the user interface. It is the only message there, so the refused
    // purchase above sent none.
    EXPECT_EQ(ui.Messages, std::vector<std::string>{"Your character cannot carry that much money."});
    EXPECT_EQ(c.Inventory.Count(), 1);
    c.Money.Clear();
    EXPECT_EQ(Sell(c, *c.Inventory[0], false).Verdict, TCheckResult::TVerdict::Allowed);
    // The coins of the price come back as they are, 15 gold and 5 silver, and are not changed into
    // other coins.
    EXPECT_EQ(c.Money.Gold, 15);
    EXPECT_EQ(c.Money.Silver, 5);
    EXPECT_EQ(c.Inventory.Count(), 0);

    c.Recalculate(); // the unarmed strike leads the inventory; it is not for sale
    ASSERT_TRUE(IsUnarmedStrike(*c.Inventory[0]));
    EXPECT_EQ(Sell(c, *c.Inventory[0], false).Verdict, TCheckResult::TVerdict::Refused);
    EXPECT_EQ(c.Inventory.Count(), 1);
    // The interface is a local object, so the global pointer to it must be cleared before the test
    // ends.
    SetUserInterface(nullptr);
}

// Steps into one combat kit, as the equip page takes them: an item put in (held in both hands or
// not), or a weapon already in the kit switched to both hands. The refusal is the step's answer.
struct THandStep {
    // A switching step finds its weapon by comparing this letter with the first letter of the
    // item's name, so the names given in KitItem must start with it.
    char Item;     // G greatsword, L longsword, D dagger, Q quarterstaff, S heavy shield
    bool TwoHands; // held in both hands
    bool Switch;   // the kit's item switches to both hands instead of a new item going in
    // Empty when the step is allowed.
    const char* Refusal;
};
// The wording tells what was asked: one more hand while both are taken, both hands for a new item
// while one is taken, or the second hand for a weapon already held.
const char* const FreeOne = "Please free one of your hands first.";
const char* const FreeBoth = "Please free both your hands first.";
const char* const FreeOther = "Please free your other hand first.";

struct THandCase {
    const char* Name;
    std::vector<THandStep> Steps;
    // Refused steps do not count: a shield followed by a refused greatsword leaves 1 hand in use.
    int32_t Hands; // in use at the end
};

// clang-format off
const THandCase HandCases[] = {
    {"GreatswordThenShield", {{'G', true, false, ""}, {'S', false, false, FreeOne}}, 2},
    {"ShieldThenGreatsword", {{'S', false, false, ""}, {'G', true, false, FreeBoth}}, 1},
    {"ShieldThenLongswordSwitched", {{'S', false, false, ""}, {'L', false, false, ""}, {'L', true, true, FreeOther}}, 2},
    {"LongswordThenShieldThenSwitched", {{'L', false, false, ""}, {'S', false, false, ""}, {'L', true, true, FreeOther}}, 2},
    {"LongswordSwitchedThenShield", {{'L', false, false, ""}, {'L', true, true, ""}, {'S', false, false, FreeOne}}, 2},
    {"TwoWeaponsThenShield", {{'L', false, false, ""}, {'D', false, false, ""}, {'S', false, false, FreeOne}}, 2},
    {"ShieldThenTwoWeapons", {{'S', false, false, ""}, {'L', false, false, ""}, {'D', false, false, FreeOne}}, 2},
    {"WeaponShieldWeapon", {{'L', false, false, ""}, {'S', false, false, ""}, {'D', false, false, FreeOne}}, 2},
    {"QuarterstaffAsTwoThenShield", {{'Q', true, false, ""}, {'S', false, false, FreeOne}}, 2},
    {"ShieldThenQuarterstaffAsTwo", {{'S', false, false, ""}, {'Q', true, false, FreeBoth}}, 1},
    {"DaggerAndShield", {{'D', false, false, ""}, {'S', false, false, ""}}, 2},
    {"TwoShields", {{'S', false, false, ""}, {'S', false, false, ""}, {'S', false, false, FreeOne}}, 2},
};
// clang-format on

TDNDItem* KitItem(TItemList& list, char kind) {
    // Builds the item for a step's letter. A letter without a case, which in the table is 'S',
    // ends up as the shield below.
    switch (kind) {
    case 'G':
        return Weapon(list, "Greatsword", 2, 6, TDNDItem::TwoHandedWeapon);
    case 'L':
        return Weapon(list, "Longsword", 1, 8);
    case 'D':
        return Weapon(list, "Dagger", 1, 4, TDNDItem::LightWeapon);
    case 'Q':
        return Weapon(list, "Quarterstaff", 1, 6, TDNDItem::DoubleWeapon | TDNDItem::TwoHandedWeapon);
    }
    TDNDItem* shield = AddItem(list, "Shield, heavy steel", 15, 1);
    shield->Flags = TDNDItem::ShieldFlag;
    return shield;
}

class HandsTest : public ::testing::TestWithParam<THandCase> {};

// Plays the steps one after another against the same kit. An item goes in only if its step was not
// refused, so each later answer depends on the earlier ones.
TEST_P(HandsTest, EveryHandCountsWhateverTheOrder) {
    TItemList kit;
    for (const THandStep& step : GetParam().Steps) {
        SCOPED_TRACE(std::string(1, step.Item) + (step.TwoHands ? " in both hands" : ""));
        if (step.Switch) {
            TDNDItem* held = nullptr;
            for (TDNDItem* item : kit)
                if (item->GetName()[0] == step.Item) held = item;
            ASSERT_NE(held, nullptr);
            // The weapon is already in the kit, and its own hand must not count against it: a lone
            // longsword may switch, but with a shield beside it the other hand is taken.
            const std::string refusal = TwoHandsRefusal(kit, *held);
            EXPECT_EQ(refusal, step.Refusal);
            if (refusal.empty()) held->SetWieldedTwoHanded(true);
            continue;
        }
        // The new item is made in a list of its own, so that it is not yet among the kit's items
        // when EquipRefusal counts the hands in use.
        TItemList made;
        TDNDItem* item = KitItem(made, step.Item);
        // Has to come before HandsTaken, whose answer depends on how the item is held.
        item->SetWieldedTwoHanded(step.TwoHands);
        const std::string refusal = EquipRefusal(kit, HandsTaken(*item));
        EXPECT_EQ(refusal, step.Refusal);
        if (refusal.empty()) {
            // The item belongs to the list made for this step, so the kit is given a separate copy
            // that outlasts the step.
            auto* copy = new TDNDItem();
            copy->CopyFrom(*item);
            kit.Add(copy);
        }
    }
    EXPECT_EQ(HandsInUse(kit), GetParam().Hands);
}

INSTANTIATE_TEST_SUITE_P(Orders, HandsTest, ::testing::ValuesIn(HandCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TWearCase {
    const char* Name;
    int32_t Type;
    std::vector<bool> Worn; // magical or not, one per item worn of that type
    bool Magical;
    const char* Refusal;
};

// For rings only magical ones fill the limit of two, but once it is reached a plain ring is
// refused as well. For armour the text follows the piece already worn: a plain robe over a magical
// one still gets the "magical" wording. Nine Ioun stones leave room for a tenth, and ten do not.
const TWearCase WearCases[] = {
    {"SecondMagicRing", 9, {true}, true, ""},
    {"ThirdMagicRing", 9, {true, true}, true, "You can't wear any more magical rings."},
    {"PlainRingsWithoutLimit", 9, {true, false, false, false}, false, ""},
    {"PlainRingAfterTwoMagic", 9, {true, true}, false, "You can't wear any more magical rings."},
    {"SecondArmourAfterPlain", 1, {false}, false, "You can't wear any more robes or armors."},
    {"SecondArmourAfterMagic", 1, {true}, false, "You can't wear any more magical robes or armors."},
    {"AdventuringGear", 11, {}, false, "You can't wear that!"},
    {"OthersWithoutLimit", 16, {false, true, true}, true, ""},
    {"TenthIounStone", 18, std::vector<bool>(9, false), false, ""},
    {"EleventhIounStone", 18, std::vector<bool>(10, false), false, "You can't wear any more Ioun stones."},
    {"SecondBelt", 6, {false}, false, ""},
};

class WearTest : public ::testing::TestWithParam<TWearCase> {};

TEST_P(WearTest, Limits) {
    const TWearCase& c = GetParam();
    TItemList gear, inventory;
    for (bool magical : c.Worn)
        AddItem(gear, "Worn", 1, c.Type)->SetMagical(magical);
    // A magical item of a different type is always worn too. If limits were counted over all gear,
    // it would use up a place and change the results.
    AddItem(gear, "Other kind", 1, c.Type == 9 ? 10 : 9)->SetMagical(true);
    TDNDItem* item = AddItem(inventory, "New", 1, c.Type);
    item->SetMagical(c.Magical);
    EXPECT_EQ(WearRefusal(gear, *item), c.Refusal);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WearTest, ::testing::ValuesIn(WearCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class SummaryTest : public ::testing::Test {
protected:
    // The categories 0, 1 and 2 appear in the summaries as Simple, Martial and Exotic. The race
    // must exist in the world before the character can be given it.
    SummaryTest() {
        AddRace(world, "Human");
        world.FindOrCreateWeapon("Longsword")->Category = 1;
        world.FindOrCreateWeapon("Quarterstaff")->Category = 0;
        world.FindOrCreateWeapon("Gnome hooked hammer")->Category = 2;
        c.Reset();
        c.SetRace(world.FindRace("Human"));
    }
    // Declared before the character, which is constructed with it and must be destroyed first.
    TWorld world;
    TCharacter c{world};
    TItemList items;
};

TEST_F(SummaryTest, WeaponLines) {
    TDNDItem* sword = Weapon(items, "Longsword", 1, 8);
    // No size is named, because the weapon is Medium.
    EXPECT_EQ(WeaponSummary(c, world, *sword), "1d8, 19-20x2, Martial");
    sword->Enchantment = 3; // +2
    sword->CriticalRange = 20;
    ScaleWeapon(*sword, 3);
    // With a threat range of 20 only the multiplier is shown. Small turns 1d8 into 1d6, and the
    // size is added at the end.
    EXPECT_EQ(WeaponSummary(c, world, *sword), "1d6+2, x2, Martial, Small");

    TDNDItem* hammer = Weapon(items, "Gnome hooked hammer", 1, 6, TDNDItem::DoubleWeapon);
    hammer->SecondaryDamageDice = 1;
    hammer->SecondaryDamageDie = 4;
    hammer->SecondaryCritMultiplier = 4;
    hammer->CritMultiplier = 3;
    hammer->CriticalRange = 20;
    // Each end shows its own dice followed by its own critical, and the category appears once for
    // the whole weapon.
    EXPECT_EQ(WeaponSummary(c, world, *hammer), "1d6, x3, 1d4, x4, Exotic");

    // A 1d2 weapon at Tiny has no dice: the line starts with its category.
    TDNDItem* staff = Weapon(items, "Quarterstaff", 1, 2);
    ScaleWeapon(*staff, 2);
    EXPECT_EQ(WeaponSummary(c, world, *staff), "Simple, Tiny");
    // Without dice it stays without at any size, and an unknown weapon has no category.
    staff->WeaponProficiency = "Unknown";
    // Scaling back to Medium does not bring the 1d2 back. With no dice, no category and no size to
    // name, the line is empty.
    ScaleWeapon(*staff, 4);
    EXPECT_EQ(WeaponSummary(c, world, *staff), "");
}

TEST_F(SummaryTest, ArmourAndShieldLines) {
    TDNDItem* plate = AddItem(items, "Full plate", 50, 1);
    plate->ArmorFeat = "Armor Proficiency (Heavy)";
    // The first argument selects the kind of bonus: 0 is used for armour here and 1 for the shield
    // below.
    plate->OtherPoints.SetNonStackingAC(0, 8);
    EXPECT_EQ(ArmorSummary(*plate), "8 ac,  (heavy)");
    plate->ArmorFeat = "Heavy";
    EXPECT_EQ(ArmorSummary(*plate), "8 ac, heavy");
    TDNDItem* shield = AddItem(items, "Heavy shield", 15, 1);
    shield->Flags = TDNDItem::ShieldFlag;
    shield->ArmorFeat = "Shield Proficiency";
    shield->OtherPoints.SetNonStackingAC(1, 2);
    // A shield shows only its armour class; its proficiency feat adds no text.
    EXPECT_EQ(ArmorSummary(*shield), "2 ac");
    EXPECT_EQ(ArmorSummary(*AddItem(items, "Rope", 10, 11)), "");
}

// The list order decides the hands: the first weapon is the main hand and the next one the
// offhand. The buckler stands in front of both to show that a shield does not take the main hand's
// place.
TEST(ShopTest, HandTexts) {
    TItemList kit;
    AddItem(kit, "Buckler", 5, 1)->Flags = TDNDItem::ShieldFlag;
    TDNDItem* main = Weapon(kit, "Longsword", 1, 8);
    TDNDItem* off = Weapon(kit, "Short sword", 1, 6, TDNDItem::LightWeapon);
    EXPECT_EQ(HandText(kit, *main), "Main hand");
    EXPECT_EQ(HandText(kit, *off), "Offhand");
    main->SetWieldedTwoHanded(true);
    EXPECT_EQ(HandText(kit, *main), "Both hands");
    // The weapon is still held in both hands. Being a double weapon now changes the text, since
    // each end counts as a weapon of its own.
    main->Flags |= TDNDItem::DoubleWeapon;
    EXPECT_EQ(HandText(kit, *main), "Dual wield");
}

} // namespace
