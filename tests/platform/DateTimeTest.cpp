#include "platform/DateTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include "platform/Exception.h"
#include "support/FakeClock.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"

namespace marvex {
namespace {

using testing::Raises;

TEST(DateTime, DayCountMatchesThePlatform) {
  EXPECT_EQ(EncodeDateTime(1899, 12, 30).Value, 0.0);
  EXPECT_EQ(EncodeDateTime(1900, 1, 1).Value, 2.0);
  EXPECT_EQ(EncodeDateTime(2024, 3, 1).Value, 45352.0);
  EXPECT_DOUBLE_EQ(EncodeDateTime(2024, 3, 1, 12).Value, 45352.5);
  EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 29, 6).Value, -1.25);
  EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 30, 18).Value, 0.75);  // day 0 counts forward
}

// The first and last days the platform knows, leap days of every kind and
// the first days of the calendar's 4-, 100- and 400-year cycles.
TEST(DateTime, DayCountsAcrossTheCalendar) {
  const struct {
    int ano, mes, dia;
    double valor;
  } casos[] = {
      {1, 1, 1, -693593},      {1, 2, 28, -693535},    {1, 3, 1, -693534},    {100, 3, 1, -657375},
      {1600, 2, 29, -109512},  {1600, 3, 1, -109511},  {1899, 12, 31, 1},     {1900, 2, 28, 60},
      {1900, 3, 1, 61},        {2000, 2, 29, 36585},   {2000, 3, 1, 36586},   {2004, 2, 29, 38046},
      {2004, 3, 1, 38047},     {2024, 1, 31, 45322},   {2024, 2, 29, 45351},  {2100, 2, 28, 73109},
      {2100, 3, 1, 73110},     {2399, 12, 31, 182622}, {2400, 2, 29, 182682}, {2400, 3, 1, 182683},
      {9999, 12, 31, 2958465},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.dia) + "/" + std::to_string(caso.mes) + "/" +
                 std::to_string(caso.ano));
    EXPECT_EQ(EncodeDateTime(caso.ano, caso.mes, caso.dia).Value, caso.valor);
    const DateTimeParts p{caso.ano, caso.mes, caso.dia, 13, 47, 21, 654};
    EXPECT_EQ(DecodeDateTime(EncodeDateTime(p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second,
                                            p.Millisecond)),
              p);
  }
}

// Every day the platform knows decodes to the parts that encode it again,
// one day after the other.
TEST(DateTime, EveryDayFromYear1To9999DecodesToItsOwnParts) {
  DateTimeParts anterior{0, 12, 31};
  for (double dia = -693593; dia <= 2958465; ++dia) {
    const DateTimeParts p = DecodeDateTime(TDateTime(dia));
    TDateTime volta;
    ASSERT_TRUE(TryEncodeDateTime(p, volta)) << dia;
    ASSERT_EQ(volta.Value, dia);
    ASSERT_TRUE(p.Day == anterior.Day + 1 || (p.Day == 1 && (p.Month == anterior.Month % 12 + 1)))
        << dia;
    anterior = p;
  }
}

