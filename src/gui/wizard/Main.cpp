/*
 * Builds the character generator's main window and brings it to a usable first state. The
 * constructor makes the menus, navigation buttons and pages, then installs callbacks on the world,
 * the hint panel and the character, and then loads the settings and a campaign before choosing a
 * first race. That order matters because the callbacks reach into the pages and the campaign
 * search starts from the stored settings. Buttons and pages are tied together by page number. The
 * first show resets the character and refreshes the window, and the destructor takes the callbacks
 * back.
 */
#include "gui/wizard/Main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "gui/common/AnsiText.h"
#include "gui/common/CampaignFiles.h"
#include "gui/common/CodePageGuard.h"
#include "gui/common/Hint.h"
#include "gui/common/IconList.h"
#include "gui/common/TabOrder.h"
#include "gui/common/WindowFrame.h"
#include "gui/editor/EditedCampaign.h"
#include "gui/output/Preview.h"
#include "gui/widgets/ListFilter.h"
#include "gui/wizard/pages/AbilitiesPage.h"
#include "gui/wizard/pages/AppearancePage.h"
#include "gui/wizard/pages/ClassPage.h"
#include "gui/wizard/pages/DefaultPage.h"
#include "gui/wizard/pages/EquipPage.h"
#include "gui/wizard/pages/FeatsPage.h"
#include "gui/wizard/pages/FinishedPage.h"
#include "gui/wizard/pages/GoalsPage.h"
#include "gui/wizard/pages/HistoryPage.h"
#include "gui/wizard/pages/MagicPage.h"
#include "gui/wizard/pages/ShopPage.h"
#include "gui/wizard/pages/SkillsPage.h"
#include "gui/wizard/pages/SpeechPage.h"
#include "gui/wizard/pages/SpellsPage.h"
#include "model/Classes.h"
#include "model/Hint.h"
#include "model/Random.h"
#include "model/UserInterface.h"

namespace {
// One navigation button. Its position in the table is the page number, which the digits in Name do
// not follow: BtnNav6 stands for page 2.
struct TNavEntry {
    const char* Name;
    const char* Caption;
};
// In page order; the groups start at pages 0, 8 and 10.
const TNavEntry NavEntries[PageCount] = {
    {"BtnNav1", "&Base"},   {"BtnNav2", "&Abilities"}, {"BtnNav6", "&Class"},  {"BtnNav3", "&Skills"},
    {"BtnNav4", "&Feats"},  {"BtnNav5", "&Speech"},    {"BtnNav7", "&Shop"},   {"BtnNav8", "&Equip"},
    {"BtnNav9", "&Magic"},  {"BtnNav10", "&Spells"},   {"BtnNav11", "&Basic"}, {"BtnNav12", "&History"},
    {"BtnNav13", "&Goals"}, {"BtnNav14", "&Finished"},
};
// First and Last are page numbers, both inclusive.
struct TNavGroup {
    const char* Heading;
    int First, Last;
};
// Together the ranges have to cover each page exactly once, since BuildNavigation makes buttons
// only for pages inside a group. A page left out would have no entry in FNavButtons.
const TNavGroup NavGroups[] = {{"General", 0, 7}, {"Magic", 8, 9}, {"Roleplay", 10, 13}};
} // namespace

