// The customize window: its pages, the lists and what their buttons and clicks do.
#include "gui/editor/Customize.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "campaign/World.h"
#include "gui/common/AnsiText.h"
#include "gui/common/CodePageGuard.h"
#include "gui/common/Hint.h"
#include "gui/common/IconList.h"
#include "gui/common/ModalRun.h"
#include "gui/editor/DeleteThing.h"
#include "gui/editor/EditedCampaign.h"
#include "gui/editor/EditorOpeners.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/ListFilter.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"

namespace {
const char* const Welcome =
    "Welcome to the DM's corner of Vessmark. Here you can customize vessmark for your campaign, by removing, "
    "changing or adding classes, races, skills, feats, spells, domains, languages, weapons and items.";
const char* const Distribute = "You can save your changes to a vessmark campaign file, and distribute it to "
                               "your players. Note that this "
                               "part of vessmark may be pretty illogical here and there. ;)";

// A file path that keeps its whole text but draws what does not fit as "/home/.../corerules.vw3".
class TPathLabel : public QLabel {
public:
    using QLabel::QLabel;
    // A width of 0 lets the layout make the label narrower than its path; otherwise a long path
    // would set the smallest width of the whole window.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    // Only the drawing is shortened: text() keeps the full path, which LoadFromWorld copies into
    // the tool tip. The middle is cut, so the start and the file name stay readable.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect room = contentsRect();
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width()));
    }
};

// Auto-default is off so that Enter in the dialog does not click whichever of these buttons has
// the focus; only the Ok button is made the default, in BuildUi.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QComboBox* MakeFilter(QWidget* parent, const char* name, const QStringList& entries) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(entries);
    return box;
}

} // namespace

// Only a reference to the world is kept, so it must outlive the window. BuildUi has to run first
// because LoadFromWorld writes into the widgets and lists it creates.
TCustomize::TCustomize(TWorld& world, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), FWorld(world) {
    BuildUi();
    // The filters start at "Weapons", "Any" and "No", on the "Campaign" page.
    FPageControl1->setCurrentIndex(0);
    LoadFromWorld();
}

// Members go before the QWidget base deletes its child widgets, so without this the Items list
// would still point at copies FItemView no longer has.
TCustomize::~TCustomize() {
    // The lists must not outlive what they show.
    for (TDNDListBox* list : FLists)
        list->SetList(nullptr);
}

void TCustomize::Run(QWidget* owner, TWorld& world, std::function<void()> campaignLoaded) {
    // The affect editors opened from here offer this campaign's objects, whoever opened the window.
    TEditedCampaignScope edited(world);
    // Declared after `edited`, so it is destroyed first and the campaign stays the edited one for
    // as long as the window exists.
    TCustomize window(world, owner);
    window.OnCampaignLoaded = std::move(campaignLoaded);
    RunModal(window, owner);
}

