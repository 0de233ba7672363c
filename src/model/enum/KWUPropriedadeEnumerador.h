#pragma once
// The property-table row of an enumeration: the property publishes its
// value's identifier ("TEnumTipoParceiro_Fisica"), as the platform's type
// information gives an enumeration's text form.

#include <string>

#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresNomes.h"

namespace marvex {

template <class T>
struct TPropriedadeEnumerador {
  // A property held in the public enumeration member `Membro` of T.
  template <auto Membro>
  static constexpr TPropriedade<T> Campo(const char* pNome) {
    return {pNome,
            [](const T& o) -> TValorPropriedade { return std::string(NomeEnumerador(o.*Membro)); }};
  }
};

}  // namespace marvex
