/*
 * Lets the user type or roll a number within a range set by the hit die. The constructor builds
 * the controls first and then sets range, value and info text; Edit runs the window and reads the
 * spin box on acceptance. The spin box holds the only copy of the value, and rolling writes into
 * it.
 */
#include "gui/dialogs/HpEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

#include "gui/common/ModalRun.h"
#include "gui/widgets/DiceButton.h"
#include "model/Random.h"

THpEdit::THpEdit(QWidget* owner, int value, int hitDie, const QString& info)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    BuildUi();
    // The range goes in before the value because the spin box clamps: value 12 with hit die 8
    // shows 8. A hit die of 0 or less leaves the range 1 to 1.
    FUpDown1->setRange(1, std::max(1, hitDie));
    FUpDown1->setValue(value);
    FInfo->setText(info);
}

void THpEdit::BuildUi() {
    setObjectName("HpEdit");
    setWindowTitle("Hp Edit");
    auto* grid = new QGridLayout(this);
    auto* caption = new QLabel("Hitpoints", this);
    FInfo = new QLabel(this);
    FInfo->setObjectName("Info");
    // Plain text keeps characters such as < in the info from being read as markup.
    FInfo->setTextFormat(Qt::PlainText);
    FUpDown1 = new QSpinBox(this);
    FUpDown1->setObjectName("UpDown1");
    caption->setBuddy(FUpDown1);
    FSpeedButton7 = MakeDiceButton(this, "SpeedButton7", "Roll the hit die");
    auto* ok = new QPushButton("&Ok", this);
    ok->setObjectName("Button1");
    ok->setDefault(true);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(FUpDown1, 0, 1);
    grid->addWidget(FSpeedButton7, 0, 2);
    grid->addWidget(FInfo, 1, 0, 1, 3);
    grid->addWidget(ok, 2, 0, 1, 3, Qt::AlignRight);
    connect(FSpeedButton7, &QToolButton::clicked, this, &THpEdit::SpeedButton7Click);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

int THpEdit::Value() const { return FUpDown1->value(); }

// The spin box's maximum doubles as the die size, so the roll follows the range set in the
// constructor, with a hit die of 0 counted as 1.
void THpEdit::SpeedButton7Click() { FUpDown1->setValue(Random::Die(FUpDown1->maximum())); }

std::optional<int> THpEdit::Edit(QWidget* owner, int value, int hitDie, const QString& info) {
    THpEdit window(owner, value, hitDie, info);
    const int result = RunModal(window, owner);
    if (result != QDialog::Accepted) return std::nullopt;
    return window.Value();
}
