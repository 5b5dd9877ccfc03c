// Tests of the ability score methods: dice, the fixed array, point-buy costs and budgets.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/AbilityRolls.h"
#include "model/Random.h"

namespace {

TEST(AbilityRolls, PointBuyCostsAndBudgets) {
    const std::pair<int32_t, int32_t> costs[] = {{3, 0},  {8, 0},   {9, 1},   {12, 4},  {14, 6},
                                                 {15, 8}, {16, 10}, {17, 13}, {18, 16}, {19, 99}};
    for (auto [score, cost] : costs)
        EXPECT_EQ(PointBuyCost(score), cost) << "score " << score;
    const int32_t budgets[RollMethodCount] = {0, 0, 0, 0, 0, 15, 22, 25, 28, 32, 0};
    for (int32_t method = 0; method < RollMethodCount; ++method) {
        EXPECT_EQ(PointBuyBudget(method), budgets[method]) << "method " << method;
        EXPECT_EQ(IsPointBuy(method), budgets[method] > 0) << "method " << method;
        EXPECT_NE(std::string(RollMethodName(method)), "");
    }
    EXPECT_EQ(std::string(RollMethodName(FixedArrayMethod)), "Default Array: Fixed List");
    EXPECT_EQ(PointBuyBudget(RollMethodCount), 0);
}

// Each method's values: dice within 3 to 18, varying from roll to roll; the array as it is; none
// for point buy. Only the two "fixed" dice methods write their values in order.
TEST(AbilityRolls, ValuesByMethod) {
    Random::Seed(11);
    for (int32_t method = 0; method < RollMethodCount; ++method) {
        SCOPED_TRACE(RollMethodName(method));
        const TAbilityValues first = RollAbilityValues(method);
        EXPECT_EQ(WritesRollsInOrder(method), method == 1 || method == 3);
        if (IsPointBuy(method)) {
            EXPECT_EQ(first, TAbilityValues{});
        } else if (method == FixedArrayMethod) {
            EXPECT_EQ(first, (TAbilityValues{15, 14, 13, 12, 10, 8}));
        } else {
            bool differs = false;
            for (int roll = 0; roll < 20; ++roll) {
                const TAbilityValues values = RollAbilityValues(method);
                EXPECT_TRUE(
                    std::all_of(values.begin(), values.end(), [](int32_t v) { return v >= 3 && v <= 18; }));
                differs = differs || values != first;
            }
            EXPECT_TRUE(differs);
        }
    }
}

} // namespace
