#pragma once

#include <QDialog>
#include <memory>

class QListWidget;
class TBaseClass;
class TClassAbility;
class TFormBinding;
template <class Object> class TObjectForm;

// "Class Ability Editor - Vessmark 3e": one class ability of a level, with the abilities of the
// class's other levels it may overrule or be overruled by. Stores what was edited as it closes.
class TClassAbilityEditor : public QDialog {
    Q_OBJECT
public:
    // Runs the window on an ability of level `level` (1 to 20) of `baseClass`.
    static void Edit(QWidget* owner, TClassAbility& ability, TBaseClass& baseClass, int level);

    TClassAbilityEditor(QWidget* owner, TClassAbility& ability, TBaseClass& baseClass, int level);
    ~TClassAbilityEditor() override;

    void done(int result) override;

private:
    void BuildUi();
    void FillOverruleLists();

    TClassAbility& FAbility;
    TBaseClass& FClass;
    int FLevel;
    std::unique_ptr<TObjectForm<TClassAbility>> FForm;
    TFormBinding* FBinding = nullptr;
    QListWidget* FListBox1 = nullptr;
    QListWidget* FListBox2 = nullptr;
};
