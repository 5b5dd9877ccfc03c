/*
 * Builds a small campaign file in code, then drives the real main window over it: each test starts
 * a new window, gives the character class levels, opens a page, clicks rows and compares labels,
 * lists and the character behind them. Dialogs that a click opens are answered from the queue in
 * Answers, and Offered holds the choices the last parameter dialog showed, so both are set or
 * cleared before the click they belong to. Most expected numbers follow from the values written
 * into the campaign, so changing one there moves the counts in the tests.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "gui/common/FileDialogs.h"
#include "gui/dialogs/ParameterSelect.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/Main.h"
#include "gui/wizard/pages/PageDriver.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "gui/wizard/pages/SkillsPage.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Hint.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Random.h"
#include "model/Skills.h"
#include "model/UserInterface.h"
#include "model/Weapons.h"
#include "support/Campaign.h"
#include "support/CheckCases.h"
#include "support/gui/GuiSession.h"

namespace {
using namespace testcampaign;

// Sets Options on every call, so a second call for the same name without options puts them back to
// 0. The bits passed here decide where a feat's parameter choices come from; a feat with 0 and no
// parameter list or source is learned without a question.
TBaseFeat* Feat(TWorld& w, const std::string& name, int32_t options = 0) {
    TBaseFeat* feat = w.FindOrCreateFeat(name);
    feat->Options = options;
    return feat;
}

// AddFeat returns the entry's position, which is then given the tag. Entries with the same nonzero
// tag exclude each other: once one is taken, the next is refused even with points left.
void Offer(TBaseFeatList& list, TBaseFeat* feat, int32_t tag) { list.SetEntryValue(list.AddFeat(feat), tag); }

// A small campaign with what the class option, skill, feat and language pages need.
void WriteCampaign(const std::filesystem::path& file) {
    TWorld w;
    w.CampaignName = "Pages";
    // The order of creation is the order in which the pages list things, and several tests compare
    // whole lists, so new entries belong at the end.
    for (const char* name : {"Common", "Elven", "Dwarven", "Orc", "Gnome"})
        w.FindOrCreateLanguage(name);
    TBaseRace* human = AddRace(w, "Human");
    // Common comes with the race and fills a language slot without a click; the four below have to
    // be chosen and can be dropped again.
    human->AutomaticLanguages.AddUnique(w.FindLanguage("Common"));
    for (const char* name : {"Elven", "Dwarven", "Orc", "Gnome"})
        human->SelectableLanguages.AddUnique(w.FindLanguage(name));
    AddRace(w, "Dwarf");

    TBaseSkill* climb = w.FindOrCreateSkill("Climb");
    TBaseSkill* hide = w.FindOrCreateSkill("Hide");
    hide->KeyAbility = 1;
    TBaseSkill* knowledge = w.FindOrCreateSkill("Knowledge");
    knowledge->KeyAbility = 3;
    // A skill with sub-skills asks which one is meant before it is trained, and each answer is a
    // separate entry such as "Knowledge (local)".
    knowledge->SubSkills = {"arcana", "local"};
    TBaseSkill* craft = w.FindOrCreateSkill("Craft");
    craft->KeyAbility = 3;
    craft->SubSkills = {"armor", "other..."};

    w.FindOrCreateWeapon("Dagger")->Category = 0;
    w.FindOrCreateWeapon("Longsword")->Category = 1;
    TWeapon* waraxe = w.FindOrCreateWeapon("Dwarven waraxe");
    waraxe->Category = 2;
    // Category 2 keeps the waraxe out of the martial choices of a human fighter; this entry brings
    // it in for a dwarf.
    waraxe->MartialForRace = "Dwarf";

    TBaseFeat* alertness = Feat(w, "Alertness");
    TBaseFeat* dodge = Feat(w, "Dodge");
    TBaseFeat* endurance = Feat(w, "Endurance");
    TBaseFeat* power = Feat(w, "Power Attack");
    TBaseFeat* cleave = Feat(w, "Cleave");
    // Feats listed as automatic in the prerequisites are the ones that must already be learned:
    // Cleave is refused until Power Attack is there.
    cleave->Prerequisites().AutomaticFeats.AddFeat(power);
    TBaseFeat* focus = Feat(w, "Weapon Focus", TBaseFeat::WeaponProficiencies);
    TBaseFeat* specialization = Feat(w, "Weapon Specialization");
    // The source is written in lower case and still finds "Weapon Focus", so the names are matched
    // without regard to case. The refusal hint shows the text as it is written here.
    specialization->ParameterSource = "weapon focus";
    TBaseFeat* skillFocus = Feat(w, "Skill Focus", TBaseFeat::WorldSkills);
    TBaseFeat* martial = Feat(w, "Martial Weapon Proficiency", TBaseFeat::ClassMartialWeapons);
    TBaseFeat* toughness = Feat(w, "Toughness");
    // A fixed list of parameters: the feat always asks, and the answer becomes part of its shown
    // name, as in "Toughness (once)".
    toughness->Parameters = {"once", "twice"};

    TBaseClass* fighter = AddClass(w, "Fighter", 10, Bab::Full, GoodFort, 2);
    fighter->ClassSkills.Add(climb);
    fighter->ClassSkills.Add(craft);
    // Hide and Knowledge are cross-class for the fighter and class skills for the rogue below,
    // which lets one skill be tested at both prices.
    fighter->CrossClassSkills.Add(hide);
    fighter->CrossClassSkills.Add(knowledge);
    for (TBaseFeat* feat :
         {alertness, dodge, endurance, power, cleave, focus, specialization, skillFocus, martial, toughness})
        fighter->SelectableFeats.AddFeat(feat);
    for (const char* weapon : {"Dagger", "Longsword", "Dwarven waraxe"})
        fighter->TrainableWeapons.AddUnique(w.FindWeapon(weapon));
    // The waraxe is trainable but not automatic. Weapon Focus draws on the weapons the character
    // is proficient with, while Martial Weapon Proficiency draws on the trainable ones and still
    // offers the Longsword the fighter already has.
    for (const char* weapon : {"Dagger", "Longsword"})
        fighter->AutomaticWeapons.AddUnique(w.FindWeapon(weapon));
    // These two values set the slot counts in the feat tests: the 2 class feats count twice, and
    // the 3 bonus feats form a separate pool shown in its own label.
    fighter->Levels(1).OtherPoints.SetClassFeats(2);
    fighter->Levels(1).OtherPoints.SetClassBonusFeats(3);
    // Three kinds of entry for bonusFeatsByLevelTag: tag 0 checks requirements, tag 2 is shared by
    // Alertness and Toughness so that one blocks the other, and tag 3 stands alone.
    Offer(fighter->Levels(1).SelectableBonusFeats, power, 0);
    Offer(fighter->Levels(1).SelectableBonusFeats, cleave, 0);
    Offer(fighter->Levels(1).SelectableBonusFeats, alertness, 2);
    Offer(fighter->Levels(1).SelectableBonusFeats, toughness, 2);
    Offer(fighter->Levels(1).SelectableBonusFeats, skillFocus, 3);
    // One choice for two optional abilities, so taking Quick must shut out Hardy. Armoured is not
    // optional and is listed as given, without using the choice.
    fighter->Levels(1).OtherPoints.SetClassAbilities(1);
    TClassAbility* tough = fighter->Levels(1).NewAbility();
    tough->SetName("Hardy");
    tough->Optional = true;
    fighter->Levels(1).ClassAbilities.Add(tough);
    TClassAbility* quick = fighter->Levels(1).NewAbility();
    quick->SetName("Quick");
    quick->Optional = true;
    fighter->Levels(1).ClassAbilities.Add(quick);
    TClassAbility* armour = fighter->Levels(1).NewAbility();
    armour->SetName("Armoured");
    fighter->Levels(1).ClassAbilities.Add(armour);

    TBaseClass* rogue = AddClass(w, "Rogue", 6, Bab::ThreeQuarter, 0, 8);
    rogue->ClassSkills.Add(hide);
    rogue->ClassSkills.Add(knowledge);
    rogue->CrossClassSkills.Add(climb);
    // Craft is in neither skill list of the rogue; this bonus line alone makes it a class skill,
    // listed after Hide and Knowledge.
    rogue->OtherPoints.AddSpecial("SPECIAL|CLASSSKILL|Craft");
    // The two flags decide which panel the magic page shows: specialisation for the wizard,
    // domains for the cleric. The wizard gets no weapons, which the last part of
    // featsAskForTheirParameter needs.
    AddClass(w, "Wizard", 4, Bab::Half, 0, 2)->MaySpecialise = true;
    AddClass(w, "Cleric", 8, Bab::ThreeQuarter, GoodFort, 2)->SelectDomains = true;
    for (const char* name : {"(none)", "Sun", "War", "Luck"})
        w.FindOrCreateDomain(name);
    // Must stay last: the tests read the campaign from this file, so anything added to the world
    // after it would be missing there.
    w.SaveToFile(file);
}
} // namespace

// The class option, skill, feat and language pages of the real main window, off screen.
class ClassOptionPagesTest : public QObject, private TPageDriver {
    Q_OBJECT
private slots:
    // The program folder is made once and shared by all tests; only the window, the world and the
    // session state are renewed for each.
    void initTestCase() { FProgram = Session().MakeProgram("classoptions", WriteCampaign); }

    // The session is reset before the window starts, so the window comes up on this program
    // folder. Answers is emptied because a test may end with an unused answer, which would
    // otherwise go to the next test's first dialog.
    void init() {
        Session().Reset(FProgram);
        Session().NoPreview();
        StartMainWindow(FWorld, FMain);
        Answers.clear();
        Session().Dialogs.Otherwise([this](QDialog& dialog) { Answer(dialog); });
    }
    void cleanup() {
        // VESSMARK_SHOTS=folder: a picture of the screen as each test leaves it (run under xvfb-run).
        if (const QByteArray shots = qgetenv("VESSMARK_SHOTS"); !shots.isEmpty()) {
            // Runs the event loop for a moment so that pending paints reach the screen before it
            // is captured.
            QTest::qWait(200);
            // The name holds the test function only, so the rows of a data-driven test write to
            // the same file and the last row's picture remains.
            const QString file = QString("%1/%2.png").arg(QString(shots), QTest::currentTestFunction());
            std::system(qPrintable("import -window root " + file));
        }
        // Comes after the picture, which needs the window still on screen.
        StopMainWindow(FWorld, FMain);
    }

    // ---- The checks of a class level, a feat and a spell, as vessmark-cli runs them (CliTest)

    void checksAgreeWithTheCommandLine_data() {
        QTest::addColumn<int>("row");
        const std::vector<checkcases::TCase>& cases = checkcases::Cases();
        // A row carries just the index, and the test takes the case from the same list again; the
        // label is what the test report shows.
        for (size_t i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].Label) << int(i);
    }
    void checksAgreeWithTheCommandLine() {
        QFETCH(int, row);
        const checkcases::TCase& c = checkcases::Cases()[size_t(row)];
        // Written again for every row, so a case starts from the same files whatever the row
        // before it did.
        checkcases::WriteFiles(FProgram / "campaigns", FProgram / "characters");
        // Both recorders start empty and are installed before the character is loaded, so a
        // message shown by the load itself is caught by the comparison below. FShownUi replaces
        // the session's own interface here because the case compares the texts that were shown.
        FShownUi = checkcases::TShownUserInterface();
        FDialogs = TScriptedFileDialogs();
        SetFileDialogs(&FDialogs);
        SetUserInterface(&FShownUi);
        FDialogs.SetNextFileName(
            QString::fromStdString((FProgram / "characters" / (std::string(c.Character) + ".vm5")).string()));
        FMain->LoadCharacter1Click();
        QCOMPARE(FShownUi.Shown, std::vector<std::string>());
        // Without Editing the class selected by the load stays. Decline and Parameter are queued
        // in the same way before the action, since the question or dialog opens inside the click.
        if (c.Editing) Choose("ClassSelector", c.Editing);
        if (c.Decline) FShownUi.QueueAnswer(TUserInterface::Answer::Cancel);
        if (c.Parameter) Answers = {c.Parameter};
        TCharacter& character = FMain->Character();
        // Taken after the load and the class choice, so that a later difference can only come from
        // the action under test.
        const std::string before = checkcases::CharacterState(character);
        // Empties the hint panel, so that a hint found at the end belongs to this action.
        ShowUnmetRequirement("");

        switch (c.Action) {
        case checkcases::TAction::Class:
            Page(PageDefault);
            ClickRow("AvailableClasses", c.Name);
            break;
        case checkcases::TAction::Raise:
        case checkcases::TAction::Lower: {
            Page(PageDefault);
            auto* classes = Find<TDNDListBox>("Classes");
            // The buttons are found by row, and the row by the class name as displayed; a name
            // that is not in the list gives -1 and fails here instead of clicking somewhere else.
            const int index = Names("Classes").indexOf(c.Name);
            QVERIFY(index >= 0);
            const QRect button = c.Action == checkcases::TAction::Raise ? classes->UpButtonRect(index)
                                                                        : classes->DownButtonRect(index);
            // Sent to the viewport because a scroll area takes its mouse input there, and the
            // button rectangles are used as positions within it.
            QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, button.center());
            break;
        }
        case checkcases::TAction::Feat:
        case checkcases::TAction::BonusFeat:
            Page(PageFeats);
            ClickRow(c.Action == checkcases::TAction::Feat ? "FeatSelector" : "BonusFeatSelector", c.Name);
            break;
        case checkcases::TAction::Spell:
            Page(PageSpells);
            // The list shows one spell level at a time and the selector's index is the level, so
            // the spell's level for the edited class has to be set before its row can be clicked.
            Find<QComboBox>("SpellLevelSelector")
                ->setCurrentIndex(FWorld->FindSpell(c.Name)->SpellLevelFor(*FMain->SelectedClass()));
            ClickRow("AvailableSpells", c.Name);
            break;
        }

        std::vector<std::string> shown = FShownUi.Shown;
        // The expected texts have one fixed order: messages and questions first, then the hint's
        // title and its text. A hidden panel adds nothing.
        if (HintPanel().Visible) shown.insert(shown.end(), {HintPanel().Title, HintPanel().Text});
        QCOMPARE(shown, c.Shown);
        // Allowed is checked from the character, not from the messages: a permitted action must
        // change the state and a refused one must leave it exactly as it was.
        QCOMPARE(checkcases::CharacterState(character) != before, c.Allowed);
        // An allowed action must have used its parameter. A refused one may stop before the dialog
        // opens and leave the answer in the queue.
        QVERIFY(Answers.isEmpty() || !c.Allowed);
        character.Modified = false;
    }

    // ---- Feats

    void featsRefuseWithTheReason_data() {
        QTest::addColumn<QString>("feat");
        QTest::addColumn<QString>("hint");
        QTest::newRow("unmet requirement") << "Cleave"
                                           << "Power Attack";
        QTest::newRow("parameter source feat missing") << "Weapon Specialization"
                                                       << "weapon focus";
    }
    void featsRefuseWithTheReason() {
        QFETCH(QString, feat);
        QFETCH(QString, hint);
        Take("Fighter", 1);
        Page(PageFeats);
        const int left = Label("FPFeats")->text().toInt();
        // With slots to spare, a refusal can only come from the requirement; at 0 the page would
        // give the reason "No featpoints left" instead.
        QVERIFY(left > 0);
        ClickRow("FeatSelector", feat);
        QCOMPARE(Label("HintTitle")->text(), QString("Unmet Requirements"));
        QVERIFY2(Label("HintText")->text().contains(hint), qPrintable(Label("HintText")->text()));
        QCOMPARE(FMain->Character().Feats.Count(), 0);
        QCOMPARE(Label("FPFeats")->text().toInt(), left);
    }

    void featsAskForTheirParameter() {
        Take("Fighter", 6);
        Page(PageFeats);
        // 1, and 2 for six levels, and the test fighter's level 1 gives 2 class feats, which count twice
        // as the rules read the class level records: 1 + 2 + 2 + 2.
        const int featSlots = 7;
        QCOMPARE(Label("FPFeats")->text(), QString::number(featSlots));
        // No parameter: learned at once.
        ClickRow("FeatSelector", "Power Attack");
        QCOMPARE(Names("LearnedFeats"), QStringList{"Power Attack"});
        // Accepted only because Power Attack was learned just before; the same click on its own is
        // refused in featsRefuseWithTheReason.
        ClickRow("FeatSelector", "Cleave");
        // Weapon focus twice, with different weapons; the dialog offered the proficient ones.
        Answers = {"Longsword"};
        ClickRow("FeatSelector", "Weapon Focus");
        QVERIFY(Offered.contains("Longsword"));
        Answers = {"Dagger"};
        ClickRow("FeatSelector", "Weapon Focus");
        QCOMPARE(Names("LearnedFeats"), (QStringList{"Power Attack", "Cleave", "Weapon Focus (Longsword)",
                                                     "Weapon Focus (Dagger)"}));
        // The parameter source offers the feats learned with it.
        Answers = {"<cancel>"};
        // Cancelling still records what the dialog offered, so the choices can be checked without
        // spending a slot: the count stays at 4. They come in the order the weapons were learned.
        ClickRow("FeatSelector", "Weapon Specialization");
        QCOMPARE(Offered, (QStringList{"Longsword", "Dagger"}));
        QCOMPARE(FMain->Character().Feats.Count(), 4);
        QCOMPARE(Label("FPFeats")->text().toInt(), featSlots - 4);
        // Dropping a learned feat gives its slot back.
        ClickRow("LearnedFeats", "Cleave");
        QCOMPARE(FMain->Character().Feats.Count(), 3);
        QCOMPARE(Label("FPFeats")->text().toInt(), featSlots - 3);
        // Skills come from the campaign; martial weapons from the class, with the race's own.
        Answers = {"<cancel>"};
        ClickRow("FeatSelector", "Skill Focus");
        QStringList skills;
        for (const TBaseSkill* skill : FWorld->Skills)
            skills << QString::fromStdString(skill->GetName());
        // All four skills of the campaign are offered, cross-class ones included, because the
        // option names the world's skills and not the class's.
        QCOMPARE(Offered, skills);
        QCOMPARE(skills.size(), 4);
        Answers = {"<cancel>"};
        ClickRow("FeatSelector", "Martial Weapon Proficiency");
        // Of the three trainable weapons the Dagger is left out by its category 0 and the waraxe
        // by its race.
        QCOMPARE(Offered, QStringList{"Longsword"});
        FMain->Character().SetRace(FWorld->FindRace("Dwarf"));
        Answers = {"<cancel>"};
        ClickRow("FeatSelector", "Martial Weapon Proficiency");
        QCOMPARE(Offered, (QStringList{"Longsword", "Dwarven waraxe"}));
        // The class being edited decides: the wizard has no weapons to learn, so nothing is asked.
        Take("Wizard", 1);
        Choose("ClassSelector", "Wizard");
        Offered.clear();
        // The answer is queued as bait: if a dialog opened it would be used up. One answer left
        // and an empty Offered together show that nothing was asked.
        Answers = {"Longsword"};
        ClickRow("FeatSelector", "Martial Weapon Proficiency");
        QVERIFY(Offered.isEmpty());
        QCOMPARE(Answers.size(), 1);
    }

    void noFeatSlotsLeft() {
        Take("Fighter", 1);
        Page(PageFeats);
        // A fighter 1 of the test campaign: 1, and 2 class feats of level 1 counted twice.
        const int slotCount = 5;
        QCOMPARE(Label("FPFeats")->text(), QString::number(slotCount));
        // Power Attack has to come before Cleave, or Cleave is refused and a slot stays open.
        for (const char* feat : {"Alertness", "Power Attack", "Cleave", "Dodge", "Endurance"})
            ClickRow("FeatSelector", feat);
        QCOMPARE(Label("FPFeats")->text(), QString("0"));
        Answers = {"once"};
        ClickRow("FeatSelector", "Toughness");
        QCOMPARE(Label("HintText")->text(), QString("No featpoints left"));
        QCOMPARE(FMain->Character().Feats.Count(), slotCount);
    }

    void bonusFeatsByLevelTag() {
        Take("Fighter", 2);
        Page(PageFeats);
        QVERIFY(Find<TDNDListBox>("BonusFeatSelector")->isVisible());
        QCOMPARE(Label("FPBonusFeats")->text(), QString("3"));
        QVERIFY(FMain->NavigationMarked(PageFeats));
        // Tag 0 entries meet the requirements; tagged ones skip them.
        ClickRow("BonusFeatSelector", "Cleave");
        QVERIFY(Label("HintText")->text().contains("Power Attack"));
        Answers = {"once"};
        ClickRow("BonusFeatSelector", "Toughness");
        QCOMPARE(Names("BonusFeatsLearned"), QStringList{"Toughness (once)"});
        QCOMPARE(FMain->SelectedClass()->BonusFeats[0]->LevelTag, 2);
        // Two of the three points are still free, so the refusal comes from the shared tag 2
        // alone.
        ClickRow("BonusFeatSelector", "Alertness");
        QCOMPARE(Label("HintText")->text(), QString("You can only select one level 2 bonus feat."));
        Answers = {"Hide"};
        ClickRow("BonusFeatSelector", "Skill Focus");
        ClickRow("BonusFeatSelector", "Power Attack");
        QCOMPARE(Names("BonusFeatsLearned"),
                 (QStringList{"Toughness (once)", "Skill Focus (Hide)", "Power Attack"}));
        QCOMPARE(Label("FPBonusFeats")->text(), QString("0"));
        // The three points went to Toughness, Skill Focus and Power Attack. Power Attack now meets
        // the requirement of Cleave, so the missing point is the only reason left.
        ClickRow("BonusFeatSelector", "Cleave");
        QCOMPARE(Label("HintText")->text(), QString("No featpoints left"));
        // The feat chosen in the bonus list counts for the requirements of the general list.
        ClickRow("FeatSelector", "Cleave");
        QVERIFY(Names("LearnedFeats").contains("Cleave"));
        ClickRow("BonusFeatsLearned", "Toughness (once)");
        QCOMPARE(Label("FPBonusFeats")->text(), QString("1"));
    }

    void withoutAClassTheFeatListsAreEmpty() {
        Page(PageFeats);
        QCOMPARE(Find<TDNDListBox>("FeatSelector")->Count(), 0);
        QCOMPARE(Find<TDNDListBox>("BonusFeatSelector")->Count(), 0);
        QVERIFY(!Find<TDNDListBox>("BonusFeatSelector")->isVisible());
        auto* selector = Find<TDNDListBox>("FeatSelector");
        // The feat list sits in a box under its filter: the two take the height, compared where the
        // window has them.
        QVERIFY(selector->parentWidget()->height() >= 322);
        // Gives the last pixel row of a widget in window coordinates, so that two lists with
        // different parents can be compared. A widget at y 100 with height 50 ends at 149.
        const auto bottom = [](QWidget* w) { return w->mapTo(w->window(), QPoint(0, w->height() - 1)).y(); };
        QCOMPARE(bottom(selector), bottom(Find<TDNDListBox>("FreeFeats")));
    }

    // ---- Speech

    void languagesKeepTheRacialOnes() {
        Take("Fighter", 1);
        Page(PageSpeech);
        TCharacter& character = FMain->Character();
        // Taken from the engine, so the test holds for whatever Intelligence a new character has.
        // Common uses the first slot.
        const int slotCount = character.LanguageSlots();
        QCOMPARE(Names("LearnedLanguages"), QStringList{"Common"});
        QCOMPARE(Label("LPLanguages")->text().toInt(), slotCount - 1);
        ClickRow("LearnedLanguages", "Common");
        QCOMPARE(Label("HintText")->text(), QString("Cannot remove default racial language(s)."));
        ClickRow("LanguageSelector", "Elven");
        // The second click on a learned language changes nothing: the list keeps two entries and
        // no further point goes.
        ClickRow("LanguageSelector", "Elven");
        QCOMPARE(Names("LearnedLanguages").size(), 2);
        QVERIFY(Names("LearnedLanguages").contains("Elven"));
        QCOMPARE(Label("LPLanguages")->text().toInt(), slotCount - 2);
        for (const char* name : {"Dwarven", "Orc", "Gnome"})
            if (Label("LPLanguages")->text().toInt() > 0) ClickRow("LanguageSelector", name);
        QCOMPARE(Label("LPLanguages")->text(), QString("0"));
        QVERIFY(!FMain->NavigationMarked(PageSpeech));
        ShowUnmetRequirement("");
        // Elven is already learned, yet the answer is about points: with none left the points are
        // what the page reports, even for a known language.
        ClickRow("LanguageSelector", "Elven");
        QCOMPARE(Label("HintText")->text(), QString("No languagepoints left"));
        ClickRow("LearnedLanguages", "Elven");
        QVERIFY(!Names("LearnedLanguages").contains("Elven"));
        QCOMPARE(Label("LPLanguages")->text(), QString("1"));
        QVERIFY(FMain->NavigationMarked(PageSpeech));
    }

    // ---- Skills

    void skillPointsAndCrossClass() {
        Take("Fighter", 2);
        Page(PageSkills);
        TCharacter& character = FMain->Character();
        const int points = character.ClassSkillPoints(FMain->SelectedClass());
        QCOMPARE(Label("ClassSP")->text().toInt(), points);
        QCOMPARE(Names("AvailableSkills"), (QStringList{"Climb", "Craft"}));
        auto* cross = Find<QComboBox>("CrossClass");
        cross->setCurrentIndex(1);
        // Setting the index in code does not send activated, which Qt keeps for a choice made by
        // the user, so the test sends it itself.
        emit cross->activated(1);
        QCOMPARE(Names("AvailableSkills"), (QStringList{"Hide", "Knowledge"}));
        ClickRow("AvailableSkills", "Hide");
        auto* trained = Find<TDNDListBox>("TrainedSkills");
        QCOMPARE(Names("TrainedSkills"), QStringList{"Hide"});
        // Cross-class: two points per rank, and half the maximum ranks (level 2 + 3 = 5, halved).
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(trained->viewport(), Qt::LeftButton, {}, trained->UpButtonRect(0).center());
        QCOMPARE(character.MaxSkillRanks(FWorld->FindSkill("Hide")), 2.5);
        QCOMPARE(trained->Item(0)->GetDisplayValue(), 2.5);
        QCOMPARE(Label("ClassSP")->text().toInt(), points - 5);
        QCOMPARE(Names("CombinedTrainedSkills"), QStringList{"Hide"});
        // Down from 2 leaves 1; from 1 the skill goes, from both lists.
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(trained->viewport(), Qt::LeftButton, {}, trained->DownButtonRect(0).center());
        // GetValue counts points where GetDisplayValue shows ranks: four clicks take the 5 points
        // down to 1, which is half a rank here.
        QCOMPARE(trained->Item(0)->GetValue(), 1.0);
        // Giving up the last point removes the entry and returns the full number of points.
        QTest::mouseClick(trained->viewport(), Qt::LeftButton, {}, trained->DownButtonRect(0).center());
        QCOMPARE(trained->Count(), 0);
        QCOMPARE(Find<TDNDListBox>("CombinedTrainedSkills")->Count(), 0);
        QCOMPARE(Label("ClassSP")->text().toInt(), points);
    }

    void skillPointsFollowTheSelectedClass() {
        Take("Fighter", 2);
        Take("Rogue", 1);
        Page(PageSkills);
        TCharacter& character = FMain->Character();
        TTrainedClass* fighter = character.Classes[0];
        TTrainedClass* rogue = character.Classes[1];
        Choose("ClassSelector", "Rogue");
        QCOMPARE(Label("ClassSP")->text().toInt(), character.ClassSkillPoints(rogue));
        ClickRow("AvailableSkills", "Hide");
        // Hide is a class skill of the rogue, and the purchase is stored with the class being
        // edited, not with the character as a whole.
        QCOMPARE(rogue->TrainedSkills.Count(), 1);
        QCOMPARE(Label("ClassSP")->text().toInt(), character.ClassSkillPoints(rogue) - 1);
        const int total = character.TotalSkillPoints();
        // Each class has its own points. The combined label shows their sum less what was spent in
        // either class, so it stays the same when the selection changes.
        QCOMPARE(total, character.ClassSkillPoints(fighter) + character.ClassSkillPoints(rogue));
        QCOMPARE(Label("CombinedSP")->text().toInt(), total - 1);
        // Back on the fighter: his own points and list; Hide is cross-class for him.
        Choose("ClassSelector", "Fighter");
        QCOMPARE(Label("ClassSP")->text().toInt(), character.ClassSkillPoints(fighter));
        QCOMPARE(Find<TDNDListBox>("TrainedSkills")->Count(), 0);
        QCOMPARE(Names("CombinedTrainedSkills"), QStringList{"Hide"});
        QCOMPARE(Label("CombinedSP")->text().toInt(), total - 1);
    }

    void subSkillsAndCustomSkills() {
        Take("Rogue", 1);
        Page(PageSkills);
        // The class's bonuses add Craft to its class skills.
        QCOMPARE(Names("AvailableSkills"), (QStringList{"Hide", "Knowledge", "Craft"}));
        Answers = {"local"};
        ClickRow("AvailableSkills", "Knowledge");
        // The same sub-skill again adds neither an entry nor a point; the total of 2 spent at the
        // end is one for Knowledge (local) and one for Craft (bows).
        Answers = {"local"};
        ClickRow("AvailableSkills", "Knowledge");
        Answers = {"<cancel>"};
        ClickRow("AvailableSkills", "Knowledge");
        // A "..." entry asks for the text; empty text cannot be confirmed.
        Answers = {"other...", "", "<cancel>"};
        ClickRow("AvailableSkills", "Craft");
        QVERIFY(!CustomOkEnabled);
        Answers = {"other...", "bows"};
        ClickRow("AvailableSkills", "Craft");
        QVERIFY(CustomOkEnabled);
        QCOMPARE(CustomSkillName, QString("Craft"));
        QCOMPARE(Names("TrainedSkills"), (QStringList{"Knowledge (local)", "Craft (bows)"}));
        QCOMPARE(Label("ClassSP")->text().toInt(),
                 FMain->Character().ClassSkillPoints(FMain->SelectedClass()) - 2);
    }

    void noSkillPointsLeftAndNoClass() {
        Page(PageSkills);
        QCOMPARE(Label("ClassSP")->text(), QString("-"));
        QCOMPARE(Label("CombinedSP")->text(), QString("-"));
        QCOMPARE(Find<TDNDListBox>("AvailableSkills")->Count(), 0);
        Take("Fighter", 1);
        Page(PageSkills);
        const int points = Label("ClassSP")->text().toInt();
        ClickRow("AvailableSkills", "Climb");
        QCOMPARE(Label("ClassSP")->text().toInt(), points - 1);
        TTrainedSkill* climb = FMain->SelectedClass()->TrainedSkills[0];
        // Ranks are set directly on the character. For a class skill one rank costs one point, so
        // this spends exactly all of them; the page shows it only after it is entered again.
        climb->Ranks = points;
        Reenter(PageSkills);
        QCOMPARE(Label("ClassSP")->text(), QString("0"));
        QVERIFY(!FMain->NavigationMarked(PageSkills));
        ClickRow("AvailableSkills", "Climb");
        QCOMPARE(Label("HintText")->text(), QString("No skillpoints left"));
        // Only exactly 0 stops buying: overspent points (a lowered Intelligence) still buy.
        climb->Ranks = points + 1;
        Reenter(PageSkills);
        QCOMPARE(Label("ClassSP")->text(), QString("-1"));
        // The mark means points that do not come out at 0, so overspending sets it just as unspent
        // points do.
        QVERIFY(FMain->NavigationMarked(PageSkills));
        Answers = {"armor"};
        ClickRow("AvailableSkills", "Craft");
        QCOMPARE(Names("TrainedSkills"), (QStringList{"Climb", "Craft (armor)"}));
    }

    // ---- Class and Magic

    void optionalClassAbilities() {
        Take("Fighter", 1);
        Page(PageClass);
        QCOMPARE(Names("FreeClassAbilityList"), QStringList{"Armoured"});
        QCOMPARE(Label("ClassAbilitiesSP")->text(), QString("1"));
        QVERIFY(FMain->NavigationMarked(PageClass));
        ClickRow("SelectableClassAbilities", "Quick");
        // A second click on a chosen ability does not add it again, and Hardy then finds no choice
        // left, so three clicks leave one entry.
        ClickRow("SelectableClassAbilities", "Quick");
        ClickRow("SelectableClassAbilities", "Hardy");
        QCOMPARE(Names("ChosenClassAbilities"), QStringList{"Quick"});
        QCOMPARE(Label("ClassAbilitiesSP")->text(), QString("0"));
        QVERIFY(!FMain->NavigationMarked(PageClass));
        ClickRow("ChosenClassAbilities", "Quick");
        QCOMPARE(Find<TDNDListBox>("ChosenClassAbilities")->Count(), 0);
        QCOMPARE(Label("ClassAbilitiesSP")->text(), QString("1"));
    }

    void specialisation_data() {
        QTest::addColumn<QString>("school");
        QTest::addColumn<int>("choices");
        QTest::addColumn<QString>("first");
        // A diviner's first choice is a single school, while the other two rows start with a pair.
        // The number of choices depends on the school, so each row has its own.
        QTest::newRow("divination") << "Divination" << 7 << "Abjuration";
        QTest::newRow("necromancy") << "Necromancy" << 15 << "Abjuration, Conjuration";
        QTest::newRow("abjuration") << "Abjuration" << 14 << "Conjuration, Enchantment";
    }
    void specialisation() {
        QFETCH(QString, school);
        QFETCH(int, choices);
        QFETCH(QString, first);
        Take("Wizard", 5);
        Page(PageMagic);
        QVERIFY(Find<QWidget>("SpecializationPanel")->isVisible());
        QVERIFY(!Find<QWidget>("DomainPanel")->isVisible());
        auto* prohibited = Find<QComboBox>("ProhibitedSelect");
        QVERIFY(!prohibited->isEnabled());
        // Choosing a school fills and enables the second box and stores its first entry at once,
        // so a specialist has a prohibited school without touching that box.
        Choose("SpecializeSelect", school);
        QCOMPARE(prohibited->count(), choices);
        QVERIFY(prohibited->isEnabled());
        TCharacter& character = FMain->Character();
        QCOMPARE(QString::fromStdString(character.SpecialistSchool), school);
        QCOMPARE(QString::fromStdString(character.ProhibitedSchool), first);
        // The last entry is picked, as the first is already stored and choosing it would prove
        // nothing.
        Choose("ProhibitedSelect", prohibited->itemText(choices - 1));
        QCOMPARE(QString::fromStdString(character.ProhibitedSchool), prohibited->itemText(choices - 1));
        // Going back to none clears both stored schools and empties the second box, so no
        // prohibited school outlives the specialisation.
        Choose("SpecializeSelect", "None");
        QVERIFY(character.SpecialistSchool.empty() && character.ProhibitedSchool.empty());
        QVERIFY(!prohibited->isEnabled());
        QCOMPARE(prohibited->count(), 0);
    }

    void storedSpecialisationIsShownAndEvocationOffersPairs() {
        Take("Wizard", 1);
        TCharacter& character = FMain->Character();
        character.SpecialistSchool = "Conjuration";
        character.ProhibitedSchool = "Abjuration, Illusion";
        // The schools were written straight into the character, so the window has to be told to
        // read them before the boxes can show them.
        FMain->UpdateAll();
        Page(PageMagic);
        QCOMPARE(Find<QComboBox>("SpecializeSelect")->currentText(), QString("Conjuration"));
        QCOMPARE(Find<QComboBox>("ProhibitedSelect")->currentText(), QString("Abjuration, Illusion"));
        // An evoker gives up a pair like the others: the first is taken at once.
        Choose("SpecializeSelect", "Evocation");
        QCOMPARE(Find<QComboBox>("ProhibitedSelect")->count(), 14);
        QCOMPARE(character.SpecialistSchool, std::string("Evocation"));
        QCOMPARE(character.ProhibitedSchool, std::string("Abjuration, Conjuration"));
    }

    void domains() {
        Take("Cleric", 5);
        Page(PageMagic);
        QVERIFY(Find<QWidget>("DomainPanel")->isVisible());
        QVERIFY(!Find<QWidget>("SpecializationPanel")->isVisible());
        auto* first = Find<QComboBox>("SelDomain1");
        // The campaign has four domains; three remain once "(none)" is left out, and Sun moves up
        // to index 0.
        QCOMPARE(first->count(), 3); // "(none)" is never offered
        QCOMPARE(first->itemText(0), QString("Sun"));
        Choose("SelDomain1", "War");
        Choose("SelDomain2", "Luck");
        QCOMPARE(FMain->Character().Domain1, std::string("War"));
        QCOMPARE(FMain->Character().Domain2, std::string("Luck"));
    }

private:
    // Lends the page driver the window in which it looks for widgets; FMain keeps ownership, and
    // the pointer changes with every test.
    QWidget* Window() override { return FMain.get(); }

    // Adds the class in the engine and not by clicks, so the class selector and the pages have to
    // be refreshed here. The name must be one of the campaign's classes. A test with a second
    // class then picks it in ClassSelector.
    void Take(const char* className, int level) {
        TCharacter& character = FMain->Character();
        character.AddClass(FWorld->FindClass(className))->SetLevel(level);
        FMain->FillClassSelector();
        FMain->UpdateAll();
    }
    // Leaves for the first page and comes back, which makes the page read the character again
    // after a test has changed it directly.
    void Reenter(int page) {
        Page(PageDefault);
        Page(page);
    }

    std::filesystem::path FProgram;
    TScriptedUserInterface& FUi = Session().Ui;
    checkcases::TShownUserInterface FShownUi;
    // A reference to the session's own object: assigning to it clears the file names queued there
    // and does not make a separate copy.
    TScriptedFileDialogs& FDialogs = Session().Files;
    // Declared before FMain because members are destroyed in reverse order: the window goes before
    // the world it works on.
    std::unique_ptr<TWorld> FWorld;
    std::unique_ptr<TMain> FMain;
};

VESSMARK_GUI_TEST(ClassOptionPagesTest);
#include "ClassOptionPagesTest.moc"
