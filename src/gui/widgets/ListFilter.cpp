/*
 * Narrows a list box to the rows that match typed words and, optionally, a rule given by the
 * caller. Changes of the text or the check box end in Apply, which builds a new row filter, hands
 * it to the list and refreshes the count. TextChanged wraps Apply to remember the list's place
 * when typing begins and restore it when the words are gone. An event filter on the field handles
 * the keys, and one on the list's viewport keeps the count current.
 */
#include "gui/widgets/ListFilter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "model/TextSearch.h"

namespace {
// Marks the filter fields, so that FocusFirstIn can tell them from the other line edits on a page.
const char* const FilterProperty = "listFilter";
}

TListFilter::TListFilter(TDNDListBox* list) : QWidget(list->parentWidget()), FList(list) {
    const QString name = list->objectName();
    setObjectName(name + "FilterBox");
    FField = new QLineEdit(this);
    FField->setObjectName(name + "Filter");
    FField->setProperty(FilterProperty, true);
    FField->setPlaceholderText("Filter");
    FField->setClearButtonEnabled(true);
    SetHint(FField, "Type words to show only the entries whose name or description holds them (Ctrl+F)");
    FField->setAccessibleName("Filter");
    FCount = new QLabel(this);
    FCount->setObjectName(name + "FilterCount");
    FCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetHint(FCount, "Entries shown of the entries in the list");

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    grid->addWidget(FField, 0, 0);
    grid->addWidget(FCount, 0, 1);
    grid->setColumnStretch(0, 1);

    connect(FField, &QLineEdit::textChanged, this, [this] { TextChanged(); });
    FField->installEventFilter(this);
    connect(FList, &TDNDListBox::RowsChanged, this, [this] { ShowCount(); });
    // A list changed without a word is filtered again when painted: so is the count.
    FList->viewport()->installEventFilter(this);
    setFocusProxy(FField);
    ShowCount();
}

QWidget* TListFilter::Wrap(TDNDListBox* list, TListFilter** filter) {
    // Read before the list moves into the box, because the box becomes a child of the list's
    // former parent.
    QWidget* parent = list->parentWidget();
    auto* made = new TListFilter(list);
    auto* box = new QWidget(parent);
    box->setObjectName(list->objectName() + "Box");
    made->setParent(box);
    list->setParent(box);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(made);
    column->addWidget(list, 1);
    QWidget::setTabOrder(made->Field(), list);
    if (filter) *filter = made;
    return box;
}

bool TListFilter::FocusFirstIn(QWidget* page) {
    for (QLineEdit* field : page->findChildren<QLineEdit*>())
        if (field->property(FilterProperty).toBool() && field->isVisibleTo(page) && field->isEnabled()) {
            // Selecting the old text along with the focus means that typing replaces the previous
            // filter.
            field->setFocus(Qt::ShortcutFocusReason);
            field->selectAll();
            return true;
        }
    return false;
}

QString TListFilter::SettingKey() const { return "OnlyTakeable/" + FList->objectName(); }

// May be called again: the rule is replaced, while the check box and its connection are made only
// once.
void TListFilter::SetTakeable(TRowFilter takeable) {
    FTakeable = std::move(takeable);
    if (!FOnlyTakeable) {
        FOnlyTakeable = new QCheckBox("Only what I can take", this);
        FOnlyTakeable->setObjectName(FList->objectName() + "OnlyTakeable");
        SetHint(FOnlyTakeable, "Hide the entries your character cannot take now");
        static_cast<QGridLayout*>(layout())->addWidget(FOnlyTakeable, 1, 0, 1, 2);
        QWidget::setTabOrder(FField, FOnlyTakeable);
        // Restored before the signal is connected, so this neither writes the setting back nor
        // filters early. The Apply at the end does that once.
        FOnlyTakeable->setChecked(QSettings("Vessmark3e").value(SettingKey(), false).toBool());
        connect(FOnlyTakeable, &QCheckBox::toggled, this, [this](bool on) {
            QSettings("Vessmark3e").setValue(SettingKey(), on);
            Apply();
        });
    }
    Apply();
}

void TListFilter::TextChanged() {
    if (!FList) return;
    const bool typed = !TTextFilter(ToAnsi(FField->text())).Empty();
    // The place is saved only on the step from no words to some. Rows are turned into list indexes
    // first, because row numbers shift as soon as rows are hidden.
    if (typed && !FTyped) {
        FSavedTop = FList->ListIndex(FList->TopIndex());
        FSavedFocus = FList->ListIndex(FList->ItemIndex());
    }
    // Worked out before FTyped is overwritten. The restoring itself waits until after Apply, when
    // the rows hidden by the words can be found again.
    const bool cleared = FTyped && !typed;
    FTyped = typed;
    Apply();
    if (cleared) {
        // Back where the list stood before typing began, as far as its objects are still shown.
        if (const int32_t focus = FList->RowOf(FSavedFocus); focus >= 0) FList->SetItemIndex(focus);
        if (const int32_t top = FList->RowOf(FSavedTop); top >= 0) FList->SetTopIndex(top);
    } else if (typed) {
        FList->SetTopIndex(0);
        if (FList->ItemIndex() >= 0) FList->SetItemIndex(FList->ItemIndex());
    }
}

void TListFilter::Apply() {
    if (!FList) return;
    TTextFilter text(ToAnsi(FField->text()));
    // Without a ticked check box the rule is empty, which counts as false both here and inside the
    // row filter.
    TRowFilter takeable = FOnlyTakeable && FOnlyTakeable->isChecked() ? FTakeable : TRowFilter();
    if (text.Empty() && !takeable) {
        FList->SetRowFilter(nullptr);
    } else {
        // The words first: they are cheap, and the rules behind "takeable" need not be asked for
        // rows the words hide.
        FList->SetRowFilter([text = std::move(text), takeable = std::move(takeable)](TPrimalDNDObject& item) {
            return text.Matches(item) && (!takeable || takeable(item));
        });
    }
    ShowCount();
}

QString TListFilter::CountText() const {
    if (!FList) return {};
    return QString("%1 of %2").arg(FList->Count()).arg(FList->ListCount());
}

void TListFilter::ShowCount() {
    const QString text = CountText();
    // This runs at each repaint of the list, so the label is left alone unless its text differs.
    if (FCount->text() != text) FCount->setText(text);
}

bool TListFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!FList) return QWidget::eventFilter(watched, event);
    if (watched == FList->viewport()) {
        if (event->type() == QEvent::Paint) ShowCount();
        // The paint event is only watched; returning false lets the list draw itself.
        return false;
    }
    if (watched == FField && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape is consumed only while there is text to clear. On an empty field it passes on, so
        // a surrounding dialog can still react to it.
        if (key->key() == Qt::Key_Escape && !FField->text().isEmpty()) {
            FField->clear();
            return true;
        }
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FList->setFocus(Qt::TabFocusReason);
            // With no current item the topmost visible row becomes current, which gives the arrow
            // keys a place to start.
            if (FList->ItemIndex() < 0 && FList->Count() > 0) FList->SetItemIndex(FList->TopIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
