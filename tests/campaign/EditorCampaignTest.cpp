// The customize window's work on the campaign: New buttons, the item view, deleting an object with
// every place that names it, resource groups, and what the list editors offer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "campaign/editor/ClassEditor.h"
#include "campaign/editor/ItemView.h"
#include "campaign/editor/ListChoices.h"
#include "campaign/editor/ObjectKinds.h"
#include "campaign/editor/References.h"
#include "campaign/editor/ResourceGroups.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/UserInterface.h"
#include "model/Weapons.h"
#include "persistence/DNDStream.h"
#include "support/TestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// Writes the campaign to a memory stream rather than a file, so that two campaigns can be compared
// byte for byte.
std::string Saved(TWorld& world) {
    TDNDStream s;
    world.SaveToStream(s);
    return s.Bytes();
}

// Finds the item by name before setting it, so a second call with the same name changes the first
// item instead of adding another.
TDNDItem* Item(TWorld& w, const std::string& name, int32_t type, int32_t size, bool magical) {
    TDNDItem* item = w.FindOrCreateItem(name);
    item->ItemType = type;
    item->ItemSize = size;
    item->SetMagical(magical);
    return item;
}

// A small campaign in which Cleave (when it is made at all) is named from every kind of place.
void Build(TWorld& w, bool withCleave) {
    // The order in which objects are made matters to the tests below: place lists and candidate
    // lists are compared as whole vectors, element by element.
    w.FindOrCreateLanguage("Common");
    TLanguage* elven = w.FindOrCreateLanguage("Elven");
    TBaseSkill* jump = w.FindOrCreateSkill("Jump");
    w.FindOrCreateSkill("Tumble")->SynergySkills.Add(jump);
    TBaseFeat* power = w.FindOrCreateFeat("Power Attack");
    // Without Cleave the pointer is null and each use below is guarded. That second form is the
    // yardstick for what deleting Cleave from the first must leave behind.
    TBaseFeat* cleave = withCleave ? w.FindOrCreateFeat("Cleave") : nullptr;
    TBaseFeat* great = w.FindOrCreateFeat("Great Cleave");
    TBaseFeat* dodge = w.FindOrCreateFeat("Dodge");
    great->Prerequisites().AutomaticFeats.AddFeat(power);
    // Special entries name their object as text between bars, not by pointer, so deleting Jump has
    // to look inside these strings as well as in the lists.
    dodge->OtherPoints.Specials = {"SPECIAL|CLASSSKILL|Jump"};
    if (cleave) {
        cleave->Prerequisites().AutomaticFeats.AddFeat(power);
        great->Prerequisites().AutomaticFeats.AddFeat(cleave);
        // Deleting Cleave must take the first two entries together: the parameter entry belongs to
        // the feat requirement before it. Only "DR|magic|5" may stay, exactly as in the other
        // branch.
        great->OtherPoints.Specials = {"REQUIREMENT|FEAT|Cleave", "REQUIREMENT|PARAMETER|Axe", "DR|magic|5"};
    } else {
        great->OtherPoints.Specials = {"DR|magic|5"};
    }
    TBaseRace* human = w.FindOrCreateRace("Human");
    human->FavoredClass = "Fighter";
    // The constructor receives the list it belongs to and enters itself there, which is why the
    // result of new is not kept.
    new TTrainedSkill(jump, &human->Skills);
    w.FindOrCreateRace("Elf")->AutomaticLanguages.Add(elven);
    TBaseClass* fighter = w.FindOrCreateClass("Fighter");
    fighter->ClassSkills.Add(jump);
    fighter->AutomaticWeapons.Add(w.FindOrCreateWeapon("Longsword"));
    // AddFeat returns the entry's index, which SetEntryValue needs to attach the value 2 to that
    // same entry.
    for (TBaseFeat* feat : {power, cleave, dodge})
        if (feat) fighter->SelectableBonusFeats.SetEntryValue(fighter->SelectableBonusFeats.AddFeat(feat), 2);
    if (cleave) fighter->Levels(2).AutomaticFeats.AddFeat(cleave);
    // Race names are kept as one comma-separated string, so removing a race must also remove its
    // comma: "Elf,Human" becomes "Human".
    w.FindOrCreateClass("Arcane Archer")->AllowedRaces = "Elf,Human";
    TBaseSpell* bless = w.FindOrCreateSpell("Bless");
    bless->School = "Enchantment";
    // Bless gets two levels that refer to their owners differently: this one points to the class
    // object, the next holds only the domain's name. Deleting a class or a domain thus exercises
    // both forms.
    TSpellLevel* forFighters = bless->SpellLevels.Add();
    forFighters->BaseClass = fighter;
    forFighters->Level = 1;
    bless->SpellLevels.Add()->Domain = "War";
    TDomain* war = w.FindOrCreateDomain("War");
    if (cleave) war->Affects->AutomaticFeats.AddFeat(cleave);
    // Finds the weapon already made for the fighter's automatic weapons above and completes it; no
    // second Longsword appears.
    w.FindOrCreateWeapon("Longsword")->MartialForRace = "Elf";
    w.FindOrCreateWeapon("Club");
    TDNDItem* axe = w.FindOrCreateItem("Axe of Cleaving");
    if (cleave) axe->AutomaticFeats.AddFeat(cleave);
    // This item shares its name with a weapon but lives in another list. Its proficiency is a text
    // that refers to the weapon, so deleting the weapon must clear it and leave the item.
    w.FindOrCreateItem("Longsword")->WeaponProficiency = "Longsword";
}

