#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "gui/wizard/Wizard.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

// Page 1 "Abilities": the six scores, the roll methods and the level bonuses.
class TAbilitiesPage : public TWizardPage {
    Q_OBJECT
public:
    static constexpr int AbilityCount = 6;
    static constexpr int BonusCount = 5;

    explicit TAbilitiesPage(IWizard& wizard, QWidget* parent = nullptr);

    // UpdateAll: RollSelector := the character's method, then RollSelectorChange.
    void ApplyRollMethod(int method);
    void RollSelectorChange();
    void SelectFirstRollMethod();
    // The roll handler (RollDiceBtnClick): rolls into the roll-assign panel for the dice methods.
    void Roll();
    // Gives the next value of the roll-assign panel to ability `ability` (0 Str .. 5 Cha).
    void AssignBtnClick(int ability);
    void CopyBtnClick();
    void PasteBtnClick();
    // "&Reset": every score to 8.
    void Button2Click();
    // Level bonus box `tag` (1 to 5) changed.
    void BonusSet(int tag);
    // UpdateAll: sums, scores, modifiers, adjusters, point costs and their total.
    void ShowAbilityNumbers();
    void UpdateLevelBonusBoxes();
    void ShowRollAssign(bool visible);
    void ShowPointAssign(bool visible);
    // UpdateAll: re-applies the point-assign panel's visibility, which recolours "&Abilities".
    void ReapplyPointAssign();
    // After a character was loaded.
    void HideAssignPanels();
    bool NeedsAttention() const { return FRollAssignVisible || FPointAssignVisible; }

private:
    void BuildUi();
    QWidget* BuildAssignPanel();
    QWidget* BuildPointAssignPanel();
    QWidget* BuildBonusPanel();
    void AdjusterClick(int ability, int value);
    void Recolour();

    QComboBox* FRollSelector = nullptr;
    QPushButton* FRollButton = nullptr;
    std::array<QSpinBox*, AbilityCount> FAdjusters{};
    std::array<QLabel*, AbilityCount> FTotals{};
    std::array<QLabel*, AbilityCount> FModifiers{};
    QLabel* FBaseModified = nullptr;
    QLabel* FTotalModified = nullptr;
    QPushButton* FPasteBtn = nullptr;

    QFrame* FAssignPanel = nullptr;
    std::array<QLabel*, AbilityCount> FRollHolders{};
    std::array<QPushButton*, AbilityCount> FAssignButtons{};
    std::array<QLabel*, AbilityCount> FAssignShows{};
    std::array<int32_t, AbilityCount> FRolled{};
    std::array<std::optional<int32_t>, AbilityCount> FAssigned{};

    QFrame* FPointAssignPanel = nullptr;
    std::array<QLabel*, AbilityCount> FPoints{};
    QLabel* FTotBuyPoints = nullptr;
    QLabel* FMaxBuyPoints = nullptr;

    QFrame* FBonusPanel = nullptr;
    std::array<QComboBox*, BonusCount> FBonusBoxes{};

    int32_t FAssignCount = 0;
    // The copy buffer; it outlives characters.
    std::optional<std::array<int32_t, AbilityCount>> FCopyScores;
    bool FRollAssignVisible = false;
    bool FPointAssignVisible = false;
};
