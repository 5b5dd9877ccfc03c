/*
 * Builds the parts that the object editors are assembled from and runs the finished window. A
 * derived editor first lays out its controls with these helpers, then loads its object, then calls
 * Run, which shows the window and afterwards decides whether StoreToObject is called. Scalar
 * fields and the icon go through a form and reach the object at that store, while TextList changes
 * the caller's vector as the user works.
 */
#include "gui/editor/EditorWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "campaign/editor/ListChoices.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/common/IconList.h"
#include "gui/common/ModalRun.h"
#include "gui/dialogs/IconPicker.h"
#include "gui/dialogs/ParameterEditor.h"
#include "gui/editor/AffectEditor.h"

QComboBox* AddChoices(QWidget* parent, const char* name, std::span<const char* const> texts,
                      const QString& hint) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const char* text : texts)
        box->addItem(text);
    SetHint(box, hint);
    return box;
}

TEditorWindow::TEditorWindow(QWidget* owner, const char* name, const QString& caption) : QDialog(owner) {
    setObjectName(name);
    setWindowTitle(caption);
}

// Closing by Escape or the title bar gives a result other than Accepted: under TStoreOn::Ok the
// object is then not stored to and false is returned, while under TStoreOn::Close it is stored all
// the same.
bool TEditorWindow::Run(QWidget* owner, TStoreOn when) {
    const int result = RunModal(*this, owner);
    if (when == TStoreOn::Ok && result != QDialog::Accepted) return false;
    StoreToObject();
    return true;
}

void TEditorWindow::SetObjectCaption(const std::string& name) {
    setWindowTitle(FromAnsi(name) + " - Vessmark 3.5e");
}

// The click handler keeps a reference to `object`, which must therefore outlive the window; the
// caption is copied. The caller has to place the button in a layout.
QPushButton* TEditorWindow::AffectsButton(TAffected& object, const QString& caption) {
    auto* button = new QPushButton("Affects Character...", this);
    button->setObjectName("BitBtn1");
    SetHint(button, "What this gives a character, and what it requires");
    connect(button, &QPushButton::clicked, this,
            [this, &object, caption] { TAffectEditor::Edit(this, object, caption); });
    return button;
}

QPushButton* TEditorWindow::OkButton() {
    auto* button = new QPushButton("&Ok", this);
    button->setObjectName("Button1");
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

// This installs the window's top-level layout. A widget takes only one, so an editor calls either
// this or BuildNameOnly, and just once.
QGridLayout* TEditorWindow::BuildGeneralPage() {
    auto* column = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    pages->setObjectName("PageControl1");
    column->addWidget(pages);
    auto* general = new QWidget;
    pages->addTab(general, "General");
    return new QGridLayout(general);
}

void TEditorWindow::AddBottomRow(QPushButton* button, const QString& note) {
    auto* row = new QHBoxLayout;
    row->addWidget(button);
    if (!note.isEmpty()) row->addWidget(new QLabel(note, this), 1);
    row->addStretch();
    // The cast holds only when the window's own layout is a vertical box, as BuildGeneralPage
    // makes it; call that first.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

// The buttons are handed back through `add` and `remove` unconnected, so the caller wires up their
// clicks.
QVBoxLayout* TEditorWindow::ListButtons(QPushButton*& add, const char* addName, const QString& addHint,
                                        QPushButton*& remove, const char* removeName,
                                        const QString& removeHint) {
    auto* column = new QVBoxLayout;
    add = new QPushButton("&Add", this);
    add->setObjectName(addName);
    SetHint(add, addHint);
    remove = new QPushButton("&Remove", this);
    remove->setObjectName(removeName);
    SetHint(remove, removeHint);
    column->addWidget(add);
    column->addWidget(remove);
    column->addStretch();
    return column;
}

QLineEdit* TEditorWindow::BuildNameOnly(const QString& label, const QString& hint, QPushButton* extra) {
    auto* grid = new QGridLayout(this);
    QLineEdit* field = AddField(grid, 0, label, "Edit1", hint);
    auto* buttons = new QHBoxLayout;
    if (extra) buttons->addWidget(extra);
    buttons->addStretch();
    QPushButton* ok = OkButton();
    buttons->addWidget(ok);
    if (extra) {
        // The caller created `extra` before this method created the field, so by default Tab would
        // reach it first. The order is set to field, `extra`, "&Ok", as they appear on screen.
        setTabOrder(field, extra);
        setTabOrder(extra, ok);
    }
    grid->addLayout(buttons, 1, 0, 1, 2);
    setMinimumWidth(320);
    field->setFocus();
    return field;
}

// A labelled field takes 1 + `span` grid columns: with `column` 0 and `span` 1 the label is in
// column 0 and the field in column 1, so a second pair in that row starts at column 2.
QLineEdit* TEditorWindow::AddField(QGridLayout* grid, int row, const QString& label, const char* name,
                                   const QString& hint, int column, int span) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    SetHint(field, hint);
    AddLabel(grid, row, column, label, field);
    grid->addWidget(field, row, column + 1, 1, span);
    return field;
}

QLabel* TEditorWindow::AddLabel(QGridLayout* grid, int row, int column, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, this);
    label->setBuddy(buddy);
    grid->addWidget(label, row, column);
    return label;
}

