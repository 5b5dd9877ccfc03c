/*
 * Shows a campaign list beside the places that name the selected object, and deletes that object
 * on request. Delete is the way in: it fills the dialog through SetList, runs it modally and
 * reports the FDeleted flag. FParameterList and FList run in parallel, row for row, so a selected
 * row leads back to its object. A change of selection goes through ShowPlaces, and "&Ok" goes
 * through Button1Click.
 */
#include "gui/editor/DeleteThing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "campaign/World.h"
#include "campaign/editor/References.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/common/ModalRun.h"
#include "gui/dialogs/DialogParts.h"
#include "persistence/DNDObject.h"

TDeleteThing::TDeleteThing(QWidget* owner, TWorld& world)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), FWorld(world) {
    BuildUi();
}

void TDeleteThing::BuildUi() {
    setObjectName("DeleteThing");
    setWindowTitle("DeleteThing");
    auto* text = new QLabel("You are required to select one of the items below to delete.", this);
    text->setWordWrap(true);
    FParameterList = new QListWidget(this);
    FParameterList->setObjectName("ParameterList");
    text->setBuddy(FParameterList);
    FPlaces = new QListWidget(this);
    FPlaces->setObjectName("Places");
    FPlaces->setSelectionMode(QAbstractItemView::NoSelection);
    SetHint(FPlaces, "The lists and fields that name the selected object; deleting it takes it out of them");
    auto* placesLabel = new QLabel("Named in (deleting takes it out of these too):", this);
    placesLabel->setObjectName("Label2");
    placesLabel->setBuddy(FPlaces);
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* ok = AddButton(this, row, "Button1", "&Ok");
    ok->setDefault(true);
    QPushButton* cancel = AddButton(this, row, "Button2", "&Cancel");
    auto* column = new QVBoxLayout(this);
    column->addWidget(text);
    column->addWidget(FParameterList, 3);
    column->addWidget(placesLabel);
    column->addWidget(FPlaces, 2);
    column->addLayout(row);
    setMinimumSize(340, 420);
    connect(FParameterList, &QListWidget::itemSelectionChanged, this, &TDeleteThing::ShowPlaces);
    connect(ok, &QPushButton::clicked, this, &TDeleteThing::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// FList is replaced before the rows are built, one row per object in the same order, which is what
// Selected relies on. Entries must not be null, as each is asked for its name. The closing
// ShowPlaces clears places left from an earlier list.
void TDeleteThing::SetList(std::vector<TPrimalDNDObject*> list) {
    FList = std::move(list);
    FParameterList->clear();
    for (const TPrimalDNDObject* object : FList)
        FParameterList->addItem(FromAnsi(object->GetName()));
    ShowPlaces();
}

// Gives null when no row is selected, or when the row lies outside FList; both callers test for
// that.
TPrimalDNDObject* TDeleteThing::Selected() const {
    const QList<QListWidgetItem*> selected = FParameterList->selectedItems();
    if (selected.isEmpty()) return nullptr;
    const int row = FParameterList->row(selected.first());
    return row >= 0 && static_cast<size_t>(row) < FList.size() ? FList[static_cast<size_t>(row)] : nullptr;
}

void TDeleteThing::ShowPlaces() {
    FPlaces->clear();
    const TPrimalDNDObject* object = Selected();
    if (!object) return;
    const std::vector<std::string> places = PlacesNaming(FWorld, *object);
    for (const std::string& place : places)
        FPlaces->addItem(FromAnsi(place));
    if (places.empty()) FPlaces->addItem("Nowhere else.");
}

// With nothing selected the dialog still closes as accepted but FDeleted stays false, so
// acceptance alone does not mean that something was deleted. The lists are not refilled after a
// deletion, because the dialog closes at once.
void TDeleteThing::Button1Click() {
    if (TPrimalDNDObject* object = Selected()) {
        DeleteObject(FWorld, *object);
        FDeleted = true;
    }
    accept();
}

bool TDeleteThing::Delete(QWidget* owner, TWorld& world, TObjectKind kind) {
    TDeleteThing dialog(owner, world);
    dialog.SetList(CampaignObjects(world, kind));
    RunModal(dialog, owner);
    return dialog.FDeleted;
}
