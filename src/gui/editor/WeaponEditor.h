#pragma once

#include "campaign/editor/ItemEditor.h"
#include "gui/editor/EditorWindow.h"

class TWeapon;
class TWorld;

// The weapon type editor: name, group, melee or ranged, and the race it is martial for. Only
// "&Ok" stores; any other close leaves the weapon as it was.
class TWeaponEditor : public TObjectEditorWindow<TWeapon> {
    Q_OBJECT
public:
    static void Edit(QWidget* owner, const TWorld& world, TWeapon& weapon);

    TWeaponEditor(QWidget* owner, const TWorld& world, TWeapon& weapon);
};
