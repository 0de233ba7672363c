#pragma once
// Currency: the family's money value, a fixed-point number with four decimal
// places held as a signed 64-bit integer scaled by 10,000.
// A plain value with no shared state: one object may be read from several
// threads at once, and each thread may change its own, as with an int64_t.

#include <compare>
#include <cstdint>

namespace marvex {

class Currency {
 public:
  constexpr Currency() = default;

  // The value whose scaled integer is `scaled` (12.5 is FromScaled(125000)).
  static constexpr Currency FromScaled(int64_t scaled) { return Currency(scaled); }
  // The nearest currency value of `value` (a tie goes to the even last
  // place). A value outside the currency range, or not a number, raises
  // EConvertError.
  static Currency FromDouble(double value);

  constexpr int64_t Scaled() const { return scaled_; }
  double ToDouble() const { return static_cast<double>(scaled_) / 10000.0; }
  constexpr bool IsZero() const { return scaled_ == 0; }

  friend constexpr auto operator<=>(const Currency&, const Currency&) = default;

 private:
  constexpr explicit Currency(int64_t scaled) : scaled_(scaled) {}
  int64_t scaled_ = 0;
};

}  // namespace marvex
