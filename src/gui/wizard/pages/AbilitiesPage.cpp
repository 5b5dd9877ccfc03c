/*
 * Builds the ability score page and moves scores between its controls and the character. A
 * control's handler opens an undoable action, changes the base scores, roll method or bonus
 * choices, and the refresh that follows writes the numbers back into the page. The selected roll
 * method decides the route: point buy works through the adjusters, some methods write their rolls
 * straight into the scores, and the others deal sorted rolls for the user to assign. Rolls being
 * assigned stay in the page until the last one is placed, so the character is untouched before
 * that.
 */
#include "gui/wizard/pages/AbilitiesPage.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "engine/AbilityRolls.h"
#include "engine/Character.h"
#include "gui/common/Hint.h"
#include "model/BonusRecords.h"

namespace {
// The texts and object names that belong to one ability, kept together so the loops below can
// build its controls by index.
struct TAbilityNames {
    const char* Name;     // "Strength"
    const char* Lower;    // "strength", in hints
    const char* Short;    // "Str", the assign button
    const char* Upper;    // "STR", the total's field and the bonus boxes
    const char* Base;     // the base score's field
    const char* Adjuster; // the up-down
    const char* Assign;   // the assign button
    const char* Points;   // the point cost
};
// The row order is the ability index passed to SetBase and GetBase and used by the arrays of
// controls. Moving a row would tie a label to another ability's score.
const TAbilityNames Abilities[TAbilitiesPage::AbilityCount] = {
    {"Strength", "strength", "Str", "STR", "BaseSTR", "UDStr", "StrAssignBtn", "StrPoints"},
    {"Dexterity", "dexterity", "Dex", "DEX", "BaseDEX", "UDDex", "DexAssignBtn", "DexPoints"},
    {"Constitution", "constitution", "Con", "CON", "BaseCon", "UDCon", "ConAssignbtn", "ConPoints"},
    {"Intelligence", "intelligence", "Int", "INT", "BaseInt", "UDInt", "IntAssignBtn", "IntPoints"},
    {"Wisdom", "wisdom", "Wis", "WIS", "BaseWis", "UDWis", "WisAssignBtn", "WisPoints"},
    {"Charisma", "charisma", "Cha", "CHA", "BaseCha", "UDCha", "ChaAssignBtn", "ChaPoints"},
};

// A sunken label for a number. Its minimum width fits three digits plus 8 pixels, so the columns
// hold still when a value goes from one digit to three.
QLabel* Field(QWidget* parent, const char* name, const QString& hint = QString()) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("000") + 8);
    if (!hint.isEmpty()) SetHint(label, hint);
    return label;
}

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* Text(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QFrame* Panel(const char* name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    return panel;
}

// Zero counts as positive and a negative number brings its own sign: 3 gives "+3", 0 gives "+0"
// and -1 gives "-1".
QString ModifierText(int32_t modifier) { return (modifier >= 0 ? "+" : "") + QString::number(modifier); }
} // namespace

TAbilitiesPage::TAbilitiesPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Abilities", "AbilitiesPage", parent) {
    BuildUi();
}

// ---- Building the page

