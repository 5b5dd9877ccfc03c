/*
 * Handles money in four coins and the equipment priced in it. Amounts are compared and paid
 * through one total in copper, so coins of one kind can stand in for another. Items are copied
 * field by field, sorted into weapon and armor groups from their flags and armor feat, and stored
 * as a fixed sequence of fields. A bit in the flags tells the reader whether two material numbers
 * end the record.
 */
#include "model/Items.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

#include "model/Arithmetic.h"
#include "model/TextCase.h"
#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

// ---- TMoney

void TMoney::Add(const TMoney& other) {
    // Coin by coin: the coins added before an overflowing one keep their new values.
    Platinum = CheckedAdd(Platinum, other.Platinum);
    Gold = CheckedAdd(Gold, other.Gold);
    Silver = CheckedAdd(Silver, other.Silver);
    Copper = CheckedAdd(Copper, other.Copper);
}

void TMoney::Assign(const TMoney& other) {
    Platinum = other.Platinum;
    Gold = other.Gold;
    Silver = other.Silver;
    Copper = other.Copper;
}

void TMoney::Clear() { Platinum = Gold = Silver = Copper = 0; }

int64_t TMoney::TotalCopper() const {
    // Each coin is widened before multiplying, as a large platinum amount times 1000 would not fit
    // in 32 bits. 2 pp, 3 gp, 4 sp and 5 cp give 2345.
    return int64_t{Platinum} * 1000 + int64_t{Gold} * 100 + int64_t{Silver} * 10 + int64_t{Copper};
}

// Only the totals count, so 1 pp covers a price of 10 gp, and an exact match is enough.
bool TMoney::CanAfford(const TMoney& price) const { return TotalCopper() >= price.TotalCopper(); }

bool TMoney::Pay(const TMoney& price) {
    // A refused payment leaves the purse as it was.
    if (!CanAfford(price)) return false;
    // Paying 2 gp 5 sp from 1 pp leaves 1000 - 250 = 750, which becomes 0 pp, 7 gp, 5 sp and 0 cp.
    // Coins are therefore exchanged even where the purse held the exact ones.
    int64_t rest = TotalCopper() - price.TotalCopper();
    const int64_t platinum = rest / 1000;
    // Only a purse beyond any real amount gets here; fail before changing it.
    if (platinum > std::numeric_limits<int32_t>::max())
        throw std::overflow_error("Pay: remaining platinum out of range");
    // The rest is now 0 to 999, so gold, silver and copper each come out between 0 and 9 and fit
    // their fields.
    rest %= 1000;
    Platinum = static_cast<int32_t>(platinum);
    Gold = static_cast<int32_t>(rest / 100);
    rest %= 100;
    Silver = static_cast<int32_t>(rest / 10);
    Copper = static_cast<int32_t>(rest % 10);
    return true;
}

std::string TMoney::ToText() const {
    std::string text;
    const std::pair<int32_t, const char*> coins[] = {
        {Platinum, " pp "}, {Gold, " gp "}, {Silver, " sp "}, {Copper, " cp "}};
    // Each part brings its own spaces, so two neighbouring coins are separated by two. Negative
    // amounts are left out just like zero.
    for (const auto& [amount, unit] : coins)
        if (amount > 0) text += " " + std::to_string(amount) + unit;
    return text;
}

void TMoney::SaveToStream(TDNDStream& s) const {
    s.WriteInteger(Platinum);
    s.WriteInteger(Gold);
    s.WriteInteger(Silver);
    s.WriteInteger(Copper);
}

void TMoney::LoadFromStream(TDNDStream& s) {
    Platinum = s.ReadInteger();
    Gold = s.ReadInteger();
    Silver = s.ReadInteger();
    Copper = s.ReadInteger();
}

// ---- TDNDItem

void TDNDItem::CopyFrom(const TDNDItem& other) {
    if (&other == this) return; // Clear would empty the source first
    Clear();
    // This adds to what the item already has, so it depends on the Clear above; otherwise the old
    // effects would remain beside the copied ones.
    AddAffects(other);
    SetName(other.StoredName());
    ImageIndex = other.ImageIndex;
    SetDescription(other.Description);
    // From here on the item's own fields are copied one by one, and a new field must be added by
    // hand. SourceIndex is the one field of this class that is not taken over.
    ItemType = other.ItemType;
    WearLocation = other.WearLocation;
    Weight = other.Weight;
    ItemSize = other.ItemSize;
    Price.Assign(other.Price);
    Material = other.Material;
    MaterialOtherSide = other.MaterialOtherSide;
    WeaponProficiency = other.WeaponProficiency;
    Flags = other.Flags;
    DamageDice = other.DamageDice;
    DamageDie = other.DamageDie;
    CritMultiplier = other.CritMultiplier;
    SecondaryDamageDice = other.SecondaryDamageDice;
    SecondaryDamageDie = other.SecondaryDamageDie;
    SecondaryCritMultiplier = other.SecondaryCritMultiplier;
    CriticalRange = other.CriticalRange;
    RangeIncrement = other.RangeIncrement;
    ArmorFeat = other.ArmorFeat;
    MaxDexBonus = other.MaxDexBonus;
    CheckPenalty = other.CheckPenalty;
    ArcaneSpellFailure = other.ArcaneSpellFailure;
    SpeedPenalty30 = other.SpeedPenalty30;
    SpeedPenalty20 = other.SpeedPenalty20;
    MaxCompositeBonus = other.MaxCompositeBonus;
    Enchantment = other.Enchantment;
}

