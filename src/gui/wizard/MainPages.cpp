// The main window's refresh: the character's controls, the class selector, page flow and the hint panel.
#include "gui/wizard/Main.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/Spellcasting.h"
#include "gui/common/AnsiText.h"
#include "gui/wizard/pages/AbilitiesPage.h"
#include "gui/wizard/pages/ClassPage.h"
#include "gui/wizard/pages/DefaultPage.h"
#include "gui/wizard/pages/EquipPage.h"
#include "gui/wizard/pages/FeatsPage.h"
#include "gui/wizard/pages/MagicPage.h"
#include "gui/wizard/pages/ShopPage.h"
#include "gui/wizard/pages/SkillsPage.h"
#include "gui/wizard/pages/SpeechPage.h"
#include "gui/wizard/pages/SpellsPage.h"
#include "gui/wizard/pages/TextPage.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Hint.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "tools/DefaultName.h"

// ---- The character

void TMain::ResetControls() {
    FEquipPage->SelectFirstKit();
    FShopPage->ResetFilters();
    FAbilitiesPage->SelectFirstRollMethod();
    // With no file name SaveCharacter1Click goes to SaveAs1Click, so a reset character cannot
    // overwrite the old one's file. OpenCharacterFile also runs this reset, which is why it sets
    // FFileName only afterwards.
    FFileName.clear();
    FDefaultPage->ResetGender();
    FSpellsPage->ResetFilters();
}

// Replaces the character's contents in place, so references from Character() stay valid.
// FRestoring covers the whole run because the page calls below change the character without a user
// action, and ClearUndo comes last so that no step leads back to the previous character.
void TMain::ResetCharacter() {
    FRestoring = true;
    ResetControls();
    FCharacter->Reset();
    FCharacter->SetName(MakeDefaultName());
    SelectPage(PageDefault);
    FDefaultPage->RaceSelectorChange();
    // Must follow Reset: the selector's entries hold raw pointers to the character's classes.
    FillClassSelector();
    FMagicPage->ShowSpecialization();
    FMagicPage->ShowDomains();
    for (TTextPage* page : FTextPages)
        page->ShowText();
    FAbilitiesPage->Roll();
    FDefaultPage->FocusName();
    FRestoring = false;
    ClearUndo();
}

// Builds the caption from name, classes and level. A Fighter 3 / Wizard 2 with effective level 5
// adds " 3 Fighter / 2 Wizard (Level 5)" after the name; without classes and at level 0 or below,
// "Creating" stands there instead.
void TMain::UpdateTitle() {
    const TCharacter& character = *FCharacter;
    QString title = "Vessmark 3.5e - ";
    if (!character.GetName().empty()) title += FromAnsi(character.GetName()) + " - ";
    for (int32_t i = 0; i < character.Classes.Count(); ++i) {
        const TTrainedClass* trained = character.Classes[i];
        if (i > 0) title += " /";
        title += " " + QString::number(trained->Level) + " " + FromAnsi(trained->GetName());
    }
    const int32_t level = character.EffectiveLevel();
    title += level <= 0 ? QString("Creating") : QString(" (Level %1)").arg(level);
    setWindowTitle(title);
}

// Runs in two phases. While FUpdating is set, control changes that call back here return at once,
// so the numbers are recalculated and shown without recursion. The second phase runs with the flag
// down, so a call from there can nest a complete refresh. Each run that gets past the guard marks
// the character modified, even if no value changed.
void TMain::UpdateAll() {
    if (FUpdating) return;
    ++FRefreshCount;
    TCharacter& character = *FCharacter;
    character.Modified = true;
    FUpdating = true;
    // Comes before the pages are filled, since they show the results.
    character.Recalculate();
    FAbilitiesPage->ApplyRollMethod(character.RollMethod);
    // Classes without a selection would make SelectedClass return null, so the first one is
    // chosen.
    if (FClassSelector->currentIndex() < 0 && FClassSelector->count() > 0) FClassSelector->setCurrentIndex(0);
    FAbilitiesPage->ShowAbilityNumbers();
    FAbilitiesPage->UpdateLevelBonusBoxes();
    FDefaultPage->ShowCharacter();
    FDefaultPage->ShowLevelNumber();
    FMagicPage->ShowSpecialization();
    UpdateTitle();
    FSpeechPage->UpdateLanguagePoints();
    FUpdating = false;
    // From here a change event starts a new full refresh.
    FFeatsPage->UpdateFeatPoints();
    FClassPage->UpdateClassAbilityPoints();
    FFeatsPage->UpdateFeatLists();
    // FPreview is a QPointer and reads as null once the window is gone.
    if (FPreview) FPreview->UpdateFrom(character);
    for (TTextPage* page : FTextPages)
        page->Recolour();
    FAbilitiesPage->ReapplyPointAssign();
    SetAttention(PageDefault, character.Classes.Count() == 0);
    FDefaultPage->FillHitPointGrid();
}