void TAbilitiesPage::BuildUi() {
    FRollSelector = new QComboBox(this);
    FRollSelector->setObjectName("RollSelector");
    // Items are added in method order, so an item's index is the roll method's number and can be
    // stored in the character as it is.
    for (int32_t method = 0; method < RollMethodCount; ++method)
        FRollSelector->addItem(RollMethodName(method));
    FRollSelector->setCurrentIndex(0);
    SetHint(FRollSelector, "Rolling method used. Be sure to ask your DM what roll method is required.");
    FRollButton = new QPushButton("Roll", this);
    FRollButton->setObjectName("Button1");
    SetHint(FRollButton, "Click to roll or activate the selected roll method");

    auto* scores = new QGridLayout;
    scores->addWidget(new QLabel("Base", this), 0, 1, Qt::AlignCenter);
    scores->addWidget(new QLabel("Final", this), 0, 2, Qt::AlignCenter);
    scores->addWidget(new QLabel("Mod", this), 0, 3, Qt::AlignCenter);
    for (int i = 0; i < AbilityCount; ++i) {
        auto* adjuster = new QSpinBox(this);
        adjuster->setObjectName(Abilities[i].Adjuster);
        adjuster->setRange(1, 100);
        // Without this, typing 15 would report 1 and then 15, and the score would change twice.
        // Now the value is reported when Enter is pressed or the focus leaves.
        adjuster->setKeyboardTracking(false);
        adjuster->setAlignment(Qt::AlignCenter);
        // The number field inside the up-down is the base score's text.
        if (auto* text = adjuster->findChild<QLineEdit*>()) text->setObjectName(Abilities[i].Base);
        SetHint(adjuster, QString("The base %1 score").arg(Abilities[i].Lower));
        FAdjusters[i] = adjuster;
        auto* name = new QLabel(Abilities[i].Name, this);
        name->setBuddy(adjuster);
        FTotals[i] = Field(this, Abilities[i].Upper);
        // The joined name, such as "STRMOD", is a temporary that lives until the call ends; the
        // label keeps its own copy.
        FModifiers[i] = Field(this, (std::string(Abilities[i].Upper) + "MOD").c_str());
        scores->addWidget(name, i + 1, 0);
        scores->addWidget(adjuster, i + 1, 1);
        scores->addWidget(FTotals[i], i + 1, 2);
        scores->addWidget(FModifiers[i], i + 1, 3);
        // Unlike a combo box's activated, valueChanged also fires when code sets the value. That
        // is why ShowAbilityNumbers blocks signals and AdjusterClick checks Updating().
        connect(adjuster, &QSpinBox::valueChanged, this, [this, i](int value) { AdjusterClick(i, value); });
    }
    FBaseModified = Field(this, "BaseModified", "The sum of all your characters base scores");
    FTotalModified = Field(this, "TotalModified", "The sum of all your characters modified scores");
    scores->addWidget(new QLabel("Total", this), AbilityCount + 1, 0);
    scores->addWidget(FBaseModified, AbilityCount + 1, 1);
    scores->addWidget(FTotalModified, AbilityCount + 1, 2);
    auto* copy = new QPushButton("Copy", this);
    copy->setObjectName("CopyBtn");
    SetHint(copy, "Remember these base scores");
    FPasteBtn = new QPushButton("Paste", this);
    FPasteBtn->setObjectName("PasteBtn");
    SetHint(FPasteBtn, "Set the base scores to the ones remembered");
    // There is nothing to paste until CopyBtnClick has stored a set of scores.
    FPasteBtn->setEnabled(false);
    auto* clipboard = new QHBoxLayout;
    clipboard->addWidget(copy);
    clipboard->addWidget(FPasteBtn);
    clipboard->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(scores);
    left->addLayout(clipboard);
    left->addStretch();
    // The roll-assign and point-buy panels share one place; only one is open at a time.
    auto* right = new QVBoxLayout;
    right->addWidget(BuildAssignPanel());
    right->addWidget(BuildPointAssignPanel());
    right->addStretch();
    right->addWidget(BuildBonusPanel());
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);

    auto* method = new QHBoxLayout;
    method->addWidget(FRollSelector, 1);
    method->addWidget(FRollButton);

    auto* column = new QVBoxLayout(this);
    column->addWidget(Heading("Ability Scores", this));
    column->addWidget(Text("These are your character's ability scores. Altough you can let the computer roll "
                           "the dice for you, its better to use real dice and use the adjusters below to "
                           "configure your scores.",
                           this));
    column->addLayout(method);
    column->addLayout(body, 1);

    // activated fires for a choice by the user, not for setCurrentIndex. ApplyRollMethod and
    // SelectFirstRollMethod can therefore move the selector without opening an undoable action.
    connect(FRollSelector, &QComboBox::activated, this, [this] {
        FWizard.BeginAction("Choose roll method");
        RollSelectorChange();
    });
    // The action is opened before Roll(), because methods that write their rolls in order change
    // the character at once.
    connect(FRollButton, &QPushButton::clicked, this, [this] {
        FWizard.BeginAction("Roll abilities");
        Roll();
    });
    connect(copy, &QPushButton::clicked, this, &TAbilitiesPage::CopyBtnClick);
    connect(FPasteBtn, &QPushButton::clicked, this, &TAbilitiesPage::PasteBtnClick);
}

