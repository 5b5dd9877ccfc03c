#pragma once

#include <QDialog>
#include <cstdint>

#include "gui/wizard/Wizard.h"
#include "model/Lists.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TBaseSkill;
class TDNDListBox;

// Page 3 "Skills": skill points of the selected class.
class TSkillsPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TSkillsPage(IWizard& wizard, QWidget* parent = nullptr);
    ~TSkillsPage() override;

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

    // Buys one point of `skill` for the selected class.
    void AvailableSkillsSelect(TBaseSkill* skill);

private:
    void BuildUi();
    void UpdateCombined();
    void PaintSkill(TDNDListBox* list, const QRect& rect, TPrimalDNDObject* item);

    QComboBox* FCrossClass = nullptr;
    TDNDListBox* FAvailableSkills = nullptr;
    TDNDListBox* FTrainedSkills = nullptr;
    TDNDListBox* FCombinedTrainedSkills = nullptr;
    QLabel* FClassSP = nullptr;
    QLabel* FCombinedSP = nullptr;
    TBaseSkillList FPageSkills;
    int32_t FClassPoints = 0, FClassSpent = 0, FTotalPoints = 0, FTotalSpent = 0;
};
