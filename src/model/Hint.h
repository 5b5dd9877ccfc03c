#pragma once

#include <functional>
#include <string>

// The hint panel's state: requirement checks write into it, the main window mirrors it.
struct THintPanel {
    std::string Title;
    std::string Text;
    bool Visible = false;
    // Called after every change; the main window repaints its panel from the fields above.
    std::function<void()> OnUpdate;
};

THintPanel& HintPanel();

// While set, requirement reports still fill the texts but do not make the panel visible.
extern bool SuppressRequirementHint;

// The one channel through which requirement checks report. An empty text clears and hides the panel.
void ShowUnmetRequirement(const std::string& text);
