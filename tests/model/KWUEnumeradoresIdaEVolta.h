#pragma once
// The round trip of every value of a type through the public functions it
// has: its description and codes are those of its table row, and its own text
// and integer codes read back as the value. A theme's test lists its types
// with their functions and runs one parameterised test over all the values.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/KWUEnumeradoresComum.h"
#include "model/KWUEnumeradoresEngine.h"

namespace marvex::testing {

// One value of one type, named "<type>_<ordinal>", with its checks.
struct ValorEnum {
  std::string nome;
  std::function<void()> verifica;
};

// The public functions of type `T`; null where the type has none.
template <const auto& T>
struct FuncoesEnum {
  using E = enumeracao::EnumDe<T>;
  std::string (*descricao)(E) = nullptr;
  std::string (*toStr)(E) = nullptr;
  E (*fromStr)(const std::string&) = nullptr;
  Integer (*toInt)(E) = nullptr;
  E (*fromInt)(Integer) = nullptr;
};

// (type name, ordinal) of the values whose own code does not read back.
using SemIdaEVolta = std::set<std::pair<std::string, int>>;

// Appends one checked value per row of `T`.
template <const auto& T>
void AcrescentaValores(std::vector<ValorEnum>& pValores, FuncoesEnum<T> f,
                       const SemIdaEVolta& pSemIdaEVolta = {}) {
  using namespace enumeracao;
  for (const auto& linha : T.linhas) {
    const int ordinal = Ord(linha.valor);
    const bool idaEVolta = !pSemIdaEVolta.contains({std::string(T.nome), ordinal});
    pValores.push_back({std::string(T.nome) + "_" + std::to_string(ordinal), [=] {
                          const auto v = linha.valor;
                          if (f.descricao) {
                            if (linha.marcas & kDescricaoLevanta)
                              EXPECT_THROW(f.descricao(v), EEnumeradorInvalido);
                            else
                              EXPECT_EQ(f.descricao(v), linha.descricao);
                          }
                          if (f.toStr) {
                            if (linha.marcas & kCodigoLevanta) {
                              EXPECT_THROW(f.toStr(v), EEnumeradorInvalido);
                            } else {
                              EXPECT_EQ(f.toStr(v), linha.codigo);
                              if (f.fromStr && idaEVolta) {
                                EXPECT_EQ(f.fromStr(f.toStr(v)), v);
                              }
                            }
                          } else if (f.fromStr && idaEVolta) {
                            EXPECT_EQ(f.fromStr(std::string(linha.codigo)), v);
                          }
                          if (f.toInt) {
                            EXPECT_EQ(f.toInt(v), linha.inteiro);
                            if (f.fromInt && idaEVolta) {
                              EXPECT_EQ(f.fromInt(f.toInt(v)), v);
                            }
                          }
                        }});
  }
}

// The (Valor, Descricao) texts of a pick list, in its order.
inline std::vector<std::pair<std::string, std::string>> Pares(const TParListaList& pLista) {
  std::vector<std::pair<std::string, std::string>> pares;
  for (const auto& p : pLista) pares.emplace_back(p->Valor(), p->Descricao());
  return pares;
}

}  // namespace marvex::testing
