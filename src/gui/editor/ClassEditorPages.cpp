// The class editor's "Level Advancement", "Skills" and "Prestige Only" pages.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "campaign/World.h"
#include "campaign/editor/ListChoices.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/dialogs/ParameterSelect.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/ClassEditor.h"
#include "gui/editor/ClassToolWindow.h"
#include "gui/editor/FormBinding.h"
#include "gui/widgets/DNDListBox.h"
#include "model/Classes.h"
#include "model/Skills.h"

namespace {
// One column of the level table. Width is a lower bound in pixels, which FillProgressionTable
// widens when the texts need more.
struct TColumn {
    const char* Caption;
    int Width;
};
// The order is that of the texts FillProgressionTable puts in each row, and its width loop uses
// the same index, so a column added or moved here needs the same change there.
constexpr TColumn ProgressionColumns[] = {{"Lvl", 35}, {"BAB", 100}, {"Fort", 37},
                                          {"Ref", 37}, {"Will", 37}, {"Special", 280}};

struct TQuickReference {
    const char* Keyword;
    const char* Meaning;
};
constexpr TQuickReference QuickReference[] = {
    {"special <text>", "Display text in a message box."},
    {"arcane <#>", "Require level #+ arcane spells"},
    {"divine <#>", "Require level #+ divine spells"},
    {"druid <#>", "Require level #+ druid divine spells"},
    {"sneak <#>", "Require at least #d6 sneak attack"},
    {"spell <text>", "Requires spell in reportiore"},
    {"rage", "Must have the ability to rage"},
    {"favored", "Must have a 'favored enemy'"},
};

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    SetHint(button, hint);
    return button;
}

// A skill list shown by name only.
TDNDListBox* SkillBox(QWidget* parent, const char* name, const QString& hint) {
    // The box only displays: entries change through AddSkills and RemoveSkills, which edit the
    // class's list and then redraw the box.
    auto* box = new TDNDListBox(parent);
    box->setObjectName(name);
    box->SetShowNumberColumn(false);
    box->SetShowButtons(false);
    SetHint(box, hint);
    return box;
}

// The skills of `offered` picked in the dialog, in its order; none when it was cancelled.
std::vector<TBaseSkill*> PickSkills(QWidget* owner, const std::vector<TBaseSkill*>& offered) {
    // Names are collected in the order of `offered`, so a row the dialog returns is also an index
    // into `offered`: rows 0 and 2 give its first and third skill. Going by row rather than by
    // name keeps two skills of the same name apart.
    std::vector<std::string> names;
    for (const TBaseSkill* skill : offered)
        names.push_back(skill->GetName());
    std::vector<TBaseSkill*> picked;
    if (const auto rows = PickSeveral(owner, names))
        for (size_t row : *rows)
            picked.push_back(offered[row]);
    return picked;
}
} // namespace

// Builds the page's widgets but no rows; those come from FillProgressionTable, which needs
// FProgressionTable to exist.
QWidget* TClassEditor::BuildLevelPage() {
    auto* page = new QWidget(this);
    page->setObjectName("LevelAdvancement");
    FProgressionTable = new QTreeWidget(page);
    FProgressionTable->setObjectName("ProgressionTable");
    FProgressionTable->setRootIsDecorated(false);
    FProgressionTable->setUniformRowHeights(true);
    FProgressionTable->setAllColumnsShowFocus(true);
    FProgressionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FProgressionTable->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList captions;
    for (const TColumn& column : ProgressionColumns)
        captions << column.Caption;
    FProgressionTable->setHeaderLabels(captions);
    FProgressionTable->header()->setStretchLastSection(true);
    SetHint(FProgressionTable, "Double click a level (or press Enter on it) to edit what it adds");
    auto* text =
        new QLabel("Doubleclick a level to edit its affects. These affects are added when the character "
                   "gains that level. Use quickset to enter values into a progression table .",
                   page);
    text->setWordWrap(true);
    auto* button3 =
        Button(page, "Button3", "&Quickset BAB, Saves, and Spells...",
               "Enter the attack bonuses, saves, spells and skill points of all levels as totals");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(FProgressionTable, 1);
    layout->addWidget(text);
    layout->addWidget(button3, 0, Qt::AlignLeft);
    // A double click, or Enter on a row.
    connect(FProgressionTable, &QTreeWidget::itemActivated, this, &TClassEditor::ProgressionTableDblClick);
    connect(button3, &QPushButton::clicked, this, &TClassEditor::Button3Click);
    return page;
}

