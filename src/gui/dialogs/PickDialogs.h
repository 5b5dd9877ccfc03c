#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TBaseSkillList;

// The small modal pick and entry dialogs shared by the wizard's pages and the campaign editor.
// None changes anything by itself: the caller reads the result and acts on it.

// Test hook: when set, RunModal shows the dialog and calls it instead of waiting for a person;
// the driver answers the dialog (accept(), reject(), clicks, typing) and the result is read after.
using TDialogDriver = std::function<void(QDialog&)>;
void SetDialogDriver(TDialogDriver driver);
// Shows `dialog` modally (or through the test driver) and returns its result.
int RunModal(QDialog& dialog);

// "Please select:": a list of texts, each with an optional object, the first one selected.
class TParameterSelect : public QDialog {
    Q_OBJECT
public:
    explicit TParameterSelect(QWidget* owner = nullptr);

    // Fills the list from texts (with objects, when given) and selects the first entry.
    void SetItems(const QStringList& texts, const std::vector<void*>& objects = {});
    // Fills the list with the names of the skills of a skill list and selects the first entry.
    void SetSkills(const TBaseSkillList& skills);
    void SetMultipleSelection(bool multiple);

    QListWidget* ParameterList() const { return FParameterList; }
    // The selected entries' texts and objects, in list order.
    QStringList SelectedTexts() const;
    std::vector<void*> SelectedObjects() const;

private:
    void Button1Click();

    QListWidget* FParameterList = nullptr;
    std::vector<void*> FObjects;
};

// "Parameter Editor - Vessmark 3e": one line of text.
class TParameterEditor : public QDialog {
    Q_OBJECT
public:
    explicit TParameterEditor(QWidget* owner = nullptr);
    QLineEdit* Edit1() const { return FEdit1; }

private:
    QLineEdit* FEdit1 = nullptr;
};

// "Group": one number, entered as text; the caller converts it.
class TGroup : public QDialog {
    Q_OBJECT
public:
    explicit TGroup(QWidget* owner = nullptr);
    QLineEdit* Edit2() const { return FEdit2; }

private:
    QLineEdit* FEdit2 = nullptr;
};

// "IconPicker": every icon of the program's icon list, captioned with its index.
class TIconPicker : public QDialog {
    Q_OBJECT
public:
    explicit TIconPicker(QWidget* owner = nullptr);
    QListWidget* ListView1() const { return FListView1; }

private:
    QListWidget* FListView1 = nullptr;
};

// Opens the icon picker at `index`; the selected position however the window closed, -1 for none.
int PickIcon(QWidget* owner, int index);
