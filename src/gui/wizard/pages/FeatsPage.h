#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "gui/wizard/Wizard.h"

class QLabel;
class TBaseFeat;
class TDNDListBox;

// Page 4 "Feats": general feats and the selected class's bonus feats.
class TFeatsPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TFeatsPage(IWizard& wizard, QWidget* parent = nullptr);
    // The character's availability of feats changed (its repaint events, relayed by the main window).
    void RepaintFeatSelector();
    void RepaintBonusFeatSelector();

    // Feats allowed and left, FPFeats, "&Feats" colour; then UpdateFeatLists.
    void UpdateFeatPoints();
    // Attaches the feat lists (and the class ability lists) of the selected class.
    void UpdateFeatLists();
    int32_t FeatsLeft() const { return FFeatsLeft; }
    int32_t BonusFeatsLeft() const { return FBonusFeatsLeft; }

    // Clicks on the lists, by position in the list shown.
    void FeatSelectorSelect(TBaseFeat* feat);
    void LearnedFeatsSelect(int32_t index);
    void BonusFeatSelectorSelect(TBaseFeat* feat);
    void BonusFeatsLearnedSelect(int32_t index);
    // Asks for the feat's parameter: empty for a feat without one, nothing when none was chosen.
    std::optional<std::string> ChooseFeatParameter(const TBaseFeat& feat);

    // The class page shows its class ability lists; they are attached here with the feat lists.
    void SetClassAbilityLists(TDNDListBox* selectable, TDNDListBox* chosen, TDNDListBox* free);

private:
    void BuildUi();
    void AfterFeatChange(TDNDListBox* learned);
    void ShowBonusLists(bool bonus);
    void PaintLevelTag(TDNDListBox* list, const QRect& rect, TPrimalDNDObject* item, int32_t tag);

    QLabel* FFPFeats = nullptr;
    QLabel* FFPBonusFeats = nullptr;
    QLabel* FBonusFeatsLabel = nullptr;
    QLabel* FBonusFeatsLearnedLabel = nullptr;
    class QGridLayout* FGrid = nullptr;
    TDNDListBox* FFeatSelector = nullptr;
    // The feat selectors with their filters above them.
    QWidget* FFeatSelectorBox = nullptr;
    QWidget* FBonusFeatSelectorBox = nullptr;
    TDNDListBox* FLearnedFeats = nullptr;
    TDNDListBox* FFreeFeats = nullptr;
    TDNDListBox* FBonusFeatSelector = nullptr;
    TDNDListBox* FBonusFeatsLearned = nullptr;
    TDNDListBox* FSelectableClassAbilities = nullptr;
    TDNDListBox* FChosenClassAbilities = nullptr;
    TDNDListBox* FFreeClassAbilityList = nullptr;
    TTrainedClass* FSelectedClass = nullptr;
    int32_t FFeatsAllowed = 0, FFeatsLeft = 0, FBonusFeatsAllowed = 0, FBonusFeatsLeft = 0;
};
