/*
 * Edits a race through two kinds of controls: fields bound to the form, and a list whose rows
 * mirror FObject.RaceAbilities. Row n of the list stands for element n of that container, and the
 * edit and remove handlers use the row number as an index, so both sides have to change together.
 * The constructor builds and binds the controls first, then loads the fields and fills the list.
 */
#include "gui/editor/RaceEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/editor/RaceAbilityEditor.h"
#include "model/Races.h"

TRaceEditor::TRaceEditor(QWidget* owner, TBaseRace& race)
    : TObjectEditorWindow(owner, "RaceEditor", "Race Editor", race, RaceFields()) {
    BuildUi();
    // SetObject
    SetObjectCaption(FObject.GetName());
    LoadFromObject();
    // Rows are added in container order, which is what lets a row number serve as an index later.
    for (const TRaceAbility* ability : FObject.RaceAbilities)
        new QTreeWidgetItem(FListView1, {FromAnsi(ability->GetName())});
    FEdit2->setFocus();
}

void TRaceEditor::BuildUi() {
    QGridLayout* grid = BuildGeneralPage();
    QWidget* general = grid->parentWidget();
    FEdit2 = AddField(grid, 0, "Name", "Edit2", "The race's name", 0, 3);
    QLineEdit* edit1 =
        AddField(grid, 1, "Favorite Class", "Edit1",
                 "The race's favoured class (a multiclass character takes no penalty for it)", 0, 3);

    auto* sizeBox = new QGroupBox("Race Size", general);
    auto* sizeRow = new QHBoxLayout(sizeBox);
    QComboBox* size = AddChoices(sizeBox, "ComboBox1", SizeNames, "The race's size category");
    auto* sizeLabel = new QLabel("Category", sizeBox);
    sizeLabel->setBuddy(size);
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(size, 1);
    grid->addWidget(sizeBox, 2, 0, 1, 4);

    auto* bonus = new QCheckBox("1 bonus skillpoint per level", general);
    bonus->setObjectName("CheckBox1");
    SetHint(bonus, "The race gets one extra skill point per level (four at first level)");
    grid->addWidget(bonus, 3, 0, 1, 4);

    auto* edit3 = new QLineEdit(general);
    edit3->setObjectName("Edit3");
    // Five digits' width plus 16 pixels; with digits 7 pixels wide that is 5 * 7 + 16 = 51.
    edit3->setMaximumWidth(edit3->fontMetrics().horizontalAdvance("00000") + 16);
    SetHint(edit3, "The race's level adjustment (text that is no whole number counts as 2)");
    AddLabel(grid, 4, 0, "Race counts as", edit3);
    grid->addWidget(edit3, 4, 1);
    grid->addWidget(new QLabel("levels", general), 4, 2);

    FListView1 = new QTreeWidget(general);
    FListView1->setObjectName("ListView1");
    FListView1->setHeaderLabels({"Race Ability"});
    FListView1->setRootIsDecorated(false);
    FListView1->setColumnWidth(0, 295);
    FListView1->setMinimumWidth(300);
    SetHint(FListView1, "The race's abilities; double-click one to rename it");
    AddLabel(grid, 5, 0, "Race abilities:", FListView1);
    grid->addWidget(FListView1, 6, 0, 1, 3);
    // Both pointers are unset until ListButtons() fills them in, so the connections below must
    // come after that call.
    QPushButton *add, *remove;
    grid->addLayout(ListButtons(add, "Button4", "Add a race ability", remove, "Button24",
                                "Remove the selected race ability from the race"),
                    6, 3);
    // Row 6 holds the ability list, so the list takes the spare height when the window grows.
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);
    AddListMenu(
        FListView1, [this] { AddAbility(); }, [this] { RemoveAbility(); });
    AddBottomRow(AffectsButton(FObject, "Race Base Affect Editor - Vessmark 3.5e"),
                 "< Configure base Speed, AC and other values.");

    FBinding->Bind(FEdit2, "Edit2");
    FBinding->Bind(edit1, "Edit1");
    FBinding->Bind(size, "ComboBox1");
    FBinding->Bind(edit3, "Edit3");
    FBinding->Bind(bonus, "CheckBox1");
    connect(add, &QPushButton::clicked, this, &TRaceEditor::AddAbility);
    connect(remove, &QPushButton::clicked, this, &TRaceEditor::RemoveAbility);
    // The slot ignores the activated item and looks up the selected row itself, which lets
    // AddAbility() call it as well.
    connect(FListView1, &QTreeWidget::itemActivated, this, &TRaceEditor::EditAbility);
    setMinimumSize(420, 460);
}

void TRaceEditor::AddAbility() {
    // The ability belongs to the race from here on; closing the name editor does not take it out
    // again.
    TRaceAbility* ability = AddRaceAbility(FObject);
    // The row goes to the end of the list, so the numbering holds as long as AddRaceAbility()
    // appends too. It is made current because EditAbility() works on the selected row.
    FListView1->setCurrentItem(new QTreeWidgetItem(FListView1, {FromAnsi(ability->GetName())}));
    EditAbility();
}

void TRaceEditor::EditAbility() {
    const int row = SelectedRow(FListView1);
    // A negative row means that nothing is selected.
    if (row < 0) return;
    TRaceAbility* ability = FObject.RaceAbilities[row];
    TRaceAbilityEditor::Edit(this, *ability);
    // The name is read again because the editor may have changed it.
    FListView1->topLevelItem(row)->setText(0, FromAnsi(ability->GetName()));
}

void TRaceEditor::RemoveAbility() {
    const int row = SelectedRow(FListView1);
    if (row < 0) return;
    // The ability is looked up by row before anything is removed. Deleting the item then takes it
    // out of the tree, and later rows move up on both sides: with three abilities, removing row 1
    // makes the old row 2 the new row 1.
    RemoveRaceAbility(FObject, *FObject.RaceAbilities[row]);
    delete FListView1->topLevelItem(row);
}

void TRaceEditor::Edit(QWidget* owner, TBaseRace& race) {
    TRaceEditor editor(owner, race);
    editor.Run(owner, TStoreOn::Close);
}
