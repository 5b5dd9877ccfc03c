// The icon picker the object editors share, on a small editor of the test's own.
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "campaign/editor/Form.h"
#include "gui/common/IconList.h"
#include "gui/dialogs/IconPicker.h"
#include "gui/editor/EditorDriving.h"
#include "gui/editor/EditorWindow.h"
#include "model/Weapons.h"
#include "support/gui/GuiSession.h"

namespace {
// Built on the first call and kept for the whole run, so the reference handed to the base class
// never dangles.
const TFormFields<TWeapon>& Fields() {
    static const TFormFields<TWeapon> fields = {formfield::Image<TWeapon>("Image1")};
    return fields;
}

// An icon and nothing else.
class TIconEditor : public TObjectEditorWindow<TWeapon> {
public:
    explicit TIconEditor(TWeapon& weapon)
        : TObjectEditorWindow(nullptr, "IconEditor", "Icon", weapon, Fields()) {
        // The picker's row goes in before LoadFromObject, so that the label is there when the
        // weapon's icon is drawn.
        IconPicker(new QGridLayout(this), 0, FForm, "Button3", "Choose the icon");
        LoadFromObject();
    }
    using TEditorWindow::Run;
};
} // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session().Reset(); }

    // The icon is drawn from the object; the picker opens on it, and its answer is drawn and
    // stored as the window closes.
    void theIconPickersAnswerIsDrawnAndStored_data() {
        // An index of -1 stands for no icon, both in the weapon and as the picker's answer.
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("picked");
        QTest::newRow("another icon") << 2 << 5;
        QTest::newRow("none chosen") << 2 << -1;
        QTest::newRow("from none") << -1 << 0;
    }
    void theIconPickersAnswerIsDrawnAndStored() {
        QFETCH(int, icon);
        QFETCH(int, picked);
        // The rows go up to icon 5, so at least six icons must be loaded.
        QVERIFY(ProgramIcons().Count() > 5);
        TWeapon weapon;
        weapon.ImageIndex = icon;
        TIconEditor editor(weapon);
        auto* image = Child<QLabel>(editor, "Image1");
        QCOMPARE(image->size(), QSize(32, 32));
        QCOMPARE(image->pixmap().isNull(), icon < 0);
        QCOMPARE(BuddyOf(editor, "Button3")->text(), QString("Image"));
        // Neither a row nor the -1 of an empty choice, so the comparison at the end fails if the
        // picker never opened.
        int offered = -2;
        // Answers are set up before the step that opens their window: this one before Run, the
        // picker's before the click on Button3.
        Session().Dialogs.Then<TEditorWindow>([&](TEditorWindow& shown) {
            Session().Dialogs.Then<TIconPicker>([&](TIconPicker& picker) {
                offered = picker.ListView1()->currentRow();
                // Clearing the selection leaves the current row as it was. With icon 2 and nothing
                // picked, row 2 is still current, yet -1 is expected: the answer has to come from
                // the selection.
                picker.ListView1()->clearSelection();
                if (picked >= 0) picker.ListView1()->setCurrentRow(picked);
                picker.close();
            });
            Click(shown, "Button3");
            QCOMPARE(image->pixmap().isNull(), picked < 0);
            QCOMPARE(weapon.ImageIndex, icon); // not yet: on closing
            shown.close();
        });
        editor.Run(nullptr, TEditorWindow::TStoreOn::Close);
        QCOMPARE(offered, icon);
        QCOMPARE(weapon.ImageIndex, picked);
    }
};

VESSMARK_GUI_TEST(EditorWindowTest);
#include "EditorWindowTest.moc"
