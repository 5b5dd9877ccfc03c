// The "Spells" page, driven through the real main window by object name.
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "engine/Spellcasting.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/Main.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "gui/wizard/pages/SpellsPage.h"
#include "model/Domains.h"
#include "model/Hint.h"
#include "model/Random.h"
#include "model/Spells.h"
#include "model/UserInterface.h"
#include "persistence/DNDStream.h"
#include "support/Campaign.h"
#include "support/gui/GuiSession.h"

using Answer = TUserInterface::Answer;

namespace {
// Castable spells of a cleric-like class: nothing at level 0.
int32_t NoCantrips(int32_t level, int32_t spellLevel) {
    // The -1 marks a spell level the class does not have at all. aClassThatKnowsAllItsSpells
    // relies on it: column 0 of the grid stays blank for a cleric in both the castable and the DC
    // row. Other spell levels go to the shared full caster table.
    return spellLevel == 0 ? -1 : testcampaign::FullCasterSpells(level, spellLevel);
}

// Each pair names an owner and the level at which that owner gets the spell. The owner is looked
// up as a class first and taken for a domain name when no class matches, so classes must be in the
// campaign before their spells. For Fireball, "Wizard" resolves to the class and "Fire" is stored
// as a domain, both at level 3.
void AddSpell(TWorld& w, const std::string& name, const std::string& school,
              std::initializer_list<std::pair<const char*, int32_t>> levels) {
    TBaseSpell* spell = w.FindOrCreateSpell(name);
    spell->School = school;
    for (auto [owner, level] : levels) {
        // One entry per owner lets a spell have different levels: Light is level 0 for the wizard
        // and level 1 for the cleric.
        TSpellLevel* at = spell->SpellLevels.Add();
        if (TBaseClass* cls = w.FindClass(owner))
            at->BaseClass = cls;
        else
            at->Domain = owner;
        at->Level = level;
    }
}

// A wizard who knows a limited number, a cleric who knows all its list, a fighter who casts nothing,
// one spell of every school at wizard level 1 and a few more. The campaign keeps spells by name.
void WriteSpellsCampaign(const std::filesystem::path& file) {
    using namespace testcampaign;
    // The order of the steps matters: AddSpell resolves its owners against the classes already
    // present, so the three classes come before the first spell.
    TWorld w;
    w.CampaignName = "Spells";
    AddRace(w, "Human");
    AddClass(w, "Fighter", 10, Bab::Full, GoodFort, 2);
    TBaseClass* wizard = AddClass(w, "Wizard", 4, Bab::Half, GoodWill, 2);
    // Ability 3 is the score theGridShowsEveryLevelWhateverTheFilter sets to 14, which is what
    // gives that wizard its bonus spells and its DCs.
    wizard->CastingAbility = 3;
    wizard->MaySpecialise = true;
    // The same table serves for castable and known spells, so at wizard 5 both rows of the grid
    // start from 3, 3, 2, 1. Castable cells can differ from known ones just by the bonus part.
    SetSpellsPerDay(*wizard, FullCasterSpells);
    SetSpellsKnown(*wizard, FullCasterSpells);
    TBaseClass* cleric = AddClass(w, "Cleric", 8, Bab::ThreeQuarter, GoodFort | GoodWill, 2);
    cleric->CastingAbility = 4;
    // No table of known spells is set for this class. Its list is filled from the class spells on
    // entering the page, and the "Max Known" row stays blank.
    cleric->AllClassSpells = 1;
    cleric->DivineCaster = true;
    SetSpellsPerDay(*cleric, NoCantrips);
    // "(none)" has to be added first, because the domain filter leaves out the first domain of the
    // campaign. With another domain in front, that one would be missing from the filter instead.
    for (const char* domain : {"(none)", "Fire", "Sun", "Water"})
        w.FindOrCreateDomain(domain);
    // Nine schools give nine level 1 wizard spells, named for example "Abjuration Bolt". A school
    // filter at level 1 therefore leaves exactly one row, and two prohibited schools leave seven.
    for (int i = 0; i < 9; ++i)
        AddSpell(w, std::string(SpellSchools[i]) + " Bolt", SpellSchools[i], {{"Wizard", 1}});
    AddSpell(w, "Light", "Evocation", {{"Wizard", 0}, {"Cleric", 1}});
    // Fireball and Haste are the two wizard spells of level 3. They differ in school and in having
    // a domain, so either filter can tell them apart.
    AddSpell(w, "Fireball", "Evocation", {{"Wizard", 3}, {"Fire", 3}});
    AddSpell(w, "Haste", "Transmutation", {{"Wizard", 3}});
    AddSpell(w, "Wish", "Universal", {{"Wizard", 9}});
    AddSpell(w, "Bless", "Enchantment", {{"Cleric", 1}, {"Sun", 1}});
    AddSpell(w, "Cure Wounds", "Conjuration", {{"Cleric", 1}});
    // Level 5 is out of reach for a cleric 5 and within reach for a cleric 9, which
    // aClassThatKnowsAllItsSpells uses to see the known list grow.
    AddSpell(w, "Flame Strike", "Evocation", {{"Cleric", 5}, {"Fire", 5}, {"Sun", 5}});
    w.SaveToFile(file);
}

// Returns the entries in display order, so comparisons check the order as well as the content.
QStringList Entries(const QComboBox* box) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}
} // namespace

