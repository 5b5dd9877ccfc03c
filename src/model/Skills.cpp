/*
 * Stores skill definitions and trained skills, and adds up ranks and bonuses from several sources
 * in a TSkillList. The base skill and sub-skill together identify an entry: AddRanks and AddBonus
 * look the pair up with Find and either add to that entry or create one. Merge feeds a whole list
 * through both, and AddSynergies collects bonuses in a temporary list and merges that. A trained
 * skill enters its owner list in its constructor and leaves it in its destructor.
 */
#include "model/Skills.h"

#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

// ---- TBaseSkill

void TBaseSkill::SaveToStream(TDNDStream& s) {
    s.WriteInteger(KeyAbility);
    s.WriteBoolean(ArmorCheckPenalty);
    s.WriteBoolean(TrainedOnly);
    s.WriteInteger(static_cast<int32_t>(SubSkills.size()));
    for (const std::string& sub : SubSkills) s.WriteString(sub);
    SynergySkills.SaveToStream(s, false);
}

void TBaseSkill::LoadFromStream(TDNDStream& s) {
    KeyAbility = s.ReadInteger();
    ArmorCheckPenalty = s.ReadBoolean();
    TrainedOnly = s.ReadBoolean();
    SubSkills.clear();
    // A sub-skill is a single string, which takes at least 4 bytes in the stream.
    int32_t count = s.ReadCount("sub-skills", 4);
    for (int32_t i = 0; i < count; ++i) SubSkills.push_back(s.ReadString());
    SynergySkills.LoadFromStream(s, false);
}

// ---- TTrainedSkill

TTrainedSkill::TTrainedSkill(TBaseSkill* baseSkill, TSkillList* ownerList) : BaseSkill(baseSkill), OwnerList(ownerList) {
    MinValue = -100.0;
    MaxValue = 100.0;
    if (OwnerList) OwnerList->Add(this);
}

TTrainedSkill::~TTrainedSkill() {
    if (OwnerList) OwnerList->Release(this);
}

std::string TTrainedSkill::GetName() const {
    if (!BaseSkill) return {};
    std::string name = BaseSkill->GetName();
    if (!SubSkill.empty()) name += " (" + SubSkill + ")";
    return name;
}

void TTrainedSkill::SaveToStream(TDNDStream& s) {
    TDNDObject::SaveToStream(s);
    s.WriteDouble(Ranks);
    if (!BaseSkill) throw EStreamError("A trained skill without a skill cannot be stored");
    s.WriteSkillRef(*BaseSkill);
    s.WriteBoolean(CrossClass);
    s.WriteString(SubSkill);
}

void TTrainedSkill::LoadFromStream(TDNDStream& s) {
    TDNDObject::LoadFromStream(s);
    Ranks = s.ReadDoubleInIntRange("skill ranks");
    BaseSkill = s.ReadSkillRef();
    CrossClass = s.ReadBoolean();
    SubSkill = s.ReadString();
}

// ---- TSkillList

TSkillList::TSkillList() = default;
TSkillList::~TSkillList() = default;

// Skills compare by pointer and sub-skills exactly, case included, so "Bows" and "bows" are
// separate entries.
TTrainedSkill* TSkillList::Find(const TBaseSkill* baseSkill, const std::string& subSkill) const {
    for (TTrainedSkill* skill : *this)
        if (skill->BaseSkill == baseSkill && skill->SubSkill == subSkill) return skill;
    return nullptr;
}

void TSkillList::AddRanks(const TTrainedSkill& skill) {
    if (TTrainedSkill* mine = Find(skill.BaseSkill, skill.SubSkill)) {
        // The display value halves cross-class ranks, so 5 such ranks add 2.5.
        mine->Ranks += skill.GetDisplayValue();
        return;
    }
    // The constructor puts the new entry into this list. CrossClass stays false on it because
    // Ranks already receives the halved value; copying the flag would halve it again.
    auto* made = new TTrainedSkill(skill.BaseSkill, this);
    made->SubSkill = skill.SubSkill;
    made->Ranks = skill.GetDisplayValue();
}

void TSkillList::AddBonus(const TTrainedSkill& skill) {
    if (TTrainedSkill* mine = Find(skill.BaseSkill, skill.SubSkill)) {
        mine->Bonus += skill.Bonus;
        return;
    }
    auto* made = new TTrainedSkill(skill.BaseSkill, this);
    made->SubSkill = skill.SubSkill;
    // A new entry starts with 1.0 ranks, so this must be cleared or a bonus would also grant a
    // rank.
    made->Ranks = 0;
    made->Bonus = skill.Bonus;
}

void TSkillList::Merge(const TSkillList& list) {
    // Index-based: merging a list into itself appends while it runs; only the original entries count.
    const int32_t count = list.Count();
    for (int32_t i = 0; i < count; ++i) {
        const TTrainedSkill& entry = *list[i];
        // AddRanks carries no bonus over, so the bonus follows separately and lands on the entry
        // AddRanks found or made.
        AddRanks(entry);
        if (entry.Bonus != 0) AddBonus(entry);
    }
    if (count > 0 && OnChange) OnChange();
}

void TSkillList::AddSynergies(const TSkillList& list) {
    TSkillList synergies;
    for (TTrainedSkill* entry : list) {
        // The test reads Ranks itself, not the halved display value.
        if (entry->Ranks < 5 || !entry->BaseSkill) continue;
        for (TBaseSkill* target : entry->BaseSkill->SynergySkills) {
            // Two skills with a synergy to the same target make two entries here; the merge adds
            // them up to a bonus of 4 on one entry. The sub-skill stays empty, so the bonus goes
            // to the target's entry without one.
            auto* bonus = new TTrainedSkill(target, &synergies);
            bonus->Ranks = 0;
            bonus->Bonus = 2.0;
        }
    }
    // Merging only after the loop lets the list be this very one without growing while it is
    // walked. The merge copies numbers, so the temporary entries can go when the function returns.
    Merge(synergies);
    // Runs for a non-empty list even if no synergy was earned; if one was, Merge has already
    // called OnChange once.
    if (!list.IsEmpty() && OnChange) OnChange();
}

void TSkillList::SaveToStream(TDNDStream& s) const { WriteOwnedList(s, *this); }

void TSkillList::LoadFromStream(TDNDStream& s) {
    // Each entry starts without a skill and gets it from its own record.
    ReadOwnedList(s, *this, [this] { return new TTrainedSkill(nullptr, this); });
}

void SortByRanks(TPrimalDNDList<TTrainedSkill>& list) {
    // Exchange sort: for every i and j, exchange when entry i sorts before entry j.
    auto before = [](const TTrainedSkill* a, const TTrainedSkill* b) {
        if (a->Ranks != b->Ranks) return a->Ranks < b->Ranks;
        return NameLess(a->GetName(), b->GetName());
    };
    const int32_t n = list.Count();
    // After pass i, entries 0 to i are in ascending order. With ranks 3, 1, 2 the first pass
    // changes nothing, the second gives 1, 3, 2 and the third 1, 2, 3. Starting j at i + 1 would
    // reverse the result.
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j)
            if (before(list[i], list[j])) list.Exchange(i, j);
}

// ---- TBaseSkillList

void TBaseSkillList::SaveToStream(TDNDStream& s, bool full) const { WriteNameList(s, *this, full); }

void TBaseSkillList::LoadFromStream(TDNDStream& s, bool full) {
    ReadNameList(s, *this, full, [](IReferenceResolver& r, const std::string& name) { return r.FindOrCreateSkill(name); });
}
