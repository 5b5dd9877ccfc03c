#include "gui/wizard/Main.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/LoadResult.h"
#include "engine/ProgramFolders.h"
#include "engine/Spellcasting.h"
#include "gui/common/AnsiText.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/IconList.h"
#include "gui/output/Preview.h"
#include "gui/output/SheetSaving.h"
#include "gui/tools/DiceRolls.h"
#include "gui/wizard/About.h"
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
#include "model/Feats.h"
#include "model/Hint.h"
#include "model/Random.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/UserInterface.h"
#include "output/HTMLCharacterSheet.h"
#include "tools/DefaultName.h"

namespace {
const char* const CharacterFilter = "Vessmark Character(*.vm5)";
const char* const CampaignFilter = "Vessmark Campaign World(*.vw3)";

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
struct TNavGroup {
    const char* Heading;
    int First, Last;
};
const TNavGroup NavGroups[] = {{"General", 0, 7}, {"Magic", 8, 9}, {"Roleplay", 10, 13}};

QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }
std::filesystem::path ToPath(const QString& text) { return std::filesystem::path(text.toStdString()); }

// Shows the hourglass while it lives, after letting pending window events run.
struct THourglass {
    THourglass() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QApplication::processEvents();
    }
    ~THourglass() { QApplication::restoreOverrideCursor(); }
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;
};
} // namespace

TMain::TMain(TWorld& world, QWidget* parent)
    : QMainWindow(parent), FWorld(world), FCharacter(std::make_unique<TCharacter>(world)) {
    setObjectName("Main");
    ProgramIcons();
    BuildUi();
    PagesPageChanged(PageDefault); // the notebook starts on page 0 without a change signal
    resize(size().expandedTo(QSize(DefaultWidth, DefaultHeight) + QSize(0, menuBar()->sizeHint().height())));
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());

    FWorld.OnLoaded = [this](TWorld& w) {
        SetStatus(FromAnsi(w.StatusText()));
        FillResourceGroups();
    };
    HintPanel().OnUpdate = [this] { ShowHint(); };

    LoadSettings();
    Random::SeedFromClock();
    LoadStartupCampaign();
    FMagicPage->FillDomainBoxes();
    FSkillsPage->ResetCrossClass();
    FUpdating = true;
    FPages->setCurrentIndex(PageDefault);
    FNavButtons[PageDefault]->setChecked(true);
    FCharacter->OnChange = [this] { UpdateAll(); };
    FDefaultPage->SelectFirstRace();
    FDefaultPage->RaceSelectorChange();
    FDefaultPage->AlignmentChange();
    FUpdating = false;
    FAbilitiesPage->Roll();
    FillClassSelector();
}

TMain::~TMain() {
    FCharacter->OnChange = nullptr;
    FWorld.OnLoaded = nullptr;
    HintPanel().OnUpdate = nullptr;
    delete FPreview;
}

// ---- Building the window

