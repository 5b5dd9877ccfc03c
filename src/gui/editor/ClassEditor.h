#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "campaign/editor/ClassEditor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QTreeWidget;
class TBaseSkillList;
class TDNDListBox;
class TFormBinding;
class TWorld;

// The class editor: a class's own fields, its skill lists, its prestige limits and script, and its
// twenty-level progression. It changes the class in place and stores into it on every close (there
// is no cancel); the core form stores only what was edited.
class TClassEditor : public QDialog {
    Q_OBJECT
public:
    // Runs the editor modally on a class of `world` (whose skills and races the lists offer).
    static void Edit(QWidget* owner, const TWorld& world, TBaseClass& cls);

    TClassEditor(QWidget* owner, const TWorld& world);
    ~TClassEditor() override;

    // Sets the caption, loads every control and shows the class's skill lists.
    void SetObject(TBaseClass& cls);

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildUi();
    QWidget* BuildGeneralPage();
    QWidget* BuildLevelPage();
    QWidget* BuildSkillsPage();
    QWidget* BuildPrestigePage();

    void LoadFromObject();
    void StoreToObject();
    void FillProgressionTable();
    void DrawIcon();
    void ShowAllowedRaces(const std::vector<std::string>& races);

    void Button4Click();
    void BitBtn1Click();
    void ProgressionTableDblClick();
    void Button3Click();
    void AddSkills(TBaseSkillList& list, TDNDListBox* box);
    void RemoveSkills(TBaseSkillList& list, TDNDListBox* box);
    void Button6Click();
    void Button9Click();
    void Button10Click();

    const TWorld& FWorld;
    TBaseClass* FClass = nullptr;
    TClassForm FForm{ClassFields()};
    TFormBinding* FBinding = nullptr;
    std::vector<std::string> FAllowedRaces;

    QTabWidget* FPageControl1 = nullptr;
    QLineEdit* FEdit2 = nullptr;
    QPlainTextEdit* FEdit6 = nullptr;
    QLineEdit* FEdit1 = nullptr;
    QLineEdit* FEdit7 = nullptr;
    QComboBox* FComboBox1 = nullptr;
    QLineEdit* FGold[3] = {};
    QLabel* FImage1 = nullptr;
    QListWidget* FCheckListBox1 = nullptr;
    QTreeWidget* FProgressionTable = nullptr;
    TDNDListBox* FMainSkills = nullptr;
    TDNDListBox* FCrossClassSkills = nullptr;
    QComboBox* FComboBox2 = nullptr;
    QListWidget* FListBox1 = nullptr;
    QPlainTextEdit* FMemo1 = nullptr;
};
