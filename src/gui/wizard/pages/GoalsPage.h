#pragma once

#include "gui/wizard/pages/TextPage.h"

// Page 12 "Goals": the character's goals.
class TGoalsPage : public TTextPage {
    Q_OBJECT
public:
    explicit TGoalsPage(IWizard& wizard, QWidget* parent = nullptr);
    std::string& Text() override;
};
