#pragma once

#include "gui/wizard/pages/TextPage.h"

// Page 10 "Appearance": appearance, traits and disadvantages, with a dice for a random trait.
class TAppearancePage : public TTextPage {
    Q_OBJECT
public:
    explicit TAppearancePage(IWizard& wizard, QWidget* parent = nullptr);
    std::string& Text() override;
    // Appends a random trait as a new line.
    void SpeedButton3Click();
};
