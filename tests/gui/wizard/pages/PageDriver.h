#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "gui/dialogs/CustomSkill.h"
#include "gui/dialogs/ParameterSelect.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/Wizard.h"
#include "gui/wizard/pages/RowClicks.h"
#include "gui/wizard/pages/SkillsPage.h"
#include "support/gui/GuiSession.h"

// Drives the main window's pages by object name as a user clicks them, and answers the pick and
// custom skill dialogs from a script (install `Answer` as the dialog driver).
class TPageDriver {
public:
    virtual ~TPageDriver() = default;

    // The next answers: an entry's text or "<cancel>" for a pick dialog, the text for a custom skill.
    QStringList Answers;
    // What the last pick dialog offered; the last custom skill dialog's skill and its OK button.
    QStringList Offered;
    QString CustomSkillName;
    bool CustomOkEnabled = false;

    // Every dialog from now on answered by `Answer`, with no answer queued yet.
    void AnswerDialogs() {
        Answers.clear();
        Session().Dialogs.Otherwise([this](QDialog& dialog) { Answer(dialog); });
    }

    void Answer(QDialog& dialog) {
        const QString answer = Answers.isEmpty() ? QString("<cancel>") : Answers.takeFirst();
        if (auto* select = qobject_cast<TParameterSelect*>(&dialog)) {
            Offered.clear();
            for (int i = 0; i < select->ParameterList()->count(); ++i)
                Offered << select->ParameterList()->item(i)->text();
            if (answer == "<cancel>") return dialog.findChild<QPushButton*>("Button2")->click();
            const auto items = select->ParameterList()->findItems(answer, Qt::MatchExactly);
            QVERIFY2(!items.isEmpty(), qPrintable(answer + " not offered"));
            select->ParameterList()->setCurrentItem(items.first());
            return dialog.findChild<QPushButton*>("Button1")->click();
        }
        if (auto* custom = qobject_cast<TCustomSkill*>(&dialog)) {
            CustomSkillName = custom->SkillName()->text();
            custom->Edit1()->setText(answer);
            auto* ok = dialog.findChild<QPushButton*>("Button1");
            CustomOkEnabled = ok->isEnabled();
            if (CustomOkEnabled) return ok->click();
            if (!Answers.isEmpty()) Answers.takeFirst();
            return dialog.findChild<QPushButton*>("Button2")->click();
        }
        QFAIL("unexpected dialog");
    }

protected:
    virtual QWidget* Window() = 0;

    template <class T> T* Find(const QString& name) {
        T* widget = Window()->findChild<T*>(name);
        if (!widget) qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QLabel* Label(const QString& name) { return Find<QLabel>(name); }

    void Page(int page) {
        static const int numbers[] = {1, 2, 6, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14};
        Find<QToolButton>(QString("BtnNav%1").arg(numbers[page]))->click();
    }
    void ClickRow(const char* list, const QString& name) { ::ClickRow(Find<TDNDListBox>(list), name); }
    QStringList Names(const char* list) { return RowNames(Find<TDNDListBox>(list)); }
    // One level more of the class in row `row` of the base page's class list, by its + key.
    void RaiseClass(int row = 0) {
        Page(PageDefault);
        auto* classes = Find<TDNDListBox>("Classes");
        classes->SetItemIndex(row);
        QTest::keyClick(classes, Qt::Key_Plus);
    }
    void Choose(const char* name, const QString& text) {
        auto* box = Find<QComboBox>(name);
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};
