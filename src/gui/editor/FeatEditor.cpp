#include "gui/editor/FeatEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "campaign/editor/ListChoices.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/common/ModalRun.h"
#include "gui/dialogs/ParameterEditor.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/FormBinding.h"
#include "model/Feats.h"

namespace {
// The option boxes of the "Parameters" page after "World Skills", in bit order.
struct TSourceBox {
    const char* Name;
    const char* Caption;
};
constexpr TSourceBox SourceBoxes[] = {
    {"CheckBox2", "World Skills"},          {"CheckBox3", "Class-Simple Weapons"},
    {"CheckBox4", "Class-Martial Weapons"}, {"CheckBox5", "Class-Exotic Weapons"},
    {"CheckBox6", "Weapon Proficiencies"},
};

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}
} // namespace

TFeatEditor::TFeatEditor(QWidget* owner, TBaseFeat& feat)
    : TObjectEditorWindow(owner, "FeatEditor"), FFeat(feat) {
    UseForm(FForm);
    BuildUi();
    FForm.Load(feat);
    LoadControls();
    FillParameters(-1);
    SetObjectCaption(feat.GetName());
    FPageControl1->setCurrentIndex(0);
    FEdit1->setFocus();
}

void TFeatEditor::BuildUi() {
    FPageControl1 = new QTabWidget(this);
    FPageControl1->setObjectName("PageControl1");
    FPageControl1->addTab(BuildGeneralPage(), "General");
    FPageControl1->addTab(BuildParametersPage(), "Parameters");

    QPushButton* affects =
        MakeAffectsButton([this] { TAffectEditor::Edit(this, FFeat, "Feat Affect Editor - Vessmark 3.5e"); });
    SetHint(affects, "What the feat gives a character, and what it requires");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(affects);
    buttons->addStretch();
    buttons->addWidget(MakeOkButton());

    auto* column = new QVBoxLayout(this);
    column->addWidget(FPageControl1);
    column->addLayout(buttons);
    setMinimumSize(480, 400);
}

QWidget* TFeatEditor::BuildGeneralPage() {
    auto* page = new QWidget(FPageControl1);
    auto* grid = new QGridLayout(page);
    FEdit1 = new QLineEdit(page);
    FEdit1->setObjectName("Edit1");
    auto* nameLabel = new QLabel("Name", page);
    nameLabel->setBuddy(FEdit1);
    // The hint is the rulebook's text, often several lines long: shown and kept whole.
    FEdit6 = new QPlainTextEdit(page);
    FEdit6->setObjectName("Edit6");
    FEdit6->setTabChangesFocus(true);
    SetHint(FEdit6, "What the feat does, as the player reads it when choosing feats");
    auto* hintLabel = new QLabel("Hint:", page);
    hintLabel->setBuddy(FEdit6);
    auto* repeatable = new QCheckBox("Can be selected more than once (With the same parameters)", page);
    repeatable->setObjectName("CheckBox1");
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(FEdit1, 0, 1);
    grid->addWidget(hintLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(FEdit6, 1, 1);
    grid->addWidget(repeatable, 2, 0, 1, 2);
    grid->setRowStretch(1, 1);
    Binding().Bind(FEdit1, "Edit1");
    Binding().Bind(FEdit6, "Edit6");
    Binding().Bind(repeatable, "CheckBox1");
    return page;
}

QWidget* TFeatEditor::BuildParametersPage() {
    auto* page = new QWidget(FPageControl1);
    FListBox1 = new QListWidget(page);
    FListBox1->setObjectName("ListBox1");
    SetHint(FListBox1, "The parameters a character chooses from; double-click one to change it");
    auto* listLabel = new QLabel("Fixed Parameters", page);
    listLabel->setBuddy(FListBox1);
    QPushButton* add = MakeButton(page, "Button4", "&Add");
    QPushButton* remove = MakeButton(page, "Button3", "&Remove");
    auto* addAction = new QAction("&Add", FListBox1);
    addAction->setObjectName("Add1");
    auto* separator = new QAction(FListBox1);
    separator->setSeparator(true);
    auto* deleteAction = new QAction("&Delete", FListBox1);
    deleteAction->setObjectName("Delete1");
    FListBox1->addActions({addAction, separator, deleteAction});
    FListBox1->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* sources = new QGroupBox("Dynamic parameter source:", page);
    auto* sourceColumn = new QVBoxLayout(sources);
    for (const TSourceBox& source : SourceBoxes) {
        auto* box = new QCheckBox(source.Caption, sources);
        box->setObjectName(source.Name);
        sourceColumn->addWidget(box);
        Binding().Bind(box, source.Name);
    }
    auto* edit2 = new QLineEdit(page);
    edit2->setObjectName("Edit2");
    auto* featLabel = new QLabel("Aquire parameters from feat:", page);
    featLabel->setBuddy(edit2);
    auto* explanation = new QLabel(
        "(Dynamically builds a list of parameters based on chosen feats. For example, when you enter "
        "'Weapon Focus', and a character has 'Weapon Focus: Dagger' and 'Weapon Focus: Unarmed' the list "
        "will "
        "contain both 'Dagger' and 'Unarmed'.)",
        page);
    explanation->setWordWrap(true);
    Binding().Bind(edit2, "Edit2");

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* grid = new QGridLayout(page);
    grid->addWidget(listLabel, 0, 0);
    grid->addWidget(FListBox1, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(sources, 0, 2, 2, 1, Qt::AlignTop);
    grid->addWidget(featLabel, 2, 0, 1, 3);
    grid->addWidget(edit2, 3, 0, 1, 3);
    grid->addWidget(explanation, 4, 0, 1, 3);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);

    connect(add, &QPushButton::clicked, this, &TFeatEditor::AddParameter);
    connect(addAction, &QAction::triggered, this, &TFeatEditor::AddParameter);
    connect(remove, &QPushButton::clicked, this, &TFeatEditor::RemoveParameter);
    connect(deleteAction, &QAction::triggered, this, &TFeatEditor::RemoveParameter);
    connect(FListBox1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { EditParameterAt(FListBox1->row(item)); });
    return page;
}

void TFeatEditor::FillParameters(int selected) {
    FListBox1->clear();
    for (const std::string& parameter : FFeat.Parameters)
        FListBox1->addItem(FromAnsi(parameter));
    FListBox1->setCurrentRow(selected);
}

void TFeatEditor::AddParameter() {
    const int row = AddTextEntry(FFeat.Parameters);
    FillParameters(row);
    EditParameterAt(row);
}

void TFeatEditor::EditParameterAt(int row) {
    if (row < 0 || static_cast<size_t>(row) >= FFeat.Parameters.size()) return;
    const std::string text = EditParameter(this, FFeat.Parameters[static_cast<size_t>(row)]);
    FillParameters(ReplaceTextEntry(FFeat.Parameters, row, text));
}

void TFeatEditor::RemoveParameter() {
    const QList<QListWidgetItem*> selected = FListBox1->selectedItems();
    if (selected.isEmpty()) return;
    DeleteTextEntry(FFeat.Parameters, FListBox1->row(selected.first()));
    FillParameters(-1);
}

void TFeatEditor::StoreToObject() { FForm.Store(FFeat); }

void TFeatEditor::Edit(QWidget* owner, TBaseFeat& feat) {
    TFeatEditor editor(owner, feat);
    RunModal(editor, owner);
}
