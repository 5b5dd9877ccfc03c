#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/CharacterHistory.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Random.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"
#include "support/Campaign.h"
#include "support/FullCampaign.h"
#include "support/TestSupport.h"

using namespace testcampaign;

namespace {
// How many objects each list of the campaign holds, with the feats every class offers.
std::vector<int32_t> Counts(const TWorld& w) {
    std::vector<int32_t> counts{w.Races.Count(),   w.Classes.Count(),   w.Skills.Count(),
                                w.Feats.Count(),   w.Languages.Count(), w.Spells.Count(),
                                w.Domains.Count(), w.Weapons.Count(),   w.Items.Count()};
    for (const TBaseClass* cls : w.Classes)
        counts.push_back(cls->SelectableFeats.Count());
    return counts;
}

// A small campaign with one object of each kind a character names, less the one `missing` names.
void BuildSmall(TWorld& w, const std::string& missing = "") {
    TWeapon* longbow = missing != "weapon" ? w.FindOrCreateWeapon("Longbow") : nullptr;
    if (missing != "race" && longbow) AddRace(w, "Elf")->AutomaticWeapons.Add(longbow);
    if (missing == "weapon") AddRace(w, "Elf");
    if (missing != "class")
        SetSpellsPerDay(*AddClass(w, "Wizard", 4, Bab::Half, GoodWill, 2), FullCasterSpells);
    if (missing != "skill") w.FindOrCreateSkill("Spellcraft");
    if (missing != "feat") w.FindOrCreateFeat("Dodge");
    if (missing != "spell") w.FindOrCreateSpell("Fireball");
    if (missing != "language") w.FindOrCreateLanguage("Draconic");
}

void BuildMialee(TWorld& w, TCharacter& c) {
    c.Reset();
    c.SetName("Mialee");
    c.SetRace(w.FindRace("Elf"));
    TTrainedClass* wizard = c.AddClass(w.FindClass("Wizard"));
    wizard->SetLevel(3);
    (new TTrainedSkill(w.FindSkill("Spellcraft"), &wizard->TrainedSkills))->Ranks = 6;
    (new TTrainedSpell(w.FindSpell("Fireball"), &wizard->KnownSpells))->SpellLevel = 3;
    new TTrainedFeat(w.FindFeat("Dodge"), &c.Feats);
    c.BaseValues.AutomaticLanguages.Add(w.FindLanguage("Draconic"));
    c.Recalculate();
}
} // namespace

// The state of a big character comes back byte for byte into a character holding something else,
// as read and after its totals are rebuilt; the campaign gains nothing and none is loaded, though
// the state names another campaign file.
TEST(CharacterStateTest, ALevel20CasterComesBackByteForByteAndTheCampaignGainsNothing) {
    TWorld world;
    fullcampaign::BuildCampaign(world);
    world.FileName = "benchmark.vw3";
    TCharacter caster(world);
    fullcampaign::BuildCaster(world, caster);
    caster.CampaignFile = "elsewhere.vw3";
    caster.Recalculate();
    int spells = 0;
    for (const TTrainedClass* trained : caster.Classes)
        spells += trained->KnownSpells.Count();
    ASSERT_EQ(caster.CharacterLevel(), 20);
    ASSERT_EQ(spells, 100);
    ASSERT_EQ(caster.Inventory.Count() - 1 + caster.CombatKits[0].Count() + caster.CombatKits[1].Count() +
                  caster.EquippedGear.Count(),
              30); // besides the unarmed strike
    const TCharacterState state = TCharacterState::Take(caster);
    const std::vector<int32_t> counts = Counts(world);

    TCharacter other(world);
    fullcampaign::BuildCharacter(world, other);
    other.CampaignFile = "mine.vw3";
    int changes = 0;
    other.OnChange = [&] { ++changes; };
    state.RestoreInto(other);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(other.CampaignFile, "mine.vw3");
    other.CampaignFile = caster.CampaignFile;
    EXPECT_TRUE(other.FileBytes() == state.Bytes());
    other.Recalculate();
    EXPECT_TRUE(other.FileBytes() == state.Bytes());
    EXPECT_EQ(Counts(world), counts);
    EXPECT_EQ(world.FileName, "benchmark.vw3");
    EXPECT_EQ(other.Classes[1]->KnownSpells[0]->BaseSpell, caster.Classes[1]->KnownSpells[0]->BaseSpell);
}

// A state taken after another holds only the stretch that differs and still gives every byte back;
// an unchanged character gives the state before; a state far from the one before is held whole.
TEST(CharacterStateTest, AStateHoldsWhatDiffersFromTheOneBefore) {
    TWorld world;
    fullcampaign::BuildCampaign(world);
    TCharacter c(world);
    fullcampaign::BuildCaster(world, c);
    c.Recalculate();
    const TCharacterState whole = TCharacterState::Take(c);
    EXPECT_EQ(whole.HeldBytes(), c.FileBytes().size());
    EXPECT_TRUE(TCharacterState::Take(c, whole).SharesBytesWith(whole));

    std::vector<std::pair<TCharacterState, std::string>> states;
    TCharacterState previous = whole;
    for (int i = 0; i < 40; ++i) { // deeper than a chain of stretches goes
        if (i % 2)
            c.Money.Silver = i;
        else
            c.SetName("Ilyra " + std::to_string(i));
        previous = TCharacterState::Take(c, previous);
        states.emplace_back(previous, c.FileBytes());
    }
    size_t held = 0;
    for (const auto& [state, bytes] : states) {
        EXPECT_TRUE(state.Bytes() == bytes);
        held += state.HeldBytes();
    }
    EXPECT_LT(held, 3 * whole.HeldBytes());

    TCharacter other(world);
    fullcampaign::BuildCharacter(world, other);
    const TCharacterState far = TCharacterState::Take(other, previous);
    EXPECT_EQ(far.HeldBytes(), other.FileBytes().size());
    far.RestoreInto(c);
    EXPECT_TRUE(c.FileBytes() == other.FileBytes());
}

