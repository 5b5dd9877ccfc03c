/*
 * Shows one class ability in a small modal dialog and writes the edits back when it closes. Values
 * travel from the ability into FForm, through FBinding into the widgets, and from the form back to
 * the ability in done(). The two overrule lists stand outside that path: they are worked out from
 * the class and the level, and are for display only. The constructor does all the loading, so the
 * window is ready to run as soon as it exists.
 */
#include "gui/editor/ClassAbilityEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "campaign/editor/ClassEditor.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/common/ModalRun.h"
#include "gui/editor/FormBinding.h"
#include "model/Classes.h"

// The order matters: the form must hold the ability before the binding shows it, and BuildUi must
// have bound the widgets before FBinding->Load can fill them. The lists come last because BuildUi
// creates them.
TClassAbilityEditor::TClassAbilityEditor(QWidget* owner, TClassAbility& ability, TBaseClass& baseClass,
                                         int level)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), FAbility(ability),
      FClass(baseClass), FLevel(level), FForm(std::make_unique<TClassAbilityForm>(ClassAbilityFields())) {
    FForm->Load(ability);
    FBinding = new TFormBinding(*FForm, this);
    BuildUi();
    FBinding->Load();
    FillOverruleLists();
}

// Defined here because the header only forward-declares TObjectForm, and the unique_ptr needs the
// complete type to delete it.
TClassAbilityEditor::~TClassAbilityEditor() = default;

void TClassAbilityEditor::BuildUi() {
    setObjectName("ClassAbilityEditor");
    setWindowTitle(ClassAbilityEditorCaption);
    auto* heading = new QLabel("Class Ability:", this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto* edit1 = new QLineEdit(this);
    edit1->setObjectName("Edit1");
    SetHint(edit1, "The class ability's name");
    auto* edit1Label = new QLabel("Ability Description", this);
    edit1Label->setBuddy(edit1);
    auto* edit2 = new QLineEdit(this);
    edit2->setObjectName("Edit2");
    edit2->setFixedWidth(edit2->fontMetrics().horizontalAdvance("000000") + 12);
    SetHint(edit2, "Abilities of one group above 0 replace each other; 0 stands alone");
    auto* edit2Label = new QLabel("Overrules group:", this);
    edit2Label->setBuddy(edit2);
    auto* checkBox1 = new QCheckBox("Optional class ability", this);
    checkBox1->setObjectName("CheckBox1");
    SetHint(checkBox1, "The character may choose this ability instead of gaining it");
    // The string is the form's key for the field, so it must match a name in ClassAbilityFields().
    FBinding->Bind(edit1, "Edit1");
    FBinding->Bind(edit2, "Edit2");
    FBinding->Bind(checkBox1, "CheckBox1");

    FListBox1 = new QListWidget(this);
    FListBox1->setObjectName("ListBox1");
    SetHint(FListBox1, "\"[group] name\" of the lower levels' abilities this one may overrule");
    auto* list1Label = new QLabel("May overrule lower level abilities:", this);
    list1Label->setBuddy(FListBox1);
    FListBox2 = new QListWidget(this);
    FListBox2->setObjectName("ListBox2");
    SetHint(FListBox2, "\"[group] name\" of the higher levels' abilities that may overrule this one");
    auto* list2Label = new QLabel("May be overruled by higher level abilities:", this);
    list2Label->setBuddy(FListBox2);

    auto* ok = new QPushButton("&Ok", this);
    ok->setObjectName("Button1");
    // Enter therefore presses Ok, which goes through accept() to done().
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(heading, 0, 0, 1, 2);
    grid->addWidget(edit1Label, 1, 0);
    grid->addWidget(edit1, 1, 1);
    grid->addWidget(edit2Label, 2, 0);
    grid->addWidget(edit2, 2, 1, Qt::AlignLeft);
    grid->addWidget(checkBox1, 3, 1);
    grid->addWidget(list1Label, 4, 0, 1, 2);
    grid->addWidget(FListBox1, 5, 0, 1, 2);
    grid->addWidget(list2Label, 6, 0, 1, 2);
    grid->addWidget(FListBox2, 7, 0, 1, 2);
    grid->addWidget(ok, 8, 0, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(380);
}

void TClassAbilityEditor::FillOverruleLists() {
    // The leading :: picks the free function; without it the member of the same name, which takes
    // no arguments, would hide it.
    const TOverruleLists lists = ::FillOverruleLists(FClass, FLevel);
    for (const std::string& entry : lists.Lower)
        FListBox1->addItem(FromAnsi(entry));
    for (const std::string& entry : lists.Higher)
        FListBox2->addItem(FromAnsi(entry));
}

// Ok, Escape and the title bar's close button all end here, so each of them stores. The result
// makes no difference to that.
void TClassAbilityEditor::done(int result) {
    FForm->Store(FAbility);
    QDialog::done(result);
}

void TClassAbilityEditor::Edit(QWidget* owner, TClassAbility& ability, TBaseClass& baseClass, int level) {
    TClassAbilityEditor window(owner, ability, baseClass, level);
    RunModal(window, owner);
}