void TCustomize::BuildUi() {
    setObjectName("Customize");
    setWindowTitle("Customize Campaign - Vessmark 3.5e");

    FPageControl1 = new QTabWidget(this);
    FPageControl1->setObjectName("PageControl1");
    // Every page's tab in sight, as the rows of a multi-line tab strip would show them.
    FPageControl1->setUsesScrollButtons(false);
    FPageControl1->addTab(BuildCampaignPage(), "Campaign");
    for (const TEditorPage& page : EditorPages())
        FPageControl1->addTab(BuildListPage(page), page.Caption);

    auto* save = MakeButton(this, "Button2", "&Save Campaign...");
    SetHint(save, "Write the campaign to a campaign file for your players");
    auto* load = MakeButton(this, "Button3", "&Load Campaign...");
    SetHint(load, "Open another campaign file (the character being built starts anew)");
    auto* ok = MakeButton(this, "Button1", "&Ok");
    ok->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(save);
    bottom->addWidget(load);
    bottom->addStretch();
    bottom->addWidget(ok);

    auto* column = new QVBoxLayout(this);
    column->addWidget(BuildResourceStrip());
    column->addWidget(FPageControl1, 1);
    column->addLayout(bottom);
    setMinimumSize(640, 520);

    connect(save, &QPushButton::clicked, this, &TCustomize::Button2Click);
    connect(load, &QPushButton::clicked, this, &TCustomize::Button3Click);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* TCustomize::BuildResourceStrip() {
    auto* strip = new QWidget(this);
    FRGroupSelector = new QComboBox(strip);
    FRGroupSelector->setObjectName("RGroupSelector");
    FRGroupSelector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FRGroupSelector->setMinimumContentsLength(16);
    SetHint(FRGroupSelector, "The rulebook new objects belong to; objects of other rulebooks are greyed");
    FLabel9 = new QLabel("Resource Group:", strip);
    FLabel9->setObjectName("Label9");
    FLabel9->setBuddy(FRGroupSelector);
    FButton24 = MakeButton(strip, "Button24", "&Edit..");
    SetHint(FButton24, "Add, rename or delete a resource group");
    FLabel11 = new QLabel("Editing: ", strip);
    FLabel11->setObjectName("Label11");
    QFont bold = FLabel11->font();
    bold.setBold(true);
    FLabel11->setFont(bold);
    FLabel12 = new TPathLabel(strip);
    FLabel12->setObjectName("Label12");
    FLabel12->setTextFormat(Qt::PlainText);
    // The label's own width wish is ignored: it takes what the other widgets leave, and TPathLabel
    // shortens the path to fit.
    FLabel12->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    FMnuResourceGroup = new QMenu(this);
    FMnuResourceGroup->setObjectName("MnuResourceGroup");
    const std::pair<const char*, const char*> entries[] = {
        {"AddResourceGroup1", "&Add Resource Group"},
        {"EditResourceGroup1", "&Edit Resource Group"},
        {"DeleteResourceGroup1", "&Delete Resource Group"},
    };
    // Entry i runs handler i, so both arrays must be kept in the same order and of the same
    // length.
    void (TCustomize::*const handlers[])() = {&TCustomize::AddResourceGroup1Click,
                                              &TCustomize::EditResourceGroup1Click,
                                              &TCustomize::DeleteResourceGroup1Click};
    for (size_t i = 0; i < std::size(entries); ++i) {
        if (i > 0) FMnuResourceGroup->addSeparator();
        QAction* action = FMnuResourceGroup->addAction(entries[i].second);
        action->setObjectName(entries[i].first);
        connect(action, &QAction::triggered, this, handlers[i]);
    }

    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(FLabel9);
    row->addWidget(FRGroupSelector);
    row->addWidget(FButton24);
    row->addWidget(FLabel11);
    row->addWidget(FLabel12, 1);
    row->addStretch();

    // `activated` comes only from the user's choice, not from filling the box in code, which is
    // why LoadFromWorld calls RGroupSelectorChange itself.
    connect(FRGroupSelector, &QComboBox::activated, this, &TCustomize::RGroupSelectorChange);
    connect(FButton24, &QPushButton::clicked, this,
            [this] { FMnuResourceGroup->popup(FButton24->mapToGlobal(QPoint(0, FButton24->height()))); });
    return strip;
}

QWidget* TCustomize::BuildCampaignPage() {
    auto* page = new QWidget(FPageControl1);
    auto* welcome = new QFrame(page);
    welcome->setFrameShape(QFrame::StyledPanel);
    auto* texts = new QVBoxLayout(welcome);
    for (const char* text : {Welcome, Distribute}) {
        auto* label = new QLabel(text, welcome);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        texts->addWidget(label);
    }

    auto* fields = new QFormLayout;
    // The fields and what they copy into, at once, as they are typed.
    const struct {
        // A reference to the member pointer, so creating the line edit in the loop also sets
        // FEdit4, FEdit1 and the others, which LoadFromWorld uses.
        QLineEdit*& Field;
        const char* Name;
        const char* Label;
        // Says which text of the world the field edits. Each lambda keeps its own copy of this
        // pointer, since `rows` is gone once the page is built.
        std::string TWorld::*Member;
    } rows[] = {
        {FEdit4, "Edit4", "Campaign:", &TWorld::CampaignName},
        {FEdit1, "Edit1", "Author:", &TWorld::Author},
        {FEdit2, "Edit2", "Email:", &TWorld::Email},
        {FEdit3, "Edit3", "Url:", &TWorld::Url},
    };
    for (const auto& row : rows) {
        QLineEdit* field = row.Field = new QLineEdit(page);
        field->setObjectName(row.Name);
        GuardCodePage(field);
        auto* label = new QLabel(row.Label, page);
        label->setBuddy(field);
        fields->addRow(label, field);
        // `textEdited` is emitted for typing but not for setText, so showing a loaded campaign
        // does not write the fields back. Each keystroke goes straight into the world; there is no
        // separate step at Ok.
        connect(field, &QLineEdit::textEdited, this,
                [this, member = row.Member](const QString& text) { FWorld.*member = ToAnsi(text); });
    }

    auto* column = new QVBoxLayout(page);
    column->addWidget(welcome);
    column->addSpacing(8);
    column->addLayout(fields);
    column->addStretch();
    return page;
}

QWidget* TCustomize::BuildListPage(const TEditorPage& editorPage) {
    const TObjectKind kind = editorPage.Kind;
    auto* page = new QWidget(FPageControl1);
    auto* list = new TDNDListBox(page);
    list->setObjectName(editorPage.ListName);
    list->SetShowNumberColumn(false);
    list->SetShowButtons(false);
    if (kind == TObjectKind::Class || kind == TObjectKind::Item) {
        list->SetShowImages(true);
        list->SetImages(&ProgramIcons());
    }
    SetHint(list, "Click an entry to edit it");
    // Registered under its kind. The destructor and RepaintLists go over all of FLists without a
    // null check, so each slot needs a page in EditorPages().
    FLists[static_cast<size_t>(kind)] = list;
    auto* newButton = MakeButton(page, editorPage.NewButton, editorPage.NewCaption);
    auto* deleteButton = MakeButton(page, editorPage.DeleteButton, editorPage.DeleteCaption);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch();

    auto* column = new QVBoxLayout(page);
    if (kind == TObjectKind::Item) column->addWidget(BuildItemFilters());
    // The campaign's lists are long: the same filter as the wizard's lists.
    column->addWidget(TListFilter::Wrap(list), 1);
    column->addLayout(buttons);

    connect(newButton, &QPushButton::clicked, this, [this, kind] { NewClick(kind); });
    connect(deleteButton, &QPushButton::clicked, this, [this, kind] { DeleteClick(kind); });
    // The Items page shows copies, so its clicks need the way back to the campaign item; the rows
    // of the other pages are the campaign's objects themselves.
    if (kind == TObjectKind::Item)
        list->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) { ItemListBoxSelect(item); };
    else
        list->OnSelect = [this, kind](TDNDListBox*, TPrimalDNDObject* object) { ListSelect(kind, object); };
    return page;
}

