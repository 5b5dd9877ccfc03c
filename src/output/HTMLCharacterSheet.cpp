/*
 * Builds an HTML character sheet by replacing %name% placeholders in template files with values
 * taken from a character. Generate reads the row capacities from sheet.ini, collects the
 * character's values and its skill, item and feat rows into members, then appends page after page
 * to FOutput. FillPages and FillSpellPages cut the lists into pages and go on with a continuation
 * template when one page is not enough. Names and texts are converted and escaped while they are
 * collected, because Fill inserts values exactly as they are.
 */
#include "output/HTMLCharacterSheet.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>
#include <sstream>
#include <strings.h>

#include <ini.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "engine/Spellcasting.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "persistence/CodePage.h"
#include "persistence/DNDStream.h"
#include "persistence/FileBytes.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* Blank = "&nbsp;";
constexpr const char* WeaponNotesKind = "WEAPON";
constexpr const char* WeaponNotesKey = "NOTES";
constexpr int32_t WeaponKits = TCharacter::KitCount;
constexpr int32_t SpellLevels = 10;
const char* const AlignmentNames[9] = {"Lawful Good",    "Neutral Good", "Chaotic Good",
                                       "Lawful Neutral", "Neutral",      "Chaotic Neutral",
                                       "Lawful Evil",    "Neutral Evil", "Chaotic Evil"};
const char* const AbilityAbbreviations[6] = {"str", "dex", "con", "int", "wis", "cha"};

// Campaign or character text (Windows-1252) made safe for the page.
std::string Text(const std::string& ansi) { return HTMLEscape(AnsiToUtf8(ansi)); }

