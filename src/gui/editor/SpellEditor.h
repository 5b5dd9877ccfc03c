#pragma once

#include "campaign/editor/ObjectEditors.h"
#include "gui/editor/EditorWindow.h"

class QLineEdit;
class QTreeWidget;
class TBaseSpell;
class TWorld;

// The spell editor: name, school, the classes and domains that have the spell at which level,
// components, casting time, range, effect, target, duration, area, save and spell resistance. The
// fields are stored as the window closes; the level list changes at once.
class TSpellEditor : public TObjectEditorWindow<TBaseSpell> {
    Q_OBJECT
public:
    static void Edit(QWidget* owner, const TWorld& world, TBaseSpell& spell);

    TSpellEditor(QWidget* owner, const TWorld& world, TBaseSpell& spell);

private:
    void BuildUi();
    void FillLevels(int selected);
    void AddLevel();
    void EditLevel();
    void DeleteLevel();

    const TWorld& FWorld;
    QLineEdit* FEdit1 = nullptr;
    QTreeWidget* FListView1 = nullptr;
};
