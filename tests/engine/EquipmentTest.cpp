// Tests of the character engine: equipment and money.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Character.h"
#include "model/Feats.h"
#include "model/Random.h"
#include "model/Weapons.h"
#include "support/Campaign.h"

using namespace testcampaign;

namespace {
constexpr int32_t Light = TDNDItem::LightWeapon;
constexpr int32_t TwoHanded = TDNDItem::TwoHandedWeapon;
// This flag describes how the weapon is held at the moment, while TwoHandedWeapon describes its
// kind. A greatsword without it is not treated as a two-handed wield.
constexpr int32_t BothHands = TDNDItem::WieldedTwoHanded;
constexpr int32_t Double = TDNDItem::DoubleWeapon;
constexpr int32_t Ranged = TDNDItem::RangeWeapon;
// A thrown weapon carries the range bit too, so a check of that bit alone does not tell it from a
// bow.
constexpr int32_t Thrown = TDNDItem::ThrownWeapon | TDNDItem::RangeWeapon;
constexpr int32_t Finesse = TDNDItem::FinesseFlag;

// A human fighter of level 1 with Str and Dex 10.
class EquipFixture : public ::testing::Test {
protected:
    EquipFixture() {
        human = AddRace(world, "Human");
        fighter = AddClass(world, "Fighter", 10, Bab::Full, GoodFort, 2);
        // Reset clears race and classes, so it has to run before they are set.
        c.Reset();
        c.SetRace(human);
        fighterEntry = c.AddClass(fighter);
    }

    // A weapon of that type (its name too), which the fighter is proficient with unless told otherwise.
    TDNDItem* Weapon(TItemList& list, const std::string& type, int32_t flags = 0, int32_t die = 8,
                     bool proficient = true) {
        auto* item = new TDNDItem();
        item->SetName(type);
        item->WeaponProficiency = type;
        item->Flags = flags;
        item->DamageDice = 1;
        item->DamageDie = die;
        item->CritMultiplier = 2;
        item->CriticalRange = 20;
        list.Add(item);
        // The proficiency is granted through the fighter class in the world, not through the
        // character. It therefore survives c.Reset() and works again as soon as the fighter is
        // added. Tests that repeat a weapon type rely on AddUnique.
        if (proficient) fighter->AutomaticWeapons.AddUnique(world.FindOrCreateWeapon(type));
        return item;
    }

    // Makes an item that is not a weapon. Type 1 stands for armour here, and a shield is type 1
    // together with ShieldFlag.
    TDNDItem* Gear(TItemList& list, const std::string& name, int32_t type, int32_t flags = 0) {
        auto* item = new TDNDItem();
        item->SetName(name);
        item->ItemType = type;
        item->Flags = flags;
        list.Add(item);
        return item;
    }

    TTrainedFeat* Learn(const std::string& feat, const std::string& parameter = "") {
        // The constructor puts the new feat into the list it is given, so adding it again would
        // enter it twice. The parameter is set afterwards and names the weapon type for feats that
        // need one.
        auto* trained = new TTrainedFeat(world.FindOrCreateFeat(feat), &c.Feats);
        trained->Parameter = parameter;
        return trained;
    }

    // Ability 0 is Strength and 1 is Dexterity. These are base values, so the attack and damage
    // texts follow only after Recalculate.
    void Scores(int32_t str, int32_t dex) {
        c.BaseValues.Abilities.SetBase(0, str);
        c.BaseValues.Abilities.SetBase(1, dex);
    }