// Builds a grid with the rolls on top, the ability buttons below them and the assigned values at
// the bottom. The top row goes by rank and the other two by ability, so a roll is not tied to the
// button under it.
QWidget* TAbilitiesPage::BuildAssignPanel() {
    FAssignPanel = Panel("AssignPanel", this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < AbilityCount; ++i) {
        FRollHolders[i] = Field(FAssignPanel, QString("RollHolder%1").arg(i + 1).toLatin1().constData(),
                                "One of the values you can assign to an ability score");
        auto* button = new QPushButton(Abilities[i].Short, FAssignPanel);
        button->setObjectName(Abilities[i].Assign);
        button->setProperty("tag", i);
        SetHint(button, QString("Click to assign to %1").arg(Abilities[i].Lower));
        // The same text is measured for the six buttons, which gives them one minimum width
        // whatever their own caption.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance("Cha") + 12);
        FAssignButtons[i] = button;
        FAssignShows[i] = Field(FAssignPanel, QString("AssignShow%1").arg(i + 1).toLatin1().constData(),
                                QString("Shows the roll assigned to %1, if any").arg(Abilities[i].Lower));
        grid->addWidget(FRollHolders[i], 0, i);
        grid->addWidget(button, 1, i);
        grid->addWidget(FAssignShows[i], 2, i);
        connect(button, &QPushButton::clicked, this, [this, i] { AssignBtnClick(i); });
    }
    auto* close = new QPushButton("X", FAssignPanel);
    close->setObjectName("Button4");
    SetHint(close, "Stop assigning rolls");
    close->setFixedWidth(close->fontMetrics().horizontalAdvance("X") + 16);
    auto* head = new QHBoxLayout;
    head->addWidget(Heading("Assign Rolls", FAssignPanel));
    head->addStretch();
    head->addWidget(close);
    auto* column = new QVBoxLayout(FAssignPanel);
    column->addLayout(head);
    column->addWidget(
        Text("You can assign the values of the top row to your stats by clicking the buttons. The "
             "values are sorted, highest value first.",
             FAssignPanel));
    column->addLayout(grid);
    FAssignPanel->hide();
    // Closing early leaves the base scores as they were, since AssignBtnClick writes them on the
    // last assignment.
    connect(close, &QPushButton::clicked, this, [this] { ShowRollAssign(false); });
    return FAssignPanel;
}

QWidget* TAbilitiesPage::BuildPointAssignPanel() {
    FPointAssignPanel = Panel("PointAssignPanel", this);
    // One column per ability, as in the roll-assign panel, so both panels take the same room.
    auto* grid = new QGridLayout;
    // The row caption takes column 0, which is why the abilities below start at column 1.
    grid->addWidget(new QLabel("Point Cost", FPointAssignPanel), 1, 0);
    for (int i = 0; i < AbilityCount; ++i) {
        FPoints[i] = Field(FPointAssignPanel, Abilities[i].Points);
        grid->addWidget(new QLabel(Abilities[i].Short, FPointAssignPanel), 0, i + 1, Qt::AlignCenter);
        grid->addWidget(FPoints[i], 1, i + 1);
    }
    FTotBuyPoints = Field(FPointAssignPanel, "TotBuyPoints");
    // ShowAbilityNumbers marks an overspent total through the palette's window colour, and a label
    // paints that colour only when it fills its background.
    FTotBuyPoints->setAutoFillBackground(true);
    FMaxBuyPoints = Field(FPointAssignPanel, "MaxBuyPoints");
    auto* reset = new QPushButton("&Reset", FPointAssignPanel);
    reset->setObjectName("Button2");
    SetHint(reset, "Set all your ability scores to 8");
    auto* close = new QPushButton("X", FPointAssignPanel);
    close->setObjectName("Button3");
    SetHint(close, "Stop assigning points");
    close->setFixedWidth(close->fontMetrics().horizontalAdvance("X") + 16);
    auto* head = new QHBoxLayout;
    head->addWidget(Heading("Point Assign", FPointAssignPanel));
    head->addStretch();
    head->addWidget(close);
    auto* column = new QVBoxLayout(FPointAssignPanel);
    column->addLayout(head);
    column->addWidget(
        Text("Use the adjusters at the left of this page to configure the ability scores. See the "
             "DMG for more information.",
             FPointAssignPanel));
    column->addLayout(grid);
    auto* totals = new QHBoxLayout;
    totals->addWidget(reset);
    totals->addStretch();
    totals->addWidget(new QLabel("Total", FPointAssignPanel));
    totals->addWidget(FTotBuyPoints);
    totals->addWidget(new QLabel("Max", FPointAssignPanel));
    totals->addWidget(FMaxBuyPoints);
    column->addLayout(totals);
    FPointAssignPanel->hide();
    connect(reset, &QPushButton::clicked, this, &TAbilitiesPage::Button2Click);
    // Hides the panel and nothing more: the character keeps its point-buy method and its scores.
    connect(close, &QPushButton::clicked, this, [this] { ShowPointAssign(false); });
    return FPointAssignPanel;
}

