/*
 * Binds the shared text page to the character's PersonalityTraits string and adds a dice button
 * whose click appends a random trait to the memo.
 */
#include "gui/wizard/pages/AppearancePage.h"

#include <QPlainTextEdit>
#include <QToolButton>

#include "engine/Character.h"
#include "gui/common/AnsiText.h"
#include "tools/History.h"

TAppearancePage::TAppearancePage(IWizard& wizard, QWidget* parent)
    : TTextPage(wizard, PageAppearance, "Appearance", "AppearancePage", "PersonalityTraits",
                "Character Appearance, Traits & Disadvantages",
                "Describe how your character acts and looks like. Click the dice to add a random trait.",
                parent) {
    connect(AddDice("SpeedButton3", "Add a random trait"), &QToolButton::clicked, this,
            [this] { SpeedButton3Click(); });
}

std::string& TAppearancePage::Text() { return FWizard.Character().PersonalityTraits; }

// A step of its own, apart from any typing before it.
void TAppearancePage::SpeedButton3Click() {
    FWizard.BeginAction("Add a random trait");
    // RandomTrait's result goes through FromAnsi before Qt appends it as a new paragraph, after
    // whatever the memo already holds.
    FMemo->appendPlainText(FromAnsi(RandomTrait()));
}
