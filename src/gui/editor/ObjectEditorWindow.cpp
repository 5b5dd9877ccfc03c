/*
 * Common behaviour of dialogs that edit one object through a form: values go from form to controls
 * on loading, and the derived StoreToObject() writes them back on closing. UseForm() has to run
 * first, because loading and the icon code reach the form and its binding through pointers that
 * are null until then. Every way of closing ends in done(), which decides whether to store.
 */
#include "gui/editor/ObjectEditorWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "campaign/editor/Form.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/common/IconList.h"
#include "gui/dialogs/IconPicker.h"
#include "gui/editor/FormBinding.h"

TObjectEditorWindow::TObjectEditorWindow(QWidget* owner, const char* objectName, TStoreOn storeOn)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), FStoreOn(storeOn) {
    setObjectName(objectName);
}

void TObjectEditorWindow::UseForm(TForm& form) {
    // Only the address is kept, so the form has to live as long as the window uses it.
    FForm = &form;
    FBinding = new TFormBinding(form, this);
}

void TObjectEditorWindow::LoadControls() {
    FBinding->Load();
    // FImage1 stays null in an editor that never called MakeIconPicker(), and then there is no
    // icon to draw.
    if (FImage1) DrawIcon();
}

void TObjectEditorWindow::SetObjectCaption(const std::string& name) {
    setWindowTitle(FromAnsi(name) + " - Vessmark 3.5e");
}

QPushButton* TObjectEditorWindow::MakeAffectsButton(std::function<void()> open) {
    auto* button = new QPushButton("Affects Character...", this);
    button->setObjectName("BitBtn1");
    // Buttons in a dialog are auto-default, so without this the button would take the Enter key
    // from "&Ok" while it has the focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [open = std::move(open)] { open(); });
    return button;
}

QPushButton* TObjectEditorWindow::MakeOkButton() {
    auto* button = new QPushButton("&Ok", this);
    button->setObjectName("Button1");
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

QHBoxLayout* TObjectEditorWindow::MakeIconPicker(const char* buttonName, const std::string& control) {
    FIconControl = control;
    FImage1 = new QLabel(this);
    FImage1->setObjectName("Image1");
    FImage1->setFixedSize(32, 32);
    FImage1->setFrameShape(QFrame::NoFrame);
    auto* button = new QPushButton("..", this);
    button->setObjectName(buttonName);
    button->setAutoDefault(false);
    SetHint(button, "Choose the icon");
    connect(button, &QPushButton::clicked, this, [this] {
        // The current index goes in as the picker's starting value and the answer replaces it in
        // the form, so DrawIcon() must come after this to show the new one.
        FForm->SetPosition(FIconControl, PickIcon(this, FForm->Position(FIconControl)));
        DrawIcon();
    });
    auto* row = new QHBoxLayout;
    row->addWidget(FImage1);
    row->addWidget(button);
    row->addStretch();
    return row;
}

void TObjectEditorWindow::DrawIcon() {
    // A cleared square, then the icon (none for an index the icon list does not have).
    const int index = FForm->Position(FIconControl);
    const QPixmap icon = ProgramIcons().Pixmap(index, 32, devicePixelRatioF());
    FImage1->setPixmap(icon.isNull() ? QPixmap() : icon);
}

void TObjectEditorWindow::done(int result) {
    if (!FStored && (FStoreOn == TStoreOn::AnyClose || result == QDialog::Accepted)) {
        // Set before the call, so a second done() reached while storing cannot store again.
        FStored = true;
        StoreToObject();
    }
    // Comes after the store, so slots on the dialog's finished signals already see the updated
    // object.
    QDialog::done(result);
}