void TMain::BuildUi() {
    setWindowTitle("Vessmark 3.5e");
    QFont font = this->font();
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
    FClassSelector->setToolTip("Character class currently being configured");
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
    middle->addWidget(BuildNavigation());
    FPages = new QStackedWidget(central);
    FPages->setObjectName("Pages");
    FDefaultPage = new TDefaultPage(*this);
    FAbilitiesPage = new TAbilitiesPage(*this);
    FClassPage = new TClassPage(*this);
    FSkillsPage = new TSkillsPage(*this);
    FFeatsPage = new TFeatsPage(*this);
    FSpeechPage = new TSpeechPage(*this);
    FShopPage = new TShopPage(*this);
    FEquipPage = new TEquipPage(*this);
    FMagicPage = new TMagicPage(*this);
    FSpellsPage = new TSpellsPage(*this);
    FTextPages = {new TAppearancePage(*this), new THistoryPage(*this), new TGoalsPage(*this)};
    FFinishedPage = new TFinishedPage(*this);
    FFeatsPage->SetClassAbilityLists(FClassPage->SelectableClassAbilities(),
                                     FClassPage->ChosenClassAbilities(), FClassPage->FreeClassAbilityList());
    FMagicPage->OnSpellFiltersChanged = [this] { FSpellsPage->RefillFilters(); };
    for (QWidget* page : std::initializer_list<QWidget*>{
             FDefaultPage, FAbilitiesPage, FClassPage, FSkillsPage, FFeatsPage, FSpeechPage, FShopPage,
             FEquipPage, FMagicPage, FSpellsPage, FTextPages[0], FTextPages[1], FTextPages[2], FFinishedPage})
        FPages->addWidget(page);
    middle->addWidget(FPages, 1);
    column->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    FPanel7 = new QLabel(central);
    FPanel7->setObjectName("Panel7");
    FPanel7->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FPanel7->setTextFormat(Qt::PlainText);
    FPanel7->setMinimumWidth(120);
    FPanel7->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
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
    for (QLabel* label : {FHintTitle, FHintText}) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
        hintColumn->addWidget(label);
    }
    hintColumn->addStretch();
    FHint->hide();

    connect(FClassSelector, &QComboBox::activated, this, [this] { ClassSelectorChange(); });
    connect(FRGroupSelector, &QComboBox::activated, this, [this](int index) { FWorld.CurrentGroup = index; });
    connect(FPrevBtn, &QPushButton::clicked, this, &TMain::PrevBtnClick);
    connect(FNextBtn, &QPushButton::clicked, this, &TMain::NextBtnClick);
    connect(FPages, &QStackedWidget::currentChanged, this, &TMain::PagesPageChanged);

    setMinimumSize(minimumSizeHint().expandedTo(QSize(DefaultWidth, DefaultHeight)));
    // A control's hint is also what a screen reader says about it.
    for (QWidget* widget : findChildren<QWidget*>())
        if (!widget->toolTip().isEmpty() && widget->accessibleDescription().isEmpty())
            widget->setAccessibleDescription(widget->toolTip());
}

void TMain::BuildMenus() {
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

    QMenu* config = menuBar()->addMenu("Config");
    config->setObjectName("Config1");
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
            button->setAutoExclusive(true);
            button->setAutoRaise(true);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            button->setProperty("page", page);
            button->setProperty("attention", false);
            connect(button, &QToolButton::clicked, this, [this, page] { SelectPage(page); });
            column->addWidget(button);
            FNavButtons[page] = button;
        }
    }
    column->addStretch();
    return panel;
}

// ---- Settings and start-up

void TMain::LoadSettings() {
    QSettings settings("Vessmark3e");
    FWorld.FileName = settings.value("lastcampaign").toString().toStdString();
    if (settings.contains("CharPreviewX") && settings.contains("CharPreviewY") &&
        settings.contains("CharPreview")) {
        FPreviewLeft = settings.value("CharPreviewX").toInt();
        FPreviewTop = settings.value("CharPreviewY").toInt();
        ShowPreview(settings.value("CharPreview").toBool());
        return;
    }
    const QScreen* screen = this->screen();
    const QRect frame = frameGeometry();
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
    settings.sync();
}

void TMain::LoadStartupCampaign() {
    const std::filesystem::path program = ProgramFolder();
    for (const char* folder : {"campaigns", "characters", "charactersheets"}) {
        std::error_code ignored;
        std::filesystem::create_directories(program / folder, ignored);
    }
    // The last campaign as stored (a full path), then by its file name in the campaigns folder
    // (the program folder may have moved), then the default campaign.
    const std::string last = FWorld.FileName;
    std::vector<std::filesystem::path> candidates;
    if (!last.empty()) {
        candidates.push_back(last);
        candidates.push_back(CampaignsFolder() / FileNamePart(last));
    }
    candidates.push_back(CampaignsFolder() / "corerules.vw3");
    bool found = false;
    std::vector<std::filesystem::path> tried;
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        // A file that failed once is not tried (and reported) again under another name.
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(candidate, ec);
        if (std::find(tried.begin(), tried.end(), canonical) != tried.end()) continue;
        tried.push_back(canonical);
        found = true;
        if (LoadCampaignFile(candidate)) break;
    }
    if (!found)
        UserInterface().ShowMessage(
            "Cannot find corerules.vw3, please make sure its located in the campaigns\\ subdirectory.");
    FDefaultPage->FillRaces();
}

bool TMain::LoadCampaignFile(const std::filesystem::path& file) {
    const TLoadResult result = LoadCampaign(FWorld, std::filesystem::absolute(file));
    if (!result.Loaded) {
        UserInterface().ShowMessage("Cannot load the campaign " + file.string() + ": " + result.Message);
        return false;
    }
    for (const std::string& warning : result.Warnings)
        UserInterface().ShowMessage(warning);
    return true;
}