void TMain::UpdateClassAbilityPoints() { FClassPage->UpdateClassAbilityPoints(); }

void TMain::UpdateSkillPoints() { FSkillsPage->UpdateSkillPoints(); }

// Returns the class chosen in the selector, or null if there is none. The stored pointer is only
// compared with the character's current classes and not dereferenced, so a stale entry gives null
// instead of an access to a deleted object.
TTrainedClass* TMain::SelectedClass() const {
    auto* selected = static_cast<TTrainedClass*>(FClassSelector->currentData().value<void*>());
    if (!selected) return nullptr;
    // An entry may outlive its class until the selector is refilled.
    for (int32_t i = 0; i < FCharacter->Classes.Count(); ++i)
        if (FCharacter->Classes[i] == selected) return selected;
    return nullptr;
}

// Rebuilds the entries and keeps the selection by name, because the class objects themselves may
// have been replaced. Call it whenever the character's class list changes.
void TMain::FillClassSelector() {
    const bool hadSelection = FClassSelector->currentIndex() >= 0;
    const QString previous = FClassSelector->currentText();
    {
        // Clearing and adding would otherwise signal a selection change for a half-filled list;
        // ClassSelectorChange is called once below instead.
        const QSignalBlocker blocker(FClassSelector);
        FClassSelector->clear();
        for (int32_t i = 0; i < FCharacter->Classes.Count(); ++i) {
            TTrainedClass* trained = FCharacter->Classes[i];
            FClassSelector->addItem(FromAnsi(trained->GetName()),
                                    QVariant::fromValue(static_cast<void*>(trained)));
        }
        if (hadSelection && FClassSelector->count() > 0)
            FClassSelector->setCurrentIndex(std::max(0, FClassSelector->findText(previous)));
    }
    FClassSelector->setEnabled(FClassSelector->count() > 0);
    ClassSelectorChange();
    FDefaultPage->FillAlignments();
}

// Brings the skill, feat and spell pages in line with the selected class. The repaint stays last
// so that it follows the refreshed cross-class flags.
void TMain::ClassSelectorChange() {
    FSkillsPage->UpdateClassSkillPoints();
    FFeatsPage->UpdateFeatLists();
    FSkillsPage->FillSkillLists();
    FSpellsPage->UpdateSpellsPage();
    FSkillsPage->UpdateSkillPoints();
    FCharacter->RefreshCrossClassFlags();
    FSkillsPage->RepaintTrainedSkills();
}

// ---- Page flow

void TMain::SelectPage(int page) {
    HintPanel().Visible = false;
    ShowHint();
    FPages->setCurrentIndex(page);
    // QStackedWidget signals only a real change of page, so the button is checked here too, for
    // the case that the page is already current.
    FNavButtons[page]->setChecked(true);
}

void TMain::PrevBtnClick() {
    if (FPages->currentIndex() > 0) FPages->setCurrentIndex(FPages->currentIndex() - 1);
}

void TMain::NextBtnClick() {
    if (FPages->currentIndex() < PageCount - 1) FPages->setCurrentIndex(FPages->currentIndex() + 1);
}

// Refreshes what the newly shown page needs at the moment it appears. The page number also indexes
// FNavButtons, so it must lie between 0 and PageCount - 1.
void TMain::PagesPageChanged(int page) {
    SetStatus(QString());
    FPrevBtn->setEnabled(page > 0);
    FNextBtn->setEnabled(page < PageCount - 1);
    FNavButtons[page]->setChecked(true);
    switch (page) {
    case PageClass:
        FClassPage->UpdateClassAbilityPoints();
        FFeatsPage->UpdateFeatLists();
        break;
    case PageSkills:
        FSkillsPage->UpdateTotalSkillPoints();
        ClassSelectorChange();
        break;
    case PageFeats:
        FFeatsPage->UpdateFeatPoints();
        FCharacter->RefreshFeatAvailability();
        break;
    case PageShop:
        FShopPage->FillShop();
        FShopPage->ShowMoney();
        break;
    case PageMagic:
        FMagicPage->ShowPanels();
        break;
    case PageSpells:
        // The spellbooks are filled before the filters and the list that follow.
        FillClassSpellbooks(*FCharacter);
        FSpellsPage->FillDomainFilter();
        FSpellsPage->FillSchoolFilter();
        FSpellsPage->UpdateSpellsPage();
        break;
    default:
        break;
    }
}