// Each month's last day, the next one refused, and the day after it the
// first of the next month, in common and leap years.
TEST(DateTime, EveryMonthEndsWhereTheCalendarSays) {
  const int comum[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (const int ano : {1900, 2000, 2023, 2024, 2100}) {
    const bool bissexto = ano == 2000 || ano == 2024;
    for (int mes = 1; mes <= 12; ++mes) {
      const int ultimo = mes == 2 && bissexto ? 29 : comum[mes - 1];
      SCOPED_TRACE(std::to_string(mes) + "/" + std::to_string(ano));
      TDateTime valor;
      EXPECT_TRUE(TryEncodeDateTime({ano, mes, ultimo}, valor));
      EXPECT_EQ(DecodeDateTime(valor), (DateTimeParts{ano, mes, ultimo}));
      EXPECT_FALSE(TryEncodeDateTime({ano, mes, ultimo + 1}, valor));
      const TDateTime primeiro =
          mes == 12 ? EncodeDateTime(ano + 1, 1, 1) : EncodeDateTime(ano, mes + 1, 1);
      EXPECT_EQ(DecodeDateTime(TDateTime(primeiro.Value - 1)), (DateTimeParts{ano, mes, ultimo}));
      EXPECT_EQ(DecodeDateTime(primeiro).Day, 1);
    }
  }
}

// Each part on both sides of its range.
TEST(DateTime, EachPartIsCheckedAtBothEndsOfItsRange) {
  const struct {
    DateTimeParts partes;
    bool valida;
  } casos[] = {
      {{1, 1, 1}, true},
      {{0, 12, 31}, false},
      {{9999, 12, 31, 23, 59, 59, 999}, true},
      {{10000, 1, 1}, false},
      {{2024, 0, 10}, false},
      {{2024, 13, 10}, false},
      {{2024, 0, 1}, false},
      {{2024, 13, 1}, false},
      {{2024, 3, 0}, false},
      {{2024, 3, 1, -1}, false},
      {{2024, 3, 1, 0, -1}, false},
      {{2024, 3, 1, 0, 0, -1}, false},
      {{2024, 3, 1, 0, 0, 0, -1}, false},
      {{2024, 3, 1, 24}, false},
      {{2024, 3, 1, 23, 60}, false},
      {{2024, 3, 1, 23, 59, 60}, false},
      {{2024, 3, 1, 23, 59, 59, 1000}, false},
  };
  for (const auto& caso : casos) {
    const DateTimeParts& p = caso.partes;
    TDateTime valor(-7);
    EXPECT_EQ(TryEncodeDateTime(p, valor), caso.valida)
        << p.Year << "-" << p.Month << "-" << p.Day << " " << p.Hour << ":" << p.Minute << ":"
        << p.Second << "." << p.Millisecond;
    if (caso.valida) {
      EXPECT_EQ(DecodeDateTime(valor), p);
    }
  }
}

// A time that rounds to a whole day is the midnight that follows.
TEST(DateTime, ATimeRoundedToAWholeDayIsTheNextMidnight) {
  EXPECT_EQ(DecodeDateTime(TDateTime(45351.9999999999)), (DateTimeParts{2024, 3, 1}));
  EXPECT_EQ(DecodeDateTime(TDateTime(45351.99999999)),
            (DateTimeParts{2024, 2, 29, 23, 59, 59, 999}));
}

TEST(DateTime, DecodeInvertsEncode) {
  const DateTimeParts p{2026, 12, 11, 14, 5, 9, 123};
  TDateTime value;
  ASSERT_TRUE(TryEncodeDateTime(p, value));
  EXPECT_EQ(DecodeDateTime(value), p);
  EXPECT_EQ(DecodeDateTime(EncodeDateTime(1899, 12, 29, 6)), (DateTimeParts{1899, 12, 29, 6}));
}

TEST(DateTime, InvalidPartsRaise) {
  EXPECT_THAT([] { EncodeDateTime(2023, 2, 29); },
              Raises<EConvertError>("Invalid argument to date encode"));
  EXPECT_THAT([] { EncodeDateTime(0, 0, 0); },
              Raises<EConvertError>("Invalid argument to date encode"));
  EXPECT_THAT([] { EncodeDateTime(2024, 1, 1, 24); },
              Raises<EConvertError>("Invalid argument to date encode"));
  EXPECT_NO_THROW(EncodeDateTime(2024, 2, 29, 23, 59, 59, 999));
}

TEST(DateTime, FormatsInTheBrazilianFormWhateverTheLocale) {
  EXPECT_EQ(FormatRegionalDateTime(EncodeDateTime(2026, 1, 2, 3, 4, 5)), "02/01/2026 03:04:05");
}

TEST(DateTime, UtcPartsOfAMoment) {
  using std::chrono::milliseconds;
  struct Case {
    long long sinceEpochMs;
    DateTimeParts utc;
  };
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 0}},
      {3600000, {1970, 1, 1, 1, 0, 0, 0}},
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

// Local time in a zone with summer time, both ways, before 1970 too.
TEST(DateTime, LocalTimeFollowsTheZoneAndItsSummerTime) {
  using std::chrono::milliseconds;
  const struct {
    long long sinceEpochMs;
    DateTimeParts local;
  } casos[] = {
      {1719828000250, {2024, 7, 1, 12, 0, 0, 250}},
      {1705314659999, {2024, 1, 15, 11, 30, 59, 999}},
      {-1, {1970, 1, 1, 0, 59, 59, 999}},
      {-86400000, {1969, 12, 31, 1, 0, 0, 0}},
  };
  {
    const testing::ScopedEnv zona("TZ", "Europe/Berlin");
    ::tzset();
    for (const auto& caso : casos) {
      const std::chrono::system_clock::time_point momento{milliseconds(caso.sinceEpochMs)};
      const TDateTime local = LocalDateTime(momento);
      EXPECT_EQ(DecodeDateTime(local), caso.local) << caso.sinceEpochMs;
      EXPECT_EQ(ToTimePoint(local), momento) << caso.sinceEpochMs;
    }
  }
  ::tzset();
}

TEST(DateTime, NowComesFromThePlatformClock) {
  testing::FakeClock clock(EncodeDateTime(2026, 12, 11, 14, 5, 9));
  EXPECT_EQ(FormatRegionalDateTime(Now()), "11/12/2026 14:05:09");
  clock.Advance(std::chrono::hours(10));
  EXPECT_EQ(FormatRegionalDateTime(Now()), "12/12/2026 00:05:09");
}

}  // namespace
}  // namespace marvex
