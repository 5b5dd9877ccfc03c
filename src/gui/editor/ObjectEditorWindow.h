#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QHBoxLayout;
class QLabel;
class QPushButton;
class TForm;
class TFormBinding;

// What the object editors share: a modal tool window over one campaign object whose controls are
// bound to a core form (campaign/editor/Form.h), stored into the object as the window closes.
//
// An editor derives from it, keeps its object and its form as members, and in its constructor:
//   UseForm(FForm);                       // the binding, before any control is bound
//   BuildUi();                            // Binding().Bind(FEdit1, "Edit1"), MakeIconPicker(...), ...
//   FForm.Load(object); LoadControls();   // fill the controls (and draw the icon)
//   SetObjectCaption(object.GetName());   // "Dagger - Vessmark 3.5e"
// and implements StoreToObject() (usually FForm.Store(FObject)). Its static Edit(owner, object)
// runs it with RunModal. Closing by "&Ok" (accept), the close box or Escape stores once; with
// TStoreOn::Ok only "&Ok" stores.
class TObjectEditorWindow : public QDialog {
    Q_OBJECT
public:
    enum class TStoreOn { AnyClose, Ok };

protected:
    TObjectEditorWindow(QWidget* owner, const char* objectName, TStoreOn storeOn = TStoreOn::AnyClose);

    // The editor's form (a member of the editor, so it is handed over after construction).
    void UseForm(TForm& form);
    TForm& Form() const { return *FForm; }
    TFormBinding& Binding() const { return *FBinding; }
    // Fills every bound control from the form, and draws the icon.
    void LoadControls();
    // The caption of the object editors: the object's name (Windows-1252) + " - Vessmark 3.5e".
    void SetObjectCaption(const std::string& name);

    // "Affects Character..." (BitBtn1), running `open` when clicked.
    QPushButton* MakeAffectsButton(std::function<void()> open);
    // "&Ok" (Button1, the default button): closes the window with accept().
    QPushButton* MakeOkButton();
    // The icon: `Image1`, a 32 x 32 square with the icon of the form's value `control` (an
    // ImageIndex, -1 for none), and the ".." button `buttonName` opening the icon picker on it. The
    // picker's answer is an edit of that value. Returns a row holding both.
    QHBoxLayout* MakeIconPicker(const char* buttonName, const std::string& control = "Image1");

    // Writes the form into the object; runs once, as the window closes.
    virtual void StoreToObject() = 0;

    void done(int result) override;

private:
    void DrawIcon();

    TStoreOn FStoreOn;
    TForm* FForm = nullptr;
    TFormBinding* FBinding = nullptr;
    QLabel* FImage1 = nullptr;
    std::string FIconControl;
    bool FStored = false;
};