    TWorld world;
    TCharacter c{world};
    TBaseRace* human;
    TBaseClass* fighter;
    // Valid until the character is reset. Tests that call c.Reset() add the fighter again and must
    // not use this pointer afterwards.
    TTrainedClass* fighterEntry;
};

// ---- Starting money

class MoneyTest : public EquipFixture {
protected:
    MoneyTest() {
        // 5d4 times 10 gives 50 to 200 gold in steps of 10, which are the limits the roll test
        // checks.
        fighter->GoldDice = 5;
        fighter->GoldDieSize = 4;
        fighter->GoldMultiplier = 10;
    }
};

TEST_F(MoneyTest, LevelsTwoToFortyGetTheTableGold) {
    struct Case {
        int32_t level, gold;
    } cases[] = {{2, 900}, {5, 9000}, {11, 66000}, {20, 760000}, {21, 975000}, {40, 13600000}};
    for (const Case& k : cases) {
        // The race's level counter reaches levels the class tables cannot.
        human->OtherPoints.SetCharacterLevel(k.level - 1);
        // The other coins start at 7 to show that a roll replaces the whole purse and does not
        // only set the gold.
        c.Money.Platinum = c.Money.Silver = c.Money.Copper = 7;
        c.RollStartingGold();
        EXPECT_EQ(c.Money.Gold, k.gold) << "level " << k.level;
        EXPECT_EQ(c.Money.Platinum + c.Money.Silver + c.Money.Copper, 0) << "level " << k.level;
    }
}

TEST_F(MoneyTest, LevelFiveGetsExactlyNineThousandOnEveryRecalculation) {
    fighterEntry->SetLevel(5);
    c.Recalculate();
    EXPECT_EQ(c.Money.Gold, 9000);
    // While nothing has been bought, the money is set anew on each recalculation, so the 12 is
    // lost. The unarmed strike that Recalculate puts into the inventory does not count as bought.
    c.Money.Gold = 12;
    c.Recalculate();
    EXPECT_EQ(c.Money.Gold, 9000);
}

TEST_F(MoneyTest, LevelOneRollsTheFirstClassDiceOnEveryRecalculation) {
    // A fixed seed makes the rolls repeatable. There are 16 possible amounts, so more than three
    // different ones in 60 rounds show that the dice are rolled again each time.
    Random::Seed(1234);
    std::set<int32_t> seen;
    for (int i = 0; i < 60; ++i) {
        c.Recalculate();
        ASSERT_GE(c.Money.Gold, 50);
        ASSERT_LE(c.Money.Gold, 200);
        ASSERT_EQ(c.Money.Gold % 10, 0);
        seen.insert(c.Money.Gold);
    }
    EXPECT_GT(seen.size(), 3u);

    // Beyond the table the first class's dice count too, not the second's.
    TBaseClass* wizard = AddClass(world, "Wizard", 4, Bab::Half, GoodWill, 2);
    // One die with one side times 1 always gives 1 gold. That is outside 50 to 200, so using the
    // second class by mistake would fail at once.
    wizard->GoldDice = 1;
    wizard->GoldDieSize = 1;
    wizard->GoldMultiplier = 1;
    c.AddClass(wizard);
    // 39 from the race and one level in each of two classes make 41, one past the end of the gold
    // table, where the dice are used again.
    human->OtherPoints.SetCharacterLevel(39);
    ASSERT_EQ(c.CharacterLevel(), 41);
    for (int i = 0; i < 20; ++i) {
        c.RollStartingGold();
        ASSERT_GE(c.Money.Gold, 50);
        ASSERT_LE(c.Money.Gold, 200);
    }
}

TEST_F(MoneyTest, ThePurchaseOfAnyItemKeepsTheMoney) {
    fighterEntry->SetLevel(5);
    const std::vector<std::pair<const char*, TItemList*>> places = {
        {"inventory", &c.Inventory},
        {"worn gear", &c.EquippedGear},
        {"primary kit", &c.CombatKits[0]},
        {"last kit", &c.CombatKits[10]},
    };
    for (const auto& [where, list] : places) {
        c.Recalculate();
        ASSERT_EQ(c.Money.Gold, 9000) << where;
        Gear(*list, "Rope", 11);
        c.Money.Gold = 15;
        c.Recalculate();
        EXPECT_EQ(c.Money.Gold, 15) << where;
        // The item must be removed again, or the next round would not get its 9000 gold. It was
        // added at the end, behind the unarmed strike if the list is the inventory.
        list->Delete(list->Count() - 1);
    }
}

TEST_F(MoneyTest, NoClassNoStartingMoney) {
    c.Reset();
    // Without a class there are neither dice nor a level for the table, so the money the player
    // entered must stay.
    c.Money.Gold = 15;
    c.Recalculate();
    EXPECT_EQ(c.Money.Gold, 15);
}

// ---- Worn armour

TEST_F(EquipFixture, WornArmorIsTheFirstArmourThatIsNotAShield) {
    // The ring is not of type 1 and the tower shield carries the shield flag, so both are passed
    // over although they come first. Of the two armours left, the earlier one wins.
    Gear(c.EquippedGear, "Ring of Protection", 9);
    Gear(c.EquippedGear, "Tower Shield", 1, TDNDItem::ShieldFlag);
    TDNDItem* shirt = Gear(c.EquippedGear, "Chain Shirt", 1);
    Gear(c.EquippedGear, "Breastplate", 1);
    EXPECT_EQ(c.WornArmor(), shirt);
}

TEST_F(EquipFixture, AdamantineArmourGivesDamageReductionByArmourGroup) {
    struct Case {
        const char* feat;
        int32_t material;
        int32_t flags;
        const char* reduction;
    } cases[] = {
        {"Armor Proficiency (Light)", 2, 0, "1/--"},
        {"", 2, 0, "1/--"},
        {"armor proficiency (MEDIUM)", 2, 0, "2/--"},
        {"Armor Proficiency (Heavy)", 2, 0, "3/--"},
        {"Armor Proficiency (Heavy)", 6, 0, ""},                    // mithral
        {"Armor Proficiency (Heavy)", 2, TDNDItem::ShieldFlag, ""}, // a shield is not worn armour
    };
    for (const Case& k : cases) {
        c.EquippedGear.Clear();
        TDNDItem* armor = Gear(c.EquippedGear, "Full Plate", 1, k.flags);
        armor->ArmorFeat = k.feat;
        armor->Material = k.material;
        c.Recalculate();
        EXPECT_EQ(c.OtherPoints.DamageReductionText(), k.reduction) << k.feat << " material " << k.material;
    }
}

// ---- Weapons in the hands of a kit

class KitTest : public EquipFixture {};

TEST_F(KitTest, HandsCountTheWeaponsInOrder) {
    // Hand 0 is the first weapon of the kit and hand 1 the second. Shields and other gear are not
    // counted, so the buckler and the torch do not shift the hands.
    Gear(c.CombatKits[3], "Buckler", 1, TDNDItem::ShieldFlag);
    TDNDItem* sword = Weapon(c.CombatKits[3], "Longsword");
    Gear(c.CombatKits[3], "Torch", 11);
    TDNDItem* dagger = Weapon(c.CombatKits[3], "Dagger", Light, 4);
    TDNDItem* club = Weapon(c.CombatKits[0], "Club");

    EXPECT_EQ(c.CombatKitWeapon(0, 3), sword);
    EXPECT_EQ(c.CombatKitWeapon(1, 3), dagger);
    EXPECT_EQ(c.CombatKitWeapon(2, 3), nullptr);
    // A negative kit number reads kit 0. A hand without a weapon and an empty kit both give null.
    EXPECT_EQ(c.CombatKitWeapon(0, -4), club);
    EXPECT_EQ(c.CombatKitWeapon(1, 0), nullptr);
    EXPECT_EQ(c.CombatKitWeapon(0, 7), nullptr);
    EXPECT_FALSE(c.LastWeaponBothHands);
}

TEST_F(KitTest, DoubleWeaponInBothHandsIsItsOwnOffHand) {
    TDNDItem* staff = Weapon(c.CombatKits[0], "Quarterstaff", Double | TwoHanded | BothHands, 6);
    staff->SecondaryDamageDice = 2;
    staff->SecondaryDamageDie = 4;
    staff->SecondaryCritMultiplier = 3;
    c.Recalculate();

    EXPECT_EQ(c.CombatKitWeapon(0, 0), staff);
    EXPECT_FALSE(c.LastWeaponBothHands);
    EXPECT_EQ(c.CombatKitWeapon(1, 0), staff);
    // The flag belongs to the latest lookup only. It tells the caller that the returned item is
    // the second head, so it has to be read before the next call.
    EXPECT_TRUE(c.LastWeaponBothHands);
    EXPECT_EQ(c.WeaponDamageText(0, 0), "1d6");
    EXPECT_EQ(c.WeaponCriticalText(0, 0), "20/x2");
    // Hand 1 uses the secondary dice and multiplier of the same item: 2d4 and x3 against 1d6 and
    // x2 for the main head.
    EXPECT_EQ(c.WeaponDamageText(1, 0), "2d4");
    EXPECT_EQ(c.WeaponCriticalText(1, 0), "20/x3");
    EXPECT_EQ(c.CombatKitWeapon(0, 0), staff);
    EXPECT_FALSE(c.LastWeaponBothHands) << "every lookup clears the flag first";

    // Held in one hand, or not the kit's very first item: no second head.
    staff->SetWieldedTwoHanded(false);
    EXPECT_EQ(c.CombatKitWeapon(1, 0), nullptr);
    staff->SetWieldedTwoHanded(true);
    c.CombatKits[0].Insert(0, new TDNDItem()); // a shield before it
    c.CombatKits[0][0]->ItemType = 1;
    EXPECT_EQ(c.CombatKitWeapon(1, 0), nullptr);
}

TEST_F(KitTest, UnarmedStrikeIsOneSharedItemRefreshedOnEveryCall) {
    c.Recalculate();
    // Hand -1 asks for the unarmed strike. This item is separate from the one in the inventory.
    TDNDItem* strike = c.CombatKitWeapon(-1, 0);
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->GetName(), "Strike, unarmed");
    EXPECT_EQ(strike->WeaponProficiency, "Strike, unarmed");
    EXPECT_EQ(strike->Flags, TDNDItem::UseUnarmedAttack);
    EXPECT_EQ(strike->ItemSize, 4);
    EXPECT_EQ(c.WeaponDamageText(-1, 0), "1d3");
    EXPECT_EQ(c.WeaponCriticalText(-1, 0), "20/x2");
    EXPECT_EQ(c.Inventory.IndexOf(strike), -1);

