#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;
class TForm;

// Ties an editor window's controls to its form (campaign/editor/Form.h): Load fills every bound
// control from the form, and each change the user makes is handed back to the form, so the form
// stores only what was edited. Text fields keep to the campaign file's code page.
class TFormBinding : public QObject {
    Q_OBJECT
public:
    TFormBinding(TForm& form, QObject* parent);

    void Bind(QLineEdit* field, const std::string& control);
    // A multi-line text: one form value; text that came with "\r\n" line breaks keeps them.
    void Bind(QPlainTextEdit* field, const std::string& control);
    void Bind(QCheckBox* box, const std::string& control);
    // A choice: the form value is the position (-1 for none).
    void Bind(QComboBox* box, const std::string& control);
    // An editable drop-down: the form value is its text, typed, completed or chosen from the
    // entries (fill the entries before Load).
    void BindText(QComboBox* box, const std::string& control);
    // Radio buttons: the form value is the id of the checked button (-1 for none).
    void Bind(QButtonGroup* group, const std::string& control);
    // A check list: entry i is the form value IndexedControl(control, i).
    void Bind(QListWidget* list, const std::string& control);
    // Every cell is the form value CellControl(grid, column, row).
    void Bind(QTableWidget* grid, const std::string& gridName);

    // Fills every bound control from the form; nothing it sets counts as an edit.
    void Load();
    // Called after each edit the user makes (for windows that show derived texts).
    std::function<void(const std::string& control)> OnEdited;

private:
    void Edit(const std::string& control, const std::string& value);

    TForm& FForm;
    std::vector<std::function<void()>> FLoaders;
    bool FLoading = false;
    bool FLoaded = false;
};
