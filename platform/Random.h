// The pseudo-random generator of the line of the day.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// Seeds the generator from the clock, or from the seed that a test fixed.
void SeedRandomFromClock();

// A uniform integer in [0, bound); 0 for a bound of 0 or below.
int RandomBelow(int bound);

// Tests fix the seed that SeedRandomFromClock uses; nullopt returns to the clock.
void SetRandomSeedForTesting(std::optional<std::uint32_t> seed);

} // namespace platform
