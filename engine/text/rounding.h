#pragma once
// Rounding rules the layout and counting code relies on: halves to the even neighbour, and cutting
// toward zero into an int without undefined behaviour on huge or missing values.

namespace engine::text {

// The nearest whole number, a half going to the even one: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0.
double RoundHalfToEven(double value);
float RoundHalfToEven(float value);

// As an int: the rounded or truncated value, saturated at the int range; not-a-number gives 0.
int RoundHalfToEvenToInt(double value);
int TruncateToInt(double value);

}  // namespace engine::text
