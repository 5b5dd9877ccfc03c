// The character report, one function per group of keys: a new group is a new function added to
// the lists in CharacterReport.
#include <sstream>

#include "cli/DerivedReport.h"
#include "cli/Report.h"
#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "persistence/CodePage.h"

namespace {
// The position is the k of the stored value 2^(k+1), so the order of the names must not change.
const char* const AlignmentNames[9] = {"Lawful Good",    "Neutral Good", "Chaotic Good",
                                       "Lawful Neutral", "Neutral",      "Chaotic Neutral",
                                       "Lawful Evil",    "Neutral Evil", "Chaotic Evil"};
const char* const GenderNames[3] = {"Male", "Female", "Neuter"};
// In the order of the engine's ability index, which AddAbilities passes to its queries.
const char* const AbilityNames[6] = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};

// The alignment is stored as 2^(k+1); anything else only comes from a damaged or foreign file.
std::string AlignmentName(int32_t value) {
    if (value == 0) return "None";
    // 16 is 2 << 3 and gives "Lawful Neutral"; the highest value with a name is 512. A value with
    // two bits set, such as 6, matches no k and is reported as unknown.
    for (int32_t k = 0; k < 9; ++k)
        if (value == int32_t{2} << k) return AlignmentNames[k];
    return "Unknown (" + std::to_string(value) + ")";
}

std::string GenderName(int32_t gender) {
    if (gender >= 0 && gender < 3) return GenderNames[gender];
    return "Unknown (" + std::to_string(gender) + ")";
}

template <class List> TReport Names(const List& list) {
    // Made an array at once, because a default TReport is null and an empty list would then be
    // reported as null instead of [].
    TReport names = TReport::array();
    for (const auto* object : list)
        names.push_back(AnsiToUtf8(object->GetName()));
    return names;
}

