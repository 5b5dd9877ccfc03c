// The affect editor's list pages (Skills, Feats, Languages, Weapons) and its Class Abilities page.
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "campaign/World.h"
#include "campaign/editor/AffectEditor.h"
#include "campaign/editor/ListChoices.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/dialogs/Group.h"
#include "gui/dialogs/ParameterSelect.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/ClassAbilityEditor.h"
#include "gui/editor/EditedCampaign.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/RowAnnotation.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Languages.h"
#include "model/Skills.h"
#include "model/Weapons.h"

namespace {
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// The entries at `rows` of a list, in row order.
template <class T> std::vector<T*> At(const std::vector<T*>& entries, const std::vector<size_t>& rows) {
    std::vector<T*> chosen;
    // The index is not checked, so the rows must come from a choice among these same entries, in
    // the same order.
    for (size_t row : rows)
        chosen.push_back(entries[row]);
    return chosen;
}
// Copies the pointers, so that a choice can be resolved to entries before the list itself is
// changed.
template <class T> std::vector<T*> Entries(const TPrimalDNDList<T>& list) {
    return {list.begin(), list.end()};
}

// The name set here is what ShowPage, SetRestricted and SetObject look for; renaming a page means
// changing them too.
QWidget* Page(QWidget* parent, const char* name) {
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    return page;
}
} // namespace

// Takes three rows of the grid in the given column: caption, box, buttons. The buttons are not
// connected here; ObjectList and WireSkills do that, each in its own way.
TAffectEditor::TListBlock TAffectEditor::ListBlock(QWidget* parent, QGridLayout* grid, int column,
                                                   const TListControls& controls) {
    auto* box = new TDNDListBox(parent);
    box->setObjectName(controls.Name);
    // Numbers and arrows are off unless a caller turns them on, as WireSkills does.
    box->SetShowNumberColumn(false);
    box->SetShowButtons(false);
    SetHint(box, controls.Hint);
    TListBlock block{box, Button(parent, controls.AddButton, "&Add"),
                     Button(parent, controls.RemoveButton, "&Remove")};
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(block.Add);
    buttons->addWidget(block.Remove);
    buttons->addStretch();
    grid->addLayout(Caption(parent, controls.Caption, box, controls.Name), 0, column);
    grid->addWidget(box, 1, column);
    grid->addLayout(buttons, 2, column);
    // The spare height goes to the box, not to the caption or the buttons.
    grid->setRowStretch(1, 1);
    return block;
}

// The two member pointers name the object's list and the campaign's list, so one body serves the
// feat, language and weapon lists. The handlers keep the member pointer, not a list, and look the
// list up in FObject on each run; this lets the window change to another object without connecting
// again.
template <class List, class CampaignList>
TAffectEditor::TListBlock TAffectEditor::ObjectList(QWidget* parent, QGridLayout* grid, int column,
                                                    const TListControls& controls, List TAffected::*member,
                                                    CampaignList TWorld::*campaign) {
    const TListBlock block = ListBlock(parent, grid, column, controls);
    TDNDListBox* box = block.Box;
    // Runs on each SetObject. The box gets the address of the object's own list, so the object
    // must live as long as the box shows it.
    FAttach.push_back([this, box, member] { box->SetList(&(FObject->*member)); });
    connect(block.Add, &QPushButton::clicked, this, [this, box, member, campaign] {
        TWorld* world = EditedCampaign();
        if (!FObject || !world) return;
        List& list = FObject->*member;
        // Worked out anew on each click, because both the campaign and the list may have changed
        // since the last one.
        const auto offered = AddCandidates(world->*campaign, list);
        // The picked rows are positions in the offered entries, which is why the names and At both
        // use that same vector. Without a result the list stays as it was.
        if (const auto rows = PickSeveral(this, ObjectNames(offered))) {
            AddEntries(list, At(offered, *rows));
            // The box already points at this list, so drawing it again is enough.
            box->Invalidate();
        }
    });
    connect(block.Remove, &QPushButton::clicked, this, [this, box, member] {
        if (!FObject) return;
        List& list = FObject->*member;
        if (const auto rows = PickSeveral(this, ObjectNames(list))) {
            // The rows are turned into entry pointers before anything is removed, so shifting
            // positions do no harm: rows 0 and 2 of A, B, C, D mean A and C, even once A is gone.
            RemoveEntries(list, At(Entries(list), *rows));
            box->Invalidate();
        }
    });
    return block;
}