void TClassEditor::FillProgressionTable() {
    // clear() deletes the items, so the current row is remembered by its index and not by its
    // pointer. With no current row the index is -1 and nothing is selected afterwards.
    const int selected = FProgressionTable->indexOfTopLevelItem(FProgressionTable->currentItem());
    FProgressionTable->clear();
    QList<QTreeWidgetItem*> items;
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no arguments.
    for (const TProgressionRow& row : ::FillProgressionTable(*FClass))
        items << new QTreeWidgetItem(QStringList{FromAnsi(row.Lvl), FromAnsi(row.BAB), FromAnsi(row.Fort),
                                                 FromAnsi(row.Ref), FromAnsi(row.Will),
                                                 FromAnsi(row.Special)});
    FProgressionTable->addTopLevelItems(items);
    // The given widths, or what the texts need under a larger font.
    for (int c = 0; c + 1 < FProgressionTable->columnCount(); ++c) {
        // The last column is left out because it stretches over the remaining width. For "Lvl", a
        // text needing 20 pixels leaves the column at 35, while one needing 48 widens it to 48.
        FProgressionTable->resizeColumnToContents(c);
        FProgressionTable->setColumnWidth(
            c, std::max(ProgressionColumns[c].Width, FProgressionTable->columnWidth(c)));
    }
    if (selected >= 0) FProgressionTable->setCurrentItem(FProgressionTable->topLevelItem(selected));
}

void TClassEditor::ProgressionTableDblClick() {
    const int row = FProgressionTable->indexOfTopLevelItem(FProgressionTable->currentItem());
    if (row < 0) return;
    // What was typed on "General" is kept, not thrown away by the reload.
    StoreToObject();
    // Rows are in level order from level 1, so row 0 is level 1 and row 4 is level 5. The reload
    // afterwards runs however the editor was closed, which is why the typed values had to be
    // stored first.
    TAffectEditor::EditClassLevel(this, *FClass, row + 1);
    LoadFromObject();
}

void TClassEditor::Button3Click() {
    // The window writes its grids into the class on every close, so the table is refilled without
    // asking how it was closed.
    TClassToolWindow::Edit(this, *FClass);
    FillProgressionTable();
}

