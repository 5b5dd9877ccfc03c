// The editor windows' forms without their windows: text conversions, what a close stores, and the
// values a control cannot show that a close must keep.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "campaign/editor/AffectEditor.h"
#include "campaign/editor/ClassEditor.h"
#include "campaign/editor/ItemEditor.h"
#include "campaign/editor/ListChoices.h"
#include "campaign/editor/ObjectEditors.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/UserInterface.h"
#include "support/TestSupport.h"

namespace {

// Installs a scripted user interface for as long as the object lives. The global pointer is reset
// in the destructor body, which runs before the member Ui is destroyed, so it is not left pointing
// at a dead object.
struct ScriptedUi {
    ScriptedUi() { SetUserInterface(&Ui); }
    ~ScriptedUi() { SetUserInterface(nullptr); }
    TScriptedUserInterface Ui;
};

TEST(EditorText, NumberFieldsAndStrictCells) {
    struct Case {
        const char* Text;
        bool Whole;
        int32_t Value; // with fallback 99
    };
    // Surrounding blanks and one sign are accepted, but a second sign, a fraction or trailing
    // letters reject the whole text instead of using its leading digits. The limits are those of
    // int32_t: 2147483648 is one too large and yields the fallback, while -2147483648 still fits.
    const Case cases[] = {{"12", true, 12},
                          {" -7 ", true, -7},
                          {"+3", true, 3},
                          {"abc", false, 99},
                          {"", false, 99},
                          {"1.5", false, 99},
                          {"12abc", false, 99},
                          {"+-1", false, 99},
                          {"2147483648", false, 99},
                          {"-2147483648", true, INT32_MIN},
                          {"2147483647", true, INT32_MAX}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsWholeNumber(c.Text), c.Whole) << c.Text;
        EXPECT_EQ(TextToInt(c.Text, 99), c.Value) << c.Text;
    }
    // The strict conversion takes no fallback. It throws, with the offending text quoted in the
    // message.
    EXPECT_EQ(StrictTextToInt("-3"), -3);
    EXPECT_THROW_CONTAINING(StrictTextToInt("x1"), EConvertError, "'x1' is not a valid integer value");
}

TEST(EditorText, MemoLinesAndCommaLists) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(SplitLines(""), Lines{});
    // Both line endings split the text, but JoinLines writes a bare "\n", so splitting and joining
    // again would change a text that used "\r\n".
    EXPECT_EQ(SplitLines("a\r\nb"), (Lines{"a", "b"}));
    // A line break at the end closes the last line and does not start an empty one, whereas an
    // empty line in the middle is kept. SplitAtCommas treats a trailing comma the same way.
    EXPECT_EQ(SplitLines("a\n"), Lines{"a"});
    EXPECT_EQ(SplitLines("a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\n\nb");
    EXPECT_EQ(SplitAtCommas("Elf,,Dwarf,"), (Lines{"Elf", "", "Dwarf"}));
    EXPECT_EQ(SplitAtCommas(""), Lines{});
    EXPECT_EQ(JoinWithCommas({"Elf", "Dwarf"}), "Elf,Dwarf");
    EXPECT_EQ(EditorCaption("Fighter"), "Fighter - Vessmark 3.5e");
}

// Every field of the affect editor: what is typed is stored in its own value and no other.
TEST(AffectForm, EachControlStoresItsOwnValue) {
    // Controls are addressed by name, so two fields sharing one would read and write each other's
    // text. insert().second is false for a name already seen.
    std::set<std::string> names;
    for (const TFormField<TAffected>& field : AffectFields())
        EXPECT_TRUE(names.insert(field.Control).second) << "twice: " << field.Control;
    EXPECT_EQ(names.size(), 53u + 10u + 20u); // edit fields with the memo, then the two grids

    TAffected fresh;
    // Holds the texts of an untouched object, which is what each control other than the one typed
    // into must still show.
    TAffectForm pristine(AffectFields());
    pristine.Load(fresh);
    for (const TFormField<TAffected>& field : AffectFields()) {
        // The memo needs lines in the form of special entries; the other fields take a negative
        // number, which also shows that the sign survives the store.
        const std::string typed = field.Control == "Memo1" ? "DR|magic|5\nSPECIAL|CLASSSKILL|Jump" : "-7";
        TAffected object;
        TAffectForm form(AffectFields());
        form.Load(object);
        form.SetText(field.Control, typed);
        form.Store(object);
        // A new form loaded from the object shows what was really stored. Reading the texts back
        // from the form that was typed into would pass even if Store wrote nothing.
        TAffectForm reread(AffectFields());
        reread.Load(object);
        for (const std::string& control : reread.Controls())
            EXPECT_EQ(reread.Text(control), control == field.Control ? typed : pristine.Text(control))
                << "typed into " << field.Control << ", read from " << control;
    }
}

