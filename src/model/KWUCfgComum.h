#pragma once
// Small rules shared by the configuration records: when a setting counts as
// filled, and the wall-clock arithmetic of their time windows.

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex::cfg {

// True when every text is not blank (something besides codes 0 to 32 in it).
inline bool TodosPreenchidos(std::initializer_list<std::string_view> pTextos) {
  for (std::string_view texto : pTextos)
    if (platform::Trim(texto).empty()) return false;
  return true;
}

// The local date-time as a count of milliseconds on one straight line. Before
// 30/12/1899 the day count is negative while the time of day stays a positive
// fraction, so the two parts are added, not scaled together.
inline Int64 MilissegundosLocais(TDateTime pValor) {
  constexpr double kMsPorDia = 86400000.0;
  const double dias = std::trunc(pValor.Value);
  return static_cast<Int64>(dias) * 86400000 +
         std::llround(std::fabs(pValor.Value - dias) * kMsPorDia);
}

constexpr Int64 kMsPorMinuto = 60 * 1000;
constexpr Int64 kMsPorHora = 60 * kMsPorMinuto;

}  // namespace marvex::cfg
