/*
 * Builds the wizard page for a character's identity, class levels and rolled hit points, and turns
 * edits into changes of the character that the wizard holds. A typical handler tests the choice,
 * begins a named action, writes to the character and calls UpdateAll so that the wizard refreshes.
 * The race, alignment, gender and class dice draw an entry and hand it to the same code that
 * serves a manual choice. In the other direction, the fill and show methods copy the world's lists
 * and the character's values into the widgets; FillAlignments also writes back, because the
 * character's alignment may have dropped out of the box.
 */
#include "gui/wizard/pages/DefaultPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>
#include <tuple>
#include <utility>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/CharacterChecks.h"
#include "gui/common/AnsiText.h"
#include "gui/common/CodePageGuard.h"
#include "gui/common/Hint.h"
#include "gui/common/IconList.h"
#include "gui/dialogs/BaseClassSelect.h"
#include "gui/dialogs/HpEdit.h"
#include "gui/tools/RandomName.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/DiceButton.h"
#include "gui/widgets/ListFilter.h"
#include "gui/widgets/RowAnnotation.h"
#include "model/Classes.h"
#include "model/Races.h"
#include "model/Random.h"

namespace {
// One cell per level, filled row by row: position p sits at row p / 10, column p % 10.
constexpr int GridColumns = 10, GridRows = 2;
const char* const HpHint = "Hitpoints per level - Doubleclick to edit";

// In the order the alignment box lists them; entry k stores 2^(k + 1).
const char* const AlignmentNames[9] = {"Lawful Good",    "Neutral Good", "Chaotic Good",
                                       "Lawful Neutral", "Neutral",      "Chaotic Neutral",
                                       "Lawful Evil",    "Neutral Evil", "Chaotic Evil"};

// The pointer is stored as void*, so findData matches by address, and a reader must ask for
// value<void*>() before casting back.
QVariant ObjectData(void* object) { return QVariant::fromValue(object); }

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// The class and class level at hit point grid position p (levels class by class, in the order taken).
std::pair<TTrainedClass*, int> LevelAtPosition(const TCharacter& character, int position) {
    // Counts one position per level. With classes at levels 3 and 2, position 3 is level 1 of the
    // second class, and position 5 is past the end and gives {nullptr, 0}. The cap at LevelCount
    // must stay the same as in FillHitPointGrid, or a click would find another level than the one
    // its cell shows.
    int p = 0;
    for (TTrainedClass* trained : character.Classes)
        for (int level = 1; level <= std::min(trained->Level, TBaseClass::LevelCount); ++level, ++p)
            if (p == position) return {trained, level};
    return {nullptr, 0};
}
} // namespace

TDefaultPage::TDefaultPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Default", "DefaultPage", parent) {
    BuildUi();
}