// The two lists sit side by side in a grid of four columns, each over its own pair of buttons. The
// buttons change the class's lists at once, not through the form binding.
QWidget* TClassEditor::BuildSkillsPage() {
    auto* page = new QWidget(this);
    page->setObjectName("Skills");
    FMainSkills = SkillBox(page, "MainSkills", "Skills a character of this class buys as class skills");
    FCrossClassSkills = SkillBox(page, "CrossClassSkills",
                                 "Skills a character of this class buys only as cross-class skills");
    auto* button18 = Button(page, "Button18", "&Add", "Add campaign skills to the class skills");
    auto* button19 = Button(page, "Button19", "&Remove", "Remove skills from the class skills");
    auto* button7 = Button(page, "Button7", "&Add", "Add campaign skills to the cross-class skills");
    auto* button8 = Button(page, "Button8", "&Remove", "Remove skills from the cross-class skills");
    auto* button6 = Button(page, "Button6", "Mirror inverted Class Skills",
                           "Make every campaign skill that is no class skill a cross-class skill");
    auto* layout = new QGridLayout(page);
    auto* classLabel = new QLabel("Class Skills", page);
    classLabel->setBuddy(FMainSkills);
    auto* crossLabel = new QLabel("Cross Class Skills", page);
    crossLabel->setBuddy(FCrossClassSkills);
    layout->addWidget(classLabel, 0, 0, 1, 2);
    layout->addWidget(crossLabel, 0, 2, 1, 2);
    layout->addWidget(FMainSkills, 1, 0, 1, 2);
    layout->addWidget(FCrossClassSkills, 1, 2, 1, 2);
    layout->addWidget(button18, 2, 0);
    layout->addWidget(button19, 2, 1);
    layout->addWidget(button7, 2, 2);
    layout->addWidget(button8, 2, 3);
    layout->addWidget(button6, 3, 2, 1, 2);
    layout->setRowStretch(1, 1);
    // The lambdas capture `this` and read FClass at the click, so they act on the class being
    // edited then, not on the one set when the page was built.
    connect(button18, &QPushButton::clicked, this, [this] { AddSkills(FClass->ClassSkills, FMainSkills); });
    connect(button19, &QPushButton::clicked, this,
            [this] { RemoveSkills(FClass->ClassSkills, FMainSkills); });
    connect(button7, &QPushButton::clicked, this,
            [this] { AddSkills(FClass->CrossClassSkills, FCrossClassSkills); });
    connect(button8, &QPushButton::clicked, this,
            [this] { RemoveSkills(FClass->CrossClassSkills, FCrossClassSkills); });
    connect(button6, &QPushButton::clicked, this, &TClassEditor::Button6Click);
    return page;
}

void TClassEditor::AddSkills(TBaseSkillList& list, TDNDListBox* box) {
    // Works from the inside out: the candidates come from the campaign's skills and the present
    // list, the dialog narrows them to the picked ones, and those go into the class's own list,
    // which `list` refers to.
    AddEntries(list, PickSkills(this, AddCandidates(FWorld.Skills, list)));
    box->Invalidate();
}

void TClassEditor::RemoveSkills(TBaseSkillList& list, TDNDListBox* box) {
    // The dialog gets a copy of the list, so the picked pointers come from a vector that stays as
    // it is while RemoveEntries changes the list itself.
    RemoveEntries(list, PickSkills(this, std::vector<TBaseSkill*>(list.begin(), list.end())));
    box->Invalidate();
}

void TClassEditor::Button6Click() {
    MirrorInvertedClassSkills(FWorld, *FClass);
    FCrossClassSkills->Invalidate();
}

