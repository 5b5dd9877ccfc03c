// Four characters built page by page in the real main window on the shipped core rules campaign,
// as a new player would, and saved. Every count the class option, skill, feat and language pages
// show is checked against the character (the numbers `vessmark-cli character show` prints) and
// against the rulebook.
// VESSMARK_SHOTS=folder keeps the saved characters there with a picture of every page looked at.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "gui/dialogs/ParameterSelect.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/pages/PageDriver.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "gui/wizard/pages/SkillsPage.h"
#include "model/Feats.h"
#include "model/Skills.h"
#include "support/gui/GuiSession.h"

// Drives the main window through its own widgets, then compares what the pages display with
// rulebook totals written into the tests and with figures asked from the character object. Each
// test starts a fresh window in init, sets race and abilities through NewCharacter, and raises one
// class with TakeClass before it visits the choice pages. Dialog replies are put in Answers before
// the click that opens the dialog, and Offered is read afterwards. CheckPages expects the feat
// choices to be spent already, so it comes after them, and Save comes last.
class CoreRulesTryoutTest : public QObject, private TPagesFixture, private TPageDriver {
    Q_OBJECT
private slots:
    // Runs once for all four characters, so they share one program folder made from the core
    // rules. FShots stays empty when the variable is unset, and that emptiness is what Shot and
    // Save test.
    void initTestCase() {
        FProgram = Session().MakeProgram("tryout", CopyCoreRules);
        FShots = qEnvironmentVariable("VESSMARK_SHOTS");
    }
    // The globals are reset before the window is started, and the dialog answering is set up once
    // it exists. No character can then see the choices of the one before it.
    void init() {
        ResetGlobals();
        Start();
        AnswerDialogs();
    }
    void cleanup() { Stop(); }

    // Cleave is clicked once too early on purpose: it must be refused with a hint naming Power
    // Attack, and the same click must succeed once Power Attack is learned. The refused click may
    // not use a slot, because the four feats learned afterwards fill all four.
    void fighter() {
        NewCharacter("Human", {16, 13, 14, 10, 12, 8});
        TakeClass("Fighter", 6);
        // Human fighter 6: 1 + 2 for the levels + 1 human; bonus feats at fighter levels 1, 2, 4, 6.
        Page(PageFeats);
        QCOMPARE(Label("FPFeats")->text(), QString("4"));
        QCOMPARE(Label("FPBonusFeats")->text(), QString("4"));
        ClickRow("FeatSelector", "Cleave");
        QCOMPARE(Label("HintTitle")->text(), QString("Unmet Requirements"));
        QVERIFY(Label("HintText")->text().contains("Power Attack"));
        ClickRow("FeatSelector", "Power Attack");
        ClickRow("FeatSelector", "Cleave");
        Answers = {"Longsword"};
        ClickRow("FeatSelector", "Weapon Focus");
        QVERIFY(Offered.contains("Longsword") && Offered.contains("Dagger"));
        ClickRow("FeatSelector", "Dodge");
        QCOMPARE(Names("LearnedFeats"),
                 (QStringList{"Power Attack", "Cleave", "Weapon Focus (Longsword)", "Dodge"}));
        // The bonus feats: the specialisation offers the focused weapon only.
        Answers = {"Longsword"};
        ClickRow("BonusFeatSelector", "Weapon Specialization");
        QCOMPARE(Offered, QStringList{"Longsword"});
        ClickRow("BonusFeatSelector", "Great Cleave");
        ClickRow("BonusFeatSelector", "Improved Initiative");
        ClickRow("BonusFeatSelector", "Combat Reflexes");
        QCOMPARE(Names("BonusFeatsLearned"), (QStringList{"Weapon Specialization (Longsword)", "Great Cleave",
                                                          "Improved Initiative", "Combat Reflexes"}));
        // Four bonus feats already fill the four slots, so this fifth one has to be turned down.
        // The count of zero in CheckPages then shows that the refusal changed nothing.
        ClickRow("BonusFeatSelector", "Blind-Fight");
        QCOMPARE(Label("HintText")->text(), QString("No featpoints left"));
        QVERIFY(Names("FreeFeats").contains("Martial Weapon Proficiency"));
        CheckPages("fighter");
        // (2 + 0 Int + 1 human) x 4 at first level, then 3 a level.
        QCOMPARE(Character().TotalSkillPoints(), 27);
        Save("fighter");
    }

