#include "gui/wizard/pages/FinishedPage.h"

#include <QPushButton>
#include <QVBoxLayout>

TFinishedPage::TFinishedPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Finished", "FinishedPage", parent) {
    auto* box = new QVBoxLayout(this);
    auto* save = new QPushButton("Save Character", this);
    save->setObjectName("SaveCharacterBtn");
    auto* sheet = new QPushButton("Charactersheet", this);
    sheet->setObjectName("CharactersheetBtn");
    box->addStretch();
    box->addWidget(save, 0, Qt::AlignHCenter);
    box->addWidget(sheet, 0, Qt::AlignHCenter);
    box->addStretch();
    connect(save, &QPushButton::clicked, this, [this] { FWizard.SaveCharacter(); });
    connect(sheet, &QPushButton::clicked, this, [this] { FWizard.GenerateCharactersheet(); });
}
