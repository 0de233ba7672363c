#pragma once
// Small rules shared by the configuration records: when a setting counts as
// filled, the wall-clock arithmetic of their time windows, and the property
// row of an enumeration.

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresNomes.h"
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

// The local date-time as a count of milliseconds on one straight line, or
// nothing when it is no date of the calendar (before 01/01/0001, after
// 31/12/9999, infinite or not a number): a window from such a date is no
// window. Before 30/12/1899 the day count is negative while the time of day
// stays a positive fraction, so the two parts are added, not scaled together.
inline std::optional<Int64> MilissegundosLocais(TDateTime pValor) {
  // 01/01/0001 is day -693593, its hours running down to -693593.999...;
  // 31/12/9999 is day 2958465.
  constexpr double kAntesDoPrimeiroDia = -693594.0;
  constexpr double kAposOUltimoDia = 2958466.0;
  if (!(pValor.Value > kAntesDoPrimeiroDia && pValor.Value < kAposOUltimoDia)) return std::nullopt;
  constexpr double kMsPorDia = 86400000.0;
  const double dias = std::trunc(pValor.Value);
  return static_cast<Int64>(dias) * 86400000 +
         std::llround(std::fabs(pValor.Value - dias) * kMsPorDia);
}

constexpr Int64 kMsPorMinuto = 60 * 1000;
constexpr Int64 kMsPorHora = 60 * kMsPorMinuto;

// The row of an enumeration held in the public data member `Membro` of T: it
// publishes the value's identifier ("ecSemCriptografia").
template <class T, auto Membro>
constexpr TPropriedade<T> Enumeracao(const char* pNome) {
  return {pNome,
          [](const T& o) -> TValorPropriedade { return std::string(NomeEnumerador(o.*Membro)); }};
}

}  // namespace marvex::cfg
