/*
 * Lets the user learn and forget spells of the selected class, with school, domain and level
 * filters above the lists and a grid of castable spells, known spells and DC below.
 * UpdateSpellsPage is the centre: it attaches the class's own known spells, rebuilds the offered
 * ones through FillAvailableSpells and fills the grid. A filter change leads straight to it, while
 * a selection changes the class's spells and then refreshes the whole wizard. Code that alters the
 * filters blocks their signals, so it must see to the refresh itself or leave it to its caller.
 */
#include "gui/wizard/pages/SpellsPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/CharacterChecks.h"
#include "engine/Spellcasting.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/ListFilter.h"
#include "gui/widgets/RowAnnotation.h"
#include "gui/wizard/pages/PageLists.h"
#include "model/Arithmetic.h"
#include "model/Classes.h"
#include "model/Lists.h"
#include "model/Spells.h"

namespace {
// One column for each spell level from 0 to 9, one row each for castable, known and DC.
// UpdateSpellsPage uses the column number as the level.
constexpr int GridColumns = 10, GridRows = 3;

QComboBox* Filter(QWidget* parent, const char* name, const char* hint) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    SetHint(box, hint);
    return box;
}
} // namespace

TSpellsPage::TSpellsPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Spells", "SpellsPage", parent), FAvailable(std::make_unique<TSpellList>()) {
    BuildUi();
}

// FAvailable is a member and is destroyed before the base class deletes the child list boxes, so
// they are detached here while both still exist.
TSpellsPage::~TSpellsPage() {
    // The list boxes must not outlive the lists they show.
    FTrainedSpells->SetList(nullptr);
    FAvailableSpells->SetList(nullptr);
}

void TSpellsPage::BuildUi() {
    FTrainedSpells = MakePictureList(FWizard, this, "TrainedSpells", "Spells known by your character");
    FAvailableSpells =
        MakePictureList(FWizard, this, "AvailableSpells", "Spells available to your character");
    FSpellSchoolSelector = Filter(this, "SpellSchoolSelector", "Filter on these schools");
    FDomainSelector = Filter(this, "DomainSelector", "Filter on these domains");
    FSpellLevelSelector = Filter(this, "SpellLevelSelector", "Filter on these spell levels");
    // The entries run from 0 to 9 in order, so an entry's index is its level; FillAvailableSpells
    // relies on this. Unlike the other two filters, this one has no "All".
    for (int level = 0; level <= 9; ++level)
        FSpellLevelSelector->addItem(QString::number(level));
    // Index 0 stands for no filter in both boxes. The offered schools and domains are added later
    // by FillSchoolFilter and FillDomainFilter.
    FSpellSchoolSelector->addItem("All");
    FDomainSelector->addItem("All");

    FSpellInfoGrid = new QTableWidget(GridRows, GridColumns, this);
    FSpellInfoGrid->setObjectName("SpellInfoGrid");
    SetHint(FSpellInfoGrid, "Overview of castable and known spells for this class. The DC is also listed.");
    FSpellInfoGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FSpellInfoGrid->setSelectionMode(QAbstractItemView::NoSelection);
    FSpellInfoGrid->setVerticalHeaderLabels({"Castable", "Max Known", "DC"});
    QStringList levels;
    for (int level = 0; level < GridColumns; ++level)
        levels << QString::number(level);
    FSpellInfoGrid->setHorizontalHeaderLabels(levels);
    FSpellInfoGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FSpellInfoGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height follows the font: a font height of 16 gives rows of 22 pixels, and the three rows
    // take 66 of the fixed grid height worked out below.
    FSpellInfoGrid->verticalHeader()->setDefaultSectionSize(FSpellInfoGrid->fontMetrics().height() + 6);
    FSpellInfoGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FSpellInfoGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column) {
            // Every cell needs an item from the start, because UpdateSpellsPage calls setText on
            // item(row, column), which is null for a cell never set.
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            FSpellInfoGrid->setItem(row, column, cell);
        }
    // Three rows and the header, never a scroll bar.
    const int gridHeight = FSpellInfoGrid->horizontalHeader()->sizeHint().height() +
                           GridRows * FSpellInfoGrid->verticalHeader()->defaultSectionSize() +
                           2 * FSpellInfoGrid->frameWidth();
    FSpellInfoGrid->setFixedHeight(gridHeight);

    auto* grid = new QGridLayout;
    auto* known = new QLabel("Known Spells", this);
    known->setBuddy(FTrainedSpells);
    auto* available = new QLabel("Available Spells", this);
    available->setBuddy(FAvailableSpells);
    grid->addWidget(known, 0, 0);
    grid->addWidget(available, 0, 1);
    grid->addWidget(FTrainedSpells, 1, 0);
    // Wrap hands back the filter through this pointer; the tab order below needs its input field
    // between the two lists.
    TListFilter* filter = nullptr;
    grid->addWidget(TListFilter::Wrap(FAvailableSpells, &filter), 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto* filters = new QHBoxLayout;
    for (auto [caption, box] :
         {std::pair{"School", FSpellSchoolSelector}, std::pair{"Domain", FDomainSelector},
          std::pair{"Level", FSpellLevelSelector}}) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        filters->addWidget(label);
        // School and domain share the spare width; the level box, with its one-digit entries,
        // keeps its natural size.
        filters->addWidget(box, box == FSpellLevelSelector ? 0 : 1);
    }

    auto* page = new QVBoxLayout(this);
    page->addLayout(filters);
    page->addLayout(grid, 1);
    page->addWidget(FSpellInfoGrid);
    setTabOrder(FSpellSchoolSelector, FDomainSelector);
    setTabOrder(FDomainSelector, FSpellLevelSelector);
    setTabOrder(FSpellLevelSelector, FTrainedSpells);
    setTabOrder(FTrainedSpells, filter->Field());
    setTabOrder(filter->Field(), FAvailableSpells);
    setTabOrder(FAvailableSpells, FSpellInfoGrid);

    FAvailableSpells->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        AvailableSpellsSelect(item);
    };
    FTrainedSpells->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) { TrainedSpellsSelect(item); };
    FAvailableSpells->OnPaint = [this](TDNDListBox* sender, const QRect& rect, TPrimalDNDObject* item) {
        AvailableSpellsPaint(sender, rect, item);
    };
    // Takes over the handler just assigned, so this line must stay after that assignment. The
    // painter gets the sending box as an argument and therefore serves both lists.
    FTrainedSpells->OnPaint = FAvailableSpells->OnPaint;
    // SpellSchoolSelectorChange serves both the school and the domain filter.
    for (QComboBox* box : {FSpellSchoolSelector, FDomainSelector, FSpellLevelSelector})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { UpdateSpellsPage(); });
}

