// The conversion framework: every value of every type reads back from its own
// codes, the pick-list pair, the lists, and the engine's rules as data.

#include <gtest/gtest.h>

#include <set>

#include "model/KWUEnumeradores.h"
#include "model/KWUEnumeradoresCasos.h"
#include "model/KWUEnumeradoresEngine.h"
#include "model/KWUEnumeradoresMiddlewareTabelas.h"
#include "model/KWUEnumeradoresSistemaTabelas.h"

namespace marvex {
namespace {

using namespace enumeracao;

// The values whose own code does not read back, each for its type's reason.
const std::set<std::pair<std::string, int>> kSemIdaEVolta = {
    // Its reader accepts "R" only: "N" raises.
    {"TEnumArquivoBDTipo", 0},
    // Written "TNFeAPI_CancelaNFSePeloRPS", read only as "CancelaNFSePeloRPS".
    {"TEnumServicos_TNFeAPI", 48},
    // Written "ConsultaDeclaracaoTransporte", read only as
    // "ConsultaModeloDeclaracaoTransporte".
    {"TEnumServicos_TMercaloAPI", 33},
};

// One value of one type with the public functions the type has (null where it
// has none).
struct Valor {
  std::string nome;
  std::function<void()> verifica;
};

template <const auto& T>
struct Funcoes {
  using E = EnumDe<T>;
  std::string (*descricao)(E) = nullptr;
  std::string (*toStr)(E) = nullptr;
  E (*fromStr)(const std::string&) = nullptr;
  Integer (*toInt)(E) = nullptr;
  E (*fromInt)(Integer) = nullptr;
};

template <const auto& T>
void Acrescenta(std::vector<Valor>& pValores, Funcoes<T> f) {
  for (const auto& linha : T.linhas) {
    const int ordinal = Ord(linha.valor);
    const bool idaEVolta = !kSemIdaEVolta.contains({std::string(T.nome), ordinal});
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
                            // A type that is only read: its codes read back all the same.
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

std::vector<Valor> TodosOsValores() {
  std::vector<Valor> v;
  Acrescenta<kAPIResultCod>(
      v, {.toStr = TEnum::APIResultCodToStr, .fromStr = TEnum::APIResultCodFromStr});
  Acrescenta<kCodigoEmpresa>(v, {.descricao = TEnum::CodigoEmpresa,
                                 .toInt = TEnum::CodigoEmpresaToInt,
                                 .fromInt = TEnum::CodigoEmpresaFromInt});
  Acrescenta<kConexaoMiddlewareTipoRetorno>(
      v, {.descricao = TEnum::ConexaoMiddlewareTipoRetorno,
          .toStr = TEnum::ConexaoMiddlewareTipoRetornoToStr,
          .fromStr = TEnum::ConexaoMiddlewareTipoRetornoFromStr});
  Acrescenta<kEmpresaResponsavel>(v, {.descricao = TEnum::EmpresaResponsavel,
                                      .toStr = TEnum::EmpresaResponsavelToStr,
                                      .fromStr = TEnum::EmpresaResponsavelFromStr});
  Acrescenta<kTipoConexao>(v, {.descricao = TEnum::TipoConexao,
                               .toInt = TEnum::TipoConexaoToInt,
                               .fromInt = TEnum::TipoConexaoFromInt});
  Acrescenta<kAcessoDLL>(v, {.descricao = TEnum::AcessoDLL,
                             .toInt = TEnum::AcessoDLLToInt,
                             .fromInt = TEnum::AcessoDLLFromInt});
  Acrescenta<kBancoDados>(v, {.descricao = TEnum::BancoDados,
                              .toStr = TEnum::BancoDadosToStr,
                              .fromStr = TEnum::BancoDadosFromStr,
                              .toInt = TEnum::BancoDadosToInt,
                              .fromInt = TEnum::BancoDadosFromInt});
  Acrescenta<kOrigemConsultaRetaguarda>(v, {.descricao = TEnum::OrigemConsultaRetaguarda,
                                            .toStr = TEnum::OrigemConsultaRetaguardaToStr,
                                            .fromStr = TEnum::OrigemConsultaRetaguardaFromStr});
  Acrescenta<kSistemaOrigem>(v, {.descricao = TEnum::SistemaOrigem,
                                 .toStr = TEnum::SistemaOrigemToStr,
                                 .fromStr = TEnum::SistemaOrigemFromStr});
  Acrescenta<kOrigemRequisicaoExterna>(v, {.descricao = TEnum::OrigemRequisicaoExterna,
                                           .toStr = TEnum::OrigemRequisicaoExternaToStr,
                                           .fromStr = TEnum::OrigemRequisicaoExternaFromStr});
  Acrescenta<kStatusRequisicaoExterna>(v, {.descricao = TEnum::StatusRequisicaoExterna,
                                           .toStr = TEnum::StatusRequisicaoExternaToStr,
                                           .fromStr = TEnum::StatusRequisicaoExternaFromStr});
  Acrescenta<kOrigemLogMiddleware>(v, {.descricao = TEnum::OrigemLogMiddleware,
                                       .toInt = TEnum::OrigemLogMiddlewareToInt,
                                       .fromInt = TEnum::OrigemLogMiddlewareFromInt});
  Acrescenta<kTipoLogMiddleware>(v, {.descricao = TEnum::TipoLogMiddleware,
                                     .toInt = TEnum::TipoLogMiddlewareToInt,
                                     .fromInt = TEnum::TipoLogMiddlewareFromInt});
  Acrescenta<kJobs>(v, {.toStr = TEnum::JobsToStr});
  Acrescenta<kArquivoBDTipo>(v, {.descricao = TEnum::ArquivoBDTipo,
                                 .toStr = TEnum::ArquivoBDTipoToStr,
                                 .fromStr = TEnum::ArquivoBDTipoFromStr});
  Acrescenta<kParamCfgSistemaTipo>(v, {.descricao = TEnum::ParamCfgSistemaTipo,
                                       .toStr = TEnum::ParamCfgSistemaTipoToStr,
                                       .fromStr = TEnum::ParamCfgSistemaTipoFromStr});
  Acrescenta<kTipoOperacaoDAO>(v, {.descricao = TEnum::TipoOperacaoDAO});
  Acrescenta<kStatusImportacao>(v, {.descricao = TEnum::StatusImportacao,
                                    .toInt = TEnum::StatusImportacaoToInt,
                                    .fromInt = TEnum::StatusImportacaoFromInt});
  Acrescenta<kPerfil>(v, {.toStr = TEnum::PerfilToStr, .fromStr = TEnum::PerfilFromStr});
  Acrescenta<kRequisitoPerfil>(
      v, {.toStr = TEnum::RequisitoPerfilToStr, .fromStr = TEnum::RequisitoPerfilFromStr});
  // Middleware resources and methods.
  Acrescenta<kServicosAPI>(
      v, {.toStr = TEnum::ServicosAPIToStr, .fromStr = TEnum::ServicosAPIFromStr});
  Acrescenta<kServicos_TConexaoAPI>(
      v, {.toStr = TEnum::ServicosConexaoAPIToStr, .fromStr = TEnum::ServicosConexaoAPIFromStr});
  Acrescenta<kServicos_TConexaoLocalAPI>(v, {.fromStr = TEnum::ServicosConexaoLocalAPIFromStr});
  Acrescenta<kServicos_TNFeAPI>(
      v, {.toStr = TEnum::ServicosNFeAPIToStr, .fromStr = TEnum::ServicosNFeAPIFromStr});
  Acrescenta<kServicos_TNFeLocalAPI>(
      v, {.toStr = TEnum::ServicosNFeLocalAPIToStr, .fromStr = TEnum::ServicosNFeLocalAPIFromStr});
  Acrescenta<kServicos_TCTeAPI>(
      v, {.toStr = TEnum::ServicosCTeAPIToStr, .fromStr = TEnum::ServicosCTeAPIFromStr});
  Acrescenta<kServicos_TMDFeAPI>(
      v, {.toStr = TEnum::ServicosMDFeAPIToStr, .fromStr = TEnum::ServicosMDFeAPIFromStr});
  Acrescenta<kServicos_TMercaloAPI>(
      v, {.toStr = TEnum::ServicosMercaloAPIToStr, .fromStr = TEnum::ServicosMercaloAPIFromStr});
  Acrescenta<kServicos_TMercaloLocalAPI>(v, {.toStr = TEnum::ServicosMercaloLocalAPIToStr,
                                             .fromStr = TEnum::ServicosMercaloLocalAPIFromStr});
  Acrescenta<kServicos_TImpressoraNaoFiscalAPI>(
      v, {.toStr = TEnum::ServicosImpressoraNaoFiscalAPIToStr,
          .fromStr = TEnum::ServicosImpressoraNaoFiscalAPIFromStr});
  Acrescenta<kServicos_TSSLAPI>(
      v, {.toStr = TEnum::ServicosSSLAPIToStr, .fromStr = TEnum::ServicosSSLAPIFromStr});
  Acrescenta<kServicos_TSSLLocalAPI>(
      v, {.toStr = TEnum::ServicosSSLLocalAPIToStr, .fromStr = TEnum::ServicosSSLLocalAPIFromStr});
  Acrescenta<kServicos_TPAFAPI>(
      v, {.toStr = TEnum::ServicosPAFAPIToStr, .fromStr = TEnum::ServicosPAFAPIFromStr});
  Acrescenta<kServicos_TPafLocalAPI>(v, {.fromStr = TEnum::ServicosPafLocalAPIFromStr});
  Acrescenta<kServicos_TMiddlewareAPI>(v, {.toStr = TEnum::ServicosMiddlewareAPIToStr,
                                           .fromStr = TEnum::ServicosMiddlewareAPIFromStr});
  Acrescenta<kServicos_TFidelidadeAPI>(v, {.toStr = TEnum::ServicosFidelidadeAPIToStr,
                                           .fromStr = TEnum::ServicosFidelidadeAPIFromStr});
  Acrescenta<kServicos_TVeiculoAPI>(
      v, {.toStr = TEnum::ServicosVeiculoAPIToStr, .fromStr = TEnum::ServicosVeiculoAPIFromStr});
  return v;
}

class TodoValor : public ::testing::TestWithParam<Valor> {};

TEST_P(TodoValor, ConverteEVoltaPelosSeusCodigos) { GetParam().verifica(); }

INSTANTIATE_TEST_SUITE_P(Enumeradores, TodoValor, ::testing::ValuesIn(TodosOsValores()),
                         [](const auto& info) { return info.param.nome; });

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
  try {
    TEnum::TipoConexaoFromInt(99);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Valor de enumerador \"99\" inválido para TEnumTipoConexao.");
  }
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
