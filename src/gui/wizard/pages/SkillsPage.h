#pragma once

#include <cstdint>

#include "gui/wizard/Wizard.h"

class QLabel;

// Page 3 "Skills": skill points of the selected class.
class TSkillsPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TSkillsPage(IWizard& wizard, QWidget* parent = nullptr);

    // Entering the page: the total skill points.
    void UpdateTotalSkillPoints();
    // ClassSelectorChange: the selected class's skill points (0 without one).
    void UpdateClassSkillPoints();
    void FillSkillLists();
    // Recomputes and shows the counts; colours "&Skills".
    void UpdateSkillPoints();
    void RepaintTrainedSkills();
    // A new character: CrossClass back to "Class".
    void ResetCrossClass();
    int32_t ClassPointsLeft() const { return FClassPoints - FClassSpent; }

private:
    QLabel* FClassSP = nullptr;
    QLabel* FCombinedSP = nullptr;
    int32_t FClassPoints = 0, FClassSpent = 0, FTotalPoints = 0, FTotalSpent = 0;
};