std::string Number(int32_t value) { return std::to_string(value); }
std::string Signed(int32_t value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

// Shortest decimal form ("4", "4.5"), left-padded with blanks to three characters.
std::string Padded(double value) {
    // The shortest form of a double takes at most 24 characters, so the buffer holds any value. No
    // terminator is written, hence the length from result.ptr.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text;
}

// Returns nullptr for an unknown name, so a value that is present but empty still counts as found.
// The pointer leads into the map itself.
template <class Map> const std::string* Find(const Map& values, std::string_view name) {
    auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

std::string Title(const std::string& text) { return "<span class=\"feattitle\">" + text + "</span>"; }

// Each alignment is a single bit, starting at 2: 32 is 2 << 4 and gives entry 4, "Neutral". Zero
// or several bits together give "None".
std::string AlignmentName(int32_t value) {
    for (int32_t k = 0; k < 9; ++k)
        if (value == int32_t{2} << k) return AlignmentNames[k];
    return "None";
}

std::string ReadFile(const fs::path& file, const char* what) {
    try {
        return ReadFileBytes(file);
    } catch (const EStreamError& e) {
        throw ESheetError(std::string("Cannot read the ") + what + " \"" + file.string() +
                          "\": " + std::strerror(e.ErrorNumber ? e.ErrorNumber : ENOENT));
    }
}

// The "general" section's integer keys, named as in the file (case does not matter there).
int IniEntry(void* user, const char* section, const char* name, const char* value) {
    // Returning 1 tells the parser to go on, so other sections and unknown keys are skipped
    // instead of ending in an error.
    if (strcasecmp(section, "general") != 0) return 1;
    auto& capacities = *static_cast<TSheetCapacities*>(user);
    const std::pair<const char*, int32_t*> keys[] = {
        {"maxskills", &capacities.MaxSkills},       {"maxextraskills", &capacities.MaxExtraSkills},
        {"maxitems", &capacities.MaxItems},         {"maxextraitems", &capacities.MaxExtraItems},
        {"maxabilities", &capacities.MaxAbilities}, {"maxextraabilities", &capacities.MaxExtraAbilities},
        {"maxspells", &capacities.MaxSpells},       {"maxextraspells", &capacities.MaxExtraSpells},
    };
    for (auto [key, field] : keys) {
        if (strcasecmp(name, key) != 0) continue;
        int32_t number = 0;
        const char* end = value + std::strlen(value);
        auto result = std::from_chars(value, end, number);
        // The whole value must be a number that fits: "40" is stored, while "40 rows" or an
        // overflowing number leaves the field as it was.
        if (result.ec == std::errc() && result.ptr == end) *field = number;
    }
    return 1;
}
} // namespace

TSheetCapacities TSheetCapacities::Read(const fs::path& file) {
    // Read it ourselves first, so a missing file gets the system's reason.
    const std::string text = ReadFile(file, "sheet settings");
    TSheetCapacities capacities;
    const int line = ini_parse_string(text.c_str(), IniEntry, &capacities);
    if (line != 0)
        throw ESheetError("The sheet settings \"" + file.string() + "\" are not readable (line " +
                          std::to_string(line) + ")");
    // A page that holds no rows would never let the lists end.
    for (int32_t* field : {&capacities.MaxSkills, &capacities.MaxExtraSkills, &capacities.MaxItems,
                           &capacities.MaxExtraItems, &capacities.MaxAbilities, &capacities.MaxExtraAbilities,
                           &capacities.MaxSpells, &capacities.MaxExtraSpells})
        *field = std::max(*field, int32_t{1});
    return capacities;
}

THTMLCharacterSheet::THTMLCharacterSheet(TCharacter& character, fs::path templateFolder)
    : FCharacter(character), FFolder(std::move(templateFolder)) {}

// Reads a template on first use and keeps it by name, so continuation pages do not read the file
// again. A failed read throws before anything is stored.
const std::string& THTMLCharacterSheet::Template(const std::string& name) {
    auto found = FTemplates.find(name);
    if (found != FTemplates.end()) return found->second;
    return FTemplates.emplace(name, ReadFile(FFolder / name, "sheet template")).first->second;
}

// Works in one pass over the template. A page row wins over a character value of the same name,
// and inserted text is not searched again, so a percent sign in a character's name cannot start a
// placeholder.
std::string THTMLCharacterSheet::Fill(const std::string& text, const TValues& rows,
                                      bool characterValues) const {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('%', pos);
        if (open == std::string::npos) break;
        const size_t close = text.find('%', open + 1);
        if (close == std::string::npos) break;
        const std::string_view name(text.data() + open + 1, close - open - 1);
        const std::string* value = Find(rows, name);
        if (!value && characterValues) value = Find(FCharacterValues, name);
        // In "100% %s1%" the first two signs enclose only a blank, which names nothing. The second
        // sign then serves as the next opening one, so s1 is still found.
        if (!value) {
            // Not ours: keep the first "%" and look again from the second.
            out.append(text, pos, close - pos);
            pos = close;
            continue;
        }
        out.append(text, pos, open - pos);
        out += *value;
        pos = close + 1;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string THTMLCharacterSheet::Generate(const TProgress& progress) {
    auto report = [&](int32_t percent) {
        if (progress) progress(percent);
    };
    TCharacter& c = FCharacter;
    FOutput.clear();
    report(0);
    FCapacities = TSheetCapacities::Read(FFolder / "sheet.ini");

    const std::string title = Text(c.GetName()) + " character sheet, Vessmark 3.5e";
    const TValues titleValues{{"title", title}};
    // Only %title% is replaced in these.
    auto headerOrFooter = [&](const char* name) { FOutput += Fill(Template(name), titleValues, false); };
    headerOrFooter("sheet_html_header.htm");
    report(10);

    // The order matters: CollectCharacterValues clears FCharacterValues and CollectWeaponRows adds
    // to it. The lists must also be complete before the first FillPages reads them.
    CollectCharacterValues();
    CollectWeaponRows();
    CollectSkillRows();
    CollectItems();
    CollectFeatRows();

    FillPages("sheet_basic.htm", "", false);
    report(25);
    FillPages("sheet_eqandfeats.htm", "sheet_eqandfeats_extra.htm", true);
    report(33);

    const int32_t classCount = c.Classes.Count();
    for (int32_t i = 0; i < classCount; ++i) {
        if (HasSpellPage(*c.Classes[i])) FillSpellPages(*c.Classes[i]);
        // Three classes report 33, 55 and 77. Without classes the loop does not run, so nothing is
        // divided by zero.
        report(33 + 66 * i / classCount);
    }

    if (!c.History.empty() || !c.Goals.empty() || !c.PersonalityTraits.empty())
        FillPages("sheet_story.htm", "sheet_eqandfeats_extra.htm", true);
    report(90);
    // Kit 0 is the primary kit, shown on the basic page.
    const bool optionalKits = std::any_of(c.CombatKits.begin() + 1, c.CombatKits.end(),
                                          [](const TItemList& kit) { return !kit.IsEmpty(); });
    if (optionalKits) FillPages("sheet_weapons.htm", "sheet_eqandfeats_extra.htm", true);
    report(95);

    headerOrFooter("sheet_html_footer.htm");
    // FOutput is a member, so a plain return would copy the whole page; the next run clears what
    // is left.
    return std::move(FOutput);
}

// The keys are the placeholder names used in the templates. Fill leaves an unknown name standing
// in the page, so even values with nothing to show are set here, to "" or "0".
void THTMLCharacterSheet::CollectCharacterValues() {
    TCharacter& c = FCharacter;
    TValues& v = FCharacterValues;
    v.clear();
    v["ch"] = Text(c.GetName());
    v["ra"] = c.Race ? Text(c.Race->GetName()) : "";
    v["al"] = AlignmentName(c.Alignment);
    v["xp"] = "";
    // Each class adds its own leading blank and later ones a slash before it: " 3 Fighter / 2
    // Wizard".
    std::string classes;
    for (int32_t i = 0; i < c.Classes.Count(); ++i)
        classes += (i ? " /" : "") + std::string(" ") + Number(c.Classes[i]->Level) + " " +
                   Text(c.Classes[i]->GetName());
    v["cl"] = classes;
    v["history"] = Text(c.History);
    v["goals"] = Text(c.Goals);
    v["appearance"] = Text(c.PersonalityTraits);
    for (int32_t i = 0; i < 6; ++i) {
        v["a" + Number(i + 1)] = Number(c.Abilities.Total(i));
        v["b" + Number(i + 1)] = Signed(c.AbilityModifier(i));
    }
    v["hp"] = Number(c.HitPoints());
    v["dred"] = Text(c.OtherPoints.DamageReductionText());

    const TOtherPoints& o = c.OtherPoints;
    // Entry 7 takes whatever the named parts do not explain, so that 10 and entries 1 to 7 add up
    // to the total. With a total of 21 and parts of 5, 2, 2, 0, 0 and 1, it is 21 - 10 - 10 = 1.
    // Entry 8 is the total without parts 1, 2 and 5, here 14, and entry 9 the total without the
    // Dexterity part, here 19.
    int32_t ac[10];
    ac[0] = c.ArmorClass();
    ac[1] = o.GetNonStackingAC(0);
    ac[2] = o.GetNonStackingAC(1);
    ac[3] = c.ArmorDexModifier();
    ac[4] = c.SizeModifier();
    ac[5] = o.GetNonStackingAC(7);
    ac[6] = o.GetNonStackingAC(2);
    ac[7] = ac[0] - ac[1] - ac[2] - ac[3] - ac[4] - ac[5] - ac[6] - 10;
    ac[8] = ac[0] - ac[5] - ac[1] - ac[2];
    ac[9] = ac[0] - ac[3];
    for (int32_t i = 0; i < 10; ++i)
        v["ac" + Number(i)] = Number(ac[i]);

    const int32_t baseSpeed = c.BaseSpeed(), speed = c.Speed();
    v["speed"] = Number(baseSpeed) + "ft." +
                 (baseSpeed == speed ? std::string() : " (Armored: " + Number(speed) + "ft.)");
    v["i1"] = Signed(c.Initiative());
    v["i2"] = Number(c.AbilityModifier(1));
    v["i3"] = Number(c.InitiativeBonus());

    const TSavingThrows& s = c.SavingThrows;
    const int32_t charisma = c.CharismaSaveBonus();
    const struct {
        const char* Prefix;
        int32_t Total, Base, Ability;
        TSavingThrows::Save Save;
    } saves[] = {{"f", c.FortitudeSave(), c.BaseFortitude(), c.AbilityModifier(2), TSavingThrows::SaveFort},
                 {"r", c.ReflexSave(), c.BaseReflex(), c.AbilityModifier(1), TSavingThrows::SaveRef},
                 {"d", c.WillSave(), c.BaseWill(), c.AbilityModifier(4), TSavingThrows::SaveWill}};
    // Each prefix yields six names, such as f1 to f6. The fifth gathers the Charisma, enhancement,
    // luck and miscellaneous bonuses: 2 + 1 + 0 + 1 shows as 4.
    for (const auto& save : saves) {
        const std::string p = save.Prefix;
        v[p + "1"] = Number(save.Total);
        v[p + "2"] = Number(save.Base);
        v[p + "3"] = Number(save.Ability);
        v[p + "4"] = "0";
        v[p + "5"] =
            Number(charisma + s.Get(TSavingThrows::KindEnhancement, save.Save) +
                   s.Get(TSavingThrows::KindLuck, save.Save) + s.Get(TSavingThrows::KindMisc, save.Save));
        v[p + "6"] = "";
    }

    v["bb"] = Text(c.BaseAttackText());
    v["sr"] = Number(c.SpellResistance());
    const int32_t g2 = c.BaseAttackBonus(0), g3 = c.AbilityModifier(0), g4 = c.GrappleSizeModifier();
    v["g1"] = Number(g2 + g3 + g4);
    v["g2"] = Number(g2);
    v["g3"] = Number(g3);
    v["g4"] = Number(g4);
    v["g5"] = "0";
    v["pp"] = Number(c.Money.Platinum);
    v["gp"] = Number(c.Money.Gold);
    v["sp"] = Number(c.Money.Silver);
    v["cp"] = Number(c.Money.Copper);

    // Each range starts one pound above the previous limit. Limits of 58, 116 and 175 give
    // "1-58lb.", "59-116lb." and "117-175lb.", then 175 and twice that, 350, for the remaining
    // entries.
    const int32_t light = c.LightLoad(), medium = c.MediumLoad(), heavy = c.HeavyLoad();
    v["ll1"] = "1-" + Number(light) + "lb.";
    v["ll2"] = Number(light + 1) + "-" + Number(medium) + "lb.";
    v["ll3"] = Number(medium + 1) + "-" + Number(heavy) + "lb.";
    v["ll4"] = Number(heavy) + "lb.";
    v["ll5"] = v["ll6"] = Number(2 * heavy) + "lb.";
    v["ll7"] = Number(heavy) + "lb.";
}

void THTMLCharacterSheet::CollectWeaponRows() {
    TCharacter& c = FCharacter;
    for (int32_t kit = 0; kit < WeaponKits; ++kit)
        for (int32_t hand = 0; hand < 2; ++hand) {
            // Rows are numbered through all kits, two hands each, and the field's digit follows:
            // kit 1, hand 1 is row w4, and its attack text is w42.
            const std::string row = "w" + Number(2 * kit + hand + 1);
            const TDNDItem* item = c.CombatKitWeapon(hand, kit);
            std::string fields[7];
            if (!item) {
                std::fill(std::begin(fields), std::end(fields), Blank);
            } else {
                fields[0] = Text(item->GetName());
                fields[1] = Text(c.WeaponAttackText(hand, kit));
                fields[2] = Text(c.WeaponDamageText(hand, kit));
                fields[3] = Text(c.WeaponCriticalText(hand, kit));
                fields[4] = Text(c.WeaponRangeText(hand, kit));
                fields[5] = Blank;
                // The size is cut to three characters while the text still has one byte per
                // character; Text converts the finished note. A weight of 8 and size "Large" start
                // it with "8lb, Lar, ".
                std::string notes =
                    c.WeaponWeightText(hand, kit) + "lb, " + c.WeaponSizeText(hand, kit).substr(0, 3) + ", ";
                if (c.KitWieldsTwoWeapons(kit)) notes += "dual wielding, ";
                if (c.KitHasTwoHandedWield(kit)) notes += "twohanded wielding, ";
                // The lookups above may have moved the character's weapon scratch state; the item stays.
                notes += item->OtherPoints.GetSpecial(WeaponNotesKind, WeaponNotesKey);
                fields[6] = Text(notes);
            }
            for (int32_t f = 0; f < 7; ++f)
                FCharacterValues[row + Number(f + 1)] = std::move(fields[f]);
        }
}

void THTMLCharacterSheet::CollectSkillRows() {
    TCharacter& c = FCharacter;
    FSkillRows.clear();
    // Sorts a copy of the pointers, leaving the world's own list in its order.
    std::vector<TBaseSkill*> skills(c.GetWorld().Skills.begin(), c.GetWorld().Skills.end());
    std::stable_sort(skills.begin(), skills.end(),
                     [](const TBaseSkill* a, const TBaseSkill* b) { return a->GetName() < b->GetName(); });
    // The six cells must stay in the order of skillFields in FillPages: name, key ability, total,
    // ability modifier, ranks, miscellaneous. "(cc)" marks a cross-class skill, and the trailing
    // sign one that can be used untrained.
    auto row = [&](const TBaseSkill* skill, const std::string& name, double total, double ranks,
                   double misc) {
        std::string shown = (c.IsCrossClassSkill(skill) ? "(cc)" : "") + Text(name);
        if (!skill->TrainedOnly) shown += "\u00A4";
        FSkillRows.push_back({shown, AbilityAbbreviations[skill->KeyAbilityIndex()], Padded(total),
                              Padded(c.SkillAbilityModifier(skill)), Padded(ranks), Padded(misc)});
    };
    for (const TBaseSkill* skill : skills) {
        if (!c.CanUseSkill(skill)) continue;
        bool trained = false;
        // A skill can be trained in several entries, and each gets its own row. Only a skill
        // without any entry shows its untrained total.
        for (const TTrainedSkill* entry : c.Skills)
            if (entry->BaseSkill == skill) {
                trained = true;
                row(skill, entry->GetName(), c.SkillTotal(entry), entry->Ranks, entry->Bonus);
            }
        if (!trained) row(skill, skill->GetName(), c.UntrainedSkillTotal(skill), 0, 0);
    }
}

void THTMLCharacterSheet::CollectItems() {
    struct TEntry {
        int32_t Count;
        std::string Name;
        int64_t Weight;
    };
    std::vector<TEntry> entries;
    auto collect = [&](const TItemList& list) {
        for (const TDNDItem* item : list)
            if (!IsUnarmedStrike(*item)) entries.push_back({1, item->GetName(), item->Weight});
    };
    collect(FCharacter.Inventory);
    collect(FCharacter.EquippedGear);
    for (const TItemList& kit : FCharacter.CombatKits)
        collect(kit);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TEntry& a, const TEntry& b) { return a.Name < b.Name; });
    FItems.clear();
    // Sorting has put equal names side by side, so one pass merges them wherever they were
    // carried. Two entries "Dagger" of weight 1 become "2 x Dagger" with weight 2. The inner loop
    // moves i on to the next name.
    for (size_t i = 0; i < entries.size();) {
        TEntry merged = entries[i];
        for (++i; i < entries.size() && entries[i].Name == merged.Name; ++i) {
            ++merged.Count;
            merged.Weight += entries[i].Weight;
        }
        FItems.emplace_back((merged.Count == 1 ? "" : Number(merged.Count) + " x ") + Text(merged.Name),
                            std::to_string(merged.Weight));
    }
}