    void cleric() {
        NewCharacter("Human", {13, 10, 14, 10, 16, 12});
        TakeClass("Cleric", 5);
        Page(PageMagic);
        // A Qt widget is visible only when its parents are too, so the magic page must be the one
        // showing before either panel is tested.
        QVERIFY(Find<QWidget>("DomainPanel")->isVisible());
        QVERIFY(!Find<QWidget>("SpecializationPanel")->isVisible());
        Choose("SelDomain1", "War");
        Choose("SelDomain2", "Luck");
        // CheckPages does not visit the magic page, so its picture has to be taken here.
        Shot("cleric", PageMagic);
        // The war domain's feats are offered as bonus feats, marked and free of the level limit.
        Page(PageFeats);
        QVERIFY(Find<TDNDListBox>("BonusFeatSelector")->isVisible());
        QCOMPARE(Names("BonusFeatSelector"), (QStringList{"Martial Weapon Proficiency", "Weapon Focus"}));
        QCOMPARE(Label("FPBonusFeats")->text(), QString("2"));
        Answers = {"Longsword"};
        ClickRow("BonusFeatSelector", "Martial Weapon Proficiency");
        Answers = {"Longsword"};
        ClickRow("BonusFeatSelector", "Weapon Focus");
        QCOMPARE(Names("BonusFeatsLearned"),
                 (QStringList{"Martial Weapon Proficiency (Longsword)", "Weapon Focus (Longsword)"}));
        // The two names compared just above prove that this loop has feats to look at and cannot
        // pass on an empty list.
        for (const TTrainedFeat* feat : SelectedClass()->BonusFeats)
            QCOMPARE(feat->LevelTag, -300);
        QCOMPARE(Label("FPBonusFeats")->text(), QString("0"));
        // Both domain feats have been taken by now, yet three ordinary slots remain: 1 at first
        // level, 1 at third and 1 for being human. Bonus feats must not draw on this count.
        QCOMPARE(Label("FPFeats")->text(), QString("3"));
        for (const char* feat : {"Iron Will", "Toughness", "Alertness"})
            ClickRow("FeatSelector", feat);
        CheckPages("cleric");
        QCOMPARE(Character().Domain1, std::string("War"));
        QCOMPARE(Character().Domain2, std::string("Luck"));
        Save("cleric");
    }

    void wizard() {
        NewCharacter("Human", {8, 14, 12, 16, 12, 10});
        TakeClass("Wizard", 5);
        Page(PageMagic);
        QVERIFY(Find<QWidget>("SpecializationPanel")->isVisible());
        QVERIFY(!Find<QWidget>("DomainPanel")->isVisible());
        Choose("SpecializeSelect", "Conjuration");
        auto* prohibited = Find<QComboBox>("ProhibitedSelect");
        QCOMPARE(prohibited->count(), 14);
        Choose("ProhibitedSelect", "Enchantment, Evocation");
        Shot("wizard", PageMagic);
        QCOMPARE(Character().SpecialistSchool, std::string("Conjuration"));
        QCOMPARE(Character().ProhibitedSchool, std::string("Enchantment, Evocation"));
        // Scribe Scroll is free; the 5th level brings one bonus feat from the wizard's list.
        Page(PageFeats);
        QVERIFY(Names("FreeFeats").contains("Scribe Scroll"));
        QCOMPARE(Label("FPBonusFeats")->text(), QString("1"));
        ClickRow("BonusFeatSelector", "Empower Spell");
        // The same feat is taken twice, which works because the school chosen in the dialog makes
        // each a separate entry. Evocation is accepted although it was made a prohibited school
        // above.
        Answers = {"Conjuration"};
        ClickRow("FeatSelector", "Spell Focus");
        Answers = {"Evocation"};
        ClickRow("FeatSelector", "Spell Focus");
        ClickRow("FeatSelector", "Combat Casting");
        QCOMPARE(Names("LearnedFeats"),
                 (QStringList{"Spell Focus (Conjuration)", "Spell Focus (Evocation)", "Combat Casting"}));
        CheckPages("wizard");
        Save("wizard");
    }

