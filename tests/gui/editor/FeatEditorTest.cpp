// The feat editor on feats of the test's own and on every core rules feat.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

#include "campaign/World.h"
#include "gui/dialogs/ParameterEditor.h"
#include "gui/editor/EditorDriving.h"
#include "gui/editor/EditorFixture.h"
#include "gui/editor/FeatEditor.h"
#include "model/Feats.h"
#include "support/gui/GuiSession.h"

namespace {
// Runs the editor on the feat; `work` does what the user does, then the close box closes it.
void EditFeat(TBaseFeat& feat, const std::function<void(TFeatEditor&)>& work = {}) {
    // Set up before Edit, which returns only after the window has closed.
    Session().Dialogs.Then<TFeatEditor>([&](TFeatEditor& editor) {
        if (work) work(editor);
        editor.close();
    });
    TFeatEditor::Edit(nullptr, feat);
    // Without this check an editor that never opened would pass unnoticed, since the checks inside
    // `work` would not have run.
    QVERIFY(Session().Dialogs.AllAnswered());
}

// Answers the parameter editor with `text`.
void AnswerParameter(const QString& text) {
    // The text is captured by value because the answer runs after this function has returned, when
    // a reference to the caller's temporary string would be dead.
    Session().Dialogs.Then<TParameterEditor>([text](TParameterEditor& editor) {
        editor.Edit1()->setText(text);
        editor.close();
    });
}

QStringList Texts(const std::vector<std::string>& list) {
    QStringList texts;
    for (const std::string& text : list)
        texts << QString::fromStdString(text);
    return texts;
}
} // namespace

