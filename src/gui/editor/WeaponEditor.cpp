#include "gui/editor/WeaponEditor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "campaign/editor/EditorChoices.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/editor/FormBinding.h"
#include "model/Weapons.h"

TWeaponEditor::TWeaponEditor(QWidget* owner, const TWorld& world, TWeapon& weapon)
    : TEditorWindow(owner, "WeaponEditor", "Weapon Editor"), FWeapon(weapon) {
    FBinding = new TFormBinding(FForm, this);
    auto* grid = new QGridLayout(this);
    QLineEdit* name = AddField(grid, 0, "Weapon", "Edit1", "The weapon's name", 0, 2);
    auto* group = new QComboBox(this);
    group->setObjectName("ComboBox1");
    for (const char* text : WeaponCategoryNames)
        group->addItem(text);
    SetHint(group, "The proficiency group: simple, martial or exotic");
    auto* range = new QComboBox(this);
    range->setObjectName("ComboBox2");
    for (const char* text : RangeKindNames)
        range->addItem(text);
    range->setAccessibleName("Melee or ranged");
    SetHint(range, "A melee or a ranged weapon");
    AddLabel(grid, 1, 0, "Group", group);
    grid->addWidget(group, 1, 1);
    grid->addWidget(range, 1, 2);
    // Not shown: the size is kept as it is.
    auto* size = new QComboBox(this);
    size->setObjectName("ComboBox3");
    for (const char* text : WeaponSizeNames)
        size->addItem(text);
    size->hide();
    auto* martial = new QComboBox(this);
    martial->setObjectName("MartialFor");
    for (const std::string& race : MartialForChoices(world))
        martial->addItem(FromAnsi(race));
    SetHint(martial, "A race whose members treat the weapon as a martial weapon");
    AddLabel(grid, 2, 0, "Martial for Race", martial);
    grid->addWidget(martial, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton());
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(360);

    FBinding->Bind(name, "Edit1");
    FBinding->Bind(group, "ComboBox1");
    FBinding->Bind(range, "ComboBox2");
    FBinding->Bind(size, "ComboBox3");
    FBinding->BindText(martial, "MartialFor");
    // SetObject
    SetObjectCaption(FWeapon.GetName());
    FForm.Load(FWeapon);
    FBinding->Load();
    name->setFocus();
}

void TWeaponEditor::StoreToObject() { FForm.Store(FWeapon); }

void TWeaponEditor::Edit(QWidget* owner, const TWorld& world, TWeapon& weapon) {
    TWeaponEditor editor(owner, world, weapon);
    editor.Run(owner, TStoreOn::Ok);
}
