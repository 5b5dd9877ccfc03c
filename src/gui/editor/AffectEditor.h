#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QFrame;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TAffected;
class TBaseClass;
class TClassAbility;
class TDNDListBox;
class TFormBinding;
class TWorld;
template <class Object> class TObjectForm;

// "Effects Editor - Vessmark 3e": what a rules object grants a character and what it requires.
// Opened modally; it stores into the object as it closes (there is no cancel). Lists, skill ranks,
// feat numbers and class abilities change at once as the user acts; the fields and grids only on
// close, and only those the user edited.
class TAffectEditor : public QDialog {
    Q_OBJECT
public:
    // Any affecting object (class level, race, skill, feat, spell, item, a domain's bonus record, or a
    // requirement set), with the caller's caption.
    static void Edit(QWidget* owner, TAffected& object, const QString& caption);
    // A class's own record: only the Feats, Languages, Weapons and Specials pages, opened on Feats.
    static void EditRestricted(QWidget* owner, TAffected& object, const QString& caption);
    // Level `level` (1 to 20) of a class, opened on its "Class Abilities" page.
    static void EditClassLevel(QWidget* owner, TBaseClass& baseClass, int level);

    explicit TAffectEditor(QWidget* owner = nullptr);
    ~TAffectEditor() override;

    // Makes `object` the edited object and fills every control from it, on "General" with every
    // page the object has. A window may be given one object after another; each close stores.
    void SetObject(TAffected& object);
    // For a class level (the object given to SetObject): its class and number, for the class
    // ability editor.
    void SetClassLevel(TBaseClass& baseClass, int level);
    // Only "Feats", "Languages", "Weapons" and "Specials", showing "Feats".
    void SetRestricted();
    // Shows the page of that object name ("General", "ClassAbilities", "Feats", ...).
    void ShowPage(const QString& page);

    // Stores the edited fields, then the grids; a grid cell that is no whole number stops the store
    // there, says why and keeps the window open. False then.
    bool Store();

    void done(int result) override;

private:
    void BuildUi();
    QWidget* BuildGeneralPage();
    QWidget* BuildClassAbilitiesPage();
    QWidget* BuildSkillsPage();
    QWidget* BuildFeatsPage();
    QWidget* BuildLanguagesPage();
    QWidget* BuildMagicPage();
    QWidget* BuildWeaponsPage();
    QWidget* BuildSpecialsPage();

    // A number field bound to the form, labelled for screen readers with the form's label.
    QLineEdit* NumberField(QWidget* parent, const char* control);
    // Number fields in a table: a heading per column (with the stacking mark of its first field) and
    // per row its label, then its fields' controls; the label's buddy is the row's first field.
    QGridLayout* FieldTable(QWidget* parent, std::initializer_list<const char*> headings,
                            std::initializer_list<std::initializer_list<const char*>> rows);
    // A strict grid bound to the form.
    QTableWidget* Grid(QWidget* parent, const char* name, const QStringList& columns,
                       const QStringList& rows);
    // The stacking mark beside a value, when the values of `control` add up across sources.
    QLabel* StackMark(QWidget* parent, const std::string& control);
    // A caption with its buddy, and the stacking mark when the values of `control` add up.
    QLayout* Caption(QWidget* parent, const QString& text, QWidget* buddy, const std::string& control);
    // A list box with its caption and its "&Add" and "&Remove" buttons, laid into `grid` at `column`.
    struct TListControls {
        const char* Caption;
        const char* Name;
        const char* AddButton;
        const char* RemoveButton;
        const char* Hint;
    };
    struct TListBlock {
        TDNDListBox* Box;
        QPushButton* Add;
        QPushButton* Remove;
    };
    TListBlock ListBlock(QWidget* parent, QGridLayout* grid, int column, const TListControls& controls);
    // The same for a list of the object (`member`) that Add fills from the campaign's list.
    template <class List, class CampaignList>
    TListBlock ObjectList(QWidget* parent, QGridLayout* grid, int column, const TListControls& controls,
                          List TAffected::*member, CampaignList TWorld::*campaign);
    void WireSkills(const TListBlock& block);
    // The numbers of a feat list: "lvl 3" or "group 2" at the right of an entry, and "Set Group...".
    void WireFeatNumbers(TDNDListBox* box, bool bonusFeats);

    void SetGroupClick();
    void Button2Click();

    void FillClassAbilities();
    void AddClassAbilityClick();
    void EditClassAbility(QTreeWidgetItem* row);
    void RemoveClassAbilityClick();
    static void ShowAbilityRow(QTreeWidgetItem* row, const TClassAbility& ability);

    TAffected* FObject = nullptr;
    TBaseClass* FClass = nullptr;
    int FLevelNumber = 0;
    std::unique_ptr<TObjectForm<TAffected>> FForm;
    TFormBinding* FBinding = nullptr;

    QFrame* FPanel2 = nullptr;
    QTabWidget* FPageControl1 = nullptr;
    QPushButton* FButton1 = nullptr;
    QPushButton* FButton2 = nullptr;
    QTableWidget* FAttackRoll = nullptr;
    QTableWidget* FSpellGrid = nullptr;
    QTreeWidget* FListView1 = nullptr;
    QMenu* FSetGroupMenu = nullptr;
    // The list and entry "Set Group..." was last popped up for.
    TDNDListBox* FGroupList = nullptr;
    int FGroupIndex = -1;
    // Each list box's attachment to its list of the edited object, run by SetObject.
    std::vector<std::function<void()>> FAttach;
};