// Edit fields and grid cells treat bad text differently: a field quietly stores 0, here replacing
// the 4 set before, while a cell throws and ends the store at that point.
TEST(AffectForm, LettersStoreZeroInFieldsAndStopTheStoreInAGrid) {
    TAffected object;
    object.OtherPoints.SetSkillPoints(4);
    TAffectForm form(AffectFields());
    form.Load(object);
    form.SetText("Edit10", "many");
    form.Store(object);
    EXPECT_EQ(object.OtherPoints.SkillPoints(), 0);

    // Loading again replaces the "many" left in the form with the stored 0 before the second part
    // starts.
    form.Load(object);
    form.SetText("Edit13", "8");                         // HitPoints, an edit field
    form.SetText(CellControl("AttackRoll", 1, 0), "3");  // stored before the bad cell
    form.SetText(CellControl("SpellGrid", 2, 0), "two"); // the bad cell
    form.SetText(CellControl("SpellGrid", 3, 1), "4");   // after it: not stored
    // Fields are stored in order with no rollback. Hit points and the attack cell come before the
    // bad cell and keep their new values; the bad cell and the one after it leave the object at 0.
    EXPECT_THROW_CONTAINING(form.Store(object), EConvertError, "'two' is not a valid integer value");
    EXPECT_EQ(object.OtherPoints.HitPoints(), 8);
    EXPECT_EQ(object.OtherPoints.GetToHit(1), 3);
    EXPECT_EQ(object.OtherPoints.GetArcane(2), 0);
    EXPECT_EQ(object.OtherPoints.GetKnownArcane(3), 0);
}

TEST(AffectForm, AnEditKeepsSpecialEntriesTheMemoCannotShow) {
    TAffected object;
    // Shown as memo lines, the first entry would be read back as two entries, split at its line
    // break, and the empty second entry would vanish. Both survive because the memo was not
    // edited, so an edit to another field must not cause it to be stored.
    object.OtherPoints.Specials = {"SPECIAL|NOTE|two\nlines", ""};
    TAffectForm form(AffectFields());
    form.Load(object);
    form.SetText("Edit15", "30");
    form.Store(object);
    EXPECT_EQ(object.OtherPoints.Speed(), 30);
    EXPECT_EQ(object.OtherPoints.Specials, (std::vector<std::string>{"SPECIAL|NOTE|two\nlines", ""}));
}

TEST(AffectForm, PagesAndRequirementsButton) {
    TBaseClass cls;
    TBaseSkill skill;
    // The answers depend on which kind of object is being edited: a class level has the class
    // abilities page and a skill does not, while a skill has requirements and its own
    // prerequisites object has none.
    EXPECT_TRUE(ShowsClassAbilities(cls.Levels(3)));
    EXPECT_FALSE(ShowsClassAbilities(skill));
    EXPECT_TRUE(HasRequirements(skill));
    EXPECT_FALSE(HasRequirements(skill.Prerequisites()));
    EXPECT_TRUE(AffectFieldStacks("Edit1"));
    EXPECT_TRUE(AffectFieldStacks(CellControl("SpellGrid", 9, 1)));
    EXPECT_FALSE(AffectFieldStacks("Edit43")); // strength enhancement
    EXPECT_FALSE(AffectFieldStacks("Edit29")); // spell resistance
}

