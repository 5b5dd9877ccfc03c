#pragma once

#include <array>
#include <cstdint>

// The eleven ways of making the six base ability scores: five dice methods, five point-buy
// budgets and a fixed array. A method is its position in this list (the character's RollMethod).

constexpr int32_t RollMethodCount = 11;
// The fixed array, dealt again whenever the method is applied.
constexpr int32_t FixedArrayMethod = 10;
constexpr int32_t AbilityScoreCount = 6;
using TAbilityValues = std::array<int32_t, AbilityScoreCount>;

// The method's entry in the method list ("Default: 4D6 drop lowest").
const char* RollMethodName(int32_t method);
bool IsPointBuy(int32_t method);
// The dice methods whose six values are written straight into the scores, Strength first; the
// other dice methods and the fixed array let the user assign them, highest first.
bool WritesRollsInOrder(int32_t method);
// The point-buy budget (15, 22, 25, 28 or 32); 0 for a method that is not point buy.
int32_t PointBuyBudget(int32_t method);
// The point-buy cost of one base score: 0 up to 8, 99 above 18.
int32_t PointBuyCost(int32_t score);

// Six values, in the order made, by the method's dice (the fixed array for the fixed-array
// method); none (all 0) for point buy.
TAbilityValues RollAbilityValues(int32_t method);
