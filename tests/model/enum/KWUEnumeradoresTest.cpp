// The conversion framework: the pick-list pair, the lists, and the engine's
// rules as data.

#include "model/enum/KWUEnumeradores.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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
// naming the input, a cell of each column raising alone (the others of its
// row answer, and a raising code is not read), and a list of codes in an
// order of its own.
enum class TEnumEnsaio : uint8_t { eZero, eUm, eDois, eTres, eQuatro, eCinco };

inline constexpr TextoExtra<TEnumEnsaio> kEnsaioExtras[] = {{"um", TEnumEnsaio::eUm},
                                                            {"Dois", TEnumEnsaio::eTres}};
inline constexpr TEnumEnsaio kEnsaioOrdem[] = {TEnumEnsaio::eDois, TEnumEnsaio::eZero};
inline constexpr Tipo<TEnumEnsaio, 6> kEnsaio{
    .nome = "TEnumEnsaio",
    .linhas = {{
        {TEnumEnsaio::eZero, "Zero", "ação", 10},
        {TEnumEnsaio::eUm, "Um", "UNO", 11, kInteiroLevanta},
        {TEnumEnsaio::eDois, "Dois", "dois", 12},
        {TEnumEnsaio::eTres, "Três", "DOIS", 12},
        {TEnumEnsaio::eQuatro, "Quatro", "quatro", 14, kDescricaoLevanta},
        {TEnumEnsaio::eCinco, "Cinco", "cinco", 15, kCodigoLevanta},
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

// Names lists that leave out a declared value: the first one, one between
// two entries, and the last ordinal the type can hold.
enum class TEnumSemOPrimeiro : uint8_t { spA, spB };
enum class TEnumSemOMeio : uint8_t { smA, smB, smC };
enum class TEnumSemODois : uint8_t { sdZero = 0, sdDois = 2, sdTres = 3 };
enum class TEnumSemOUltimo : uint8_t { suA = 254, suB = 255 };

// A type without a names list (as the fiscal pack's are): its values come
// from its declaration.
enum class TEnumSemLista : uint8_t { slA, slB, slC = 7, slD = 255 };
// A type whose values start past ordinal 0.
enum class TEnumDoDois : uint8_t { ddDois = 2, ddTres = 3 };

// Texts and integers read by a type whose extras meet its rows' codes: of two
// equal keys, the one of the lower ordinal wins.
enum class TEnumPrioridade : uint8_t { p0, p1, p2, p3, p4, p5 };
inline constexpr TextoExtra<TEnumPrioridade> kPrioridadeExtras[] = {
    {"b", TEnumPrioridade::p0},  // the row of p1 comes later
    {"c", TEnumPrioridade::p1},  // the row of p2 comes later
    {"d", TEnumPrioridade::p2},  // the row of p3 comes later
    {"e", TEnumPrioridade::p5},  // the row of p4 comes first
};
inline constexpr InteiroExtra<TEnumPrioridade> kPrioridadeInteiros[] = {
    {1, TEnumPrioridade::p0},
    {2, TEnumPrioridade::p1},
    {3, TEnumPrioridade::p2},
    {4, TEnumPrioridade::p5},
};
inline constexpr Tipo<TEnumPrioridade, 6> kPrioridade{
    .nome = "TEnumPrioridade",
    .linhas = {{
        {TEnumPrioridade::p0, "", "a", 0},
        {TEnumPrioridade::p1, "", "b", 1},
        {TEnumPrioridade::p2, "", "c", 2},
        {TEnumPrioridade::p3, "", "d", 3},
        {TEnumPrioridade::p4, "", "e", 4},
        {TEnumPrioridade::p5, "", "f", 5},
    }},
    .regras = {.doCodigo = {.extras = kPrioridadeExtras},
               .doInteiro = {.extras = kPrioridadeInteiros}},
};

// Tables with one fault of their rules each, for the check that finds it. A
// partial table holds eZero and eUm only.
using EN = TEnumEnsaio;
template <std::size_t N>
using TipoEnsaio = Tipo<EN, N>;
inline constexpr std::array<Linha<EN>, 6> kLinhasEnsaio{{{EN::eZero, "a", "a", 0},
                                                         {EN::eUm, "b", "b", 1},
                                                         {EN::eDois, "c", "c", 2},
                                                         {EN::eTres, "d", "d", 3},
                                                         {EN::eQuatro, "e", "e", 4},
                                                         {EN::eCinco, "f", "f", 5}}};
inline constexpr std::array<Linha<EN>, 2> kLinhasParciais{
    {{EN::eZero, "a", "a", 0}, {EN::eUm, "b", "b", 1}}};
inline constexpr TextoExtra<EN> kExtraSemLinha[] = {{"x", EN::eTres}};
inline constexpr InteiroExtra<EN> kInteiroSemLinha[] = {{9, EN::eTres}};
inline constexpr EN kOrdemSemLinha[] = {EN::eUm, EN::eTres};
inline constexpr TipoEnsaio<6> kSemFalha{.nome = "T", .linhas = kLinhasEnsaio};
inline constexpr TipoEnsaio<6> kDescricaoDeOutroTipo{
    .nome = "T",
    .linhas = kLinhasEnsaio,
    .regras = {.descricao = {.foraDaFaixa = Padrao(TEnumSemOMeio::smB)}}};
inline constexpr TipoEnsaio<2> kCodigoSemLinha{
    .nome = "T",
    .linhas = kLinhasParciais,
    .regras = {.codigo = {.foraDaFaixa = Padrao(EN::eTres)}},
    .parcial = true};
inline constexpr TipoEnsaio<2> kInteiroForaSemLinha{
    .nome = "T",
    .linhas = kLinhasParciais,
    .regras = {.inteiro = {.foraDaFaixa = Padrao(EN::eTres)}},
    .parcial = true};
inline constexpr TipoEnsaio<2> kLeituraSemLinha{
    .nome = "T",
    .linhas = kLinhasParciais,
    .regras = {.doCodigo = {.falha = Padrao(EN::eTres)}},
    .parcial = true};
inline constexpr TipoEnsaio<6> kLeituraDeOutroTipo{
    .nome = "T",
    .linhas = kLinhasEnsaio,
    .regras = {.doInteiro = {.falha = Padrao(TEnumSemOMeio::smB)}}};
inline constexpr TipoEnsaio<6> kLeituraDeTextoQueNaoFalha{
    .nome = "T", .linhas = kLinhasEnsaio, .regras = {.doCodigo = {.falha = {}}}};
inline constexpr TipoEnsaio<6> kLeituraDeInteiroQueNaoFalha{
    .nome = "T", .linhas = kLinhasEnsaio, .regras = {.doInteiro = {.falha = {}}}};
inline constexpr TipoEnsaio<2> kExtraDeTextoSemLinha{
    .nome = "T",
    .linhas = kLinhasParciais,
    .regras = {.doCodigo = {.extras = kExtraSemLinha}},
    .parcial = true};
inline constexpr TipoEnsaio<2> kExtraDeInteiroSemLinha{
    .nome = "T",
    .linhas = kLinhasParciais,
    .regras = {.doInteiro = {.extras = kInteiroSemLinha}},
    .parcial = true};
inline constexpr TipoEnsaio<2> kOrdemComValorSemLinha{
    .nome = "T",
    .linhas = kLinhasParciais,
    .regras = {.lista = {.ordem = kOrdemSemLinha}},
    .parcial = true};
inline constexpr TipoEnsaio<6> kSemNome{.nome = "", .linhas = kLinhasEnsaio};

}  // namespace

template <>
struct enumeracao::Nomes<TEnumSemOPrimeiro> {
  static constexpr enumeracao::NomeValor<TEnumSemOPrimeiro> kLinhas[] = {
      {TEnumSemOPrimeiro::spB, "spB"}};
};
template <>
struct enumeracao::Nomes<TEnumDoDois> {
  static constexpr enumeracao::NomeValor<TEnumDoDois> kLinhas[] = {{TEnumDoDois::ddDois, "ddDois"},
                                                                   {TEnumDoDois::ddTres, "ddTres"}};
};
template <>
struct enumeracao::Nomes<TEnumSemODois> {
  static constexpr enumeracao::NomeValor<TEnumSemODois> kLinhas[] = {
      {TEnumSemODois::sdZero, "sdZero"}, {TEnumSemODois::sdTres, "sdTres"}};
};
template <>
struct enumeracao::Nomes<TEnumSemOMeio> {
  static constexpr enumeracao::NomeValor<TEnumSemOMeio> kLinhas[] = {{TEnumSemOMeio::smA, "smA"},
                                                                     {TEnumSemOMeio::smC, "smC"}};
};
template <>
struct enumeracao::Nomes<TEnumPrioridade> {
  static constexpr enumeracao::NomeValor<TEnumPrioridade> kLinhas[] = {
      {TEnumPrioridade::p0, "p0"}, {TEnumPrioridade::p1, "p1"}, {TEnumPrioridade::p2, "p2"},
      {TEnumPrioridade::p3, "p3"}, {TEnumPrioridade::p4, "p4"}, {TEnumPrioridade::p5, "p5"}};
};
template <>
struct enumeracao::Nomes<TEnumSemOUltimo> {
  static constexpr enumeracao::NomeValor<TEnumSemOUltimo> kLinhas[] = {
      {TEnumSemOUltimo::suA, "suA"}};
};

// The engine converts no type without its value names.
template <>
struct enumeracao::Nomes<TEnumEnsaio> {
  static constexpr enumeracao::NomeValor<TEnumEnsaio> kLinhas[] = {
      {TEnumEnsaio::eZero, "eZero"},     {TEnumEnsaio::eUm, "eUm"},
      {TEnumEnsaio::eDois, "eDois"},     {TEnumEnsaio::eTres, "eTres"},
      {TEnumEnsaio::eQuatro, "eQuatro"}, {TEnumEnsaio::eCinco, "eCinco"},
  };
};

namespace {

// The checks every conversion demands find a declared value by the compiler's
// own text for it; these fail at once on a compiler that writes it otherwise.
// They run here as the test runs, so that a fault in a check shows as a
// failed test rather than as a build that stops.
TEST(EnumEngine, RecognisesTheDeclaredValues) {
  EXPECT_TRUE((detalhe::Declarado<TEnumEnsaio, 0>()));
  EXPECT_TRUE((detalhe::Declarado<TEnumEnsaio, 5>()));
  EXPECT_FALSE((detalhe::Declarado<TEnumEnsaio, 6>()));
  // Assigned ordinals: 0 to 5 and 255, nothing between.
  EXPECT_TRUE((detalhe::Declarado<TEnumBancoDados, 5>()));
  EXPECT_FALSE((detalhe::Declarado<TEnumBancoDados, 6>()));
  EXPECT_FALSE((detalhe::Declarado<TEnumBancoDados, 254>()));
  EXPECT_TRUE((detalhe::Declarado<TEnumBancoDados, 255>()));
  // A name that ends in digits is still a name.
  EXPECT_TRUE((detalhe::Declarado<TEnumCodigoEmpresa, 13>()));
  EXPECT_EQ(detalhe::PrimeiroSemNome<TEnumEnsaio>(), 256u);
  EXPECT_EQ(detalhe::PrimeiroSemNome<TEnumBancoDados>(), 256u);
  EXPECT_EQ(detalhe::PrimeiroSemNome<TEnumSemOPrimeiro>(), 0u);
  EXPECT_EQ(detalhe::PrimeiroSemNome<TEnumSemOMeio>(), 1u);
  EXPECT_EQ(detalhe::PrimeiroSemNome<TEnumSemODois>(), 2u);  // past an ordinal not declared
  EXPECT_EQ(detalhe::PrimeiroSemNome<TEnumSemOUltimo>(), 255u);
  EXPECT_TRUE(ConfereTabela<kEnsaio>());
}

// Each fault of a table's rules is found by its own check, and by the check
// every conversion makes again (RegrasValidas); the other checks pass.
TEST(EnumEngine, EachRuleFaultIsFoundByItsOwnCheck) {
  struct Achados {
    std::vector<std::string> falhas;  // the checks that fail
    bool regrasValidas;
  };
  const auto acha = []<const auto & T>() {
    using V = detalhe::Veredito<T>;
    const std::pair<const char*, bool> checks[] = {
        {"descricaoDoTipo", V::descricaoDoTipo},
        {"descricaoNasLinhas", V::descricaoNasLinhas},
        {"codigoDoTipo", V::codigoDoTipo},
        {"codigoNasLinhas", V::codigoNasLinhas},
        {"inteiroDoTipo", V::inteiroDoTipo},
        {"inteiroNasLinhas", V::inteiroNasLinhas},
        {"doCodigoDoTipo", V::doCodigoDoTipo},
        {"doCodigoNasLinhas", V::doCodigoNasLinhas},
        {"doInteiroDoTipo", V::doInteiroDoTipo},
        {"doInteiroNasLinhas", V::doInteiroNasLinhas},
        {"leitores", V::leitores},
        {"extrasTexto", V::extrasTexto},
        {"extrasInteiro", V::extrasInteiro},
        {"lista", V::lista},
        {"nome", V::nome},
    };
    Achados a{{}, detalhe::RegrasValidas(T)};
    for (const auto& [nome, passa] : checks)
      if (!passa) a.falhas.push_back(nome);
    return a;
  };
  using V = std::vector<std::string>;
  const struct {
    const char* caso;
    Achados achados;
    V falhas;
  } casos[] = {
      {"none", acha.operator()<kSemFalha>(), {}},
      {"description's fixed value of another type",
       acha.operator()<kDescricaoDeOutroTipo>(),
       {"descricaoDoTipo"}},
      {"code's fixed value without a row", acha.operator()<kCodigoSemLinha>(), {"codigoNasLinhas"}},
      {"integer's fixed value without a row",
       acha.operator()<kInteiroForaSemLinha>(),
       {"inteiroNasLinhas"}},
      {"text reader's fixed value without a row",
       acha.operator()<kLeituraSemLinha>(),
       {"doCodigoNasLinhas"}},
      {"integer reader's fixed value of another type",
       acha.operator()<kLeituraDeOutroTipo>(),
       {"doInteiroDoTipo"}},
      {"a text reader that neither raises nor gives a value",
       acha.operator()<kLeituraDeTextoQueNaoFalha>(),
       {"leitores"}},
      {"an integer reader that neither raises nor gives a value",
       acha.operator()<kLeituraDeInteiroQueNaoFalha>(),
       {"leitores"}},
      {"an extra text of a value without a row",
       acha.operator()<kExtraDeTextoSemLinha>(),
       {"extrasTexto"}},
      {"an extra integer of a value without a row",
       acha.operator()<kExtraDeInteiroSemLinha>(),
       {"extrasInteiro"}},
      {"a listed value without a row", acha.operator()<kOrdemComValorSemLinha>(), {"lista"}},
      {"no name", acha.operator()<kSemNome>(), {"nome"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(c.achados.falhas, c.falhas);
    EXPECT_EQ(c.achados.regrasValidas, c.falhas.empty());
  }
}

// A side table keys each value of its type once and nothing else; the first
// value that it misses, keys twice or that is no value is the one named. The
// values are the names list's, or the declaration's for a type without one.
TEST(EnumEngine, ASideTableCoversEachValueOfItsTypeOnce) {
  using E = TEnumEnsaio;
  using S = TEnumSemLista;
  EXPECT_EQ(OrdinaisDoTipo<E>(), (std::array<uint8_t, 6>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(OrdinaisDoTipo<S>(), (std::array<uint8_t, 4>{0, 1, 7, 255}));
  // A type whose first value is not ordinal 0.
  EXPECT_EQ(OrdinaisDoTipo<TEnumDoDois>(), (std::array<uint8_t, 2>{2, 3}));
  // The keys of a side table's rows, in their order.
  struct Linha {
    E valor;
  };
  EXPECT_EQ(ChavesDe(std::array<Linha, 2>{{{E::eDois}, {E::eUm}}}, &Linha::valor),
            (std::array<E, 2>{E::eDois, E::eUm}));
  EXPECT_EQ(QuantosValores<TEnumBancoDados>(), 7u);
  const auto mal = [](auto... chaves) { return PrimeiroMalCoberto(std::array{chaves...}); };
  EXPECT_EQ(mal(E::eZero, E::eUm, E::eDois, E::eTres, E::eQuatro, E::eCinco), 256u);
  EXPECT_EQ(mal(E::eCinco, E::eQuatro, E::eTres, E::eDois, E::eUm, E::eZero), 256u);
  EXPECT_EQ(mal(E::eUm, E::eDois, E::eTres, E::eQuatro, E::eCinco), 0u);
  EXPECT_EQ(mal(E::eZero, E::eUm, E::eDois, E::eTres, E::eQuatro), 5u);
  EXPECT_EQ(mal(E::eZero, E::eUm, E::eDois, E::eDois, E::eTres, E::eQuatro, E::eCinco), 2u);
  EXPECT_EQ(mal(E::eZero, E::eUm, E::eDois, E::eTres, E::eQuatro, E::eCinco, E(9)), 9u);
  EXPECT_EQ(mal(S::slA, S::slB, S::slC, S::slD), 256u);
  EXPECT_EQ(mal(S::slA, S::slC), 1u);
  EXPECT_EQ(mal(S::slA, S::slB, S::slC, S::slD, S(2)), 2u);
  // An array read by ordinal: one cell per value, the values 0 to N - 1.
  EXPECT_TRUE(UmaCelulaPorValor<E>(6));
  EXPECT_FALSE(UmaCelulaPorValor<E>(5));
  EXPECT_FALSE(UmaCelulaPorValor<E>(7));
  EXPECT_FALSE(UmaCelulaPorValor<S>(3));
  EXPECT_FALSE(UmaCelulaPorValor<S>(8));
}

// A names list (or a partial table) ascends: the first entry not above the
// one before it is named, a value written twice among them.
TEST(EnumEngine, AListOutOfOrderIsFoundAtItsFirstEntryOutOfPlace) {
  using E = TEnumEnsaio;
  using N = enumeracao::NomeValor<E>;
  const auto fora = [](auto... valores) {
    return detalhe::PrimeiraForaDeOrdem<E>(std::array{N{valores, "x"}...});
  };
  EXPECT_EQ(fora(E::eZero, E::eUm, E::eTres), 3u);
  EXPECT_EQ(fora(E::eUm, E::eZero, E::eTres), 1u);
  EXPECT_EQ(fora(E::eZero, E::eTres, E::eUm), 2u);
  EXPECT_EQ(fora(E::eZero, E::eUm, E::eUm), 2u);
}

// A further column has one row per row of its table, in the same order, and
// its rule's fixed value is one of them.
TEST(EnumEngine, AColumnFollowsItsTablesRows) {
  using E = TEnumEnsaio;
  using L = LinhaColuna<E>;
  const auto coluna = [](std::array<L, 6> linhas, Falha regra = {}) {
    return ColunaCompleta(kSemFalha, Coluna<E, 6>{linhas, {.foraDaFaixa = regra}});
  };
  const std::array<L, 6> certas{{{E::eZero, "a"},
                                 {E::eUm, "b"},
                                 {E::eDois, "c"},
                                 {E::eTres, "d"},
                                 {E::eQuatro, "e"},
                                 {E::eCinco, "f"}}};
  std::array<L, 6> primeiraTrocada = certas;
  std::swap(primeiraTrocada[0], primeiraTrocada[1]);
  std::array<L, 6> ultimaTrocada = certas;
  std::swap(ultimaTrocada[4], ultimaTrocada[5]);
  EXPECT_TRUE(coluna(certas));
  EXPECT_TRUE(coluna(certas, Padrao(E::eDois)));
  EXPECT_FALSE(coluna(primeiraTrocada));
  EXPECT_FALSE(coluna(ultimaTrocada));
  EXPECT_FALSE(coluna(certas, Padrao(TEnumSemOMeio::smB)));
  EXPECT_FALSE(ColunaCompleta(kSemFalha, Coluna<E, 5>{{{{E::eZero, "a"},
                                                        {E::eUm, "b"},
                                                        {E::eDois, "c"},
                                                        {E::eTres, "d"},
                                                        {E::eQuatro, "e"}}}}));
}

// A side table read by ordinal holds its rows in ordinal order, from the first.
TEST(EnumEngine, ASideTableReadByOrdinalStartsAtTheFirstValue) {
  struct Linha {
    TEnumEnsaio valor;
  };
  using E = TEnumEnsaio;
  EXPECT_TRUE(detalhe::EmSequencia(std::array<Linha, 3>{{{E::eZero}, {E::eUm}, {E::eDois}}}));
  EXPECT_FALSE(detalhe::EmSequencia(std::array<Linha, 3>{{{E::eUm}, {E::eUm}, {E::eDois}}}));
  EXPECT_FALSE(detalhe::EmSequencia(std::array<Linha, 3>{{{E::eZero}, {E::eUm}, {E::eTres}}}));
  // The rows written: those the initializer left zero-filled at the end do
  // not count, but the first always does.
  using L = enumeracao::Linha<E>;
  constexpr std::string_view kNada;  // no text, as a row left unwritten holds
  EXPECT_EQ(detalhe::LinhasEscritas(std::array<L, 3>{{{E::eZero, "", ""}, {E::eUm, "", ""}}}), 2u);
  EXPECT_EQ(detalhe::LinhasEscritas(std::array<L, 3>{{{E::eZero, kNada, kNada}}}), 1u);
}

TEST(EnumEngine, OfTwoEqualKeysTheOneOfTheLowerOrdinalWins) {
  using E = TEnumPrioridade;
  EXPECT_EQ(DoCodigo<kPrioridade>("a"), E::p0);
  EXPECT_EQ(DoCodigo<kPrioridade>("b"), E::p0);
  EXPECT_EQ(DoCodigo<kPrioridade>("c"), E::p1);
  EXPECT_EQ(DoCodigo<kPrioridade>("d"), E::p2);
  EXPECT_EQ(DoCodigo<kPrioridade>("e"), E::p4);
  // The same for integers.
  EXPECT_EQ(DoInteiro<kPrioridade>(0), E::p0);
  EXPECT_EQ(DoInteiro<kPrioridade>(1), E::p0);
  EXPECT_EQ(DoInteiro<kPrioridade>(2), E::p1);
  EXPECT_EQ(DoInteiro<kPrioridade>(3), E::p2);
  EXPECT_EQ(DoInteiro<kPrioridade>(4), E::p4);
  EXPECT_EQ(DoInteiro<kPrioridade>(5), E::p5);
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
          "raising description cell", [] { return Descricao<kEnsaio>(E::eQuatro); },
          Levanta{"Enumerador inválido para TEnumEnsaio."}),
      C(
          "its code and integer answer", [] { return Codigo<kEnsaio>(E::eQuatro); }, "quatro"),
      C(
          "its integer", [] { return Inteiro<kEnsaio>(E::eQuatro); }, 14),
      C(
          "raising code cell", [] { return Codigo<kEnsaio>(E::eCinco); },
          Levanta{"Enumerador inválido para TEnumEnsaio."}),
      C(
          "its description answers", [] { return Descricao<kEnsaio>(E::eCinco); }, "Cinco"),
      C(
          "a raising code is not read", [] { return DoCodigo<kEnsaio>("cinco"); },
          Levanta{"Modelo não tratado:cinco"}),
      C(
          "its integer is", [] { return DoInteiro<kEnsaio>(15); }, E::eCinco),
      C(
          "the integer cell raises alone", [] { return Descricao<kEnsaio>(E::eUm); }, "Um"),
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