QWidget* TAbilitiesPage::BuildBonusPanel() {
    FBonusPanel = Panel("BonusPanel", this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Assign to:", FBonusPanel), 0, 1);
    // Counts from 1 so that box k stands for level 4 * k: box 1 is "Bonus4" for level 4, box 2 is
    // "Bonus8" for level 8. The array of boxes itself starts at 0.
    for (int k = 1; k <= BonusCount; ++k) {
        auto* box = new QComboBox(FBonusPanel);
        box->setObjectName(QString("Bonus%1").arg(4 * k));
        // The blank choice is item 0, which puts ability i at item i + 1. BonusSet and
        // UpdateLevelBonusBoxes both rely on this shift.
        box->addItem("--");
        for (const TAbilityNames& ability : Abilities)
            box->addItem(ability.Upper);
        box->setProperty("tag", k);
        SetHint(box, "Select the ability to assign this extra bonus point to");
        // Two blanks before a one-digit level, so the numbers line up.
        auto* label = new QLabel(QString("Level %1").arg(4 * k, 2, 10, QChar(' ')), FBonusPanel);
        label->setBuddy(box);
        grid->addWidget(label, k, 0);
        grid->addWidget(box, k, 1);
        FBonusBoxes[k - 1] = box;
        connect(box, &QComboBox::activated, this, [this, k] { BonusSet(k); });
    }
    auto* column = new QVBoxLayout(FBonusPanel);
    column->addWidget(Heading("Level Bonus Points", FBonusPanel));
    auto* body = new QHBoxLayout;
    body->addWidget(
        Text("Every four levels you get an bonus point to assign to your abilities. Use the boxes to "
             "the right to assign your character's bonus points.",
             FBonusPanel),
        1);
    body->addLayout(grid);
    column->addLayout(body);
    FBonusPanel->hide();
    return FBonusPanel;
}

// ---- Methods and rolls

void TAbilitiesPage::ApplyRollMethod(int method) {
    // A number outside the list leaves the selector where it is, and the method already selected
    // is applied instead. RollSelectorChange has to be called by hand, as setCurrentIndex does not
    // fire activated.
    if (method >= 0 && method < FRollSelector->count()) FRollSelector->setCurrentIndex(method);
    RollSelectorChange();
}

// Moves the selector alone; the character's stored method and the panels stay as they are until
// RollSelectorChange runs.
void TAbilitiesPage::SelectFirstRollMethod() { FRollSelector->setCurrentIndex(0); }

// Stores the selected method in the character, brings the panels and the Roll button in line with
// it, and refreshes.
void TAbilitiesPage::RollSelectorChange() {
    const int method = FRollSelector->currentIndex();
    FWizard.Character().RollMethod = method;
    const bool pointBuy = IsPointBuy(method);
    ShowPointAssign(pointBuy);
    FRollButton->setEnabled(!pointBuy);
    // Point buy closes the roll-assign panel and shows its own budget. Switching to another method
    // does not close a dealt panel here; that is left to Roll() or the panel's close button.
    if (pointBuy) {
        ShowRollAssign(false);
        FMaxBuyPoints->setText(QString::number(PointBuyBudget(method)));
    }
    // This method does not wait for the Roll button; its values are taken as soon as it is chosen.
    if (method == FixedArrayMethod) Roll();
    FWizard.UpdateAll();
}

// Takes one of two routes for a rolling method: the values go straight into the base scores in
// ability order, or they are sorted and dealt to the assign panel. With point buy selected there
// is nothing to roll.
void TAbilitiesPage::Roll() {
    ShowPointAssign(false);
    const int method = FRollSelector->currentIndex();
    if (IsPointBuy(method)) return;
    // No UpdateAll is needed on this route, because setting a score fires the refresh by itself.
    if (WritesRollsInOrder(method)) {
        ShowRollAssign(false);
        const TAbilityValues values = RollAbilityValues(method);
        TAbilities& base = FWizard.Character().BaseValues.Abilities;
        for (int i = 0; i < AbilityCount; ++i)
            base.SetBase(i, values[i]);
        return;
    }
    FRolled = RollAbilityValues(method);
    // Highest first: AssignBtnClick hands the values out from the front, so this order decides
    // which roll comes next.
    std::sort(FRolled.begin(), FRolled.end(), std::greater<>());
    for (int i = 0; i < AbilityCount; ++i) {
        FRollHolders[i]->setText(QString::number(FRolled[i]));
        // The enabled holder marks the roll that the next button press will assign, at first the
        // highest one.
        FRollHolders[i]->setEnabled(i == 0);
        FAssignButtons[i]->setEnabled(true);
        FAssignShows[i]->clear();
        FAssigned[i].reset();
    }
    // The counter, FAssigned and FRolled describe one deal together and must be reset together. A
    // leftover count would start the new deal part-way through the rolls.
    FAssignCount = 0;
    ShowRollAssign(true);
}

// Gives the next roll to the pressed ability. With rolls 16, 14, 13, 12, 10 and 8, pressing Dex
// and then Str gives Dex 16 and Str 14. An ability that has its value, or a press after the sixth,
// is ignored.
void TAbilitiesPage::AssignBtnClick(int ability) {
    if (ability < 0 || ability >= AbilityCount || FAssignCount >= AbilityCount || FAssigned[ability]) return;
    FAssignButtons[ability]->setEnabled(false);
    const int32_t value = FRolled[FAssignCount];
    FRollHolders[FAssignCount]->setEnabled(false);
    // The sixth roll has no successor, so the check keeps the index inside the array.
    if (FAssignCount + 1 < AbilityCount) FRollHolders[FAssignCount + 1]->setEnabled(true);
    ++FAssignCount;
    FAssigned[ability] = value;
    FAssignShows[ability]->setText(QString::number(value));
    // The first five presses end here, having changed the page but not the character. The action
    // is opened on the sixth, which makes the whole assignment one undo step.
    if (FAssignCount < AbilityCount) return;
    FWizard.BeginAction("Roll abilities");
    // Each score fires a full refresh, which may deal the panel again: take the values first.
    const std::array<std::optional<int32_t>, AbilityCount> assigned = FAssigned;
    TAbilities& base = FWizard.Character().BaseValues.Abilities;
    // The counter rises only for an ability without a value, so six presses have filled six
    // different abilities and the 0 is not reached.
    for (int i = 0; i < AbilityCount; ++i)
        base.SetBase(i, assigned[i].value_or(0));
    ShowRollAssign(false);
}

// ---- Adjusters, copy and paste, reset

void TAbilitiesPage::AdjusterClick(int ability, int value) {
    // While a refresh or paste fills the controls, a new value is not the user's edit and must not
    // open an action or be written back.
    if (FWizard.Updating()) return;
    FWizard.BeginAction(QString("Change ") + Abilities[ability].Name);
    FWizard.Character().BaseValues.Abilities.SetBase(ability, value);
}

void TAbilitiesPage::CopyBtnClick() {
    // Takes the values the adjusters show. The character does not change, so no undoable action is
    // opened.
    std::array<int32_t, AbilityCount> scores{};
    for (int i = 0; i < AbilityCount; ++i)
        scores[i] = FAdjusters[i]->value();
    FCopyScores = scores;
    FPasteBtn->setEnabled(true);
}

void TAbilitiesPage::PasteBtnClick() {
    if (!FCopyScores) return;
    FWizard.BeginAction("Paste ability scores");
    TAbilities& base = FWizard.Character().BaseValues.Abilities;
    // Holds back the refresh while the six scores are set; otherwise one could run with some
    // scores pasted and others still old. The flag is cleared before UpdateAll shows the finished
    // set.
    FWizard.SetUpdating(true);
    for (int i = 0; i < AbilityCount; ++i)
        base.SetBase(i, (*FCopyScores)[i]);
    FWizard.SetUpdating(false);
    FWizard.UpdateAll();
}

// Sets the six base scores to 8. One BeginAction before the loop makes the reset a single undo
// step.
void TAbilitiesPage::Button2Click() {
    FWizard.BeginAction("Reset ability scores");
    TAbilities& base = FWizard.Character().BaseValues.Abilities;
    for (int i = 0; i < AbilityCount; ++i)
        base.SetBase(i, 8);
    FWizard.UpdateAll();
}

// ---- Level bonus points

void TAbilitiesPage::BonusSet(int tag) {
    // The tag runs from 1, so the box array needs tag - 1, while AbilityIncrease is indexed by the
    // tag itself.
    QComboBox* box = FBonusBoxes[tag - 1];
    // An index of -1 means no item is selected; without this check -2 would be stored.
    if (box->currentIndex() < 0) return;
    FWizard.BeginAction(QString("Choose level %1 bonus").arg(4 * tag));
    // The blank item becomes -1, STR becomes 0 and CHA becomes 5, undoing the shift of the box's
    // items.
    FWizard.Character().AbilityIncrease[static_cast<size_t>(tag)] = box->currentIndex() - 1;
    FWizard.UpdateAll();
}

void TAbilitiesPage::UpdateLevelBonusBoxes() {
    const TCharacter& character = FWizard.Character();
    // With two increases, the boxes for levels 4 and 8 are enabled and the later ones are not.
    const int32_t increases = character.AbilityIncreaseCount();
    for (int k = 1; k <= BonusCount; ++k) {
        QComboBox* box = FBonusBoxes[k - 1];
        // A choice stays stored below its level; the box is only disabled then.
        box->setEnabled(increases >= k);
        // Turns the stored ability back into an item: -1 shows "--" and 5 shows CHA. Clamping
        // keeps a stored number outside that range from selecting an item that does not exist.
        box->setCurrentIndex(
            std::clamp(character.AbilityIncrease[static_cast<size_t>(k)] + 1, 0, AbilityCount));
    }
    // The first box is enabled from one increase on, so the panel stays hidden for a character
    // that has none.
    FBonusPanel->setVisible(FBonusBoxes[0]->isEnabled());
}

// ---- Numbers

void TAbilitiesPage::ShowAbilityNumbers() {
    const TCharacter& character = FWizard.Character();
    const TAbilities& base = character.BaseValues.Abilities;
    const TAbilities& totals = character.Abilities;
    int32_t baseSum = 0, totalSum = 0, costSum = 0;
    for (int i = 0; i < AbilityCount; ++i) {
        const int32_t score = base.GetBase(i);
        baseSum += score;
        totalSum += totals.GetBase(i);
        FTotals[i]->setText(QString::number(totals.Total(i)));
        FModifiers[i]->setText(ModifierText(totals.Modifier(i)));
        {
            // Setting the adjuster would otherwise fire valueChanged, and outside a refresh
            // AdjusterClick would take the shown number for a change by the user. The inner scope
            // lifts the block again straight after.
            const QSignalBlocker blocker(FAdjusters[i]);
            FAdjusters[i]->setValue(score);
        }
        // The cost is taken from the base score, not the final one, and is worked out whether or
        // not the point panel is open.
        const int32_t cost = PointBuyCost(score);
        costSum += cost;
        FPoints[i]->setText(QString::number(cost));
    }
    FBaseModified->setText(QString::number(baseSum));
    FTotalModified->setText(QString::number(totalSum));
    FTotBuyPoints->setText(QString::number(costSum));
    // Spending the budget exactly is allowed; only a higher cost counts as over.
    const bool over = costSum > PointBuyBudget(FWizard.Character().RollMethod);
    // Starting from the panel's own palette each time is what removes the red once the cost is
    // back within the budget.
    QPalette palette = FPointAssignPanel->palette();
    if (over) palette.setColor(QPalette::Window, Qt::red);
    FTotBuyPoints->setPalette(palette);
    FTotBuyPoints->setProperty("overBudget", over);
}

// ---- Panels

void TAbilitiesPage::ShowRollAssign(bool visible) {
    // The wish is kept in a flag because a widget's isVisible() is also false while the page
    // around it is not shown.
    FRollAssignVisible = visible;
    FAssignPanel->setVisible(visible);
    Recolour();
}

void TAbilitiesPage::ShowPointAssign(bool visible) {
    FPointAssignVisible = visible;
    FPointAssignPanel->setVisible(visible);
    Recolour();
}

// Applies the remembered state again, which sets the panel's visibility and the attention colour
// anew without changing the choice.
void TAbilitiesPage::ReapplyPointAssign() { ShowPointAssign(FPointAssignVisible); }

// Closes both panels but leaves the rolls and the stored roll method alone.
void TAbilitiesPage::HideAssignPanels() {
    ShowRollAssign(false);
    ShowPointAssign(false);
}

// Called whenever a panel is opened or closed, so the page's navigation button follows the new
// state.
void TAbilitiesPage::Recolour() { FWizard.SetAttention(PageAbilities, NeedsAttention()); }
