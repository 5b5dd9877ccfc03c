/*
 * Edits a spell: most values go through bound controls, while the level list works on the spell
 * directly. That list is never patched row by row; each change is made to the spell and
 * FillLevels() then rebuilds the rows from it. A row number doubles as the index of the spell's
 * level entry, both for deleting it and for opening TSpellLevelEditor on it. The constructor
 * builds and binds the controls before loading, and fills the levels last.
 */
#include "gui/editor/SpellEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "campaign/editor/EditorChoices.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/editor/SpellLevelEditor.h"
#include "model/Spells.h"

namespace {
// Makes a check box with its hint as a child of `parent`. The caller still has to place it in a
// layout and bind it under the same name.
QCheckBox* Flag(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    SetHint(box, hint);
    return box;
}
} // namespace

TSpellEditor::TSpellEditor(QWidget* owner, const TWorld& world, TBaseSpell& spell)
    : TObjectEditorWindow(owner, "SpellEditor", "Spell Editor", spell, SpellFields()), FWorld(world) {
    BuildUi();
    SetObjectCaption(FObject.GetName());
    LoadFromObject();
    // -1 asks for no selected row.
    FillLevels(-1);
    FEdit1->setFocus();
}

void TSpellEditor::BuildUi() {
    QGridLayout* grid = BuildGeneralPage();
    QWidget* general = grid->parentWidget();

    FEdit1 = AddField(grid, 0, "Name", "Edit1", "The spell's name", 0, 3);
    QComboBox* school =
        AddChoices(general, "SpellSchoolSelector", SpellSchools, "The spell's school of magic");
    AddLabel(grid, 1, 0, "School", school);
    grid->addWidget(school, 1, 1);

    FListView1 = new QTreeWidget(general);
    FListView1->setObjectName("ListView1");
    FListView1->setAccessibleName("Spell levels");
    FListView1->setHeaderLabels({"Class/Domain", "Lvl"});
    FListView1->setRootIsDecorated(false);
    FListView1->setColumnWidth(0, 145);
    FListView1->setColumnWidth(1, 30);
    FListView1->setMinimumWidth(200);
    SetHint(FListView1, "The classes and domains that have the spell, with its level on each; right-click to "
                        "add or delete, double-click to change");
    // Adding and deleting are offered in this menu only; the level list has no buttons beside it.
    AddListMenu(
        FListView1, [this] { AddLevel(); }, [this] { DeleteLevel(); });
    grid->addWidget(FListView1, 2, 0, 1, 2);

    auto* components = new QListWidget(general);
    components->setObjectName("CheckListBox1");
    components->setAccessibleName("Components");
    for (const char* text : ComponentNames) {
        auto* entry = new QListWidgetItem(text, components);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // An item shows its check box only once it has a check state, so the user-checkable flag
        // alone is not enough.
        entry->setCheckState(Qt::Unchecked);
    }
    SetHint(components, "The spell's components");
    grid->addWidget(components, 2, 2, 1, 2);

    QLineEdit* castTime = AddField(grid, 3, "Cast Time", "Edit3", "The casting time");
    QLineEdit* range = AddField(grid, 3, "Range", "Edit2", "The spell's range", 2);
    QLineEdit* effect = AddField(grid, 4, "Effect", "Edit7", "What the spell brings about");
    QLineEdit* target = AddField(grid, 4, "Target", "Edit6", "Whom or what the spell affects", 2);
    QLineEdit* duration = AddField(grid, 5, "Duration", "Edit5", "How long the spell lasts");
    QLineEdit* area = AddField(grid, 5, "Area", "Edit4", "The area the spell covers", 2);

    QComboBox* saveType =
        AddChoices(general, "ComboBox2", SaveTypeNames, "The saving throw against the spell");
    QComboBox* saveEffect = AddChoices(general, "ComboBox1", SaveEffectNames, "What a successful save does");
    QCheckBox* saveObject = Flag(general, "CheckBox1", "(Object)", "Objects get a save too");
    QCheckBox* saveHarmless = Flag(general, "CheckBox2", "(Harmless)", "The save is for harmless effects");
    auto* saveRow = new QHBoxLayout;
    // The casts give the braced list a single element type; with combo boxes and check boxes
    // mixed, the compiler could not deduce one.
    for (QWidget* widget : {static_cast<QWidget*>(saveType), static_cast<QWidget*>(saveEffect),
                            static_cast<QWidget*>(saveObject), static_cast<QWidget*>(saveHarmless)})
        saveRow->addWidget(widget);
    saveRow->addStretch();
    AddLabel(grid, 6, 0, "Save", saveType);
    grid->addLayout(saveRow, 6, 1, 1, 3);

    QComboBox* resistance =
        AddChoices(general, "ComboBox3", SpellResistanceNames, "Whether spell resistance applies");
    QCheckBox* mrObject = Flag(general, "CheckBox3", "(Object)", "Spell resistance applies to objects too");
    QCheckBox* mrHarmless = Flag(general, "CheckBox4", "(Harmless)", "Spell resistance for harmless effects");
    auto* mrRow = new QHBoxLayout;
    mrRow->addWidget(resistance);
    mrRow->addWidget(mrObject);
    mrRow->addWidget(mrHarmless);
    mrRow->addStretch();
    AddLabel(grid, 7, 0, "MR", resistance);
    grid->addLayout(mrRow, 7, 1, 1, 3);
    // Columns 1 and 3 hold the text fields of the paired rows and share the spare width equally.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Row 2 holds the level and component lists, the only row that grows in height.
    grid->setRowStretch(2, 1);

    AddBottomRow(AffectsButton(FObject, "Spell Affect Editor - Vessmark 3.5e"));

    // The names do not follow the order on screen: the save type comes first there but is
    // ComboBox2, and its effect is ComboBox1; likewise the cast time, Edit3, stands before the
    // range, Edit2. Match controls to names by meaning when changing these lines.
    FBinding->Bind(FEdit1, "Edit1");
    FBinding->Bind(school, "SpellSchoolSelector");
    FBinding->Bind(saveEffect, "ComboBox1");
    FBinding->Bind(saveType, "ComboBox2");
    FBinding->Bind(saveObject, "CheckBox1");
    FBinding->Bind(saveHarmless, "CheckBox2");
    FBinding->Bind(resistance, "ComboBox3");
    FBinding->Bind(mrObject, "CheckBox3");
    FBinding->Bind(mrHarmless, "CheckBox4");
    FBinding->Bind(components, "CheckListBox1");
    FBinding->Bind(range, "Edit2");
    FBinding->Bind(castTime, "Edit3");
    FBinding->Bind(area, "Edit4");
    FBinding->Bind(duration, "Edit5");
    FBinding->Bind(target, "Edit6");
    FBinding->Bind(effect, "Edit7");
    connect(FListView1, &QTreeWidget::itemActivated, this, &TSpellEditor::EditLevel);
    setMinimumSize(520, 480);
}

