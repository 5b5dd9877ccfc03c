/*
 * Builds the wizard's closing page: a centred message above two buttons. The page keeps no state
 * of its own; a click is forwarded to the wizard passed to the constructor, which does the saving
 * and writes the sheet.
 */
#include "gui/wizard/pages/FinishedPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TFinishedPage::TFinishedPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Finished", "FinishedPage", parent) {
    auto* text = new QLabel("Finished rolling your character! You can now save and print a character sheet "
                            "using the options in the 'File' and 'Character Sheet' menu. ",
                            this);
    text->setObjectName("FinishedText");
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    auto* save = new QPushButton("Save Character", this);
    save->setObjectName("SpeedButton2");
    auto* sheet = new QPushButton("Charactersheet", this);
    sheet->setObjectName("SpeedButton4");
    // Both buttons are at least 160 pixels wide; one whose size hint is larger, say 190 with a big
    // font, keeps 190 so its caption isn't cut.
    for (QPushButton* button : {save, sheet})
        button->setMinimumWidth(std::max(button->sizeHint().width(), 160));
    auto* box = new QVBoxLayout(this);
    // Together with the stretch at the end this keeps the block vertically centred.
    box->addStretch();
    box->addWidget(text);
    box->addSpacing(16);
    box->addWidget(save, 0, Qt::AlignHCenter);
    box->addWidget(sheet, 0, Qt::AlignHCenter);
    box->addStretch();
    // The same commands as "&Save" and "Generate Charactersheet..." of the menus.
    connect(save, &QPushButton::clicked, this, [this] { FWizard.SaveCharacter(); });
    connect(sheet, &QPushButton::clicked, this, [this] { FWizard.GenerateCharactersheet(); });
}
