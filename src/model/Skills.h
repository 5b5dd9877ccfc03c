#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Affected.h"

// A skill defined by the campaign.
class TBaseSkill : public TAffected {
public:
    int32_t KeyAbility = 0; // 0 STR, 1 DEX, 2 CON, 3 INT, 4 WIS, 5 CHA
    bool ArmorCheckPenalty = false;
    bool TrainedOnly = false;
    std::vector<std::string> SubSkills;
    TBaseSkillList SynergySkills;

    // The ability the skill goes by, 0 to 5: a stored value outside 0..4 stands for Charisma, so
    // the totals, the pages and the sheet all name the same one.
    int32_t KeyAbilityIndex() const { return KeyAbility >= 0 && KeyAbility <= 4 ? KeyAbility : 5; }

    // The skill record holds neither the common record nor the affecting data: key ability, flags,
    // sub-skills and the synergy list only.
    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;
};

// Ranks in a skill, owned by the skill list it was created in.
class TTrainedSkill : public TDNDObject {
public:
    TTrainedSkill(TBaseSkill* baseSkill, TSkillList* ownerList);
    ~TTrainedSkill() override;

    double Ranks = 1.0;
    double Bonus = 0.0;
    TBaseSkill* BaseSkill;
    TSkillList* OwnerList;
    bool CrossClass = false;
    std::string SubSkill;

    void SetValue(double value) override { Ranks = value; }
    double GetValue() const override { return Ranks; }
    // The base skill's name, with " (sub-skill)" when there is one.
    std::string GetName() const override;
    // Cross-class ranks count half.
    double GetDisplayValue() const override { return CrossClass ? Ranks / 2 : Ranks; }

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;
};
