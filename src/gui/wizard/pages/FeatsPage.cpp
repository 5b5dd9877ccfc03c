/*
 * Lets the player learn and forget general feats and the bonus feats of the selected class, and
 * shows how many of each are left. UpdateFeatPoints counts the general feats and goes on to
 * UpdateFeatLists, which caches the selected class, attaches its lists and counts its bonus feats.
 * A click to learn runs through CheckedParameter, which may ask for a parameter, before the
 * character is changed. Learning and forgetting both end in AfterFeatChange, which renews the
 * counts, the lists and the rest of the wizard. The class ability lists of another page can be
 * handed in and are then attached along with the feat lists.
 */
#include "gui/wizard/pages/FeatsPage.h"

#include <QGridLayout>
#include <QLabel>
#include <functional>
#include <optional>

#include "engine/Character.h"
#include "engine/CharacterChecks.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/dialogs/ParameterSelect.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/ListFilter.h"
#include "gui/wizard/pages/PageLists.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Hint.h"

namespace {
// A marker that takes the place of a level in an entry's tag; PaintLevelTag writes "war domain"
// for it instead of a number.
constexpr int32_t WarDomainTag = -300;

using TFeatCheck = std::function<TCheckResult(const std::optional<std::string>& parameter)>;

// The parameter a feat is taken with once `check` allowed it: for a feat that takes one, `ask`
// asks for it (nothing when nothing was chosen) and the answer is checked too. Nothing when the
// feat is not to be taken.
std::optional<std::string> CheckedParameter(const TFeatCheck& check,
                                            const std::function<std::optional<std::string>()>& ask) {
    // The first check runs without a parameter and sorts the cases: allowed gives an empty string,
    // refused gives nothing, and any other verdict means a parameter is needed. An empty string is
    // therefore a success and must not be confused with nullopt.
    const TCheckResult first = check(std::nullopt);
    if (first.Verdict == TCheckResult::TVerdict::Allowed) return std::string();
    if (first.Verdict == TCheckResult::TVerdict::Refused) return std::nullopt;
    const std::optional<std::string> chosen = ask();
    // The chosen value needs a full Allowed. Any other verdict, even a further request for a
    // parameter, ends without a feat.
    if (!chosen || check(*chosen).Verdict != TCheckResult::TVerdict::Allowed) return std::nullopt;
    return chosen;
}
} // namespace

TFeatsPage::TFeatsPage(IWizard& wizard, QWidget* parent) : TWizardPage(wizard, "Feats", "FeatsPage", parent) {
    BuildUi();
}

void TFeatsPage::RepaintFeatSelector() { FFeatSelector->Invalidate(); }

void TFeatsPage::RepaintBonusFeatSelector() { FBonusFeatSelector->Invalidate(); }

