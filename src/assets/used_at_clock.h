#pragma once
// The clock of the UsedAt stamps on cached assets and bundle records: Common::GetTimestamp's whole seconds,
// read cheaply enough for every cache hit.

#include <cstdint>

namespace GF::Resource::Bundle {

// Whole seconds since 1970, rounded as Common::GetTimestamp rounds.
std::int64_t UsedAtNow();

// The stamp for a reading of the coarse wall clock, which lags the precise one by at most a scheduler
// tick (10 ms even at 100 Hz). Rounded to whole seconds the two agree except just below a half second,
// where the precise clock may already round up: there `precise` decides.
std::int64_t UsedAtFromCoarse(std::int64_t seconds, long nanoseconds, std::int64_t (*precise)());

}  // namespace GF::Resource::Bundle
