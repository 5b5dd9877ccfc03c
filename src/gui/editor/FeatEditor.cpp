/*
 * Builds the two-page window that edits one feat. Each page builder creates its widgets and binds
 * them to form controls by name; the constructor loads the feat only after both pages exist, so
 * that every bound widget gets its value. The fixed parameters take another path: their list works
 * on FObject.Parameters itself, while the other fields pass through FBinding and the form.
 */
#include "gui/editor/FeatEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/common/Hint.h"
#include "model/Feats.h"

namespace {
// The dynamic parameter sources of the "Parameters" page, in bit order.
struct TSourceBox {
    const char* Name;
    const char* Caption;
    const char* Hint;
};
// Name serves twice in BuildParametersPage, as the widget's object name and as the form control
// the box is bound to, so changing it also changes which value the box shows and edits.
constexpr TSourceBox SourceBoxes[] = {
    {"CheckBox2", "World Skills", "The campaign's skills"},
    {"CheckBox3", "Class-Simple Weapons", "The simple weapons of the character's classes"},
    {"CheckBox4", "Class-Martial Weapons", "The martial weapons of the character's classes"},
    {"CheckBox5", "Class-Exotic Weapons", "The exotic weapons of the character's classes"},
    {"CheckBox6", "Weapon Proficiencies", "The weapons the character is proficient with"},
};
} // namespace

TFeatEditor::TFeatEditor(QWidget* owner, TBaseFeat& feat)
    : TObjectEditorWindow(owner, "FeatEditor", "Feat Editor", feat, FeatFields()) {
    // This has to come first: a load can fill only widgets that are already bound, and
    // FPageControl1 and FEdit1 are null until the pages are built.
    BuildUi();
    SetObjectCaption(FObject.GetName());
    LoadFromObject();
    FPageControl1->setCurrentIndex(0);
    FEdit1->setFocus();
}

void TFeatEditor::BuildUi() {
    // Created before the pages because both page builders use it as the parent of their page.
    FPageControl1 = new QTabWidget(this);
    FPageControl1->setObjectName("PageControl1");
    FPageControl1->addTab(BuildGeneralPage(), "General");
    FPageControl1->addTab(BuildParametersPage(), "Parameters");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AffectsButton(FObject, "Feat Affect Editor - Vessmark 3.5e"));
    buttons->addStretch();
    buttons->addWidget(OkButton());
    auto* column = new QVBoxLayout(this);
    column->addWidget(FPageControl1);
    column->addLayout(buttons);
    setMinimumSize(480, 400);
}

QWidget* TFeatEditor::BuildGeneralPage() {
    auto* page = new QWidget(FPageControl1);
    auto* grid = new QGridLayout(page);
    FEdit1 = AddField(grid, 0, "Name", "Edit1", "The feat's name");
    // The hint is the rulebook's text, often several paragraphs: shown and kept whole.
    auto* hint = new QPlainTextEdit(page);
    hint->setObjectName("Edit6");
    // Tab moves on to the next field instead of putting a tab character into the text.
    hint->setTabChangesFocus(true);
    SetHint(hint, "What the feat does, as a player reads it when choosing feats");
    // Keeps the label beside the first line of the text, since this row grows with the window.
    grid->setAlignment(AddLabel(grid, 1, 0, "Hint:", hint), Qt::AlignTop);
    grid->addWidget(hint, 1, 1);
    auto* repeatable = new QCheckBox("Can be selected more than once (With the same parameters)", page);
    repeatable->setObjectName("CheckBox1");
    SetHint(repeatable, "A character may take the feat again with a parameter he already has");
    grid->addWidget(repeatable, 2, 0, 1, 2);
    grid->setRowStretch(1, 1);
    FBinding->Bind(FEdit1, "Edit1");
    FBinding->Bind(hint, "Edit6");
    FBinding->Bind(repeatable, "CheckBox1");
    return page;
}

QWidget* TFeatEditor::BuildParametersPage() {
    auto* page = new QWidget(FPageControl1);
    auto* grid = new QGridLayout(page);
    // TextList sets FListBox1, which is null before the call, so the label and the grid can use
    // the list only afterwards.
    QVBoxLayout* listButtons =
        TextList(FListBox1, FObject.Parameters,
                 "The parameters a character chooses from; double-click one to change it", "Add a parameter",
                 "Remove the selected parameter");
    AddLabel(grid, 0, 0, "Fixed Parameters", FListBox1);
    grid->addWidget(FListBox1, 1, 0);
    grid->addLayout(listButtons, 1, 1);

    auto* sources = new QGroupBox("Dynamic parameter source:", page);
    auto* sourceColumn = new QVBoxLayout(sources);
    // The boxes are in no button group, so several sources can be ticked at once.
    for (const TSourceBox& source : SourceBoxes) {
        auto* box = new QCheckBox(source.Caption, sources);
        box->setObjectName(source.Name);
        SetHint(box, source.Hint);
        sourceColumn->addWidget(box);
        FBinding->Bind(box, source.Name);
    }
    // Spans rows 0 and 1, so the group stands beside both the list's label and the list.
    grid->addWidget(sources, 0, 2, 2, 1, Qt::AlignTop);

    // The label stands above its field, which takes the page's width.
    auto* feat = new QLineEdit(page);
    feat->setObjectName("Edit2");
    SetHint(feat, "A feat whose chosen parameters become this feat's parameters");
    AddLabel(grid, 2, 0, "Aquire parameters from feat:", feat);
    grid->addWidget(feat, 3, 0, 1, 3);
    auto* explanation = new QLabel(
        "(Dynamically builds a list of parameters based on chosen feats. For example, when you enter "
        "'Weapon Focus', and a character has 'Weapon Focus: Dagger' and 'Weapon Focus: Unarmed' the list "
        "will "
        "contain both 'Dagger' and 'Unarmed'.)",
        page);
    explanation->setWordWrap(true);
    grid->addWidget(explanation, 4, 0, 1, 3);
    // The list's row takes the spare height; the feat field and its explanation keep their own.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    FBinding->Bind(feat, "Edit2");
    return page;
}

void TFeatEditor::Edit(QWidget* owner, TBaseFeat& feat) {
    // The editor lives only for this call and works on the caller's feat by reference.
    TFeatEditor editor(owner, feat);
    editor.Run(owner, TStoreOn::Close);
}
