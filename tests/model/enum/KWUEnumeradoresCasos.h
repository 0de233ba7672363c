#pragma once
// Helpers for the tables of cases of the enumeration tests: every call is
// shown as text, so one table can hold texts, integers, values and raised
// messages side by side.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/enum/KWUEnumeradoresComum.h"
#include "support/Raises.h"

namespace marvex::testing {

// A value shows as "#<ordinal>", a text in double quotes, an integer as is.
template <class E>
requires std::is_enum_v<E> std::string Mostra(E pValor) {
  return "#" + std::to_string(static_cast<int>(pValor));
}
inline std::string Mostra(const std::string& pTexto) { return "\"" + pTexto + "\""; }
inline std::string Mostra(const char* pTexto) { return Mostra(std::string(pTexto)); }
inline std::string Mostra(Integer pValor) { return std::to_string(pValor); }

// The expected raising of EEnumeradorInvalido with exactly this message.
struct Levanta {
  std::string mensagem;
};
inline std::string Mostra(const Levanta& pLevanta) { return "raises: " + pLevanta.mensagem; }

struct Caso {
  std::string nome;
  std::function<std::string()> chamada;
  std::string esperado;
};

// A case whose call gives `pEsperado`; for a Levanta, whose call raises it,
// shown as expected when Raises accepts the call and as Raises explains it
// when not.
template <class F, class R>
Caso C(std::string pNome, F pChamada, const R& pEsperado) {
  if constexpr (std::is_same_v<R, Levanta>) {
    return {std::move(pNome),
            [pChamada, pEsperado]() -> std::string {
              ::testing::StringMatchResultListener porque;
              const bool levanta = ::testing::ExplainMatchResult(
                  Raises<EEnumeradorInvalido>(pEsperado.mensagem), [&] { pChamada(); }, &porque);
              return levanta ? Mostra(pEsperado) : porque.str();
            },
            Mostra(pEsperado)};
  } else {
    return {std::move(pNome), [pChamada] { return Mostra(pChamada()); }, Mostra(pEsperado)};
  }
}

// A value outside its type, as only a bad cast makes one.
template <class E>
constexpr E Fora(int pOrdinal) {
  return static_cast<E>(pOrdinal);
}

// The (Valor, Descricao) texts of a pick list, in its order.
inline std::vector<std::pair<std::string, std::string>> Pares(const TParListaList& pLista) {
  std::vector<std::pair<std::string, std::string>> pares;
  for (const auto& p : pLista) pares.emplace_back(p->Valor(), p->Descricao());
  return pares;
}

}  // namespace marvex::testing