// Does for skills what ObjectList does for the other lists. It is separate because Add offers
// TSkillChoice records with their own texts instead of entries of a campaign list, and because the
// ranks need the number column and the arrows.
void TAffectEditor::WireSkills(const TListBlock& block) {
    TDNDListBox* box = block.Box;
    box->SetShowNumberColumn(true);
    box->SetShowButtons(true);
    FAttach.push_back([this, box] { box->SetList(&FObject->Skills); });
    connect(block.Add, &QPushButton::clicked, this, [this, box] {
        TWorld* world = EditedCampaign();
        if (!FObject || !world) return;
        const std::vector<TSkillChoice> offered = AutomaticSkillCandidates(*world, FObject->Skills);
        std::vector<std::string> texts;
        // The texts keep the order of the offered choices, so a picked row is valid as an index
        // into both.
        for (const TSkillChoice& choice : offered)
            texts.push_back(choice.Text);
        if (const auto rows = PickSeveral(this, texts)) {
            std::vector<TSkillChoice> chosen;
            for (size_t row : *rows)
                chosen.push_back(offered[row]);
            AddAutomaticSkills(FObject->Skills, chosen);
            box->Invalidate();
        }
    });
    // Removing works on the object's own entries, so unlike Add it needs no campaign.
    connect(block.Remove, &QPushButton::clicked, this, [this, box] {
        if (!FObject) return;
        TSkillList& list = FObject->Skills;
        if (const auto rows = PickSeveral(this, ObjectNames(list))) {
            RemoveEntries(list, At(Entries(list), *rows));
            box->Invalidate();
        }
    });
}

// May only be used on a box that holds a feat list, because the callbacks cast the box's list to
// TBaseFeatList without a check.
void TAffectEditor::WireFeatNumbers(TDNDListBox* box, bool bonusFeats) {
    box->OnPaint = [bonusFeats](TDNDListBox* list, const QRect& rect, TPrimalDNDObject* item) {
        const auto* feats = static_cast<const TBaseFeatList*>(list->List());
        // The box may have no list yet, or be painting a row that has no entry.
        if (!feats || !item || list->PaintIndex() >= feats->Count()) return;
        // The last argument is true when the entry belongs to another resource group than the one
        // SetObject gave the box.
        PaintRowAnnotation(list, rect, FromAnsi(EntryValueLabel(*feats, list->PaintIndex(), bonusFeats)), 3,
                           item->Group != list->Group());
    };
    box->OnSelect = [this](TDNDListBox* list, TPrimalDNDObject*) {
        // The list and the index are remembered because popup() returns at once; SetGroupClick
        // runs later, when the menu entry is chosen, and has nothing else to tell it which feat
        // was meant.
        FGroupList = list;
        FGroupIndex = list->SelectedIndex();
        // At the mouse; from the keyboard, at the row.
        QPoint at = QCursor::pos();
        // The row position counts from the first visible entry: with entry 12 selected and entry
        // 10 at the top, it is row 2.
        if (!list->rect().contains(list->mapFromGlobal(at)))
            at = list->viewport()->mapToGlobal(list->RowRect(FGroupIndex - list->TopIndex()).center());
        FSetGroupMenu->popup(at);
    };
}

void TAffectEditor::SetGroupClick() {
    if (!FObject || !FGroupList) return;
    // The box hands out its list as const, but it is a list of the edited object, which this
    // window may change.
    auto* feats = const_cast<TBaseFeatList*>(static_cast<const TBaseFeatList*>(FGroupList->List()));
    // The index was stored when the menu was opened, so it is checked against the list as it is
    // now.
    if (!feats || FGroupIndex < 0 || FGroupIndex >= feats->Count()) return;
    // The field starts with the current number. The answer is passed on as text, and nothing
    // changes when none is given.
    if (const auto text = EditGroup(this, std::to_string(feats->GetEntryValue(FGroupIndex)))) {
        SetEntryValueText(*feats, FGroupIndex, *text);
        FGroupList->Invalidate();
    }
}