    c.SetRace(AddRace(world, "Halfling", 3));
    c.Recalculate();
    // The kit number makes no difference for the strike, and the pointer stays the same while its
    // values change. Code that keeps the pointer sees the new size and damage, here 1d2 in place
    // of 1d3.
    EXPECT_EQ(c.CombatKitWeapon(-1, 5), strike);
    EXPECT_EQ(strike->ItemSize, 3);
    EXPECT_EQ(c.WeaponDamageText(-1, 0), "1d2");
}

TEST_F(KitTest, TwoWeaponsAndTwoHandedWields) {
    struct W {
        const char* type;
        int32_t flags;
        int32_t itemType = 0;
    };
    // A double weapon held in both hands counts as two weapons and therefore not as a two-handed
    // wield. The shield in front of the staff does not matter here, although CombatKitWeapon finds
    // the second head only when the staff is the first item. Ranged weapons and other gear never
    // count as two-handed wields.
    struct Case {
        const char* label;
        std::vector<W> kit;
        bool twoWeapons, twoHanded;
    } cases[] = {
        {"empty", {}, false, false},
        {"one sword", {{"Longsword", 0}}, false, false},
        {"sword and shield", {{"Longsword", 0}, {"Shield", 0, 1}}, false, false},
        {"sword and dagger", {{"Longsword", 0}, {"Dagger", Light}}, true, false},
        {"greatsword in both hands", {{"Greatsword", TwoHanded | BothHands}}, false, true},
        {"greatsword not yet in both hands", {{"Greatsword", TwoHanded}}, false, false},
        {"double weapon in both hands",
         {{"Shield", 0, 1}, {"Quarterstaff", Double | BothHands}},
         true,
         false},
        {"double weapon in one hand", {{"Quarterstaff", Double}}, false, false},
        {"javelin in both hands", {{"Javelin", Thrown | BothHands}}, false, false},
        {"something else held in both hands", {{"Ladder", BothHands, 11}}, false, false},
    };
    for (const Case& k : cases) {
        c.CombatKits[2].Clear();
        // Weapon creates each entry and the item type is overwritten afterwards, so the shield and
        // the ladder carry weapon data but must still be skipped because of their type.
        for (const W& w : k.kit)
            Weapon(c.CombatKits[2], w.type, w.flags)->ItemType = w.itemType;
        EXPECT_EQ(c.KitWieldsTwoWeapons(2), k.twoWeapons) << k.label;
        EXPECT_EQ(c.KitHasTwoHandedWield(2), k.twoHanded) << k.label;
    }
}