// Each test drives a window started by init on a campaign written once for the whole class. Take
// gives the character a class behind the page's back and refreshes the window; the tests then set
// filters, click rows and read back the lists, the grid and the character. Filters react to a
// changed index alone, while Choose also emits the signal of a user's choice.
class SpellsPageTest : public QObject, private TPagesFixture {
    Q_OBJECT
private slots:
    // Runs once before the tests, so they share one campaign file. A test that changes the loaded
    // campaign, as the mouse-over test does with descriptions, does not write it back.
    void initTestCase() { FProgram = Session().MakeProgram("spells", WriteSpellsCampaign); }
    // Globals are reset before the window starts, so Start already sees the reset values.
    void init() {
        ResetGlobals();
        Start();
    }
    void cleanup() { Stop(); }

    void controlsCarryTheirHints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("known") << "TrainedSpells"
                               << "Spells known by your character";
        QTest::newRow("available") << "AvailableSpells"
                                   << "Spells available to your character";
        QTest::newRow("school") << "SpellSchoolSelector"
                                << "Filter on these schools";
        QTest::newRow("domain") << "DomainSelector"
                                << "Filter on these domains";
        QTest::newRow("level") << "SpellLevelSelector"
                               << "Filter on these spell levels";
        QTest::newRow("grid")
            << "SpellInfoGrid"
            << "Overview of castable and known spells for this class. The DC is also listed.";
    }
    void controlsCarryTheirHints() {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        auto* widget = Find<QWidget>(name);
        QCOMPARE(widget->toolTip(), hint);
        QCOMPARE(widget->accessibleDescription(), hint);
        // Index and spell level coincide here. The other tests depend on it when they call
        // setCurrentIndex(3) to mean spell level 3.
        QCOMPARE(Entries(Find<QComboBox>("SpellLevelSelector")),
                 QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        auto* grid = Find<QTableWidget>("SpellInfoGrid");
        // Row 1 holds the known limits, and column 9 is spell level 9 because the columns start at
        // level 0. The tests below address cells by these positions.
        QCOMPARE(grid->verticalHeaderItem(1)->text(), QString("Max Known"));
        QCOMPARE(grid->horizontalHeaderItem(9)->text(), QString("9"));
    }

    void withoutAClassEverythingIsEmpty() {
        // No class has been taken, so there is neither a spell list nor a table to read from.
        FMain->SelectPage(PageSpells);
        QCOMPARE(Find<TDNDListBox>("TrainedSpells")->Count(), 0);
        QCOMPARE(Find<TDNDListBox>("AvailableSpells")->Count(), 0);
        auto* grid = Find<QTableWidget>("SpellInfoGrid");
        // Cells must hold an item even when they show nothing: item() returns null for an unset
        // cell, and the text is read without a check.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 10; ++column)
                QVERIFY(grid->item(row, column)->text().isEmpty());
    }

    // A wizard 5 with intelligence 14: level 1 three a day and one bonus, DC 13; nothing from level 4.
    void theGridShowsEveryLevelWhateverTheFilter() {
        // The score is set before Take, whose UpdateAll then refreshes the window with it.
        // Intelligence 14 gives a modifier of +2, so the DC is 10 + 2 + spell level: 12 at level 0
        // and 15 at level 3.
        FMain->Character().BaseValues.Abilities.SetBase(3, 14);
        Take("Wizard", 5);
        FMain->SelectPage(PageSpells);
        // The filter narrows the list to level 3, yet the grid below must still show all ten
        // columns.
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(3);
        QCOMPARE(RowNames(Find<TDNDListBox>("AvailableSpells")), QStringList({"Fireball", "Haste"}));
        auto* grid = Find<QTableWidget>("SpellInfoGrid");
        // A modifier of +2 grants one bonus spell at levels 1 and 2. Level 0 gets no bonus and
        // level 3 is above the modifier, so those cells show a plain number. From level 4 on a
        // wizard 5 casts nothing and the cells are blank.
        const QStringList castable{"3", "3+1", "2+1", "1", "", "", "", "", "", ""};
        const QStringList known{"3", "3", "2", "1", "", "", "", "", "", ""};
        const QStringList dc{"12", "13", "14", "15", "", "", "", "", "", ""};
        for (int column = 0; column < 10; ++column) {
            QCOMPARE(grid->item(0, column)->text(), castable[column]);
            QCOMPARE(grid->item(1, column)->text(), known[column]);
            QCOMPARE(grid->item(2, column)->text(), dc[column]);
        }
    }

    // The school table's icons; prohibited schools leave the filter and the list, even at "All".
    void prohibitedSchoolsNeverAppear() {
        Take("Wizard", 5);
        // The prohibited schools are one string with a comma between the names. It is set before
        // the page is entered, so the filter is filled with the two schools already left out: nine
        // schools less two, plus "All", makes eight entries.
        FMain->Character().ProhibitedSchool = "Conjuration, Illusion";
        FMain->SelectPage(PageSpells);
        auto* schools = Find<QComboBox>("SpellSchoolSelector");
        QCOMPARE(Entries(schools), QStringList({"All", "Abjuration", "Divination", "Enchantment", "Evocation",
                                                "Necromancy", "Transmutation", "Universal"}));
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(1);
        auto* available = Find<TDNDListBox>("AvailableSpells");
        QCOMPARE(RowNames(available),
                 QStringList({"Abjuration Bolt", "Divination Bolt", "Enchantment Bolt", "Evocation Bolt",
                              "Necromancy Bolt", "Transmutation Bolt", "Universal Bolt"}));
        // Icons are listed in row order, which is alphabetical by spell name, so 367 belongs to
        // Abjuration Bolt and 394 to Universal Bolt.
        const QList<int> icons{367, 398, 396, 377, 380, 391, 394};
        for (int32_t i = 0; i < available->Count(); ++i)
            QCOMPARE(available->Item(i)->ImageIndex, icons[i]);
        // The entry is found by its text because leaving out prohibited schools shifts the
        // indexes.
        schools->setCurrentIndex(schools->findText("Evocation"));
        QCOMPARE(RowNames(available), QStringList({"Evocation Bolt"}));
        // These two schools have no row in the list, so their icons are checked through the
        // function itself.
        QCOMPARE(SchoolIcon("Conjuration"), 401);
        QCOMPARE(SchoolIcon("Illusion"), 363);
    }

    void theDomainFilterSkipsTheFirstDomainAndFilteredOnes() {
        Take("Wizard", 5);
        // Lower case on purpose for the check: "sun" has to remove the domain "Sun", so the match
        // ignores case.
        FMain->Character().DomainFilter = "sun";
        FMain->SelectPage(PageSpells);
        auto* domains = Find<QComboBox>("DomainSelector");
        QCOMPARE(Entries(domains), QStringList({"All", "Fire", "Water"}));
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(3);
        // Index 1 is Fire. Of the two level 3 wizard spells, Fireball alone has a Fire entry, so
        // Haste drops out. Index 2 is Water, which no spell of the campaign lists, and the result
        // is empty.
        domains->setCurrentIndex(1);
        QCOMPARE(RowNames(Find<TDNDListBox>("AvailableSpells")), QStringList({"Fireball"}));
        domains->setCurrentIndex(2);
        QCOMPARE(Find<TDNDListBox>("AvailableSpells")->Count(), 0);
    }

    // Wizard 5 knows three spells of level 1; a fourth asks first.
    void learningPastTheLimitAsks_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps the list") << false;
        QTest::newRow("Yes learns it anyway") << true;
    }
    void learningPastTheLimitAsks() {
        QFETCH(bool, yes);
        Take("Wizard", 5);
        FMain->SelectPage(PageSpells);
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(1);
        auto* available = Find<TDNDListBox>("AvailableSpells");
        auto* known = Find<TDNDListBox>("TrainedSpells");
        // Three clicks reach the limit of three exactly. Reaching it asks nothing; the question
        // belongs to the click that would go beyond.
        for (const char* name : {"Abjuration Bolt", "Evocation Bolt", "Universal Bolt"})
            ClickRow(available, name);
        QVERIFY(FUi.Questions.empty());
        QCOMPARE(RowNames(known), QStringList({"Abjuration Bolt", "Evocation Bolt", "Universal Bolt"}));
        QCOMPARE(known->Item(1)->ImageIndex, 377); // the school's icon

        // The answer is queued before the click, because the question is put and answered while
        // the click is being handled.
        FUi.QueueAnswer(yes ? Answer::Yes : Answer::No);
        ClickRow(available, "Necromancy Bolt");
        QCOMPARE(FUi.Questions,
                 std::vector<std::string>{
                     "That would cross your 'known spells' limit for that level. Add it anyway?"});
        QCOMPARE(known->Count(), yes ? 4 : 3);
        // A spell of another level is under its own limit.
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(0);
        // No answer is queued for this click, since Light is the first known spell of level 0 and
        // stays under that level's limit of three.
        ClickRow(available, "Light");
        QCOMPARE(FUi.Questions.size(), size_t(1));
        // The known list is not narrowed by the level filter: with level 0 selected it still
        // counts the level 1 spells, giving 4 + 1 after Yes and 3 + 1 after No.
        QCOMPARE(known->Count(), yes ? 5 : 4);
        QVERIFY(FMain->Character().Modified);
    }

    // The page shows school icons on the known spells, not in the campaign: a campaign saved after
    // visiting it and learning is the campaign as loaded.
    void learningLeavesTheCampaignAlone() {
        // Taken before any class or page visit, as the reference for the comparison at the end.
        const std::string before = CampaignBytes();
        Take("Wizard", 5);
        Take("Cleric", 1);
        // With two classes held, the selector decides whose spells the page shows and which class
        // learns.
        Choose("ClassSelector", "Wizard");
        FMain->SelectPage(PageSpells);
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(1);
        for (const char* name : {"Conjuration Bolt", "Illusion Bolt"})
            ClickRow(Find<TDNDListBox>("AvailableSpells"), name);
        // The first spell learned is Conjuration Bolt, and 401 is the icon of its school. The icon
        // sits on the character's known spell, so the campaign's bytes may not change with it.
        QCOMPARE(FMain->SelectedClass()->KnownSpells[0]->ImageIndex, 401);
        // Leaving and entering again runs the page's entry code with spells already known, which
        // could also touch the campaign.
        FMain->SelectPage(PageFinished);
        FMain->SelectPage(PageSpells);
        QCOMPARE(CampaignBytes(), before);
    }

    void forgettingAndLearningAgain() {
        Take("Wizard", 1);
        FMain->SelectPage(PageSpells);
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(1);
        auto* known = Find<TDNDListBox>("TrainedSpells");
        ClickRow(Find<TDNDListBox>("AvailableSpells"), "Divination Bolt");
        QCOMPARE(RowNames(known), QStringList({"Divination Bolt"}));
        // Learning has already set the flag. Clearing it makes the last check depend on the
        // forgetting alone.
        FMain->Character().Modified = false;
        ClickRow(known, "Divination Bolt");
        QCOMPARE(known->Count(), 0);
        // The list box and the character's own list are checked separately, since clearing the
        // display would not prove the spell gone.
        QCOMPARE(FMain->SelectedClass()->KnownSpells.Count(), 0);
        QVERIFY(FMain->Character().Modified);
    }

    // A cleric knows its whole list again on every entry; no level-0 spells leaves column 0 empty.
    void aClassThatKnowsAllItsSpells() {
        // Cleric 5 reaches spell level 3, so the three level 1 spells are known and Flame Strike
        // at level 5 is not.
        Take("Cleric", 5);
        FMain->SelectPage(PageSpells);
        auto* known = Find<TDNDListBox>("TrainedSpells");
        QCOMPARE(RowNames(known), QStringList({"Bless", "Cure Wounds", "Light"}));
        auto* grid = Find<QTableWidget>("SpellInfoGrid");
        QVERIFY(grid->item(0, 0)->text().isEmpty());
        QVERIFY(grid->item(2, 0)->text().isEmpty());
        QCOMPARE(grid->item(0, 1)->text(), QString("3"));
        QVERIFY(grid->item(1, 1)->text().isEmpty()); // knows no fixed number

        // A click on a known spell forgets it even for this class, but the loss lasts until the
        // page is entered again and the class list is put back.
        ClickRow(known, "Bless");
        QCOMPARE(RowNames(known), QStringList({"Cure Wounds", "Light"}));
        FMain->SelectPage(PageFinished);
        FMain->SelectPage(PageSpells);
        QCOMPARE(RowNames(known), QStringList({"Bless", "Cure Wounds", "Light"}));
        Take("Cleric", 9); // Flame Strike comes within reach
        FMain->SelectPage(PageFinished);
        FMain->SelectPage(PageSpells);
        QCOMPARE(RowNames(known), QStringList({"Bless", "Cure Wounds", "Flame Strike", "Light"}));
    }

    // Both lists describe the spell under the mouse in the status line, as the other pages' lists do.
    void mouseOverShowsTheSpellsDescription() {
        Take("Wizard", 5);
        FMain->SelectPage(PageSpells);
        // The descriptions are set after the page has filled its lists, so the status line has to
        // take the text from the spell as it is at the moment of the mouse move.
        FWorld->FindSpell("Light")->SetDescription("A torch without a torch.");
        FWorld->FindSpell("Haste")->SetDescription("Everything faster.");
        auto* available = Find<TDNDListBox>("AvailableSpells");
        auto* status = Find<QLabel>("Panel7");
        QTest::mouseMove(available->viewport(), available->RowRect(0).center());
        QCOMPARE(RowNames(available), QStringList({"Light"}));
        QCOMPARE(status->text(), QString("A torch without a torch."));
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(3);
        ClickRow(available, "Haste");
        auto* known = Find<TDNDListBox>("TrainedSpells");
        QTest::mouseMove(known->viewport(), known->RowRect(0).center() + QPoint(1, 0));
        QCOMPARE(status->text(), QString("Everything faster."));
    }

    // A full refresh (after learning) and a specialisation change refill the school and domain
    // filters: an entry still offered stays selected, a prohibited one falls back to "All" and the
    // list follows.
    void theFiltersKeepAValidSelection() {
        Take("Wizard", 5);
        FMain->SelectPage(PageSpells);
        auto* schools = Find<QComboBox>("SpellSchoolSelector");
        auto* domains = Find<QComboBox>("DomainSelector");
        auto* available = Find<TDNDListBox>("AvailableSpells");
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(3);
        domains->setCurrentIndex(domains->findText("Fire"));
        // The filters add up: level 3, domain Fire and school Evocation together leave Fireball.
        schools->setCurrentIndex(schools->findText("Evocation"));
        QCOMPARE(RowNames(available), QStringList({"Fireball"}));
        ClickRow(available, "Fireball");
        QCOMPARE(schools->currentText(), QString("Evocation"));
        QCOMPARE(domains->currentText(), QString("Fire"));
        // A learned spell stays in the available list, so the row is still there after the click.
        QCOMPARE(RowNames(available), QStringList({"Fireball"}));

        // Back to "All", because Haste has no domain and could not appear at the end while Fire is
        // selected.
        domains->setCurrentIndex(0);
        FMain->SelectPage(PageMagic);
        auto* specialise = Find<QComboBox>("SpecializeSelect");
        specialise->setCurrentIndex(specialise->findText("Conjuration"));
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice.
        // The signal is sent by hand so that the page reacts.
        emit specialise->activated(specialise->currentIndex());
        QCOMPARE(schools->currentText(), QString("Evocation")); // "Abjuration, Enchantment" prohibited
        auto* prohibited = Find<QComboBox>("ProhibitedSelect");
        prohibited->setCurrentIndex(prohibited->findText("Enchantment, Evocation"));
        emit prohibited->activated(prohibited->currentIndex());
        QCOMPARE(FMain->Character().ProhibitedSchool, std::string("Enchantment, Evocation"));
        // The selected school is no longer offered, so the filter falls back to "All". At level 3
        // that leaves Haste, as Fireball's school is now prohibited. All this is read while the
        // Magic page is the current one.
        QCOMPARE(schools->currentText(), QString("All"));
        QCOMPARE(schools->findText("Evocation"), -1);
        QCOMPARE(RowNames(available), QStringList({"Haste"}));
    }

    void aNewCharacterResetsTheFilters() {
        Take("Wizard", 5);
        FMain->SelectPage(PageSpells);
        // Three indexes other than 0, so that the reset is visible in each of the filters.
        Find<QComboBox>("SpellSchoolSelector")->setCurrentIndex(2);
        Find<QComboBox>("DomainSelector")->setCurrentIndex(1);
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(4);
        FMain->NewCharacter1Click(); // the question is answered OK
        for (const char* name : {"SpellSchoolSelector", "DomainSelector", "SpellLevelSelector"})
            QCOMPARE(Find<QComboBox>(name)->currentIndex(), 0);
        QCOMPARE(Find<TDNDListBox>("AvailableSpells")->Count(), 0);
    }

private:
    // The campaign in its saved form, which catches a change in any saved property without
    // comparing objects one by one.
    std::string CampaignBytes() {
        TDNDStream stream;
        FWorld->SaveToStream(stream);
        return stream.Bytes();
    }
    // Acts as a user's choice would: the index changes first, then activated is emitted with the
    // new index for the handlers connected to it.
    void Choose(const char* name, const QString& text) {
        auto* box = Find<QComboBox>(name);
        box->setCurrentIndex(box->findText(text));
        emit box->activated(box->currentIndex());
    }
    // The class must exist in the campaign under this name. The level is set on the entry directly
    // rather than by clicks, so the selector and the pages have to be refreshed by hand
    // afterwards.
    void Take(const char* className, int32_t level) {
        TCharacter& character = FMain->Character();
        TTrainedClass* entry = character.AddClass(FWorld->FindClass(className));
        entry->SetLevel(level);
        // As the class page does after adding a level.
        FMain->FillClassSelector();
        FMain->UpdateAll();
    }
};

// The generated .moc file is included below because the Q_OBJECT class is defined in a source file
// and not in a header.
VESSMARK_GUI_TEST(SpellsPageTest);
#include "SpellsPageTest.moc"
