#pragma once

#include "gui/wizard/Wizard.h"

// Page 13 "Finished": save the character and write its sheet.
class TFinishedPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TFinishedPage(IWizard& wizard, QWidget* parent = nullptr);
};
