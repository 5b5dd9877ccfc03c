#pragma once

#include <cstdint>

#include "gui/wizard/Wizard.h"

class QLabel;

// Page 4 "Feats": general feats and the selected class's bonus feats.
class TFeatsPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TFeatsPage(IWizard& wizard, QWidget* parent = nullptr);

    // Feats allowed and left, FPFeats, "&Feats" colour; then UpdateFeatLists.
    void UpdateFeatPoints();
    // Attaches the feat lists (and the class ability lists) of the selected class.
    void UpdateFeatLists();
    int32_t FeatsLeft() const { return FFeatsLeft; }
    int32_t BonusFeatsLeft() const { return FBonusFeatsLeft; }

private:
    QLabel* FFPFeats = nullptr;
    TTrainedClass* FSelectedClass = nullptr;
    int32_t FFeatsAllowed = 0, FFeatsLeft = 0, FBonusFeatsAllowed = 0, FBonusFeatsLeft = 0;
};
