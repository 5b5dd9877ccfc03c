// Tests of the items model.
#include <climits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "model/Items.h"
#include "model/Weapons.h"
#include "persistence/DNDStream.h"
#include "support/TestSupport.h"

namespace {

// An item with a distinct value in every field of its own.
void FillItem(TDNDItem& item) {
    item.SetName("Dwarven Urgrosh");
    item.SetDescription("double axe-spear");
    item.ImageIndex = 12;
    item.Price = Coins(1, 2, 3, 4);
    item.ItemType = 0;
    item.WearLocation = 5;
    item.Weight = 15;
    item.ItemSize = 4;
    item.WeaponProficiency = "Urgrosh";
    // HasMaterials is left out on purpose: saving has to add it, and the round trip test checks
    // for that.
    item.Flags = TDNDItem::DoubleWeapon | TDNDItem::TwoHandedWeapon;
    item.DamageDice = 1;
    item.DamageDie = 8;
    item.CritMultiplier = 3;
    item.SecondaryDamageDice = 2;
    item.SecondaryDamageDie = 6;
    item.SecondaryCritMultiplier = 4;
    item.CriticalRange = 19;
    item.RangeIncrement = 10;
    item.ArmorFeat = "Shield Proficiency";
    item.MaxDexBonus = 7;
    item.CheckPenalty = -2;
    item.ArcaneSpellFailure = 15;
    item.SpeedPenalty30 = 20;
    item.SpeedPenalty20 = 15;
    item.MaxCompositeBonus = 3;
    item.Enchantment = 2;
    item.Material = 2;
    item.MaterialOtherSide = 6;
}

// Inherited data such as Tag, Extra and OtherPoints, and also SourceIndex, are not compared here;
// the callers check them separately because loading and copying treat them differently. The checks
// do not stop at the first mismatch, so one run shows each differing field.
void ExpectSameOwnFields(const TDNDItem& a, const TDNDItem& b) {
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.GetDescription(), b.GetDescription());
    EXPECT_EQ(a.ImageIndex, b.ImageIndex);
    EXPECT_EQ(CoinText(a.Price), CoinText(b.Price));
    EXPECT_EQ(a.ItemType, b.ItemType);
    EXPECT_EQ(a.WearLocation, b.WearLocation);
    EXPECT_EQ(a.Weight, b.Weight);
    EXPECT_EQ(a.ItemSize, b.ItemSize);
    EXPECT_EQ(a.WeaponProficiency, b.WeaponProficiency);
    EXPECT_EQ(a.Flags, b.Flags);
    EXPECT_EQ(a.DamageDice, b.DamageDice);
    EXPECT_EQ(a.DamageDie, b.DamageDie);
    EXPECT_EQ(a.CritMultiplier, b.CritMultiplier);
    EXPECT_EQ(a.SecondaryDamageDice, b.SecondaryDamageDice);
    EXPECT_EQ(a.SecondaryDamageDie, b.SecondaryDamageDie);
    EXPECT_EQ(a.SecondaryCritMultiplier, b.SecondaryCritMultiplier);
    EXPECT_EQ(a.CriticalRange, b.CriticalRange);
    EXPECT_EQ(a.RangeIncrement, b.RangeIncrement);
    EXPECT_EQ(a.ArmorFeat, b.ArmorFeat);
    EXPECT_EQ(a.MaxDexBonus, b.MaxDexBonus);
    EXPECT_EQ(a.CheckPenalty, b.CheckPenalty);
    EXPECT_EQ(a.ArcaneSpellFailure, b.ArcaneSpellFailure);
    EXPECT_EQ(a.SpeedPenalty30, b.SpeedPenalty30);
    EXPECT_EQ(a.SpeedPenalty20, b.SpeedPenalty20);
    EXPECT_EQ(a.MaxCompositeBonus, b.MaxCompositeBonus);
    EXPECT_EQ(a.Enchantment, b.Enchantment);
    EXPECT_EQ(a.Material, b.Material);
    EXPECT_EQ(a.MaterialOtherSide, b.MaterialOtherSide);
}