// Titles and blank lines are rows like the feats and abilities, so they count towards the page's
// capacity, and FillPages can cut the list anywhere without knowing its sections.
void THTMLCharacterSheet::CollectFeatRows() {
    TCharacter& c = FCharacter;
    std::vector<std::string>& rows = FFeatRows;
    rows = {Blank, Title("Feats")};
    for (const TTrainedFeat* feat : c.Feats)
        rows.push_back(Text(feat->GetName()));
    for (const TBaseFeat* feat : c.AutomaticFeats)
        rows.push_back(Text(feat->GetName()));
    for (const TTrainedClass* entry : c.Classes)
        for (const TTrainedFeat* feat : entry->BonusFeats)
            rows.push_back(Text(feat->GetName()));
    rows.push_back(Blank);
    rows.push_back(Title("Languages"));
    for (const TLanguage* language : c.AutomaticLanguages)
        rows.push_back(Text(language->GetName()));
    for (const TTrainedClass* entry : c.Classes) {
        rows.push_back(Blank);
        rows.push_back(Title(Text(entry->GetName()) + " abilities"));
        for (const TClassAbility* ability : entry->ChosenAbilities)
            rows.push_back(Text(ability->GetName()));
        for (const TClassAbility* ability : entry->GainedAbilities)
            rows.push_back(Text(ability->GetName()));
    }
    rows.push_back(Blank);
    if (c.Race && c.Race->RaceAbilities.Count() > 0) {
        rows.push_back(Title(Text(c.Race->GetName()) + " abilities"));
        for (const TRaceAbility* ability : c.Race->RaceAbilities)
            rows.push_back(Text(ability->GetName()));
    }
}