// Gives the row number, or -1 when there is none to act on. A view can keep a current row that is
// no longer selected, so both are tested; otherwise Remove could act on a row that is not
// highlighted.
int TEditorWindow::SelectedRow(QAbstractItemView* list) {
    const QModelIndex current = list->currentIndex();
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}

void TEditorWindow::AddListMenu(QAbstractItemView* list, const std::function<void()>& add,
                                const std::function<void()>& remove) {
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* addAction = new QAction("&Add", list);
    addAction->setShortcut(QKeySequence::fromString("Ins"));
    // Widget scope limits the key to the list itself, so Insert and Delete keep their usual
    // meaning in the window's text fields.
    addAction->setShortcutContext(Qt::WidgetShortcut);
    auto* separator = new QAction(list);
    separator->setSeparator(true);
    auto* deleteAction = new QAction("&Delete", list);
    deleteAction->setShortcut(QKeySequence::Delete);
    deleteAction->setShortcutContext(Qt::WidgetShortcut);
    list->addActions({addAction, separator, deleteAction});
    connect(addAction, &QAction::triggered, this, add);
    connect(deleteAction, &QAction::triggered, this, remove);
}

// The handlers hold `texts` by reference, so the vector must live as long as the window. Every
// change goes into it at once and the list is then rebuilt from it, which keeps row numbers equal
// to vector indexes.
QVBoxLayout* TEditorWindow::TextList(QListWidget*& list, std::vector<std::string>& texts,
                                     const QString& listHint, const QString& addHint,
                                     const QString& removeHint) {
    list = new QListWidget(this);
    list->setObjectName("ListBox1");
    SetHint(list, listHint);
    // `list` is a reference to the caller's pointer, so the handlers capture this copy of the
    // pointer instead.
    QListWidget* shown = list;
    // Rebuilds every row and selects `selected`; -1 leaves the new rows unselected.
    const auto fill = [shown, &texts](int selected) {
        shown->clear();
        for (const std::string& text : texts)
            shown->addItem(FromAnsi(text));
        if (selected >= 0) shown->setCurrentRow(selected);
    };
    const auto edit = [this, shown, &texts, fill] {
        const int row = SelectedRow(shown);
        if (row < 0) return;
        const std::string text = EditParameter(this, texts[static_cast<size_t>(row)]);
        // The entry may not stay at its old index, so the row to select is taken from
        // ReplaceTextEntry and not from `row`.
        fill(ReplaceTextEntry(texts, row, text));
    };
    // The order matters: `edit` works on the selected row, so `fill` must first show and select
    // the new entry.
    const auto add = [&texts, fill, edit] {
        fill(AddTextEntry(texts));
        edit();
    };
    const auto remove = [shown, &texts, fill] {
        const int row = SelectedRow(shown);
        if (row < 0) return;
        DeleteTextEntry(texts, row);
        // Nothing is selected after a removal, so a repeated Remove does nothing until the user
        // picks another row.
        fill(-1);
    };
    fill(-1);
    QPushButton *addButton = nullptr, *removeButton = nullptr;
    QVBoxLayout* buttons = ListButtons(addButton, "Button4", addHint, removeButton, "Button3", removeHint);
    AddListMenu(list, add, remove);
    connect(addButton, &QPushButton::clicked, this, add);
    connect(removeButton, &QPushButton::clicked, this, remove);
    connect(list, &QListWidget::itemActivated, this, edit);
    return buttons;
}

// A window can have one icon picker, since the form and value name are kept in single members. The
// form is held by pointer and must outlive the window's use of it. Nothing is drawn here; the icon
// appears once the form is loaded and DrawIcon is called.
void TEditorWindow::IconPicker(QGridLayout* grid, int row, TForm& form, const char* buttonName,
                               const QString& hint, const std::string& control) {
    FIconForm = &form;
    FIconControl = control;
    FImage1 = new QLabel(this);
    FImage1->setObjectName("Image1");
    FImage1->setFixedSize(32, 32);
    FImage1->setFrameShape(QFrame::Box);
    auto* pick = new QToolButton(this);
    pick->setText("..");
    pick->setObjectName(buttonName);
    pick->setAccessibleName("Choose the image");
    SetHint(pick, hint);
    auto* image = new QHBoxLayout;
    image->addWidget(FImage1);
    image->addWidget(pick);
    image->addStretch();
    AddLabel(grid, row, 0, "Image", pick);
    grid->addLayout(image, row, 1);
    connect(pick, &QToolButton::clicked, this, [this] {
        // The present index is passed to the picker and its answer goes into the form only, so the
        // object keeps its old icon until the window stores.
        FIconForm->SetPosition(FIconControl, PickIcon(this, FIconForm->Position(FIconControl)));
        DrawIcon();
    });
}

void TEditorWindow::DrawIcon() {
    // LoadFromObject calls this for every editor, including those without an icon picker, where
    // FIconForm is null too.
    if (!FImage1) return;
    // A cleared square, then the icon (none for an index the icon list does not have).
    const QPixmap icon = ProgramIcons().Pixmap(FIconForm->Position(FIconControl), 32, devicePixelRatioF());
    FImage1->setPixmap(icon);
    if (icon.isNull()) FImage1->clear();
}