TEST_F(KitTest, TwoWeaponPenaltiesDependOnTheFeatAndTheOffHand) {
    world.FindOrCreateFeat("Two-Weapon Fighting");
    // The penalties start at -6 and -10. A light off-hand weapon improves both by 2, the feat
    // improves them by 2 and 6. Both together give -6 + 2 + 2 = -2 and -10 + 2 + 6 = -2.
    struct Case {
        int32_t offHandFlags;
        bool feat;
        int32_t main, off;
    } cases[] = {
        {Light, true, -2, -2},
        {Light, false, -4, -8},
        {0, true, -4, -4},
        {0, false, -6, -10},
    };
    for (const Case& k : cases) {
        // Reset removes the feat and the kit of the previous case; race and class then have to be
        // set again.
        c.Reset();
        c.SetRace(human);
        c.AddClass(fighter);
        if (k.feat) Learn("Two-Weapon Fighting");
        Weapon(c.CombatKits[1], "Longsword");
        Weapon(c.CombatKits[1], "Short sword", k.offHandFlags, 6);
        c.Recalculate();
        EXPECT_EQ(c.OffHandIsLight(1), k.offHandFlags == Light);
        EXPECT_EQ(c.MainHandPenalty(1), k.main) << "feat " << k.feat << " flags " << k.offHandFlags;
        EXPECT_EQ(c.OffHandPenalty(1), k.off) << "feat " << k.feat << " flags " << k.offHandFlags;
    }
    EXPECT_TRUE(c.OffHandIsLight(9)) << "no off-hand weapon";

    // A double weapon as two weapons: its other end is a light off-hand weapon (the last case
    // left the character without the feat).
    c.CombatKits[1].Clear();
    Weapon(c.CombatKits[1], "Quarterstaff", Double | TwoHanded | BothHands, 6);
    c.Recalculate();
    EXPECT_TRUE(c.OffHandIsLight(1));
    // No feat but a light off hand: -6 + 2 = -4 and -10 + 2 = -8.
    EXPECT_EQ(c.MainHandPenalty(1), -4);
    EXPECT_EQ(c.OffHandPenalty(1), -8);
}