// " 1 pp  25 gp " -> "1 pp 25 gp".
std::string Words(const std::string& text) {
    std::istringstream in(text);
    std::string word, out;
    // Reading by words skips blanks at both ends and runs of them in between; a text of blanks
    // alone gives an empty string.
    while (in >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

void AddIdentity(TReport& r, const TCharacter& c) {
    r["Name"] = AnsiToUtf8(c.GetName());
    // Both arms are made a TReport because the operator needs one common type; a bare nullptr
    // beside a string would be converted to a string. A character without a race gets null, which
    // the text form prints as "(none)".
    r["Race"] = c.Race ? TReport(AnsiToUtf8(c.Race->GetName())) : TReport(nullptr);
    r["Alignment"] = AlignmentName(c.Alignment);
    r["Gender"] = GenderName(c.Gender);
}

void AddClasses(TReport& r, const TCharacter& c) {
    TReport classes = TReport::array();
    // One entry per class in the order of c.Classes. AddClassNumbers later finds its entry by the
    // same index, so no class may be skipped or moved here.
    for (const TTrainedClass* cls : c.Classes) {
        TReport rolls = TReport::array();
        // Rolls are indexed by level from 1, so slot 0 is not reported: level 3 reads slots 1, 2
        // and 3. The cap keeps a level above LevelCount from reading further, while "Level" still
        // shows the number as stored.
        for (int32_t level = 1; level <= std::min(cls->Level, TBaseClass::LevelCount); ++level)
            rolls.push_back(cls->HitPointRolls[static_cast<size_t>(level)]);
        classes.push_back(
            {{"Name", AnsiToUtf8(cls->GetName())}, {"Level", cls->Level}, {"HitPointRolls", rolls}});
    }
    r["Classes"] = std::move(classes);
    r["CharacterLevel"] = c.CharacterLevel();
    r["EffectiveLevel"] = c.EffectiveLevel();
}

void AddAbilities(TReport& r, const TCharacter& c) {
    TReport abilities = TReport::object();
    for (int32_t i = 0; i < 6; ++i)
        abilities[AbilityNames[i]] = {{"Base", c.BaseValues.Abilities.GetBase(i)},
                                      {"Total", c.Abilities.Total(i)},
                                      {"Modifier", c.AbilityModifier(i)}};
    r["Abilities"] = std::move(abilities);
}

// The feats the user chose, then each class's bonus feats in class order.
void AddFeats(TReport& r, const TCharacter& c) {
    // Nothing is merged: a feat that was chosen and is also a bonus feat of a class is listed
    // twice.
    TReport feats = Names(c.Feats);
    for (const TTrainedClass* cls : c.Classes)
        for (const TTrainedFeat* feat : cls->BonusFeats)
            feats.push_back(AnsiToUtf8(feat->GetName()));
    r["Feats"] = std::move(feats);
}

// Every language known: the totals' automatic ones (racial and, after Recalculate, the chosen
// ones), then any chosen one the totals lack.
void AddLanguages(TReport& r, const TCharacter& c) {
    TReport languages = Names(c.AutomaticLanguages);
    for (const TLanguage* language : c.BaseValues.AutomaticLanguages)
        if (!c.AutomaticLanguages.Contains(language)) languages.push_back(AnsiToUtf8(language->GetName()));
    r["Languages"] = std::move(languages);
}

// The stored texts, whether or not a class still uses them.
void AddMagic(TReport& r, const TCharacter& c) {
    r["SpecialistSchool"] = AnsiToUtf8(c.SpecialistSchool);
    r["ProhibitedSchool"] = AnsiToUtf8(c.ProhibitedSchool);
    // An empty domain text keeps its place, so the list has two elements whatever is chosen and
    // the position tells the first domain from the second.
    r["Domains"] = TReport::array({AnsiToUtf8(c.Domain1), AnsiToUtf8(c.Domain2)});
}

void AddMoney(TReport& r, const TCharacter& c) {
    const TMoney& m = c.Money;
    r["Money"] = {{"Platinum", m.Platinum},
                  {"Gold", m.Gold},
                  {"Silver", m.Silver},
                  {"Copper", m.Copper},
                  {"Text", Words(m.ToText())}};
}

void AddItems(TReport& r, const TCharacter& c) {
    r["Inventory"] = Names(c.Inventory);
    TReport kits = TReport::object();
    for (int32_t k = 0; k < TCharacter::KitCount; ++k) {
        const TItemList& kit = c.CombatKits[static_cast<size_t>(k)];
        // An empty kit gets no key, but the others keep their numbers: with only kits 0 and 2
        // filled, the keys are "Primary combat kit" and "Optional combat kit 2".
        if (kit.IsEmpty()) continue;
        kits[k == 0 ? std::string("Primary combat kit") : "Optional combat kit " + std::to_string(k)] =
            Names(kit);
    }
    r["CombatKits"] = std::move(kits);
    r["EquippedGear"] = Names(c.EquippedGear);
}
} // namespace

TReport CharacterReport(TCharacter& character) {
    TReport r = TReport::object();
    // The functions of the first list take a const character and those of the second a non-const
    // one. A braced list in a range-for needs elements of one type, so a new function goes into
    // the list that matches its signature.
    const TCharacter& choices = character;
    for (auto add :
         {AddIdentity, AddClasses, AddAbilities, AddFeats, AddLanguages, AddMagic, AddMoney, AddItems})
        add(r, choices);
    // Has to follow the first list: AddClassNumbers extends the elements AddClasses made and would
    // find none before it. Within both lists the order of the functions is the order of the keys
    // in the output.
    for (auto add : {AddClassNumbers, AddSaves, AddArmorClassAndInitiative, AddSize, AddAttacks, AddHitPoints,
                     AddMovementAndResistance, AddLoads, AddUnarmedDamage, AddPointsAndSlots, AddSkillTotals,
                     AddPrimaryKitWeapons, AddArmorAndDamageReduction})
        add(r, character);
    return r;
}
