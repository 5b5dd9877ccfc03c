/*
 * Checks skills, their synergies and the domain and class skill lists built on the same campaign
 * world. Base skills are created by name in a world, while trained skills point to one and add
 * ranks, a sub-skill and a cross-class mark. Lists of trained skills are merged, given synergy
 * bonuses and sorted, with base skill and sub-skill together identifying an entry. The record
 * tests write from one world and read into another, which must be set as the stream's resolver
 * before names can be turned into objects.
 */
#include <gtest/gtest.h>

#include "campaign/World.h"
#include "model/Domains.h"
#include "model/Languages.h"
#include "model/Skills.h"
#include "support/TestSupport.h"

namespace {
struct SkillsTest : testing::Test {
    TWorld world;
    TBaseSkill* Skill(const std::string& name) { return world.FindOrCreateSkill(name); }
    // The new entry puts itself in the list through its constructor. The fields are set
    // afterwards, so the list has already received the entry while its ranks are still at their
    // starting value.
    TTrainedSkill* Train(TSkillList& list, const std::string& skill, double ranks,
                         const std::string& sub = "", bool cross = false) {
        auto* t = new TTrainedSkill(Skill(skill), &list);
        t->Ranks = ranks;
        t->SubSkill = sub;
        t->CrossClass = cross;
        return t;
    }
};
} // namespace

TEST_F(SkillsTest, TrainedSkillNamesAndValues) {
    TSkillList list;
    TTrainedSkill* craft = Train(list, "Craft", 3, "alchemy", true);
    EXPECT_EQ(craft->GetName(), "Craft (alchemy)");
    // Cross-class ranks count half for display: 3 ranks show as 1.5, while Ranks itself stays 3.
    EXPECT_EQ(craft->GetDisplayValue(), 1.5);
    craft->SubSkill.clear();
    EXPECT_EQ(craft->GetName(), "Craft");
    EXPECT_EQ(TTrainedSkill(nullptr, nullptr).GetName(), "");
    // The number is the ranks, stepped within -100 to 100.
    craft->SetValue(99.5);
    // One step up from 99.5 ends at the upper limit of 100.
    craft->Increase();
    EXPECT_EQ(craft->Ranks, 100);
    EXPECT_EQ(craft->MinValue, -100);
}

TEST_F(SkillsTest, RanksFromSeveralSourcesAddUp) {
    TSkillList total, other;
    int changes = 0;
    // The expected count of 1 covers the direct Train on this list as well as the merge, so a
    // merge reports once however many entries it brings.
    total.OnChange = [&] { ++changes; };
    Train(total, "Tumble", 2);
    Train(other, "Tumble", 4);
    Train(other, "Tumble", 1, "alchemy");
    Train(other, "Hide", 3, "", true)->Bonus = 1.5; // cross-class ranks arrive halved
    // Plain Tumble becomes 2 + 4 = 6, while Tumble (alchemy) stays an entry of its own because the
    // sub-skill differs.
    total.Merge(other);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(total.Count(), 3);
    EXPECT_EQ(total.Find(Skill("Tumble"), "")->Ranks, 6);
    EXPECT_EQ(total.Find(Skill("Tumble"), "alchemy")->Ranks, 1);
    TTrainedSkill* hide = total.Find(Skill("Hide"), "");
    EXPECT_EQ(hide->Ranks, 1.5);
    // The halved 3 ranks arrive as 1.5 on an entry that is no longer cross-class; keeping the mark
    // would halve them a second time on display. The bonus is taken over unhalved.
    EXPECT_FALSE(hide->CrossClass);
    EXPECT_EQ(hide->Bonus, 1.5);
    total.Merge(TSkillList());
    EXPECT_EQ(changes, 1); // an empty list changes nothing
}

TEST_F(SkillsTest, SynergiesGiveTwoPerSourceWithFiveRanks) {
    Skill("Bluff")->SynergySkills.Add(Skill("Diplomacy"));
    Skill("Sense Motive")->SynergySkills.Add(Skill("Diplomacy"));
    Skill("Tumble")->SynergySkills.Add(Skill("Jump"));
    TSkillList list;
    Train(list, "Bluff", 5);
    Train(list, "Sense Motive", 6);
    Train(list, "Tumble", 4.5);
    // The list is both source and target, so it grows while its own entries supply the synergies.
    list.AddSynergies(list);
    TTrainedSkill* diplomacy = list.Find(Skill("Diplomacy"), "");
    ASSERT_NE(diplomacy, nullptr);
    // Bluff with 5 ranks and Sense Motive with 6 give 2 each. The entry is created for the bonus
    // alone and has no ranks.
    EXPECT_EQ(diplomacy->Bonus, 4);
    EXPECT_EQ(diplomacy->Ranks, 0);
    // Tumble has 4.5 ranks, just under the threshold, so no Jump entry is made at all, not even
    // one with a zero bonus.
    EXPECT_EQ(list.Find(Skill("Jump"), ""), nullptr);
}

TEST_F(SkillsTest, SortByRanksThenName) {
    TSkillList list;
    Train(list, "Spot", 2);
    Train(list, "Hide", 1);
    Train(list, "Bluff", 2);
    Train(list, "Appraise", 3);
    SortByRanks(list);
    std::vector<std::string> names;
    for (auto* s : list)
        names.push_back(s->GetName());
    // Lowest ranks come first; Bluff and Spot both have 2 and are ordered by name.
    EXPECT_EQ(names, (std::vector<std::string>{"Hide", "Bluff", "Spot", "Appraise"}));
}

