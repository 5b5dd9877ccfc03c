/*
 * Edits a weapon in a single-page window whose controls are all bound to the form. The constructor
 * creates them, fills the race choices from the world, binds everything and only then loads the
 * weapon.
 */
#include "gui/editor/WeaponEditor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "campaign/editor/EditorChoices.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "model/Weapons.h"

// The world is needed only while the choices are filled and is not kept.
TWeaponEditor::TWeaponEditor(QWidget* owner, const TWorld& world, TWeapon& weapon)
    : TObjectEditorWindow(owner, "WeaponEditor", "Weapon Editor", weapon, WeaponFields()) {
    auto* grid = new QGridLayout(this);
    QLineEdit* name = AddField(grid, 0, "Weapon", "Edit1", "The weapon's name", 0, 2);
    QComboBox* group = AddChoices(this, "ComboBox1", WeaponCategoryNames,
                                  "The proficiency group: simple, martial or exotic");
    QComboBox* range = AddChoices(this, "ComboBox2", RangeKindNames, "A melee or a ranged weapon");
    range->setAccessibleName("Melee or ranged");
    AddLabel(grid, 1, 0, "Group", group);
    grid->addWidget(group, 1, 1);
    grid->addWidget(range, 1, 2);
    // Not shown: the size is kept as it is.
    QComboBox* size = AddChoices(this, "ComboBox3", WeaponSizeNames, {});
    // The hidden box is still bound below, so the size passes through the form like the visible
    // values.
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
    // Unlike the fixed lists above, this box is bound by text: its entries come from the world, so
    // a row number names no particular race.
    FBinding->BindText(martial, "MartialFor");
    // SetObject
    SetObjectCaption(FObject.GetName());
    LoadFromObject();
    name->setFocus();
}

void TWeaponEditor::Edit(QWidget* owner, const TWorld& world, TWeapon& weapon) {
    TWeaponEditor editor(owner, world, weapon);
    // With TStoreOn::Ok, closing the window any other way leaves the weapon's values as they were.
    editor.Run(owner, TStoreOn::Ok);
}