void TFeatsPage::BuildUi() {
    FFeatSelector = MakePageList(FWizard, this, "FeatSelector", "Available feats for your character");
    FLearnedFeats = MakePageList(FWizard, this, "LearnedFeats", "Feats already learned by your character");
    FFreeFeats = MakePageList(FWizard, this, "FreeFeats",
                              "Free feats received by your character due to classes or races");
    FBonusFeatSelector =
        MakePageList(FWizard, this, "BonusFeatSelector", "Class bonus feats available for your character");
    FBonusFeatsLearned = MakePageList(FWizard, this, "BonusFeatsLearned",
                                      "Class bonus feats already learned by your character");
    FFPFeats = new QLabel("0", this);
    FFPFeats->setObjectName("FPFeats");
    SetHint(FFPFeats, "Feats that may be selected");
    FFPBonusFeats = new QLabel("0", this);
    FFPBonusFeats->setObjectName("FPBonusFeats");
    SetHint(FFPBonusFeats, "Bonus feats that may be selected");

    // Greyed rows are the feats the character cannot take now; "only what I can take" hides them.
    const auto takeable = [](TPrimalDNDObject& item) { return !item.Unavailable; };
    // Wrap fills these two pointers in, so SetTakeable can only be called after both selectors
    // have been wrapped.
    TListFilter* featFilter = nullptr;
    TListFilter* bonusFilter = nullptr;
    auto* grid = FGrid = new QGridLayout(this);
    grid->addWidget(MakeListLabel(this, "Available Feats", FFeatSelector), 0, 0);
    grid->addWidget(FFPFeats, 0, 1, Qt::AlignRight);
    FFeatSelectorBox = TListFilter::Wrap(FFeatSelector, &featFilter);
    grid->addWidget(FFeatSelectorBox, 1, 0, 1, 2);
    FBonusFeatsLabel = MakeListLabel(this, "Bonus Feats", FBonusFeatSelector);
    grid->addWidget(FBonusFeatsLabel, 2, 0);
    grid->addWidget(FFPBonusFeats, 2, 1, Qt::AlignRight);
    FBonusFeatSelectorBox = TListFilter::Wrap(FBonusFeatSelector, &bonusFilter);
    // Covers rows 3 to 5, beside the learned bonus feats, the free feats' label and the free feats
    // list.
    grid->addWidget(FBonusFeatSelectorBox, 3, 0, 3, 2);
    featFilter->SetTakeable(takeable);
    bonusFilter->SetTakeable(takeable);
    grid->addWidget(MakeListLabel(this, "Feats Learned", FLearnedFeats), 0, 2);
    grid->addWidget(FLearnedFeats, 1, 2);
    FBonusFeatsLearnedLabel = MakeListLabel(this, "Bonus Feats Learned", FBonusFeatsLearned);
    grid->addWidget(FBonusFeatsLearnedLabel, 2, 2);
    grid->addWidget(FBonusFeatsLearned, 3, 2);
    grid->addWidget(MakeListLabel(this, "Free Feats", FFreeFeats), 4, 2);
    grid->addWidget(FFreeFeats, 5, 2);
    // The heights are those of the smallest window; a larger one gives the lists the room.
    grid->setRowStretch(1, 1);
    grid->setRowStretch(5, 1);
    FFreeFeats->setMinimumHeight(130);
    FBonusFeatSelector->setMinimumHeight(130);
    FBonusFeatsLearned->setMinimumHeight(130);
    // The feat box was added with a span of one row, so this call really does change the layout,
    // and the page starts with the arrangement for no bonus feats.
    ShowBonusLists(false);

    TCharacter& character = FWizard.Character();
    // These two lists belong to the character and not to a class, so they are attached once here;
    // UpdateFeatLists only redraws them.
    FFreeFeats->SetList(&character.AutomaticFeats);
    FLearnedFeats->SetList(&character.Feats);
    FFeatSelector->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        FeatSelectorSelect(static_cast<TBaseFeat*>(item));
    };
    // The learned lists pass on the row instead of the item, because forgetting works on the
    // position in the list.
    FLearnedFeats->OnSelect = [this](TDNDListBox* list, TPrimalDNDObject*) {
        LearnedFeatsSelect(list->SelectedIndex());
    };
    FBonusFeatSelector->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        BonusFeatSelectorSelect(static_cast<TBaseFeat*>(item));
    };
    FBonusFeatsLearned->OnSelect = [this](TDNDListBox* list, TPrimalDNDObject*) {
        BonusFeatsLearnedSelect(list->SelectedIndex());
    };
    // For selectable feats the tag is stored with the list entry, so it is looked up by the row
    // being painted. The list is null while no class is selected, and the row is checked against
    // the count. A learned feat carries its own LevelTag instead.
    FBonusFeatSelector->OnPaint = [this](TDNDListBox* list, const QRect& rect, TPrimalDNDObject* item) {
        const auto* feats = static_cast<const TBaseFeatList*>(list->List());
        if (feats && list->PaintIndex() < feats->Count())
            PaintLevelTag(list, rect, item, feats->GetEntryValue(list->PaintIndex()));
    };
    FBonusFeatsLearned->OnPaint = [this](TDNDListBox* list, const QRect& rect, TPrimalDNDObject* item) {
        PaintLevelTag(list, rect, item, static_cast<TTrainedFeat*>(item)->LevelTag);
    };
}

// The three lists must be handed over together: UpdateFeatLists tests only the first one before it
// uses all three. Until this call they are null and are skipped.
void TFeatsPage::SetClassAbilityLists(TDNDListBox* selectable, TDNDListBox* chosen, TDNDListBox* free) {
    FSelectableClassAbilities = selectable;
    FChosenClassAbilities = chosen;
    FFreeClassAbilityList = free;
}

// A tag of 0 means there is nothing to add to the row. A tag of 3 is drawn as "lvl 3", and
// WarDomainTag as "war domain".
void TFeatsPage::PaintLevelTag(TDNDListBox* list, const QRect& rect, TPrimalDNDObject* item, int32_t tag) {
    if (tag == 0) return;
    PaintAnnotation(FWizard, list, rect, item,
                    tag == WarDomainTag ? "war domain" : "lvl " + QString::number(tag), 3);
}

