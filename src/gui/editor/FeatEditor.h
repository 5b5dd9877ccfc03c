#pragma once

#include "campaign/editor/ObjectEditors.h"
#include "gui/editor/ObjectEditorWindow.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class TBaseFeat;

// A feat of the campaign: its name, hint text and options ("General"), its fixed parameters and
// where dynamic parameters come from ("Parameters"). The fixed parameters change at once; the
// other fields are stored as the window closes, by any means.
class TFeatEditor : public TObjectEditorWindow {
    Q_OBJECT
public:
    TFeatEditor(QWidget* owner, TBaseFeat& feat);
    static void Edit(QWidget* owner, TBaseFeat& feat);

protected:
    void StoreToObject() override;

private:
    void BuildUi();
    QWidget* BuildGeneralPage();
    QWidget* BuildParametersPage();
    void FillParameters(int selected);
    void AddParameter();
    void EditParameterAt(int row);
    void RemoveParameter();

    TBaseFeat& FFeat;
    TFeatForm FForm{FeatFields()};
    QTabWidget* FPageControl1 = nullptr;
    QLineEdit* FEdit1 = nullptr;
    QPlainTextEdit* FEdit6 = nullptr;
    QListWidget* FListBox1 = nullptr;
};