class CampaignFile : public ::testing::Test {
protected:
    TTempFolder Folder{"editor_campaign"};
    // Initialised from Folder, so it has to be declared after it: members are built in declaration
    // order.
    std::filesystem::path File = Folder.Path / "campaign.vw3";
    // The campaign as a file read back: weapon lists then hold stand-ins, as in a real campaign.
    void ReadBack(TWorld& built, TWorld& read) {
        // Each call overwrites the same file before loading it, so one test may read back several
        // campaigns in turn. A failed load ends only this helper, not the test that called it.
        built.SaveToFile(File);
        ASSERT_TRUE(read.LoadFromFile(File));
    }
};

TEST_F(CampaignFile, DeletingAFeatTakesItOutOfEveryPlaceAndReadsBackWithoutIt) {
    TWorld w;
    Build(w, true);
    TBaseFeat* cleave = w.FindFeat("Cleave");
    // The same object may be listed more than once: Great Cleave names the feat both in a special
    // entry and as a required feat, and Fighter both as a bonus feat and at level 2.
    EXPECT_EQ(PlacesNaming(w, *cleave),
              (Texts{"Class Fighter, bonus feats", "Class Fighter, level 2, automatic feats",
                     "Feat Great Cleave, special entries", "Feat Great Cleave, required feats",
                     "Domain War, automatic feats", "Item Axe of Cleaving, automatic feats"}));
    DeleteObject(w, *cleave);
    EXPECT_EQ(cleave->GetName(), "Cleave"); // still alive for a character that points to it
    EXPECT_TRUE(PlacesNaming(w, *cleave).empty());

    // Loading creates an empty object for any name that no list defines. A reference missed by the
    // deletion would therefore bring Cleave back here, even though its own entry was gone from the
    // file.
    TWorld read;
    ReadBack(w, read);
    EXPECT_EQ(read.FindFeat("Cleave"), nullptr);
    TWorld without;
    Build(without, false);
    // The strictest check: the campaign that lost Cleave must save the same bytes as one that
    // never had it, so no empty entry or stray separator may remain. Hex keeps a mismatch
    // readable.
    EXPECT_EQ(ToHex(Saved(read)), ToHex(Saved(without)));
}

