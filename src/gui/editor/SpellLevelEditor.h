#pragma once

#include <cstdint>

#include "campaign/editor/ObjectEditors.h"
#include "gui/editor/EditorWindow.h"

class QComboBox;
class QRadioButton;
class TBaseSpell;
class TFormBinding;
class TWorld;

// "Spell Level Editor - Vessmark 3e": the class or domain of one level entry of a spell, and the
// level. Stored as the window closes.
class TSpellLevelEditor : public TEditorWindow {
    Q_OBJECT
public:
    // Edits entry `index` of the spell's levels; false when the entry, naming neither a class nor
    // a domain, was dropped from the spell.
    static bool Edit(QWidget* owner, const TWorld& world, TBaseSpell& spell, int32_t index);

    TSpellLevelEditor(QWidget* owner, const TWorld& world, TBaseSpell& spell, int32_t index);

private:
    void BuildUi();
    void StoreToObject() override;

    TBaseSpell& FSpell;
    int32_t FIndex;
    TSpellLevelForm FForm;
    TFormBinding* FBinding = nullptr;
    bool FKept = true;
    QRadioButton* FRadioButton1 = nullptr;
    QRadioButton* FRadioButton2 = nullptr;
    QComboBox* FComboBox1 = nullptr;
    QComboBox* FComboBox2 = nullptr;
    QComboBox* FComboBox3 = nullptr;
};
