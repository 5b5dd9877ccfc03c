#include "gui/wizard/pages/SpeechPage.h"

#include <QFormLayout>
#include <QLabel>

#include "engine/Character.h"

TSpeechPage::TSpeechPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Speech", "SpeechPage", parent) {
    auto* form = new QFormLayout(this);
    FLPLanguages = new QLabel("0", this);
    FLPLanguages->setObjectName("LPLanguages");
    FLPLanguages->setToolTip("Number of languages that may be added");
    form->addRow("Languages left", FLPLanguages);
}

void TSpeechPage::UpdateLanguagePoints() {
    const TCharacter& character = FWizard.Character();
    FAllowed = character.LanguageSlots();
    FLeft = FAllowed - character.AutomaticLanguages.Count();
    FLPLanguages->setText(QString::number(FLeft));
    FWizard.SetAttention(PageSpeech, FLeft != 0);
}