TEST_F(CampaignFile, PlacesNamingEachKindAndNoEmptyObjectAfterDeleting) {
    struct Case {
        TObjectKind Kind;
        const char* Name;
        Texts Places;
    };
    // Feats and items have their own tests. Bless has no places at all, which checks that an
    // object nobody names can be deleted too.
    const Case cases[] = {
        {TObjectKind::Skill,
         "Jump",
         {"Class Fighter, class skills", "Race Human, automatic skills", "Skill Tumble, synergy skills",
          "Feat Dodge, special entries"}},
        {TObjectKind::Race,
         "Elf",
         {"Class Arcane Archer, allowed races", "Weapon Longsword, martial for race"}},
        {TObjectKind::Class, "Fighter", {"Race Human, favored class", "Spell Bless, spell levels"}},
        {TObjectKind::Domain, "War", {"Spell Bless, spell levels"}},
        {TObjectKind::Language, "Elven", {"Race Elf, automatic languages"}},
        {TObjectKind::Weapon,
         "Longsword",
         {"Class Fighter, automatic weapons", "Item Longsword, weapon proficiency"}},
        {TObjectKind::Spell, "Bless", {}},
    };
    // Deleting changes the campaign, so each case starts from a fresh one. It works on the copy
    // read from file, where a weapon in a class's list is a different object from the campaign's
    // and has to be matched by name.
    for (const Case& c : cases) {
        TWorld built, w;
        Build(built, true);
        ReadBack(built, w);
        // Takes the world as a parameter because it searches both the campaign being edited and
        // the one read back. Searching by kind keeps the weapon Longsword apart from the item
        // Longsword.
        auto named = [&](TWorld& world) -> TPrimalDNDObject* {
            for (TPrimalDNDObject* o : CampaignObjects(world, c.Kind))
                if (o->GetName() == c.Name) return o;
            return nullptr;
        };
        TPrimalDNDObject* target = named(w);
        ASSERT_NE(target, nullptr) << c.Name;
        EXPECT_EQ(PlacesNaming(w, *target), c.Places) << c.Name;
        // Counted before deleting, so that the check below catches both an object left in place
        // and one created by the clean-up itself.
        const size_t count = CampaignObjects(w, c.Kind).size();
        DeleteObject(w, *target);
        EXPECT_EQ(CampaignObjects(w, c.Kind).size(), count - 1) << c.Name;
        TWorld read;
        ReadBack(w, read);
        EXPECT_EQ(named(read), nullptr) << c.Name << " came back as an empty object";
    }
    TWorld w;
    Build(w, true);
    DeleteObject(w, *w.FindRace("Elf"));
    EXPECT_EQ(w.FindClass("Arcane Archer")->AllowedRaces, "Human");
    DeleteObject(w, *w.FindDomain("War"));
    // The level given by the domain War is gone as a whole, while the fighter's level stays and
    // still points to the same class. The count is asserted first because the next line indexes
    // the list.
    ASSERT_EQ(w.FindSpell("Bless")->SpellLevels.Count(), 1);
    EXPECT_EQ(w.FindSpell("Bless")->SpellLevels[0]->BaseClass, w.FindClass("Fighter"));
}

TEST(DeleteObject, AnItemLeavesTheListButStaysAlive) {
    TWorld w;
    TDNDItem* rope = w.FindOrCreateItem("Rope");
    w.FindOrCreateItem("Torch");
    // The pointer is used again after this call, so deleting may only detach the item from the
    // campaign, not free it.
    DeleteObject(w, *rope);
    EXPECT_EQ(w.Items.Count(), 1);
    EXPECT_EQ(rope->GetName(), "Rope");
    EXPECT_EQ(w.FindItem("Rope"), nullptr);
}

