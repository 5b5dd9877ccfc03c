#include "gui/editor/EditorWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/common/ModalRun.h"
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

bool TEditorWindow::Run(QWidget* owner, TStoreOn when) {
    const int result = RunModal(*this, owner);
    if (when == TStoreOn::Ok && result != QDialog::Accepted) return false;
    StoreToObject();
    return true;
}

void TEditorWindow::SetObjectCaption(const std::string& name) {
    setWindowTitle(FromAnsi(name) + " - Vessmark 3.5e");
}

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
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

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
        setTabOrder(field, extra);
        setTabOrder(extra, ok);
    }
    grid->addLayout(buttons, 1, 0, 1, 2);
    setMinimumWidth(320);
    field->setFocus();
    return field;
}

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

int TEditorWindow::SelectedRow(QAbstractItemView* list) {
    const QModelIndex current = list->currentIndex();
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}

void TEditorWindow::AddListMenu(QAbstractItemView* list, const std::function<void()>& add,
                                const std::function<void()>& remove) {
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* addAction = new QAction("&Add", list);
    addAction->setShortcut(QKeySequence::fromString("Ins"));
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
