/*
 * Connects widgets and form values in both directions. Each bind method stores a loader that
 * copies the form value into the widget, and connects the widget's change signal to Edit, which
 * writes the form and then calls OnEdited. Load runs the loaders in the order of binding, with
 * FLoading set so that signals they cause are dropped. The loaders keep plain widget pointers, so
 * a bound widget has to live as long as Load may be called.
 */
#include "gui/editor/FormBinding.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <memory>

#include "campaign/editor/Form.h"
#include "gui/common/AnsiText.h"
#include "gui/common/CodePageGuard.h"

namespace {
// A field shows plain line breaks; text that came with "\r\n" breaks gets them back when edited.
std::string Breaks(const QString& text, bool carriageReturns) {
    const std::string bytes = ToAnsi(text);
    if (!carriageReturns) return bytes;
    std::string out;
    out.reserve(bytes.size());
    // With carriageReturns set, "a\nb" becomes "a\r\nb"; without it the bytes were returned
    // unchanged above.
    for (char c : bytes) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}
} // namespace

TFormBinding::TFormBinding(TForm& form, QObject* parent) : QObject(parent), FForm(form) {}

void TFormBinding::Edit(const std::string& control, const std::string& value) {
    // Filling a control before the first Load (an editable list's entries) is no edit either.
    if (FLoading || !FLoaded) return;
    // The form is written before the callback runs, so OnEdited can read the new value from it.
    FForm.SetText(control, value);
    if (OnEdited) OnEdited(control);
}

void TFormBinding::Bind(QLineEdit* field, const std::string& control) {
    GuardCodePage(field);
    FLoaders.push_back([this, field, control] { field->setText(FromAnsi(FForm.Text(control))); });
    // textEdited reports the user's changes only, so the loader's setText does not raise it.
    connect(field, &QLineEdit::textEdited, this,
            [this, field, control] { Edit(control, ToAnsi(field->text())); });
}

void TFormBinding::Bind(QPlainTextEdit* field, const std::string& control) {
    GuardCodePage(field);
    // Shared by both closures: the loader sets the flag on each load and the change handler reads
    // it later, long after this call has returned.
    auto carriageReturns = std::make_shared<bool>(false);
    FLoaders.push_back([this, field, control, carriageReturns] {
        QString text = FromAnsi(FForm.Text(control));
        *carriageReturns = text.contains("\r\n");
        // replace changes text in place, so the test for "\r\n" has to come before it.
        field->setPlainText(text.replace("\r\n", "\n"));
    });
    // Unlike textEdited, textChanged also fires for setPlainText; FLoading is what keeps a load
    // from counting as an edit.
    connect(field, &QPlainTextEdit::textChanged, this, [this, field, control, carriageReturns] {
        Edit(control, Breaks(field->toPlainText(), *carriageReturns));
    });
}

void TFormBinding::Bind(QCheckBox* box, const std::string& control) {
    FLoaders.push_back([this, box, control] { box->setChecked(FForm.Checked(control)); });
    connect(box, &QCheckBox::clicked, this,
            [this, control](bool checked) { Edit(control, checked ? "1" : "0"); });
}

void TFormBinding::Bind(QComboBox* box, const std::string& control) {
    FLoaders.push_back([this, box, control] {
        const int position = FForm.Position(control);
        // A position outside the entries shows no choice: with 3 entries, 0 to 2 are selected and
        // 3 gives -1. The entries must therefore be there before Load.
        box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
    });
    connect(box, &QComboBox::activated, this,
            [this, control](int position) { Edit(control, std::to_string(position)); });
}

void TFormBinding::BindText(QComboBox* box, const std::string& control) {
    // Must come first: lineEdit() returns null while the box is not editable.
    box->setEditable(true);
    // Pressing Enter on a typed text does not add it to the entries.
    box->setInsertPolicy(QComboBox::NoInsert);
    QLineEdit* field = box->lineEdit();
    GuardCodePage(field);
    FLoaders.push_back([this, box, control] { box->setEditText(FromAnsi(FForm.Text(control))); });
    // What the field shows, however it got there: typed, completed or chosen from the list.
    connect(field, &QLineEdit::textChanged, this,
            [this, control](const QString& text) { Edit(control, ToAnsi(text)); });
}

void TFormBinding::Bind(QButtonGroup* group, const std::string& control) {
    FLoaders.push_back([this, group, control] {
        if (QAbstractButton* button = group->button(FForm.Position(control))) {
            button->setChecked(true);
        } else if (QAbstractButton* checked = group->checkedButton()) {
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted for a moment to show "none" and then put back as it was.
            const bool exclusive = group->exclusive();
            group->setExclusive(false);
            checked->setChecked(false);
            group->setExclusive(exclusive);
        }
    });
    connect(group, &QButtonGroup::idClicked, this,
            [this, control](int id) { Edit(control, std::to_string(id)); });
}

void TFormBinding::Bind(QListWidget* list, const std::string& control) {
    FLoaders.push_back([this, list, control] {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(FForm.Checked(IndexedControl(control, i)) ? Qt::Checked
                                                                                   : Qt::Unchecked);
    });
    connect(list, &QListWidget::itemChanged, this, [this, list, control](QListWidgetItem* item) {
        Edit(IndexedControl(control, list->row(item)), item->checkState() == Qt::Checked ? "1" : "0");
    });
}

void TFormBinding::Bind(QTableWidget* grid, const std::string& gridName) {
    FLoaders.push_back([this, grid, gridName] {
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column) {
                // CellControl takes the column first, while Qt's table calls take the row first.
                const std::string control = CellControl(gridName, column, row);
                if (!FForm.Has(control)) continue;
                QTableWidgetItem* cell = grid->item(row, column);
                // A table cell has no item until one is set; the table owns the new one.
                if (!cell) grid->setItem(row, column, cell = new QTableWidgetItem);
                cell->setText(FromAnsi(FForm.Text(control)));
            }
    });
    connect(grid, &QTableWidget::cellChanged, this, [this, grid, gridName](int row, int column) {
        const std::string control = CellControl(gridName, column, row);
        if (FForm.Has(control)) Edit(control, ToAnsi(grid->item(row, column)->text()));
    });
}

// May be called again at any time to show values changed in the form itself, as TItemEditor::Clone
// does.
void TFormBinding::Load() {
    FLoading = true;
    for (const auto& load : FLoaders)
        load();
    FLoading = false;
    FLoaded = true;
}