TEST(NewObjects, FindOrCreateByThePageName) {
    TWorld w;
    w.CurrentGroup = -1;
    TPrimalDNDObject* first = NewObject(w, TObjectKind::Class);
    EXPECT_EQ(first->GetName(), "New Class");
    EXPECT_EQ(first->Group, -1);
    // While the first class still bears the default name, a second press returns it instead of
    // making another. Once it is renamed the default name is free, and the next call makes a
    // second class.
    EXPECT_EQ(NewObject(w, TObjectKind::Class), first);
    first->SetName("Warlord");
    EXPECT_NE(NewObject(w, TObjectKind::Class), first);
    EXPECT_EQ(w.Classes.Count(), 2);

    TPrimalDNDObject* language = NewObject(w, TObjectKind::Language);
    EXPECT_EQ(language->GetName(), "");
    EXPECT_EQ(NewObject(w, TObjectKind::Language), language);
    // A new feat is also entered as selectable in each class that already exists, here Warlord and
    // the second New Class.
    auto* feat = static_cast<TBaseFeat*>(NewObject(w, TObjectKind::Feat));
    for (TBaseClass* cls : w.Classes)
        EXPECT_TRUE(cls->SelectableFeats.Contains(feat));
    for (const TEditorPage& page : EditorPages())
        EXPECT_EQ(KindOf(*NewObject(w, page.Kind)), page.Kind) << page.Caption;
}

TEST(NewObjects, NewItemTakesTheFilters) {
    TWorld w;
    TItemFilter filter;
    filter.Type = 1; // "Armors"
    // The size filter has "Any" at 0, so its values lie one above the item's own sizes: 6 in the
    // filter gives ItemSize 5. The type needs no such shift.
    filter.Size = 6; // "Large"
    filter.Magical = true;
    TDNDItem* item = NewItem(w, filter);
    EXPECT_EQ(item->GetName(), "New Item");
    EXPECT_EQ(item->ItemType, 1);
    EXPECT_EQ(item->ItemSize, 5);
    EXPECT_TRUE(item->IsMagical());
    EXPECT_EQ(item->SourceIndex, -1);
    // The same item is found again by its default name and takes the new filters. "Any" names no
    // size to set, so the 5 from before stays, while type and magic are overwritten.
    filter = TItemFilter{}; // "Weapons", "Any", "No"
    EXPECT_EQ(NewItem(w, filter), item);
    EXPECT_EQ(item->ItemSize, 5);
    EXPECT_EQ(item->ItemType, 0);
    EXPECT_FALSE(item->IsMagical());
}

TEST(ItemView, FiltersCopiesAndClicks) {
    TWorld w;
    w.ResourceGroups = {"Core", "House"};
    Item(w, "Wand", 16, 4, true);
    TDNDItem* sword = Item(w, "Sword", 0, 4, false);
    sword->Group = 1;
    Item(w, "Flaming Sword", 0, 4, true);
    Item(w, "Chainmail", 1, 4, false);
    TDNDItem* dagger = Item(w, "Dagger", 0, 2, false);

    // Of the five items, at positions 0 to 4 in the order made, only Sword (1) and Dagger (4)
    // pass. The view holds copies, and SourceIndex records the position each was copied from.
    TItemView view; // at start: non-magical weapons of any size
    view.Refresh(w);
    ASSERT_EQ(view.Items().Count(), 2);
    const TDNDItem* copy = view.Items()[0];
    EXPECT_EQ(copy->GetName(), "Sword");
    EXPECT_EQ(copy->SourceIndex, 1);
    EXPECT_EQ(copy->Group, 1);
    EXPECT_NE(copy, sword);
    EXPECT_EQ(view.Source(w, copy), sword);
    EXPECT_EQ(view.Source(w, sword), sword); // a campaign item handed on directly

    view.Filter.Size = 3; // "Small"
    view.Refresh(w);
    ASSERT_EQ(view.Items().Count(), 1);
    EXPECT_EQ(view.Items()[0]->GetName(), "Dagger");
    // A type of -1 lets every type through and a size of 0 every size, so the magical Wand and
    // Flaming Sword remain.
    view.Filter = {-1, 0, true};
    view.Refresh(w);
    EXPECT_EQ(view.Items().Count(), 2);

    view.Filter = {};
    view.Refresh(w);
    const TDNDItem* daggerCopy = view.Items()[1];
    // Sorting moves Dagger from position 4 to 1 and puts Wand at 4. The copy still records 4, so
    // Source cannot trust the position alone: it must find Dagger, and nothing once Dagger is
    // deleted.
    w.Items.SortByName(); // as saving does: positions change under the view
    EXPECT_EQ(view.Source(w, daggerCopy), dagger);
    DeleteObject(w, *dagger);
    EXPECT_EQ(view.Source(w, daggerCopy), nullptr);
}