TEST_F(KitTest, OnlyTheFirstTwoWeaponFightingFeatWithoutParameterCounts) {
    world.FindOrCreateFeat("Two-Weapon Fighting");
    world.FindOrCreateFeat("Two-Weapon Fighting (Ranger)");
    world.FindOrCreateFeat("Improved Two-Weapon Fighting");
    Learn("Two-Weapon Fighting (Ranger)");
    Learn("Two-Weapon Fighting", "Longsword"); // only without a parameter
    Learn("Improved Two-Weapon Fighting", "Longsword");
    EXPECT_FALSE(c.HasTwoWeaponFighting());
    EXPECT_FALSE(c.HasImprovedTwoWeaponFighting());
    Learn("Two-Weapon Fighting");
    EXPECT_TRUE(c.HasTwoWeaponFighting());

    // Granted feats do not count: only chosen and class bonus feats do.
    fighter->AutomaticFeats.AddFeat(world.FindOrCreateFeat("Improved Two-Weapon Fighting"));
    c.Recalculate();
    EXPECT_FALSE(c.HasImprovedTwoWeaponFighting());
    auto* bonus =
        new TTrainedFeat(world.FindOrCreateFeat("Improved Two-Weapon Fighting"), &fighterEntry->BonusFeats);
    (void)bonus;
    // The class bonus feat is found at once without a recalculation, because the check reads the
    // feat lists themselves.
    EXPECT_TRUE(c.HasImprovedTwoWeaponFighting());
}

// ---- Attack and damage

class WeaponTest : public EquipFixture {};

TEST_F(WeaponTest, EnchantmentAddsToAttackAndDamage) {
    fighterEntry->SetLevel(6); // base attacks 6/1
    Scores(14, 10);
    TDNDItem* sword = Weapon(c.CombatKits[0], "Longsword");
    // An enchantment of 1 is masterwork and adds 1 to the attack only. From 2 upwards the bonus is
    // one less than the number and goes to both: 4 means +3, so 6 + 2 + 3 = 11 to hit and 2 + 3 =
    // 5 on damage.
    struct Case {
        int32_t enchantment;
        const char* attack;
        const char* damage;
    } cases[] = {
        {0, "8/3", "1d8+2"}, {1, "9/4", "1d8+2"}, // masterwork: attack only
        {2, "9/4", "1d8+3"}, {3, "10/5", "1d8+4"}, {4, "11/6", "1d8+5"}, {6, "13/8", "1d8+7"},
    };
    for (const Case& k : cases) {
        sword->Enchantment = k.enchantment;
        c.Recalculate();
        EXPECT_EQ(c.WeaponAttackText(0, 0), k.attack) << "enchantment " << k.enchantment;
        EXPECT_EQ(c.WeaponDamageText(0, 0), k.damage) << "enchantment " << k.enchantment;
    }
}

TEST_F(WeaponTest, AbilityAndEnhancementFollowTheKindOfWeapon) {
    // This entry changes none of the results below. The thrown weapon gets 1 + 3 + 20 = 24 to hit
    // and 1 + 100 on damage.
    human->OtherPoints.AddSpecial("ENHANCEMENT|THROWINGBONUS|2");
    for (int32_t kind = 0; kind < 3; ++kind) {
        // Each kind gets its own tens and hundreds, so the expected numbers show which bonus was
        // used. A thrown weapon takes the ranged bonus to hit and the melee bonus on damage.
        human->OtherPoints.SetAttackEnhancement(kind, 10 * (kind + 1)); // melee 10, ranged 20, unarmed 30
        human->OtherPoints.SetDamageEnhancement(kind, 100 * (kind + 1));
    }
    world.FindOrCreateFeat("Weapon Finesse");
    // Without this grant the unarmed case would also carry the penalty for missing proficiency and
    // would not reach 1 + 1 + 30 = 32.
    fighter->AutomaticWeapons.AddUnique(world.FindOrCreateWeapon("Strike, unarmed"));
    // Weapon Finesse needs both the feat and a light or finesse weapon, and it uses the better of
    // Strength and Dexterity. It changes only the attack: with Dexterity 16 the sword gets 1 + 3 +
    // 10 = 14, while damage keeps Strength +1.
    struct Case {
        const char* label;
        int32_t flags, str, dex;
        bool finesseFeat;
        int32_t hand;
        const char* attack;
        const char* damage;
    } cases[] = {
        // base attack 1; Str 12 gives +1, Dex 16 +3
        {"sword", 0, 12, 16, true, 0, "12", "1d8+101"},
        {"finesse weapon without the feat", Finesse, 12, 16, false, 0, "12", "1d8+101"},
        {"finesse weapon", Finesse, 12, 16, true, 0, "14", "1d8+101"},
        {"light weapon", Light, 12, 16, true, 0, "14", "1d8+101"},
        {"finesse when Str is higher", Light, 16, 12, true, 0, "14", "1d8+103"},
        {"bow", Ranged, 16, 12, false, 0, "22", "1d8+200"},
        {"thrown", Thrown, 12, 16, false, 0, "24", "1d8+101"},
        {"unarmed", 0, 12, 16, false, -1, "32", "1d3+301"},
    };
    for (const Case& k : cases) {
        c.Reset();
        c.SetRace(human);
        c.AddClass(fighter);
        Scores(k.str, k.dex);
        if (k.finesseFeat) Learn("Weapon Finesse");
        Weapon(c.CombatKits[0], k.label, k.flags);
        c.Recalculate();
        EXPECT_EQ(c.WeaponAttackText(k.hand, 0), k.attack) << k.label;
        EXPECT_EQ(c.WeaponDamageText(k.hand, 0), k.damage) << k.label;
    }
}