void TDefaultPage::BuildUi() {
    FName = new QLineEdit(this);
    FName->setObjectName("Name");
    GuardCodePage(FName);
    SetHint(FName, "Your character's name. Click the dice to roll several names and select one.");
    QToolButton* nameDice = MakeDiceButton(this, "SpeedButton7", "Roll a random name");
    FRaceSelector = new QComboBox(this);
    FRaceSelector->setObjectName("RaceSelector");
    SetHint(FRaceSelector, "Your characters race. Click the dice to select a random race.");
    QToolButton* raceDice = MakeDiceButton(this, "SpeedButton8", "Select a random race");
    FAlignment = new QComboBox(this);
    FAlignment->setObjectName("Alignment");
    SetHint(FAlignment, "Your characters alignment. Click the dice to select a random alignment. Note that "
                        "your class affects the possible alignments");
    QToolButton* alignmentDice = MakeDiceButton(this, "SpeedButton9", "Select a random alignment");
    FGenderSelector = new QComboBox(this);
    FGenderSelector->setObjectName("GenderSelector");
    FGenderSelector->addItems({"Male", "Female", "Neuter"});
    SetHint(FGenderSelector, "Your characters gender. Click the dice to randomly select a gender.");
    QToolButton* genderDice = MakeDiceButton(this, "SpeedButton1", "Select a random gender");

    FAvailableClasses = new TDNDListBox(this);
    FAvailableClasses->setObjectName("AvailableClasses");
    FAvailableClasses->SetShowNumberColumn(false);
    FAvailableClasses->SetShowButtons(false);
    FAvailableClasses->SetShowImages(true);
    FAvailableClasses->SetImages(&ProgramIcons());
    SetHint(FAvailableClasses, "Click on a class to add one level to your character");
    QToolButton* classDice =
        MakeDiceButton(this, "SpeedButton10", "Add a random class level to your character");
    FClasses = new TDNDListBox(this);
    FClasses->setObjectName("Classes");
    FClasses->SetShowImages(true);
    FClasses->SetImages(&ProgramIcons());
    // The box gets a pointer to the character's own list, set once here; the later refreshes on
    // this page just call Invalidate.
    FClasses->SetList(&FWizard.Character().Classes);
    SetHint(FClasses, "The classes that make up your character. Use the adjusters to remove or add levels.");
    FShowLevel = new QLabel("0", this);
    FShowLevel->setObjectName("ShowLevel");
    FShowLevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FShowLevel->setMinimumWidth(32);
    FShowLevel->setAlignment(Qt::AlignCenter);
    SetHint(FShowLevel, "The total level of your character");

    FHpShow = new QTableWidget(GridRows, GridColumns, this);
    FHpShow->setObjectName("HpShow");
    FHpShow->horizontalHeader()->hide();
    FHpShow->verticalHeader()->hide();
    FHpShow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FHpShow->setSelectionMode(QAbstractItemView::SingleSelection);
    FHpShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FHpShow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FHpShow->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FHpShow->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FHpShow->setMouseTracking(true);
    // An item view receives mouse moves on its viewport, so the filter sits there. Without the
    // mouse tracking above, moves would arrive only while a button is held.
    FHpShow->viewport()->installEventFilter(this);
    const int rowHeight = FHpShow->fontMetrics().height() + 6;
    // Both rows plus the frame at top and bottom fit exactly, so the hidden scroll bars are not
    // missed: with a row height of 20 and a frame of 1 the table is 42 pixels high.
    FHpShow->setFixedHeight(GridRows * rowHeight + 2 * FHpShow->frameWidth());
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column) {
            // Each cell gets its item up front, because item() returns null for a cell without one
            // and FillHitPointGrid writes through the result untested. The table owns the items.
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            FHpShow->setItem(row, column, cell);
        }
    SetHint(FHpShow, HpHint);

    // Identity on top, the two class lists beside each other, the hit points below.
    auto* identity = new QGridLayout;
    int row = 0;
    // The first tuple spells out its type and the other rows convert to it, which lets the
    // different field classes share one loop as QWidget pointers.
    for (auto [text, field, dice] : {std::tuple<const char*, QWidget*, QToolButton*>{"Name", FName, nameDice},
                                     {"Race", FRaceSelector, raceDice},
                                     {"Alignment", FAlignment, alignmentDice},
                                     {"Gender", FGenderSelector, genderDice}}) {
        identity->addWidget(BuddyLabel(text, field, this), row, 0);
        identity->addWidget(field, row, 1);
        identity->addWidget(dice, row, 2);
        ++row;
    }
    identity->setColumnStretch(1, 1);

    auto* available = new QVBoxLayout;
    auto* availableHead = new QHBoxLayout;
    availableHead->addWidget(BuddyLabel("Available Classes", FAvailableClasses, this));
    availableHead->addStretch();
    availableHead->addWidget(classDice);
    available->addLayout(availableHead);
    TListFilter* classFilter = nullptr;
    available->addWidget(TListFilter::Wrap(FAvailableClasses, &classFilter), 1);
    // The test reads the character at the moment it is asked, so its answer can change with each
    // level taken. That is why ShowCharacter also invalidates the list of available classes.
    classFilter->SetTakeable([this](TPrimalDNDObject& item) {
        return CanTakeClassLevel(FWizard.Character(), static_cast<TBaseClass&>(item));
    });
    auto* taken = new QVBoxLayout;
    auto* takenHead = new QHBoxLayout;
    takenHead->addWidget(BuddyLabel("Classes", FClasses, this));
    takenHead->addStretch();
    takenHead->addWidget(new QLabel("Lvl", this));
    takenHead->addWidget(FShowLevel);
    taken->addLayout(takenHead);
    taken->addWidget(FClasses, 1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(available, 1);
    lists->addLayout(taken, 1);

    auto* hpHead = new QHBoxLayout;
    hpHead->addWidget(BuddyLabel("Rolled Hitpoints", FHpShow, this));
    hpHead->addStretch();
    hpHead->addWidget(new QLabel("(Doubleclick value to edit)", this));

    auto* column = new QVBoxLayout(this);
    column->addLayout(identity);
    column->addLayout(lists, 1);
    column->addLayout(hpHead);
    column->addWidget(FHpShow);

    QWidget* const order[] = {FName,
                              nameDice,
                              FRaceSelector,
                              raceDice,
                              FAlignment,
                              alignmentDice,
                              FGenderSelector,
                              genderDice,
                              classDice,
                              classFilter->Field(),
                              classFilter->OnlyTakeable(),
                              FAvailableClasses,
                              FClasses,
                              FHpShow};
    // Each call places the second widget right after the first, so the pairs are linked from front
    // to back to make one chain in array order.
    for (size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);

    // textEdited fires for the user's typing and not for setText, so filling the field from code
    // begins no edit action.
    connect(FName, &QLineEdit::textEdited, this, [this] { NameChange(); });
    // activated fires for a choice made by the user and not for setCurrentIndex. Refreshing the
    // boxes therefore doesn't run these handlers, and code that wants their effect must call them
    // itself, as the dice methods do.
    connect(FRaceSelector, &QComboBox::activated, this, [this] { RaceSelectorChange(); });
    connect(FAlignment, &QComboBox::activated, this, [this] {
        // AlignmentChange begins no action, since FillAlignments also calls it during a refresh. A
        // choice by the user therefore begins its action here, before the character is written.
        FWizard.BeginAction("Choose alignment " + FAlignment->currentText());
        AlignmentChange();
    });
    connect(FGenderSelector, &QComboBox::activated, this, [this] { GenderSelectorChange(); });
    connect(nameDice, &QToolButton::clicked, this, &TDefaultPage::SpeedButton7Click);
    connect(raceDice, &QToolButton::clicked, this, &TDefaultPage::SpeedButton8Click);
    connect(alignmentDice, &QToolButton::clicked, this, &TDefaultPage::SpeedButton9Click);
    connect(genderDice, &QToolButton::clicked, this, &TDefaultPage::SpeedButton1Click);
    connect(classDice, &QToolButton::clicked, this, &TDefaultPage::SpeedButton10Click);
    connect(FHpShow, &QTableWidget::cellDoubleClicked, this, &TDefaultPage::HpShowClick);

    // An item of another type becomes null through the dynamic_cast, and AvailableClassesSelect
    // ignores null.
    FAvailableClasses->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        AvailableClassesSelect(dynamic_cast<TBaseClass*>(item));
    };
    auto describe = [this](TDNDListBox*, TShiftState, int32_t, int32_t, TPrimalDNDObject* item) {
        FWizard.ListBoxMouseMove(item);
    };
    FAvailableClasses->OnMouseMove = describe;
    FClasses->OnMouseMove = describe;
    FClasses->OnMax = [this](TDNDListBox*, TPrimalDNDObject* item, bool& atMax) { ClassesMax(item, atMax); };
    // This handler changes no level itself. It begins the action and refreshes; AfterIncrease
    // below refreshes once more.
    FClasses->OnIncrease = [this](TDNDListBox*, TPrimalDNDObject* item) {
        FWizard.BeginAction("Add " + FromAnsi(item->GetName()) + " level");
        FWizard.UpdateAll();
    };
    FClasses->AfterIncrease = [this](TDNDListBox*, TPrimalDNDObject*) { FWizard.UpdateAll(); };
    FClasses->OnDecrease = [this](TDNDListBox*, TPrimalDNDObject* item) { ClassesDecrease(item); };
    FClasses->AfterDecrease = [this](TDNDListBox*, TPrimalDNDObject*) { FWizard.UpdateAll(); };
    FClasses->OnPaint = [this](TDNDListBox* sender, const QRect& rect, TPrimalDNDObject* item) {
        ClassesPaint(sender, rect, item);
    };
}