void TMain::FillResourceGroups() {
    FRGroupSelector->clear();
    for (const std::string& group : FWorld.ResourceGroups)
        FRGroupSelector->addItem(FromAnsi(group));
    FRGroupSelector->setCurrentIndex(FWorld.CurrentGroup < FRGroupSelector->count() ? FWorld.CurrentGroup
                                                                                    : -1);
}

void TMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    PlaceHint();
    if (!FFirstShow) return;
    FFirstShow = false;
    ResetCharacter();
    UpdateAll();
}

// ---- The character

void TMain::ResetControls() {
    FEquipPage->SelectFirstKit();
    FShopPage->ResetFilters();
    FAbilitiesPage->SelectFirstRollMethod();
    FFileName.clear();
    FDefaultPage->ResetGender();
    FSpellsPage->ResetFilters();
}

void TMain::ResetCharacter() {
    ResetControls();
    FCharacter->Reset();
    FCharacter->SetName(MakeDefaultName());
    SelectPage(PageDefault);
    FDefaultPage->RaceSelectorChange();
    FillClassSelector();
    FMagicPage->ShowSpecialization();
    FMagicPage->ShowDomains();
    for (TTextPage* page : FTextPages)
        page->ShowText();
    FAbilitiesPage->Roll();
    FDefaultPage->FocusName();
}

void TMain::UpdateTitle() {
    const TCharacter& character = *FCharacter;
    QString title = "Vessmark 3.5e - ";
    if (!character.GetName().empty()) title += FromAnsi(character.GetName()) + " - ";
    for (int32_t i = 0; i < character.Classes.Count(); ++i) {
        const TTrainedClass* trained = character.Classes[i];
        if (i > 0) title += " /";
        title += " " + QString::number(trained->Level) + " " + FromAnsi(trained->GetName());
    }
    const int32_t level = character.EffectiveLevel();
    title += level <= 0 ? QString("Creating") : QString(" (Level %1)").arg(level);
    setWindowTitle(title);
}

void TMain::UpdateAll() {
    if (FUpdating) return;
    TCharacter& character = *FCharacter;
    character.Modified = true;
    FUpdating = true;
    character.Recalculate();
    FAbilitiesPage->ApplyRollMethod(character.RollMethod);
    if (FClassSelector->currentIndex() < 0 && FClassSelector->count() > 0) FClassSelector->setCurrentIndex(0);
    FAbilitiesPage->ShowAbilityNumbers();
    FAbilitiesPage->UpdateLevelBonusBoxes();
    FDefaultPage->ShowCharacter();
    FDefaultPage->ShowLevelNumber();
    FMagicPage->ShowSpecialization();
    UpdateTitle();
    FSpeechPage->UpdateLanguagePoints();
    FUpdating = false;
    // From here a change event starts a new full refresh.
    FFeatsPage->UpdateFeatPoints();
    FClassPage->UpdateClassAbilityPoints();
    FFeatsPage->UpdateFeatLists();
    if (FPreview) FPreview->UpdateFrom(character);
    for (TTextPage* page : FTextPages)
        page->Recolour();
    FAbilitiesPage->ReapplyPointAssign();
    SetAttention(PageDefault, character.Classes.Count() == 0);
    FDefaultPage->FillHitPointGrid();
}

void TMain::UpdateClassAbilityPoints() { FClassPage->UpdateClassAbilityPoints(); }

void TMain::UpdateSkillPoints() { FSkillsPage->UpdateSkillPoints(); }

TTrainedClass* TMain::SelectedClass() const {
    auto* selected = static_cast<TTrainedClass*>(FClassSelector->currentData().value<void*>());
    if (!selected) return nullptr;
    // An entry may outlive its class until the selector is refilled.
    for (int32_t i = 0; i < FCharacter->Classes.Count(); ++i)
        if (FCharacter->Classes[i] == selected) return selected;
    return nullptr;
}

void TMain::FillClassSelector() {
    const bool hadSelection = FClassSelector->currentIndex() >= 0;
    const QString previous = FClassSelector->currentText();
    {
        const QSignalBlocker blocker(FClassSelector);
        FClassSelector->clear();
        for (int32_t i = 0; i < FCharacter->Classes.Count(); ++i) {
            TTrainedClass* trained = FCharacter->Classes[i];
            FClassSelector->addItem(FromAnsi(trained->GetName()),
                                    QVariant::fromValue(static_cast<void*>(trained)));
        }
        if (hadSelection && FClassSelector->count() > 0)
            FClassSelector->setCurrentIndex(std::max(0, FClassSelector->findText(previous)));
    }
    FClassSelector->setEnabled(FClassSelector->count() > 0);
    ClassSelectorChange();
    FDefaultPage->FillAlignments();
}

