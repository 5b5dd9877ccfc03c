#pragma once

#include "gui/wizard/pages/TextPage.h"

// Page 10 "Appearance": personality traits.
class TAppearancePage : public TTextPage {
    Q_OBJECT
public:
    explicit TAppearancePage(IWizard& wizard, QWidget* parent = nullptr);
    std::string& Text() override;
};
