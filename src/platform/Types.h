#pragma once
// The family's scalar types.

#include <cstdint>

namespace marvex {

using Integer = int32_t;
using Cardinal = uint32_t;
using Int64 = int64_t;
using Byte = uint8_t;

}  // namespace marvex