TMain::TMain(TWorld& world, QWidget* parent)
    : QMainWindow(parent), FWorld(world), FCharacter(std::make_unique<TCharacter>(world)),
      FRecorder(*FCharacter) {
    setObjectName("Main");
    BuildUi();
    PagesPageChanged(PageDefault); // the notebook starts on page 0 without a change signal
    resize(FirstSize());
    if (QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        const QSize framed = FramedSize(*this);
        // Centres the window including its frame: 1920 pixels of room and a 900 pixel frame leave
        // 510 on the left. The clamp keeps the top left corner on the screen when the frame is
        // larger than the room.
        move(room.left() + std::max(0, (room.width() - framed.width()) / 2),
             room.top() + std::max(0, (room.height() - framed.height()) / 2));
    }

    // Installed before LoadStartupCampaign, so the first campaign goes through it as well.
    FWorld.OnLoaded = [this](TWorld& w) {
        SetStatus(FromAnsi(w.StatusText()));
        FillResourceGroups();
        // The states name objects of the campaign that was open before.
        ClearUndo();
    };
    HintPanel().OnUpdate = [this] { ShowHint(); };
    SetCodePageRefusalSink([this](QWidget*, const QString& message) { SetStatus(message); });
    SetEditedCampaign(&FWorld);
    // These two handlers use the feats page, so they can only be set once BuildUi has made it.
    FCharacter->OnFeatSelectorRepaint = [this] { FFeatsPage->RepaintFeatSelector(); };
    FCharacter->OnBonusFeatSelectorRepaint = [this] { FFeatsPage->RepaintBonusFeatSelector(); };

    // Has to come before LoadStartupCampaign, which takes the last campaign's path from
    // FWorld.FileName as filled in here.
    LoadSettings();
    Random::SeedFromClock();
    LoadStartupCampaign();
    FMagicPage->FillDomainBoxes();
    FSkillsPage->ResetCrossClass();
    FUpdating = true;
    FPages->setCurrentIndex(PageDefault);
    FNavButtons[PageDefault]->setChecked(true);
    // Set only after the campaign is loaded, so changes made to the character during loading do
    // not reach UpdateAll through it.
    FCharacter->OnChange = [this] { UpdateAll(); };
    FDefaultPage->SelectFirstRace();
    FDefaultPage->RaceSelectorChange();
    FDefaultPage->AlignmentChange();
    FUpdating = false;
    FAbilitiesPage->Roll();
    FillClassSelector();
}

TMain::~TMain() {
    // These callbacks hold a pointer to this window. They are cleared first, so that nothing done
    // during the rest of the destruction can call into a window that is half gone.
    FCharacter->OnChange = nullptr;
    FCharacter->OnFeatSelectorRepaint = nullptr;
    FCharacter->OnBonusFeatSelectorRepaint = nullptr;
    FWorld.OnLoaded = nullptr;
    HintPanel().OnUpdate = nullptr;
    SetCodePageRefusalSink(nullptr);
    SetEditedCampaign(nullptr);
    // The stack and the application outlive this part of the window: they must not call back.
    FUndoStack->disconnect(this);
    disconnect(qApp, nullptr, this, nullptr);
    // Members are destroyed only after this body ends, so the preview goes while the character
    // still exists.
    delete FPreview;
}

// ---- Building the window

