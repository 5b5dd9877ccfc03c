/*
 * Holds what a game object grants or changes, such as abilities, saving throws, skills, feats,
 * languages and weapons, together with an optional set of requirements. AddAffects sums such
 * objects, MeetsRequirements tests a character against the set, and the stream methods save and
 * load both. The requirement set is made only on demand; a missing one counts as empty and is
 * saved as the bytes of an empty one, so the stream layout stays the same.
 */
#include "model/Affected.h"

#include <charconv>
#include <stdexcept>

#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Hint.h"
#include "model/Languages.h"
#include "model/Skills.h"
#include "model/Weapons.h"
#include "persistence/DNDStream.h"

TAffected::TAffected() { WireChanges(); }

// For objects that cannot carry requirements themselves: Prerequisites() throws, MeetsRequirements
// is true, and nothing follows their own values in the stream.
TAffected::TAffected(NoRequirements) : FCanHavePrerequisites(false) { WireChanges(); }

TAffected::~TAffected() = default;

// Passes changes of these four parts on to OnChange. The feat, language and weapon lists are not
// wired here, so changing them does not notify through this route. The callbacks capture this and
// so belong to this one object.
void TAffected::WireChanges() {
    auto changed = [this] { Changed(); };
    SavingThrows.OnChange = changed;
    Abilities.OnChange = changed;
    OtherPoints.OnChange = changed;
    Skills.OnChange = changed;
}

// Creates the set on first use, so merely asking for it allocates one. Code that only reads tests
// FPrerequisites instead.
TPrerequisites& TAffected::Prerequisites() {
    if (!FCanHavePrerequisites) throw std::logic_error("a requirement set has no requirement set");
    if (!FPrerequisites) FPrerequisites = std::make_unique<TPrerequisites>();
    return *FPrerequisites;
}

// Built once, on first use, by saving a fresh set; saving and loading both compare against or
// write these same bytes.
const std::string& TAffected::EmptyPrerequisiteBytes() {
    static const std::string bytes = [] {
        TDNDStream s;
        TPrerequisites().SaveAffects(s);
        return s.Bytes();
    }();
    return bytes;
}

void TAffected::Changed() {
    if (OnChange) OnChange();
}

// Leaves the requirement set, and what the base class holds, untouched.
void TAffected::Clear() {
    Extra = 0;
    OtherPoints.Clear();
    Skills.Clear();
    Abilities.Clear();
    SavingThrows.Clear();
    AutomaticFeats.Clear();
    SelectableFeats.Clear();
    SelectableBonusFeats.Clear();
    AutomaticLanguages.Clear();
    SelectableLanguages.Clear();
    TrainableWeapons.Clear();
    AutomaticWeapons.Clear();
}

// Neither Extra nor the requirements are carried over from other.
void TAffected::AddAffects(const TAffected& other) {
    OtherPoints.Add(other.OtherPoints);
    AutomaticLanguages.AddAll(other.AutomaticLanguages);
    Skills.Merge(other.Skills);
    AutomaticFeats.AddAll(other.AutomaticFeats);
    SelectableFeats.AddAll(other.SelectableFeats);
    SelectableBonusFeats.AddAll(other.SelectableBonusFeats);
    Abilities.Add(other.Abilities);
    SavingThrows.Add(other.SavingThrows);
    SelectableLanguages.AddAll(other.SelectableLanguages);
    AutomaticWeapons.AddAll(other.AutomaticWeapons);
    TrainableWeapons.AddAll(other.TrainableWeapons);
}

