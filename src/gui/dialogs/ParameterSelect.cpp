/*
 * Offers a list of texts and reports the selected rows, their texts or the objects tied to them.
 * SetItems or SetSkills fills the list, the dialog runs, and the Selected methods read the list
 * afterwards. FObjects runs parallel to the rows and is rebuilt at each fill. PickOne and
 * PickSeveral share RunPick, which adds the text conversion and turns each way of choosing nothing
 * into an empty optional.
 */
#include "gui/dialogs/ParameterSelect.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/AnsiText.h"
#include "gui/common/ModalRun.h"
#include "gui/dialogs/DialogParts.h"
#include "model/Lists.h"
#include "model/Skills.h"

TParameterSelect::TParameterSelect(QWidget* owner) : QDialog(owner) {
    setObjectName("ParameterSelect");
    setWindowTitle("Please select:");
    auto* column = new QVBoxLayout(this);
    auto* label = new QLabel("You are required to select one of the options below.", this);
    label->setObjectName("Label1");
    FParameterList = new QListWidget(this);
    FParameterList->setObjectName("ParameterList");
    label->setBuddy(FParameterList);
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* ok = AddButton(this, row, "Button1", "&Ok");
    QPushButton* cancel = AddButton(this, row, "Button2", "&Cancel");
    ok->setDefault(true);
    column->addWidget(label);
    column->addWidget(FParameterList, 1);
    column->addLayout(row);
    resize(260, 300);
    connect(ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Objects are matched to texts by position. Three texts with one object store that object and two
// nulls; surplus objects are ignored. The pointers are only stored, so the objects have to outlive
// their use through SelectedObjects.
void TParameterSelect::SetItems(const QStringList& texts, const std::vector<void*>& objects) {
    FParameterList->clear();
    FObjects.assign(texts.size(), nullptr);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        FParameterList->addItem(texts[i]);
        if (i < qsizetype(objects.size())) FObjects[i] = objects[i];
    }
    if (FParameterList->count() > 0) FParameterList->setCurrentRow(0);
}

// Each skill's pointer goes in as its row's object, so a caller can get the skill back by casting
// it from void* to TBaseSkill*.
void TParameterSelect::SetSkills(const TBaseSkillList& skills) {
    QStringList names;
    std::vector<void*> objects;
    for (TBaseSkill* skill : skills) {
        names << FromAnsi(skill->GetName());
        objects.push_back(skill);
    }
    SetItems(names, objects);
}

void TParameterSelect::SetMultipleSelection(bool multiple) {
    FParameterList->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
}

// Walking the rows gives list order whatever order the user clicked in: choosing row 4 and then
// row 1 yields 1, 4.
std::vector<size_t> TParameterSelect::SelectedRows() const {
    std::vector<size_t> rows;
    for (int i = 0; i < FParameterList->count(); ++i)
        if (FParameterList->item(i)->isSelected()) rows.push_back(size_t(i));
    return rows;
}

QStringList TParameterSelect::SelectedTexts() const {
    QStringList texts;
    for (size_t row : SelectedRows())
        texts << FParameterList->item(int(row))->text();
    return texts;
}

// The result lines up with SelectedRows and SelectedTexts. A row added directly through
// ParameterList() lies past the end of FObjects and yields null.
std::vector<void*> TParameterSelect::SelectedObjects() const {
    std::vector<void*> objects;
    for (size_t row : SelectedRows())
        objects.push_back(row < FObjects.size() ? FObjects[row] : nullptr);
    return objects;
}

// In multiple selection the user can deselect everything; OK then ends as a cancel, so acceptance
// by this button implies at least one row.
void TParameterSelect::Button1Click() {
    if (FParameterList->selectedItems().isEmpty())
        reject();
    else
        accept();
}

namespace {
std::optional<std::vector<size_t>> RunPick(QWidget* owner, const std::vector<std::string>& texts,
                                           bool multiple) {
    // An empty list never opens the dialog, so the user is not asked to choose from nothing.
    if (texts.empty()) return std::nullopt;
    TParameterSelect select(owner);
    QStringList items;
    for (const std::string& text : texts)
        items << FromAnsi(text);
    select.SetItems(items);
    select.SetMultipleSelection(multiple);
    if (RunModal(select, owner) != QDialog::Accepted) return std::nullopt;
    std::vector<size_t> rows = select.SelectedRows();
    // Calling accept() directly bypasses Button1Click, so an empty selection is caught here too.
    // Callers can rely on a returned vector having at least one row.
    if (rows.empty()) return std::nullopt;
    return rows;
}
} // namespace

std::optional<std::string> PickOne(QWidget* owner, const std::vector<std::string>& texts) {
    const std::optional<std::vector<size_t>> rows = RunPick(owner, texts, false);
    if (!rows) return std::nullopt;
    // The row picks from the caller's own strings, so the result is the exact input and not a text
    // converted to Unicode and back. front() is valid because RunPick does not return an empty
    // vector.
    return texts[rows->front()];
}

std::optional<std::vector<size_t>> PickSeveral(QWidget* owner, const std::vector<std::string>& texts) {
    return RunPick(owner, texts, true);
}