void TMain::ClassSelectorChange() {
    FSkillsPage->UpdateClassSkillPoints();
    FFeatsPage->UpdateFeatLists();
    FSkillsPage->FillSkillLists();
    FSpellsPage->UpdateSpellsPage();
    FSkillsPage->UpdateSkillPoints();
    FCharacter->RefreshCrossClassFlags();
    FSkillsPage->RepaintTrainedSkills();
}

// ---- Page flow

void TMain::SelectPage(int page) {
    HintPanel().Visible = false;
    ShowHint();
    FPages->setCurrentIndex(page);
    FNavButtons[page]->setChecked(true);
}

void TMain::PrevBtnClick() {
    if (FPages->currentIndex() > 0) FPages->setCurrentIndex(FPages->currentIndex() - 1);
}

void TMain::NextBtnClick() {
    if (FPages->currentIndex() < PageCount - 1) FPages->setCurrentIndex(FPages->currentIndex() + 1);
}

void TMain::PagesPageChanged(int page) {
    SetStatus(QString());
    FPrevBtn->setEnabled(page > 0);
    FNextBtn->setEnabled(page < PageCount - 1);
    FNavButtons[page]->setChecked(true);
    switch (page) {
    case PageClass:
        FClassPage->UpdateClassAbilityPoints();
        FFeatsPage->UpdateFeatLists();
        break;
    case PageSkills:
        FSkillsPage->UpdateTotalSkillPoints();
        ClassSelectorChange();
        break;
    case PageFeats:
        FFeatsPage->UpdateFeatPoints();
        FCharacter->RefreshFeatAvailability();
        break;
    case PageShop:
        FShopPage->FillShop();
        FShopPage->ShowMoney();
        break;
    case PageMagic:
        FMagicPage->ShowPanels();
        break;
    case PageSpells:
        FillClassSpellbooks(*FCharacter);
        FSpellsPage->FillDomainFilter();
        FSpellsPage->FillSchoolFilter();
        FSpellsPage->UpdateSpellsPage();
        break;
    default:
        break;
    }
}

void TMain::SetAttention(int page, bool red) {
    QToolButton* button = FNavButtons[page];
    if (button->property("attention").toBool() == red) return;
    button->setProperty("attention", red);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, red ? Qt::red : Qt::black);
    button->setPalette(palette);
}

bool TMain::NavigationMarked(int page) const { return FNavButtons[page]->property("attention").toBool(); }

void TMain::SetStatus(const QString& text) {
    // One line: a campaign's descriptions run over many lines and would push the pages aside.
    QString line = text;
    line.replace(QRegularExpression("\\s*[\\r\\n]+\\s*"), " ");
    if (FPanel7->text() != line) FPanel7->setText(line);
}

void TMain::ListBoxMouseMove(TPrimalDNDObject* item) {
    if (!item) return SetStatus(QString());
    if (auto* skill = dynamic_cast<TTrainedSkill*>(item); skill && skill->BaseSkill)
        return SetStatus(FromAnsi(skill->BaseSkill->GetDescription()));
    if (auto* feat = dynamic_cast<TTrainedFeat*>(item); feat && feat->BaseFeat)
        return SetStatus(FromAnsi(feat->BaseFeat->GetDescription()));
    // A known or learnable spell carries no text of its own.
    if (auto* spell = dynamic_cast<TTrainedSpell*>(item); spell && spell->BaseSpell)
        return SetStatus(FromAnsi(spell->BaseSpell->GetDescription()));
    SetStatus(FromAnsi(item->GetDescription()));
}

// ---- Hint panel

void TMain::ShowHint() {
    const THintPanel& hint = HintPanel();
    FHintTitle->setText(FromAnsi(hint.Title));
    FHintText->setText(FromAnsi(hint.Text));
    if (hint.Visible) {
        PlaceHint();
        FHint->raise();
    }
    FHint->setVisible(hint.Visible);
}

