#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "campaign/editor/ItemView.h"
#include "campaign/editor/ObjectKinds.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TDNDListBox;
class TWorld;

// "Customize Campaign - Vessmark 3.5e": the game master's window over the loaded campaign. It
// edits the campaign in place (its identity, resource groups and every list of rules objects),
// opens each kind's editor on a clicked or new object, and saves or loads campaign files. The
// Items page shows copies of the campaign items that pass its filters.
class TCustomize : public QDialog {
    Q_OBJECT
public:
    TCustomize(TWorld& world, QWidget* owner = nullptr);
    ~TCustomize() override;

    // Runs the window modally on the campaign. `campaignLoaded` runs after a campaign was loaded
    // in it (the main window starts a new character then).
    static void Run(QWidget* owner, TWorld& world, std::function<void()> campaignLoaded);

    // Called after a campaign was loaded from the window.
    std::function<void()> OnCampaignLoaded;

    // Rebuilds the Items page's copies from the campaign and the filters.
    void RefreshItemList();

protected:
    // The close query, whichever way the window is closed.
    void done(int result) override;

private:
    // Customize.cpp: the window and its lists.
    void BuildUi();
    QWidget* BuildResourceStrip();
    QWidget* BuildCampaignPage();
    QWidget* BuildListPage(const TEditorPage& page);
    QWidget* BuildItemFilters();
    void LoadFromWorld();
    TDNDListBox* List(TObjectKind kind) const { return FLists[static_cast<size_t>(kind)]; }
    void NewClick(TObjectKind kind);
    void DeleteClick(TObjectKind kind);
    void ListSelect(TObjectKind kind, TPrimalDNDObject* object);
    void ItemListBoxSelect(TPrimalDNDObject* clicked);
    void ItemTypeChange();
    void RepaintLists();

    // CustomizeCommands.cpp: campaign files, the close query and resource groups.
    void Button3Click();
    void Button2Click();
    void FillGroupSelector(int selected);
    void ShowGroupStrip();
    void RGroupSelectorChange();
    void AddResourceGroup1Click();
    void EditResourceGroup1Click();
    void DeleteResourceGroup1Click();

    TWorld& FWorld;
    TItemView FItemView;
    bool FSaveCancelled = false;
    bool FSaveFailed = false;

    QTabWidget* FPageControl1 = nullptr;
    std::array<TDNDListBox*, 9> FLists{};
    QLineEdit* FEdit4 = nullptr;
    QLineEdit* FEdit1 = nullptr;
    QLineEdit* FEdit2 = nullptr;
    QLineEdit* FEdit3 = nullptr;
    QComboBox* FItemType = nullptr;
    QComboBox* FItemSize = nullptr;
    QComboBox* FItemMagical = nullptr;
    QLabel* FLabel9 = nullptr;
    QComboBox* FRGroupSelector = nullptr;
    QPushButton* FButton24 = nullptr;
    QLabel* FLabel11 = nullptr;
    QLabel* FLabel12 = nullptr;
    QMenu* FMnuResourceGroup = nullptr;
};