// Prints `first`, then, if `paged`, `continuation` until each list shown on the first template has
// run out. Every round walks the complete lists again and keeps only the rows inside the current
// ranges.
void THTMLCharacterSheet::FillPages(const std::string& first, const std::string& continuation, bool paged) {
    const TSheetCapacities& cap = FCapacities;
    // The list positions, counted from 1, that the current page takes. With 40 skills on the first
    // page and 20 on the next, the second range is 41 to 60, and skill 45 lands in row 5.
    struct TRange {
        int32_t First, Last;
        bool Holds(int32_t c) const { return c >= First && c <= Last; }
        int32_t Row(int32_t c) const { return c - First + 1; }
    } skills{1, cap.MaxSkills}, items{1, cap.MaxItems}, feats{1, cap.MaxAbilities};
    static const char* const skillFields[6] = {"s", "cc", "m", "l", "n", "k"};
    // The larger capacity serves both templates, so unused item rows are emptied on either one
    // instead of showing their placeholders.
    const int32_t itemRows = std::max(cap.MaxItems, cap.MaxExtraItems);
    const std::string* text = &Template(first);
    // A page that shows none of a list's rows does not page for it: the story and weapons pages
    // would otherwise repeat the equipment-and-feats continuation pages already printed.
    const bool showsSkills = text->find("%s1%") != std::string::npos;
    const bool showsItems = text->find("%o1%") != std::string::npos;
    const bool showsFeats = text->find("%e1%") != std::string::npos;
    TValues rows;
    for (;;) {
        rows.clear();
        // Skills, then blank rows to the end of the range.
        int32_t c = 0;
        auto skillRow = [&](const auto& cells) {
            ++c;
            if (!skills.Holds(c)) return;
            const std::string r = Number(skills.Row(c));
            for (int32_t f = 0; f < 6; ++f)
                rows[skillFields[f] + r] = cells(f);
        };
        for (const auto& cells : FSkillRows)
            skillRow([&](int32_t f) { return cells[static_cast<size_t>(f)]; });
        while (c < skills.Last)
            skillRow([](int32_t) { return std::string(Blank); });
        // After the padding, c is the list's length or the range's end, whichever is larger. It
        // exceeds the end only when rows are left over.
        const bool skillsFit = !showsSkills || c <= skills.Last;

        // Items, then empty rows to the larger capacity.
        int32_t r = 0;
        for (int32_t i = 0; i < static_cast<int32_t>(FItems.size()); ++i)
            if (items.Holds(i + 1)) {
                r = items.Row(i + 1);
                rows["o" + Number(r)] = FItems[static_cast<size_t>(i)].first;
                rows["u" + Number(r)] = FItems[static_cast<size_t>(i)].second;
            }
        // r is the last row filled, or 0 when no item falls in this range, so blanking starts
        // right behind the items.
        for (++r; r <= itemRows; ++r)
            rows["o" + Number(r)] = rows["u" + Number(r)] = "";
        const bool itemsFit = !showsItems || static_cast<int32_t>(FItems.size()) <= items.Last;

        // Feat rows, then blank rows to the end of the range.
        c = 0;
        auto featRow = [&](const std::string& cell) {
            ++c;
            if (feats.Holds(c)) rows["e" + Number(feats.Row(c))] = cell;
        };
        for (const std::string& cell : FFeatRows)
            featRow(cell);
        while (c < feats.Last)
            featRow(Blank);
        const bool featsFit = !showsFeats || c <= feats.Last;

        FOutput += Fill(*text, rows, true);
        if (!paged || (skillsFit && itemsFit && featsFit)) return;
        // All three ranges move on together, so a list that has already ended yields blank rows on
        // the pages the others still need. Each new range starts right after the old one, which
        // loses no row and repeats none.
        skills = {skills.Last + 1, skills.Last + cap.MaxExtraSkills};
        items = {items.Last + 1, items.Last + cap.MaxExtraItems};
        feats = {feats.Last + 1, feats.Last + cap.MaxExtraAbilities};
        text = &Template(continuation);
    }
}

