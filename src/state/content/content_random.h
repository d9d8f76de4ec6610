#pragma once

#include <functional>

namespace Content::Random {

/// The uniform draw the content's random look-ups use: a float in [0, 1]. The game hands in its own
/// seeded generator; until then a fixed-seed one serves.
void SetSource(std::function<float()> uniform01);
float Value01();
/// A whole number from 0 up to, but not including, `bound`; 0 when `bound` is 0 or less.
int Below(int bound);

}  // namespace Content::Random
