#include "platform/Currency.h"

#include <cmath>
#include <string>

#include "platform/Exception.h"

namespace marvex {

Currency Currency::FromDouble(double value) {
  // The product is taken in extended precision and rounded to nearest-even,
  // as the platform's floating-point unit does when it stores a currency:
  // 12.34567 becomes 12.3457 and 0.1 becomes exactly 0.1000.
  const long double scaled = std::nearbyintl(static_cast<long double>(value) * 10000.0L);
  constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
  if (!(scaled >= -kLimit && scaled < kLimit))
    throw EConvertError(std::to_string(value) + " is not a valid currency value");
  return Currency(static_cast<int64_t>(scaled));
}

}  // namespace marvex