    void rogue() {
        NewCharacter("Human", {10, 16, 12, 14, 10, 12});
        TakeClass("Rogue", 3);
        Page(PageSkills);
        // (8 + 2 Int + 1 human) x 4, then 11 a level.
        QCOMPARE(Label("ClassSP")->text(), QString("66"));
        Answers = {"local"};
        ClickRow("AvailableSkills", "Knowledge");
        // Two replies are queued because this choice asks twice: first the entry for a skill of
        // one's own, then the name for it. CustomSkillName shows which skill the second question
        // was about.
        Answers = {"other...", "clockwork"};
        ClickRow("AvailableSkills", "Craft");
        QCOMPARE(CustomSkillName, QString("Craft"));
        QCOMPARE(Names("TrainedSkills"), (QStringList{"Knowledge (local)", "Craft (clockwork)"}));
        RaiseToMaximum(0);
        RaiseToMaximum(1);
        const TBaseSkill* knowledge = FWorld->FindSkill("Knowledge");
        QCOMPARE(Character().MaxSkillRanks(knowledge), 6.0); // level 3 + 3
        QCOMPARE(Character().SkillRanks(knowledge, "local"), 6.0);
        QCOMPARE(Character().SkillRanks(FWorld->FindSkill("Craft"), "clockwork"), 6.0);
        // A cross-class skill costs two points a rank and reaches half the maximum.
        Choose("CrossClass", "Cross-Class");
        ClickRow("AvailableSkills", "Spellcraft");
        RaiseToMaximum(2);
        QCOMPARE(Character().SkillRanks(FWorld->FindSkill("Spellcraft"), ""), 3.0);
        // Each of the three skills cost six points: 6 ranks at one point for the first two, 3
        // ranks at two points for Spellcraft. That leaves 48 of the 66.
        QCOMPARE(Label("ClassSP")->text(), QString::number(66 - 6 - 6 - 6));
        Shot("rogue", PageSkills);
        // Languages: Common stays; one chosen.
        Page(PageSpeech);
        ClickRow("LearnedLanguages", "Common");
        QCOMPARE(Label("HintText")->text(), QString("Cannot remove default racial language(s)."));
        ClickRow("LanguageSelector", "Elven");
        QVERIFY(Names("LearnedLanguages").contains("Elven"));
        Page(PageFeats);
        for (const char* feat : {"Dodge", "Improved Initiative", "Alertness"})
            ClickRow("FeatSelector", feat);
        CheckPages("rogue");
        Save("rogue");
    }

private:
    // A new character of `race` whose six base scores are typed into the ability page.
    void NewCharacter(const char* race, const std::array<int, 6>& scores) {
        Page(PageDefault);
        auto* races = Find<QComboBox>("RaceSelector");
        races->setCurrentIndex(races->findText(race));
        emit races->activated(races->currentIndex());
        Page(PageAbilities);
        const char* adjusters[] = {"UDStr", "UDDex", "UDCon", "UDInt", "UDWis", "UDCha"};
        for (int i = 0; i < 6; ++i)
            Find<QSpinBox>(adjusters[i])->setValue(scores[static_cast<size_t>(i)]);
    }
    // A class taken on the class page, then raised level by level.
    void TakeClass(const char* name, int levels) {
        Page(PageDefault);
        auto* available = Find<TDNDListBox>("AvailableClasses");
        available->SetItemIndex(FWorld->Classes.IndexOf(FWorld->FindClass(name)));
        QTest::keyClick(available, Qt::Key_Return);
        auto* classes = Find<TDNDListBox>("Classes");
        for (int level = 1; level < levels; ++level) {
            classes->SetItemIndex(0);
            QTest::keyClick(classes, Qt::Key_Plus);
        }
        QCOMPARE(Character().CharacterLevel(), levels);
    }
    // Clicks the up button twelve times, more than the 6 ranks a level 3 character may have, so
    // the surplus clicks also prove that the maximum holds. The list is scrolled to the top first
    // because the button's rectangle must lie inside the viewport to be hit.
    void RaiseToMaximum(int row) {
        auto* trained = Find<TDNDListBox>("TrainedSkills");
        trained->SetTopIndex(0);
        for (int i = 0; i < 12; ++i)
            QTest::mouseClick(trained->viewport(), Qt::LeftButton, {}, trained->UpButtonRect(row).center());
    }

