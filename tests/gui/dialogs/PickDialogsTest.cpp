#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "gui/common/IconList.h"
#include "gui/dialogs/PickDialogs.h"

// The dialogs answered through the test driver, as the pages and editors run them.
class PickDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetDialogDriver(nullptr); }

    void parameterSelectResult_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("ok takes the first entry") << QStringList{"Longsword", "Dagger"} << "Button1"
                                                  << int(QDialog::Accepted) << QStringList{"Longsword"};
        QTest::newRow("empty list, ok is cancel")
            << QStringList{} << "Button1" << int(QDialog::Rejected) << QStringList{};
        QTest::newRow("cancel") << QStringList{"Longsword"} << "Button2" << int(QDialog::Rejected)
                                << QStringList{"Longsword"};
        QTest::newRow("close box") << QStringList{"Longsword"} << "" << int(QDialog::Rejected)
                                   << QStringList{"Longsword"};
    }
    void parameterSelectResult() {
        QFETCH(QStringList, items);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(QStringList, chosen);
        TParameterSelect select;
        QCOMPARE(select.windowTitle(), QString("Please select:"));
        int x = 7;
        std::vector<void*> objects(items.size(), &x);
        select.SetItems(items, objects);
        SetDialogDriver([&](QDialog& dialog) {
            if (button.isEmpty())
                dialog.close();
            else
                dialog.findChild<QPushButton*>(button)->click();
        });
        QCOMPARE(RunModal(select), result);
        QCOMPARE(select.SelectedTexts(), chosen);
        if (!chosen.isEmpty()) QCOMPARE(select.SelectedObjects().front(), static_cast<void*>(&x));
    }

    void multipleSelectionReturnsEverySelectedEntry() {
        TParameterSelect select;
        select.SetItems({"Appraise", "Climb", "Jump"});
        select.SetMultipleSelection(true);
        SetDialogDriver([](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>("ParameterList");
            list->item(2)->setSelected(true);
            dialog.findChild<QPushButton*>("Button1")->click();
        });
        QCOMPARE(RunModal(select), int(QDialog::Accepted));
        QCOMPARE(select.SelectedTexts(), (QStringList{"Appraise", "Jump"}));
    }

    void entryDialogsHandBackTheirText() {
        TParameterEditor editor;
        TGroup group;
        QCOMPARE(editor.windowTitle(), QString("Parameter Editor - Vessmark 3e"));
        QCOMPARE(group.windowTitle(), QString("Group"));
        editor.Edit1()->setText("old");
        SetDialogDriver([](QDialog& dialog) {
            auto* field = dialog.findChild<QLineEdit*>(dialog.objectName() == "Group" ? "Edit2" : "Edit1");
            field->setText("12");
            dialog.findChild<QPushButton*>("Button1")->click();
        });
        QCOMPARE(RunModal(editor), int(QDialog::Accepted));
        QCOMPARE(RunModal(group), int(QDialog::Accepted));
        QCOMPARE(editor.Edit1()->text(), QString("12"));
        QCOMPARE(group.Edit2()->text(), QString("12"));
    }

    void iconPickerReturnsTheSelectionHoweverClosed() {
        if (ProgramIcons().Count() < 3) QSKIP("the program's icons are not beside the test");
        SetDialogDriver([](QDialog& dialog) { dialog.close(); });
        QCOMPARE(PickIcon(nullptr, 2), 2);
        SetDialogDriver([](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>("ListView1");
            list->setCurrentRow(1);
            emit list->itemDoubleClicked(list->item(1));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        });
        QCOMPARE(PickIcon(nullptr, 0), 1);
        SetDialogDriver([](QDialog& dialog) {
            dialog.findChild<QListWidget*>("ListView1")->clearSelection();
            dialog.reject();
        });
        QCOMPARE(PickIcon(nullptr, 0), -1);
    }
};

QTEST_MAIN(PickDialogsTest)
#include "PickDialogsTest.moc"