// ---- Identity

void TDefaultPage::NameChange() {
    FWizard.BeginAction("Edit name", FName);
    FWizard.Character().SetName(ToAnsi(FName->text()));
    // Runs at each keystroke, so it calls UpdateTitle alone and spares the full UpdateAll.
    FWizard.UpdateTitle();
}

void TDefaultPage::SpeedButton7Click() {
    // The gender entry's index doubles as the name kind. The clamp turns the -1 of an empty
    // selection into 0.
    const auto kind = static_cast<TNameKind>(std::clamp(FGenderSelector->currentIndex(), 0, 2));
    const std::optional<std::string> name = TRandomName::PickName(window(), kind);
    // Leaving without a name changes nothing and begins no action.
    if (!name) return;
    FWizard.BeginAction("Roll name");
    FWizard.Character().SetName(*name);
    FName->setText(FromAnsi(*name));
    FWizard.UpdateTitle();
}

// Rebuilds the race box and selects the character's race again by its address. If that race isn't
// among the world's races, the box stays on the first entry, which Qt selects when an empty box is
// filled. The entries hold plain pointers into the world's list, so this must run again when that
// list is replaced.
void TDefaultPage::FillRaces() {
    const TBaseRaceList& races = FWizard.World().Races;
    FRaceSelector->clear();
    for (TBaseRace* race : races)
        FRaceSelector->addItem(FromAnsi(race->GetName()), ObjectData(race));
    const int selected = FRaceSelector->findData(ObjectData(FWizard.Character().Race));
    if (selected >= 0) FRaceSelector->setCurrentIndex(selected);
    FAvailableClasses->SetList(&FWizard.World().Classes);
    FAvailableClasses->Invalidate();
}