// A state read against a campaign that lacks one of its names is an error naming it: the character
// and the campaign stay exactly as they were.
TEST(CharacterStateTest, ANameTheCampaignLacksIsRefusedAndChangesNothing) {
    TWorld rich;
    BuildSmall(rich);
    TCharacter mialee(rich);
    BuildMialee(rich, mialee);
    const TCharacterState state = TCharacterState::Take(mialee);

    for (const char* kind : {"race", "weapon", "class", "skill", "feat", "spell", "language"}) {
        TWorld poor;
        BuildSmall(poor, kind);
        TCharacter open(poor);
        open.SetName("Open one");
        open.Recalculate();
        const std::string before = open.FileBytes();
        const std::vector<int32_t> counts = Counts(poor);
        EXPECT_THROW_CONTAINING(state.RestoreInto(open), EStreamError,
                                std::string("the campaign has no ") + kind + " named");
        EXPECT_TRUE(open.FileBytes() == before) << kind;
        EXPECT_EQ(Counts(poor), counts) << kind;
    }

    TCharacter open(rich);
    EXPECT_THROW_CONTAINING(TCharacterState().RestoreInto(open), EStreamError, "not a character file");
}

// A level-1 character that bought nothing rolls its money at every refresh, except while a restored
// state is refreshed.
TEST(CharacterStateTest, KeepMoneyHoldsTheStartingGold) {
    TWorld world;
    BuildSmall(world);
    world.FindClass("Wizard")->GoldDice = 3;
    world.FindClass("Wizard")->GoldDieSize = 4;
    world.FindClass("Wizard")->GoldMultiplier = 10;
    TCharacter c(world);
    BuildMialee(world, c);
    c.Classes[0]->SetLevel(1);
    c.Money.Clear();
    c.Money.Gold = 7; // no roll gives it
    Random::Seed(3);
    c.KeepMoney = true;
    c.Recalculate();
    EXPECT_EQ(c.Money.Gold, 7);
    c.KeepMoney = false;
    c.Recalculate();
    EXPECT_NE(c.Money.Gold, 7);
}

namespace {
struct ActionRecorderTest : testing::Test {
    TWorld world;
    TCharacter c{world};
    TActionRecorder recorder{c};
    void SetUp() override {
        BuildSmall(world);
        BuildMialee(world, c);
    }
    std::string Bytes() { return c.FileBytes(); }
};
} // namespace

// Each action's step holds the character before and after it; an action that changed nothing makes
// none; where one step ends the next begins on the same bytes, held once.
TEST_F(ActionRecorderTest, StepsHoldTheCharacterAroundEachActionThatChangedIt) {
    const std::string start = Bytes();
    EXPECT_FALSE(recorder.Begin("Choose gender Female"));
    c.Gender = 1;
    const std::string female = Bytes();
    std::optional<TCharacterStep> gender = recorder.Begin("Learn Dodge"); // refused: nothing changes
    ASSERT_TRUE(gender);
    EXPECT_EQ(gender->Name, "Choose gender Female");
    EXPECT_TRUE(gender->Before.Bytes() == start);
    EXPECT_TRUE(gender->After.Bytes() == female);
    EXPECT_FALSE(recorder.Begin("Edit money"));
    c.Money.Gold = 40;
    std::optional<TCharacterStep> money = recorder.Finish();
    ASSERT_TRUE(money);
    EXPECT_EQ(money->Name, "Edit money");
    EXPECT_TRUE(money->Before.SharesBytesWith(gender->After));
    EXPECT_TRUE(money->After.Bytes() == Bytes());
    EXPECT_FALSE(recorder.IsOpen());
    EXPECT_FALSE(recorder.Finish());

    // Forgotten: the character was restored meanwhile.
    recorder.Begin("Forget Dodge");
    delete c.Feats[0];
    recorder.Reset(money->Before);
    EXPECT_FALSE(recorder.Finish());
}

// Typing into one field is one step until the focus leaves it; another field, or another action,
// ends it too.
TEST_F(ActionRecorderTest, TypingIntoOneFieldIsOneStepUntilTheFocusLeaves) {
    const int history = 0, goals = 0;
    const std::string start = Bytes();
    recorder.Begin("Edit history", &history);
    c.History = "B";
    EXPECT_FALSE(recorder.Begin("Edit history", &history));
    c.History = "Bo";
    EXPECT_FALSE(recorder.Begin("Edit history", &history));
    c.History = "Bor";
    const std::string typed = Bytes();
    recorder.EndTyping();
    std::optional<TCharacterStep> step = recorder.Begin("Edit history", &history);
    ASSERT_TRUE(step);
    EXPECT_TRUE(step->Before.Bytes() == start);
    EXPECT_TRUE(step->After.Bytes() == typed);

    c.History = "Born";
    step = recorder.Begin("Edit goals", &goals);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->Name, "Edit history");
    c.Goals = "Fame";
    step = recorder.Begin("Edit history", &history);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->Name, "Edit goals");
}
