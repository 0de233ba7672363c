#include "platform/DateTimeFormat.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

namespace marvex::platform {
namespace {

constexpr std::array<const char*, 12> kShortMonths = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                      "jul", "ago", "set", "out", "nov", "dez"};
constexpr std::array<const char*, 12> kLongMonths = {
    "janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
    "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
// Sunday first.
constexpr std::array<const char*, 7> kShortDays = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
constexpr std::array<const char*, 7> kLongDays = {"domingo",      "segunda-feira", "terça-feira",
                                                  "quarta-feira", "quinta-feira",  "sexta-feira",
                                                  "sábado"};

std::string Digits(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

// 0 for Sunday; day 0 (30/12/1899) was a Saturday.
int WeekDay(const DateTimeParts& p) {
  const long long days = static_cast<long long>(EncodeDateTime(p.Year, p.Month, p.Day).Value);
  return static_cast<int>(((days + 6) % 7 + 7) % 7);
}

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime value) {
  const DateTimeParts p = DecodeDateTime(value);
  std::string out;
  bool afterHour = false;  // "m" right after an hour means minutes
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '\'' || c == '"') {
      const size_t end = format.find(c, i + 1);
      const size_t stop = end == std::string_view::npos ? format.size() : end;
      out.append(format.substr(i + 1, stop - i - 1));
      i = stop == format.size() ? stop : stop + 1;
      continue;
    }
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t count = 1;
    while (i + count < format.size() &&
           std::tolower(static_cast<unsigned char>(format[i + count])) == letter &&
           std::string_view("dmyhnsz").find(letter) != std::string_view::npos)
      ++count;
    i += count;
    const int n = static_cast<int>(count);
    switch (letter) {
      case 'd':
        if (n <= 2)
          out += Digits(p.Day, n);
        else
          out += (n == 3 ? kShortDays : kLongDays)[WeekDay(p)];
        break;
      case 'm':
        if (afterHour && n <= 2)
          out += Digits(p.Minute, n);
        else if (n <= 2)
          out += Digits(p.Month, n);
        else
          out += (n == 3 ? kShortMonths : kLongMonths)[p.Month - 1];
        break;
      case 'y': out += n <= 2 ? Digits(p.Year % 100, 2) : Digits(p.Year, 4); break;
      case 'h': out += Digits(p.Hour, n >= 2 ? 2 : 1); break;
      case 'n': out += Digits(p.Minute, n >= 2 ? 2 : 1); break;
      case 's': out += Digits(p.Second, n >= 2 ? 2 : 1); break;
      case 'z': out += Digits(p.Millisecond, n >= 3 ? 3 : 1); break;
      default: out.append(count, c); break;
    }
    if (letter == 'h')
      afterHour = true;
    else if (std::isalpha(static_cast<unsigned char>(letter)))
      afterHour = false;
  }
  return out;
}

namespace {

// A small scanner over the text; every reader leaves the position unchanged
// when it fails.
struct Scanner {
  std::string_view text;
  size_t pos = 0;

  void SkipBlanks() {
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) <= ' ') ++pos;
  }
  bool Number(int& value, int& digits) {
    size_t end = pos;
    long long v = 0;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) &&
           end - pos < 9)
      v = v * 10 + (text[end++] - '0');
    if (end == pos || (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))))
      return false;
    digits = static_cast<int>(end - pos);
    value = static_cast<int>(v);
    pos = end;
    return true;
  }
  bool Char(char c) {
    if (pos < text.size() && text[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  }
  bool AtEnd() const { return pos == text.size(); }
};

int ExpandYear(int year, int currentYear) {
  const int pivot = currentYear - 50;
  year += pivot / 100 * 100;
  if (year < pivot) year += 100;
  return year;
}

bool ScanDate(Scanner& s, DateTimeParts& p) {
  const size_t start = s.pos;
  std::vector<std::pair<int, int>> parts;  // value, digit count
  int value = 0, digits = 0;
  while (parts.size() < 3 && s.Number(value, digits)) {
    parts.emplace_back(value, digits);
    if (parts.size() < 3 && !s.Char('/')) break;
  }
  if (parts.size() < 2 || (parts.size() == 2 && s.pos > 0 && s.text[s.pos - 1] == '/')) {
    s.pos = start;
    return false;
  }
  const int currentYear = DecodeDateTime(Now()).Year;
  p.Day = parts[0].first;
  p.Month = parts[1].first;
  if (parts.size() == 3)
    p.Year = parts[2].second <= 2 ? ExpandYear(parts[2].first, currentYear) : parts[2].first;
  else
    p.Year = currentYear;
  return true;
}

bool ScanTime(Scanner& s, DateTimeParts& p) {
  const size_t start = s.pos;
  int digits = 0;
  if (!s.Number(p.Hour, digits) || !s.Char(':') || !s.Number(p.Minute, digits)) {
    s.pos = start;
    return false;
  }
  const bool complete = !s.Char(':') || (s.Number(p.Second, digits) &&
                                         (!s.Char('.') || s.Number(p.Millisecond, digits)));
  if (!complete) s.pos = start;
  return complete;
}

}  // namespace

bool TryStrToDateTime(std::string_view text, TDateTime& result) {
  Scanner s{text};
  s.SkipBlanks();
  DateTimeParts p{1899, 12, 30};
  const bool hasDate = ScanDate(s, p);
  s.SkipBlanks();
  const bool hasTime = ScanTime(s, p);
  s.SkipBlanks();
  if ((!hasDate && !hasTime) || !s.AtEnd()) return false;
  return TryEncodeDateTime(p, result);
}

}  // namespace marvex::platform