// Most tests give a fresh feat its fields, let EditFeat run the real editor on it and then compare
// the feat itself. Checks made inside the `work` callback see the window while it is open; those
// after EditFeat see what closing it left behind. The last test does the same round on the shipped
// campaign and compares saved bytes.
class FeatEditorTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Session().Reset();
        // Qt Test calls init before every test function and every data row, so options or
        // parameters set by one row never reach the next.
        FFeat = std::make_unique<TBaseFeat>();
        FFeat->SetName("Weapon Focus");
    }

    void opensOnTheGeneralPageWithTheFeatsFields() {
        FFeat->Options = TBaseFeat::MultipleSameParameter | TBaseFeat::ClassSimpleWeapons;
        FFeat->ParameterSource = "Weapon Proficiency";
        EditFeat(*FFeat, [](TFeatEditor& editor) {
            QCOMPARE(editor.windowTitle(), QString("Weapon Focus - Vessmark 3.5e"));
            QCOMPARE(Child<QTabWidget>(editor, "PageControl1")->currentIndex(), 0);
            QCOMPARE(Child<QTabWidget>(editor, "PageControl1")->tabText(1), QString("Parameters"));
            QCOMPARE(editor.focusWidget(), Child<QLineEdit>(editor, "Edit1"));
            QCOMPARE(Child<QLineEdit>(editor, "Edit1")->text(), QString("Weapon Focus"));
            QCOMPARE(Child<QLineEdit>(editor, "Edit2")->text(), QString("Weapon Proficiency"));
            // In the order of CheckBox1 to CheckBox6: the two options set above belong to the
            // first and the third box.
            const bool checked[] = {true, false, true, false, false, false};
            for (int i = 0; i < 6; ++i)
                QCOMPARE(Child<QCheckBox>(editor, QString("CheckBox%1").arg(i + 1))->isChecked(), checked[i]);
        });
    }

    // Each box sets or clears its own bit; a bit without a box stays.
    void optionBoxesStoreTheirBits_data() {
        // The boxes stand for the bits 1, 2, 4, 8, 16 and 32 in order, so boxes 2 and 6 give 2 +
        // 32 = 34. A click toggles: a box that opens checked has its bit taken off, as in 35 - 1 =
        // 34.
        QTest::addColumn<int>("options");
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<int>("stored");
        QTest::newRow("World Skills and Weapon Proficiencies: 34")
            << 0 << QStringList{"CheckBox2", "CheckBox6"} << 34;
        QTest::newRow("and repeatable: 35") << 0 << QStringList{"CheckBox2", "CheckBox6", "CheckBox1"} << 35;
        QTest::newRow("repeatable taken off") << 35 << QStringList{"CheckBox1"} << 34;
        QTest::newRow("the weapon groups") << 0 << QStringList{"CheckBox3", "CheckBox4", "CheckBox5"} << 28;
        // Starts from 66. Clicking box 2 takes off the 2, and the 64, which no box shows, must
        // come through storing.
        QTest::newRow("a bit without a box stays") << 64 + 2 << QStringList{"CheckBox2"} << 64;
    }
    void optionBoxesStoreTheirBits() {
        QFETCH(int, options);
        QFETCH(QStringList, clicked);
        QFETCH(int, stored);
        FFeat->Options = options;
        EditFeat(*FFeat, [&](TFeatEditor& editor) {
            for (const QString& box : clicked)
                Child<QCheckBox>(editor, box)->click();
        });
        QCOMPARE(FFeat->Options, stored);
    }

    void fieldsAreStoredWhicheverWayTheWindowCloses_data() {
        QTest::addColumn<bool>("byOk");
        QTest::newRow("close box") << false;
        QTest::newRow("Ok") << true;
    }
    void fieldsAreStoredWhicheverWayTheWindowCloses() {
        QFETCH(bool, byOk);
        // EditFeat always ends with the close box, so the answer is set up here to let Ok be the
        // only thing that closes the window.
        Session().Dialogs.Then<TFeatEditor>([&](TFeatEditor& editor) {
            auto* name = Child<QLineEdit>(editor, "Edit1");
            // The name opens filled with "Weapon Focus" and must be selected to be typed over. The
            // other two fields start empty on a new feat.
            name->selectAll();
            QTest::keyClicks(name, "Mountain Stamina");
            QTest::keyClicks(Child<QLineEdit>(editor, "Edit2"), "Endurance");
            QTest::keyClicks(Child<QPlainTextEdit>(editor, "Edit6"), "Hardy.");
            if (byOk)
                Click(editor, "Button1");
            else
                editor.close();
        });
        TFeatEditor::Edit(nullptr, *FFeat);
        QCOMPARE(FFeat->GetName(), std::string("Mountain Stamina"));
        QCOMPARE(FFeat->ParameterSource, std::string("Endurance"));
        QCOMPARE(FFeat->Description, std::string("Hardy."));
    }

    // The hint is the rulebook's text: longer than a line, with its line breaks, shown and kept whole.
    void theHintShowsAndKeepsLongTextWhole() {
        const std::string rulebook =
            "Benefit: You get a +1 bonus on all attack rolls you make using the selected "
            "weapon.\r\nNormal: none.\r\nSpecial: You can gain this feat multiple times.";
        FFeat->SetDescription(rulebook);
        QString shown;
        EditFeat(*FFeat,
                 [&](TFeatEditor& editor) { shown = Child<QPlainTextEdit>(editor, "Edit6")->toPlainText(); });
        // A plain text edit hands its text back with "\n" alone, so the expected text is converted
        // before comparing. The feat must still hold "\r\n" after closing, which the next check
        // covers.
        QCOMPARE(shown, QString::fromStdString(rulebook).replace("\r\n", "\n"));
        QCOMPARE(FFeat->Description, rulebook);
        // Edited, the text keeps its kind of line breaks.
        EditFeat(*FFeat, [&](TFeatEditor& editor) {
            auto* hint = Child<QPlainTextEdit>(editor, "Edit6");
            // Typing goes in at the cursor, so it is moved behind the last character first; the
            // result is then the old text plus " Twice.".
            hint->moveCursor(QTextCursor::End);
            QTest::keyClicks(hint, " Twice.");
        });
        QCOMPARE(FFeat->Description, rulebook + " Twice.");
    }

    // Fixed parameters change at once; an edited entry moves to the end, a new one reads "Empty"
    // until typed over.
    void fixedParameters() {
        FFeat->Parameters = {"Axe", "Bow", "Club"};
        EditFeat(*FFeat, [&](TFeatEditor& editor) {
            auto* list = Child<QListWidget>(editor, "ListBox1");
            QCOMPARE(Entries(editor, "ListBox1"), (QStringList{"Axe", "Bow", "Club"}));
            // Row 1 is "Bow". Its answer "Bow2" is put at the end instead of back in row 1, giving
            // Axe, Club, Bow2. The feat is compared while the editor is still open, which shows
            // that the change does not wait for closing.
            AnswerParameter("Bow2");
            DoubleClickRow(list, 1);
            QCOMPARE(Texts(FFeat->Parameters), (QStringList{"Axe", "Club", "Bow2"}));
            QCOMPARE(Entries(editor, "ListBox1"), Texts(FFeat->Parameters));

            // Closed without typing, so the new entry keeps its "Empty". It stays in the list as
            // an entry of its own when "Dagger" is added after it.
            Session().Dialogs.Then<TParameterEditor>([](TParameterEditor& dialog) { dialog.close(); });
            Click(editor, "Button4");
            QCOMPARE(FFeat->Parameters.back(), std::string("Empty"));
            AnswerParameter("Dagger");
            ChooseFromMenu(list, "&Add");
            QCOMPARE(Texts(FFeat->Parameters), (QStringList{"Axe", "Club", "Bow2", "Empty", "Dagger"}));

            // The last entry may still be the list's current one after this, so the button has to
            // go by the selection for the count to stay at 5.
            list->clearSelection();
            Click(editor, "Button3"); // nothing selected: nothing removed
            QCOMPARE(FFeat->Parameters.size(), size_t(5));
            // From the five entries "Empty" goes by the button and "Axe" by the menu, which leaves
            // Club, Bow2, Dagger in their order.
            SelectEntry(editor, "ListBox1", "Empty");
            Click(editor, "Button3");
            SelectEntry(editor, "ListBox1", "Axe");
            ChooseFromMenu(list, "&Delete");
            QCOMPARE(Entries(editor, "ListBox1"), (QStringList{"Club", "Bow2", "Dagger"}));
        });
        // Closing the window must not bring back removed entries or change the order.
        QCOMPARE(Texts(FFeat->Parameters), (QStringList{"Club", "Bow2", "Dagger"}));
    }

    // Every core rules feat opened and closed without edits saves to the same bytes.
    void everyCoreRulesFeatClosedWithoutEditsSavesTheSameCampaign() {
        TCoreRulesRoundTrip campaign;
        // Load also makes the reference save, so it has to come before any feat is opened.
        campaign.Load();
        // Guards against a loop over an empty or nearly empty list, which would pass without
        // testing anything.
        QVERIFY(campaign.World().Feats.Count() > 100);
        // A standing answer, since the loop opens one editor per feat. Any other window that came
        // up would be listed in Unexpected.
        Session().Dialogs.Always<TFeatEditor>([](TFeatEditor& editor) { editor.close(); });
        for (TBaseFeat* feat : campaign.World().Feats)
            TFeatEditor::Edit(nullptr, *feat);
        QVERIFY(Session().Dialogs.Unexpected.isEmpty());
        // Compares the whole file, so a change that closing an editor made to any saved field of a
        // feat shows up here.
        QVERIFY(campaign.Save() == campaign.Reference);
    }

private:
    // Owned by the test and replaced in init. The editor works on it by reference, so it must
    // outlive each Edit call.
    std::unique_ptr<TBaseFeat> FFeat;
};

VESSMARK_GUI_TEST(FeatEditorTest);
#include "FeatEditorTest.moc"
