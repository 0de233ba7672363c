#pragma once
// Date-time texts under the family's regional settings (Brazil): dates are
// day/month/year with "/", times hours:minutes:seconds with ":", month and
// day names in Portuguese. Nothing here depends on the process locale.
// Safe to call from several threads at once: the day and month names are
// constant tables and nothing else is kept (today's year comes from the clock
// in force).

#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace marvex::platform {

// `value` written by a format text, letters in any case:
//   d dd (day), ddd dddd (short/long day name), m mm (month; minutes right
//   after an hour), mmm mmmm (short/long month name), yy yyyy (year),
//   h hh (hour), n nn (minute), s ss (second), z zzz (millisecond),
//   "/" and ":" (the separators), '...' or "..." (literal text).
// Every other character is copied as it stands.
std::string FormatDateTime(std::string_view format, TDateTime value);

// Reads a regional date-time text: a date "d/m/y" with an optional time
// "h:n[:s[.z]]" after it, or a time alone; blanks around are allowed. A year
// of one or two digits is placed in the hundred years that begin fifty years
// before today's; a date "d/m" is in today's year. False when the text is no
// such date-time.
[[nodiscard]] bool TryStrToDateTime(std::string_view text, TDateTime& result);

}  // namespace marvex::platform