// Looks through the world's spells, not the character's, so a class that has spells of its own
// gets a page even while none are known.
bool THTMLCharacterSheet::HasSpellPage(const TTrainedClass& entry) const {
    if (!entry.BaseClass) return false;
    for (const TBaseSpell* spell : FCharacter.GetWorld().Spells)
        for (const auto& level : spell->SpellLevels)
            if (level->BaseClass == entry.BaseClass) return true;
    return false;
}

// The class's name and its figures for each spell level go on every page, while the known spells
// flow from page to page. Character values are not filled in here, so the spell templates can use
// only the names set below.
void THTMLCharacterSheet::FillSpellPages(const TTrainedClass& entry) {
    TCharacter& c = FCharacter;
    TValues classValues;
    classValues["cn"] = Text(entry.GetName());
    const bool domainBonus = entry.BaseClass && entry.BaseClass->GainDomainBonusSpell;
    for (int32_t j = 0; j < SpellLevels; ++j) {
        const std::string d = Number(j);
        const int32_t perDay = c.ClassSpellsPerDay(&entry, j);
        if (perDay <= 0) {
            classValues["j" + d] = classValues["q" + d] = classValues["t" + d] = "-";
            continue;
        }
        classValues["j" + d] = Number(c.SpellSaveDC(&entry, j));
        classValues["q" + d] = Number(perDay);
        const int32_t bonus = c.BonusSpells(&entry, j);
        // The two bonuses stay separate in the text: a domain spell and 2 bonus spells give
        // "+1+2", and without the domain spell it is "0+2".
        classValues["t" + d] = (domainBonus ? "+1" : "0") + (bonus > 0 ? "+" + Number(bonus) : std::string());
    }

    std::vector<const TTrainedSpell*> spells(entry.KnownSpells.begin(), entry.KnownSpells.end());
    std::stable_sort(spells.begin(), spells.end(), [](const TTrainedSpell* a, const TTrainedSpell* b) {
        if (a->SpellLevel != b->SpellLevel) return a->SpellLevel < b->SpellLevel;
        return a->GetName() < b->GetName();
    });

    const std::string* text = &Template("sheet_spell.htm");
    int32_t capacity = FCapacities.MaxSpells;
    TValues rows = classValues;
    int32_t h = 1;
    const int32_t rowsOnPage = std::max(FCapacities.MaxSpells, FCapacities.MaxExtraSpells);
    // h is the next free row. Blanking runs to the larger of the two capacities, so it covers the
    // first template and the continuation alike.
    auto finishPage = [&] {
        while (h <= rowsOnPage)
            rows["h" + Number(h++)] = Blank;
        FOutput += Fill(*text, rows, false);
    };
    // The finished page must be written out before the template, capacity and rows are replaced,
    // since finishPage uses all of them.
    auto nextPage = [&] {
        finishPage();
        text = &Template("sheet_spell_extra.htm");
        capacity = FCapacities.MaxExtraSpells;
        rows = classValues;
        h = 1;
    };
    auto row = [&](std::string cell) {
        // Never past the page's capacity: rows there have no place on the page.
        if (h > capacity) nextPage();
        rows["h" + Number(h++)] = std::move(cell);
    };
    // A title appears only when the level changes from this starting value, so level 0 spells are
    // listed without one.
    int32_t level = 0;
    for (const TTrainedSpell* spell : spells) {
        const auto spellLevel = static_cast<int32_t>(spell->SpellLevel);
        // A new level needs three rows: a blank, the title and a first spell. With a capacity of
        // 40 and 38 rows used, 38 + 3 is too many and the page is turned; with 37 used they just
        // fit. A page still empty is not turned.
        if (spellLevel != level) {
            level = spellLevel;
            // Keep the title with its first spell.
            if (h > 1 && h - 1 + 3 > capacity) nextPage();
            row(Blank);
            row(Title("Level " + Number(level)));
        }
        row(Text(spell->GetName()));
        if (h - 1 == capacity) nextPage();
    }
    finishPage();
}

