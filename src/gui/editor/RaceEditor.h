#pragma once

#include "campaign/editor/ObjectEditors.h"
#include "gui/editor/EditorWindow.h"

class QLineEdit;
class QTreeWidget;
class TBaseRace;

// The race editor: name, favoured class, size, the bonus skill point, the level adjustment and the
// race abilities. The fields are stored as the window closes; the ability list changes at once.
class TRaceEditor : public TObjectEditorWindow<TBaseRace> {
    Q_OBJECT
public:
    static void Edit(QWidget* owner, TBaseRace& race);

    TRaceEditor(QWidget* owner, TBaseRace& race);

private:
    void BuildUi();
    void AddAbility();
    void EditAbility();
    void RemoveAbility();

    QLineEdit* FEdit2 = nullptr;
    QTreeWidget* FListView1 = nullptr;
};