// Rows 2 to 24 of a sword record: 15 gp, weapon, wear 0, weight 4, size 3, "Longsword", then the
// flags (caller's), 1d8 x2, no secondary, 19-20, no range, no armour feat, no dex limit.
std::string SwordBody(const std::string& flags) {
    // The flags are the caller's because they decide whether two material numbers follow. This
    // body stops at the enchantment, which is the closing 1; a caller whose flags announce
    // materials must append them.
    return Hex("00000000 0F000000 00000000 00000000" // price
               "00000000 00000000 04000000 03000000" // type, wear location, weight, size
               "09000000 4C6F6E6773776F7264") +      // Longsword
           Hex(flags) +                              // flags
           Hex("01000000 08000000 02000000 00000000 00000000 00000000 13000000 00000000" // weapon numbers
               "00000000"                                                                // no armour feat
               "FFFFFFFF 00000000 00000000 00000000 00000000 00000000 01000000");        // armour numbers
}
} // namespace

// ---- Money

TEST(Money, PayReExpressesTheRestInTheLargestCoins) {
    // The rates are 10 cp to the sp, 10 sp to the gp and 10 gp to the pp. In the first row 1500 gp
    // less 10 gp is 1490 gp, which becomes 149 pp with nothing left over.
    struct Case {
        TMoney purse, price;
        bool paid;
        const char* after;
    } cases[] = {
        {Coins(0, 1500, 0, 0), Coins(0, 10, 0, 0), true, "149pp 0gp 0sp 0cp"},
        {Coins(0, 1500, 0, 0), Coins(0, 1501, 0, 0), false, "0pp 1500gp 0sp 0cp"},
        {Coins(0, 1500, 0, 0), Coins(100, 500, 0, 0), true, "0pp 0gp 0sp 0cp"},
        {Coins(1, 0, 0, 5), Coins(0, 0, 1, 0), true, "0pp 9gp 9sp 5cp"},
        {Coins(0, 0, 25, 0), Coins(0, 0, 0, 3), true, "0pp 2gp 4sp 7cp"},
        {Coins(0, 0, 0, 2000), Coins(0, 0, 0, 0), true, "2pp 0gp 0sp 0cp"},
        {Coins(0, 9, 9, 9), Coins(1, 0, 0, 0), false, "0pp 9gp 9sp 9cp"},
    };
    // The reference is not const because Pay changes the purse stored in the case.
    for (Case& c : cases) {
        // CanAfford has to be asked before Pay, since a successful payment alters the purse it
        // judges.
        EXPECT_EQ(c.purse.CanAfford(c.price), c.paid) << CoinText(c.purse) << " - " << CoinText(c.price);
        EXPECT_EQ(c.purse.Pay(c.price), c.paid) << CoinText(c.purse) << " - " << CoinText(c.price);
        // A refused payment leaves the coins as they were, so 1500 gp stay 1500 gp. A successful
        // one regroups the whole rest: 1 pp 5 cp is 1005 cp, less 1 sp leaves 995 cp, shown as 9
        // gp 9 sp 5 cp. Even a price of zero turns 2000 cp into 2 pp.
        EXPECT_EQ(CoinText(c.purse), c.after);
    }
}

TEST(Money, LargeAmountsNeitherWrapNorLeaveTheirRange) {
    TMoney rich = Coins(INT32_MAX, INT32_MAX, 0, 0);
    // A platinum coin counts 1000 cp and a gold coin 100 cp, hence the factor 1100. The total is
    // far beyond 32 bits, so the sum has to be formed in 64 bits.
    EXPECT_EQ(rich.TotalCopper(), int64_t{INT32_MAX} * 1100);
    EXPECT_TRUE(rich.CanAfford(Coins(INT32_MAX, 0, 0, 0)));
    // The rest would need more platinum than an int32 holds: refused, purse untouched.
    EXPECT_THROW(rich.Pay(Coins(0, 0, 0, 0)), std::overflow_error);
    EXPECT_EQ(rich.Gold, INT32_MAX);
    // Paying exactly the gold part leaves INT32_MAX times 1000 cp, which is INT32_MAX platinum:
    // the largest rest that still fits.
    EXPECT_TRUE(rich.Pay(Coins(0, INT32_MAX, 0, 0)));
    EXPECT_EQ(CoinText(rich), CoinText(Coins(INT32_MAX, 0, 0, 0)));
}

