#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "campaign/editor/Form.h"
#include "gui/editor/FormBinding.h"

class QAbstractItemView;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class TAffected;

// A drop-down of fixed entries (a value is the entry's position).
QComboBox* AddChoices(QWidget* parent, const char* name, std::span<const char* const> texts,
                      const QString& hint);

// What the object editors share: a modal window over one object whose caption is the object's name,
// an "Affects Character..." button, an "&Ok" button, list popup menus, and the store when the
// window closes (however it closes, or only by "&Ok").
class TEditorWindow : public QDialog {
    Q_OBJECT
public:
    enum class TStoreOn { Close, Ok };

protected:
    TEditorWindow(QWidget* owner, const char* name, const QString& caption);

    // Shows the window modally; stores on every close, or only when "&Ok" closed it. Returns
    // whether it stored.
    bool Run(QWidget* owner, TStoreOn when);
    // Writes the edited controls into the object.
    virtual void StoreToObject() = 0;

    // The caption of an object editor: the object's name and " - Vessmark 3.5e".
    void SetObjectCaption(const std::string& name);
    // "Affects Character..." (BitBtn1): the affect editor on `object` with `caption`.
    QPushButton* AffectsButton(TAffected& object, const QString& caption);
    // "&Ok" (Button1), the default button: closes the window as accepted.
    QPushButton* OkButton();
    // The window's one page "General" of `PageControl1` (the race, skill and spell editors), laid
    // out as a grid; AddBottomRow puts buttons below it.
    QGridLayout* BuildGeneralPage();
    // A row below the pages: `button` and, beside it, `note`.
    void AddBottomRow(QPushButton* button, const QString& note = {});
    // An "&Add" and a "&Remove" button stacked beside a list, with their names and hints.
    QVBoxLayout* ListButtons(QPushButton*& add, const char* addName, const QString& addHint,
                             QPushButton*& remove, const char* removeName, const QString& removeHint);
    // The layout of an editor of a name alone: the label, the field "Edit1", and a button row of
    // `extra` (when given) and "&Ok". Returns the field.
    QLineEdit* BuildNameOnly(const QString& label, const QString& hint, QPushButton* extra = nullptr);
    // A labelled text field in a grid row (label in `column`, the field right of it over `span`
    // columns).
    QLineEdit* AddField(QGridLayout* grid, int row, const QString& label, const char* name,
                        const QString& hint, int column = 0, int span = 1);
    // A label for `buddy` at a grid cell.
    QLabel* AddLabel(QGridLayout* grid, int row, int column, const QString& text, QWidget* buddy);
    // Whether the list's current row is also selected (what Remove and Delete act on).
    static int SelectedRow(QAbstractItemView* list);
    // The popup menu of an editable list: "&Add", a separator, "&Delete" (also Insert and Delete
    // while the list has the focus).
    void AddListMenu(QAbstractItemView* list, const std::function<void()>& add,
                     const std::function<void()>& remove);
    // A list of texts edited in place (sub-skills, a feat's fixed parameters): the list `ListBox1`
    // showing `texts`, its popup menu, and "&Add" (`Button4`) and "&Remove" (`Button3`) in the
    // returned column. Add appends "Empty" and edits it; a double click or Enter edits an entry in
    // the parameter dialog, and the edited entry moves to the end; Remove deletes the selected one.
    QVBoxLayout* TextList(QListWidget*& list, std::vector<std::string>& texts, const QString& listHint,
                          const QString& addHint, const QString& removeHint);

    // The icon in grid row `row`: the label "Image", then `Image1`, a 32 x 32 square showing the
    // icon of the form's value `control` (an ImageIndex, -1 for none), and the ".." button
    // `buttonName` that opens the icon picker on it; the picker's answer is an edit of that value.
    void IconPicker(QGridLayout* grid, int row, TForm& form, const char* buttonName, const QString& hint,
                    const std::string& control = "Image1");
    // Draws the icon again from the form (after it was loaded); nothing without an icon picker.
    void DrawIcon();

private:
    QLabel* FImage1 = nullptr;
    TForm* FIconForm = nullptr;
    std::string FIconControl;
};

// An editor over one object through its field table: the form, its binding and the object.
template <class Object> class TObjectEditorWindow : public TEditorWindow {
protected:
    TObjectEditorWindow(QWidget* owner, const char* name, const QString& caption, Object& object,
                        const TFormFields<Object>& fields)
        : TEditorWindow(owner, name, caption), FObject(object), FForm(fields),
          FBinding(new TFormBinding(FForm, this)) {}

    // Fills the form from the object, then the bound controls from the form.
    void LoadFromObject() {
        FForm.Load(FObject);
        FBinding->Load();
        DrawIcon();
    }
    void StoreToObject() override { FForm.Store(FObject); }

    Object& FObject;
    TObjectForm<Object> FForm;
    TFormBinding* FBinding;
};