TEST(ClassForm, AlignmentsAllowedRacesAndAWholeDescription) {
    TBaseClass cls;
    // Store has to change only the bits that have a box, or this one would be lost.
    cls.ProhibitedAlignments = 1 << 12; // a bit no entry shows
    cls.Description = std::string(100, 'x') + "\r\nsecond line";
    cls.AllowedRaces = "Elf,";
    TClassForm form(ClassFields());
    form.Load(cls);
    EXPECT_EQ(form.Text("ListBox1"), "Elf");
    // A checked box means the alignment is allowed, so clearing entries 2 and 8 sets bits 2 and 8
    // of the prohibited mask: 4 + 256, with bit 12 carried along.
    form.SetChecked(IndexedControl("CheckListBox1", 2), false); // Chaotic Good
    form.SetChecked(IndexedControl("CheckListBox1", 8), false); // Chaotic Evil
    form.SetText("Edit2", "Paladin");
    form.Store(cls);
    EXPECT_EQ(cls.ProhibitedAlignments, 4 + 256 + (1 << 12));
    EXPECT_EQ(cls.Description, std::string(100, 'x') + "\r\nsecond line");
    EXPECT_EQ(cls.AllowedRaces, "Elf,"); // untouched list, untouched text
    // The name was empty when loaded, so this text equals the loaded one while the class already
    // holds "Paladin". Comparing only with the text from Load would see no edit and leave the old
    // name in place.
    form.SetText("Edit2", "");           // an edit undone after a store in between is stored again
    form.Store(cls);
    EXPECT_EQ(cls.GetName(), "");

    form.Load(cls);
    form.SetText("ListBox1", JoinAllowedRaces({"Elf", "Half-Elf"}));
    // "d8" is not a whole number, and the hit die then becomes 1, not 0.
    form.SetText("Edit1", "d8");
    form.Store(cls);
    EXPECT_EQ(cls.AllowedRaces, "Elf,Half-Elf");
    EXPECT_EQ(cls.HitDie, 1);
    EXPECT_EQ(JoinAllowedRaces({}), "");
}

TEST(ItemForm, WieldMethodAndBitsWithoutABox) {
    TDNDItem item;
    // The light weapon flag appears as position 0 of the Wield selector. WieldedTwoHanded and
    // HasMaterials have no control of their own, and Store drops both.
    item.Flags = TDNDItem::LightWeapon | TDNDItem::WieldedTwoHanded | TDNDItem::HasMaterials;
    item.WearLocation = 5; // its selector offers nothing
    TItemForm form(ItemFields());
    form.Load(item);
    EXPECT_EQ(form.Position("Wield"), 0);
    // The selector's choices exclude each other, so position 2 has to remove the light weapon flag
    // as well as set the two-handed one.
    form.SetPosition("Wield", 2);
    form.SetChecked("CheckBox5", true); // range weapon
    form.Store(item);
    EXPECT_EQ(item.Flags, TDNDItem::TwoHandedWeapon | TDNDItem::RangeWeapon);
    EXPECT_EQ(item.WearLocation, 5);

    item.Flags = TDNDItem::WieldedTwoHanded | TDNDItem::MagicalFlag;
    form.Load(item);
    form.Store(item); // no edit: wielded in two hands is a character's, and goes all the same
    EXPECT_EQ(item.Flags, TDNDItem::MagicalFlag);

    form.Load(item);
    // Each field has its own fallback for text that is no number: the critical range goes back to
    // 20 and the maximum Dexterity bonus to -1.
    form.SetText("Edit12", "");
    form.SetText("Edit16", "none");
    form.Store(item);
    EXPECT_EQ(item.CriticalRange, 20);
    EXPECT_EQ(item.MaxDexBonus, -1);
}

TEST(ItemForm, SizeSelectorAndWeightLabelFollowTheType) {
    EXPECT_FALSE(ShowsItemSize(0));
    EXPECT_EQ(WeightCaption(0), "Weight (M)");
    EXPECT_TRUE(ShowsItemSize(1));
    EXPECT_EQ(WeightCaption(1), "Weight");
}