TEST(Money, AddGoesCoinByCoinAndThrowsOnOverflow) {
    TMoney purse = Coins(1, 2, 3, 4);
    purse.Add(Coins(10, 20, 30, 40));
    EXPECT_EQ(CoinText(purse), "11pp 22gp 33sp 44cp"); // not re-expressed
    TMoney full = Coins(1, INT32_MAX, 1, 1);
    // Platinum is added first and succeeds, then gold overflows. The addition is therefore not all
    // or nothing, and a caller that catches the error holds a partly increased purse.
    EXPECT_THROW(full.Add(Coins(1, 1, 1, 1)), std::overflow_error);
    EXPECT_EQ(full.Platinum, 2); // coins before the overflowing one keep their sums
    full.Clear();
    EXPECT_EQ(CoinText(full), "0pp 0gp 0sp 0cp");
}

TEST(Money, ToTextListsOnlyPositiveCoins) {
    struct Case {
        TMoney money;
        const char* text;
    } cases[] = {
        {Coins(0, 0, 0, 7), " 7 cp "},
        {Coins(0, 5, 3, 0), " 5 gp  3 sp "},
        {Coins(1, 2, 3, 4), " 1 pp  2 gp  3 sp  4 cp "},
        {Coins(0, 0, 0, 0), ""},
        {Coins(-1, 0, -5, 0), ""},
    };
    // Each listed coin brings a space on both sides, which is why two neighbours are separated by
    // two spaces. Zero and negative amounts are left out, so a purse without positive coins gives
    // an empty text.
    for (const Case& c : cases)
        EXPECT_EQ(c.money.ToText(), c.text) << CoinText(c.money);
}

TEST(Money, RecordIsFourIntegers) {
    const TMoney price = Coins(1, 2, 3, -4);
    // The numbers are little-endian 32-bit integers in the order platinum, gold, silver, copper;
    // -4 is stored in two's complement as FC FF FF FF.
    const std::string bytes = Hex("01000000 02000000 03000000 FCFFFFFF");
    EXPECT_EQ(ToHex(Saved(price)), ToHex(bytes));
    TMoney back;
    TDNDStream r = TDNDStream::FromBytes(bytes);
    back.LoadFromStream(r);
    EXPECT_EQ(CoinText(back), CoinText(price));
    ExpectEveryTruncationFails(bytes, [](TDNDStream& s) { TMoney().LoadFromStream(s); });
}

// ---- Item records

TEST(ItemRecord, IsByteExactAndMarksTheMaterialsPermanently) {
    TDNDItem sword;
    sword.SetName("Longsword");
    sword.Price.Gold = 15;
    sword.Weight = 4;
    sword.ItemSize = 3;
    sword.WeaponProficiency = "Longsword";
    sword.DamageDice = 1;
    sword.DamageDie = 8;
    sword.CritMultiplier = 2;
    sword.CriticalRange = 19;
    sword.Enchantment = 1;
    sword.Material = 1;
    sword.MaterialOtherSide = 0;
    // The flags are checked before saving so that the bit found afterwards can only come from the
    // save.
    EXPECT_EQ(sword.Flags, 0);
    // The flag bytes 00 00 10 00 read as 0x00100000, the HasMaterials bit. It is in the record
    // although the item did not have it when the save began.
    const std::string expected =
        AffectedPrefix("Longsword") + SwordBody("00001000") + Hex("01000000 00000000"); // materials
    EXPECT_EQ(ToHex(Saved(sword)), ToHex(expected));
    // Saving changes the item itself, not just the bytes, so this check must follow the call to
    // Saved.
    EXPECT_EQ(sword.Flags, TDNDItem::HasMaterials);
}

TEST(ItemRecord, OlderLayoutWithoutTheBitHasNoMaterials) {
    TWorld world;
    // The flag bytes 00 04 00 00 read as 0x400. Without the materials bit the record ends at the
    // enchantment, and a reader that expected two more numbers would run out of data.
    const std::string old = AffectedPrefix("Longsword") + SwordBody("00040000"); // two-handed, no bit
    TDNDItem item;
    ReadAll(item, old, world);
    // Reading does not add the materials bit; an item gets it when it is next saved.
    EXPECT_EQ(item.Flags, TDNDItem::TwoHandedWeapon);
    EXPECT_EQ(item.Material, 0);
    EXPECT_EQ(item.MaterialOtherSide, 0);
    EXPECT_EQ(item.WeaponProficiency, "Longsword");
    EXPECT_EQ(item.CriticalRange, 19);
    EXPECT_EQ(item.MaxDexBonus, -1);
    EXPECT_EQ(item.Enchantment, 1);

    ExpectEveryTruncationFails<TDNDItem>(old, world);
}

