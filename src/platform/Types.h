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

// `pSegundos` in milliseconds, held at the largest (or smallest) Integer when
// the count does not fit one, rather than wrapping round to the other sign.
constexpr Integer SegundosEmMilissegundos(Int64 pSegundos) {
  constexpr Int64 kMaior = std::numeric_limits<Integer>::max();
  constexpr Int64 kMenor = std::numeric_limits<Integer>::min();
  if (pSegundos > kMaior / 1000) return static_cast<Integer>(kMaior);
  if (pSegundos < kMenor / 1000) return static_cast<Integer>(kMenor);
  return static_cast<Integer>(pSegundos * 1000);
}

}  // namespace marvex
