#pragma once
// The family's scalar types, and the one rule for turning a count of seconds
// into the Integer milliseconds that waits and time-outs take.
// Types and a constexpr function without state: safe on any thread.

#include <cstdint>
#include <limits>

namespace marvex {

using Integer = int32_t;
using Cardinal = uint32_t;
using Int64 = int64_t;
using Byte = uint8_t;

// `seconds` in milliseconds, held at the largest (or smallest) Integer when
// the count does not fit one, rather than wrapping round to the other sign.
constexpr Integer SecondsToMilliseconds(Int64 seconds) {
  constexpr Int64 kHighest = std::numeric_limits<Integer>::max();
  constexpr Int64 kLowest = std::numeric_limits<Integer>::min();
  if (seconds > kHighest / 1000) return static_cast<Integer>(kHighest);
  if (seconds < kLowest / 1000) return static_cast<Integer>(kLowest);
  return static_cast<Integer>(seconds * 1000);
}

}  // namespace marvex
