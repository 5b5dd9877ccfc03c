// The main window's menu commands: character files, the sheet, the preview window and the tools.
#include "gui/wizard/Main.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <algorithm>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/LoadResult.h"
#include "engine/ProgramFolders.h"
#include "gui/common/AnsiText.h"
#include "gui/common/CampaignFiles.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/Hourglass.h"
#include "gui/common/WindowFrame.h"
#include "gui/editor/Customize.h"
#include "gui/output/SheetSaving.h"
#include "gui/tools/DiceRolls.h"
#include "gui/wizard/About.h"
#include "gui/wizard/pages/AbilitiesPage.h"
#include "gui/wizard/pages/DefaultPage.h"
#include "gui/wizard/pages/MagicPage.h"
#include "gui/wizard/pages/SpellsPage.h"
#include "gui/wizard/pages/TextPage.h"
#include "model/Classes.h"
#include "model/UserInterface.h"
#include "output/HTMLCharacterSheet.h"

namespace {
const char* const CharacterFilter = "Vessmark Character(*.vm5)";

QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }
std::filesystem::path ToPath(const QString& text) { return std::filesystem::path(text.toStdString()); }
} // namespace

// ---- Files

void TMain::Panel2Click() {
    const std::optional<QString> file = FileDialogs().OpenFileName(this, CampaignFileRequest(false));
    if (!file) return;
    if (!UserInterface().AskWarningOkCancel(CampaignLoadQuestion)) return;
    OpenCampaignFile(*file);
}

void TMain::OpenCampaignFile(const QString& file) {
    THourglass hourglass;
    // A campaign that fails to load leaves the campaign and the character as they were.
    if (!LoadCampaignFile(FWorld, ToPath(file))) return;
    CampaignLoaded();
}

void TMain::CampaignLoaded() {
    FDefaultPage->FillRaces();
    FMagicPage->FillDomainBoxes();
    ResetCharacter();
    FDefaultPage->FillRaces();
}

void TMain::NewCharacter1Click() {
    // A character undone back to where it was saved is not modified: nothing is lost, nothing asked.
    if (FCharacter->Modified &&
        !UserInterface().AskWarningOkCancel(
            "Are you sure you want to create a new character? (This will destroy your current character)"))
        return;
    ResetCharacter();
}

void TMain::LoadCharacter1Click() {
    TFileDialogRequest request;
    request.Folder = PathText(CharactersFolder());
    request.Filter = CharacterFilter;
    request.DefaultSuffix = "vm5";
    const std::optional<QString> file = FileDialogs().OpenFileName(this, request);
    if (file) OpenCharacterFile(*file);
}

void TMain::OpenCharacterFile(const QString& file) {
    THourglass hourglass;
    // Read first: a file that fails leaves the open character and campaign as they were.
    FUpdating = true;
    const TLoadResult result = LoadCharacter(*FCharacter, ToPath(file));
    FUpdating = false;
    if (!result.Loaded) {
        UserInterface().ShowMessage("Cannot load the character " + file.toStdString() + ": " +
                                    result.Message);
        return;
    }
    for (const std::string& warning : result.Warnings)
        UserInterface().ShowMessage(warning);
    // The character may have brought another campaign with it.
    FRestoring = true;
    FMagicPage->FillDomainBoxes();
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
    FFileName = file;
    UpdateAll();
    FAbilitiesPage->HideAssignPanels();
    FRestoring = false;
    ClearUndo();
}

bool TMain::WriteCharacter(const QString& file) {
    try {
        FCharacter->SaveToFile(ToPath(file));
        // Undoing back to here makes the character unmodified again.
        FUndoStack->setClean();
        return true;
    } catch (const std::exception& e) {
        // The stream's error names the file and the reason.
        UserInterface().ShowMessage(e.what());
        return false;
    }
}

void TMain::SaveCharacter1Click() {
    FinishAction();
    FSaveFailed = false;
    if (FFileName.isEmpty()) return SaveAs1Click();
    FSaveFailed = !WriteCharacter(FFileName);
}

void TMain::SaveAs1Click() {
    FinishAction();
    const std::string campaign = FileNamePart(FWorld.FileName);
    FCharacter->CampaignFile = campaign.empty() ? std::string() : (ProgramFolder() / campaign).string();
    TFileDialogRequest request;
    request.Save = true;
    request.Folder = PathText(CharactersFolder());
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
        UserInterface().AskYesNoCancel(OverwriteQuestion) != TUserInterface::Answer::Yes) {
        // Not saved, as when the dialog is cancelled: closing the program must not lose the character.
        FSaveCancelled = true;
        return;
    }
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
    FPreview->adjustSize(); // its size is known before it first shows, so it can be placed
    FPreview->move(PlaceOnScreen(place));
    FPreview->show();
    // The window manager frames the window a moment after it shows: placed again with the real frame,
    // unless it has been moved since.
    const QPoint placed = FPreview->pos();
    QTimer::singleShot(300, FPreview, [this, placed] {
        if (FPreview && FPreview->pos() == placed) FPreview->move(PlaceOnScreen(placed));
    });
}

// Below a tall window on a small screen, or remembered from another screen layout, the preview
// can open partly out of sight. Then it goes where it is whole on the screen and covers least of
// the main window: beside it if it fits there, else into a corner of the screen.
QPoint TMain::PlaceOnScreen(QPoint place) const {
    const QScreen* shown = screen();
    if (!shown) return place;
    const QRect room = shown->availableGeometry();
    const QSize size = FramedSize(*FPreview);
    if (room.contains(QRect(place, size))) return place;
    const QRect main(frameGeometry().topLeft(), FramedSize(*this));
    auto onScreen = [&](QPoint at) {
        return QPoint(
            std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())),
            std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    };
    const QPoint candidates[] = {QPoint(main.right() + 1, main.top()),
                                 QPoint(main.left() - size.width(), main.top()), onScreen(place),
                                 room.bottomRight() - QPoint(size.width() - 1, size.height() - 1),
                                 QPoint(room.left(), room.bottom() + 1 - size.height())};
    QPoint best = onScreen(place);
    qint64 least = -1;
    for (const QPoint at : candidates) {
        const QRect rect(at, size);
        if (!room.contains(rect)) continue;
        const QRect covered = rect.intersected(main);
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (least < 0 || area < least) {
            best = at;
            least = area;
        }
    }
    return best;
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
    TCustomize::Run(this, FWorld, [this] { CampaignLoaded(); });
    // The window changed the rules in place: every selector and number follows them.
    SetStatus(FromAnsi(FWorld.StatusText()));
    FDefaultPage->FillRaces();
    FMagicPage->FillDomainBoxes();
    FMagicPage->ShowDomains();
    FillResourceGroups();
    UpdateAll();
    // The states before may name rules that changed or went: they cannot come back.
    ClearUndo();
}

void TMain::DiceRoller1Click() { TDiceRolls::Open(this); }

void TMain::Help1Click() {
    const std::filesystem::path manual = SharedDataFolder() / "help" / "index.html";
    std::error_code ec;
    if (!std::filesystem::exists(manual, ec) ||
        !QDesktopServices::openUrl(QUrl::fromLocalFile(PathText(manual))))
        UserInterface().ShowMessage("Cannot open the manual " + manual.string() + ".");
}

void TMain::About1Click() { TAbout::Run(this); }