// Moves the box alone; the character's race isn't written, because setCurrentIndex doesn't trigger
// activated.
void TDefaultPage::SelectFirstRace() {
    if (FRaceSelector->count() > 0) FRaceSelector->setCurrentIndex(0);
}

void TDefaultPage::RaceSelectorChange() {
    auto* race = static_cast<TBaseRace*>(FRaceSelector->currentData().value<void*>());
    if (!race) return;
    TCharacter& character = FWizard.Character();
    // The check comes before BeginAction, so a refused race begins no action. The box goes back to
    // the character's own race, or to no selection if it has none, since findData then returns -1.
    if (CheckRace(character, *race).Verdict != TCheckResult::TVerdict::Allowed) {
        FRaceSelector->setCurrentIndex(FRaceSelector->findData(ObjectData(character.Race)));
        return;
    }
    FWizard.BeginAction(ActionName("Choose race", *race));
    character.SetRace(race);
    FWizard.UpdateAll();
}

void TDefaultPage::SpeedButton8Click() {
    if (FRaceSelector->count() == 0) return;
    FRaceSelector->setCurrentIndex(Random::Below(FRaceSelector->count()));
    // The drawn race passes the same check as a chosen one, so a refused draw puts the box back
    // and leaves the character as it was.
    RaceSelectorChange();
}

void TDefaultPage::FillAlignments() {
    // Remembers the stored value and not the index, because indexes shift when forbidden
    // alignments are left out.
    const QVariant remembered = FAlignment->currentIndex() >= 0 ? FAlignment->currentData() : QVariant();
    FAlignment->clear();
    // The data is 2 << k: Lawful Good (k = 0) stores 2 and Chaotic Evil (k = 8) stores 512.
    for (int k = 0; k < 9; ++k)
        if (!FWizard.Character().AlignmentForbidden(k)) FAlignment->addItem(AlignmentNames[k], 2 << k);
    const int index = remembered.isValid() ? FAlignment->findData(remembered) : -1;
    // If the remembered alignment is gone, the first entry is taken. std::min(0, count - 1) gives
    // 0 for a filled box and -1, no selection, for an empty one.
    FAlignment->setCurrentIndex(index >= 0 ? index : std::min(0, FAlignment->count() - 1));
    // The box may now show another alignment than before, so the character takes it over. With no
    // selection the character keeps its value.
    AlignmentChange();
}

void TDefaultPage::AlignmentChange() {
    if (FAlignment->currentIndex() >= 0) FWizard.Character().Alignment = FAlignment->currentData().toInt();
}

