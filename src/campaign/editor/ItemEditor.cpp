/*
 * Ties the controls of the item, weapon, domain and language editors to the members they show, one
 * table entry per control. A TObjectForm loads its texts through such a table and stores by
 * walking it in order, writing the edited entries and those marked Always. Many entries of the
 * item table share the one Flags member, so each changes only its own bits. Cloning a weapon fills
 * the form, not the item, so the copied values reach the item only when the form is stored.
 */
#include "campaign/editor/ItemEditor.h"

#include <algorithm>
#include <cctype>

#include "campaign/World.h"
#include "campaign/editor/ListChoices.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/UserInterface.h"
#include "model/Weapons.h"

using formfield::Bit;
using formfield::Choice;
using formfield::Number;

namespace {
using Field = TFormField<TDNDItem>;

Field Coin(const char* control, int32_t TMoney::*coin) {
    return Number<TDNDItem>(
        control, 0, [coin](const TDNDItem& i) { return i.Price.*coin; },
        [coin](TDNDItem& i, int32_t v) { i.Price.*coin = v; });
}

// Two-handed wins over light when both bits are set, as the clone reads them too.
int32_t WieldPosition(int32_t flags) {
    if (flags & TDNDItem::TwoHandedWeapon) return 2;
    if (flags & TDNDItem::LightWeapon) return 0;
    // One-handed has no bit of its own; it is the absence of both.
    return 1;
}

// One choice stands for two bits, so it needs its own load and store instead of two Bit fields,
// which could leave both bits set.
Field Wield() {
    return {"Wield", [](const TDNDItem& i) { return std::to_string(WieldPosition(i.Flags)); },
            [](TDNDItem& i, const std::string& text) {
                // Text that is no number counts as position 1, one-handed, and so ends with
                // neither bit set.
                const int32_t p = TextToInt(text, 1);
                // Both bits go before one is set. A light weapon changed to position 2 loses the
                // light bit and gains the two-handed one; without the clearing it would keep both.
                // Position 1 needs nothing more than this line.
                i.Flags &= ~(TDNDItem::LightWeapon | TDNDItem::TwoHandedWeapon);
                if (p == 0) i.Flags |= TDNDItem::LightWeapon;
                if (p == 2) i.Flags |= TDNDItem::TwoHandedWeapon;
            }};
}

// Every close rebuilds the flags from what the window shows: wielded in two hands (2048) is how a
// character holds its own copy, not a property of the campaign's item; the format bit is set again
// whenever the item is written, so clearing it changes no saved byte.
Field ShownFlagsOnly() {
    // The loaded text is only a placeholder, and the store ignores the text it is given.
    Field field{"Flags", [](const TDNDItem&) { return std::string(); },
                [](TDNDItem& i, const std::string&) {
                    i.Flags &= ~(TDNDItem::WieldedTwoHanded | TDNDItem::HasMaterials);
                }};
    // No control edits this entry, so without Always its store would not run and the two bits
    // would stay.
    field.Always = true;
    return field;
}

// The flag boxes of bits 1 to 256, with their controls; Clone copies these.
struct TFlagBox {
    const char* Control;
    int32_t Bit;
};
// Used both by the field table and by CloneWeapon, so a box added here is loaded, stored and
// cloned alike. The boxes for finesse and magical are separate entries of the field table, which
// is why cloning leaves them as the form has them.
constexpr TFlagBox FlagBoxes[] = {
    {"CheckBox1", TDNDItem::DoubleWeapon},    {"CheckBox2", TDNDItem::ReachWeapon},
    {"CheckBox3", TDNDItem::SpecialRules},    {"CheckBox4", TDNDItem::SubdualDamage},
    {"CheckBox5", TDNDItem::RangeWeapon},     {"CheckBox6", TDNDItem::ShieldFlag},
    {"CheckBox7", TDNDItem::ThrownWeapon},    {"CheckBox8", TDNDItem::NoStrengthEffects},
    {"CheckBox9", TDNDItem::UseUnarmedAttack}};

// The order of the entries is the order of storing. Entries on Flags read the member again when
// they store, so several edited boxes add up instead of overwriting each other.
TFormFields<TDNDItem> MakeItemFields() {
    TFormFields<TDNDItem> f;
    f.push_back(Choice("ShieldEnchantment", &TDNDItem::Enchantment));
    f.push_back(formfield::Name<TDNDItem>("Edit1"));
    f.push_back(formfield::Description<TDNDItem>("Edit23"));
    f.push_back(Number("Edit2", &TDNDItem::Weight));
    f.push_back(Coin("Edit3", &TMoney::Platinum));
    f.push_back(Coin("Edit4", &TMoney::Gold));
    f.push_back(Coin("Edit5", &TMoney::Silver));
    f.push_back(Coin("Edit6", &TMoney::Copper));
    f.push_back(Choice("ComboBox1", &TDNDItem::ItemType));
    f.push_back(Choice("ComboBox3", &TDNDItem::ItemSize));
    f.push_back(Choice("ComboBox2", &TDNDItem::WearLocation));
    f.push_back(formfield::Text("Edit7", &TDNDItem::WeaponProficiency));
    for (const TFlagBox& box : FlagBoxes)
        f.push_back(Bit(box.Control, &TDNDItem::Flags, box.Bit));
    f.push_back(Bit("CheckBox10", &TDNDItem::Flags, TDNDItem::FinesseFlag));
    f.push_back(Wield());
    f.push_back(ShownFlagsOnly());
    // The last argument is stored when the text is no whole number: "abc" here gives 1 die, while
    // "3" gives 3. The multipliers fall back to 2 and the critical range to 20; number fields
    // without the argument fall back to 0.
    f.push_back(Number("Edit8", &TDNDItem::DamageDice, 1));
    f.push_back(Number("Edit10", &TDNDItem::DamageDie, 1));
    f.push_back(Number("Edit13", &TDNDItem::CritMultiplier, 2));
    f.push_back(Number("Edit9", &TDNDItem::SecondaryDamageDice, 1));
    f.push_back(Number("Edit11", &TDNDItem::SecondaryDamageDie, 1));
    f.push_back(Number("Edit14", &TDNDItem::SecondaryCritMultiplier, 2));
    f.push_back(Number("Edit12", &TDNDItem::CriticalRange, 20));
    f.push_back(Number("Edit15", &TDNDItem::RangeIncrement));
    f.push_back(Bit("ChkMagical", &TDNDItem::Flags, TDNDItem::MagicalFlag));
    f.push_back(formfield::Text("ComboBox4", &TDNDItem::ArmorFeat));
    // Falls back to -1, so unreadable text stays distinct from a typed 0.
    f.push_back(Number("Edit16", &TDNDItem::MaxDexBonus, -1));
    f.push_back(Number("Edit17", &TDNDItem::CheckPenalty));
    f.push_back(Number("Edit18", &TDNDItem::ArcaneSpellFailure));
    f.push_back(Number("Edit19", &TDNDItem::SpeedPenalty30));
    f.push_back(Number("Edit20", &TDNDItem::SpeedPenalty20));
    f.push_back(Number("Edit22", &TDNDItem::MaxCompositeBonus));
    f.push_back(Choice("ComboBox5", &TDNDItem::Material));
    f.push_back(Choice("ComboBox6", &TDNDItem::MaterialOtherSide));
    f.push_back(formfield::Image<TDNDItem>("Image1"));
    return f;
}

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for letters beyond ASCII.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

// The table is built on the first call and lives until the program ends. TObjectForm keeps a
// reference to it, not a copy, so a table returned by value would leave the form with a dangling
// reference.
const TFormFields<TDNDItem>& ItemFields() {
    static const TFormFields<TDNDItem> fields = MakeItemFields();
    return fields;
}

bool ShowsItemSize(int32_t itemType) { return itemType != 0; }

std::string WeightCaption(int32_t itemType) { return ShowsItemSize(itemType) ? "Weight" : "Weight (M)"; }

std::vector<std::string> WeaponProficiencyChoices(const TWorld& world) { return ObjectNames(world.Weapons); }

std::vector<std::string> ArmorFeatChoices(const TWorld& world) {
    std::vector<std::string> names;
    for (const TBaseFeat* feat : world.Feats) {
        // The lowered copy serves only the search: "Armor Proficiency (Light)" is found through
        // "armor proficiency (light)" but listed with its own capitals.
        const std::string name = Lower(feat->GetName());
        if (name.find("armor proficiency") != std::string::npos ||
            name.find("shield proficiency") != std::string::npos)
            names.push_back(feat->GetName());
    }
    return names;
}

// Nothing in the form changes before a match is found, so a refusal or a failed search leaves it
// as it was.
bool CloneWeapon(const TWorld& world, const TDNDItem* edited, TForm& form) {
    using Answer = TUserInterface::Answer;
    const Answer answer = UserInterface().AskYesNoCancel(CloneQuestion);
    if (answer == Answer::No || answer == Answer::Cancel) return false;
    // Read from the form, so a proficiency just typed counts before it is stored in the item.
    const std::string proficiency = form.Text("Edit7");
    for (const TDNDItem* item : world.Items) {
        // The proficiency must match in case and spacing too. The edited item is skipped because
        // it could match itself and bring back its own stored values.
        if (item->ItemType != 0 || item->WeaponProficiency != proficiency || item == edited ||
            item->IsMagical())
            continue;
        // The masked bit becomes a bool, so any nonzero result checks the box: bit 256 gives true
        // just as bit 1 does. Boxes whose bit is clear are unchecked, not left alone.
        for (const TFlagBox& box : FlagBoxes)
            form.SetChecked(box.Control, item->Flags & box.Bit);
        // Pairs each control with the member the field table binds to it; the two lists must
        // agree, or a cloned number would later be stored in another member.
        const std::pair<const char*, int32_t> numbers[] = {{"Edit8", item->DamageDice},
                                                           {"Edit10", item->DamageDie},
                                                           {"Edit13", item->CritMultiplier},
                                                           {"Edit9", item->SecondaryDamageDice},
                                                           {"Edit11", item->SecondaryDamageDie},
                                                           {"Edit14", item->SecondaryCritMultiplier},
                                                           {"Edit12", item->CriticalRange},
                                                           {"Edit15", item->RangeIncrement},
                                                           {"Edit2", item->Weight},
                                                           {"Edit22", item->MaxCompositeBonus}};
        for (const auto& [control, value] : numbers)
            form.SetText(control, std::to_string(value));
        form.SetPosition("Wield", WieldPosition(item->Flags));
        return true;
    }
    UserInterface().ShowMessage(proficiency + "not found");
    return false;
}

// The race is kept as its name, while the three choices are kept as positions in their selectors.
const TFormFields<TWeapon>& WeaponFields() {
    static const TFormFields<TWeapon> fields = {
        formfield::Name<TWeapon>("Edit1"),
        Choice("ComboBox1", &TWeapon::Category),
        Choice("ComboBox2", &TWeapon::RangeKind),
        Choice("ComboBox3", &TWeapon::WeaponSize),
        formfield::Text("MartialFor", &TWeapon::MartialForRace),
    };
    return fields;
}

std::vector<std::string> MartialForChoices(const TWorld& world) { return ObjectNames(world.Races); }

const TFormFields<TDomain>& DomainFields() {
    static const TFormFields<TDomain> fields = {formfield::Name<TDomain>("Edit1")};
    return fields;
}

const TFormFields<TLanguage>& LanguageFields() {
    static const TFormFields<TLanguage> fields = {formfield::Name<TLanguage>("Edit1")};
    return fields;
}
