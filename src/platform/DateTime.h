#pragma once
// TDateTime: the platform's date-time value, a day count since 30/12/1899 held
// as a double (the fraction is the time of day); 0 means "no date".
// Safe to call from several threads at once: the local-time conversions use the
// system's reentrant calls (localtime_r; mktime guards the time-zone data
// itself), and Now reads the clock in force (platform/Clock.h).

#include <chrono>
#include <compare>
#include <string>

namespace marvex {

struct TDateTime {
  double Value = 0.0;

  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double value) : Value(value) {}
  constexpr bool IsZero() const { return Value == 0.0; }
  friend constexpr auto operator<=>(const TDateTime&, const TDateTime&) = default;
};

struct DateTimeParts {
  int Year = 0, Month = 0, Day = 0;
  int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
  friend bool operator==(const DateTimeParts&, const DateTimeParts&) = default;
};

// The date-time of the parts; parts that form no valid date and time raise
// EConvertError.
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millisecond = 0);
// True and the value when the parts form a valid date and time.
[[nodiscard]] bool TryEncodeDateTime(const DateTimeParts& parts, TDateTime& result);
DateTimeParts DecodeDateTime(TDateTime value);

// Conversions between a moment and the local date-time of this machine.
TDateTime LocalDateTime(std::chrono::system_clock::time_point moment);
std::chrono::system_clock::time_point ToTimePoint(TDateTime localValue);
// The calendar parts of a moment in UTC, whatever the machine's time zone.
DateTimeParts UtcDateTimeParts(std::chrono::system_clock::time_point moment);

// The current local date-time, read from the platform clock.
TDateTime Now();

// "dd/mm/yyyy hh:nn:ss": the family's regional form, whatever the process locale.
std::string FormatRegionalDateTime(TDateTime value);

}  // namespace marvex
