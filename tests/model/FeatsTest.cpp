/*
 * Checks feats held in character, class and campaign lists: how they are named, how requirements
 * search them, how a list keeps a number beside each feat, and how records are written and read
 * back. Feats are created by name through the world, so asking for a name again gives the same
 * object and pointers can be compared. Trained feats wrap such a base feat and add a parameter.
 * The record test writes from one world and reads into another, which acts as the resolver for
 * names.
 */
#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "support/TestSupport.h"

namespace {
struct FeatsTest : testing::Test {
    TWorld world;
    TCharacter character{world};
    HintCollector hint;
    TBaseFeat* Feat(const std::string& name) { return world.FindOrCreateFeat(name); }
    // The constructor enters the new feat in the list it is given, so there is no separate Add and
    // the returned pointer is for inspection or further setup.
    TTrainedFeat* Take(TFeatList& list, const std::string& feat, const std::string& parameter = "") {
        auto* t = new TTrainedFeat(Feat(feat), &list);
        t->Parameter = parameter;
        return t;
    }
};
} // namespace

TEST_F(FeatsTest, TrainedFeatNames) {
    TFeatList list;
    EXPECT_EQ(Take(list, "Weapon Focus", "dagger")->GetName(), "Weapon Focus (dagger)");
    EXPECT_EQ(Take(list, "Weapon Focus")->GetName(), "Weapon Focus");
    EXPECT_EQ(TTrainedFeat(nullptr, nullptr).GetName(), "");
}

TEST_F(FeatsTest, ARequiredFeatIsFoundByNameAndParameter) {
    TBaseFeat* specialization = Feat("Weapon Specialization");
    specialization->OtherPoints.AddSpecial("REQUIREMENT|FEAT|Weapon Focus");
    specialization->OtherPoints.AddSpecial("REQUIREMENT|PARAMETER|dagger");
    Take(character.Feats, "Weapon Focus", "longsword");
    // The longsword focus has the right name but the wrong parameter, so the check fails and the
    // hint names the exact missing feat.
    EXPECT_FALSE(specialization->MeetsRequirements(character));
    EXPECT_EQ(hint.Text(), "Weapon Focus (dagger)");
    TTrainedClass* fighter = character.AddClass(world.FindOrCreateClass("Fighter"));
    // Bonus feats of a class are searched as well as the character's own list, so the dagger focus
    // satisfies the requirement here.
    Take(fighter->BonusFeats, "Weapon Focus", "dagger");
    EXPECT_TRUE(specialization->MeetsRequirements(character));

    // Without a parameter any Weapon Focus counts, also an automatic one of the totals.
    TBaseFeat* any = Feat("Any Focus");
    any->OtherPoints.AddSpecial("REQUIREMENT|FEAT|Weapon Focus");
    character.Classes.Clear();
    EXPECT_TRUE(any->MeetsRequirements(character)); // the longsword focus
    character.Feats.Clear();
    EXPECT_FALSE(any->MeetsRequirements(character));
    EXPECT_EQ(hint.Text(), "Weapon Focus");
    character.AutomaticFeats.AddFeat(Feat("Weapon Focus"));
    EXPECT_TRUE(any->MeetsRequirements(character));
    EXPECT_FALSE(specialization->MeetsRequirements(character)); // automatic feats carry no parameter
}

TEST_F(FeatsTest, FeatListNumbersTravelWithTheirFeats) {
    TBaseFeatList a, b;
    a.AddFeat(Feat("Toughness"));
    a.SetEntryValue(a.AddFeat(Feat("Dodge")), 0);
    b.SetEntryValue(b.AddFeat(Feat("Dodge")), 3);
    // Dodge is in both lists, so merging leaves two entries, and Dodge at index 1 now carries 3.
    a.AddAll(b);
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(a.GetEntryValue(1), 3);
    a.SetEntryValue(0, 8);
    // Before sorting the pairs are Toughness 8, Dodge 3; afterwards Dodge 3, Toughness 8. Moving
    // feats without their numbers would fail here.
    a.SortByName();
    EXPECT_EQ(a[0], Feat("Dodge"));
    EXPECT_EQ(a.GetEntryValue(0), 3);
    EXPECT_EQ(a.GetEntryValue(1), 8);
    EXPECT_EQ(a.RemoveFeat(Feat("Dodge")), Feat("Dodge"));
    EXPECT_EQ(a.RemoveFeat(Feat("Dodge")), nullptr);
    EXPECT_EQ(a.GetEntryValue(0), 8);
    EXPECT_EQ(a.AddUnique(Feat("Toughness")), 0);
}

TEST_F(FeatsTest, FeatRecordsRoundTripAndTheCampaignListIsNotFilledTwice) {
    TBaseFeat* focus = Feat("Weapon Focus");
    focus->Parameters = {"dagger", "club"};
    focus->Options = TBaseFeat::MultipleSameParameter | TBaseFeat::ClassMartialWeapons;
    focus->ParameterSource = "Weapon Proficiency";
    TBaseFeatList list;
    list.SetEntryValue(list.AddFeat(focus), 4);
    list.AddFeat(focus); // a duplicate stays a duplicate
    TDNDStream w;
    list.SaveToStream(w, true);

    TWorld other;
    TDNDStream r = TDNDStream::FromBytes(w.Bytes());
    r.Resolver = &other;
    // The target list belongs to the resolver itself, so the feat must enter it once although the
    // stream holds two records.
    other.Feats.LoadFromStream(r, true);
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(other.Feats.Count(), 1);
    TBaseFeat* back = other.Feats[0];
    EXPECT_EQ(back->Parameters, focus->Parameters);
    EXPECT_EQ(back->Options, focus->Options);
    EXPECT_EQ(back->ParameterSource, "Weapon Proficiency");

    TBaseFeatList names;
    TDNDStream r2 = TDNDStream::FromBytes(w.Bytes());
    r2.Resolver = &other;
    names.LoadFromStream(r2, true);
    // A list outside the campaign keeps both records, each with its own number.
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names.GetEntryValue(0), 4);

    TFeatList trained;
    TTrainedFeat* t = Take(trained, "Weapon Focus", "dagger");
    t->LevelTag = 2;
    TDNDStream tw;
    t->SaveToStream(tw);
    const std::string common = Hex("00000000 00000000 0000000000000000 00000000 00000000 FFFFFFFF");
    // After the common part come LevelTag, the parameter and, last, the base feat's name.
    EXPECT_EQ(ToHex(tw.Bytes()), ToHex(common + I32(2) + Str("dagger") + Str("Weapon Focus")));
    ExpectEveryTruncationFails(w.Bytes(), [&](TDNDStream& s) {
        s.Resolver = &other;
        TBaseFeatList l;
        l.LoadFromStream(s, true);
    });
}