// Clearing and refilling would change the current index and set off UpdateSpellsPage midway, so
// signals are blocked. The filter ends on "All" and the spell list is not refreshed here.
void TSpellsPage::FillSchoolFilter() {
    const QSignalBlocker blocker(FSpellSchoolSelector);
    FSpellSchoolSelector->clear();
    FSpellSchoolSelector->addItem("All");
    for (const std::string& school : OfferedSchools(FWizard.Character()))
        FSpellSchoolSelector->addItem(FromAnsi(school));
    FSpellSchoolSelector->setCurrentIndex(0);
}

void TSpellsPage::FillDomainFilter() {
    const QSignalBlocker blocker(FDomainSelector);
    FDomainSelector->clear();
    FDomainSelector->addItem("All");
    for (const std::string& domain : OfferedDomains(FWizard.Character()))
        FDomainSelector->addItem(FromAnsi(domain));
    FDomainSelector->setCurrentIndex(0);
    // Lets the popup show all domains at once instead of scrolling.
    FDomainSelector->setMaxVisibleItems(FDomainSelector->count());
}

void TSpellsPage::RefillFilters() {
    // Both texts must be read before the refill, which clears the boxes and puts them back on
    // "All".
    const QString school = FSpellSchoolSelector->currentText();
    const QString domain = FDomainSelector->currentText();
    FillSchoolFilter();
    FillDomainFilter();
    // Runs inside every full refresh: a filter the user set stays while it is still offered, and the
    // list follows when it is not.
    bool moved = false;
    for (auto [box, previous] :
         {std::pair{FSpellSchoolSelector, school}, std::pair{FDomainSelector, domain}}) {
        const QSignalBlocker blocker(box);
        // findText gives -1 for an entry no longer offered, which max turns into 0, "All". If
        // "Evocation" has gone, the text changes to "All", moved becomes true and the list is
        // rebuilt once after both boxes are settled.
        const int index = std::max(0, box->findText(previous));
        box->setCurrentIndex(index);
        moved = moved || box->currentText() != previous;
    }
    if (moved) UpdateSpellsPage();
}

// Index 0 means "All" for school and domain but level 0 for the level filter. No refresh follows,
// as the signals are blocked; the caller has to run UpdateSpellsPage.
void TSpellsPage::ResetFilters() {
    for (QComboBox* box : {FSpellSchoolSelector, FDomainSelector, FSpellLevelSelector}) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(0);
    }
}

