/*
 * Checks whether a character has the feat another feat requires, and stores feats, the feats a
 * character took and the lists of both. A list of base feats keeps one number per entry in
 * FEntryValues under the same index, so inserting, deleting, exchanging, clearing and swapping
 * must change both together. Lookups use a map from feat to position that is rebuilt once the
 * list's modification stamp has moved on. Trained feats enter their owner's list when constructed
 * and leave it when destroyed.
 */
#include "model/Feats.h"

#include "model/Classes.h"
#include "model/Hint.h"
#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

// ---- TBaseFeat

bool TBaseFeat::MeetsRequirements(TAffected& character) {
    // The inherited check runs first and its result is kept, so its own reports and a missing feat
    // can both reach the hint panel. The code below can only turn the result to false.
    bool result = TAffected::MeetsRequirements(character);
    const std::string name = OtherPoints.GetSpecial("REQUIREMENT", "FEAT");
    const std::string parameter = OtherPoints.GetSpecial("REQUIREMENT", "PARAMETER");
    const ICharacterFeats* c = character.AsCharacter();
    // With no required feat, or for something that is not a character, the inherited answer
    // stands.
    if (name.empty() || !c) return result;
    // A requirement without a parameter accepts the feat with whatever parameter it was taken;
    // otherwise the parameter must match exactly, including case.
    auto matches = [&](const TTrainedFeat* f) {
        return f->BaseFeat && f->BaseFeat->GetName() == name &&
               (parameter.empty() || f->Parameter == parameter);
    };
    bool has = false;
    for (TTrainedClass* cls : c->TrainedClasses())
        for (TTrainedFeat* f : cls->BonusFeats)
            has = has || matches(f);
    // Automatic feats carry no parameter, so they can only meet a requirement that names none.
    if (!has && parameter.empty())
        for (TBaseFeat* f : character.AutomaticFeats)
            has = has || f->GetName() == name;
    for (TTrainedFeat* f : c->ChosenFeats())
        has = has || matches(f);
    if (!has) {
        ShowUnmetRequirement(parameter.empty() ? name : name + " (" + parameter + ")");
        result = false;
    }
    return result;
}

void TBaseFeat::SaveToStream(TDNDStream& s) {
    TAffected::SaveToStream(s);
    s.WriteInteger(static_cast<int32_t>(Parameters.size()));
    for (const std::string& p : Parameters)
        s.WriteString(p);
    s.WriteInteger(Options);
    s.WriteString(ParameterSource);
}

void TBaseFeat::LoadFromStream(TDNDStream& s) {
    TAffected::LoadFromStream(s);
    Parameters.clear();
    int32_t count = s.ReadCount("feat parameters", 4);
    for (int32_t i = 0; i < count; ++i)
        Parameters.push_back(s.ReadString());
    Options = s.ReadInteger();
    ParameterSource = s.ReadString();
}

// ---- TTrainedFeat

TTrainedFeat::TTrainedFeat(TBaseFeat* baseFeat, TFeatList* ownerList)
    : BaseFeat(baseFeat), OwnerList(ownerList) {
    if (OwnerList) OwnerList->Add(this);
}

TTrainedFeat::~TTrainedFeat() {
    if (OwnerList) OwnerList->Release(this);
}

std::string TTrainedFeat::GetName() const {
    if (!BaseFeat) return {};
    return Parameter.empty() ? BaseFeat->GetName() : BaseFeat->GetName() + " (" + Parameter + ")";
}

void TTrainedFeat::SaveToStream(TDNDStream& s) {
    TDNDObject::SaveToStream(s);
    s.WriteInteger(LevelTag);
    s.WriteString(Parameter);
    // WriteFeatRef takes a reference, so a missing feat has to be refused before the call.
    if (!BaseFeat) throw EStreamError("A trained feat without a feat cannot be stored");
    s.WriteFeatRef(*BaseFeat);
}

void TTrainedFeat::LoadFromStream(TDNDStream& s) {
    TDNDObject::LoadFromStream(s);
    LevelTag = s.ReadInteger();
    Parameter = s.ReadString();
    BaseFeat = s.ReadFeatRef();
}

// ---- TBaseFeatList

void TBaseFeatList::Insert(int32_t index, TBaseFeat* feat) {
    TDNDList<TBaseFeat>::Insert(index, feat);
    // A new entry starts with 0, and callers such as LoadFromStream set its number afterwards. The
    // base list is changed first, so if it refuses the index the numbers are untouched.
    FEntryValues.insert(FEntryValues.begin() + index, 0);
}

