#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class TBaseSkillList;

// "Please select:": a list of texts, each with an optional object, the first one selected. Shared
// by the wizard's pages and the campaign editor; it changes nothing by itself.
class TParameterSelect : public QDialog {
    Q_OBJECT
public:
    explicit TParameterSelect(QWidget* owner = nullptr);

    // Fills the list from texts (with objects, when given) and selects the first entry.
    void SetItems(const QStringList& texts, const std::vector<void*>& objects = {});
    // Fills the list with the names of the skills of a skill list and selects the first entry.
    void SetSkills(const TBaseSkillList& skills);
    void SetMultipleSelection(bool multiple);

    QListWidget* ParameterList() const { return FParameterList; }
    // The selected entries' texts and objects, in list order.
    QStringList SelectedTexts() const;
    std::vector<void*> SelectedObjects() const;
    // The selected entries' positions, in list order.
    std::vector<size_t> SelectedRows() const;

private:
    void Button1Click();

    QListWidget* FParameterList = nullptr;
    std::vector<void*> FObjects;
};

// Runs the pick dialog over `texts` (the core's code page): the chosen text, or nothing when it was
// cancelled or there was nothing to pick.
std::optional<std::string> PickOne(QWidget* owner, const std::vector<std::string>& texts);
// The same with multiple selection: the positions of the chosen entries, in list order; nothing when
// it was cancelled or there was nothing to pick.
std::optional<std::vector<size_t>> PickSeveral(QWidget* owner, const std::vector<std::string>& texts);