    // Every page of the issue shows the counts the character has; all choices spent.
    void CheckPages(const QString& who) {
        TCharacter& c = Character();
        TTrainedClass* cls = SelectedClass();
        Page(PageClass);
        QCOMPARE(Label("ClassAbilitiesSP")->text().toInt(),
                 cls->OtherPoints.ClassAbilities() - c.ChosenClassAbilityCount(cls));
        Shot(who, PageClass);
        Page(PageSkills);
        QCOMPARE(Label("ClassSP")->text().toInt(), c.ClassSkillPoints(cls) - c.SpentSkillPoints(cls));
        QCOMPARE(Label("CombinedSP")->text().toInt(), c.TotalSkillPoints() - c.TotalSpentSkillPoints());
        auto* trained = Find<TDNDListBox>("TrainedSkills");
        for (int i = 0; i < trained->Count(); ++i) {
            const auto* skill = static_cast<const TTrainedSkill*>(trained->Item(i));
            // The subskill is part of the lookup, so Knowledge (local) is compared with its own
            // ranks and not with another field of Knowledge.
            QCOMPARE(skill->GetDisplayValue(), c.SkillRanks(skill->BaseSkill, skill->SubSkill));
        }
        Shot(who, PageSkills);
        Page(PageFeats);
        QCOMPARE(Label("FPFeats")->text(), QString("0"));
        QCOMPARE(c.ChosenFeatCount(), c.FeatSlots());
        // A class without bonus feats hides this label, and the bonus counts are then skipped.
        if (Find<QWidget>("FPBonusFeats")->isVisible()) {
            QCOMPARE(Label("FPBonusFeats")->text(), QString("0"));
            QCOMPARE(c.ChosenBonusFeatCount(cls), c.BonusFeatSlots(cls));
        }
        QVERIFY(!FMain->NavigationMarked(PageFeats));
        Shot(who, PageFeats);
        Page(PageSpeech);
        // Default languages such as Common stand in the learned list as well, so they count
        // against the slots.
        QCOMPARE(Label("LPLanguages")->text().toInt(),
                 c.LanguageSlots() - Find<TDNDListBox>("LearnedLanguages")->Count());
        Shot(who, PageSpeech);
    }

    void Save(const QString& who) {
        const QString folder =
            FShots.isEmpty() ? QString::fromStdString(Session().Folder().string()) : FShots;
        const QString file = folder + "/" + who + ".vm5";
        // With pictures wanted, every page of the finished character first.
        if (!FShots.isEmpty())
            for (int page = PageDefault; page < PageCount; ++page) {
                Page(page);
                Shot(who + "-page", page);
            }
        // An older file of this name would satisfy the final check even if saving failed, so it is
        // removed first. The file name must be set before the action is triggered, because the
        // save dialog asks for it then.
        QFile::remove(file);
        FDialogs.SetNextFileName(file);
        FMain->findChild<QAction*>("SaveAs1")->trigger();
        QVERIFY(QFile::exists(file));
    }
    // The wait lets pending layout and paint events finish before the window is grabbed; an
    // ordinary run returns before it. The page number goes into the file name, and the "-page"
    // suffix from Save keeps its series apart from the pictures taken earlier.
    void Shot(const QString& who, int page) {
        if (FShots.isEmpty()) return;
        QTest::qWait(50);
        FMain->grab().save(QString("%1/%2-%3.png").arg(FShots, who).arg(page));
    }

    // The driver finds its widgets through this window, which FMain goes on owning. Both base
    // classes have a Find, so the using line below picks the driver's one; without it the name
    // would be ambiguous.
    QWidget* Window() override { return FMain.get(); }
    using TPageDriver::Find;
    TTrainedClass* SelectedClass() { return FMain->SelectedClass(); }

    QString FShots;
};

VESSMARK_GUI_TEST(CoreRulesTryoutTest);
#include "CoreRulesTryoutTest.moc"
