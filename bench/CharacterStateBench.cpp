// Undo and redo of a level-20 caster of three classes who knows 100 spells and carries 30 items, in
// a campaign the size of a full rules set: taking the character's state, restoring one, and what
// the states of 500 steps hold in memory.
//   build/<dir>/bench/characterstate_bench
// Targets: TakeState and RestoreState under 2 ms each; 500 states under 20 MB.
#include <malloc.h>

#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/CharacterHistory.h"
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

// 500 actions, each changing the character a little, recorded as the window records them: the heap
// the steps hold once the character and the campaign are built.
void FiveHundredStates(benchmark::State& state) {
    TCaster& caster = Caster();
    for (auto _ : state) {
        std::vector<TCharacterStep> steps;
        steps.reserve(500);
        const size_t heap = mallinfo2().uordblks;
        TActionRecorder recorder(caster.Character);
        for (int i = 0; i < 500; ++i) {
            if (std::optional<TCharacterStep> step = recorder.Begin("Edit money")) steps.push_back(*step);
            caster.Character.Money.Silver = i;
        }
        if (std::optional<TCharacterStep> step = recorder.Finish()) steps.push_back(*step);
        const size_t held = mallinfo2().uordblks - heap;
        state.counters["steps"] = static_cast<double>(steps.size());
        state.counters["held_MB"] = static_cast<double>(held) / (1024 * 1024);
        benchmark::DoNotOptimize(steps);
    }
}
BENCHMARK(FiveHundredStates)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
