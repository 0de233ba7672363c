#pragma once
// The identifier of an enumeration value as text, exactly as the value is
// declared ("tpNFe", "TEnumCodigoEmpresa_MARVEX"): the form in which records
// publish a property of an enumeration type.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresNomesTabelas.h"

namespace marvex {

// An enumeration type of this unit, whose values' identifiers are known.
template <class E>
concept EnumeradorComNome = requires {
  enumeracao::Nomes<E>::kLinhas;
};

// The identifier of `pValor`, or "" for a value outside its type (only a bad
// cast makes one).
template <EnumeradorComNome E>
constexpr std::string_view NomeEnumerador(E pValor) {
  static_assert(enumeracao::ConfereNomes<E>());
  const auto& linhas = enumeracao::Nomes<E>::kLinhas;
  const uint8_t o = enumeracao::Ord(pValor);
  if (o < std::size(linhas) && linhas[o].valor == pValor) return linhas[o].nome;
  // Only a type with assigned ordinals gets here; its rows ascend.
  auto it = std::lower_bound(std::begin(linhas), std::end(linhas), o,
                             [](const auto& l, uint8_t x) { return enumeracao::Ord(l.valor) < x; });
  return (it != std::end(linhas) && it->valor == pValor) ? it->nome : std::string_view{};
}

}  // namespace marvex
