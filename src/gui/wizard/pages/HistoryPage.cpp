/*
 * Text page for the character's History string, with a dice button that replaces the memo's
 * contents with a generated story.
 */
#include "gui/wizard/pages/HistoryPage.h"

#include <QPlainTextEdit>
#include <QToolButton>

#include "engine/Character.h"
#include "gui/common/AnsiText.h"
#include "tools/History.h"

THistoryPage::THistoryPage(IWizard& wizard, QWidget* parent)
    : TTextPage(wizard, PageHistory, "History", "HistoryPage", "HistoryTxt", "History",
                "Describe how your character came to be as he/she is now. Use the dice to roll a random "
                "history.",
                parent) {
    connect(AddDice("SpeedButton5", "Generate a random history"), &QToolButton::clicked, this,
            [this] { SpeedButton5Click(); });
}

std::string& THistoryPage::Text() { return FWizard.Character().History; }

void THistoryPage::SpeedButton5Click() {
    FWizard.BeginAction("Write a random history");
    // setPlainText discards whatever was typed and also clears the editor's own undo history, so
    // BeginAction is called before it.
    FMemo->setPlainText(FromAnsi(THistory::ForCharacter(FWizard.Character()).Story()));
}
