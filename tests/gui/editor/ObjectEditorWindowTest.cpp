// The frame the object editors share, on a small editor of the test's own.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QtTest>

#include "campaign/editor/Form.h"
#include "gui/common/IconList.h"
#include "gui/common/ModalRun.h"
#include "gui/dialogs/IconPicker.h"
#include "gui/editor/EditorDriver.h"
#include "gui/editor/FormBinding.h"
#include "gui/editor/ObjectEditorWindow.h"
#include "model/Weapons.h"
#include "support/gui/GuiSession.h"

namespace {
// Built on the first call and kept for the rest of the run, so the returned reference stays valid
// for each form made from it.
const TFormFields<TWeapon>& Fields() {
    static const TFormFields<TWeapon> fields = {formfield::Name<TWeapon>("Edit1"),
                                                formfield::Image<TWeapon>("Image1")};
    return fields;
}

// A name and an icon, as the small editors have them.
class TSampleEditor : public TObjectEditorWindow {
public:
    // FForm is a member, so it exists only after the base constructor has run; that is why it is
    // handed over with UseForm in the body and not as a base argument.
    TSampleEditor(TWeapon& weapon, TStoreOn storeOn)
        : TObjectEditorWindow(nullptr, "SampleEditor", storeOn), FWeapon(weapon) {
        UseForm(FForm);
        auto* name = new QLineEdit(this);
        name->setObjectName("Edit1");
        // The name must equal the one given to the field in Fields(), as it is what ties the
        // widget to the weapon's name.
        Binding().Bind(name, "Edit1");
        auto* column = new QVBoxLayout(this);
        column->addWidget(name);
        column->addLayout(MakeIconPicker("Button3"));
        column->addWidget(MakeOkButton());
        // Values travel from weapon to form to widgets, so the form is loaded first; LoadControls
        // before it would show a form without the weapon's values.
        FForm.Load(weapon);
        LoadControls();
        SetObjectCaption(weapon.GetName());
    }

protected:
    // The way back, form to weapon. When it happens is left to the base window, according to
    // `storeOn`.
    void StoreToObject() override { FForm.Store(FWeapon); }

private:
    // A reference and not a copy, so the weapon has to outlive the editor.
    TWeapon& FWeapon;
    TObjectForm<TWeapon> FForm{Fields()};
};
} // namespace

class ObjectEditorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session().Reset(); }

    void theIconPickersAnswerIsStoredAndDrawn() {
        // Row 5 is chosen below, and rows count from 0, so at least six icons are needed.
        QVERIFY(ProgramIcons().Count() > 5);
        TWeapon weapon;
        weapon.SetName("Dagger");
        weapon.ImageIndex = 2;
        TSampleEditor editor(weapon, TObjectEditorWindow::TStoreOn::AnyClose);
        editor.show();
        QCOMPARE(editor.windowTitle(), QString("Dagger - Vessmark 3.5e"));
        auto* image = Child<QLabel>(&editor, "Image1");
        QCOMPARE(image->size(), QSize(32, 32));
        QVERIFY(!image->pixmap().isNull());
        // No row has this number, so the comparison with 2 fails if the picker never opens.
        int offered = -1;
        // Must be in place before the click that opens the picker. Closing the picker is enough to
        // accept its current row; no button is pressed.
        Session().Dialogs.Then<TIconPicker>([&](TIconPicker& picker) {
            offered = picker.ListView1()->currentRow();
            picker.ListView1()->setCurrentRow(5);
            picker.close();
        });
        Click(&editor, "Button3");
        QCOMPARE(offered, 2);
        QCOMPARE(weapon.ImageIndex, 2); // stored as the window closes
        editor.close();
        QCOMPARE(weapon.ImageIndex, 5);
    }

    // Store on any close, or only on "&Ok"; once either way.
    void whenTheFormIsStored_data() {
        QTest::addColumn<bool>("okOnly");
        QTest::addColumn<bool>("byOk");
        QTest::addColumn<bool>("stored");
        QTest::newRow("any close: close box") << false << false << true;
        QTest::newRow("any close: Ok") << false << true << true;
        QTest::newRow("Ok only: close box") << true << false << false;
        QTest::newRow("Ok only: Ok") << true << true << true;
    }
    void whenTheFormIsStored() {
        QFETCH(bool, okOnly);
        QFETCH(bool, byOk);
        QFETCH(bool, stored);
        TWeapon weapon;
        weapon.SetName("Dagger");
        TSampleEditor editor(weapon, okOnly ? TObjectEditorWindow::TStoreOn::Ok
                                            : TObjectEditorWindow::TStoreOn::AnyClose);
        editor.show();
        // The key lands after the loaded text, turning "Dagger" into "Daggers", so the name alone
        // tells whether the form was stored.
        QTest::keyClicks(Child<QLineEdit>(&editor, "Edit1"), "s");
        if (byOk)
            Click(&editor, "Button1");
        else
            editor.close();
        // The window goes away in each of the four rows, also where nothing is stored.
        QVERIFY(!editor.isVisible());
        QCOMPARE(weapon.GetName(), std::string(stored ? "Daggers" : "Dagger"));
    }
};

VESSMARK_GUI_TEST(ObjectEditorWindowTest);
#include "ObjectEditorWindowTest.moc"
