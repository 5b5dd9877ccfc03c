// The main window's undo and redo: each user action's step on a QUndoStack, the Edit menu, and the
// refresh after the character went back or forward to one of its states.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <functional>
#include <utility>

#include "engine/Character.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/Main.h"
#include "gui/wizard/pages/MagicPage.h"
#include "gui/wizard/pages/ShopPage.h"
#include "gui/wizard/pages/SpellsPage.h"
#include "gui/wizard/pages/TextPage.h"
#include "model/UserInterface.h"

namespace {
// One step: undo restores the state before the action, redo the state after it. The first redo,
// which QUndoStack runs as the step is pushed, is the action itself, done already.
class TCharacterCommand : public QUndoCommand {
public:
    using TRestore = std::function<void(const TCharacterState&)>;
    TCharacterCommand(TCharacterStep step, TRestore restore)
        : QUndoCommand(QString::fromStdString(step.Name)), FStep(std::move(step)),
          FRestore(std::move(restore)) {}
    void undo() override { FRestore(FStep.Before); }
    void redo() override {
        if (FDone) FRestore(FStep.After);
        FDone = true;
    }

private:
    TCharacterStep FStep;
    TRestore FRestore;
    bool FDone = false;
};

// A name from the campaign may hold an ampersand; in a menu text it is no accelerator.
QString MenuText(const char* verb, const QString& name) {
    return name.isEmpty() ? QString(verb) : QString(verb) + " " + QString(name).replace("&", "&&");
}

} // namespace

void TMain::BuildEditMenu() {
    FUndoStack = new QUndoStack(this);
    QMenu* edit = menuBar()->addMenu("Edit");
    edit->setObjectName("EditMenu1");
    FUndo1 = edit->addAction("Undo");
    FUndo1->setObjectName("Undo1");
    FUndo1->setShortcut(QKeySequence("Ctrl+Z"));
    FRedo1 = edit->addAction("Redo");
    FRedo1->setObjectName("Redo1");
    FRedo1->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    connect(FUndo1, &QAction::triggered, this, &TMain::Undo1Click);
    connect(FRedo1, &QAction::triggered, this, &TMain::Redo1Click);
    // The open action's step is on the stack before the menu names it.
    connect(edit, &QMenu::aboutToShow, this, &TMain::FinishAction);
    connect(FUndoStack, &QUndoStack::indexChanged, this, &TMain::UpdateUndoActions);
    // Typing is one step until the focus leaves the field.
    connect(qApp, &QApplication::focusChanged, this, [this] { FRecorder.EndTyping(); });
    UpdateUndoActions();
}

void TMain::UpdateUndoActions() {
    // An open action may have changed the character already: Ctrl+Z then undoes it.
    FUndo1->setEnabled(FUndoStack->canUndo() || FRecorder.IsOpen());
    FUndo1->setText(MenuText("Undo", FUndoStack->undoText()));
    FRedo1->setEnabled(FUndoStack->canRedo());
    FRedo1->setText(MenuText("Redo", FUndoStack->redoText()));
}

void TMain::BeginAction(const QString& name, const QWidget* typingField) {
    if (FUpdating || FRestoring) return;
    PushStep(FRecorder.Begin(name.toStdString(), typingField));
    UpdateUndoActions();
}

void TMain::FinishAction() {
    PushStep(FRecorder.Finish());
    UpdateUndoActions();
}

void TMain::PushStep(std::optional<TCharacterStep> step) {
    if (!step) return;
    FUndoStack->push(new TCharacterCommand(
        std::move(*step), [this](const TCharacterState& state) { RestoreCharacter(state); }));
}

void TMain::Undo1Click() {
    FinishAction();
    if (!FUndoStack->canUndo()) return;
    FUndoStack->undo();
    AfterUndoOrRedo();
}

void TMain::Redo1Click() {
    FinishAction();
    if (!FUndoStack->canRedo()) return;
    FUndoStack->redo();
    AfterUndoOrRedo();
}

void TMain::AfterUndoOrRedo() {
    // States that no longer read against the campaign are of no use any more.
    if (FRestoreFailed) ClearUndo();
    FRestoreFailed = false;
    // Back where it was saved, the character is not modified: closing asks nothing.
    FCharacter->Modified = !FUndoStack->isClean();
}

void TMain::ClearUndo() {
    FRecorder.Reset();
    FUndoStack->clear();
    UpdateUndoActions();
}

void TMain::RestoreCharacter(const TCharacterState& state) {
    const QScopedValueRollback<bool> restoring(FRestoring, true);
    FUpdating = true;
    try {
        state.RestoreInto(*FCharacter);
    } catch (const std::exception& e) {
        FUpdating = false;
        FRestoreFailed = true;
        UserInterface().ShowMessage(std::string("Cannot restore the character: ") + e.what() +
                                    ". Undo and redo start afresh.");
        return;
    }
    FUpdating = false;
    FRecorder.Reset(state);
    // The alignment box is refilled for the restored classes; the character keeps its own alignment.
    const int32_t alignment = FCharacter->Alignment;
    FillClassSelector();
    FCharacter->Alignment = alignment;
    for (TTextPage* page : FTextPages)
        page->ShowText();
    FMagicPage->ShowDomains();
    // The state's starting gold stands; a refresh would roll it again.
    FCharacter->KeepMoney = true;
    UpdateAll();
    FCharacter->KeepMoney = false;
    FSpellsPage->UpdateSpellsPage();
    FShopPage->ShowMoney();
    FCharacter->RefreshFeatAvailability();
    for (TDNDListBox* list : findChildren<TDNDListBox*>())
        list->Invalidate();
}