// Goes byte by byte, which suits UTF-8 because these five characters never occur inside a longer
// sequence. Each input character is replaced once, so the "&" of an inserted entity is not escaped
// again. Both kinds of quote are covered, so the result also fits inside attribute values.
std::string HTMLEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += ch;
        }
    return out;
}

// Changes the character by filling its spellbooks before the pages are made. Each call builds a
// new sheet object, so templates edited on disk take effect with the next sheet.
std::string MakeCharacterSheet(TCharacter& character, const fs::path& templateFolder,
                               const THTMLCharacterSheet::TProgress& progress) {
    FillClassSpellbooks(character);
    return THTMLCharacterSheet(character, templateFolder).Generate(progress);
}

fs::path SheetTemplateFolder() { return SharedDataFolder() / "templates" / "generic"; }

// An empty result means there is no objection. The race is checked first, so a character lacking
// both hears only about the race.
std::string SheetRefusal(const TCharacter& character) {
    if (!character.Race) return "Please select a race first";
    if (character.Classes.Count() == 0)
        return "I refuse to generate a peasant! Please select a class first! (I'm a hero generator, not a "
               "peasant generator! *mumble* Good for nothing roleplayers *mumble* with their unique ideas "
               "*mumble*)";
    return {};
}

// An empty name gives an empty result, without the extension, so the caller can tell that there is
// no name to suggest.
std::string SheetFileName(const TCharacter& character) {
    std::string name = AnsiToUtf8(character.GetName());
    if (name.empty()) return {};
    // "A/B: C" becomes "A_B_ C". The cast keeps accented letters: where char is signed, their
    // UTF-8 bytes are negative and would count as control characters.
    for (char& ch : name)
        if (ch == '/' || ch == '\\' || ch == ':' || static_cast<unsigned char>(ch) < 0x20) ch = '_';
    if (name == "." || name == "..") name = "_";
    return name + ".html";
}

std::string UnableToSaveMessage(const std::string& fileName) { return "Unable to save " + fileName; }
