#pragma once
// The identifier of an enumeration value as text, exactly as the value is
// declared ("tpNFe", "TEnumCodigoEmpresa_MARVEX"): the form in which records
// publish a property of an enumeration type.
//
// The identifiers are kept by hand, beside the declarations, one names header
// per theme: KWUEnumeradoresNomes<Theme>Tabelas.h holds a Nomes<E> list per
// type of KWUEnumeradores<Theme>.h, one MARVEX_NOME row per value in the
// declaration's order, each list followed by MARVEX_CONFERE_NOMES(type);, so
// that a list out of the declaration's order or one that lacks a declared value
// fails to build at that line, naming the type (the errors after it name the
// entry); a type without a list fails at its table's check. A list is checked
// again wherever it is read (every conversion of the engine,
// KWUEnumeradoresEngine.h, and NomeEnumerador). The theme's tables header
// includes its names header; any other unit that reads the names of a type
// includes the names header of the type's theme, so that a change to one
// theme's names rebuilds only the units that read them.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "model/enum/KWUEnumeradoresEngine.h"

// A row of a names list whose text is the identifier itself, so that the two
// cannot differ.
#define MARVEX_NOME(v) \
  NomeValor<E> { E::v, #v }

namespace marvex {

// The identifier of `pValor`, or "" for a value outside its type (only a bad
// cast makes one). Fails to build, naming the header to include, where the
// names list of E is not in sight.
template <class E>
requires std::is_enum_v<E>
constexpr std::string_view NomeEnumerador(E pValor) {
  static_assert(enumeracao::ConfereNomes<E>());
  if constexpr (enumeracao::TemNomes<E>) {
    const auto& linhas = enumeracao::Nomes<E>::kLinhas;
    const uint8_t o = enumeracao::Ord(pValor);
    if (o < std::size(linhas) && linhas[o].valor == pValor) return linhas[o].nome;
    // Only a type with assigned ordinals gets here; its rows ascend.
    auto it =
        std::lower_bound(std::begin(linhas), std::end(linhas), o,
                         [](const auto& l, uint8_t x) { return enumeracao::Ord(l.valor) < x; });
    return (it != std::end(linhas) && it->valor == pValor) ? it->nome : std::string_view{};
  } else {
    return {};
  }
}

}  // namespace marvex