QWidget* TClassEditor::BuildPrestigePage() {
    auto* page = new QWidget(this);
    page->setObjectName("PrestigeOnly");
    FComboBox2 = new QComboBox(page);
    FComboBox2->setObjectName("ComboBox2");
    FComboBox2->addItems({"No", "Arcane", "Divine", "Any"});
    SetHint(FComboBox2, "What another class of the character must cast before it may take this class");
    FBinding->Bind(FComboBox2, "ComboBox2");
    auto* casting = new QHBoxLayout;
    auto* castingLabel = new QLabel("&Parent class must be able to cast", page);
    castingLabel->setBuddy(FComboBox2);
    casting->addWidget(castingLabel);
    casting->addWidget(FComboBox2);
    casting->addWidget(new QLabel("Spells.", page));
    casting->addStretch();

    // Not bound to the form: ShowAllowedRaces fills it from FAllowedRaces, and the Add and Remove
    // handlers store the joined names under "ListBox1" themselves.
    FListBox1 = new QListWidget(page);
    FListBox1->setObjectName("ListBox1");
    SetHint(FListBox1, "Only characters of these races may take the class; none listed: any race");
    auto* button9 = Button(page, "Button9", "&Add", "Add campaign races to the list");
    auto* button10 = Button(page, "Button10", "&Remove", "Remove races from the list");
    auto* racesLabel = new QLabel("&Limit to races", page);
    racesLabel->setBuddy(FListBox1);
    auto* raceButtons = new QHBoxLayout;
    raceButtons->addWidget(button9);
    raceButtons->addWidget(button10);
    raceButtons->addStretch();

    FMemo1 = new QPlainTextEdit(page);
    FMemo1->setObjectName("Memo1");
    // Each requirement is a line of its own, so wrapping would make one long requirement look like
    // two.
    FMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    FMemo1->setTabChangesFocus(true);
    SetHint(FMemo1, "The requirements a character must meet to take the class, one per line");
    FBinding->Bind(FMemo1, "Memo1");
    auto* scriptLabel = new QLabel("Prestige &Script:", page);
    scriptLabel->setBuddy(FMemo1);

    auto* reference = new QFrame(page);
    reference->setObjectName("QuickReference");
    reference->setFrameShape(QFrame::StyledPanel);
    auto* referenceGrid = new QGridLayout(reference);
    referenceGrid->addWidget(new QLabel("Prestige Script - Quick Reference:", reference), 0, 0, 1, 2);
    // Row 0 holds the heading, so the entries start at 1. After the eight entries `row` is 9, an
    // empty row that takes the stretch below and so keeps the entries together at the top.
    int row = 1;
    for (const TQuickReference& entry : QuickReference) {
        referenceGrid->addWidget(new QLabel(entry.Keyword, reference), row, 0);
        referenceGrid->addWidget(new QLabel(QString("-  ") + entry.Meaning, reference), row, 1);
        ++row;
    }
    referenceGrid->setColumnStretch(1, 1);
    referenceGrid->setRowStretch(row, 1);

    auto* races = new QVBoxLayout;
    races->addWidget(racesLabel);
    races->addWidget(FListBox1, 1);
    races->addLayout(raceButtons);
    auto* script = new QVBoxLayout;
    script->addWidget(scriptLabel);
    script->addWidget(FMemo1, 1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(races, 1);
    lists->addLayout(script, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(casting);
    layout->addLayout(lists, 1);
    layout->addWidget(reference);

    connect(button9, &QPushButton::clicked, this, &TClassEditor::Button9Click);
    connect(button10, &QPushButton::clicked, this, &TClassEditor::Button10Click);
    return page;
}

void TClassEditor::ShowAllowedRaces(const std::vector<std::string>& races) {
    // Keeps the names beside the list box, so that row n of the box is FAllowedRaces[n]. It only
    // shows them; storing them in the form is left to Button9Click and Button10Click.
    FAllowedRaces = races;
    FListBox1->clear();
    for (const std::string& race : races)
        FListBox1->addItem(FromAnsi(race));
}

void TClassEditor::Button9Click() {
    const std::vector<std::string> offered = AllowedRaceCandidates(FWorld, FAllowedRaces);
    const auto rows = PickSeveral(this, offered);
    if (!rows) return;
    // The names are gathered in a copy, the picked ones after those already listed. A name that is
    // already there is skipped, so one offered twice and picked twice is added once.
    std::vector<std::string> races = FAllowedRaces;
    for (size_t row : *rows)
        if (std::find(races.begin(), races.end(), offered[row]) == races.end()) races.push_back(offered[row]);
    ShowAllowedRaces(races);
    // ShowAllowedRaces changes only the member and the box; the form gets the joined text here, or
    // the change would not reach it.
    FForm.SetText("ListBox1", JoinAllowedRaces(races));
}

void TClassEditor::Button10Click() {
    const auto rows = PickSeveral(this, FAllowedRaces);
    if (!rows) return;
    std::vector<std::string> races = FAllowedRaces;
    // Erases from the highest row down, relying on the rows being in ascending order, so that the
    // lower ones stay right. From {A, B, C, D} rows 1 and 3 leave {A, C}; going upwards, erasing B
    // would shift D to row 2, and row 3 would lie past the end.
    for (auto row = rows->rbegin(); row != rows->rend(); ++row)
        races.erase(races.begin() + static_cast<std::ptrdiff_t>(*row));
    ShowAllowedRaces(races);
    FForm.SetText("ListBox1", JoinAllowedRaces(races));
}