TEST(ResourceGroups, AddRenameAndDeleteTheMiddleOfThree) {
    TScriptedUserInterface ui;
    SetUserInterface(&ui);
    TWorld w;
    EXPECT_FALSE(ShowsGroupSelector(w));
    w.ResourceGroups = {"A"};
    EXPECT_FALSE(ShowsGroupSelector(w));
    // Returns the index of the new group, which starts out named "--". The selector appears only
    // from two groups on.
    const int32_t added = AddResourceGroup(w);
    EXPECT_EQ(w.ResourceGroups, (Texts{"A", "--"}));
    EXPECT_TRUE(ShowsGroupSelector(w));
    RenameResourceGroup(w, added, "B");
    // An index beyond the list is ignored; the group names compared further down show no trace of
    // it.
    RenameResourceGroup(w, 5, "nowhere");
    w.ResourceGroups.push_back("C");
    w.CurrentGroup = 2;

    // Answers are queued before the call that asks for them. Cancel must leave all three groups in
    // place.
    ui.QueueAnswer(TUserInterface::Answer::Cancel);
    EXPECT_FALSE(DeleteResourceGroup(w, 1));
    EXPECT_EQ(w.ResourceGroups.size(), 3u);
    ui.QueueAnswer(TUserInterface::Answer::Yes);
    EXPECT_TRUE(DeleteResourceGroup(w, 1));
    // Objects of B (group 1) now show as members of C; objects of C (group 2) of no listed group.
    EXPECT_EQ(w.ResourceGroups, (Texts{"A", "C"}));
    EXPECT_EQ(w.CurrentGroup, 2);
    // Two copies of the one text: the question is put once for the cancelled attempt and once for
    // the confirmed one.
    EXPECT_EQ(ui.Questions, (Texts(2, DeleteResourceGroupQuestion)));
    EXPECT_FALSE(DeleteResourceGroup(w, -1)); // nothing selected: no question
    EXPECT_EQ(ui.Questions.size(), 2u);
    // The interface is a local object registered globally, so it must be unregistered before it
    // goes out of scope.
    SetUserInterface(nullptr);
}

TEST(ListChoices, WhatTheAddButtonsOffer) {
    TWorld w;
    TBaseFeat* power = w.FindOrCreateFeat("Power Attack");
    TBaseFeat* dodge = w.FindOrCreateFeat("Dodge");
    TBaseClass& fighter = *w.FindOrCreateClass("Fighter");
    fighter.SelectableBonusFeats.Clear();
    // The same feat is passed twice and kept once, since entries already in the list are skipped.
    AddEntries(fighter.SelectableBonusFeats, {dodge, dodge});
    EXPECT_EQ(fighter.SelectableBonusFeats.Count(), 1);
    EXPECT_EQ(AddCandidates(w.Feats, fighter.SelectableBonusFeats), std::vector<TBaseFeat*>{power});
    // A value of 0 shows no label. Otherwise the last argument picks the wording, "lvl" or
    // "group", for the same stored number.
    EXPECT_EQ(EntryValueLabel(fighter.SelectableBonusFeats, 0, true), "");
    SetEntryValueText(fighter.SelectableBonusFeats, 0, "4");
    EXPECT_EQ(EntryValueLabel(fighter.SelectableBonusFeats, 0, true), "lvl 4");
    EXPECT_EQ(EntryValueLabel(fighter.SelectableBonusFeats, 0, false), "group 4");
    // Text that is not a number stores 0 and replaces the earlier 4 rather than keeping it.
    SetEntryValueText(fighter.SelectableBonusFeats, 0, "four");
    EXPECT_EQ(fighter.SelectableBonusFeats.GetEntryValue(0), 0);

    for (const auto& [name, group] : std::vector<std::pair<const char*, int32_t>>{
             {"Club", 0}, {"Longsword", 1}, {"Battleaxe", 1}, {"Bastard Sword", 2}})
        w.FindOrCreateWeapon(name)->Category = group;
    TWeapon standIn; // what a read campaign's weapon lists hold: a weapon of the same name
    standIn.SetName("Longsword");
    fighter.AutomaticWeapons.Add(&standIn);
    AddWeaponsByGroup(w, fighter.AutomaticWeapons, 1);
    AddWeaponsByGroup(w, fighter.AutomaticWeapons, 1);
    EXPECT_EQ(fighter.AutomaticWeapons.Count(), 2); // Longsword (the stand-in) and Battleaxe
    EXPECT_EQ(AddCandidates(w.Weapons, fighter.AutomaticWeapons).size(), 2u);
    // Fills the trainable weapons with those that are not automatic, in campaign order: Club, then
    // Bastard Sword. The later call with no automatic weapons gives 4, not 6, because the list is
    // rebuilt rather than extended.
    BuildInvertedWeapons(w, fighter);
    ASSERT_EQ(fighter.TrainableWeapons.Count(), 2);
    EXPECT_EQ(fighter.TrainableWeapons[1]->GetName(), "Bastard Sword");
    fighter.AutomaticWeapons.Clear();
    BuildInvertedWeapons(w, fighter);
    EXPECT_EQ(fighter.TrainableWeapons.Count(), 4);
}

