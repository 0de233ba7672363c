#pragma once
// Every value of a type, checked against its own table row through the public
// functions of TEnum: each text and integer is the row's cell (or the function
// raises where the row says so), and each non-empty code reads back as its
// value. A theme's test lists its types and instantiates its own suite.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/KWUEnumeradoresEngine.h"

namespace marvex::testing {

// One value of one type with its check.
struct ValorDoTipo {
  std::string nome;
  std::function<void()> verifica;
};

// The public functions a type has (null where it has none).
template <const auto& T>
struct FuncoesDoTipo {
  using E = enumeracao::EnumDe<T>;
  std::string (*descricao)(E) = nullptr;
  std::string (*toStr)(E) = nullptr;
  E (*fromStr)(const std::string&) = nullptr;
  Integer (*toInt)(E) = nullptr;
  E (*fromInt)(Integer) = nullptr;
};

// Adds one check per value of `T`. An empty code reads back only where the type
// says so, so it is not read back here; `pTextoSemVolta` lists the ordinals whose
// non-empty code does not read back either, each for its type's reason. A second
// table of a type names its checks with `pRotulo` after the type's name.
template <const auto& T>
void AcrescentaValores(std::vector<ValorDoTipo>& pValores, FuncoesDoTipo<T> f,
                       std::set<int> pTextoSemVolta = {}, const std::string& pRotulo = {}) {
  using namespace enumeracao;
  for (const auto& linha : T.linhas) {
    const int ordinal = Ord(linha.valor);
    const bool textoVolta = !linha.codigo.empty() && !pTextoSemVolta.contains(ordinal);
    pValores.push_back({std::string(T.nome) + pRotulo + "_" + std::to_string(ordinal), [=] {
                          const auto v = linha.valor;
                          if (f.descricao) {
                            if (linha.marcas & kDescricaoLevanta)
                              EXPECT_THROW(f.descricao(v), EEnumeradorInvalido);
                            else
                              EXPECT_EQ(f.descricao(v), linha.descricao);
                          }
                          if (f.toStr) {
                            if (linha.marcas & kCodigoLevanta)
                              EXPECT_THROW(f.toStr(v), EEnumeradorInvalido);
                            else
                              EXPECT_EQ(f.toStr(v), linha.codigo);
                          }
                          if (f.fromStr && textoVolta) {
                            EXPECT_EQ(f.fromStr(std::string(linha.codigo)), v);
                          }
                          if (f.toInt) {
                            if (linha.marcas & kInteiroLevanta) {
                              EXPECT_THROW(f.toInt(v), EEnumeradorInvalido);
                            } else {
                              EXPECT_EQ(f.toInt(v), linha.inteiro);
                              if (f.fromInt) {
                                EXPECT_EQ(f.fromInt(linha.inteiro), v);
                              }
                            }
                          }
                        }});
  }
}

}  // namespace marvex::testing