namespace {
// Ranks as the shortest decimal that reads back the same: 4, 4.5.
std::string ShortDecimal(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

// Compares feats by address, not by name, and looks in the chosen feats, then each class's bonus
// feats, then the automatic ones.
bool HasFeatObject(const TAffected& character, const ICharacterFeats& c, const TBaseFeat* feat) {
    for (TTrainedFeat* f : c.ChosenFeats())
        if (f->BaseFeat == feat) return true;
    for (TTrainedClass* cls : c.TrainedClasses())
        for (TTrainedFeat* f : cls->BonusFeats)
            if (f->BaseFeat == feat) return true;
    return character.AutomaticFeats.Contains(feat);
}
} // namespace

// Checks go on after a failure, so each unmet requirement tested below is reported, not just the
// first. The empty call clears the way for these messages.
bool TAffected::MeetsRequirements(TAffected& character) {
    ShowUnmetRequirement("");
    if (!FCanHavePrerequisites) return true;
    // No set made requires what an empty one does.
    static const TPrerequisites none;
    const TPrerequisites* need = FPrerequisites ? FPrerequisites.get() : &none;
    bool result = need->SavingThrows.Satisfies(character.SavingThrows) &&
                  need->Abilities.Satisfies(character.Abilities) &&
                  need->OtherPoints.Satisfies(character.OtherPoints);
    // Only a character has feats and classes to look through; for anything else the three
    // comparisons above decide.
    const ICharacterFeats* c = character.AsCharacter();
    if (!c) return result;
    const TOtherPoints& req = need->OtherPoints;
    // Requiring +6 from a character with +4 shows "Base Attack Bonus +6" and fails; a requirement
    // of 0 or less is skipped here.
    if (req.GetToHit(0) > 0 && character.OtherPoints.GetToHit(0) < req.GetToHit(0)) {
        ShowUnmetRequirement("Base Attack Bonus +" + std::to_string(req.GetToHit(0)));
        result = false;
    }
    if (req.GetBareHandToHit(0) > 0 && character.OtherPoints.GetBareHandToHit(0) < req.GetBareHandToHit(0)) {
        ShowUnmetRequirement("Base Unarmed Attack Bonus +" + std::to_string(req.GetBareHandToHit(0)));
        result = false;
    }
    for (TBaseFeat* feat : need->AutomaticFeats)
        if (!HasFeatObject(character, *c, feat)) {
            ShowUnmetRequirement(feat->GetName());
            result = false;
        }
    for (TTrainedSkill* skill : need->Skills) {
        TTrainedSkill* have = character.Skills.Find(skill->BaseSkill, skill->SubSkill);
        // A missing skill fails like one with too few ranks: 4 ranks against a required 4.5 shows
        // the skill's name followed by "(4.5)".
        if (!have || have->Ranks < skill->Ranks) {
            ShowUnmetRequirement(skill->GetName() + "(" + ShortDecimal(skill->Ranks) + ")");
            result = false;
        }
    }
    return result;
}

// The order of writes is the stream format, and LoadAffects must read in the same order.
void TAffected::SaveAffects(TDNDStream& s) {
    TDNDObject::SaveToStream(s);
    s.WriteInteger(Extra);
    OtherPoints.SaveToStream(s);
    Abilities.SaveToStream(s);
    SavingThrows.SaveToStream(s);
    AutomaticLanguages.SaveToStream(s, false);
    for (TBaseFeatList* feats : {&AutomaticFeats, &SelectableFeats, &SelectableBonusFeats}) {
        // Sorts the object's own lists, so saving can change their order in memory.
        feats->SortByName();
        feats->SaveToStream(s, false);
    }
    Skills.SaveToStream(s);
    SelectableLanguages.SaveToStream(s, false);
    AutomaticWeapons.SaveToStream(s, false);
    TrainableWeapons.SaveToStream(s, false);
}

void TAffected::LoadAffects(TDNDStream& s) {
    TDNDObject::LoadFromStream(s);
    Extra = s.ReadInteger();
    OtherPoints.LoadFromStream(s);
    Abilities.LoadFromStream(s);
    SavingThrows.LoadFromStream(s);
    AutomaticLanguages.LoadFromStream(s, false);
    AutomaticFeats.LoadFromStream(s, false);
    SelectableFeats.LoadFromStream(s, false);
    SelectableBonusFeats.LoadFromStream(s, false);
    Skills.LoadFromStream(s);
    SelectableLanguages.LoadFromStream(s, false);
    AutomaticWeapons.LoadFromStream(s, false);
    TrainableWeapons.LoadFromStream(s, false);
}

void TAffected::SaveToStream(TDNDStream& s) {
    SaveAffects(s);
    if (!FCanHavePrerequisites) return;
    if (FPrerequisites)
        FPrerequisites->SaveAffects(s);
    else
        s.WriteBytes(EmptyPrerequisiteBytes());
}

void TAffected::LoadFromStream(TDNDStream& s) {
    LoadAffects(s);
    if (!FCanHavePrerequisites) return;
    // A set already made is read into (someone may hold it); an empty one is not made.
    if (FPrerequisites || !s.SkipIfNext(EmptyPrerequisiteBytes())) Prerequisites().LoadAffects(s);
}