void TMain::PlaceHint() {
    QWidget* central = centralWidget();
    if (!central) return;
    const int width = central->width() - 8;
    const QMargins margins = FHint->layout()->contentsMargins();
    const int textWidth = width - margins.left() - margins.right();
    // At least three lines of text, at most half the window.
    const int textHeight =
        std::max(FHintText->heightForWidth(textWidth), 3 * FHintText->fontMetrics().lineSpacing());
    const int height = std::min(margins.top() + FHintTitle->sizeHint().height() + FHint->layout()->spacing() +
                                    textHeight + margins.bottom(),
                                central->height() / 2);
    FHint->setGeometry(4, central->height() - 4 - height, width, height);
}

void TMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    PlaceHint();
}

bool TMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FPanel7) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            SetStatus(FromAnsi(FWorld.StatusText()));
        else if (event->type() == QEvent::MouseButtonRelease)
            Panel2Click();
    } else if ((watched == FHint || watched == FHintTitle || watched == FHintText) &&
               event->type() == QEvent::MouseMove) {
        // Not on Enter: a panel that appears under a resting mouse must stay until the mouse moves.
        HintPanel().Visible = false;
        ShowHint();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Files

void TMain::Panel2Click() {
    TFileDialogRequest request;
    request.Folder = PathText(CampaignsFolder());
    request.Filter = CampaignFilter;
    request.DefaultSuffix = "vw3";
    const std::optional<QString> file = FileDialogs().OpenFileName(this, request);
    if (!file) return;
    if (!UserInterface().AskOkCancel(
            "This will clear the current character. Do you wish to load this campaign setting?"))
        return;
    THourglass hourglass;
    // A campaign that fails to load leaves the campaign and the character as they were.
    if (!LoadCampaignFile(ToPath(*file))) return;
    FDefaultPage->FillRaces();
    FMagicPage->FillDomainBoxes();
    ResetCharacter();
    FDefaultPage->FillRaces();
}

void TMain::NewCharacter1Click() {
    if (!FCharacter->Modified) return;
    if (UserInterface().AskOkCancel(
            "Are you sure you want to create a new character? (This will destroy your current character)"))
        ResetCharacter();
}

void TMain::LoadCharacter1Click() {
    TFileDialogRequest request;
    request.Folder = PathText(ProgramFolder() / "characters");
    request.Filter = CharacterFilter;
    request.DefaultSuffix = "vm5";
    const std::optional<QString> file = FileDialogs().OpenFileName(this, request);
    if (!file) return;
    THourglass hourglass;
    // Read first: a file that fails leaves the open character and campaign as they were.
    FUpdating = true;
    const TLoadResult result = LoadCharacter(*FCharacter, ToPath(*file));
    FUpdating = false;
    if (!result.Loaded) {
        UserInterface().ShowMessage("Cannot load the character " + file->toStdString() + ": " +
                                    result.Message);
        return;
    }
    for (const std::string& warning : result.Warnings)
        UserInterface().ShowMessage(warning);
    ResetControls();
    SelectPage(PageDefault);
    for (TTextPage* page : FTextPages)
        page->ShowText();
    UpdateAll();
    FillClassSelector();
    FDefaultPage->FillRaces();
    UpdateAll();
    FSpellsPage->UpdateSpellsPage();
    FMagicPage->ShowDomains();
    FMagicPage->ShowSpecialization();
    FFileName = *file;
    UpdateAll();
    FAbilitiesPage->HideAssignPanels();
}

bool TMain::WriteCharacter(const QString& file) {
    try {
        FCharacter->SaveToFile(ToPath(file));
        return true;
    } catch (const std::exception& e) {
        UserInterface().ShowMessage("Unable to save " + file.toStdString() + ": " + e.what());
        return false;
    }
}

void TMain::SaveCharacter1Click() {
    FSaveFailed = false;
    if (FFileName.isEmpty()) return SaveAs1Click();
    FSaveFailed = !WriteCharacter(FFileName);
}

void TMain::SaveAs1Click() {
    const std::string campaign = FileNamePart(FWorld.FileName);
    FCharacter->CampaignFile = campaign.empty() ? std::string() : (ProgramFolder() / campaign).string();
    TFileDialogRequest request;
    request.Save = true;
    request.Folder = PathText(ProgramFolder() / "characters");
    request.Filter = CharacterFilter;
    request.DefaultSuffix = "vm5";
    FSaveCancelled = false;
    FSaveFailed = false;
    if (!FCharacter->GetName().empty()) request.Proposed = FromAnsi(FCharacter->GetName()) + ".vm5";
    if (!FFileName.isEmpty()) request.Proposed = FFileName;
    std::optional<QString> file = FileDialogs().SaveFileName(this, request);
    if (!file) {
        FSaveCancelled = true;
        return;
    }
    // The dialog may hand back a name without the extension.
    if (QFileInfo(*file).suffix().isEmpty()) *file += ".vm5";
    std::error_code ec;
    if (std::filesystem::exists(ToPath(*file), ec) &&
        UserInterface().AskYesNoCancel("This file already exists. overwrite?") != TUserInterface::Answer::Yes)
        return;
    if (!WriteCharacter(*file)) {
        FSaveFailed = true;
        return;
    }
    FFileName = *file;
}

void TMain::closeEvent(QCloseEvent* event) {
    SaveSettings();
    if (!FCharacter->Modified) return event->accept();
    switch (UserInterface().AskYesNoCancel("Do you want to save your character before exiting?")) {
    case TUserInterface::Answer::No:
        return event->accept();
    case TUserInterface::Answer::Yes:
        SaveAs1Click();
        // A failed write keeps the window open, so the character is not lost.
        if (FSaveCancelled || FSaveFailed) return event->ignore();
        return event->accept();
    default:
        return event->ignore();
    }
}

// ---- Other commands

void TMain::HTMLCharactersheet1Click() {
    if (const std::string refusal = SheetRefusal(*FCharacter); !refusal.empty())
        return UserInterface().ShowMessage(refusal);
    SaveCharacterSheet(this, *FCharacter);
}

void TMain::ShowPreview(bool visible) {
    FShowCharacterPreview->setChecked(visible);
    if (!visible) {
        TPreview* preview = FPreview;
        FPreview = nullptr;
        if (preview) {
            preview->OnClosed = nullptr;
            preview->close();
            preview->deleteLater();
        }
        return;
    }
    if (!FPreview) {
        FPreview = new TPreview(this);
        FPreview->OnClosed = [this](int left, int top) {
            FPreviewLeft = left;
            FPreviewTop = top;
            ShowPreview(false);
        };
    }
    QPoint place(FPreviewLeft, FPreviewTop);
    if (place.y() == 0) place.setY(y() + 64);
    if (place.x() == 0) place.setX(x() + 64);
    FPreview->UpdateFrom(*FCharacter);
    FPreview->move(place);
    FPreview->show();
    // Placed once more now that it has its frame.
    FPreview->move(PlaceOnScreen(place));
}

// Below a tall window on a small screen, or remembered from another screen layout, the preview
// can open partly out of sight: then it goes beside the main window if it fits there. One whose
// title bar is out of sight cannot be dragged back, so it is pulled onto the screen.
QPoint TMain::PlaceOnScreen(QPoint place) const {
    const QScreen* shown = screen();
    if (!shown) return place;
    const QRect room = shown->availableGeometry();
    const QSize size = FPreview->frameGeometry().size();
    if (room.contains(QRect(place, size))) return place;
    const QRect main = frameGeometry();
    for (const QPoint beside :
         {QPoint(main.right() + 1, main.top()), QPoint(main.left() - size.width(), main.top())})
        if (room.contains(QRect(beside, size))) return beside;
    if (room.contains(QRect(place, QSize(std::min(size.width(), 100), 30)))) return place;
    return {std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())),
            std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()))};
}

void TMain::ShowCharacterPreviewClick() {
    // The action has toggled its own check mark already.
    const bool visible = FShowCharacterPreview->isChecked();
    if (!visible && FPreview) {
        FPreviewLeft = FPreview->x();
        FPreviewTop = FPreview->y();
    }
    ShowPreview(visible);
}

void TMain::Customize1Click() {
    UserInterface().ShowMessage("The campaign editor is not part of this version yet.");
}

void TMain::DiceRoller1Click() { TDiceRolls::Open(this); }

void TMain::Help1Click() {
    const std::filesystem::path manual = ProgramFolder() / "help" / "index.html";
    std::error_code ec;
    if (!std::filesystem::exists(manual, ec) ||
        !QDesktopServices::openUrl(QUrl::fromLocalFile(PathText(manual))))
        UserInterface().ShowMessage("Cannot open the manual " + manual.string() + ".");
}

void TMain::About1Click() { TAbout::Run(this); }