TEST_F(WeaponTest, SizeAndMissingProficiencyChangeTheAttack) {
    Weapon(c.CombatKits[0], "Longsword");
    Weapon(c.CombatKits[1], "Spiked chain", 0, 4, false);
    c.Recalculate();
    EXPECT_EQ(c.WeaponAttackText(0, 0), "1");
    // Missing proficiency costs 4, so base attack 1 becomes -3. The size changes below work from
    // the proficient 1: Small adds 1 and Large takes 1 away.
    EXPECT_EQ(c.WeaponAttackText(0, 1), "-3");
    c.SetRace(AddRace(world, "Gnome", 3));
    c.Recalculate();
    EXPECT_EQ(c.WeaponAttackText(0, 0), "2");
    c.SetRace(AddRace(world, "Ogre", 5));
    c.Recalculate();
    EXPECT_EQ(c.WeaponAttackText(0, 0), "0");
}

TEST_F(WeaponTest, OffHandAttacksFollowTheTwoWeaponFeats) {
    fighterEntry->SetLevel(11); // base attacks 11/6/1
    for (const char* feat :
         {"Two-Weapon Fighting", "Improved Two-Weapon Fighting", "Greater Two-Weapon Fighting"})
        world.FindOrCreateFeat(feat);
    Weapon(c.CombatKits[0], "Longsword");
    Weapon(c.CombatKits[0], "Dagger", Light, 4);
    c.Recalculate();
    // The light off hand without the feat costs 4 and 8: 11 - 4 = 7 and 11 - 8 = 3. An attack
    // whose total falls below 0 is still listed, because only a negative base attack means that it
    // is absent.
    EXPECT_EQ(c.WeaponAttackText(0, 0), "7/2/-3");
    EXPECT_EQ(c.WeaponAttackText(1, 0), "3");

    // Improved gives the off hand a second attack and Greater a third, even without Improved.
    // Neither lowers the penalties: with Improved alone they stay at -4 and -8, and the off hand
    // has 3/-2.
    struct Case {
        std::vector<const char*> feats;
        const char* main;
        const char* off;
    } cases[] = {
        {{"Two-Weapon Fighting"}, "9/4/-1", "9"},
        {{"Two-Weapon Fighting", "Improved Two-Weapon Fighting"}, "9/4/-1", "9/4"},
        {{"Two-Weapon Fighting", "Greater Two-Weapon Fighting"}, "9/4/-1", "9/4/-1"},
        {{"Improved Two-Weapon Fighting"}, "7/2/-3", "3/-2"},
    };
    for (const Case& k : cases) {
        c.Feats.Clear();
        for (const char* feat : k.feats)
            Learn(feat);
        c.Recalculate();
        EXPECT_EQ(c.WeaponAttackText(0, 0), k.main) << k.feats.size() << " " << k.feats.back();
        EXPECT_EQ(c.WeaponAttackText(1, 0), k.off) << k.feats.size() << " " << k.feats.back();
    }

    // One weapon: every base attack, no penalty.
    c.CombatKits[0].Delete(1);
    EXPECT_EQ(c.WeaponAttackText(0, 0), "11/6/1");
}

TEST_F(WeaponTest, AbsentFirstAttackLeavesALeadingSlash) {
    fighterEntry->SetLevel(6);
    Weapon(c.CombatKits[0], "Longsword");
    c.Recalculate();
    // This has to follow the recalculation, which would fill the entry again. The text then keeps
    // the slash of the second attack, as the base attack text does.
    c.OtherPoints.SetToHit(0, -1);
    EXPECT_EQ(c.WeaponAttackText(0, 0), "/1");
}