// With 3 slots and 1 chosen feat, 2 are left. The difference is not limited to zero, so more
// chosen feats than slots give a negative number. FFeatsLeft must be set before UpdateFeatLists,
// which uses it for the attention mark.
void TFeatsPage::UpdateFeatPoints() {
    const TCharacter& character = FWizard.Character();
    FFeatsAllowed = character.FeatSlots();
    FFeatsLeft = FFeatsAllowed - character.ChosenFeatCount();
    FFPFeats->setText(QString::number(FFeatsLeft));
    UpdateFeatLists();
}

void TFeatsPage::UpdateFeatLists() {
    TCharacter& character = FWizard.Character();
    // Kept for the feat checks, which run on later clicks and use this class.
    FSelectedClass = FWizard.SelectedClass();
    if (FSelectedClass) {
        character.SelectableFeats.SortByName();
        FFeatSelector->SetList(&character.SelectableFeats);
        character.SelectableBonusFeats.SortByName();
        FBonusFeatSelector->SetList(&FSelectedClass->SelectableBonusFeats);
        FBonusFeatsAllowed = character.BonusFeatSlots(FSelectedClass);
        FBonusFeatsLeft = FBonusFeatsAllowed - character.ChosenBonusFeatCount(FSelectedClass);
        FFPBonusFeats->setText(QString::number(FBonusFeatsLeft));
        // The class ability lists depend on the same selected class, so they change together with
        // the feat lists.
        if (FSelectableClassAbilities) {
            FFreeClassAbilityList->SetList(&FSelectedClass->GainedAbilities);
            FChosenClassAbilities->SetList(&FSelectedClass->ChosenAbilities);
            FSelectableClassAbilities->SetList(&FSelectedClass->SelectableAbilities);
        }
        FBonusFeatsLearned->SetList(&FSelectedClass->BonusFeats);
    } else {
        // The class these lists showed may be gone: drop every list of it before repainting.
        FFeatSelector->SetList(nullptr);
        FBonusFeatSelector->SetList(nullptr);
        FBonusFeatsLearned->SetList(nullptr);
        if (FSelectableClassAbilities) {
            FFreeClassAbilityList->SetList(nullptr);
            FChosenClassAbilities->SetList(nullptr);
            FSelectableClassAbilities->SetList(nullptr);
        }
    }
    // The learned and free feats are not attached again above, so this redraw is what makes
    // changes in them visible.
    for (TDNDListBox* list :
         {FFeatSelector, FLearnedFeats, FFreeFeats, FBonusFeatSelector, FBonusFeatsLearned})
        list->Invalidate();
    // The bonus widgets appear only while the character has bonus feats to select from; their
    // labels and counter are hidden with them so that nothing is left over in the grid.
    const bool bonus = !character.SelectableBonusFeats.IsEmpty();
    for (QWidget* widget :
         {static_cast<QWidget*>(FBonusFeatSelectorBox), static_cast<QWidget*>(FBonusFeatsLearned),
          static_cast<QWidget*>(FBonusFeatsLabel), static_cast<QWidget*>(FBonusFeatsLearnedLabel),
          static_cast<QWidget*>(FFPBonusFeats)})
        widget->setVisible(bonus);
    ShowBonusLists(bonus);
    // Tests for any difference from zero, so both unspent feats and too many chosen ones mark the
    // page.
    FWizard.SetAttention(PageFeats, FFeatsLeft != 0 || FBonusFeatsLeft != 0);
}

// The left column reaches down to the bottom of the free feats: the bonus feat list does when it is
// shown, the feat list otherwise.
void TFeatsPage::ShowBonusLists(bool bonus) {
    // With bonus lists the feat box fills row 1 only; without them it spans rows 1 to 5. The
    // present span, read from the grid, shows whether the layout already fits, so no separate flag
    // is kept.
    const int rows = bonus ? 1 : 5;
    int row, column, rowSpan, columnSpan;
    FGrid->getItemPosition(FGrid->indexOf(FFeatSelectorBox), &row, &column, &rowSpan, &columnSpan);
    if (rowSpan == rows) return; // every refresh comes here; the layout changes only with the lists
    // Taken out first so that it can be added again with the new span. QLayout::removeWidget does
    // not delete the widget, which remains a child of the page.
    FGrid->removeWidget(FFeatSelectorBox);
    FGrid->addWidget(FFeatSelectorBox, 1, 0, rows, 2);
    // With bonus lists, rows 1, 3 and 5 stretch as 2:1:1, so row 1 receives two parts of four.
    // Without them the ratio is 1:0:1 and row 3 claims no extra room.
    FGrid->setRowStretch(3, bonus ? 1 : 0);
    // Beside the bonus lists, the general feats (the longer list, under its filter) get half the
    // room the window adds.
    FGrid->setRowStretch(1, bonus ? 2 : 1);
    // Alone, the feat list and its filter together are as high as the column beside them.
    const int filter =
        FFeatSelectorBox->layout()->itemAt(0)->sizeHint().height() + FFeatSelectorBox->layout()->spacing();
    // The filter's height and the spacing are subtracted because they share the box with the list.
    // If they come to 30 pixels together, the list alone gets a minimum of 292.
    FFeatSelector->setMinimumHeight(bonus ? 130 : 322 - filter);
    FLearnedFeats->setMinimumHeight(bonus ? 130 : 180);
}

