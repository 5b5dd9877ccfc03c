/*
 * Implements several small pick and entry dialogs together with the modal runner they use. Each
 * constructor builds its controls and connects the signals that end the dialog; results are read
 * from the widgets afterwards. RunModal either waits for the user or, when a driver is set, shows
 * the dialog and lets that function answer it. The driver is one setting for the whole process, so
 * it stays in force until SetDialogDriver replaces it.
 */
#include "gui/dialogs/PickDialogs.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/AnsiText.h"
#include "gui/common/IconList.h"
#include "model/Lists.h"
#include "model/Skills.h"

namespace {
// The static is created on first use, so a driver can be set at any point of startup. It begins
// empty, which RunModal takes as the normal interactive case.
TDialogDriver& Driver() {
    static TDialogDriver driver;
    return driver;
}

// The dialog is the button's parent and owns it; the row only positions it. The object name lets a
// driver find the button with findChild.
QPushButton* AddButton(QDialog* dialog, QHBoxLayout* row, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, dialog);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}
} // namespace

// Passing an empty function brings back the interactive behaviour.
void SetDialogDriver(TDialogDriver driver) { Driver() = std::move(driver); }

int RunModal(QDialog& dialog) {
    if (!Driver()) return dialog.exec();
    // show() does not reset the result as exec() does, so without this a dialog run a second time
    // could report its earlier acceptance.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    Driver()(dialog);
    // A driver that answers nothing leaves the dialog visible; hiding it does not change the
    // result, which stays Rejected.
    dialog.hide();
    return dialog.result();
}

// ---- TParameterSelect

TParameterSelect::TParameterSelect(QWidget* owner) : QDialog(owner) {
    setObjectName("ParameterSelect");
    setWindowTitle("Please select:");
    auto* column = new QVBoxLayout(this);
    auto* label = new QLabel("You are required to select one of the options below.", this);
    label->setObjectName("Label1");
    FParameterList = new QListWidget(this);
    FParameterList->setObjectName("ParameterList");
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* ok = AddButton(this, row, "Button1", "&Ok");
    QPushButton* cancel = AddButton(this, row, "Button2", "&Cancel");
    ok->setDefault(true);
    column->addWidget(label);
    // The stretch factor gives the list the extra height when the window grows.
    column->addWidget(FParameterList, 1);
    column->addLayout(row);
    resize(260, 300);
    connect(ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TParameterSelect::SetItems(const QStringList& texts, const std::vector<void*>& objects) {
    FParameterList->clear();
    // Sizing to the texts first gives each row a slot, so rows without an object read as null. It
    // also drops the pointers of an earlier fill.
    FObjects.assign(texts.size(), nullptr);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        FParameterList->addItem(texts[i]);
        if (i < qsizetype(objects.size())) FObjects[i] = objects[i];
    }
    // Preselecting a row lets the user confirm at once; an empty list has no row to select.
    if (FParameterList->count() > 0) FParameterList->setCurrentRow(0);
}

// Names and pointers are collected in the same loop, which keeps row n and object n on the same
// skill. The list holds borrowed pointers and deletes none of them.
void TParameterSelect::SetSkills(const TBaseSkillList& skills) {
    QStringList names;
    std::vector<void*> objects;
    for (TBaseSkill* skill : skills) {
        names << FromAnsi(skill->GetName());
        objects.push_back(skill);
    }
    SetItems(names, objects);
}

// Extended selection allows Ctrl and Shift clicks; the other mode holds at most one row.
void TParameterSelect::SetMultipleSelection(bool multiple) {
    FParameterList->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
}

// The loop goes by row instead of using selectedItems(), whose order is not promised to be the
// list's.
QStringList TParameterSelect::SelectedTexts() const {
    QStringList texts;
    for (int i = 0; i < FParameterList->count(); ++i)
        if (FParameterList->item(i)->isSelected()) texts << FParameterList->item(i)->text();
    return texts;
}

// Uses the same row order as SelectedTexts, so entry k of both results describes the same row. The
// bounds check covers rows that were added without going through SetItems.
std::vector<void*> TParameterSelect::SelectedObjects() const {
    std::vector<void*> objects;
    for (int i = 0; i < FParameterList->count(); ++i)
        if (FParameterList->item(i)->isSelected())
            objects.push_back(i < int(FObjects.size()) ? FObjects[i] : nullptr);
    return objects;
}

// OK without a selection rejects, so a caller that sees Accepted from this button finds at least
// one entry.
void TParameterSelect::Button1Click() {
    if (FParameterList->selectedItems().isEmpty())
        reject();
    else
        accept();
}

// ---- TParameterEditor and TGroup

namespace {
// Returns the field so that the constructor can keep it for its accessor. The dialog owns the
// field, so the pointer is valid as long as the dialog is.
QLineEdit* BuildEntry(QDialog* dialog, const QString& label, const char* fieldName) {
    auto* column = new QVBoxLayout(dialog);
    auto* caption = new QLabel(label, dialog);
    auto* field = new QLineEdit(dialog);
    field->setObjectName(fieldName);
    caption->setBuddy(field);
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* ok = AddButton(dialog, row, "Button1", "&Ok");
    // As the default button it also answers Enter typed in the field.
    ok->setDefault(true);
    column->addWidget(caption);
    column->addWidget(field);
    column->addLayout(row);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    // The height comes from the size hint, so this has to follow the filling of the layout.
    dialog->resize(280, dialog->sizeHint().height());
    return field;
}
} // namespace

TParameterEditor::TParameterEditor(QWidget* owner) : QDialog(owner) {
    setObjectName("ParameterEditor");
    setWindowTitle("Parameter Editor - Vessmark 3e");
    FEdit1 = BuildEntry(this, "Parameter", "Edit1");
}

TGroup::TGroup(QWidget* owner) : QDialog(owner) {
    setObjectName("Group");
    setWindowTitle("Group");
    FEdit2 = BuildEntry(this, "Group", "Edit2");
}

// ---- TIconPicker

TIconPicker::TIconPicker(QWidget* owner) : QDialog(owner) {
    setObjectName("IconPicker");
    setWindowTitle("IconPicker");
    auto* column = new QVBoxLayout(this);
    FListView1 = new QListWidget(this);
    FListView1->setObjectName("ListView1");
    FListView1->setViewMode(QListView::IconMode);
    FListView1->setIconSize(QSize(32, 32));
    FListView1->setGridSize(QSize(56, 56));
    FListView1->setResizeMode(QListView::Adjust);
    FListView1->setMovement(QListView::Static);
    column->addWidget(FListView1);
    const TIconList& icons = ProgramIcons();
    // Giving the list as parent both adds the item and hands over its ownership. The caption is
    // the index, which equals the row.
    for (int i = 0; i < icons.Count(); ++i)
        new QListWidgetItem(icons.Icon(i), QString::number(i), FListView1);
    resize(420, 360);
    // The dialog has no buttons, so a double click is the way to accept; closing it otherwise
    // rejects.
    connect(FListView1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

// The selection alone decides the return value. With 40 icons, index 40 is out of range, nothing
// is preselected, and closing without a click returns -1.
int PickIcon(QWidget* owner, int index) {
    TIconPicker picker(owner);
    if (index >= 0 && index < picker.ListView1()->count()) picker.ListView1()->setCurrentRow(index);
    RunModal(picker);
    const QList<QListWidgetItem*> selected = picker.ListView1()->selectedItems();
    return selected.isEmpty() ? -1 : picker.ListView1()->row(selected.first());
}