// Rebuilds the rows from the spell and selects row `selected`, if there is one. Clearing deletes
// the old items, so no item pointer may be kept across this call.
void TSpellEditor::FillLevels(int selected) {
    FListView1->clear();
    for (const TSpellLevelRow& row : SpellLevelRows(FObject))
        new QTreeWidgetItem(FListView1, {FromAnsi(row.Name), FromAnsi(row.Level)});
    // An index outside the new rows selects nothing: with two rows, 1 picks the last one, while 2
    // and -1 leave the list without a choice.
    if (selected >= 0 && selected < FListView1->topLevelItemCount())
        FListView1->setCurrentItem(FListView1->topLevelItem(selected));
}

void TSpellEditor::AddLevel() {
    // AddSpellLevel() gives the index of the new entry. Selecting that row is what makes
    // EditLevel() open the right one.
    FillLevels(AddSpellLevel(FObject));
    // The entry is already in the spell by now; if it is left with neither class nor domain, the
    // level editor drops it again.
    EditLevel();
}

void TSpellEditor::EditLevel() {
    const int row = SelectedRow(FListView1);
    // Nothing is selected, so there is no entry to edit.
    if (row < 0) return;
    const bool kept = TSpellLevelEditor::Edit(this, FWorld, FObject, row);
    // After a drop the row number would point at the following entry or past the end, so the
    // selection is cleared. If row 1 of three goes, the old row 2 sits at 1. A kept entry stays
    // selected, with its new text.
    FillLevels(kept ? row : -1);
}

void TSpellEditor::DeleteLevel() {
    const int row = SelectedRow(FListView1);
    if (row < 0) return;
    // The spell changes first, since the refill reads its rows from there.
    DeleteSpellLevel(FObject, row);
    FillLevels(-1);
}

void TSpellEditor::Edit(QWidget* owner, const TWorld& world, TBaseSpell& spell) {
    TSpellEditor editor(owner, world, spell);
    editor.Run(owner, TStoreOn::Close);
}