void TMain::BuildUi() {
    setWindowTitle("Vessmark 3.5e");
    QFont font = this->font();
    // Verdana comes first and the previous family stays as the fallback where it is not installed.
    // The font is set before the controls are made, so they inherit it.
    font.setFamilies({"Verdana", font.family()});
    font.setPointSize(8);
    setFont(font);
    BuildMenus();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(4, 4, 4, 4);

    auto* toolbar = new QHBoxLayout;
    auto* classLabel = new QLabel("Editing multiclass:", central);
    FClassSelector = new QComboBox(central);
    FClassSelector->setObjectName("ClassSelector");
    SetHint(FClassSelector, "Character class currently being configured");
    // The width follows the 16 characters set below and not the longest entry, so a long class
    // name cannot stretch the toolbar.
    FClassSelector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FClassSelector->setMinimumContentsLength(16);
    classLabel->setBuddy(FClassSelector);
    auto* groupLabel = new QLabel("Active rulebook:", central);
    FRGroupSelector = new QComboBox(central);
    FRGroupSelector->setObjectName("RGroupSelector");
    // The group stays as loaded in this program.
    groupLabel->hide();
    FRGroupSelector->hide();
    toolbar->addWidget(classLabel);
    toolbar->addWidget(FClassSelector);
    toolbar->addStretch();
    toolbar->addWidget(groupLabel);
    toolbar->addWidget(FRGroupSelector);
    column->addLayout(toolbar);

    auto* middle = new QHBoxLayout;
    // The buttons are made before the stack they switch. That works because their handler runs
    // only on a click, when the stack exists.
    middle->addWidget(BuildNavigation());
    FPages = new QStackedWidget(central);
    FPages->setObjectName("Pages");
    // Made inside the stack, so their controls take the window's font as they are made instead of
    // laying out their text again when added.
    FDefaultPage = new TDefaultPage(*this, FPages);
    FAbilitiesPage = new TAbilitiesPage(*this, FPages);
    FClassPage = new TClassPage(*this, FPages);
    FSkillsPage = new TSkillsPage(*this, FPages);
    FFeatsPage = new TFeatsPage(*this, FPages);
    FSpeechPage = new TSpeechPage(*this, FPages);
    FShopPage = new TShopPage(*this, FPages);
    FEquipPage = new TEquipPage(*this, FPages);
    FMagicPage = new TMagicPage(*this, FPages);
    FSpellsPage = new TSpellsPage(*this, FPages);
    FTextPages = {new TAppearancePage(*this, FPages), new THistoryPage(*this, FPages),
                  new TGoalsPage(*this, FPages)};
    FFinishedPage = new TFinishedPage(*this, FPages);
    // The feats page is given lists that belong to the class page, so both pages have to exist by
    // now.
    FFeatsPage->SetClassAbilityLists(FClassPage->SelectableClassAbilities(),
                                     FClassPage->ChosenClassAbilities(), FClassPage->FreeClassAbilityList());
    FMagicPage->OnSpellFiltersChanged = [this] { FSpellsPage->RefillFilters(); };
    // The order here decides each page's index in the stack and has to agree with NavEntries and
    // the page constants. FMagicPage is ninth, so it gets index 8, the page the Magic button
    // selects.
    for (QWidget* page :
         std::initializer_list<QWidget*>{FDefaultPage, FAbilitiesPage, FClassPage, FSkillsPage, FFeatsPage,
                                         FSpeechPage, FShopPage, FEquipPage, FMagicPage, FSpellsPage,
                                         FTextPages[0], FTextPages[1], FTextPages[2], FFinishedPage}) {
        FPages->addWidget(page);
        SetReadingTabOrder(page);
    }
    middle->addWidget(FPages, 1);
    column->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    FPanel7 = new QLabel(central);
    FPanel7->setObjectName("Panel7");
    FPanel7->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Plain text, so that angle brackets in a message are shown and not read as markup.
    FPanel7->setTextFormat(Qt::PlainText);
    FPanel7->setMinimumWidth(120);
    // The label's text has no say in the width, so a long message cannot widen the window. The
    // label takes what the two buttons leave over, down to 120 pixels.
    FPanel7->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With tracking on, moves arrive without a button held down, and the event filter installed
    // below gets to see them.
    FPanel7->setMouseTracking(true);
    FPanel7->setCursor(Qt::PointingHandCursor);
    FPanel7->installEventFilter(this);
    FPrevBtn = new QPushButton("< Prev", central);
    FPrevBtn->setObjectName("PrevBtn");
    FNextBtn = new QPushButton("Next >", central);
    FNextBtn->setObjectName("NextBtn");
    bottom->addWidget(FPanel7, 1);
    bottom->addWidget(FPrevBtn);
    bottom->addWidget(FNextBtn);
    column->addLayout(bottom);
    setCentralWidget(central);

    // Over the lower part of the window, hidden until a refusal is reported.
    FHint = new QFrame(central);
    FHint->setObjectName("Hint");
    FHint->setFrameStyle(QFrame::Box | QFrame::Plain);
    FHint->setAutoFillBackground(true);
    // Background and text colour are set as a pair, so the text stays readable under a dark
    // desktop theme.
    QPalette white = FHint->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    FHint->setPalette(white);
    FHint->setMouseTracking(true);
    FHint->installEventFilter(this);
    auto* hintColumn = new QVBoxLayout(FHint);
    FHintTitle = new QLabel(FHint);
    FHintTitle->setObjectName("HintTitle");
    QFont bold = FHintTitle->font();
    bold.setBold(true);
    FHintTitle->setFont(bold);
    FHintTitle->setTextFormat(Qt::PlainText);
    FHintText = new QLabel(FHint);
    FHintText->setObjectName("HintText");
    FHintText->setTextFormat(Qt::PlainText);
    FHintText->setWordWrap(true);
    // The labels lie on top of the frame and receive the mouse in its place, so they need the same
    // tracking and event filter.
    for (QLabel* label : {FHintTitle, FHintText}) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
        hintColumn->addWidget(label);
    }
    hintColumn->addStretch();
    FHint->hide();

    // The activated signal comes only from a choice by the user. Filling the boxes or setting
    // their index from code does not run these handlers.
    connect(FClassSelector, &QComboBox::activated, this, [this] { ClassSelectorChange(); });
    connect(FRGroupSelector, &QComboBox::activated, this, [this](int index) { FWorld.CurrentGroup = index; });
    connect(FPrevBtn, &QPushButton::clicked, this, &TMain::PrevBtnClick);
    connect(FNextBtn, &QPushButton::clicked, this, &TMain::NextBtnClick);
    // Connected after the pages are added, because the stack makes its first page current while it
    // is being filled. The constructor calls PagesPageChanged for that page itself.
    connect(FPages, &QStackedWidget::currentChanged, this, &TMain::PagesPageChanged);

    // Takes the larger of the layout's own minimum and the default size, for width and height
    // separately. It has to follow the building of the menus and pages, which decide the layout's
    // minimum, and FirstSize relies on the result.
    setMinimumSize(minimumSizeHint().expandedTo(QSize(DefaultWidth, DefaultHeight)));
    // Ctrl+F: into the filter above the page's long list.
    auto* find = new QAction(this);
    find->setObjectName("FindInPage");
    find->setShortcut(QKeySequence::Find);
    addAction(find);
    // The current page is looked up when the shortcut is pressed. On a page without a filter field
    // nothing happens, as the false result is ignored.
    connect(find, &QAction::triggered, this, [this] { TListFilter::FocusFirstIn(FPages->currentWidget()); });
    // Ctrl+Page Down and Up: the next and previous page, as Next and Prev do. The pages' own
    // accelerators share their letters with the menus (F for File and Feats), so these are the
    // keyboard's sure way through the pages.
    for (auto [name, key, next] : {std::tuple{"NextPage", QKeySequence(Qt::CTRL | Qt::Key_PageDown), true},
                                   std::tuple{"PrevPage", QKeySequence(Qt::CTRL | Qt::Key_PageUp), false}}) {
        auto* turn = new QAction(this);
        turn->setObjectName(name);
        turn->setShortcut(key);
        addAction(turn);
        connect(turn, &QAction::triggered, this, next ? &TMain::NextBtnClick : &TMain::PrevBtnClick);
    }
    // A control's hint is also what a screen reader says about it.
    for (QWidget* widget : findChildren<QWidget*>())
        if (!widget->toolTip().isEmpty() && widget->accessibleDescription().isEmpty())
            widget->setAccessibleDescription(widget->toolTip());
}