// The common end of learning and forgetting, called once the character has been changed. This
// page's own counts are renewed first, then the whole wizard, and the availability of the feats
// last, when the change has reached everything else.
void TFeatsPage::AfterFeatChange(TDNDListBox* learned) {
    UpdateFeatPoints();
    learned->Invalidate();
    FWizard.UpdateAll();
    FWizard.Character().RefreshFeatAvailability();
}

// A click that brings no feat only reports an unmet requirement. Otherwise the same check runs
// with and without a parameter, against the class cached by the last UpdateFeatLists, and
// LearnFeat gets an empty string for a feat that takes no parameter.
void TFeatsPage::FeatSelectorSelect(TBaseFeat* feat) {
    if (!feat) return ShowUnmetRequirement("");
    FWizard.BeginAction(ActionName("Learn", *feat));
    TCharacter& character = FWizard.Character();
    const std::optional<std::string> parameter = CheckedParameter(
        [&](const std::optional<std::string>& p) { return CheckFeat(character, *feat, p, FSelectedClass); },
        [&] { return ChooseFeatParameter(*feat); });
    if (!parameter) return;
    character.LearnFeat(feat, *parameter);
    AfterFeatChange(FLearnedFeats);
}

void TFeatsPage::LearnedFeatsSelect(int32_t index) {
    TFeatList& feats = FWizard.Character().Feats;
    if (index < 0 || index >= feats.Count()) return;
    // Named before the delete, since the text is read from the feat that is about to go.
    FWizard.BeginAction(ActionName("Forget", *feats[index]));
    delete feats[index];
    AfterFeatChange(FLearnedFeats);
}

void TFeatsPage::BonusFeatSelectorSelect(TBaseFeat* feat) {
    if (!feat) return ShowUnmetRequirement("");
    FWizard.BeginAction(ActionName("Learn", *feat));
    // The row is read before the refresh, which attaches the list again and may change the
    // selection. It serves BonusFeatEntry as the place that was clicked.
    const int32_t row = FBonusFeatSelector->SelectedIndex();
    UpdateFeatLists();
    // The click's row may no longer hold the feat after the refresh; its own entry's tag counts.
    const int32_t entry = FSelectedClass ? BonusFeatEntry(*FSelectedClass, *feat, row) : -1;
    // An entry of -1, as when no class is selected, has no tag to read, so 0 is used, which is
    // drawn as no annotation. The same entry number goes to the check, so that the check and the
    // stored tag speak of one entry.
    const int32_t tag = entry >= 0 ? FSelectedClass->SelectableBonusFeats.GetEntryValue(entry) : 0;
    TCharacter& character = FWizard.Character();
    const std::optional<std::string> parameter = CheckedParameter(
        [&](const std::optional<std::string>& p) {
            return CheckBonusFeat(character, *feat, p, FSelectedClass, entry);
        },
        [&] { return ChooseFeatParameter(*feat); });
    if (!parameter) return;
    character.LearnBonusFeat(feat, *parameter, tag, FSelectedClass);
    AfterFeatChange(FBonusFeatsLearned);
}

// Asks the wizard for the class at the time of the click instead of using the cached one, and does
// nothing when there is no class or the row is outside its bonus feats.
void TFeatsPage::BonusFeatsLearnedSelect(int32_t index) {
    TTrainedClass* selected = FWizard.SelectedClass();
    if (!selected || index < 0 || index >= selected->BonusFeats.Count()) return;
    FWizard.BeginAction(ActionName("Forget", *selected->BonusFeats[index]));
    delete selected->BonusFeats[index];
    AfterFeatChange(FBonusFeatsLearned);
}

std::optional<std::string> TFeatsPage::ChooseFeatParameter(const TBaseFeat& feat) {
    // The feat's checks say when there is nothing to choose from.
    const TParameterChoice choice = FeatParameterChoice(FWizard.Character(), feat, FSelectedClass);
    // The empty string says that no parameter is needed, while nothing from PickOne means that
    // none was chosen; CheckedParameter gives up the feat only in the second case.
    if (!choice.Takes) return std::string();
    return PickOne(this, choice.Candidates);
}
