/*
 * Holds the program's single hint panel and joins unmet requirements into one text, separated by
 * commas, until an empty text clears it.
 */
#include "model/Hint.h"

bool SuppressRequirementHint = false;

THintPanel& HintPanel() {
    static THintPanel panel;
    return panel;
}

void ShowUnmetRequirement(const std::string& text) {
    THintPanel& panel = HintPanel();
    if (text.empty()) {
        panel.Title.clear();
        panel.Visible = false;
    } else {
        // An empty title marks a new round, so the text left from the last one is dropped.
        if (panel.Title.empty()) {
            panel.Title = "Unmet Requirements";
            panel.Text.clear();
        }
        if (!panel.Text.empty()) panel.Text += ", ";
        panel.Text += text;
        if (!SuppressRequirementHint) panel.Visible = true;
    }
    if (panel.OnUpdate) panel.OnUpdate();
}
