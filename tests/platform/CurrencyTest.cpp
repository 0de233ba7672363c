/*
 * Checks that Currency::FromDouble keeps a double as a count of ten-thousandths, rounding half to
 * even, and that values beyond the int64 range, NaN and infinity raise EConvertError naming the
 * value.
 */
#include "platform/Currency.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/Exception.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using testing::Raises;

TEST(Currency, RoundsToTheNearestFourthDecimal) {
  // Each case pairs a double with its expected scaled count; 0.03125 becomes 312.5 ten-thousandths
  // and rounds to the even 312, while 0.09375 gives 937.5 and rounds up to 938.
  const struct {
    double valor;
    int64_t escalado;
  } casos[] = {{12.34567, 123457},
               {-12.34567, -123457},
               {0.1, 1000},
               {12.5, 125000},
               {0.00004, 0},
               {0.00006, 1},
               {-0.00006, -1},
               {0.03125, 312},  // a true tie: even
               {0.09375, 938},
               {922337203685477.0, 9223372036854770000},
               // the last values inside the range
               {922337203685477.5, 9223372036854775000},
               {-922337203685477.5, -9223372036854775000}};
  for (const auto& caso : casos)
    EXPECT_EQ(Currency::FromDouble(caso.valor).Scaled(), caso.escalado) << caso.valor;
  EXPECT_DOUBLE_EQ(Currency::FromScaled(125000).ToDouble(), 12.5);
  EXPECT_TRUE(Currency().IsZero());
  EXPECT_LT(Currency::FromScaled(-1), Currency());
}

TEST(Currency, ValuesOutsideTheRangeAreRefused) {
  // 922337203685477.625 scales to about 9.22337203685477625e18, past the int64 maximum of
  // 9223372036854775807, while 922337203685477.5 in the test above still fits.
  const std::pair<double, const char*> casos[] = {
      {922337203685477.625, "922337203685477.625000"},
      {-922337203685477.625, "-922337203685477.625000"},
      {1e15, "1000000000000000.000000"},
      {-1e15, "-1000000000000000.000000"},
      {std::nan(""), "nan"},
      {std::numeric_limits<double>::infinity(), "inf"},
  };
  for (const auto& [valor, texto] : casos)
    EXPECT_THAT([valor] { Currency::FromDouble(valor); },
                Raises<EConvertError>(std::string(texto) + " is not a valid currency value"));
}

}  // namespace
}  // namespace marvex
