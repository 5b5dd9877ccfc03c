#pragma once

#include <cstdint>

#include "gui/wizard/Wizard.h"

class QLabel;

// Page 2 "Class": optional class abilities of the selected class.
class TClassPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TClassPage(IWizard& wizard, QWidget* parent = nullptr);

    // Recomputes the class ability counts, shows the left count and colours "&Class".
    void UpdateClassAbilityPoints();
    int32_t ClassAbilitiesAllowed() const { return FAllowed; }
    int32_t ClassAbilitiesLeft() const { return FLeft; }

private:
    QLabel* FClassAbilitiesSP = nullptr;
    int32_t FAllowed = 0;
    int32_t FLeft = 0;
};
