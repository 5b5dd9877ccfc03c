/*
 * Shows the character's languages in two list boxes and lets the user learn or forget one by
 * selecting it. Both boxes point at lists inside the wizard's character, so the page keeps no
 * copies, only the cached point counts. A selection is checked first, then the action is begun,
 * the character changed, the points recomputed and the whole wizard refreshed.
 */
#include "gui/wizard/pages/SpeechPage.h"

#include <QGridLayout>
#include <QLabel>

#include "engine/Character.h"
#include "gui/common/Hint.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/ListFilter.h"
#include "gui/wizard/pages/PageLists.h"
#include "model/Hint.h"
#include "model/Languages.h"

TSpeechPage::TSpeechPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Speech", "SpeechPage", parent) {
    TCharacter& character = FWizard.Character();
    FLanguageSelector =
        MakePageList(FWizard, this, "LanguageSelector", "Languages your characters may learn");
    FLearnedLanguages = MakePageList(FWizard, this, "LearnedLanguages",
                                     "Languages known by your character, either automatic or learned");
    FLPLanguages = new QLabel("0", this);
    FLPLanguages->setObjectName("LPLanguages");
    SetHint(FLPLanguages, "Number of languages that may be added");
    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeListLabel(this, "Available Languages", FLanguageSelector), 0, 0);
    grid->addWidget(FLPLanguages, 0, 1, Qt::AlignRight);
    grid->addWidget(TListFilter::Wrap(FLanguageSelector), 1, 0, 1, 2);
    grid->addWidget(MakeListLabel(this, "Languages Learned", FLearnedLanguages), 0, 2);
    grid->addWidget(FLearnedLanguages, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // The boxes get the addresses of the character's own lists once, so later changes need only a
    // repaint, not another SetList.
    FLanguageSelector->SetList(&character.SelectableLanguages);
    FLearnedLanguages->SetList(&character.AutomaticLanguages);
    FLanguageSelector->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        LanguageSelectorSelect(static_cast<TLanguage*>(item));
    };
    FLearnedLanguages->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        LearnedLanguagesSelect(static_cast<TLanguage*>(item));
    };
}

// With 4 slots and 3 languages in AutomaticLanguages, FLeft is 1. Any value but 0 calls for
// attention, so a negative count, after slots were lost, is marked as well.
void TSpeechPage::UpdateLanguagePoints() {
    const TCharacter& character = FWizard.Character();
    FAllowed = character.LanguageSlots();
    FLeft = FAllowed - character.AutomaticLanguages.Count();
    FLPLanguages->setText(QString::number(FLeft));
    FWizard.SetAttention(PageSpeech, FLeft != 0);
    FLanguageSelector->Invalidate();
    FLearnedLanguages->Invalidate();
}

// Relies on FLeft from the last UpdateLanguagePoints. The points are tested before the duplicate
// check, so with none left even a known language gets the message, while with points left it is
// ignored silently.
void TSpeechPage::LanguageSelectorSelect(TLanguage* language) {
    if (!language) return;
    if (FLeft < 1) {
        ShowUnmetRequirement("");
        return ShowUnmetRequirement("No languagepoints left");
    }
    TCharacter& character = FWizard.Character();
    if (character.AutomaticLanguages.Contains(language)) return;
    FWizard.BeginAction(ActionName("Learn", *language));
    character.LearnLanguage(language);
    UpdateLanguagePoints();
    FWizard.UpdateAll();
    FLearnedLanguages->Invalidate();
}

void TSpeechPage::LearnedLanguagesSelect(TLanguage* language) {
    if (!language) return;
    TCharacter& character = FWizard.Character();
    // The box shows the character's AutomaticLanguages, but only those also in BaseValues can be
    // forgotten; the others are refused with a message.
    if (!character.BaseValues.AutomaticLanguages.Contains(language)) {
        ShowUnmetRequirement("");
        return ShowUnmetRequirement("Cannot remove default racial language(s).");
    }
    FWizard.BeginAction(ActionName("Forget", *language));
    character.ForgetLanguage(language);
    UpdateLanguagePoints();
    FWizard.UpdateAll();
    FLearnedLanguages->Invalidate();
}
