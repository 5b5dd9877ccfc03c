#pragma once

#include "gui/wizard/pages/TextPage.h"

// Page 11 "History": the background story.
class THistoryPage : public TTextPage {
    Q_OBJECT
public:
    explicit THistoryPage(IWizard& wizard, QWidget* parent = nullptr);
    std::string& Text() override;
};
