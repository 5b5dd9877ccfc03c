// Derived statistics: saves, armour class, attacks, hit points, speed, loads, unarmed damage.
#include <algorithm>

#include "engine/Character.h"
#include "model/Arithmetic.h"
#include "model/Classes.h"
#include "model/Races.h"

namespace {
// Unarmed damage of a monk-like class: {dice, die} by size index and level bracket 0-3 .. 16-20.
constexpr int32_t MonkUnarmed[9][5][2] = {
    {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}},      {{1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}},
    {{1, 3}, {1, 4}, {1, 6}, {1, 8}, {1, 10}},     {{1, 4}, {1, 6}, {1, 8}, {1, 10}, {2, 6}},
    {{1, 6}, {1, 8}, {1, 10}, {1, 12}, {1, 20}},   {{1, 8}, {1, 10}, {1, 12}, {2, 8}, {2, 10}},
    {{1, 10}, {1, 12}, {2, 8}, {2, 10}, {2, 12}},  {{1, 12}, {2, 8}, {2, 10}, {2, 12}, {4, 8}},
    {{2, 8}, {2, 10}, {2, 12}, {4, 8}, {4, 10}},
};

const TTrainedClass* FirstMonkUnarmedClass(const TClassList& classes) {
    for (const TTrainedClass* cls : classes)
        if (cls->BaseClass && cls->BaseClass->MonkUnarmedDamage > 0) return cls;
    return nullptr;
}

const int32_t* MonkUnarmedCell(const TTrainedClass& monk, int32_t size) {
    int32_t level = std::clamp(monk.Level, 0, 20);
    return MonkUnarmed[std::clamp(size, 0, 8)][std::min(level / 4, 4)];
}
} // namespace

int32_t TCharacter::RaceSize() const { return Race ? Race->Size : 0; }

int32_t TCharacter::UnarmedDiceCount() const {
    if (const TTrainedClass* monk = FirstMonkUnarmedClass(Classes)) return MonkUnarmedCell(*monk, RaceSize())[0];
    return 1;
}

int32_t TCharacter::UnarmedDieSize() const {
    if (const TTrainedClass* monk = FirstMonkUnarmedClass(Classes)) return MonkUnarmedCell(*monk, RaceSize())[1];
    return Race && Race->Size < 4 ? 2 : 3;
}

void TCharacter::ApplyIterativeAttacks() {
    if (Classes.Count() < 2) return;
    const int32_t first = OtherPoints.GetToHit(0);
    if (first < 6) return;
    for (int32_t i = 1; i <= 3; ++i) {
        int32_t iterative = std::max(first - 5 * i, 0);
        if (iterative > 0 && iterative > OtherPoints.GetToHit(i)) OtherPoints.SetToHit(i, iterative);
    }
}
