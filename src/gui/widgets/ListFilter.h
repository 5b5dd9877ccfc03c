#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "gui/widgets/DNDListBox.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// A filter field for a TDNDListBox: typing narrows the list to the objects whose name or
// description holds every word typed (letter case and accents ignored), Escape clears the field,
// Down or Enter goes into the list. A count beside the field says how many objects are shown ("12 of
// 110"). Clearing the field brings the list back as it was, scrolled where it was. The filter only
// hides rows: what the list holds, and what the character has, stay as they are.
//
// Object names follow the list's: "<list>Filter" for the field, "<list>FilterCount" for the
// count, "<list>OnlyTakeable" for the check box of SetTakeable.
class TListFilter : public QWidget {
    Q_OBJECT
public:
    // The filter of `list`, made beside it (same parent). Lay it out above the list, or use Wrap.
    explicit TListFilter(TDNDListBox* list);

    // One call for a window that lays out a list: a new box holding a filter above `list`, to be
    // put in the layout where the list would go. `filter`, when given, receives the filter.
    static QWidget* Wrap(TDNDListBox* list, TListFilter** filter = nullptr);
    // Moves the keyboard into the first filter field shown on `page`; false when it has none.
    static bool FocusFirstIn(QWidget* page);

    // Adds the "Only what I can take" check box: while it is ticked the rows `takeable` refuses are
    // hidden. Off at first; the setting is kept per list.
    void SetTakeable(TRowFilter takeable);

    QLineEdit* Field() const { return FField; }
    QCheckBox* OnlyTakeable() const { return FOnlyTakeable; }
    QString CountText() const;
    // Asks the filter again (after the rule behind "takeable" changed without the list knowing).
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TextChanged();
    void ShowCount();
    QString SettingKey() const;

    // Laid out beside the filter, the list may go first.
    QPointer<TDNDListBox> FList;
    QLineEdit* FField = nullptr;
    QLabel* FCount = nullptr;
    QCheckBox* FOnlyTakeable = nullptr;
    TRowFilter FTakeable;
    bool FTyped = false;
    // Where the list stood before typing began, as indexes of the attached list.
    int32_t FSavedTop = -1, FSavedFocus = -1;
};
