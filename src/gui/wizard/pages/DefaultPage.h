#pragma once

#include <string>

#include "gui/wizard/Wizard.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class TBaseClass;
class TDNDListBox;
class TPrimalDNDObject;

// Page 0 "Default": name, race, alignment, gender, class levels and hit points.
class TDefaultPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TDefaultPage(IWizard& wizard, QWidget* parent = nullptr);

    // Refill RaceSelector from the campaign and select the character's race; the campaign's class
    // list is shown again too, since both change with the campaign.
    void FillRaces();
    void RaceSelectorChange();
    // Selects the first race (start-up).
    void SelectFirstRace();
    void FillAlignments();
    void AlignmentChange();
    void GenderSelectorChange();
    // Gender back to "Male" (a new character).
    void ResetGender();
    // UpdateAll: name, gender, alignment and race from the character.
    void ShowCharacter();
    // UpdateAll: ShowLevel := EffectiveLevel.
    void ShowLevelNumber();
    // Last step of UpdateAll.
    void FillHitPointGrid();
    void FocusName();

    // Adds a level of `baseClass` after every check the rules ask for.
    void AvailableClassesSelect(TBaseClass* baseClass);
    // Dice buttons: name, race, alignment, gender, class.
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton1Click();
    void SpeedButton10Click();
    // Double click on the hit point grid at that cell.
    void HpShowClick(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildUi();
    void NameChange();
    void ClassesMax(TPrimalDNDObject* item, bool& atMax);
    // Removes a class at level 1 unless another class improves it.
    void ClassesDecrease(TPrimalDNDObject* item);
    void ClassesPaint(TDNDListBox* sender, const QRect& rect, TPrimalDNDObject* item);

    QLineEdit* FName = nullptr;
    QComboBox* FRaceSelector = nullptr;
    QComboBox* FAlignment = nullptr;
    QComboBox* FGenderSelector = nullptr;
    TDNDListBox* FAvailableClasses = nullptr;
    TDNDListBox* FClasses = nullptr;
    QLabel* FShowLevel = nullptr;
    QTableWidget* FHpShow = nullptr;
};