void TMain::SetAttention(int page, bool red) {
    QToolButton* button = FNavButtons[page];
    // The property remembers the colour state, so the repeated calls from UpdateAll leave the
    // palette alone. An unset property reads as false, so a button that was never marked needs no
    // first call.
    if (button->property("attention").toBool() == red) return;
    button->setProperty("attention", red);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, red ? Qt::red : Qt::black);
    button->setPalette(palette);
}

bool TMain::NavigationMarked(int page) const { return FNavButtons[page]->property("attention").toBool(); }

void TMain::SetStatus(const QString& text) {
    // One line: a campaign's descriptions run over many lines and would push the pages aside.
    QString line = text;
    // The spaces around a break go with it: "one  \r\n\r\n  two" becomes "one two".
    line.replace(QRegularExpression("\\s*[\\r\\n]+\\s*"), " ");
    // Mouse moves call this constantly; an unchanged text is not set again.
    if (FPanel7->text() != line) FPanel7->setText(line);
}

// Trained skills, feats and spells show the description of their base object. If the base is
// missing, the item's own description is used, and a null item clears the line.
void TMain::ListBoxMouseMove(TPrimalDNDObject* item) {
    if (!item) return SetStatus(QString());
    if (auto* skill = dynamic_cast<TTrainedSkill*>(item); skill && skill->BaseSkill)
        return SetStatus(FromAnsi(skill->BaseSkill->GetDescription()));
    if (auto* feat = dynamic_cast<TTrainedFeat*>(item); feat && feat->BaseFeat)
        return SetStatus(FromAnsi(feat->BaseFeat->GetDescription()));
    // A known or learnable spell carries no text of its own.
    if (auto* spell = dynamic_cast<TTrainedSpell*>(item); spell && spell->BaseSpell)
        return SetStatus(FromAnsi(spell->BaseSpell->GetDescription()));
    SetStatus(FromAnsi(item->GetDescription()));
}

// ---- Hint panel

void TMain::ShowHint() {
    const THintPanel& hint = HintPanel();
    // The texts are set before PlaceHint, which measures them to find the height.
    FHintTitle->setText(FromAnsi(hint.Title));
    FHintText->setText(FromAnsi(hint.Text));
    if (hint.Visible) {
        PlaceHint();
        FHint->raise();
    }
    FHint->setVisible(hint.Visible);
}

// Lays the panel along the bottom of the central widget, 4 pixels from the edges. With a central
// widget of 600 by 400 the width is 592, and a long text is capped at height 200, which puts the
// top at 400 - 4 - 200 = 196.
void TMain::PlaceHint() {
    QWidget* central = centralWidget();
    if (!central) return;
    const int width = central->width() - 8;
    const QMargins margins = FHint->layout()->contentsMargins();
    const int textWidth = width - margins.left() - margins.right();
    // At least three lines of text, at most half the window.
    const int textHeight =
        std::max(FHintText->heightForWidth(textWidth), 3 * FHintText->fontMetrics().lineSpacing());
    const int height = std::min(margins.top() + FHintTitle->sizeHint().height() + FHint->layout()->spacing() +
                                    textHeight + margins.bottom(),
                                central->height() / 2);
    FHint->setGeometry(4, central->height() - 4 - height, width, height);
}

void TMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The panel is positioned by hand over the pages, so no layout moves it when the window
    // changes size.
    PlaceHint();
}

bool TMain::eventFilter(QObject* watched, QEvent* event) {
    // Hovering over the status line shows the campaign's status text, and releasing a mouse button
    // there starts loading a campaign.
    if (watched == FPanel7) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            SetStatus(FromAnsi(FWorld.StatusText()));
        else if (event->type() == QEvent::MouseButtonRelease)
            Panel2Click();
    } else if ((watched == FHint || watched == FHintTitle || watched == FHintText) &&
               event->type() == QEvent::MouseMove) {
        // Not on Enter: a panel that appears under a resting mouse must stay until the mouse moves.
        HintPanel().Visible = false;
        ShowHint();
    }
    // The events are only observed: the base class decides the result, so the labels still receive
    // them.
    return QMainWindow::eventFilter(watched, event);
}