TEST(ItemForm, CloneCopiesAComparableWeaponIntoTheFormOnly) {
    // Declared before the world, so the scripted interface is still installed while the world is
    // being destroyed.
    ScriptedUi ui;
    TWorld w;
    // The magical weapon is created first and shares the proficiency, so a search that took the
    // first match would copy its die of 12. The "8" expected below shows that the plain weapon was
    // used.
    TDNDItem* magic = w.FindOrCreateItem("+1 Longsword");
    magic->WeaponProficiency = "Longsword";
    magic->SetMagical(true);
    magic->DamageDie = 12;
    TDNDItem* plain = w.FindOrCreateItem("Longsword");
    plain->WeaponProficiency = "Longsword";
    plain->DamageDice = 1;
    plain->DamageDie = 8;
    plain->CriticalRange = 19;
    plain->Weight = 4;
    plain->Flags = TDNDItem::ReachWeapon | TDNDItem::TwoHandedWeapon;
    TDNDItem* edited = w.FindOrCreateItem("Bastard Sword");
    w.FindOrCreateFeat("Armor Proficiency (Light)");
    w.FindOrCreateFeat("Shield Proficiency");
    w.FindOrCreateFeat("Dodge");
    // Dodge is left out of the choices, while the shield feat counts as an armor feat.
    EXPECT_EQ(ArmorFeatChoices(w),
              (std::vector<std::string>{"Armor Proficiency (Light)", "Shield Proficiency"}));

    TItemForm form(ItemFields());
    form.Load(*edited);
    form.SetText("Edit7", "Longsword");
    // No answer has been queued, and the scripted interface then lets the clone go ahead. The
    // question is still recorded, which is checked below.
    ASSERT_TRUE(CloneWeapon(w, edited, form));
    EXPECT_EQ(form.Text("Edit10"), "8");
    EXPECT_EQ(form.Text("Edit12"), "19");
    EXPECT_EQ(form.Text("Edit2"), "4");
    EXPECT_TRUE(form.Checked("CheckBox2"));
    EXPECT_EQ(form.Position("Wield"), 2);
    EXPECT_EQ(edited->DamageDie, 0); // the item changes only when the editor closes
    EXPECT_EQ(ui.Ui.Questions, std::vector<std::string>{CloneQuestion});

    // With no such weapon the user gets a message, the call returns false and the form keeps its
    // texts.
    form.SetText("Edit7", "Spork");
    const std::string before = form.Text("Edit10");
    EXPECT_FALSE(CloneWeapon(w, edited, form));
    EXPECT_EQ(ui.Ui.Messages, std::vector<std::string>{"Sporknot found"});
    EXPECT_EQ(form.Text("Edit10"), before);

    ui.Ui.QueueAnswer(TUserInterface::Answer::No);
    form.SetText("Edit7", "Longsword");
    // The typed "3" differs from the weapon's 8, so a copy made in spite of the refusal would
    // show.
    form.SetText("Edit10", "3");
    EXPECT_FALSE(CloneWeapon(w, edited, form));
    EXPECT_EQ(form.Text("Edit10"), "3");
}

TEST(ObjectForms, RaceFlagsFeatOptionsAndSpellSchool) {
    TBaseRace race;
    race.RaceFlags = 6;
    TRaceForm raceForm(RaceFields());
    raceForm.Load(race);
    // The first box is bit 0, so 6 becomes 7 and the two bits already set are kept.
    raceForm.SetChecked("CheckBox1", true);
    raceForm.SetText("Edit3", "lots");
    raceForm.Store(race);
    EXPECT_EQ(race.RaceFlags, 7);
    EXPECT_EQ(race.LevelAdjustment, 2);

    TBaseFeat feat;
    TFeatForm featForm(FeatFields());
    featForm.Load(feat);
    // The boxes stand for single bits: 2 for CheckBox2 and 32 for CheckBox6, together 34.
    featForm.SetChecked("CheckBox2", true);
    featForm.SetChecked("CheckBox6", true);
    featForm.Store(feat);
    EXPECT_EQ(feat.Options, 34);

    TBaseSpell spell;
    // This school is not among the selector's entries, so the selector falls back to position 0,
    // and Store writes that entry's name even though nothing was edited.
    spell.School = "Alteration";
    TSpellForm spellForm(SpellFields());
    spellForm.Load(spell);
    EXPECT_EQ(spellForm.Position("SpellSchoolSelector"), 0);
    spellForm.Store(spell); // no edit: the school is put right all the same
    EXPECT_EQ(spell.School, "Abjuration");
    spellForm.Load(spell);
    // Entry 5 of the components list is bit 5, hence the 32 below.
    spellForm.SetChecked(IndexedControl("CheckListBox1", 5), true);
    spellForm.SetPosition("SpellSchoolSelector", 4);
    spellForm.Store(spell);
    EXPECT_EQ(spell.Components, 32);
    EXPECT_EQ(spell.School, "Evocation");
}