QWidget* TAffectEditor::BuildSkillsPage() {
    QWidget* page = Page(this, "Skills");
    auto* grid = new QGridLayout(page);
    WireSkills(ListBlock(page, grid, 0,
                         {"Automatic Skills", "FreeSkills", "Button18", "Button19",
                          "Skills and the ranks in them the character gets; set the ranks with the arrows"}));
    // The second column is empty but has the same stretch, so the list keeps to the left half of
    // the page.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* TAffectEditor::BuildFeatsPage() {
    QWidget* page = Page(this, "Feats");
    auto* grid = new QGridLayout(page);
    const auto feats = &TWorld::Feats;
    ObjectList(
        page, grid, 0,
        {"Selectable Feats", "SelectableFeats", "Button13", "Button14", "Feats the character may choose"},
        &TAffected::SelectableFeats, feats);
    // ObjectList connects the buttons first, then the box it returns gets its numbers. The flag
    // tells EntryValueLabel which kind of number to write: true for the bonus feats, false for the
    // automatic ones.
    WireFeatNumbers(
        ObjectList(page, grid, 1,
                   {"Selectable Bonus Feats", "BonusFeats", "Button3", "Button15",
                    "Bonus feats the character may choose; click one to set the class level it is "
                    "offered from"},
                   &TAffected::SelectableBonusFeats, feats)
            .Box,
        true);
    WireFeatNumbers(ObjectList(page, grid, 2,
                               {"Automatic Feats", "FreeFeats", "Button16", "Button17",
                                "Feats the character gets; click one to set its group"},
                               &TAffected::AutomaticFeats, feats)
                        .Box,
                    false);

    // One menu serves both numbered lists. It is created after they are wired, which works because
    // the callback reads the member only when an entry is selected.
    FSetGroupMenu = new QMenu(this);
    FSetGroupMenu->setObjectName("SetGroupMenu");
    QAction* setGroup = FSetGroupMenu->addAction("Set Group...");
    setGroup->setObjectName("SetGroup");
    connect(setGroup, &QAction::triggered, this, [this] { SetGroupClick(); });
    return page;
}

QWidget* TAffectEditor::BuildLanguagesPage() {
    QWidget* page = Page(this, "Languages");
    auto* grid = new QGridLayout(page);
    // Both lists on this page draw on the campaign's languages; they differ in the member of the
    // object they fill.
    ObjectList(
        page, grid, 0,
        {"Automatic Languages", "FreeLanguages", "Button11", "Button12", "Languages the character speaks"},
        &TAffected::AutomaticLanguages, &TWorld::Languages);
    ObjectList(page, grid, 1,
               {"Selectable Languages", "BonusLanguages", "Button9", "Button10",
                "Languages the character may learn"},
               &TAffected::SelectableLanguages, &TWorld::Languages);
    return page;
}

QWidget* TAffectEditor::BuildWeaponsPage() {
    QWidget* page = Page(this, "Weapons");
    auto* grid = new QGridLayout(page);
    // The blocks are kept because the buttons further down redraw these two boxes.
    const TListBlock automatic = ObjectList(page, grid, 0,
                                            {"Automatic Weapons", "FreeWeapons", "Button20", "Button21",
                                             "Weapons the character is proficient with"},
                                            &TAffected::AutomaticWeapons, &TWorld::Weapons);
    const TListBlock trainable = ObjectList(page, grid, 1,
                                            {"Trainable Weapons", "SelectableWeapons", "Button22", "Button23",
                                             "Weapons the character may become proficient with"},
                                            &TAffected::TrainableWeapons, &TWorld::Weapons);
    auto* groups = new QHBoxLayout;
    const char* names[3] = {"Button5", "Button6", "Button7"};
    const char* captions[3] = {"Add Simple", "Add Martial", "Add Exotic"};
    // The loop index is also the weapon group passed to AddWeaponsByGroup, so the order of the
    // captions must match the group numbers: 0 simple, 1 martial, 2 exotic.
    for (int group = 0; group < 3; ++group) {
        QPushButton* button = Button(page, names[group], captions[group]);
        // Cuts off "Add " and lowers the rest: "Add Simple" gives "Adds every simple weapon to the
        // automatic weapons".
        SetHint(button, QString("Adds every %1 weapon to the automatic weapons")
                            .arg(QString(captions[group]).mid(4).toLower()));
        groups->addWidget(button);
        // The box pointer is captured by value, since the block is a local that is gone by the
        // time of the click.
        connect(button, &QPushButton::clicked, this, [this, group, box = automatic.Box] {
            TWorld* world = EditedCampaign();
            if (!FObject || !world) return;
            AddWeaponsByGroup(*world, FObject->AutomaticWeapons, group);
            box->Invalidate();
        });
    }
    groups->addStretch();
    QPushButton* inverted = Button(page, "Button8", "Build inverted 'Free Weapons' list");
    SetHint(inverted, "The trainable weapons become every weapon that is not automatic");
    // Works on the whole object, because the new trainable list depends on the automatic one. Only
    // the trainable box is drawn again.
    connect(inverted, &QPushButton::clicked, this, [this, box = trainable.Box] {
        TWorld* world = EditedCampaign();
        if (!FObject || !world) return;
        BuildInvertedWeapons(*world, *FObject);
        box->Invalidate();
    });
    groups->addWidget(inverted);
    // Row 3 is the first one below the three that ListBlock fills, and the buttons span both
    // lists.
    grid->addLayout(groups, 3, 0, 1, 2);
    return page;
}

// ---- Class Abilities (class levels only)

