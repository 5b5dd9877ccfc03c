/*
 * Edits one level entry of a spell: either a class or a domain, plus the level on that list. The
 * combo boxes are filled first, then the entry is loaded into the form, and last the form into the
 * controls. While the window is open, OnEdited keeps the radio buttons in step with the box the
 * user changes. On closing, the form is written back and the result kept for Edit() to return.
 */
#include "gui/editor/SpellLevelEditor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/editor/FormBinding.h"
#include "model/Spells.h"

TSpellLevelEditor::TSpellLevelEditor(QWidget* owner, const TWorld& world, TBaseSpell& spell, int32_t index)
    : TEditorWindow(owner, "SpellLevelEditor", SpellLevelEditorCaption), FSpell(spell), FIndex(index),
      FForm(world) {
    BuildUi();
    // The boxes need their items before the load, as a combo box can only show a row it has. Their
    // order must stay that of the form's names, because OnEdited hands row numbers back to the
    // form.
    for (const std::string& name : FForm.ClassNames())
        FComboBox1->addItem(FromAnsi(name));
    for (const std::string& name : FForm.DomainNames())
        FComboBox2->addItem(FromAnsi(name));
    // Ten rows from 0 to 9, so a row's number equals its level.
    for (int level = 0; level <= 9; ++level)
        FComboBox3->addItem(QString::number(level));
    // The index is used as it comes, so the caller must pass the position of an existing entry.
    FForm.Load(*FSpell.SpellLevels[FIndex]);
    FBinding->Load();
}

void TSpellLevelEditor::BuildUi() {
    auto* grid = new QGridLayout(this);
    FRadioButton1 = new QRadioButton("Class", this);
    FRadioButton1->setObjectName("RadioButton1");
    SetHint(FRadioButton1, "The spell is on a class's list");
    FRadioButton2 = new QRadioButton("Domain", this);
    FRadioButton2->setObjectName("RadioButton2");
    SetHint(FRadioButton2, "The spell is a domain spell");
    // The group makes the two buttons exclusive and is bound as one value under "RadioButton1": id
    // 1 stands for the class, id 0 for the domain.
    auto* kind = new QButtonGroup(this);
    kind->addButton(FRadioButton1, 1);
    kind->addButton(FRadioButton2, 0);
    FComboBox1 = new QComboBox(this);
    FComboBox1->setObjectName("ComboBox1");
    FComboBox1->setAccessibleName("Class");
    SetHint(FComboBox1, "The class whose spell list holds the spell");
    FComboBox2 = new QComboBox(this);
    FComboBox2->setObjectName("ComboBox2");
    FComboBox2->setAccessibleName("Domain");
    SetHint(FComboBox2, "The domain that grants the spell");
    FComboBox3 = new QComboBox(this);
    FComboBox3->setObjectName("ComboBox3");
    SetHint(FComboBox3, "The spell's level on that list");
    grid->addWidget(FRadioButton1, 0, 0);
    grid->addWidget(FComboBox1, 0, 1);
    grid->addWidget(FRadioButton2, 1, 0);
    grid->addWidget(FComboBox2, 1, 1);
    AddLabel(grid, 2, 0, "Spell Level", FComboBox3);
    grid->addWidget(FComboBox3, 2, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton());
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(300);

    FBinding = new TFormBinding(FForm, this);
    FBinding->Bind(kind, "RadioButton1");
    FBinding->Bind(FComboBox1, "ComboBox1");
    FBinding->Bind(FComboBox2, "ComboBox2");
    FBinding->Bind(FComboBox3, "ComboBox3");
    // Choosing a class or a domain checks its radio button.
    FBinding->OnEdited = [this](const std::string& control) {
        if (control == "ComboBox1") {
            FForm.ChooseClass(FComboBox1->currentIndex());
            FRadioButton1->setChecked(true);
        } else if (control == "ComboBox2") {
            FForm.ChooseDomain(FComboBox2->currentIndex());
            FRadioButton2->setChecked(true);
        }
    };
}

// StoreToObject() returns nothing, so the outcome is left in FKept for Edit() to pick up.
void TSpellLevelEditor::StoreToObject() { FKept = FForm.Store(FSpell, FIndex); }

bool TSpellLevelEditor::Edit(QWidget* owner, const TWorld& world, TBaseSpell& spell, int32_t index) {
    TSpellLevelEditor editor(owner, world, spell, index);
    editor.Run(owner, TStoreOn::Close);
    // FKept starts as true and only a store can change it, so an entry that was not written counts
    // as kept.
    return editor.FKept;
}
