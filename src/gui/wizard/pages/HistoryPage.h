#pragma once

#include "gui/wizard/pages/TextPage.h"

// Page 11 "History": the background story, with a dice for a random one.
class THistoryPage : public TTextPage {
    Q_OBJECT
public:
    explicit THistoryPage(IWizard& wizard, QWidget* parent = nullptr);
    std::string& Text() override;
    // Replaces the whole story with a random one for the character's name and gender.
    void SpeedButton5Click();
};