void TBaseFeatList::Delete(int32_t index) {
    TDNDList<TBaseFeat>::Delete(index);
    FEntryValues.erase(FEntryValues.begin() + index);
}

void TBaseFeatList::Exchange(int32_t i, int32_t j) {
    TDNDList<TBaseFeat>::Exchange(i, j);
    std::swap(FEntryValues.at(static_cast<size_t>(i)), FEntryValues.at(static_cast<size_t>(j)));
}

void TBaseFeatList::Clear() {
    TDNDList<TBaseFeat>::Clear();
    FEntryValues.clear();
}

void TBaseFeatList::SwapContents(TPrimalDNDList<TBaseFeat>& other) {
    TDNDList<TBaseFeat>::SwapContents(other);
    if (auto* feats = dynamic_cast<TBaseFeatList*>(&other)) FEntryValues.swap(feats->FEntryValues);
}

int32_t TBaseFeatList::AddFeat(TBaseFeat* feat) { return Add(feat); }

int32_t TBaseFeatList::IndexOfFeat(const TBaseFeat* feat) const {
    if (!FIndex) FIndex = std::make_unique<TFeatIndex>();
    // A differing stamp means the list changed since the map was built, so its positions may be
    // wrong.
    if (FIndex->Stamp != Modifications()) {
        FIndex->Positions.clear();
        // Walking backwards lets the lowest position overwrite the others: for a feat at 1 and 4,
        // 4 is stored first and then replaced by 1.
        for (int32_t i = Count() - 1; i >= 0; --i)
            FIndex->Positions[(*this)[i]] = i; // the first occurrence wins
        FIndex->Stamp = Modifications();
    }
    auto it = FIndex->Positions.find(feat);
    return it == FIndex->Positions.end() ? -1 : it->second;
}

int32_t TBaseFeatList::AddUnique(TBaseFeat* feat) {
    // This call also makes sure that FIndex exists and is up to date, which the direct update
    // below relies on.
    int32_t index = IndexOfFeat(feat);
    if (index >= 0) return index;
    index = AddFeat(feat);
    // Appending keeps the index valid: record the new entry instead of rebuilding.
    FIndex->Positions.emplace(feat, index);
    // Must follow AddFeat, which alters the modification count; an older stamp would force a full
    // rebuild at the next lookup.
    FIndex->Stamp = Modifications();
    return index;
}

TBaseFeat* TBaseFeatList::RemoveFeat(TBaseFeat* feat) { return Remove(feat) >= 0 ? feat : nullptr; }

int32_t TBaseFeatList::GetEntryValue(int32_t index) const {
    return FEntryValues.at(static_cast<size_t>(index));
}

void TBaseFeatList::SetEntryValue(int32_t index, int32_t value) {
    FEntryValues.at(static_cast<size_t>(index)) = value;
}

void TBaseFeatList::AddAll(const TBaseFeatList& list) {
    // Feats already present are not repeated, but they take the number from the other list: an
    // entry with 2 that meets the same feat with 5 ends as one entry with 5.
    const int32_t count = list.Count();
    for (int32_t i = 0; i < count; ++i)
        SetEntryValue(AddUnique(list[i]), list.GetEntryValue(i));
}

void TBaseFeatList::SaveToStream(TDNDStream& s, bool full) const {
    s.WriteInteger(Count());
    for (int32_t i = 0; i < Count(); ++i) {
        s.WriteObjectName(*(*this)[i]);
        if (full) (*this)[i]->SaveToStream(s);
        s.WriteInteger(GetEntryValue(i));
    }
}

void TBaseFeatList::LoadFromStream(TDNDStream& s, bool full) {
    IReferenceResolver& resolver = s.RequireResolver();
    Clear();
    const bool campaignList = resolver.IsCampaignList(static_cast<const TPrimalDNDList<TBaseFeat>*>(this));
    // An entry takes at least 8 bytes, 4 for the name and 4 for its number.
    int32_t count = s.ReadCount("feat list entries", 8);
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = s.ReadString();
        TBaseFeat* feat = resolver.FindOrCreateFeat(name);
        if (full) ReadEntryRecord(s, *feat, name);
        // Read even when it is not used, to keep the stream at the start of the next entry.
        int32_t number = s.ReadInteger();
        if (!campaignList) SetEntryValue(AddFeat(feat), number);
    }
}

// ---- TFeatList

TFeatList::TFeatList() = default;
TFeatList::~TFeatList() = default;

void TFeatList::SaveToStream(TDNDStream& s) const { WriteOwnedList(s, *this); }

void TFeatList::LoadFromStream(TDNDStream& s) {
    ReadOwnedList(s, *this, [this] { return new TTrainedFeat(nullptr, this); });
}