void TMain::BuildMenus() {
    // The slot is a generic parameter so that QWidget::close fits beside the window's own methods.
    // An action given no shortcut keeps the empty default and gets none.
    auto add = [this](QMenu* menu, const char* name, const QString& caption, auto slot,
                      QKeySequence shortcut = QKeySequence()) {
        auto* action = menu->addAction(caption);
        action->setObjectName(name);
        if (!shortcut.isEmpty()) action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("File1");
    add(file, "SelectCampaignsetting1", "Select Campaign...", &TMain::Panel2Click);
    file->addSeparator();
    add(file, "NewCharacter1", "New Character", &TMain::NewCharacter1Click);
    file->addSeparator();
    add(file, "LoadCharacter1", "&Open...", &TMain::LoadCharacter1Click, QKeySequence("Ctrl+L"));
    add(file, "SaveCharacter1", "&Save", &TMain::SaveCharacter1Click, QKeySequence("Ctrl+S"));
    add(file, "SaveAs1", "Save &As...", &TMain::SaveAs1Click);
    file->addSeparator();
    add(file, "GenerateCharactersheet1", "Generate Charactersheet...", &TMain::HTMLCharactersheet1Click,
        QKeySequence("Ctrl+E"));
    file->addSeparator();
    add(file, "Exit1", "&Exit", &QWidget::close);

    BuildEditMenu();

    QMenu* config = menuBar()->addMenu("Config");
    config->setObjectName("Config1");
    // Kept in a member because SaveSettings stores its tick as the CharPreview setting.
    FShowCharacterPreview =
        add(config, "ShowCharacterPreview", "Character Preview Window", &TMain::ShowCharacterPreviewClick);
    FShowCharacterPreview->setCheckable(true);
    config->addSeparator();
    add(config, "Customize1", "Customize Campaign... (DM only)", &TMain::Customize1Click);

    QMenu* tools = menuBar()->addMenu("Tools");
    tools->setObjectName("Tools1");
    add(tools, "DiceRoller1", "&Dice Roller...", &TMain::DiceRoller1Click);

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("Help2");
    add(help, "Help1", "Help", &TMain::Help1Click, QKeySequence(Qt::Key_F1));
    help->addSeparator();
    add(help, "About1", "&About...", &TMain::About1Click);
}

QWidget* TMain::BuildNavigation() {
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(1);
    for (const TNavGroup& group : NavGroups) {
        auto* heading = new QLabel(group.Heading, panel);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        column->addSpacing(group.First == 0 ? 0 : 6);
        column->addWidget(heading);
        for (int page = group.First; page <= group.Last; ++page) {
            auto* button = new QToolButton(panel);
            button->setObjectName(NavEntries[page].Name);
            button->setText(NavEntries[page].Caption);
            button->setCheckable(true);
            // Exclusiveness works among buttons with the same parent. They all sit directly on the
            // panel, so one button is checked across the three groups and not one in each.
            button->setAutoExclusive(true);
            button->setAutoRaise(true);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            button->setProperty("page", page);
            button->setProperty("attention", false);
            // The page number is captured by value, as the loop variable is gone by the time the
            // button is clicked.
            connect(button, &QToolButton::clicked, this, [this, page] { SelectPage(page); });
            column->addWidget(button);
            FNavButtons[page] = button;
        }
    }
    column->addStretch();
    return panel;
}

// ---- Settings and start-up

// A remembered size, else about four fifths of the screen's height, as wide as the smallest window
// is in proportion; never below the smallest window, never beyond the screen.
QSize TMain::FirstSize() const {
    const QSize least = minimumSize();
    const QScreen* shown = screen();
    // The window is sized without its frame, so the frame's share is measured here and taken off
    // the room and the height below.
    const QSize frame = FramedSize(*this) - size();
    const QSize room = shown ? shown->availableGeometry().size() - frame : least;
    QSettings settings("Vessmark3e");
    QSize first = least;
    if (settings.contains("MainWidth") && settings.contains("MainHeight")) {
        first = QSize(settings.value("MainWidth").toInt(), settings.value("MainHeight").toInt());
    } else if (shown) {
        // With 1040 pixels available and a frame 40 high this gives 832 - 40 = 792. The width is
        // multiplied before it is divided, since the bare integer quotient of the default sizes
        // would lose its fraction.
        const int height = shown->availableGeometry().height() * 4 / 5 - frame.height();
        first = QSize(height * DefaultWidth / DefaultHeight, height);
    }
    // A stored value that is not a number reads as 0 and is raised to the minimum here. The screen
    // bound comes last and wins if the two conflict, though resize still holds the window to its
    // minimum size.
    return first.expandedTo(least).boundedTo(room);
}

void TMain::LoadSettings() {
    QSettings settings("Vessmark3e");
    // Only the path is taken over here; the file itself is opened later by LoadStartupCampaign.
    FWorld.FileName = settings.value("lastcampaign").toString().toStdString();
    // The remembered place is used only when all three values are there; otherwise the default
    // place below applies.
    if (settings.contains("CharPreviewX") && settings.contains("CharPreviewY") &&
        settings.contains("CharPreview")) {
        FPreviewLeft = settings.value("CharPreviewX").toInt();
        FPreviewTop = settings.value("CharPreviewY").toInt();
        ShowPreview(settings.value("CharPreview").toBool());
        return;
    }
    const QScreen* screen = this->screen();
    const QRect frame(frameGeometry().topLeft(), FramedSize(*this));
    // With nothing remembered, the preview goes directly below the window if more than 100 pixels
    // are left for it. On a screen 1080 high a 700 pixel frame passes, while one of 1000 does not
    // and the preview is not opened.
    if (screen && frame.height() + 100 < screen->geometry().height()) {
        FPreviewLeft = frame.left();
        FPreviewTop = frame.top() + frame.height();
        ShowPreview(true);
    }
}

void TMain::SaveSettings() {
    QSettings settings("Vessmark3e");
    settings.setValue("lastcampaign", QString::fromStdString(FWorld.FileName));
    settings.setValue("CharPreview", FShowCharacterPreview->isChecked());
    settings.setValue("CharPreviewX", FPreviewLeft);
    settings.setValue("CharPreviewY", FPreviewTop);
    // A maximized or full-screen window would store the screen's size, and the next start would
    // open a normal window that large. The size it would return to is kept instead.
    const QSize kept = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
    settings.setValue("MainWidth", kept.width());
    settings.setValue("MainHeight", kept.height());
    // Writes the values out now instead of waiting for the event loop.
    settings.sync();
}

void TMain::LoadStartupCampaign() {
    CreateUserFolders();
    // The last campaign as stored (a full path), then by its file name in the campaign folders
    // (the program folder may have moved), then the default campaign; the user's campaigns are
    // searched before the shipped ones.
    const std::string last = FWorld.FileName;
    const std::vector<std::filesystem::path> folders = Folders().CampaignFolders;
    // With campaign folders U and S and a last campaign /old/x.vw3, the candidates are /old/x.vw3,
    // U/x.vw3, S/x.vw3, U/corerules.vw3 and S/corerules.vw3, in that order.
    std::vector<std::filesystem::path> candidates;
    if (!last.empty()) {
        candidates.push_back(last);
        for (const std::filesystem::path& folder : folders)
            candidates.push_back(folder / FileNamePart(last));
    }
    for (const std::filesystem::path& folder : folders)
        candidates.push_back(folder / "corerules.vw3");
    bool found = false;
    std::vector<std::filesystem::path> tried;
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code ec;
        // The error code form does not throw, so a path that cannot be reached is passed over like
        // a missing file.
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        // A file that failed once is not tried (and reported) again under another name.
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(candidate, ec);
        if (std::find(tried.begin(), tried.end(), canonical) != tried.end()) continue;
        tried.push_back(canonical);
        // Set before loading, so the message after the loop appears only when no candidate exists
        // and not when a file was found but failed to load.
        found = true;
        if (LoadCampaignFile(FWorld, candidate)) break;
    }
    if (!found)
        UserInterface().ShowMessage(
            "Cannot find corerules.vw3, please make sure its located in the campaigns\\ subdirectory.");
    // Runs whether or not a campaign was loaded. The constructor selects the first race after
    // this.
    FDefaultPage->FillRaces();
}

void TMain::FillResourceGroups() {
    // This runs again for each campaign loaded, so the groups of the one before have to go first.
    FRGroupSelector->clear();
    for (const std::string& group : FWorld.ResourceGroups)
        FRGroupSelector->addItem(FromAnsi(group));
    // A group number beyond the list selects nothing: with three groups, 2 picks the last and 3
    // gives -1.
    FRGroupSelector->setCurrentIndex(FWorld.CurrentGroup < FRGroupSelector->count() ? FWorld.CurrentGroup
                                                                                    : -1);
}

void TMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The hint is placed at each show, while the steps after the test belong to the first one
    // only.
    PlaceHint();
    if (!FFirstShow) return;
    // Lowered before the reset, so a show event arriving during it cannot start another. Without
    // the flag, hiding and showing the window again would reset the user's character.
    FFirstShow = false;
    ResetCharacter();
    UpdateAll();
}
