// The conversion framework: every value of every type reads back from its own
// codes, the pick-list pair, the lists, and the engine's rules as data.

#include "model/enum/KWUEnumeradores.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using namespace enumeracao;
using testing::NomeDoValor;
using testing::Raises;
using testing::TodoValorEnum;
using testing::ValorEnum;
using testing::ValoresEnum;

// The values whose own code does not read back, each for its type's reason.
const testing::SemIdaEVolta kSemIdaEVolta = {
    // Its reader accepts "R" only: "N" raises.
    {"TEnumArquivoBDTipo", 0},
    // Written "TNFeAPI_CancelaNFSePeloRPS", read only as "CancelaNFSePeloRPS".
    {"TEnumServicos_TNFeAPI", 48},
    // Written "ConsultaDeclaracaoTransporte", read only as
    // "ConsultaModeloDeclaracaoTransporte".
    {"TEnumServicos_TMercaloAPI", 33},
};

std::vector<ValorEnum> TodosOsValores() {
  ValoresEnum v(kSemIdaEVolta);
  v.Acrescenta<TEnumAPIResultCod>("TEnumAPIResultCod", {.toStr = TEnum::APIResultCodToStr,
                                                        .fromStr = TEnum::APIResultCodFromStr});
  v.Acrescenta<TEnumCodigoEmpresa>("TEnumCodigoEmpresa", {.descricao = TEnum::CodigoEmpresa,
                                                          .toInt = TEnum::CodigoEmpresaToInt,
                                                          .fromInt = TEnum::CodigoEmpresaFromInt});
  v.Acrescenta<TEnumConexaoMiddlewareTipoRetorno>(
      "TEnumConexaoMiddlewareTipoRetorno", {.descricao = TEnum::ConexaoMiddlewareTipoRetorno,
                                            .toStr = TEnum::ConexaoMiddlewareTipoRetornoToStr,
                                            .fromStr = TEnum::ConexaoMiddlewareTipoRetornoFromStr});
  v.Acrescenta<TEnumEmpresaResponsavel>("TEnumEmpresaResponsavel",
                                        {.descricao = TEnum::EmpresaResponsavel,
                                         .toStr = TEnum::EmpresaResponsavelToStr,
                                         .fromStr = TEnum::EmpresaResponsavelFromStr});
  v.Acrescenta<TEnumTipoConexao>("TEnumTipoConexao", {.descricao = TEnum::TipoConexao,
                                                      .toInt = TEnum::TipoConexaoToInt,
                                                      .fromInt = TEnum::TipoConexaoFromInt});
  v.Acrescenta<TEnumAcessoDLL>("TEnumAcessoDLL", {.descricao = TEnum::AcessoDLL,
                                                  .toInt = TEnum::AcessoDLLToInt,
                                                  .fromInt = TEnum::AcessoDLLFromInt});
  v.Acrescenta<TEnumBancoDados>("TEnumBancoDados", {.descricao = TEnum::BancoDados,
                                                    .toStr = TEnum::BancoDadosToStr,
                                                    .fromStr = TEnum::BancoDadosFromStr,
                                                    .toInt = TEnum::BancoDadosToInt,
                                                    .fromInt = TEnum::BancoDadosFromInt});
  v.Acrescenta<TEnumOrigemConsultaRetaguarda>("TEnumOrigemConsultaRetaguarda",
                                              {.descricao = TEnum::OrigemConsultaRetaguarda,
                                               .toStr = TEnum::OrigemConsultaRetaguardaToStr,
                                               .fromStr = TEnum::OrigemConsultaRetaguardaFromStr});
  v.Acrescenta<TEnumSistemaOrigem>("TEnumSistemaOrigem", {.descricao = TEnum::SistemaOrigem,
                                                          .toStr = TEnum::SistemaOrigemToStr,
                                                          .fromStr = TEnum::SistemaOrigemFromStr});
  v.Acrescenta<TEnumOrigemRequisicaoExterna>(
      "TEnumOrigemRequisicaoExterna",
      {.descricao = TEnum::OrigemRequisicaoExterna,
       .toStr = TEnum::OrigemRequisicaoExternaToStr,
       .fromStr = TEnum::OrigemRequisicaoExternaFromStr,
       .colunas = {testing::Col("Desc", TEnum::OrigemRequisicaoExternaDesc)}});
  v.Acrescenta<TEnumStatusRequisicaoExterna>("TEnumStatusRequisicaoExterna",
                                             {.descricao = TEnum::StatusRequisicaoExterna,
                                              .toStr = TEnum::StatusRequisicaoExternaToStr,
                                              .fromStr = TEnum::StatusRequisicaoExternaFromStr});
  v.Acrescenta<TEnumOrigemLogMiddleware>("TEnumOrigemLogMiddleware",
                                         {.descricao = TEnum::OrigemLogMiddleware,
                                          .toInt = TEnum::OrigemLogMiddlewareToInt,
                                          .fromInt = TEnum::OrigemLogMiddlewareFromInt});
  v.Acrescenta<TEnumTipoLogMiddleware>("TEnumTipoLogMiddleware",
                                       {.descricao = TEnum::TipoLogMiddleware,
                                        .toInt = TEnum::TipoLogMiddlewareToInt,
                                        .fromInt = TEnum::TipoLogMiddlewareFromInt});
  v.Acrescenta<TEnumJobs>("TEnumJobs", {.toStr = TEnum::JobsToStr});
  v.Acrescenta<TEnumArquivoBDTipo>("TEnumArquivoBDTipo", {.descricao = TEnum::ArquivoBDTipo,
                                                          .toStr = TEnum::ArquivoBDTipoToStr,
                                                          .fromStr = TEnum::ArquivoBDTipoFromStr});
  v.Acrescenta<TEnumParamCfgSistemaTipo>("TEnumParamCfgSistemaTipo",
                                         {.descricao = TEnum::ParamCfgSistemaTipo,
                                          .toStr = TEnum::ParamCfgSistemaTipoToStr,
                                          .fromStr = TEnum::ParamCfgSistemaTipoFromStr});
  v.Acrescenta<TEnumTipoOperacaoDAO>("TEnumTipoOperacaoDAO", {.descricao = TEnum::TipoOperacaoDAO});
  v.Acrescenta<TEnumStatusImportacao>("TEnumStatusImportacao",
                                      {.descricao = TEnum::StatusImportacao,
                                       .toInt = TEnum::StatusImportacaoToInt,
                                       .fromInt = TEnum::StatusImportacaoFromInt});
  v.Acrescenta<TEnumPerfil>("TEnumPerfil",
                            {.toStr = TEnum::PerfilToStr, .fromStr = TEnum::PerfilFromStr});
  v.Acrescenta<TEnumRequisitoPerfil>(
      "TEnumRequisitoPerfil",
      {.toStr = TEnum::RequisitoPerfilToStr, .fromStr = TEnum::RequisitoPerfilFromStr});
  // Middleware resources and methods.
  v.Acrescenta<TEnumServicosAPI>(
      "TEnumServicosAPI", {.toStr = TEnum::ServicosAPIToStr, .fromStr = TEnum::ServicosAPIFromStr});
  v.Acrescenta<TEnumServicos_TConexaoAPI>(
      "TEnumServicos_TConexaoAPI",
      {.toStr = TEnum::ServicosConexaoAPIToStr, .fromStr = TEnum::ServicosConexaoAPIFromStr});
  v.Acrescenta<TEnumServicos_TConexaoLocalAPI>("TEnumServicos_TConexaoLocalAPI",
                                               {.fromStr = TEnum::ServicosConexaoLocalAPIFromStr});
  v.Acrescenta<TEnumServicos_TNFeAPI>(
      "TEnumServicos_TNFeAPI",
      {.toStr = TEnum::ServicosNFeAPIToStr, .fromStr = TEnum::ServicosNFeAPIFromStr});
  v.Acrescenta<TEnumServicos_TNFeLocalAPI>(
      "TEnumServicos_TNFeLocalAPI",
      {.toStr = TEnum::ServicosNFeLocalAPIToStr, .fromStr = TEnum::ServicosNFeLocalAPIFromStr});
  v.Acrescenta<TEnumServicos_TCTeAPI>(
      "TEnumServicos_TCTeAPI",
      {.toStr = TEnum::ServicosCTeAPIToStr, .fromStr = TEnum::ServicosCTeAPIFromStr});
  v.Acrescenta<TEnumServicos_TMDFeAPI>(
      "TEnumServicos_TMDFeAPI",
      {.toStr = TEnum::ServicosMDFeAPIToStr, .fromStr = TEnum::ServicosMDFeAPIFromStr});
  v.Acrescenta<TEnumServicos_TMercaloAPI>(
      "TEnumServicos_TMercaloAPI",
      {.toStr = TEnum::ServicosMercaloAPIToStr, .fromStr = TEnum::ServicosMercaloAPIFromStr});
  v.Acrescenta<TEnumServicos_TMercaloLocalAPI>("TEnumServicos_TMercaloLocalAPI",
                                               {.toStr = TEnum::ServicosMercaloLocalAPIToStr,
                                                .fromStr = TEnum::ServicosMercaloLocalAPIFromStr});
  v.Acrescenta<TEnumServicos_TImpressoraNaoFiscalAPI>(
      "TEnumServicos_TImpressoraNaoFiscalAPI",
      {.toStr = TEnum::ServicosImpressoraNaoFiscalAPIToStr,
       .fromStr = TEnum::ServicosImpressoraNaoFiscalAPIFromStr});
  v.Acrescenta<TEnumServicos_TSSLAPI>(
      "TEnumServicos_TSSLAPI",
      {.toStr = TEnum::ServicosSSLAPIToStr, .fromStr = TEnum::ServicosSSLAPIFromStr});
  v.Acrescenta<TEnumServicos_TSSLLocalAPI>(
      "TEnumServicos_TSSLLocalAPI",
      {.toStr = TEnum::ServicosSSLLocalAPIToStr, .fromStr = TEnum::ServicosSSLLocalAPIFromStr});
  v.Acrescenta<TEnumServicos_TPAFAPI>(
      "TEnumServicos_TPAFAPI",
      {.toStr = TEnum::ServicosPAFAPIToStr, .fromStr = TEnum::ServicosPAFAPIFromStr});
  v.Acrescenta<TEnumServicos_TPafLocalAPI>("TEnumServicos_TPafLocalAPI",
                                           {.fromStr = TEnum::ServicosPafLocalAPIFromStr});
  v.Acrescenta<TEnumServicos_TMiddlewareAPI>(
      "TEnumServicos_TMiddlewareAPI",
      {.toStr = TEnum::ServicosMiddlewareAPIToStr, .fromStr = TEnum::ServicosMiddlewareAPIFromStr});
  v.Acrescenta<TEnumServicos_TFidelidadeAPI>(
      "TEnumServicos_TFidelidadeAPI",
      {.toStr = TEnum::ServicosFidelidadeAPIToStr, .fromStr = TEnum::ServicosFidelidadeAPIFromStr});
  v.Acrescenta<TEnumServicos_TVeiculoAPI>(
      "TEnumServicos_TVeiculoAPI",
      {.toStr = TEnum::ServicosVeiculoAPIToStr, .fromStr = TEnum::ServicosVeiculoAPIFromStr});
  return v.Valores();
}

