/*
 * Asks for a free text that belongs to a named skill. AskCustomSkill fills in the skill's label,
 * runs the dialog and converts the typed text once it is accepted. The field's change signal keeps
 * the OK button in step with whether there is text.
 */
#include "gui/dialogs/CustomSkill.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/common/AnsiText.h"
#include "gui/common/CodePageGuard.h"
#include "gui/common/ModalRun.h"

TCustomSkill::TCustomSkill(QWidget* owner) : QDialog(owner, Qt::Tool) {
    setObjectName("CustomSkill");
    setWindowTitle("Customized Skill");
    auto* grid = new QGridLayout(this);
    FSkillName = new QLabel(this);
    FSkillName->setObjectName("SkillName");
    FEdit1 = new QLineEdit(this);
    FEdit1->setObjectName("Edit1");
    GuardCodePage(FEdit1);
    FEdit1->setMaxLength(64);
    auto* note = new QLabel("Consult your Dungeon Master before adding a Customized skill!", this);
    note->setWordWrap(true);
    FButton1 = new QPushButton("&Ok", this);
    FButton1->setObjectName("Button1");
    FButton1->setDefault(true);
    // The field starts empty and sends no change signal for that, so the button has to be disabled
    // by hand here.
    FButton1->setEnabled(false);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("Button2");
    auto* subLabel = new QLabel("Subskill", this);
    subLabel->setBuddy(FEdit1);
    grid->addWidget(new QLabel("Skill", this), 0, 0);
    grid->addWidget(FSkillName, 0, 1, 1, 2);
    grid->addWidget(subLabel, 1, 0);
    grid->addWidget(FEdit1, 1, 1, 1, 2);
    grid->addWidget(note, 2, 0, 1, 3);
    grid->addWidget(FButton1, 3, 1);
    grid->addWidget(cancel, 3, 2);
    // An explicit resize marks the window as sized, so RunModal leaves this width of 300 alone
    // instead of adjusting it to the layout.
    resize(300, sizeHint().height());
    connect(FEdit1, &QLineEdit::textChanged, this,
            [this](const QString& text) { FButton1->setEnabled(!text.isEmpty()); });
    connect(FButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Focus is set at each showing, after the base class has handled the event, so typing goes
// straight into the field.
void TCustomSkill::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FEdit1->setFocus();
}

std::optional<std::string> AskCustomSkill(QWidget* owner, const std::string& skillName) {
    TCustomSkill custom(owner);
    custom.SkillName()->setText(FromAnsi(skillName));
    // The text is checked again because accept() can be called on the dialog directly, without
    // passing through the disabled button.
    if (RunModal(custom, owner) != QDialog::Accepted || custom.Edit1()->text().isEmpty()) return std::nullopt;
    return ToAnsi(custom.Edit1()->text());
}