void TDefaultPage::SpeedButton9Click() {
    if (FAlignment->count() == 0) return;
    FWizard.BeginAction("Roll alignment");
    FAlignment->setCurrentIndex(Random::Below(FAlignment->count()));
    AlignmentChange();
}

void TDefaultPage::GenderSelectorChange() {
    if (FGenderSelector->currentIndex() < 0) return;
    FWizard.BeginAction("Choose gender " + FGenderSelector->currentText());
    // The index itself is stored, so the order of the box entries is part of the character's data:
    // 0 Male, 1 Female, 2 Neuter.
    FWizard.Character().Gender = FGenderSelector->currentIndex();
    FWizard.UpdateAll();
}

// The first draw leaves out the last entry, and a second draw may then replace its result.
// GenderSelectorChange runs once, after both, so a single action covers the final value.
void TDefaultPage::SpeedButton1Click() {
    // Male or female alike; neuter one time in five hundred.
    FGenderSelector->setCurrentIndex(Random::Below(FGenderSelector->count() - 1));
    if (Random::Below(500) == 1) FGenderSelector->setCurrentIndex(2);
    GenderSelectorChange();
}

// Resets the box alone; the character's gender isn't written here.
void TDefaultPage::ResetGender() { FGenderSelector->setCurrentIndex(0); }

void TDefaultPage::ShowCharacter() {
    const TCharacter& character = FWizard.Character();
    const QString name = FromAnsi(character.GetName());
    // setText moves the cursor to the end and drops the selection, so an unchanged name is left
    // alone; otherwise a refresh could disturb someone typing in the field.
    if (FName->text() != name) FName->setText(name);
    FGenderSelector->setCurrentIndex(std::clamp(character.Gender, 0, 2));
    const int alignment = FAlignment->findData(character.Alignment);
    // An alignment that the box doesn't hold shows as the first entry, or as no selection if the
    // box is empty.
    FAlignment->setCurrentIndex(alignment >= 0 ? alignment : std::min(0, FAlignment->count() - 1));
    if (character.Race) {
        const int index = FRaceSelector->findData(ObjectData(character.Race));
        if (index >= 0) FRaceSelector->setCurrentIndex(index);
    }
    FClasses->Invalidate();
    FAvailableClasses->Invalidate(); // what the character can take follows what it has
}

void TDefaultPage::ShowLevelNumber() {
    FShowLevel->setText(QString::number(FWizard.Character().EffectiveLevel()));
}

void TDefaultPage::FocusName() {
    if (FName->isVisible() && FName->isEnabled()) FName->setFocus();
}

// ---- Class levels

void TDefaultPage::AvailableClassesSelect(TBaseClass* baseClass) {
    if (!baseClass) return;
    FWizard.BeginAction("Add " + FromAnsi(baseClass->GetName()) + " level");
    TCharacter& character = FWizard.Character();
    if (CheckClassLevel(character, *baseClass).Verdict != TCheckResult::TVerdict::Allowed) return;
    // Must be read before AddClassLevel; afterwards the class would be found whether or not it was
    // new.
    const bool taken = character.Classes.FindByBaseClass(baseClass) != nullptr;
    std::string improved;
    // Without choices no dialog opens and improved stays empty. Cancelling the dialog returns
    // before a level is added.
    if (const std::vector<std::string> choices = ImprovedClassChoices(character, *baseClass);
        !choices.empty()) {
        const std::optional<std::string> chosen = TBaseClassSelect::Choose(window(), choices);
        if (!chosen) return;
        improved = *chosen;
    }
    AddClassLevel(character, *baseClass, improved);
    if (taken) FWizard.UpdateAll();
    FClasses->Invalidate();
    FWizard.FillClassSelector();
    // Pending events run here, so other handlers may execute before the next line. The selector
    // has been refilled by then, and the calls that follow go through FWizard again.
    QApplication::processEvents();
    FWizard.UpdateAll();
    FWizard.UpdateSkillPoints();
}

// The drawn class takes the same path as a clicked one, including the level check and the question
// which class to improve.
void TDefaultPage::SpeedButton10Click() {
    const TBaseClassList& classes = FWizard.World().Classes;
    if (classes.IsEmpty()) return;
    // The campaign's last class is never drawn.
    AvailableClassesSelect(classes[Random::Below(classes.Count() - 1)]);
}

