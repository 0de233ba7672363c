#include "platform/DateTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "support/FakeClock.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using testing::Raises;

TEST(DateTime, DayCountMatchesThePlatform) {
  EXPECT_EQ(EncodeDateTime(1899, 12, 30).Value, 0.0);
  EXPECT_EQ(EncodeDateTime(1900, 1, 1).Value, 2.0);
  EXPECT_EQ(EncodeDateTime(2024, 3, 1).Value, 45352.0);
  EXPECT_DOUBLE_EQ(EncodeDateTime(2024, 3, 1, 12).Value, 45352.5);
  EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 29, 6).Value, -1.25);
}

TEST(DateTime, DecodeInvertsEncode) {
  const DateTimeParts p{2026, 12, 11, 14, 5, 9, 123};
  TDateTime value;
  ASSERT_TRUE(TryEncodeDateTime(p, value));
  EXPECT_EQ(DecodeDateTime(value), p);
  EXPECT_EQ(DecodeDateTime(EncodeDateTime(1899, 12, 29, 6)), (DateTimeParts{1899, 12, 29, 6}));
}

TEST(DateTime, InvalidPartsRaise) {
  EXPECT_THAT([] { EncodeDateTime(2023, 2, 29); }, Raises<EConvertError>());
  EXPECT_THAT([] { EncodeDateTime(0, 0, 0); }, Raises<EConvertError>());
  EXPECT_THAT([] { EncodeDateTime(2024, 1, 1, 24); }, Raises<EConvertError>());
  EXPECT_NO_THROW(EncodeDateTime(2024, 2, 29, 23, 59, 59, 999));
}

TEST(DateTime, FormatsInTheBrazilianFormWhateverTheLocale) {
  EXPECT_EQ(FormatDataHora(EncodeDateTime(2026, 1, 2, 3, 4, 5)), "02/01/2026 03:04:05");
}

TEST(DateTime, UtcPartsOfAMoment) {
  using std::chrono::milliseconds;
  struct Case {
    long long sinceEpochMs;
    DateTimeParts utc;
  };
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 0}},
      {-1, {1969, 12, 31, 23, 59, 59, 999}},
      {1709316000123, {2024, 3, 1, 18, 0, 0, 123}},
      {951782400000, {2000, 2, 29, 0, 0, 0, 0}},
      {7258118399999, {2199, 12, 31, 23, 59, 59, 999}},
      {-2208988800001, {1899, 12, 31, 23, 59, 59, 999}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UtcDateTimeParts(std::chrono::system_clock::time_point(milliseconds(c.sinceEpochMs))),
              c.utc)
        << c.sinceEpochMs;
}

TEST(DateTime, NowComesFromThePlatformClock) {
  testing::FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
  EXPECT_EQ(FormatDataHora(Now()), "11/12/2026 14:05:09");
  clock.Advance(std::chrono::hours(10));
  EXPECT_EQ(FormatDataHora(Now()), "12/12/2026 00:05:09");
}

}  // namespace
}  // namespace marvex
