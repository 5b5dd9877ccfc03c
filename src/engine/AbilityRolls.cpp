/*
 * Maps a roll method number to its label, its point-buy figures and its six ability values.
 * RollAbilityValues returns the fixed array directly for that method and otherwise calls RollValue
 * once per score, so point-buy and unknown methods come out as six zeros. The method number
 * doubles as an index into the label table, and into the budget table once the first point-buy
 * number is subtracted, so the enum and both tables must keep the same order.
 */
#include "engine/AbilityRolls.h"

#include "model/BonusRecords.h"
#include "model/Random.h"

namespace {
enum : int32_t {
    Method4d6 = 0,
    MethodOrganic = 1,
    Method3d6 = 2,
    MethodAverageFixed = 3,
    Method5d6 = 4,
    MethodFirstPointBuy = 5,
    MethodLastPointBuy = 9,
};

const char* const Methods[RollMethodCount] = {
    "Default: 4D6 drop lowest",
    "Organic Characters: 4D6 drop lowest, fixed",
    "Customized Average Characters: 3D6",
    "Random Average Characters: 3D6 fixed",
    "High-Powered Characters: 5D6, drop two",
    "Point Buy: 15 points (Low-powered)",
    "Point Buy: 22 points (Challenging)",
    "Point Buy: 25 points (Normal)",
    "Point Buy: 28 points (Tougher)",
    "Point Buy: 32 points (High-Powered)",
    "Default Array: Fixed List",
};
constexpr int32_t Budgets[] = {15, 22, 25, 28, 32};
constexpr TAbilityValues FixedArray = {15, 14, 13, 12, 10, 8};

// The closing 3 adds one per die: draws of 0, 2 and 5 make 10.
int32_t Roll3d6() { return Random::Below(6) + Random::Below(6) + Random::Below(6) + 3; }

int32_t RollValue(int32_t method) {
    switch (method) {
    case Method4d6:
    case MethodOrganic:
        return Roll4d6DropLowest();
    case Method3d6:
    case MethodAverageFixed:
        return Roll3d6();
    case Method5d6:
        return Roll5d6DropTwoLowest();
    default:
        return 0;
    }
}
} // namespace

const char* RollMethodName(int32_t method) {
    return method >= 0 && method < RollMethodCount ? Methods[method] : "";
}

bool IsPointBuy(int32_t method) { return method >= MethodFirstPointBuy && method <= MethodLastPointBuy; }

bool WritesRollsInOrder(int32_t method) { return method == MethodOrganic || method == MethodAverageFixed; }

int32_t PointBuyBudget(int32_t method) {
    // The range test keeps the index inside Budgets: method 7 reads entry 2, which is 25.
    return IsPointBuy(method) ? Budgets[method - MethodFirstPointBuy] : 0;
}

int32_t PointBuyCost(int32_t score) {
    // Each entry is the whole cost from 8, not the price of one step: 15 costs 8 and 16 costs 10,
    // so that last step costs 2.
    static constexpr int32_t Costs[] = {1, 2, 3, 4, 5, 6, 8, 10, 13, 16}; // 9 .. 18
    if (score <= 8) return 0;
    if (score > 18) return 99;
    return Costs[score - 9];
}

TAbilityValues RollAbilityValues(int32_t method) {
    if (method == FixedArrayMethod) return FixedArray;
    TAbilityValues values{};
    for (int32_t& value : values)
        value = RollValue(method);
    return values;
}