TEST_F(SkillsTest, SkillRecordHoldsOnlyItsOwnFields) {
    TBaseSkill* craft = Skill("Craft");
    craft->KeyAbility = 3;
    craft->TrainedOnly = true;
    craft->SubSkills = {"alchemy", "weaving"};
    craft->SynergySkills.Add(Skill("Appraise"));
    craft->Abilities.SetStrBase(2); // effects are not stored
    craft->SetDescription("not stored either");
    TDNDStream w;
    craft->SaveToStream(w);
    // The two yes/no fields take one byte each, the armor check penalty before trained only.
    // Sub-skills and synergy skills are each a count followed by texts.
    EXPECT_EQ(ToHex(w.Bytes()),
              ToHex(Hex("03000000 00 01 02000000 07000000616C6368656D79 0700000077656176696E67"
                        "01000000 08000000 4170707261697365")));
    TWorld other;
    TBaseSkill* back = other.FindOrCreateSkill("Craft");
    // This entry must be gone after the load: sub-skills are replaced, not appended to.
    back->SubSkills = {"old"};
    TDNDStream r = TDNDStream::FromBytes(w.Bytes());
    r.Resolver = &other;
    back->LoadFromStream(r);
    EXPECT_EQ(back->KeyAbility, 3);
    EXPECT_TRUE(back->TrainedOnly);
    EXPECT_FALSE(back->ArmorCheckPenalty);
    EXPECT_EQ(back->SubSkills, craft->SubSkills);
    // The synergy skill is stored by name and found in the reading world, so it is that world's
    // object and not the one that was saved.
    EXPECT_EQ(back->SynergySkills[0], other.FindOrCreateSkill("Appraise"));
    EXPECT_EQ(back->Abilities.StrBase(), 0);
    EXPECT_EQ(back->GetDescription(), "");
    ExpectEveryTruncationFails<TBaseSkill>(w.Bytes(), other);
}

TEST_F(SkillsTest, TrainedSkillRecordDoesNotStoreTheBonus) {
    TSkillList list;
    TTrainedSkill* t = Train(list, "Hide", 2.5, "x", true);
    t->Bonus = 4;
    TDNDStream w;
    t->SaveToStream(w);
    const std::string common = Hex("00000000 00000000 0000000000000000 00000000 00000000 FFFFFFFF");
    // After the common part come the ranks as an 8-byte double (2.5), the skill name, the
    // cross-class byte and the sub-skill.
    EXPECT_EQ(ToHex(w.Bytes()), ToHex(common + Hex("0000000000000440") + Str("Hide") + Hex("01") + Str("x")));
    TSkillList back;
    // Putting a count of 1 in front turns the single record into a list record.
    TDNDStream r = TDNDStream::FromBytes(I32(1) + w.Bytes());
    r.Resolver = &world;
    back.LoadFromStream(r);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back[0]->BaseSkill, Skill("Hide"));
    EXPECT_EQ(back[0]->Ranks, 2.5);
    EXPECT_TRUE(back[0]->CrossClass);
    // The bonus of 4 is lost by design, so it has to be worked out again after loading.
    EXPECT_EQ(back[0]->Bonus, 0);
    EXPECT_EQ(back[0]->OwnerList, &back);
}

TEST_F(SkillsTest, DomainListsWithAndWithoutTheMarker) {
    TDomain* war = world.FindOrCreateDomain("War");
    war->Affects->Abilities.SetStrBase(1);
    TDomainList list;
    list.Add(war);
    TDNDStream w;
    list.SaveToStream(w, true);
    TWorld other;
    TDNDStream r = TDNDStream::FromBytes(w.Bytes());
    r.Resolver = &other;
    // Reading an entry can create its domain in this very list, so the loader must not add it a
    // second time.
    other.Domains.LoadFromStream(r, true);
    ASSERT_EQ(other.Domains.Count(), 1); // the campaign's own list is not appended to twice
    EXPECT_EQ(other.Domains[0]->Affects->Abilities.StrBase(), 1);

    // Without the marker the first number is the count and entries carry no Affects record.
    TDNDStream plain;
    plain.WriteInteger(1);
    plain.WriteString("Sun");
    TDomain sun;
    sun.SetName("Sun"); // a record repeats its entry's name
    sun.SetDescription("bright");
    sun.SaveToStream(plain);
    TWorld third;
    TDNDStream r3 = TDNDStream::FromBytes(plain.Bytes());
    r3.Resolver = &third;
    TDomainList loaded;
    // The same call reads both layouts and tells them apart by the first number. Affects then
    // stays at its defaults.
    loaded.LoadFromStream(r3, true);
    EXPECT_TRUE(r3.AtEnd());
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_EQ(loaded[0]->GetDescription(), "bright");
    EXPECT_EQ(loaded[0]->Affects->Abilities.StrBase(), 0);
    TDNDStream absurd = TDNDStream::FromBytes(I32(5000));
    absurd.Resolver = &third;
    EXPECT_THROW(loaded.LoadFromStream(absurd, true), EStreamError);
}

TEST_F(SkillsTest, ClassSkillEntriesNameCampaignSkills) {
    // Both skills must exist beforehand, because the lookup used below finds skills but does not
    // make them.
    Skill("Spot");
    Skill("Listen");
    TOtherPoints points;
    points.Specials = {"SPECIAL|CLASSSKILL|Listen", "DR|magic|5", "SPECIAL|CLASSSKILL|Unknown",
                       "SPECIAL|CLASSSKILL|Spot"};
    TBaseSkillList list;
    // Entries of other kinds are passed over, and a name for which the lookup returns null is
    // dropped. The result follows the order of the entries, Listen before Spot, not the order in
    // which the skills were created.
    points.GetClassSkills(list, [&](const std::string& name) { return world.FindSkill(name); });
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], Skill("Listen"));
    EXPECT_EQ(list[1], Skill("Spot"));
    EXPECT_EQ(world.FindSkill("Unknown"), nullptr); // looked up, never created
}