QWidget* TCustomize::BuildItemFilters() {
    auto* filters = new QWidget(this);
    // Starts empty and is filled from the table of names. The position in the box is what
    // RefreshItemList hands to the filter, so the order of the names matters.
    FItemType = MakeFilter(filters, "ItemType", {});
    for (const char* type : ItemTypeNames)
        FItemType->addItem(type);
    FItemSize = MakeFilter(filters, "ItemSize", {});
    for (const char* size : ItemFilterSizes)
        FItemSize->addItem(size);
    FItemMagical = MakeFilter(filters, "ItemMagical", {ItemFilterMagical[0], ItemFilterMagical[1]});
    auto* row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto& [caption, box] :
         {std::pair{"Type", FItemType}, std::pair{"Size", FItemSize}, std::pair{"Magical", FItemMagical}}) {
        auto* label = new QLabel(caption, filters);
        label->setBuddy(box);
        row->addWidget(label);
        row->addWidget(box);
        // Connected after the boxes are filled: the first entry added moves the current index from
        // -1 to 0, and that would already refresh the list while the page is being built.
        connect(box, &QComboBox::currentIndexChanged, this, &TCustomize::ItemTypeChange);
    }
    row->addStretch();
    return filters;
}

// What FormCreate fills from the campaign, again after another campaign was loaded.
void TCustomize::LoadFromWorld() {
    FLabel12->setText(FromAnsi(FWorld.FileName));
    FLabel12->setToolTip(FLabel12->text());
    // Each list box shows its campaign list itself; the Items page shows the view's copies.
    for (const TEditorPage& page : EditorPages())
        if (page.Kind != TObjectKind::Item)
            WithCampaignList(FWorld, page.Kind,
                             [&](auto& campaignList) { List(page.Kind)->SetList(&campaignList); });
    FEdit4->setText(FromAnsi(FWorld.CampaignName));
    FEdit1->setText(FromAnsi(FWorld.Author));
    FEdit2->setText(FromAnsi(FWorld.Email));
    FEdit3->setText(FromAnsi(FWorld.Url));
    FillGroupSelector(FWorld.CurrentGroup);
    RGroupSelectorChange();
    // The Items box was left out of the loop above; this builds its copies and attaches them.
    RefreshItemList();
    RepaintLists();
}