int32_t TDNDItem::WeaponHanded() const {
    // Two-handed is tested first and wins when both bits are set: flags 0x600 give 2.
    // WieldedTwoHanded plays no part, as it tells how the weapon is held and not its kind.
    if (Flags & TwoHandedWeapon) return 2;
    if (Flags & LightWeapon) return 0;
    return 1;
}

int32_t TDNDItem::ArmorGroup() const {
    // Lowered so that the comparison ignores case. Other texts, including an empty one, fall
    // through to 0.
    const std::string feat = LowerCase(ArmorFeat);
    if (feat == "armor proficiency (medium)") return 1;
    if (feat == "armor proficiency (heavy)") return 2;
    return 0;
}

void TDNDItem::SaveToStream(TDNDStream& s) {
    TAffected::SaveToStream(s);
    Price.SaveToStream(s);
    s.WriteInteger(ItemType);
    s.WriteInteger(WearLocation);
    s.WriteInteger(Weight);
    s.WriteInteger(ItemSize);
    s.WriteString(WeaponProficiency);
    Flags |= HasMaterials; // tells the reader the materials follow
    s.WriteInteger(Flags);
    for (int32_t v : {DamageDice, DamageDie, CritMultiplier, SecondaryDamageDice, SecondaryDamageDie,
                      SecondaryCritMultiplier, CriticalRange, RangeIncrement})
        s.WriteInteger(v);
    s.WriteString(ArmorFeat);
    for (int32_t v : {MaxDexBonus, CheckPenalty, ArcaneSpellFailure, SpeedPenalty30, SpeedPenalty20,
                      MaxCompositeBonus, Enchantment})
        s.WriteInteger(v);
    // The materials come after Flags, so the reader already knows from the bit whether to expect
    // them.
    s.WriteInteger(Material);
    s.WriteInteger(MaterialOtherSide);
}

void TDNDItem::LoadFromStream(TDNDStream& s) {
    TAffected::LoadFromStream(s);
    Price.LoadFromStream(s);
    ItemType = s.ReadInteger();
    WearLocation = s.ReadInteger();
    Weight = s.ReadInteger();
    ItemSize = s.ReadInteger();
    WeaponProficiency = s.ReadString();
    Flags = s.ReadInteger();
    // These are the same eight fields in the same order as in SaveToStream. A field added to only
    // one of the two lists would shift everything read after it.
    for (int32_t* v : {&DamageDice, &DamageDie, &CritMultiplier, &SecondaryDamageDice, &SecondaryDamageDie,
                       &SecondaryCritMultiplier, &CriticalRange, &RangeIncrement})
        *v = s.ReadInteger();
    ArmorFeat = s.ReadString();
    for (int32_t* v : {&MaxDexBonus, &CheckPenalty, &ArcaneSpellFailure, &SpeedPenalty30, &SpeedPenalty20,
                       &MaxCompositeBonus, &Enchantment})
        *v = s.ReadInteger();
    // Records from before the materials existed lack the bit and the two numbers.
    if (Flags & HasMaterials) {
        Material = s.ReadInteger();
        MaterialOtherSide = s.ReadInteger();
    } else {
        // The item may hold materials from before the load, so they are reset explicitly. The bit
        // stays clear until the item is next saved.
        Material = 0;
        MaterialOtherSide = 0;
    }
}

// ---- ItemTypeNames

const char* const ItemTypeNames[19] = {"Weapons",
                                       "Armors",
                                       "Headgear",
                                       "Glasses",
                                       "Amulets",
                                       "Vests",
                                       "Belts",
                                       "Cloaks",
                                       "Bracers, Bracelets",
                                       "Rings",
                                       "Boots",
                                       "Adventuring gear",
                                       "Class tools",
                                       "Ammunition",
                                       "Mounts and related gear",
                                       "Food/Drink and lodging",
                                       "Other",
                                       "Gloves/Gauntlets",
                                       "Ioun Stones"};

// ---- TItemList

TItemList::TItemList() = default;
// Kept out of the header since destroying the items needs the full TDNDItem type.
TItemList::~TItemList() = default;

void TItemList::SaveToStream(TDNDStream& s) const { WriteItemList(s, *this); }

void TItemList::LoadFromStream(TDNDStream& s) { ReadItemList(s, *this); }
