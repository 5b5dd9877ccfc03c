#pragma once

#include "gui/wizard/Wizard.h"

class QComboBox;
class QLabel;
class QLineEdit;

// Page 0 "Default": name, race, alignment, gender, class levels and hit points.
class TDefaultPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TDefaultPage(IWizard& wizard, QWidget* parent = nullptr);

    // Refill RaceSelector from the campaign and select the character's race.
    void FillRaces();
    void RaceSelectorChange();
    // Selects the first race (start-up).
    void SelectFirstRace();
    void FillAlignments();
    void AlignmentChange();
    // Gender back to "Male" (a new character).
    void ResetGender();
    // UpdateAll: name, gender, alignment and race from the character.
    void ShowCharacter();
    // UpdateAll: ShowLevel := EffectiveLevel.
    void ShowLevelNumber();
    // Last step of UpdateAll.
    void FillHitPointGrid();
    void FocusName();

private:
    void BuildUi();
    void NameChange();

    QLineEdit* FName = nullptr;
    QComboBox* FRaceSelector = nullptr;
    QComboBox* FAlignment = nullptr;
    QComboBox* FGenderSelector = nullptr;
    QLabel* FShowLevel = nullptr;
};
