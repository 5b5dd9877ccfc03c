/*
 * Builds and runs the modal window that edits one TAffected. The constructor creates the form and
 * its binding, and BuildUi then fills the tab pages whose builders attach their controls to that
 * binding. SetObject points the window at an object, attaches the list boxes to its lists and
 * loads the form; done() stores the form back as the window closes. The static Edit functions put
 * these steps in order: SetObject comes first, because it clears the class level and shows the
 * tabs again, and narrowing to certain pages follows.
 */
#include "gui/editor/AffectEditor.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "campaign/World.h"
#include "campaign/editor/AffectEditor.h"
#include "campaign/editor/EditorText.h"
#include "gui/common/ModalRun.h"
#include "gui/editor/EditedCampaign.h"
#include "gui/editor/FormBinding.h"
#include "gui/widgets/DNDListBox.h"
#include "model/Affected.h"
#include "model/Classes.h"
#include "model/UserInterface.h"

TAffectEditor::TAffectEditor(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FForm(std::make_unique<TAffectForm>(AffectFields())) {
    // The binding must exist before BuildUi, because NumberField, Grid and the Specials page hand
    // their controls to it while the pages are built.
    FBinding = new TFormBinding(*FForm, this);
    BuildUi();
}

// Defined here because deleting FForm needs the complete TObjectForm, which the header only
// declares.
TAffectEditor::~TAffectEditor() = default;

void TAffectEditor::BuildUi() {
    setObjectName("AffectEditor");
    setWindowTitle(AffectEditorCaption);
    // The form defines its controls before the pages bind them; every value reads 0 until an object
    // is given.
    TAffected empty;
    FForm->Load(empty);

    FPanel2 = new QFrame(this);
    FPanel2->setObjectName("Panel2");
    FPanel2->setAutoFillBackground(true);
    QPalette red = FPanel2->palette();
    red.setColor(QPalette::Window, QColor(0xFF, 0x00, 0x00));
    red.setColor(QPalette::WindowText, Qt::white);
    FPanel2->setPalette(red);
    auto* strip = new QLabel("Requirements", FPanel2);
    QFont bold = strip->font();
    bold.setBold(true);
    strip->setFont(bold);
    auto* stripRow = new QHBoxLayout(FPanel2);
    stripRow->setContentsMargins(8, 3, 8, 3);
    stripRow->addWidget(strip);
    stripRow->addStretch();
    FPanel2->hide();

    FPageControl1 = new QTabWidget(this);
    FPageControl1->setObjectName("PageControl1");
    // The captions are for the user; code looks pages up by object name, which can differ, as
    // "Class Abilities" does from "ClassAbilities".
    const std::pair<QWidget*, const char*> pages[] = {
        {BuildGeneralPage(), "General"},     {BuildClassAbilitiesPage(), "Class Abilities"},
        {BuildSkillsPage(), "Skills"},       {BuildFeatsPage(), "Feats"},
        {BuildLanguagesPage(), "Languages"}, {BuildMagicPage(), "Magic"},
        {BuildWeaponsPage(), "Weapons"},     {BuildSpecialsPage(), "Specials"},
    };
    for (const auto& [page, caption] : pages)
        FPageControl1->addTab(page, caption);

    FButton2 = new QPushButton("&Edit requirements", this);
    FButton2->setObjectName("Button2");
    FButton1 = new QPushButton("&Ok", this);
    FButton1->setObjectName("Button1");
    FButton1->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FButton2);
    buttons->addStretch();
    buttons->addWidget(FButton1);

    auto* column = new QVBoxLayout(this);
    column->addWidget(FPanel2);
    column->addWidget(FPageControl1, 1);
    column->addLayout(buttons);

    // accept() ends in the overridden done(), so Ok stores. The title bar's close button gets
    // there through reject(), so it stores too.
    connect(FButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButton2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TAffectEditor::SetObject(TAffected& object) {
    FObject = &object;
    // Drops the class of an earlier object. Until SetClassLevel is called again, EditClassAbility
    // does nothing.
    FClass = nullptr;
    FLevelNumber = 0;
    // Undoes a SetRestricted made for an earlier object, before the class abilities page is hidden
    // or shown for this one.
    for (int i = 0; i < FPageControl1->count(); ++i) {
        FPageControl1->setTabVisible(i, true);
        FPageControl1->setTabEnabled(i, true);
    }
    FPageControl1->setTabVisible(FPageControl1->indexOf(findChild<QWidget*>("ClassAbilities")),
                                 ShowsClassAbilities(object));
    // The attachments read FObject when they run, so it has to be set by now.
    for (const auto& attach : FAttach)
        attach();
    // Objects of another resource group than the campaign's current one are drawn greyed.
    const int32_t group = EditedCampaign() ? EditedCampaign()->CurrentGroup : 0;
    for (TDNDListBox* list : findChildren<TDNDListBox*>())
        list->SetGroup(group);
    const bool requirements = HasRequirements(object);
    FButton2->setEnabled(requirements);
    FPanel2->setVisible(!requirements);
    // The form takes the object's values first, and the binding then brings them to the controls.
    FForm->Load(object);
    FBinding->Load();
    FillClassAbilities();
    ShowPage("General");
}

// Call it after SetObject, which resets both values.
void TAffectEditor::SetClassLevel(TBaseClass& baseClass, int level) {
    FClass = &baseClass;
    FLevelNumber = level;
}

void TAffectEditor::SetRestricted() {
    for (int i = 0; i < FPageControl1->count(); ++i) {
        const QString page = FPageControl1->widget(i)->objectName();
        const bool shown = page == "Feats" || page == "Languages" || page == "Weapons" || page == "Specials";
        FPageControl1->setTabEnabled(i, shown);
        FPageControl1->setTabVisible(i, shown);
    }
    ShowPage("Feats");
}

// A name that matches no page leaves the current tab as it is.
void TAffectEditor::ShowPage(const QString& page) {
    for (int i = 0; i < FPageControl1->count(); ++i)
        if (FPageControl1->widget(i)->objectName() == page) FPageControl1->setCurrentIndex(i);
}

bool TAffectEditor::Store() {
    // With no object there is nothing to store, and true lets the window close.
    if (!FObject) return true;
    // A cell being typed into holds its text until it loses the focus.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) focus->clearFocus();
    try {
        FForm->Store(*FObject);
    } catch (const EConvertError& error) {
        // The message comes first, then the search for the cell. It goes through the attack grid
        // before the spell grid, column by column: with bad cells at column 0, row 1 and at column
        // 1, row 0, the first of these gets the focus.
        UserInterface().ShowMessage(error.what());
        // Back to the cell that stopped the store, so the user sees what to mend.
        for (QTableWidget* grid : {FAttackRoll, FSpellGrid})
            for (int column = 0; column < grid->columnCount(); ++column)
                for (int row = 0; row < grid->rowCount(); ++row)
                    if (!IsWholeNumber(
                            FForm->Text(CellControl(grid->objectName().toStdString(), column, row)))) {
                        FPageControl1->setCurrentWidget(grid->parentWidget());
                        grid->setCurrentCell(row, column);
                        grid->setFocus();
                        return false;
                    }
        // No grid cell was at fault, so no cell is focused, but the window still stays open.
        return false;
    }
    return true;
}

// Skipping QDialog::done keeps the dialog open after a failed store, whatever result was asked
// for.
void TAffectEditor::done(int result) {
    if (!Store()) return;
    QDialog::done(result);
}

// The requirements open in a second window of this same class, which stores into them when it
// closes.
void TAffectEditor::Button2Click() {
    if (!FObject || !FObject->CanHavePrerequisites()) return;
    Edit(this, FObject->Prerequisites(), RequirementEditorCaption);
}

// The result of RunModal is not needed, since done() has stored by then. The object must outlive
// the call.
void TAffectEditor::Edit(QWidget* owner, TAffected& object, const QString& caption) {
    TAffectEditor window(owner);
    window.SetObject(object);
    window.setWindowTitle(caption);
    RunModal(window, owner);
}

void TAffectEditor::EditRestricted(QWidget* owner, TAffected& object, const QString& caption) {
    TAffectEditor window(owner);
    window.SetObject(object);
    // Has to follow SetObject, which makes the tabs visible again.
    window.SetRestricted();
    window.setWindowTitle(caption);
    RunModal(window, owner);
}

void TAffectEditor::EditClassLevel(QWidget* owner, TBaseClass& baseClass, int level) {
    TAffectEditor window(owner);
    window.SetObject(baseClass.Levels(level));
    // Has to follow SetObject, which would otherwise clear the class and the number.
    window.SetClassLevel(baseClass, level);
    window.ShowPage("ClassAbilities");
    RunModal(window, owner);
}