INSTANTIATE_TEST_SUITE_P(Enumeradores, TodoValorEnum, ::testing::ValuesIn(TodosOsValores()),
                         NomeDoValor);

TEST(TParLista, GuardaOsTextosEODecimalDoInteiro) {
  EXPECT_EQ(TParLista("ORA", "Oracle").Valor(), "ORA");
  EXPECT_EQ(TParLista("ORA", "Oracle").Descricao(), "Oracle");
  EXPECT_EQ(TParLista(7, "x").Valor(), "7");
  EXPECT_EQ(TParLista(-1, "x").Valor(), "-1");
  EXPECT_EQ(TParLista(0, "x").Valor(), "0");
}

TEST(GetList, CadaChamadaDevolveUmaListaNovaComUmParPorValor) {
  auto a = TEnum::AcessoDLLGetList();
  auto b = TEnum::AcessoDLLGetList();
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_NE(a[0].get(), b[0].get());
  a.clear();  // freeing one list leaves the other whole
  EXPECT_EQ(b[2]->Descricao(), "STDCALL");
}

TEST(EEnumeradorInvalido, EhUmaExcecaoDaFamilia) {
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
static_assert(Completa(kEnsaio, TEnumEnsaio::eTres));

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

TEST(Motor, RegrasComoDados) {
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
