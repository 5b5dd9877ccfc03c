#pragma once

#include "campaign/editor/ObjectEditors.h"
#include "gui/editor/EditorWindow.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class TBaseFeat;

// The feat editor: the feat's name, hint text and options ("General"), its fixed parameters and
// where dynamic parameters come from ("Parameters"). The fixed parameters change at once; the
// other fields are stored as the window closes, by any means.
class TFeatEditor : public TObjectEditorWindow<TBaseFeat> {
    Q_OBJECT
public:
    static void Edit(QWidget* owner, TBaseFeat& feat);

    TFeatEditor(QWidget* owner, TBaseFeat& feat);

private:
    void BuildUi();
    QWidget* BuildGeneralPage();
    QWidget* BuildParametersPage();

    QTabWidget* FPageControl1 = nullptr;
    QLineEdit* FEdit1 = nullptr;
    QListWidget* FListBox1 = nullptr;
};