TEST_F(WeaponTest, StrengthOnDamage) {
    struct W {
        const char* type;
        int32_t flags;
        int32_t die;
        int32_t rating = 0;
    };
    // With Strength 16 a two-handed wield gives 3 x 1.5 = 4.5, cut to 4, and an off hand 3 / 2 =
    // 1. A penalty is never scaled, so -1 stays -1. A composite bow adds at most its rating, a
    // plain bow adds no bonus but keeps a penalty, and thrown weapons get the normal bonus even in
    // both hands.
    struct Case {
        const char* label;
        std::vector<W> kit;
        int32_t str, hand;
        const char* damage;
    } cases[] = {
        {"one-handed", {{"Longsword", 0, 8}}, 16, 0, "1d8+3"},
        {"two-handed", {{"Greatsword", TwoHanded | BothHands, 12}}, 16, 0, "1d12+4"},
        {"two-handed, weak", {{"Greatsword", TwoHanded | BothHands, 12}}, 8, 0, "1d12-1"},
        {"main hand of two", {{"Longsword", 0, 8}, {"Dagger", Light, 4}}, 16, 0, "1d8+3"},
        {"off hand of two", {{"Longsword", 0, 8}, {"Dagger", Light, 4}}, 16, 1, "1d4+1"},
        {"off hand of two, weak", {{"Longsword", 0, 8}, {"Dagger", Light, 4}}, 8, 1, "1d4-1"},
        {"unarmed beside a two-handed wield", {{"Greatsword", TwoHanded | BothHands, 12}}, 16, -1, "1d3+3"},
        {"composite bow above its rating", {{"Composite longbow", Ranged, 8, 2}}, 18, 0, "1d8+2"},
        {"composite bow below its rating", {{"Composite longbow", Ranged, 8, 2}}, 12, 0, "1d8+1"},
        {"composite bow, weak", {{"Composite longbow", Ranged, 8, 2}}, 8, 0, "1d8-1"},
        {"plain bow", {{"Longbow", Ranged, 8}}, 18, 0, "1d8"},
        {"plain bow, weak", {{"Longbow", Ranged, 8}}, 8, 0, "1d8-1"},
        {"thrown", {{"Dagger", Thrown | Light, 4}}, 16, 0, "1d4+3"},
        {"thrown in both hands", {{"Javelin", Thrown | BothHands, 6}}, 16, 0, "1d6+3"},
        {"no strength effects", {{"Sap", TDNDItem::NoStrengthEffects, 6}}, 16, 0, "1d6"},
    };
    for (const Case& k : cases) {
        c.CombatKits[0].Clear();
        for (const W& w : k.kit)
            Weapon(c.CombatKits[0], w.type, w.flags, w.die)->MaxCompositeBonus = w.rating;
        Scores(k.str, 10);
        c.Recalculate();
        EXPECT_EQ(c.WeaponDamageText(k.hand, 0), k.damage) << k.label;
    }
}

TEST_F(WeaponTest, FocusAndSpecializationNeedTheWeaponTypeAsParameter) {
    for (const char* feat : {"Weapon Focus", "Greater Weapon Focus", "Weapon Specialization (Fighter)",
                             "Greater Weapon Specialization"})
        Learn(feat, "Longsword");
    // A focus on another weapon type must not add to the sword or the axe.
    Learn("Weapon Focus", "Dagger");
    TDNDItem* sword = Weapon(c.CombatKits[0], "Longsword");
    sword->SetName("Sword of Kas"); // the weapon type decides, not the item's name
    TDNDItem* axe = Weapon(c.CombatKits[1], "Battleaxe");
    c.Recalculate();

    EXPECT_TRUE(c.HasWeaponFocus(sword));
    EXPECT_TRUE(c.HasGreaterWeaponFocus(sword));
    EXPECT_TRUE(c.HasWeaponSpecialization(sword));
    EXPECT_TRUE(c.HasGreaterWeaponSpecialization(sword));
    // Base attack 1 plus 1 for each focus feat makes 3. Each specialization adds 2, so damage is
    // 1d8+4.
    EXPECT_EQ(c.WeaponAttackText(0, 0), "3");
    EXPECT_EQ(c.WeaponDamageText(0, 0), "1d8+4");

    EXPECT_FALSE(c.HasWeaponFocus(axe));
    EXPECT_FALSE(c.HasWeaponSpecialization(axe));
    EXPECT_EQ(c.WeaponAttackText(0, 1), "1");
    EXPECT_EQ(c.WeaponDamageText(0, 1), "1d8");
}