QWidget* TAffectEditor::BuildClassAbilitiesPage() {
    QWidget* page = Page(this, "ClassAbilities");
    FListView1 = new QTreeWidget(page);
    FListView1->setObjectName("ListView1");
    FListView1->setHeaderLabels({"Class Ability", "Ability Group", "Optional"});
    FListView1->setColumnWidth(0, 295);
    FListView1->setColumnWidth(1, 100);
    FListView1->setColumnWidth(2, 100);
    FListView1->setRootIsDecorated(false);
    FListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    FListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    FListView1->setAllColumnsShowFocus(true);
    SetHint(FListView1, "The class abilities a character gains at this level; double-click one to edit it");
    auto* menu = new QMenu(FListView1);
    menu->setObjectName("PopupMenu1");
    QAction* add = menu->addAction("&Add");
    menu->addSeparator();
    QAction* remove = menu->addAction("&Delete");
    FListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view the signal gives the position within the viewport, so the viewport has
    // to map it to the screen.
    connect(FListView1, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& at) { menu->popup(FListView1->viewport()->mapToGlobal(at)); });
    connect(add, &QAction::triggered, this, [this] { AddClassAbilityClick(); });
    connect(remove, &QAction::triggered, this, [this] { RemoveClassAbilityClick(); });
    // Activation covers the keyboard as well as the mouse; which click counts depends on the
    // platform's style.
    connect(FListView1, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* row) { EditClassAbility(row); });

    QPushButton* addButton = Button(page, "Button4", "&Add");
    QPushButton* removeButton = Button(page, "Button24", "&Remove");
    connect(addButton, &QPushButton::clicked, this, [this] { AddClassAbilityClick(); });
    connect(removeButton, &QPushButton::clicked, this, [this] { RemoveClassAbilityClick(); });
    auto* label = new QLabel("Class abilities gained at this level:", page);
    label->setBuddy(FListView1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    buttons->addStretch();
    auto* column = new QVBoxLayout(page);
    column->addWidget(label);
    column->addWidget(FListView1, 1);
    column->addLayout(buttons);
    return page;
}

// Used both for a new row and to refresh one after editing.
void TAffectEditor::ShowAbilityRow(QTreeWidgetItem* row, const TClassAbility& ability) {
    const TClassAbilityRow texts = ClassAbilityRow(ability);
    row->setText(0, FromAnsi(texts.Name));
    row->setText(1, FromAnsi(texts.Group));
    row->setText(2, FromAnsi(texts.Optional));
    // The row keeps the address of the ability, not a copy. It is valid only as long as the level
    // holds that ability, so a row must go when its ability does.
    row->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(&ability)));
}

void TAffectEditor::FillClassAbilities() {
    // Cleared before the test, so that rows of an earlier object, whose addresses may no longer be
    // valid, never stay behind.
    FListView1->clear();
    // Gives null for no object as well as for one that is not a class level; the list then stays
    // empty.
    auto* level = dynamic_cast<TLevel*>(FObject);
    if (!level) return;
    for (TClassAbility* ability : level->ClassAbilities)
        ShowAbilityRow(new QTreeWidgetItem(FListView1), *ability);
}

void TAffectEditor::AddClassAbilityClick() {
    auto* level = dynamic_cast<TLevel*>(FObject);
    if (!level) return;
    // The ability joins the level before its editor opens, and it stays there however that editor
    // is closed.
    TClassAbility* ability = AddClassAbility(*level);
    auto* row = new QTreeWidgetItem(FListView1);
    ShowAbilityRow(row, *ability);
    FListView1->setCurrentItem(row);
    EditClassAbility(row);
}

void TAffectEditor::EditClassAbility(QTreeWidgetItem* row) {
    // Without a SetClassLevel since the last SetObject there is no class to pass on, so the editor
    // does not open.
    if (!row || !FClass) return;
    auto* ability = reinterpret_cast<TClassAbility*>(row->data(0, Qt::UserRole).value<quintptr>());
    TClassAbilityEditor::Edit(this, *ability, *FClass, FLevelNumber);
    // The texts were copied into the row, so they are read again after the edit.
    ShowAbilityRow(row, *ability);
}

void TAffectEditor::RemoveClassAbilityClick() {
    auto* level = dynamic_cast<TLevel*>(FObject);
    QTreeWidgetItem* row = FListView1->currentItem();
    // A tree can have a current row that is not selected; requiring both keeps Remove from
    // deleting a row the user does not see marked.
    if (!level || !row || !row->isSelected()) return;
    // The address is read while the row still exists. The ability then leaves the level, and
    // deleting the item takes the row out of the tree.
    auto* ability = reinterpret_cast<TClassAbility*>(row->data(0, Qt::UserRole).value<quintptr>());
    RemoveClassAbility(*level, *ability);
    delete row;
}
