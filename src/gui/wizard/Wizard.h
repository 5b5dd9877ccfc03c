#pragma once

#include <QString>
#include <QWidget>

class TCharacter;
class TPrimalDNDObject;
class TTrainedClass;
class TWorld;

// The fourteen pages, by notebook index.
enum TPageIndex {
    PageDefault,
    PageAbilities,
    PageClass,
    PageSkills,
    PageFeats,
    PageSpeech,
    PageShop,
    PageEquip,
    PageMagic,
    PageSpells,
    PageAppearance,
    PageHistory,
    PageGoals,
    PageFinished,
    PageCount
};

// What the pages ask of the main window. The pages change the character and then let the main
// window refresh; they never listen to the core's events themselves.
class IWizard {
public:
    virtual TCharacter& Character() = 0;
    virtual TWorld& World() = 0;
    // The class selected in ClassSelector; nullptr when the character has none.
    virtual TTrainedClass* SelectedClass() const = 0;
    virtual void UpdateAll() = 0;
    // Called by a page before a user action changes the character, with the action's name as the
    // Edit menu shows it ("Learn Power Attack"): the state before it can be gone back to. Typing
    // into `typingField` stays one action until the focus leaves the field. Refreshes are no actions.
    virtual void BeginAction(const QString& name, const QWidget* typingField = nullptr) = 0;
    virtual void UpdateTitle() = 0;
    virtual void FillClassSelector() = 0;
    virtual void SetStatus(const QString& text) = 0;
    // Colours the page's navigation button red (needs attention) or black.
    virtual void SetAttention(int page, bool red) = 0;
    // Set while UpdateAll, start-up and pastes fill controls; handlers then do nothing.
    virtual bool Updating() const = 0;
    // A page that makes several changes at once sets it around them, then refreshes once.
    virtual void SetUpdating(bool updating) = 0;
    virtual void SaveCharacter() = 0;
    virtual void GenerateCharactersheet() = 0;
    virtual void UpdateClassAbilityPoints() = 0;
    // The skill point counts of the skills page.
    virtual void UpdateSkillPoints() = 0;
    // The mouse moved over a list box: the object's description in the status line.
    virtual void ListBoxMouseMove(TPrimalDNDObject* item) = 0;

protected:
    ~IWizard() = default;
};

// The name of a page's action on a rules object, as the Edit menu shows it: "Learn Power Attack".
QString ActionName(const char* verb, const TPrimalDNDObject& object);

// One page of the notebook. Later work fills each page; the refresh hooks the main window calls
// are declared on the page classes themselves, so the order of the refresh lives in one place.
class TWizardPage : public QWidget {
    Q_OBJECT
public:
    TWizardPage(IWizard& wizard, const QString& caption, const QString& objectName,
                QWidget* parent = nullptr);
    const QString& Caption() const { return FCaption; }

protected:
    IWizard& FWizard;

private:
    QString FCaption;
};