TEST(ItemRecord, RoundTripRestoresEveryStoredFieldButNotSourceIndex) {
    TWorld world;
    TDNDItem item;
    FillItem(item);
    item.Tag = 3;
    item.Extra = 8;
    item.SourceIndex = 42;
    item.OtherPoints.SetGeneralAC(2);
    // The record refers to the weapon by name, so the reading world must be able to resolve it;
    // here the same world serves both sides.
    item.AutomaticWeapons.Add(world.FindOrCreateWeapon("Urgrosh"));
    const std::string bytes = Saved(item);

    TDNDItem back;
    ReadAll(back, bytes, world);
    ExpectSameOwnFields(back, item);
    // FillItem set two flags and the save added the third. The comparison above still holds
    // because the save marked the original item too.
    EXPECT_EQ(back.Flags, TDNDItem::DoubleWeapon | TDNDItem::TwoHandedWeapon | TDNDItem::HasMaterials);
    EXPECT_EQ(back.Tag, 3);
    EXPECT_EQ(back.Extra, 8);
    EXPECT_EQ(back.OtherPoints.GeneralAC(), 2);
    ASSERT_EQ(back.AutomaticWeapons.Count(), 1);
    EXPECT_EQ(back.AutomaticWeapons[0]->GetName(), "Urgrosh");
    // The 42 set on the source is not part of the record, so a loaded item keeps the default 0.
    EXPECT_EQ(back.SourceIndex, 0);

    ExpectEveryTruncationFails<TDNDItem>(bytes, world);
}

// ---- Item behaviour

TEST(Item, CopyFromTakesTheItemButNotItsListPlaceOrNumber) {
    TWorld world;
    TDNDItem source;
    FillItem(source);
    // From here on the source gets values in the inherited part. Of these the copy takes the
    // bonuses and the automatic weapons, but not Tag, Group, Value, Extra, SourceIndex or the
    // prerequisites.
    source.Tag = 5;
    source.Group = 2;
    source.SetValue(3);
    source.Extra = 9;
    source.SourceIndex = 4;
    source.OtherPoints.SetGeneralAC(1);
    source.AutomaticWeapons.Add(world.FindOrCreateWeapon("Urgrosh"));
    source.Prerequisites().Abilities.SetStrBase(13);

    TDNDItem copy;
    copy.OtherPoints.SetGeneralAC(3); // cleared before the source's bonuses are added
    // This language and the Extra below are leftovers that CopyFrom has to wipe, since the source
    // has no languages and Extra is not copied.
    copy.SelectableLanguages.Add(world.FindOrCreateLanguage("Elven"));
    copy.Extra = 1;
    copy.CopyFrom(source);
    ExpectSameOwnFields(copy, source);
    EXPECT_EQ(copy.OtherPoints.GeneralAC(), 1);
    EXPECT_TRUE(copy.SelectableLanguages.IsEmpty());
    ASSERT_EQ(copy.AutomaticWeapons.Count(), 1);
    EXPECT_EQ(copy.Tag, 0);
    EXPECT_EQ(copy.Group, 0);
    EXPECT_EQ(copy.GetValue(), 0);
    EXPECT_EQ(copy.Extra, 0); // Clear zeroes it and nothing copies it
    EXPECT_EQ(copy.SourceIndex, 0);
    EXPECT_EQ(copy.Prerequisites().Abilities.StrBase(), 0);

    // CopyFrom clears its target first, so without special treatment an item copied onto itself
    // would lose its data.
    copy.CopyFrom(copy); // copying onto itself keeps the item
    ExpectSameOwnFields(copy, source);
    EXPECT_EQ(copy.OtherPoints.GeneralAC(), 1);
}

