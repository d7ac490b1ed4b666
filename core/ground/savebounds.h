#pragma once

#include "platform/data/archive.h"

// How far the numbers of a save may go. Each reaches well beyond anything play reaches, and stops short
// of where the sums, wages, percentages and scores the game makes of it would leave the int range.
namespace savebounds {

using platform::Bounds;

// Money, counts and anything else with no bounds of its own: a few hundred of them still add up.
inline constexpr Bounds kPlain{-10'000'000, 10'000'000};
inline constexpr Bounds kCount{0, 10'000'000};
inline constexpr Bounds kId{0, 10'000'000};  // Items, stories, events; each new one takes the next.
// A standing of 0 or less ends the run, which a loaded run must still be able to do.
inline constexpr Bounds kStanding{-1'000'000, 1'000'000};
inline constexpr Bounds kDay{0, 10'000};
inline constexpr Bounds kLevel{0, 10'000};
// Multiplied with money, so kept to what a percentage can mean.
inline constexpr Bounds kPercent{-100, 100};
// Stats are scored by multiplying them with small factors.
inline constexpr Bounds kStat{-100'000, 100'000};
inline constexpr Bounds kFactor{-1'000, 1'000};
inline constexpr Bounds kFood{-1'000'000, 1'000'000};  // Times a price factor.
inline constexpr Bounds kDoorStage{0, 6};              // The golden door's stages.

}  // namespace savebounds
