// The conversion framework: the pick-list pair, the lists, and the engine's
// rules as data.

#include "model/enum/KWUEnumeradores.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomesSistemaTabelas.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using namespace enumeracao;
using testing::NomeDoValor;
using testing::Raises;
using testing::TodoValorEnum;
using testing::ValorEnum;
using testing::ValoresEnum;

TEST(TParLista, KeepsTheTextsAndTheIntegerInDecimal) {
  EXPECT_EQ(TParLista("ORA", "Oracle").Valor(), "ORA");
  EXPECT_EQ(TParLista("ORA", "Oracle").Descricao(), "Oracle");
  EXPECT_EQ(TParLista(7, "x").Valor(), "7");
  EXPECT_EQ(TParLista(-1, "x").Valor(), "-1");
  EXPECT_EQ(TParLista(0, "x").Valor(), "0");
}

TEST(GetList, EachCallReturnsANewListWithOnePairPerValue) {
  auto a = TEnum::AcessoDLLGetList();
  auto b = TEnum::AcessoDLLGetList();
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_NE(a[0].get(), b[0].get());
  a.clear();  // freeing one list leaves the other whole
  EXPECT_EQ(b[2]->Descricao(), "STDCALL");
}

TEST(EEnumeradorInvalido, IsAFamilyException) {
  static_assert(std::is_base_of_v<Exception, EEnumeradorInvalido>);
  EXPECT_THAT(
      [] { TEnum::TipoConexaoFromInt(99); },
      Raises<EEnumeradorInvalido>("Valor de enumerador \"99\" inválido para TEnumTipoConexao."));
}

// The engine's rules that the types above do not all use, on a type of this
// test's own: case folding of ASCII letters only, extra texts compared at
// their value's place, a shared code won by the lower ordinal, a free message
// naming the input, a raising integer cell, and a list of codes in an order
// of its own.
enum class TEnumEnsaio : uint8_t { eZero, eUm, eDois, eTres };

inline constexpr TextoExtra<TEnumEnsaio> kEnsaioExtras[] = {{"um", TEnumEnsaio::eUm},
                                                            {"Dois", TEnumEnsaio::eTres}};
inline constexpr TEnumEnsaio kEnsaioOrdem[] = {TEnumEnsaio::eDois, TEnumEnsaio::eZero};
inline constexpr Tipo<TEnumEnsaio, 4> kEnsaio{
    .nome = "TEnumEnsaio",
    .linhas = {{
        {TEnumEnsaio::eZero, "Zero", "ação", 10},
        {TEnumEnsaio::eUm, "Um", "UNO", 11, kInteiroLevanta},
        {TEnumEnsaio::eDois, "Dois", "dois", 12},
        {TEnumEnsaio::eTres, "Três", "DOIS", 12},
    }},
    .regras = {.codigo = {.foraDaFaixa = LevantaTexto("Fora: %s")},
               .inteiro = {.foraDaFaixa = Padrao(TEnumEnsaio::eDois),
                           .celula = {Forma::NaoImplementada}},
               .doCodigo = {.caixa = Caixa::SemCaixaAscii,
                            .falha = LevantaTexto("Modelo não tratado:%s"),
                            .extras = kEnsaioExtras},
               .doInteiro = {.falha = Levanta(Forma::ValorInvalido, "TEnumOutroNome")},
               .lista = {.valor = Fonte::Codigo, .ordem = kEnsaioOrdem}},
};

}  // namespace

// The engine converts no type without its value names.
template <>
struct enumeracao::Nomes<TEnumEnsaio> {
  static constexpr enumeracao::NomeValor<TEnumEnsaio> kLinhas[] = {
      {TEnumEnsaio::eZero, "eZero"},
      {TEnumEnsaio::eUm, "eUm"},
      {TEnumEnsaio::eDois, "eDois"},
      {TEnumEnsaio::eTres, "eTres"},
  };
};

namespace {

// The checks every conversion demands find a declared value by the compiler's
// own text for it; these fail at once on a compiler that writes it otherwise.
TEST(EnumEngine, RecognisesTheDeclaredValues) {
  static_assert(detalhe::Declarado<TEnumEnsaio, 0>());
  static_assert(detalhe::Declarado<TEnumEnsaio, 3>());
  static_assert(!detalhe::Declarado<TEnumEnsaio, 4>());
  // Assigned ordinals: 0 to 5 and 255, nothing between.
  static_assert(detalhe::Declarado<TEnumBancoDados, 5>());
  static_assert(!detalhe::Declarado<TEnumBancoDados, 6>());
  static_assert(!detalhe::Declarado<TEnumBancoDados, 254>());
  static_assert(detalhe::Declarado<TEnumBancoDados, 255>());
  // A name that ends in digits is still a name.
  static_assert(detalhe::Declarado<TEnumCodigoEmpresa, 13>());
  static_assert(detalhe::PrimeiroSemNome<TEnumEnsaio>() == 256);
  static_assert(detalhe::PrimeiroSemNome<TEnumBancoDados>() == 256);
  static_assert(ConfereTabela<kEnsaio>());
}

TEST(EnumEngine, RulesGivenAsDataDecideEachConversion) {
  using testing::C;
  using testing::Levanta;
  using E = TEnumEnsaio;
  const std::vector<testing::Caso> casos = {
      C(
          "folds a-z", [] { return DoCodigo<kEnsaio>("uno"); }, E::eUm),
      C(
          "accents stay", [] { return DoCodigo<kEnsaio>("AçãO"); }, E::eZero),
      C(
          "accent case differs", [] { return DoCodigo<kEnsaio>("AÇÃO"); },
          Levanta{"Modelo não tratado:AÇÃO"}),
      C(
          "extra text", [] { return DoCodigo<kEnsaio>("UM"); }, E::eUm),
      C(
          "shared code: lower ordinal wins", [] { return DoCodigo<kEnsaio>("DOIS"); }, E::eDois),
      C(
          "no trimming", [] { return DoCodigo<kEnsaio>("dois "); },
          Levanta{"Modelo não tratado:dois "}),
      C(
          "empty text", [] { return DoCodigo<kEnsaio>(""); }, Levanta{"Modelo não tratado:"}),
      C(
          "free message for an outside value", [] { return Codigo<kEnsaio>(static_cast<E>(9)); },
          Levanta{"Fora: 9"}),
      C(
          "outside description", [] { return Descricao<kEnsaio>(static_cast<E>(9)); }, ""),
      C(
          "outside integer by rule", [] { return Inteiro<kEnsaio>(static_cast<E>(9)); }, 12),
      C(
          "raising integer cell", [] { return Inteiro<kEnsaio>(E::eUm); },
          Levanta{"Opção de enumerador não implementada para TEnumEnsaio."}),
      C(
          "shared integer: lower ordinal wins", [] { return DoInteiro<kEnsaio>(12); }, E::eDois),
      C(
          "named message", [] { return DoInteiro<kEnsaio>(-7); },
          Levanta{"Valor de enumerador \"-7\" inválido para TEnumOutroNome."}),
  };
  for (const auto& c : casos) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;

  const auto lista = ListaDePares<kEnsaio>();
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0]->Valor(), "dois");
  EXPECT_EQ(lista[0]->Descricao(), "Dois");
  EXPECT_EQ(lista[1]->Valor(), "ação");
}

}  // namespace
}  // namespace marvex
