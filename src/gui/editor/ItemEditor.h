#pragma once

#include "campaign/editor/ItemEditor.h"
#include "gui/editor/EditorWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TDNDItem;
class TWorld;

// "Item Editor": one campaign item on three pages, "General", "Weapon" and "Armor". Stored as the
// window closes, however it closes.
class TItemEditor : public TObjectEditorWindow<TDNDItem> {
    Q_OBJECT
public:
    static void Edit(QWidget* owner, const TWorld& world, TDNDItem& item);

    TItemEditor(QWidget* owner, const TWorld& world, TDNDItem& item);

private:
    void BuildUi();
    QWidget* BuildGeneralPage();
    QWidget* BuildWeaponPage();
    QWidget* BuildArmorPage();
    // The size selector and the weight label follow the type.
    void ShowType();
    void Clone();

    const TWorld& FWorld;
    QLineEdit* FEdit1 = nullptr;
    QLabel* FSizeLabel = nullptr;
    QComboBox* FComboBox3 = nullptr;
    QLabel* FWeightLabel = nullptr;
    QComboBox* FEdit7 = nullptr;
    QComboBox* FComboBox4 = nullptr;
};