void TCustomize::RepaintLists() {
    for (TDNDListBox* list : FLists)
        list->Invalidate();
}

void TCustomize::RefreshItemList() {
    TDNDListBox* list = List(TObjectKind::Item);
    // Detached first: Refresh replaces the copies, and the box must not hold on to the old ones
    // meanwhile.
    list->SetList(nullptr);
    // The type and size go in as row numbers of their boxes, the third as a flag: the starting
    // choice "Weapons", "Any" and "No" gives 0, 0 and false.
    FItemView.Filter = {FItemType->currentIndex(), FItemSize->currentIndex(),
                        FItemMagical->currentIndex() == 1};
    FItemView.Refresh(FWorld);
    list->SetList(&FItemView.Items());
}

void TCustomize::ItemTypeChange() { RefreshItemList(); }

void TCustomize::ListSelect(TObjectKind kind, TPrimalDNDObject* object) {
    // A null object or an editor that reports false leaves the list as it is. Otherwise a redraw
    // is enough, since the box shows the campaign's list itself.
    if (!object || !OpenObjectEditor(this, FWorld, *object)) return;
    List(kind)->Invalidate();
}

void TCustomize::ItemListBoxSelect(TPrimalDNDObject* clicked) {
    // The view's copies are never edited: the click edits the campaign item a copy stands for.
    TDNDItem* item = FItemView.Source(FWorld, static_cast<TDNDItem*>(clicked));
    if (!item || !OpenObjectEditor(this, FWorld, *item)) return;
    // A redraw would not do here: the row is a copy made before the edit, and the changed item may
    // no longer pass the filters.
    RefreshItemList();
}

void TCustomize::NewClick(TObjectKind kind) {
    // A new item is made with the view's filter, as RefreshItemList last set it from the boxes;
    // the other kinds need just the kind.
    TPrimalDNDObject* object =
        kind == TObjectKind::Item ? NewItem(FWorld, FItemView.Filter) : NewObject(FWorld, kind);
    // The editor's answer is not looked at: the list is redrawn and the row searched for whichever
    // way it was closed.
    OpenObjectEditor(this, FWorld, *object);
    // Rebuilds the copies before the search below, as the old ones include none for the new item.
    if (kind == TObjectKind::Item) RefreshItemList();
    // The object's row becomes the focus row (on the Items page the row of its copy, if it passes
    // the filters).
    TDNDListBox* list = List(kind);
    list->Invalidate();
    for (int32_t i = 0; i < list->Count(); ++i) {
        TPrimalDNDObject* row = list->Item(i);
        // On the Items page the row is a copy, so its source is what has to match the new item. If
        // the filter is on weapons and the item was turned into another type, no row matches and
        // the focus row is not set.
        if (row == object ||
            (kind == TObjectKind::Item && FItemView.Source(FWorld, static_cast<TDNDItem*>(row)) == object)) {
            list->SetItemIndex(i);
            break;
        }
    }
}

void TCustomize::DeleteClick(TObjectKind kind) {
    if (!TDeleteThing::Delete(this, FWorld, kind)) return;
    // The copies must be rebuilt, or the list would still show a row for an item that is gone.
    if (kind == TObjectKind::Item) RefreshItemList();
    List(kind)->Invalidate();
}