TEST_F(WeaponTest, ProficiencyFromRaceWeaponsGrantedWeaponsOrFeats) {
    TBaseRace* elf = AddRace(world, "Elf");
    // For the named race this weapon counts as martial, so an elf with the martial feat can use
    // it. Either condition alone is not enough.
    world.FindOrCreateWeapon("Elven Thinblade")->MartialForRace = "Elf";
    world.FindOrCreateWeapon("LONGSWORD");
    fighter->AutomaticWeapons.AddUnique(world.FindOrCreateWeapon("LONGSWORD"));
    TBaseFeat* martial = world.FindOrCreateFeat("Martial Weapon Proficiency");
    TDNDItem* thinblade = Weapon(c.CombatKits[0], "elven thinblade", 0, 8, false);
    TDNDItem* longsword = Weapon(c.CombatKits[0], "Longsword", 0, 8, false);
    TDNDItem* chain = Weapon(c.CombatKits[0], "Spiked chain", 0, 8, false);
    TDNDItem* whip = Weapon(c.CombatKits[0], "Whip", 0, 8, false);

    c.Recalculate();
    EXPECT_FALSE(c.HasMartialProficiency());
    EXPECT_TRUE(c.IsProficient(longsword)) << "granted weapons match ignoring case";
    EXPECT_FALSE(c.IsProficient(thinblade));

    // A feat granted by the class does count for martial proficiency, unlike for the two-weapon
    // feats, which must be chosen or class bonus feats.
    fighter->AutomaticFeats.AddFeat(martial);
    c.Recalculate();
    EXPECT_TRUE(c.HasMartialProficiency());
    EXPECT_FALSE(c.IsProficient(thinblade)) << "martial for elves only";
    c.SetRace(elf);
    c.Recalculate();
    EXPECT_TRUE(c.IsProficient(thinblade));

    Learn("Exotic Weapon Proficiency", "Spiked chain");
    EXPECT_FALSE(c.IsProficient(chain)) << "the feat name must begin with weapon proficiency";
    Learn("Weapon Proficiency (Exotic)", "Spiked chain");
    EXPECT_TRUE(c.IsProficient(chain));
    EXPECT_FALSE(c.IsProficient(whip));

    new TTrainedFeat(world.FindOrCreateFeat("Power Attack"), &fighterEntry->BonusFeats);
    // The parameter of a class bonus feat enters the list of names even when the feat is Power
    // Attack.
    fighterEntry->BonusFeats.Last()->Parameter = "Axe";
    // The names are sorted and appear in the world's spelling, not the item's. Spiked chain is
    // listed once although two feats name it.
    const std::vector<std::string> names = {"Axe", "Elven Thinblade", "LONGSWORD", "Spiked chain"};
    EXPECT_EQ(c.ProficientWeaponNames(), names);
}

TEST_F(WeaponTest, RaceAndClassEntriesReplaceTheEnchantment) {
    TDNDItem* bow = Weapon(c.CombatKits[0], "Longbow", Ranged);
    bow->Enchantment = 1;
    EXPECT_EQ(c.WeaponRaceClassBonus(bow), 1);
    bow->OtherPoints.AddSpecial("RACIALWEAPONBONUS|Elf|4");
    // The class matches here, but "x" is not a number, so the entry is skipped and the enchantment
    // of 1 stays.
    bow->OtherPoints.AddSpecial("CLASSWEAPONBONUS|Fighter|x");
    EXPECT_EQ(c.WeaponRaceClassBonus(bow), 1) << "other races and non-numbers change nothing";
    bow->OtherPoints.AddSpecial("RACIALWEAPONBONUS|Human|3");
    EXPECT_EQ(c.WeaponRaceClassBonus(bow), 3);

    TBaseClass* ranger = AddClass(world, "Ranger", 8, Bab::Full, GoodFort | GoodRef, 6);
    // A matching entry replaces the value and does not compete with it: 0 wins over 3 because
    // class entries are applied after the race's.
    bow->OtherPoints.AddSpecial("CLASSWEAPONBONUS|Ranger|0");
    c.AddClass(ranger);
    EXPECT_EQ(c.WeaponRaceClassBonus(bow), 0) << "the later class entry decides";
}

TEST_F(WeaponTest, CriticalRangeWeightAndSizeTexts) {
    TDNDItem* rapier = Weapon(c.CombatKits[0], "Rapier", Light);
    rapier->CriticalRange = 18;
    rapier->Weight = 2;
    TDNDItem* bow = Weapon(c.CombatKits[0], "Longbow", Ranged);
    bow->CritMultiplier = 3;
    bow->RangeIncrement = 100;
    // The critical range field is its lowest roll, so 18 prints as "18-20", and 20 prints as a
    // single number. A range increment of 0 prints as "-".
    EXPECT_EQ(c.WeaponCriticalText(0, 0), "18-20/x2");
    EXPECT_EQ(c.WeaponCriticalText(1, 0), "20/x3");
    EXPECT_EQ(c.WeaponRangeText(0, 0), "-");
    EXPECT_EQ(c.WeaponRangeText(1, 0), "100");
    EXPECT_EQ(c.WeaponWeightText(0, 0), "2");

    const char* sizes[] = {"Diminutive", "Fine",     "Tiny", "Small", "Medium-size", "Large", "Huge",
                           "Gargantuan", "Colossal", "",     ""};
    // The names follow the size index from 0 to 8. An index outside that range gives an empty text
    // and must not read beyond the table.
    const int32_t indexes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1};
    for (int i = 0; i < 11; ++i) {
        rapier->ItemSize = indexes[i];
        EXPECT_EQ(c.WeaponSizeText(0, 0), sizes[i]) << "size " << indexes[i];
    }

    // Kit 4 is empty and kit 0 has no third weapon. All six texts must cope with a null weapon and
    // come back empty.
    for (const std::string& text :
         {c.WeaponAttackText(0, 4), c.WeaponDamageText(0, 4), c.WeaponCriticalText(2, 0),
          c.WeaponRangeText(0, 4), c.WeaponWeightText(0, 4), c.WeaponSizeText(0, 4)})
        EXPECT_EQ(text, "");
}
} // namespace
