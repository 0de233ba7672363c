#pragma once
// The round trip of every value of a type through the public functions it
// has: its description, text code and integer code are the cells of its table
// row (or the function raises where the row says so), and its own text and
// integer codes read back as the value. A theme's test lists its types with
// their functions and instantiates the one parameterised test over its values:
//
//   INSTANTIATE_TEST_SUITE_P(Bancario, TodoValorEnum, ::testing::ValuesIn(TodosOsValores()),
//                            NomeDoValor);
//
// Every code reads back except a cell whose writing raises (it is no code),
// the empty text of a reader that refuses it, and the codes a theme lists
// with their reasons.

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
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

inline void PrintTo(const ValorEnum& pValor, std::ostream* pSaida) { *pSaida << pValor.nome; }

// The test's name of a value.
inline std::string NomeDoValor(const ::testing::TestParamInfo<ValorEnum>& pInfo) {
  return pInfo.param.nome;
}

// The parameterised test of every value; its one test, ConverteEVoltaPelosSeusCodigos, runs a
// value's checks (KWUEnumeradoresIdaEVolta.cpp).
class TodoValorEnum : public ::testing::TestWithParam<ValorEnum> {};

// The public functions of type `T`; null where the type has none. `fromStr` is
// the text reader whatever its name.
template <const auto& T>
struct FuncoesEnum {
  using E = enumeracao::EnumDe<T>;
  std::string (*descricao)(E) = nullptr;
  std::string (*toStr)(E) = nullptr;
  E (*fromStr)(const std::string&) = nullptr;
  Integer (*toInt)(E) = nullptr;
  E (*fromInt)(Integer) = nullptr;
  // The reader takes the description's texts: the types whose description is
  // the code and whose code is the readable name.
  bool leDescricao = false;
  // The reader refuses the empty text, so a value whose code is empty has no
  // code to read back.
  bool recusaVazio = false;
};

// Which code of a value does not read back as the value.
enum class Volta : uint8_t { Texto, Inteiro };

// A value whose own code does not read back, for its type's reason. `tipo` is
// the type's name, followed by the label of a second table of the type.
struct SemVolta {
  std::string tipo;
  int ordinal;
  Volta codigo = Volta::Texto;
  auto operator<=>(const SemVolta&) const = default;
};
using SemIdaEVolta = std::set<SemVolta>;

// The values of a theme's types, each with its checks.
class ValoresEnum {
 public:
  explicit ValoresEnum(SemIdaEVolta pSemIdaEVolta = {}) : semIdaEVolta_(std::move(pSemIdaEVolta)) {}

  // Appends one checked value per row of `T`. A second table of a type (other
  // codes of the same values) names its values with `pRotulo` after the
  // type's name.
  template <const auto& T>
  ValoresEnum& Acrescenta(FuncoesEnum<T> f, std::string_view pRotulo = {}) {
    using namespace enumeracao;
    const std::string tipo = std::string(T.nome) + std::string(pRotulo);
    for (const auto& linha : T.linhas) {
      const int ordinal = Ord(linha.valor);
      const bool textoVolta = !(linha.marcas & kCodigoLevanta) &&
                              !(f.recusaVazio && Leitura(linha, f).empty()) &&
                              !semIdaEVolta_.contains({tipo, ordinal, Volta::Texto});
      const bool inteiroVolta = !(linha.marcas & kInteiroLevanta) &&
                                !semIdaEVolta_.contains({tipo, ordinal, Volta::Inteiro});
      valores_.push_back({tipo + "_" + std::to_string(ordinal),
                          [=] { Verifica(linha, f, textoVolta, inteiroVolta); }});
    }
    return *this;
  }

  const std::vector<ValorEnum>& Valores() const { return valores_; }

 private:
  template <class L, class F>
  static std::string_view Leitura(const L& linha, const F& f) {
    return f.leDescricao ? linha.descricao : linha.codigo;
  }

  template <class L, class F>
  static void Verifica(const L& linha, const F& f, bool pTextoVolta, bool pInteiroVolta) {
    using namespace enumeracao;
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
    if (f.fromStr && pTextoVolta) {
      EXPECT_EQ(f.fromStr(std::string(Leitura(linha, f))), v);
    }
    if (f.toInt) {
      if (linha.marcas & kInteiroLevanta)
        EXPECT_THROW(f.toInt(v), EEnumeradorInvalido);
      else
        EXPECT_EQ(f.toInt(v), linha.inteiro);
    }
    if (f.fromInt && pInteiroVolta) {
      EXPECT_EQ(f.fromInt(linha.inteiro), v);
    }
  }

  SemIdaEVolta semIdaEVolta_;
  std::vector<ValorEnum> valores_;
};

}  // namespace marvex::testing