TEST(SpellLevelForm, ClassOrDomainChoice) {
    TWorld w;
    TBaseSpell& spell = *w.FindOrCreateSpell("Bless");
    {
        TWorld none; // no class and no domain to choose: the new entry is dropped
        // The entry is added to the spell before the form opens, so a form that cannot offer a
        // choice has to remove it again. Store reports this by returning false, and the index
        // passed in is then no longer valid.
        AddSpellLevel(spell);
        TSpellLevelForm form(none);
        form.Load(*spell.SpellLevels[0]);
        EXPECT_FALSE(form.Store(spell, 0));
        EXPECT_EQ(spell.SpellLevels.Count(), 0);
    }
    TBaseClass* cleric = w.FindOrCreateClass("Cleric");
    w.FindOrCreateClass("Paladin");
    w.FindOrCreateDomain("Good");
    w.FindOrCreateDomain("Law");

    const int32_t added = AddSpellLevel(spell);
    TSpellLevelForm form(w);
    form.Load(*spell.SpellLevels[added]);
    ASSERT_TRUE(form.Store(spell, added)); // confirmed at once: the first class, level 0
    EXPECT_EQ(spell.SpellLevels[added]->BaseClass, cleric);
    EXPECT_EQ(spell.SpellLevels[added]->Level, 0);

    form.Load(*spell.SpellLevels[added]);
    // Choices count from 0 in the order shown, so 1 is "Law". A spell level belongs to either a
    // class or a domain, and storing the domain therefore clears the class set by the store
    // before.
    form.ChooseDomain(1);
    form.SetPosition("ComboBox3", 2);
    ASSERT_TRUE(form.Store(spell, added));
    EXPECT_EQ(spell.SpellLevels[added]->BaseClass, nullptr);
    EXPECT_EQ(spell.SpellLevels[added]->Domain, "Law");
    EXPECT_EQ(spell.SpellLevels[added]->Level, 2);
    EXPECT_EQ(SpellLevelRows(spell)[0].Name, "Domain: Law");

    spell.SpellLevels[added]->Domain = "Chaos"; // a domain the campaign does not define
    form.Load(*spell.SpellLevels[added]);
    // Position -1 stands for a domain the selector cannot show. Store has to leave the name alone
    // in that case, while the new level is still written.
    EXPECT_EQ(form.Position("ComboBox2"), -1);
    form.SetPosition("ComboBox3", 1);
    ASSERT_TRUE(form.Store(spell, added));
    EXPECT_EQ(spell.SpellLevels[added]->Domain, "Chaos");
    EXPECT_EQ(spell.SpellLevels[added]->Level, 1);
}

TEST(TextEntries, AnEditedEntryMovesToTheEnd) {
    std::vector<std::string> subSkills = {"Alchemy", "Armorsmithing", "Bowmaking"};
    // The old entry is removed and the new text appended, even when the text is the same. The
    // returned index, here 2 instead of 1, is where the entry now stands, so a caller that keeps a
    // selection must use it.
    EXPECT_EQ(ReplaceTextEntry(subSkills, 1, "Armorsmithing"), 2);
    EXPECT_EQ(subSkills, (std::vector<std::string>{"Alchemy", "Bowmaking", "Armorsmithing"}));
    EXPECT_EQ(AddTextEntry(subSkills), 3);
    EXPECT_EQ(subSkills.back(), "Empty");
    DeleteTextEntry(subSkills, 0);
    // Three entries remain at this point, so index 7 is out of range and the call must leave the
    // list as it is.
    DeleteTextEntry(subSkills, 7); // nothing selected
    EXPECT_EQ(subSkills, (std::vector<std::string>{"Bowmaking", "Armorsmithing", "Empty"}));
}

} // namespace