TEST(Item, HandednessFromTheFlags) {
    // WeaponHanded gives 0 for light, 1 for one-handed and 2 for two-handed, and two-handed wins
    // when both flags are set. Wielding a one-handed weapon in both hands leaves the result at 1;
    // that state is reported by the single query instead, except for a thrown weapon. A double
    // two-handed weapon answers to the double query alone.
    struct Case {
        int32_t flags;
        int32_t handed;
        bool doubleTwoHanded, singleTwoHanded;
    } cases[] = {
        {0, 1, false, false},
        {TDNDItem::LightWeapon, 0, false, false},
        {TDNDItem::TwoHandedWeapon, 2, false, false},
        {TDNDItem::LightWeapon | TDNDItem::TwoHandedWeapon, 2, false, false},
        {TDNDItem::WieldedTwoHanded, 1, false, true},
        {TDNDItem::WieldedTwoHanded | TDNDItem::DoubleWeapon | TDNDItem::TwoHandedWeapon, 2, true, false},
        {TDNDItem::WieldedTwoHanded | TDNDItem::ThrownWeapon, 1, false, false},
    };
    for (const Case& c : cases) {
        TDNDItem item;
        item.Flags = c.flags;
        EXPECT_EQ(item.WeaponHanded(), c.handed) << c.flags;
        EXPECT_EQ(item.IsDoubleWieldedTwoHanded(), c.doubleTwoHanded) << c.flags;
        EXPECT_EQ(item.IsSingleWieldedTwoHanded(), c.singleTwoHanded) << c.flags;
    }
}

TEST(Item, ArmorGroupFromTheFeatIgnoringCase) {
    // The whole text must match apart from case. The trailing blank in the last row is enough to
    // miss the heavy group, and a text that is not recognised falls back to 0, the same value as
    // light armor.
    struct Case {
        const char* feat;
        int32_t group;
    } cases[] = {
        {"Armor Proficiency (Medium)", 1}, {"ARMOR PROFICIENCY (HEAVY)", 2},
        {"Armor Proficiency (Light)", 0},  {"", 0},
        {"armor proficiency (heavy) ", 0},
    };
    for (const Case& c : cases) {
        TDNDItem item;
        item.ArmorFeat = c.feat;
        EXPECT_EQ(item.ArmorGroup(), c.group) << c.feat;
    }
}

// ---- Item lists

TEST(ItemList, LoadingMakesNewItemsEvenWhenTheCampaignHasThoseNames) {
    TWorld world;
    // The campaign gets a Rope of weight 10 first, so a load that looked items up by name would
    // overwrite or share it.
    TDNDItem* campaignRope = world.FindOrCreateItem("Rope");
    campaignRope->Weight = 10;
    TItemList saved;
    for (const char* name : {"Rope", "Rope"}) {
        auto* item = new TDNDItem();
        item->SetName(name);
        item->Weight = 5;
        saved.Add(item);
    }
    saved[1]->Weight = 6; // two items of one name stay two items
    const std::string bytes = Saved(saved);
    // Twelve bytes cover the count 2, the name length 4 and the four letters of Rope.
    EXPECT_EQ(bytes.substr(0, 12), Hex("02000000 04000000 526F7065")); // count, then the first name

    TItemList inventory;
    auto* old = new TDNDItem();
    inventory.Add(old); // freed by the load
    ReadAll(inventory, bytes, world);
    ASSERT_EQ(inventory.Count(), 2);
    EXPECT_NE(inventory[0], campaignRope);
    EXPECT_NE(inventory[0], inventory[1]);
    EXPECT_EQ(inventory[0]->GetName(), "Rope");
    EXPECT_EQ(inventory[0]->Weight, 5);
    EXPECT_EQ(inventory[1]->Weight, 6);
    // Loaded items are not registered with the campaign, and its own Rope keeps weight 10.
    EXPECT_EQ(world.Items.Count(), 1);
    EXPECT_EQ(campaignRope->Weight, 10);

    ExpectEveryTruncationFails<TItemList>(bytes, world);
}

TEST(ItemList, AbsurdCountsFail) {
    TWorld world;
    // The count is followed by just four bytes. -1 is not a possible count, 1 promises an item the
    // data cannot hold, and the largest int32 must end in the same stream error.
    for (int32_t count : {-1, 1, 0x7FFFFFFF}) {
        TDNDStream r = TDNDStream::FromBytes(I32(count) + Hex("00000000"));
        r.Resolver = &world;
        TItemList list;
        EXPECT_THROW(list.LoadFromStream(r), EStreamError) << count;
    }
}
