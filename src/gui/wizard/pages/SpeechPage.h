/*
 * Declares the wizard page for learning and forgetting languages, whose counters are refreshed by
 * UpdateLanguagePoints.
 */
#pragma once

#include <cstdint>

#include "gui/wizard/Wizard.h"

class QLabel;
class TDNDListBox;
class TLanguage;

// Page 5 "Speech": languages.
class TSpeechPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TSpeechPage(IWizard& wizard, QWidget* parent = nullptr);

    // Languages allowed and left, LPLanguages, "&Speech" colour.
    void UpdateLanguagePoints();
    // As of the last UpdateLanguagePoints; negative when more languages are known than allowed.
    int32_t LanguagesLeft() const { return FLeft; }

    void LanguageSelectorSelect(TLanguage* language);
    void LearnedLanguagesSelect(TLanguage* language);

private:
    QLabel* FLPLanguages = nullptr;
    TDNDListBox* FLanguageSelector = nullptr;
    TDNDListBox* FLearnedLanguages = nullptr;
    // Both start at 0, so nothing can be learned before the first UpdateLanguagePoints.
    int32_t FAllowed = 0, FLeft = 0;
};
