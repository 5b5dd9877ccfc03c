// Sample campaign and characters for the character sheet: real-looking names, so a rendered sheet
// reads like one a player would print.
#include "support/SheetSamples.h"

#include <string>
#include <vector>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"
#include "support/Campaign.h"

namespace sheetsamples {
namespace {
using namespace testcampaign;

// One row of the skill table below. Key is copied unchanged into the campaign skill's KeyAbility
// and TrainedOnly into the flag of the same name, so a row has to use the numbering the model
// uses.
struct TSampleSkill {
    const char* Name;
    int32_t Key;
    bool TrainedOnly;
};
// Drives two things: BuildCampaign creates the skills from these 29 rows, and ClassSkills walks
// the same rows to split them per class. A class skill name that has no row here is silently
// ignored, because ClassSkills looks for rows that match its names and not the other way round.
const TSampleSkill Skills[] = {
    {"Appraise", 3, false},
    {"Balance", 1, false},
    {"Bluff", 5, false},
    {"Climb", 0, false},
    {"Concentration", 2, false},
    {"Craft", 3, false},
    {"Decipher Script", 3, true},
    {"Diplomacy", 5, false},
    {"Disguise", 5, false},
    {"Escape Artist", 1, false},
    {"Forgery", 3, false},
    {"Gather Information", 5, false},
    {"Handle Animal", 5, true},
    {"Heal", 4, false},
    {"Hide", 1, false},
    {"Intimidate", 5, false},
    {"Jump", 0, false},
    {"Knowledge (arcana)", 3, true},
    {"Knowledge (religion)", 3, true},
    {"Listen", 4, false},
    {"Move Silently", 1, false},
    {"Ride", 1, false},
    {"Search", 3, false},
    {"Sense Motive", 4, false},
    {"Spellcraft", 3, true},
    {"Spot", 4, false},
    {"Survival", 4, false},
    {"Swim", 0, false},
    {"Use Magic Device", 5, true},
};

// Spell names per spell level 0..6, for one class list.
using TSpellTable = std::vector<std::vector<const char*>>;
// The row index is the spell level. AddSpellList files these for wizard and sorcerer, and
// BuildCaster reads the same rows again to teach spells, so moving a name to another row changes
// both in step. Order within the first two rows matters as well: the sorcerer picks her spells
// there by position.
const TSpellTable ArcaneSpells = {
    {"Acid Splash", "Arcane Mark", "Dancing Lights", "Daze", "Detect Magic", "Flare", "Light", "Mage Hand",
     "Mending", "Message", "Open/Close", "Prestidigitation", "Ray of Frost", "Read Magic", "Resistance"},
    {"Alarm", "Burning Hands", "Charm Person", "Color Spray", "Comprehend Languages", "Detect Secret Doors",
     "Disguise Self", "Enlarge Person", "Expeditious Retreat", "Feather Fall", "Grease", "Identify",
     "Mage Armor", "Magic Missile", "Shield", "Silent Image", "Sleep", "True Strike"},
    {"Acid Arrow", "Blur", "Bull's Strength", "Cat's Grace", "Darkness", "Darkvision", "Detect Thoughts",
     "Glitterdust", "Invisibility", "Knock", "Levitate", "Mirror Image", "Resist Energy", "Scorching Ray",
     "See Invisibility", "Spider Climb", "Web"},
    {"Blink", "Clairaudience/Clairvoyance", "Dispel Magic", "Displacement", "Fireball", "Fly", "Haste",
     "Heroism", "Lightning Bolt", "Magic Circle against Evil", "Slow", "Stinking Cloud", "Tongues",
     "Water Breathing"},
    {"Arcane Eye", "Black Tentacles", "Confusion", "Dimension Door", "Enervation", "Fire Shield",
     "Greater Invisibility", "Ice Storm", "Polymorph", "Stoneskin", "Wall of Fire", "Wall of Ice"},
    {"Baleful Polymorph", "Cloudkill", "Cone of Cold", "Feeblemind", "Hold Monster", "Overland Flight",
     "Passwall", "Telekinesis", "Teleport", "Wall of Force", "Wall of Stone"},
    {"Antimagic Field", "Chain Lightning", "Disintegrate", "Globe of Invulnerability", "Greater Dispel Magic",
     "Mislead", "True Seeing"},
};
// Has four rows, levels 0 to 3, where the arcane table has seven. BuildCaster indexes rows 0 to 2
// directly, so at least three must remain, and it picks by position within them.
const TSpellTable DivineSpells = {
    {"Create Water", "Cure Minor Wounds", "Detect Poison", "Guidance", "Inflict Minor Wounds",
     "Purify Food and Drink", "Virtue"},
    {"Bless", "Cause Fear", "Command", "Cure Light Wounds", "Divine Favor", "Doom", "Entropic Shield",
     "Protection from Evil", "Remove Fear", "Sanctuary", "Shield of Faith"},
    {"Aid", "Bear's Endurance", "Consecrate", "Cure Moderate Wounds", "Hold Person", "Lesser Restoration",
     "Remove Paralysis", "Silence", "Spiritual Weapon"},
    {"Bestow Curse", "Create Food and Water", "Cure Serious Wounds", "Daylight", "Prayer", "Remove Curse",
     "Searing Light"},
};

// Puts a spell on one class's list at one level. The spell is looked up by name, so a second call
// for another class extends the same spell: "Fireball" ends up with one entry for wizard and one
// for sorcerer, both at level 3. Entries are not checked for duplicates, so repeating a call with
// the same class adds a second one.
TBaseSpell* Spell(TWorld& w, const char* name, TBaseClass* cls, int32_t level) {
    TBaseSpell* spell = w.FindOrCreateSpell(name);
    TSpellLevel* at = spell->SpellLevels.Add();
    at->BaseClass = cls;
    at->Level = level;
    return spell;
}

// Files each name of the table under all the given classes, with the row index as its level. The
// classes must already exist, since their pointers are stored in the spells.
void AddSpellList(TWorld& w, const TSpellTable& table, std::initializer_list<TBaseClass*> classes) {
    for (size_t level = 0; level < table.size(); ++level)
        for (const char* name : table[level])
            for (TBaseClass* cls : classes)
                Spell(w, name, cls, static_cast<int32_t>(level));
}

// Gives a class its named abilities as pairs of class level and name. A level may occur several
// times, as with the wizard's two abilities at level 1; each pair makes an ability of its own.
void Abilities(TBaseClass& cls, std::initializer_list<std::pair<int32_t, const char*>> abilities) {
    for (auto [level, name] : abilities) {
        TClassAbility* ability = cls.Levels(level).NewAbility();
        ability->SetName(name);
        cls.Levels(level).ClassAbilities.Add(ability);
    }
}

// Sorts the whole skill table into the class's two lists: a skill goes to ClassSkills if it is
// named, otherwise to CrossClassSkills. The fighter names 7 of the 29, so 22 become cross-class.
// Call it once per class, because a second call would add all the skills again.
void ClassSkills(TWorld& w, TBaseClass& cls, std::initializer_list<const char*> names) {
    // Copied into std::string so that the == below compares text. Two const char pointers would be
    // compared by address, and equal literals need not share one.
    std::vector<std::string> own(names.begin(), names.end());
    for (const TSampleSkill& sample : Skills) {
        TBaseSkill* skill = w.FindOrCreateSkill(sample.Name);
        bool isOwn = false;
        for (const std::string& name : own)
            isOwn = isOwn || name == sample.Name;
        (isOwn ? cls.ClassSkills : cls.CrossClassSkills).Add(skill);
    }
}

// Adds a medium-sized race that speaks Common. The texts become ability names and nothing more: a
// phrase such as "+2 saves against enchantment" sets no number here. Numeric adjustments are made
// on the race afterwards, as BuildCampaign does for the elf.
void Race(TWorld& w, const char* name, int32_t speed, std::initializer_list<const char*> abilities) {
    TBaseRace* race = AddRace(w, name, MediumSize, speed);
    race->AutomaticLanguages.AddUnique(w.FindOrCreateLanguage("Common"));
    for (const char* text : abilities) {
        TRaceAbility* ability = race->NewAbility();
        ability->SetName(text);
        race->RaceAbilities.Add(ability);
    }
}

// Base of the item helpers: adds the item to the list and makes it medium-sized. The returned
// pointer refers to the item in that list, so callers go on filling it in; one that needs another
// size must set it after this call.
TDNDItem* Item(TItemList& list, const std::string& name, int32_t weight, int32_t type = 3) {
    TDNDItem* item = AddItem(list, name, weight, type);
    item->ItemSize = MediumSize;
    return item;
}

// Gear carried, by name and weight.
void Pack(TItemList& list, std::initializer_list<std::pair<const char*, int32_t>> gear) {
    // Makes one item per pair and never merges equal names, so three "Trail rations" pairs become
    // three items of weight 1.
    for (auto [name, weight] : gear)
        Item(list, name, weight);
}

// Builds a weapon (item type 0) from its damage, critical and range figures: the Longsword's 1, 8,
// 19, 2 means 1d8 damage, a threat from 19 up and a multiplier of 2. Melee weapons leave range at
// 0. The flags argument replaces the item's flags as a whole, so pass the full combination.
TDNDItem* Weapon(TItemList& list, const std::string& name, int32_t weight, int32_t dice, int32_t die,
                 int32_t threat, int32_t multiplier, int32_t flags = 0, int32_t range = 0) {
    TDNDItem* item = Item(list, name, weight, 0);
    // The item name doubles as the proficiency name. It has to be spelt like the weapon in the
    // classes' AutomaticWeapons, so a decorated name such as "Longsword +1" would need its
    // proficiency set separately.
    item->WeaponProficiency = name;
    item->DamageDice = dice;
    item->DamageDie = die;
    item->CriticalRange = threat;
    item->CritMultiplier = multiplier;
    item->Flags = flags;
    item->RangeIncrement = range;
    return item;
}

TDNDItem* Dagger(TItemList& list) {
    TDNDItem* dagger = Weapon(list, "Dagger", 1, 1, 4, 19, 2,
                              TDNDItem::LightWeapon | TDNDItem::RangeWeapon | TDNDItem::ThrownWeapon, 10);
    // Has to come after Weapon(), which goes through Item() and sets the size to medium.
    dagger->ItemSize = Small;
    return dagger;
}

// Adds a class to the character at the given level and sets its hit point rolls. The class is
// found by name, so the campaign must have been built first. The returned entry is what Train and
// the bonus feat lists hang on.
TTrainedClass* Take(TWorld& w, TCharacter& c, const char* name, int32_t level, int32_t hitDie) {
    TTrainedClass* entry = c.AddClass(w.FindOrCreateClass(name));
    entry->SetLevel(level);
    entry->HitPointRolls.fill(0);
    // Rolls are indexed by class level, from 1; slot 0 stays 0. Level 1 of each class gets the
    // full die, later levels about half the die plus 0 to 2, which gives varied but repeatable
    // numbers. A d10 over six levels yields 10, 7, 5, 6, 7, 5. A d4 gives at most 2 + 2 = 4, so
    // the result stays within the die; a smaller die could exceed it.
    for (int32_t i = 1; i <= level; ++i)
        entry->HitPointRolls[static_cast<size_t>(i)] = i == 1 ? hitDie : (hitDie + 1) / 2 + i % 3;
    return entry;
}

// Records ranks under the class entry that bought them, not on the character as a whole. Ranks are
// a double because cross-class skills can hold halves, such as 1.5 in Spot. The new object is
// given its list through the constructor, so no Add call follows.
void Train(TWorld& w, TTrainedClass& entry, const char* skill, double ranks, const char* sub = "") {
    auto* trained = new TTrainedSkill(w.FindOrCreateSkill(skill), &entry.TrainedSkills);
    trained->Ranks = ranks;
    trained->SubSkill = sub;
}

// Adds a feat to the list given, which is either the character's own Feats or a class entry's
// BonusFeats. The parameter holds the choice that goes with a feat, such as the weapon for Weapon
// Focus or the school for Spell Focus.
void Feat(TWorld& w, TFeatList& list, const char* name, const char* parameter = "") {
    (new TTrainedFeat(w.FindOrCreateFeat(name), &list))->Parameter = parameter;
}

// Sets base scores by position: the first value goes to ability 0, the second to ability 1 and so
// on. Both callers pass six values.
void Scores(TCharacter& c, std::initializer_list<int32_t> scores) {
    int32_t i = 0;
    for (int32_t score : scores)
        c.BaseValues.Abilities.SetBase(i++, score);
}
} // namespace

// Run this once on an empty campaign and before either character builder. The builders find races,
// classes, skills, feats and spells by name with FindOrCreate calls, so without it they would get
// bare new entries lacking the data set here. A second run would also duplicate the spells' class
// entries.
void BuildCampaign(TWorld& w) {
    w.CampaignName = "Sheet sample realm";
    w.Author = "Vessmark";
    w.ResourceGroups = {"Core"};
    for (const char* language : {"Common", "Celestial", "Draconic", "Dwarven", "Elven", "Sylvan"})
        w.FindOrCreateLanguage(language);
    for (const TSampleSkill& sample : Skills) {
        TBaseSkill* skill = w.FindOrCreateSkill(sample.Name);
        skill->KeyAbility = sample.Key;
        skill->TrainedOnly = sample.TrainedOnly;
    }
    // The characters' Craft entries name two of these as their SubSkill, so keep the spelling the
    // same in both places.
    w.FindOrCreateSkill("Craft")->SubSkills = {"Alchemy", "Armorsmithing", "Weaponsmithing"};

    // Classes before feats: a new feat becomes selectable for every class there is.
    TBaseClass* fighter = AddClass(w, "Fighter", 10, Bab::Full, GoodFort, 2);
    TBaseClass* wizard = AddClass(w, "Wizard", 4, Bab::Half, GoodWill, 2);
    TBaseClass* cleric = AddClass(w, "Cleric", 8, Bab::ThreeQuarter, GoodFort | GoodWill, 2);
    TBaseClass* sorcerer = AddClass(w, "Sorcerer", 4, Bab::Half, GoodWill, 2);
    wizard->CastingAbility = 3;
    cleric->CastingAbility = 4;
    cleric->GainDomainBonusSpell = true;
    sorcerer->CastingAbility = 5;
    // All three casters share one spells-per-day table. What tells them apart is the casting
    // ability and the cleric's domain bonus spell, both set above.
    for (TBaseClass* caster : {wizard, cleric, sorcerer})
        SetSpellsPerDay(*caster, FullCasterSpells);
    ClassSkills(w, *fighter, {"Climb", "Craft", "Handle Animal", "Intimidate", "Jump", "Ride", "Swim"});
    ClassSkills(w, *wizard,
                {"Concentration", "Craft", "Decipher Script", "Knowledge (arcana)", "Knowledge (religion)",
                 "Spellcraft"});
    ClassSkills(w, *cleric,
                {"Concentration", "Craft", "Diplomacy", "Heal", "Knowledge (arcana)", "Knowledge (religion)",
                 "Spellcraft"});
    ClassSkills(w, *sorcerer, {"Bluff", "Concentration", "Craft", "Knowledge (arcana)", "Spellcraft"});
    Abilities(*fighter, {{1, "Bonus fighter feat"}});
    Abilities(
        *wizard,
        {{1, "Summon familiar"}, {1, "Scribe Scroll"}, {5, "Bonus wizard feat"}, {10, "Bonus wizard feat"}});
    Abilities(*cleric, {{1, "Turn undead"}, {1, "Spontaneous casting"}, {1, "Aura"}});
    Abilities(*sorcerer, {{1, "Summon familiar"}});
    // These names tie in with Weapon(), which uses the item name as its proficiency: the weapons
    // the two characters carry are all listed for a class they have.
    for (TBaseClass* martial : {fighter, cleric})
        for (const char* weapon : {"Longsword", "Greatsword", "Longbow", "Dagger", "Heavy mace"})
            martial->AutomaticWeapons.AddUnique(w.FindOrCreateWeapon(weapon));
    for (TBaseClass* arcane : {wizard, sorcerer})
        for (const char* weapon : {"Dagger", "Quarterstaff", "Light crossbow"})
            arcane->AutomaticWeapons.AddUnique(w.FindOrCreateWeapon(weapon));

    // Holds all the feats the two characters take. Add new ones here too, since Feat() would
    // otherwise create a missing name on the fly, after the rest of the campaign is set up.
    for (const char* feat : {"Alertness",        "Brew Potion",
                             "Cleave",           "Combat Casting",
                             "Combat Expertise", "Dodge",
                             "Empower Spell",    "Extend Spell",
                             "Great Fortitude",  "Improved Initiative",
                             "Iron Will",        "Lightning Reflexes",
                             "Mobility",         "Power Attack",
                             "Quicken Spell",    "Scribe Scroll",
                             "Spell Focus",      "Spell Penetration",
                             "Toughness",        "Two-Weapon Fighting",
                             "Weapon Focus",     "Weapon Specialization"})
        w.FindOrCreateFeat(feat);

    Race(w, "Human", 30, {});
    Race(w, "Elf", 30,
         {"Immunity to magic sleep", "+2 saves against enchantment", "Low-light vision",
          "Notices secret doors when passing"});
    // Race() returns nothing, so the elf is fetched again by name to receive her ability
    // adjustments and second language.
    TBaseRace* elf = w.FindOrCreateRace("Elf");
    elf->Abilities.SetDexBase(2);
    elf->Abilities.SetConBase(-2);
    elf->AutomaticLanguages.AddUnique(w.FindOrCreateLanguage("Elven"));

    // Wizard and sorcerer share one table, so an arcane spell carries two class entries while a
    // divine one carries a single entry.
    AddSpellList(w, ArcaneSpells, {wizard, sorcerer});
    AddSpellList(w, DivineSpells, {cleric});
}

// Fills the character as a level 6 human fighter. Reset comes first so that nothing from an
// earlier use of the object survives, and the class is taken before the skills and bonus feats,
// which are stored in its entry.
void BuildFighter(TWorld& w, TCharacter& c) {
    c.Reset();
    // Stores just the name. Nothing here writes the campaign to disk, so code that opens the
    // character from a file has to save the campaign under this name itself.
    c.CampaignFile = CampaignFileName;
    c.SetName("Brienne Ashvale");
    c.SetRace(w.FindOrCreateRace("Human"));
    c.Alignment = 2; // Lawful Good
    TTrainedClass* fighter = Take(w, c, "Fighter", 6, 10);
    Scores(c, {17, 13, 14, 10, 12, 8});
    // Increases are numbered from 1, unlike the scores above, which start at 0. The value is the
    // ability chosen, so 0 is a real choice and not "none".
    c.AbilityIncrease[1] = 0;
    Train(w, *fighter, "Climb", 6);
    Train(w, *fighter, "Intimidate", 5);
    Train(w, *fighter, "Jump", 4);
    Train(w, *fighter, "Ride", 5);
    Train(w, *fighter, "Craft", 4, "Armorsmithing");
    Train(w, *fighter, "Spot", 1.5);
    for (const char* feat : {"Power Attack", "Cleave", "Improved Initiative"})
        Feat(w, c.Feats, feat);
    // Bonus feats belong to the fighter class entry and stay apart from the three general feats
    // above. The parameter "Longsword" matches the proficiency name of the sword in the first
    // combat kit.
    Feat(w, fighter->BonusFeats, "Weapon Focus", "Longsword");
    Feat(w, fighter->BonusFeats, "Weapon Specialization", "Longsword");
    Feat(w, fighter->BonusFeats, "Dodge");
    Feat(w, fighter->BonusFeats, "Mobility");

    TDNDItem* sword = Weapon(c.CombatKits[0], "Longsword", 4, 1, 8, 19, 2);
    sword->Enchantment = 2; // +1
    sword->OtherPoints.AddSpecial("WEAPON|NOTES|family blade");
    TDNDItem* shield = Item(c.EquippedGear, "Heavy steel shield", 15, 1);
    shield->Flags = TDNDItem::ShieldFlag;
    // The first argument selects the kind of armour class bonus and the second its size: body
    // armour uses kind 0, the shield kind 1 and the ring of protection kind 2. The caster's
    // bracers use kind 0 as well, the same as armour.
    shield->OtherPoints.SetNonStackingAC(1, 2);
    TDNDItem* armor = Item(c.EquippedGear, "Banded mail", 35, 1);
    armor->ArmorFeat = "Armor Proficiency (Heavy)";
    armor->MaxDexBonus = 1;
    // Speed penalties are stored as negative numbers.
    armor->SpeedPenalty30 = -10;
    armor->SpeedPenalty20 = -5;
    armor->OtherPoints.SetNonStackingAC(0, 6);
    Item(c.EquippedGear, "Ring of protection +1", 0, 5)->OtherPoints.SetNonStackingAC(2, 1);

    Weapon(c.CombatKits[1], "Greatsword", 8, 2, 6, 19, 2,
           TDNDItem::TwoHandedWeapon | TDNDItem::WieldedTwoHanded);
    Weapon(c.CombatKits[2], "Longbow", 3, 1, 8, 20, 3, TDNDItem::RangeWeapon | TDNDItem::TwoHandedWeapon,
           100);
    // Two separate daggers share this kit and a third lies in the inventory. With this the fighter
    // fills kits 0 to 3, so CombatKits must have at least four places.
    Dagger(c.CombatKits[3]);
    Dagger(c.CombatKits[3]);
    Dagger(c.Inventory);
    Pack(c.Inventory, {{"Backpack", 2},
                       {"Bedroll", 5},
                       {"Rope, hemp (50 ft.)", 10},
                       {"Trail rations (per day)", 1},
                       {"Trail rations (per day)", 1},
                       {"Trail rations (per day)", 1},
                       {"Torch", 1},
                       {"Torch", 1},
                       {"Flint and steel", 0},
                       {"Waterskin", 4},
                       {"Whetstone", 1},
                       {"Arrows (20)", 3}});
    c.Money.Platinum = 2;
    c.Money.Gold = 137;
    c.Money.Silver = 8;
    c.History = "Brienne grew up in the shadow of the Ashvale keep, where her father kept the armoury.\n"
                "She left when the keep fell to raiders and has sworn to win it back.";
    c.Goals = "Retake Ashvale keep.";
    c.PersonalityTraits = "Tall, broad-shouldered, hair cut short. Speaks little, laughs loudly.";
}

// Fills the character as a level 20 elf with three casting classes, 11 + 5 + 4. As with the
// fighter, Reset comes first and the class entries are made before the skills, feats and spells
// that refer to them.
void BuildCaster(TWorld& w, TCharacter& c) {
    c.Reset();
    c.CampaignFile = CampaignFileName;
    c.SetName("Ilyra D'Vael");
    c.SetRace(w.FindOrCreateRace("Elf"));
    c.Alignment = 32; // Neutral
    c.Gender = 1;
    TTrainedClass* wizard = Take(w, c, "Wizard", 11, 4);
    TTrainedClass* cleric = Take(w, c, "Cleric", 5, 8);
    TTrainedClass* sorcerer = Take(w, c, "Sorcerer", 4, 4);
    Scores(c, {8, 14, 13, 18, 14, 12});
    // The upper bound is included because increases count from 1 to IncreaseCount. All of them go
    // to ability 3, the same number as the wizard's CastingAbility.
    for (int32_t i = 1; i <= TCharacter::IncreaseCount; ++i)
        c.AbilityIncrease[static_cast<size_t>(i)] = 3;
    // The highest ranks follow the class level plus 3: 11 + 3 = 14 here, 5 + 3 = 8 for the
    // cleric's Heal and 4 + 3 = 7 for the sorcerer's Bluff. Her cross-class Spot and Listen have
    // half of that, 3.5. Adjust them together if the levels change.
    for (const char* skill : {"Concentration", "Knowledge (arcana)", "Spellcraft", "Decipher Script"})
        Train(w, *wizard, skill, 14);
    Train(w, *wizard, "Craft", 6, "Alchemy");
    Train(w, *wizard, "Knowledge (religion)", 8);
    Train(w, *cleric, "Heal", 8);
    Train(w, *cleric, "Diplomacy", 6);
    Train(w, *sorcerer, "Bluff", 7);
    Train(w, *sorcerer, "Spot", 3.5);
    Train(w, *sorcerer, "Listen", 3.5);
    for (const char* feat : {"Combat Casting", "Extend Spell", "Empower Spell", "Spell Penetration",
                             "Toughness", "Iron Will", "Lightning Reflexes"})
        Feat(w, c.Feats, feat);
    Feat(w, c.Feats, "Spell Focus", "Evocation");
    Feat(w, wizard->BonusFeats, "Scribe Scroll");
    Feat(w, wizard->BonusFeats, "Quicken Spell");
    Feat(w, wizard->BonusFeats, "Brew Potion");
    // Added to the character's own values, on top of the Common and Elven that the elf race lists.
    c.BaseValues.AutomaticLanguages.AddUnique(w.FindOrCreateLanguage("Draconic"));
    c.BaseValues.AutomaticLanguages.AddUnique(w.FindOrCreateLanguage("Celestial"));

    // The wizard knows her whole list up to 6th level; the others a few spells each.
    for (size_t level = 0; level < ArcaneSpells.size(); ++level)
        for (const char* name : ArcaneSpells[level])
            c.LearnSpell(wizard->BaseClass, w.FindOrCreateSpell(name), static_cast<int32_t>(level));
    // Every second spell of levels 0 to 2, starting with the first: 4 + 6 + 5 = 15 spells.
    for (size_t level = 0; level < 3; ++level)
        for (size_t i = 0; i < DivineSpells[level].size(); i += 2)
            c.LearnSpell(cleric->BaseClass, w.FindOrCreateSpell(DivineSpells[level][i]),
                         static_cast<int32_t>(level));
    // Every third spell of levels 0 and 1, starting with the second: 5 + 6 = 11. The wizard
    // already knows all of these, so the same spell is learnt under two classes.
    for (size_t level = 0; level < 2; ++level)
        for (size_t i = 1; i < ArcaneSpells[level].size(); i += 3)
            c.LearnSpell(sorcerer->BaseClass, w.FindOrCreateSpell(ArcaneSpells[level][i]),
                         static_cast<int32_t>(level));

    // A double weapon has two ends. Weapon() fills in the first, and the Secondary fields below
    // give the other the same 1d6 damage and multiplier of 2.
    TDNDItem* staff = Weapon(c.CombatKits[0], "Quarterstaff", 4, 1, 6, 20, 2,
                             TDNDItem::DoubleWeapon | TDNDItem::WieldedTwoHanded);
    staff->Enchantment = 1;
    staff->SecondaryDamageDice = 1;
    staff->SecondaryDamageDie = 6;
    staff->SecondaryCritMultiplier = 2;
    Dagger(c.CombatKits[0]);
    Weapon(c.CombatKits[1], "Light crossbow", 4, 1, 8, 19, 2, TDNDItem::RangeWeapon, 80);
    // The three items put their bonuses in different groups, armour class, saving throws and
    // ability scores, so each reaches the character by its own route.
    Item(c.EquippedGear, "Bracers of armor +2", 1, 5)->OtherPoints.SetNonStackingAC(0, 2);
    Item(c.EquippedGear, "Cloak of resistance +2", 1, 5)->SavingThrows.SetFortEnhancement(2);
    Item(c.EquippedGear, "Headband of intellect +4", 1, 5)->Abilities.SetIntEnhancement(4);
    Pack(c.Inventory, {{"Spellbook", 3},
                       {"Spellbook", 3},
                       {"Spell component pouch", 2},
                       {"Scroll case", 1},
                       {"Ink (1 oz. vial)", 0},
                       {"Inkpen", 0},
                       {"Wand of magic missile", 0},
                       {"Potion of cure light wounds", 0},
                       {"Potion of cure light wounds", 0},
                       {"Holy symbol, silver", 1},
                       {"Backpack", 2},
                       {"Bedroll", 5}});
    c.Money.Gold = 4210;
    // The ampersand here, the double quotes in the personality text and the apostrophe in the name
    // are special characters in HTML and XML, so a sheet in such a format has to escape them.
    c.History = "Raised among the archivists of Vael, Ilyra learnt her letters from spellbooks & prayer "
                "scrolls alike. When the archive burned she took what she could carry and went looking "
                "for the one who lit the fire.";
    c.Goals = "Find the arsonist. Rebuild the archive, one book at a time.";
    c.PersonalityTraits =
        "Silver-haired, ink-stained fingers, always reading. Polite, but \"never\" patient.";
}
} // namespace sheetsamples