TEST(ListChoices, SkillsWithSubSkillsAndClassSkillLists) {
    TWorld w;
    TBaseSkill* craft = w.FindOrCreateSkill("Craft");
    craft->SubSkills = {"Alchemy", "Bowmaking"};
    TBaseSkill* jump = w.FindOrCreateSkill("Jump");
    TBaseSkill* swim = w.FindOrCreateSkill("Swim");
    TBaseRace& race = *w.FindOrCreateRace("Human");
    // Asks for the candidates anew on each call, so the same helper shows the effect of adding and
    // removing skills.
    auto texts = [&] {
        Texts t;
        for (const TSkillChoice& c : AutomaticSkillCandidates(w, race.Skills))
            t.push_back(c.Text);
        return t;
    };
    EXPECT_EQ(texts(), (Texts{"Craft (Alchemy)", "Craft (Bowmaking)", "Jump", "Swim"}));
    std::vector<TSkillChoice> chosen = AutomaticSkillCandidates(w, race.Skills);
    // Indexes 1 and 2 are Craft (Bowmaking) and Jump. Each sub-skill counts on its own, so Craft
    // (Alchemy) is still offered afterwards.
    AddAutomaticSkills(race.Skills, {chosen[1], chosen[2]});
    EXPECT_EQ(texts(), (Texts{"Craft (Alchemy)", "Swim"}));
    ASSERT_EQ(race.Skills.Count(), 2);
    EXPECT_EQ(race.Skills[0]->GetName(), "Craft (Bowmaking)");
    EXPECT_EQ(race.Skills[0]->Ranks, 1.0);
    // The removed sub-skill returns to its old place among the candidates, while Jump stays out
    // because the race still has it.
    RemoveEntries(race.Skills, {race.Skills[0]});
    EXPECT_EQ(texts(), (Texts{"Craft (Alchemy)", "Craft (Bowmaking)", "Swim"}));

    TBaseClass& rogue = *w.FindOrCreateClass("Rogue");
    rogue.ClassSkills.Add(jump);
    // Jump is put on both lists on purpose: mirroring must drop it from the cross-class side and
    // leave just the skills that are not class skills, Craft and Swim.
    rogue.CrossClassSkills.Add(jump);
    MirrorInvertedClassSkills(w, rogue);
    EXPECT_EQ(rogue.CrossClassSkills.Count(), 2);
    EXPECT_EQ(rogue.CrossClassSkills[0], craft);
    EXPECT_EQ(rogue.CrossClassSkills[1], swim);

    w.FindOrCreateRace("Elf");
    w.FindOrCreateRace("Dwarf");
    // Candidates keep the order in which the races were made, Human before Dwarf, and leave out
    // those already chosen.
    EXPECT_EQ(AllowedRaceCandidates(w, {"Elf"}), (Texts{"Human", "Dwarf"}));
}

} // namespace
