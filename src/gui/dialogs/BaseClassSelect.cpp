/*
 * Builds a small list window from a set of names and turns the user's pick back into a string.
 * Choose creates the window on the stack, runs it through RunModal and reads the list only after
 * acceptance. The names pass through FromAnsi on the way in and ToAnsi on the way out.
 */
#include "gui/dialogs/BaseClassSelect.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/AnsiText.h"
#include "gui/common/ModalRun.h"

TBaseClassSelect::TBaseClassSelect(QWidget* owner, const std::vector<std::string>& names)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("BaseClassSelect");
    setWindowTitle("BaseClassSelect");
    auto* column = new QVBoxLayout(this);
    auto* text = new QLabel("Which base spellcasting class does this prestige class improve upon?", this);
    text->setWordWrap(true);
    FParameterList = new QListWidget(this);
    FParameterList->setObjectName("ParameterList");
    for (const std::string& name : names)
        FParameterList->addItem(FromAnsi(name));
    // With no names there is no current row, so Selected returns nothing even after OK.
    if (FParameterList->count() > 0) FParameterList->setCurrentRow(0);
    auto* ok = new QPushButton("&Ok", this);
    ok->setObjectName("Button1");
    ok->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("Button2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addWidget(text);
    column->addWidget(FParameterList);
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click makes the clicked row current before this fires, so accepting here returns
    // that row just as OK would.
    connect(FParameterList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

std::optional<std::string> TBaseClassSelect::Selected() const {
    const QListWidgetItem* item = FParameterList->currentItem();
    if (!item) return std::nullopt;
    return ToAnsi(item->text());
}

std::optional<std::string> TBaseClassSelect::Choose(QWidget* owner, const std::vector<std::string>& names) {
    TBaseClassSelect window(owner, names);
    const int result = RunModal(window, owner);
    // Leaving early matters because the first row is preselected: Selected would return a name
    // after a cancel too.
    if (result != QDialog::Accepted) return std::nullopt;
    return window.Selected();
}