void TSpellsPage::UpdateSpellsPage() {
    TTrainedClass* selected = FWizard.SelectedClass();
    // The box shows the class's own list, not a copy, so this must run again whenever another
    // class is selected. Without a class the box is detached and the grid texts below stay empty.
    FTrainedSpells->SetList(selected ? &selected->KnownSpells : nullptr);
    FTrainedSpells->Invalidate();
    FillAvailableSpells();
    const TCharacter& character = FWizard.Character();
    for (int level = 0; level < GridColumns; ++level) {
        QString castable, known, dc;
        if (selected) {
            // A negative value leaves castable and DC blank, while 0 is still shown. Known spells
            // are tested on their own, so a level can show one without the other.
            if (selected->OtherPoints.GetArcane(level) >= 0) {
                castable = QString::fromStdString(character.SpellsPerDayText(selected, level));
                dc = QString::number(character.SpellSaveDC(selected, level));
            }
            if (selected->OtherPoints.GetKnownArcane(level) >= 0)
                known = QString::number(character.SpellsKnown(selected, level));
        }
        FSpellInfoGrid->item(0, level)->setText(castable);
        FSpellInfoGrid->item(1, level)->setText(known);
        FSpellInfoGrid->item(2, level)->setText(dc);
    }
}

void TSpellsPage::FillAvailableSpells() {
    // Detached before the list is emptied, so the box never shows entries that are being replaced.
    // Without a selected class it stays detached and FAvailable stays empty.
    FAvailableSpells->SetList(nullptr);
    FAvailable->Clear();
    TTrainedClass* selected = FWizard.SelectedClass();
    if (!selected) return;
    TSpellFilter filter;
    // School and domain are set only for an entry past "All"; the level always applies. With
    // "All", "All" and 3, only filter.Level is set, to 3.
    if (FSpellSchoolSelector->currentIndex() > 0) filter.School = ToAnsi(FSpellSchoolSelector->currentText());
    if (FDomainSelector->currentIndex() > 0) filter.Domain = ToAnsi(FDomainSelector->currentText());
    filter.Level = FSpellLevelSelector->currentIndex();
    OfferedSpells(FWizard.Character(), *selected, filter, *FAvailable);
    FAvailableSpells->SetList(FAvailable.get());
    FAvailableSpells->Invalidate();
}

// An entry is learned only if it has a base spell, a class is selected and CheckSpell allows it;
// otherwise nothing happens and no action is begun.
void TSpellsPage::AvailableSpellsSelect(TPrimalDNDObject* item) {
    auto* entry = dynamic_cast<TTrainedSpell*>(item);
    TTrainedClass* K = FWizard.SelectedClass();
    if (!entry || !entry->BaseSpell || !K) return;
    if (CheckSpell(FWizard.Character(), K, *entry->BaseSpell).Verdict != TCheckResult::TVerdict::Allowed)
        return;
    FWizard.BeginAction(ActionName("Learn", *entry->BaseSpell));
    LearnOfferedSpell(FWizard.Character(), *K, *entry);
    // The refresh comes after the spell is learned, so the pages show the new state.
    FWizard.UpdateAll();
    FTrainedSpells->Invalidate();
}

void TSpellsPage::TrainedSpellsSelect(TPrimalDNDObject* item) {
    auto* spell = dynamic_cast<TTrainedSpell*>(item);
    if (!spell || !spell->OwnerList) return;
    // The action's name is taken from the spell while it is still in its list, so this must come
    // before Remove.
    FWizard.BeginAction(ActionName("Forget", *spell));
    // The spell is removed through its own OwnerList, so the selected class is not needed here.
    spell->OwnerList->Remove(spell);
    FWizard.UpdateAll();
    FTrainedSpells->Invalidate();
}

void TSpellsPage::AvailableSpellsPaint(TDNDListBox* sender, const QRect& rect, TPrimalDNDObject* item) {
    auto* spell = dynamic_cast<TTrainedSpell*>(item);
    if (!spell) return;
    // The base spell's group decides where there is one, otherwise the entry's own. Rows of a
    // group other than the world's current one are greyed.
    const int32_t group = spell->BaseSpell ? spell->BaseSpell->Group : spell->Group;
    const bool greyed = group != FWizard.World().CurrentGroup;
    PaintRowAnnotation(sender, rect, QString("Level %1").arg(RoundHalfEven(spell->SpellLevel)), 3, greyed);
    // Only the first four letters of the school are shown, "Evoc" for "Evocation"; an entry
    // without a base spell shows just its level.
    if (spell->BaseSpell)
        PaintRowAnnotation(sender, rect, FromAnsi(spell->BaseSpell->School.substr(0, 4)), 3, greyed, true);
}
