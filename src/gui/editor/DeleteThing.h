#pragma once

#include <QDialog>
#include <vector>

#include "campaign/editor/ObjectKinds.h"

class QLabel;
class QListWidget;
class TWorld;

// "DeleteThing": the objects of one campaign list. The object selected is shown with every place
// of the campaign that names it, and "&Ok" deletes it from the list and from those places, so the
// saved campaign does not bring it back as an empty object. Nothing is freed: a character being
// built may still point to it.
class TDeleteThing : public QDialog {
    Q_OBJECT
public:
    TDeleteThing(QWidget* owner, TWorld& world);

    // Fills ParameterList with the names of the objects, in list order, and keeps the list.
    void SetList(std::vector<TPrimalDNDObject*> list);
    // Runs the dialog on the campaign's list of that kind (for items the whole item list); true when
    // an object was deleted.
    static bool Delete(QWidget* owner, TWorld& world, TObjectKind kind);

private:
    void BuildUi();
    TPrimalDNDObject* Selected() const;
    void ShowPlaces();
    void Button1Click();

    TWorld& FWorld;
    std::vector<TPrimalDNDObject*> FList;
    bool FDeleted = false;
    QListWidget* FParameterList = nullptr;
    QListWidget* FPlaces = nullptr;
};