// Sets atMax when a raise is refused and otherwise leaves the value the box passed in.
void TDefaultPage::ClassesMax(TPrimalDNDObject* item, bool& atMax) {
    auto* trained = dynamic_cast<TTrainedClass*>(item);
    if (trained && CheckRaiseClass(FWizard.Character(), *trained).Verdict != TCheckResult::TVerdict::Allowed)
        atMax = true;
}

void TDefaultPage::ClassesDecrease(TPrimalDNDObject* item) {
    auto* trained = dynamic_cast<TTrainedClass*>(item);
    if (!trained) return;
    FWizard.BeginAction("Remove " + FromAnsi(trained->GetName()) + " level");
    // At any level other than 1 the entry stays in the list, so this handler just refreshes and
    // leaves the level itself alone. Level 1 is the case where the whole entry has to go.
    if (trained->Level != 1) {
        FWizard.UpdateAll();
        return;
    }
    if (CheckLowerClass(FWizard.Character(), *trained).Verdict != TCheckResult::TVerdict::Allowed) return;
    // Removing the entry shortens the list, so the list box lowers nothing after this.
    delete trained;
    // The selector is refilled straight after the delete, so UpdateAll doesn't work with an entry
    // for the class that has gone.
    FWizard.FillClassSelector();
    FWizard.UpdateAll();
}

void TDefaultPage::ClassesPaint(TDNDListBox* sender, const QRect& rect, TPrimalDNDObject* item) {
    // The name of the class a prestige class improves, ending 35 pixels left of the number column's edge.
    if (auto* trained = dynamic_cast<TTrainedClass*>(item))
        PaintRowAnnotation(sender, rect, FromAnsi(trained->AdvancedClassName), 35, false);
}

// ---- Hit points

void TDefaultPage::FillHitPointGrid() {
    // p runs on across the classes and stops at 20 cells, so further levels aren't shown. Position
    // 13 lands in row 1, column 3. The rolls are indexed by class level, starting at 1.
    int p = 0;
    for (const TTrainedClass* trained : FWizard.Character().Classes)
        for (int level = 1;
             level <= std::min(trained->Level, TBaseClass::LevelCount) && p < GridRows * GridColumns;
             ++level, ++p)
            FHpShow->item(p / GridColumns, p % GridColumns)
                ->setText("+" + QString::number(trained->HitPointRolls[static_cast<size_t>(level)]));
    // Clears the remaining cells, so removed levels leave no old numbers behind.
    for (; p < GridRows * GridColumns; ++p)
        FHpShow->item(p / GridColumns, p % GridColumns)->setText(QString());
}

void TDefaultPage::HpShowClick(int row, int column) {
    TCharacter& character = FWizard.Character();
    // Positions count from 0 but LevelHitPoints and SetLevelHitPoints take a level counted from 1,
    // hence the + 1 in both calls: row 1, column 2 is position 12 and level 13.
    const int position = GridColumns * row + column;
    const int32_t value = character.LevelHitPoints(position + 1);
    if (value <= 0) return;
    const auto [trained, level] = LevelAtPosition(character, position);
    // The hit die comes from BaseClass, so an entry without one can't be edited.
    if (!trained || !trained->BaseClass) return;
    const int hitDie = trained->BaseClass->HitDie;
    // For class level 3 and a hit die of 10, the text after the class name reads "(lvl 3, 1-10
    // hp)".
    const QString info = FromAnsi(trained->GetName()) + QString(" (lvl %1, 1-%2 hp)").arg(level).arg(hitDie);
    const std::optional<int> edited = THpEdit::Edit(window(), value, hitDie, info);
    if (!edited) return;
    FWizard.BeginAction("Edit hit points");
    character.SetLevelHitPoints(position + 1, *edited);
    FWizard.UpdateAll();
}

bool TDefaultPage::eventFilter(QObject* watched, QEvent* event) {
    // Just observes the move to show the hint; the base class's result decides whether the table
    // still receives the event.
    if (watched == FHpShow->viewport() && event->type() == QEvent::MouseMove) FWizard.SetStatus(HpHint);
    return TWizardPage::eventFilter(watched, event);
}
