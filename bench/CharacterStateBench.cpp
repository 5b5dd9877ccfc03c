// Undo and redo of a level-20 caster of three classes who knows 100 spells and carries 30 items, in
// a campaign the size of a full rules set: taking the character's state, restoring one, and what
// the states of 500 steps hold in memory.
//   build/<dir>/bench/characterstate_bench
// Targets: TakeState and RestoreState under 2 ms each; 500 states under 20 MB (held_MB).
#include <malloc.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/CharacterHistory.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "support/FullCampaign.h"

namespace {
struct TCaster {
    TWorld World;
    TCharacter Character{World};
    TCaster() {
        fullcampaign::BuildCampaign(World);
        fullcampaign::BuildCaster(World, Character);
        Character.Recalculate();
    }
};

TCaster& Caster() {
    static TCaster caster;
    return caster;
}

void TakeState(benchmark::State& state) {
    TCharacter& character = Caster().Character;
    for (auto _ : state)
        benchmark::DoNotOptimize(TCharacterState::Take(character));
    state.counters["state_kB"] = static_cast<double>(TCharacterState::Take(character).Bytes().size()) / 1024;
}
BENCHMARK(TakeState)->Unit(benchmark::kMillisecond);

// As the window takes it: held against the state before, the deepest one that is not whole.
void TakeStateAfterAnother(benchmark::State& state) {
    TCharacter& character = Caster().Character;
    TCharacterState previous = TCharacterState::Take(character);
    for (int i = 0; i < 31; ++i) {
        character.Money.Silver = i;
        previous = TCharacterState::Take(character, previous);
    }
    character.Money.Silver = 99;
    for (auto _ : state)
        benchmark::DoNotOptimize(TCharacterState::Take(character, previous));
    state.counters["held_B"] = static_cast<double>(TCharacterState::Take(character, previous).HeldBytes());
}
BENCHMARK(TakeStateAfterAnother)->Unit(benchmark::kMillisecond);

// Into a character that holds another state, as an undo finds it.
void RestoreState(benchmark::State& state) {
    TCaster& caster = Caster();
    const TCharacterState before = TCharacterState::Take(caster.Character);
    caster.Character.Money.Gold += 1;
    const TCharacterState after = TCharacterState::Take(caster.Character);
    bool back = true;
    for (auto _ : state) {
        (back ? before : after).RestoreInto(caster.Character);
        back = !back;
    }
    before.RestoreInto(caster.Character);
}
BENCHMARK(RestoreState)->Unit(benchmark::kMillisecond);

// 500 actions of several kinds (money, a skill rank, a spell learnt or forgotten, the name, a feat),
// recorded as the window records them: the heap the steps hold once the character and the campaign
// are built.
void FiveHundredStates(benchmark::State& state) {
    TCaster& caster = Caster();
    TWorld& world = caster.World;
    TCharacter& character = caster.Character;
    const TCharacterState start = TCharacterState::Take(character);
    for (auto _ : state) {
        std::vector<TCharacterStep> steps;
        steps.reserve(500);
        const size_t heap = mallinfo2().uordblks;
        TActionRecorder recorder(character);
        for (int i = 0; i < 500; ++i) {
            if (std::optional<TCharacterStep> step = recorder.Begin("Action")) steps.push_back(*step);
            TTrainedClass* first = character.Classes[0];
            switch (i % 5) {
            case 0:
                character.Money.Silver = i;
                break;
            case 1:
                first->TrainedSkills[i % 6]->Ranks = i % 13;
                break;
            case 2:
                if (i % 2)
                    new TTrainedSpell(world.Spells[i % world.Spells.Count()], &first->KnownSpells);
                else
                    delete first->KnownSpells[i % 40];
                break;
            case 3:
                character.SetName("Ilyra " + std::to_string(i));
                break;
            default:
                if (i % 2)
                    new TTrainedFeat(world.Feats[i % world.Feats.Count()], &character.Feats);
                else
                    delete character.Feats[character.Feats.Count() - 1];
            }
        }
        if (std::optional<TCharacterStep> step = recorder.Finish()) steps.push_back(*step);
        const size_t held = mallinfo2().uordblks - heap;
        size_t own = 0;
        for (const TCharacterStep& step : steps)
            own += step.After.HeldBytes();
        state.counters["steps"] = static_cast<double>(steps.size());
        state.counters["held_MB"] = static_cast<double>(held) / (1024 * 1024);
        state.counters["states_MB"] =
            static_cast<double>(own + steps.front().Before.HeldBytes()) / (1024 * 1024);
        benchmark::DoNotOptimize(steps);
        state.PauseTiming();
        steps.clear();
        start.RestoreInto(character);
        state.ResumeTiming();
    }
}
BENCHMARK(FiveHundredStates)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
