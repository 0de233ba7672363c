#include "platform/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/Clock.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

constexpr double kMsPerDay = 86400000.0;

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

constexpr void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

constexpr long long kEpochOffset = DaysFromCivil(1899, 12, 30);  // days 1970 -> 1899

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

bool TryEncodeDateTime(const DateTimeParts& p, TDateTime& result) {
  if (p.Year < 1 || p.Year > 9999 || p.Month < 1 || p.Month > 12 || p.Day < 1 ||
      p.Day > DaysInMonth(p.Year, p.Month))
    return false;
  if (p.Hour < 0 || p.Hour > 23 || p.Minute < 0 || p.Minute > 59 || p.Second < 0 || p.Second > 59 ||
      p.Millisecond < 0 || p.Millisecond > 999)
    return false;
  const double days = static_cast<double>(DaysFromCivil(p.Year, p.Month, p.Day) - kEpochOffset);
  const double time =
      (((p.Hour * 60.0 + p.Minute) * 60.0 + p.Second) * 1000.0 + p.Millisecond) / kMsPerDay;
  // Before 30/12/1899 the platform keeps the time as a positive fraction
  // beside a negative day count.
  result = TDateTime(days < 0 ? days - time : days + time);
  return true;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
  TDateTime result;
  if (!TryEncodeDateTime({year, month, day, hour, minute, second, millisecond}, result))
    throw EConvertError("Invalid argument to date encode");
  return result;
}

DateTimeParts DecodeDateTime(TDateTime value) {
  const double days = std::trunc(value.Value);
  long long ms = std::llround(std::fabs(value.Value - days) * kMsPerDay);
  long long dayCount = static_cast<long long>(days);
  if (ms >= 86400000) {  // rounding reached the next day
    ms -= 86400000;
    dayCount += value.Value < 0 ? -1 : 1;
  }
  DateTimeParts p;
  CivilFromDays(dayCount + kEpochOffset, p.Year, p.Month, p.Day);
  p.Hour = static_cast<int>(ms / 3600000);
  p.Minute = static_cast<int>(ms / 60000 % 60);
  p.Second = static_cast<int>(ms / 1000 % 60);
  p.Millisecond = static_cast<int>(ms % 1000);
  return p;
}

TDateTime LocalDateTime(std::chrono::system_clock::time_point moment) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(moment.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, std::min(local.tm_sec, 59),
                        static_cast<int>(ms - static_cast<long long>(seconds) * 1000));
}

std::chrono::system_clock::time_point ToTimePoint(TDateTime localValue) {
  const DateTimeParts p = DecodeDateTime(localValue);
  std::tm local{};
  local.tm_year = p.Year - 1900;
  local.tm_mon = p.Month - 1;
  local.tm_mday = p.Day;
  local.tm_hour = p.Hour;
  local.tm_min = p.Minute;
  local.tm_sec = p.Second;
  local.tm_isdst = -1;
  const std::time_t seconds = mktime(&local);
  return std::chrono::system_clock::from_time_t(seconds) + std::chrono::milliseconds(p.Millisecond);
}

DateTimeParts UtcDateTimeParts(std::chrono::system_clock::time_point moment) {
  using namespace std::chrono;
  const auto ms = floor<milliseconds>(moment.time_since_epoch());
  const auto day = floor<days>(ms);
  const long long inDay = (ms - day).count();
  DateTimeParts p;
  CivilFromDays(day.count(), p.Year, p.Month, p.Day);
  p.Hour = static_cast<int>(inDay / 3600000);
  p.Minute = static_cast<int>(inDay / 60000 % 60);
  p.Second = static_cast<int>(inDay / 1000 % 60);
  p.Millisecond = static_cast<int>(inDay % 1000);
  return p;
}

TDateTime Now() { return LocalDateTime(platform::CurrentClock().Now()); }

std::string FormatRegionalDateTime(TDateTime value) {
  const DateTimeParts p = DecodeDateTime(value);
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", p.Day, p.Month, p.Year, p.Hour,
                p.Minute, p.Second);
  return text;
}

}  // namespace marvex
