#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/CharacterHistory.h"
#include "gui/output/Preview.h"
#include "gui/wizard/Wizard.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QUndoStack;
class TPrimalDNDObject;
class TDefaultPage;
class TAbilitiesPage;
class TClassPage;
class TSkillsPage;
class TFeatsPage;
class TSpeechPage;
class TShopPage;
class TEquipPage;
class TMagicPage;
class TSpellsPage;
class TTextPage;
class TFinishedPage;

// The main window: menus, the fourteen pages with their navigation, the status line and hint
// panel, and the one character, refreshed in full after every change.
class TMain : public QMainWindow, public IWizard {
    Q_OBJECT
public:
    static constexpr int DefaultWidth = 602, DefaultHeight = 495;

    // Loads the icons, the settings and the start-up campaign into `world`, and makes the character.
    explicit TMain(TWorld& world, QWidget* parent = nullptr);
    ~TMain() override;

    // IWizard
    TCharacter& Character() override { return *FCharacter; }
    TWorld& World() override { return FWorld; }
    TTrainedClass* SelectedClass() const override;
    void UpdateAll() override;
    void BeginAction(const QString& name, const QWidget* typingField = nullptr) override;
    void UpdateTitle() override;
    void FillClassSelector() override;
    void SetStatus(const QString& text) override;
    void SetAttention(int page, bool red) override;
    bool Updating() const override { return FUpdating; }
    void SetUpdating(bool updating) override { FUpdating = updating; }
    void SaveCharacter() override { SaveCharacter1Click(); }
    void GenerateCharactersheet() override { HTMLCharactersheet1Click(); }
    void UpdateClassAbilityPoints() override;
    void UpdateSkillPoints() override;

    // Menu commands.
    void Panel2Click();
    void NewCharacter1Click();
    void LoadCharacter1Click();
    void SaveCharacter1Click();
    void SaveAs1Click();
    void HTMLCharactersheet1Click();
    void ShowCharacterPreviewClick();
    void Customize1Click();
    void DiceRoller1Click();
    void Help1Click();
    void About1Click();
    // Edit menu: back to the character before the last action, and forward again. The page shown stays.
    void Undo1Click();
    void Redo1Click();
    // Forgets every step: the character or the rules were replaced (a new character, Open, a campaign
    // load, the campaign editor closed).
    void ClearUndo();
    QUndoStack* UndoStack() const { return FUndoStack; }

    // What the two commands do once a file is chosen (also for a file named on the command line).
    void OpenCharacterFile(const QString& file);
    void OpenCampaignFile(const QString& file);

    // Page flow.
    void SelectPage(int page);
    void PrevBtnClick();
    void NextBtnClick();
    void ClassSelectorChange();
    void ResetCharacter();
    // After another campaign was loaded: the race selector and domain boxes from it, and a new
    // character.
    void CampaignLoaded();
    void ShowPreview(bool visible);
    void FillResourceGroups();
    // The mouse-move event of every list box: the object's description in the status line.
    void ListBoxMouseMove(TPrimalDNDObject* item) override;

    const QString& FileName() const { return FFileName; }
    TPreview* PreviewWindow() const { return FPreview; }
    QPoint PreviewPosition() const { return {FPreviewLeft, FPreviewTop}; }
    bool NavigationMarked(int page) const;
    // Full refreshes run so far (a change fired while one runs starts none of its own).
    int RefreshCount() const { return FRefreshCount; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint PlaceOnScreen(QPoint place) const;
    void BuildUi();
    void BuildMenus();
    QWidget* BuildNavigation();
    void PagesPageChanged(int page);
    void LoadSettings();
    QSize FirstSize() const;
    void SaveSettings();
    void LoadStartupCampaign();
    // Writes the character; on failure says why and returns false.
    bool WriteCharacter(const QString& file);
    void ShowHint();
    void PlaceHint();
    void ResetControls();
    // The Edit menu (MainUndo.cpp).
    void BuildEditMenu();
    // Ends the open action and puts its step on the undo stack (before an undo, a save, the menu).
    void FinishAction();
    void PushStep(std::optional<TCharacterStep> step);
    // Makes the character `state` and refreshes every page and the preview.
    void RestoreCharacter(const TCharacterState& state);
    void AfterUndoOrRedo();
    void UpdateUndoActions();

    TWorld& FWorld;
    std::unique_ptr<TCharacter> FCharacter;
    QString FFileName;
    bool FUpdating = false;
    int FRefreshCount = 0;
    bool FSaveCancelled = false;
    bool FSaveFailed = false;
    bool FFirstShow = true;
    // Set while the window itself changes the character (a restore, a reset, a load): no user action.
    bool FRestoring = false;
    bool FRestoreFailed = false;
    TActionRecorder FRecorder;
    QUndoStack* FUndoStack = nullptr;
    QAction* FUndo1 = nullptr;
    QAction* FRedo1 = nullptr;
    int FPreviewLeft = 0, FPreviewTop = 0;
    QPointer<TPreview> FPreview;

    QComboBox* FClassSelector = nullptr;
    QComboBox* FRGroupSelector = nullptr;
    QStackedWidget* FPages = nullptr;
    std::array<QToolButton*, PageCount> FNavButtons{};
    QLabel* FPanel7 = nullptr;
    QPushButton* FPrevBtn = nullptr;
    QPushButton* FNextBtn = nullptr;
    QFrame* FHint = nullptr;
    QLabel* FHintTitle = nullptr;
    QLabel* FHintText = nullptr;
    QAction* FShowCharacterPreview = nullptr;

    TDefaultPage* FDefaultPage = nullptr;
    TAbilitiesPage* FAbilitiesPage = nullptr;
    TClassPage* FClassPage = nullptr;
    TSkillsPage* FSkillsPage = nullptr;
    TFeatsPage* FFeatsPage = nullptr;
    TSpeechPage* FSpeechPage = nullptr;
    TShopPage* FShopPage = nullptr;
    TEquipPage* FEquipPage = nullptr;
    TMagicPage* FMagicPage = nullptr;
    TSpellsPage* FSpellsPage = nullptr;
    std::array<TTextPage*, 3> FTextPages{};
    TFinishedPage* FFinishedPage = nullptr;
};
