/*
 * Runs the shared pick and entry dialogs and checks what their callers get back for the different
 * ways of closing them. A test first queues an answer with Session().Dialogs.Then, typed by the
 * dialog it expects, and then calls the function that opens it. That call returns only when the
 * answer has clicked a button or closed the window, so the answer has to be queued beforehand.
 * Queued answers and the records of opened and unexpected dialogs are session state shared by the
 * tests.
 */
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "gui/common/IconList.h"
#include "gui/common/ModalRun.h"
#include "gui/dialogs/Group.h"
#include "gui/dialogs/IconPicker.h"
#include "gui/dialogs/ParameterEditor.h"
#include "gui/dialogs/ParameterSelect.h"
#include "support/gui/GuiSession.h"

using TRows = std::vector<size_t>;
Q_DECLARE_METATYPE(TRows)

// The shared pick and entry dialogs, answered through the session's dialog script as the pages and
// editors run them.
class PickDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so answers left unused and
    // the count of opened dialogs do not carry over.
    void init() { Session().Reset(); }

    void pickOne_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("opened");
        // The script selects nothing itself, so this passes only if the dialog opens with its
        // first entry selected.
        QTest::newRow("ok takes the first entry") << QStringList{"Longsword", "Dagger"} << "Button1"
                                                  << "Longsword" << true;
        // The queued answer stays unused in this row, because PickOne returns without a value
        // before any dialog is run.
        QTest::newRow("nothing to pick opens nothing") << QStringList{} << "Button1" << QString() << false;
        QTest::newRow("cancel") << QStringList{"Longsword"} << "Button2" << QString() << true;
        QTest::newRow("close box") << QStringList{"Longsword"} << "" << QString() << true;
    }
    void pickOne() {
        QFETCH(QStringList, items);
        QFETCH(QString, button);
        QFETCH(QString, chosen);
        QFETCH(bool, opened);
        std::vector<std::string> texts;
        for (const QString& item : items)
            texts.push_back(item.toStdString());
        // Capturing by reference works because the answer runs inside the PickOne call below,
        // while these locals are alive.
        Session().Dialogs.Then<TParameterSelect>([&](TParameterSelect& select) {
            QCOMPARE(select.windowTitle(), QString("Please select:"));
            if (button.isEmpty())
                select.close();
            else
                select.findChild<QPushButton*>(button)->click();
        });
        const std::optional<std::string> result = PickOne(nullptr, texts);
        QCOMPARE(result.has_value(), !chosen.isEmpty());
        if (result) QCOMPARE(QString::fromStdString(*result), chosen);
        QCOMPARE(Session().Dialogs.Opened.size(), opened ? 1 : 0);
    }

    void okWithNothingSelectedIsCancel() {
        TParameterSelect select;
        // The empty dialog is run directly, since PickOne would not open one for an empty list. OK
        // then has to end as Rejected.
        select.SetItems({});
        Session().Dialogs.Then<TParameterSelect>(
            [](TParameterSelect& dialog) { dialog.findChild<QPushButton*>("Button1")->click(); });
        QCOMPARE(RunModal(select), int(QDialog::Rejected));
    }

    void pickSeveralReturnsEverySelectedRow() {
        Session().Dialogs.Then<TParameterSelect>([](TParameterSelect& select) {
            // Row 0 is already selected when the dialog opens. Selecting row 2 adds to it, which
            // gives {0, 2}.
            select.ParameterList()->item(2)->setSelected(true);
            select.findChild<QPushButton*>("Button1")->click();
        });
        QCOMPARE(PickSeveral(nullptr, {"Appraise", "Climb", "Jump"}), std::optional<TRows>(TRows{0, 2}));
        Session().Dialogs.Then<TParameterSelect>(
            [](TParameterSelect& select) { select.findChild<QPushButton*>("Button2")->click(); });
        // Cancel gives no value at all, even though the first row was selected.
        QVERIFY(!PickSeveral(nullptr, {"Appraise"}).has_value());
    }

    void entryDialogsHandBackTheirText() {
        // Builds an answer that appends to the text already in the field. The result thus proves
        // both that the dialog started with the caller's text and that the edit came back: "old"
        // becomes "old2". Taking a plain QDialog lets it serve both dialogs.
        auto type = [](const char* field) {
            return [field](QDialog& dialog) {
                dialog.findChild<QLineEdit*>(field)->setText(dialog.findChild<QLineEdit*>(field)->text() +
                                                             "2");
                dialog.findChild<QPushButton*>("Button1")->click();
            };
        };
        Session().Dialogs.Then<TParameterEditor>(type("Edit1"));
        Session().Dialogs.Then<TGroup>(type("Edit2"));
        QCOMPARE(EditParameter(nullptr, "old"), std::string("old2"));
        QCOMPARE(EditGroup(nullptr, "1"), std::optional<std::string>("12"));
        // The parameter text counts however its editor closed; the group's only on "&Ok".
        Session().Dialogs.Then<TParameterEditor>([](TParameterEditor& editor) {
            editor.Edit1()->setText("typed");
            editor.close();
        });
        Session().Dialogs.Then<TGroup>([](TGroup& group) {
            group.Edit2()->setText("5");
            group.close();
        });
        QCOMPARE(EditParameter(nullptr, "old"), std::string("typed"));
        QVERIFY(!EditGroup(nullptr, "1").has_value());
        QCOMPARE(TParameterEditor().windowTitle(), QString("Parameter Editor - Vessmark 3e"));
        QCOMPARE(TGroup().windowTitle(), QString("Group"));
    }

    void iconPickerReturnsTheSelectionHoweverClosed() {
        QVERIFY2(ProgramIcons().Count() > 2, "the session's program folder holds the program's icons");
        // Closing without touching the list hands back the icon the picker was opened with.
        Session().Dialogs.Then<TIconPicker>([](TIconPicker& picker) { picker.close(); });
        QCOMPARE(PickIcon(nullptr, 2), 2);
        Session().Dialogs.Then<TIconPicker>([](TIconPicker& picker) {
            QListWidget* list = picker.ListView1();
            QCOMPARE(list->item(7)->text(), QString("7"));
            // The row is made current first, because emitting the signal by hand does not move the
            // selection as a real double click would. The double click itself accepts the dialog,
            // with no button pressed.
            list->setCurrentRow(1);
            emit list->itemDoubleClicked(list->item(1));
            QCOMPARE(picker.result(), int(QDialog::Accepted));
        });
        QCOMPARE(PickIcon(nullptr, 0), 1);
        Session().Dialogs.Then<TIconPicker>([](TIconPicker& picker) {
            // With the selection cleared the result is -1, not the starting icon 0, so callers
            // must be ready for it.
            picker.ListView1()->clearSelection();
            picker.reject();
        });
        QCOMPARE(PickIcon(nullptr, 0), -1);
    }

    // Every dialog goes through one runner: with no answer waiting the dialog is refused and named.
    void anUnexpectedDialogIsRejectedAndNamed() {
        QVERIFY(!PickOne(nullptr, {"Dagger"}).has_value());
        QCOMPARE(Session().Dialogs.Unexpected, QStringList{"ParameterSelect"});
    }
    // A window the runner sizes itself is never narrower than its fields, even where the screen is
    // too small for its wish (an explicit minimum no longer lets it shrink below them).
    void theRunnerKeepsAWindowAsWideAsItsFields() {
        QDialog dialog;
        dialog.setMinimumSize(200, 100);
        auto* field = new QLineEdit(&dialog);
        // Nine tenths of the screen's usable width, far above the explicit minimum of 200 on
        // common screens: 1920 pixels give 1728.
        const int wide = dialog.screen()->availableGeometry().width() * 9 / 10;
        field->setMinimumWidth(wide);
        (new QHBoxLayout(&dialog))->addWidget(field);
        int shown = 0;
        Session().Dialogs.Then<QDialog>([&](QDialog& running) {
            // Read while the dialog is running, after the runner has sized it. It may exceed the
            // field's width, since the layout adds its margins.
            shown = running.width();
            running.close();
        });
        RunModal(dialog);
        QVERIFY2(shown >= wide, qPrintable(QString("%1 < %2").arg(shown).arg(wide)));
    }
};

VESSMARK_GUI_TEST(PickDialogsTest);
#include "PickDialogsTest.moc"
