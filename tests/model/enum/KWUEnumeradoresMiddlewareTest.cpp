// The middleware's resource and method names: exact resources, method names
// without case of a-z, NaoEncontrado for every unknown name, and the names
// that are written one way and read another.

#include <gtest/gtest.h>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomesMiddlewareTabelas.h"

namespace marvex {
namespace {

// The values whose own code does not read back.
const testing::SemIdaEVolta kSemIdaEVolta = {
    // Written "TNFeAPI_CancelaNFSePeloRPS", read only as "CancelaNFSePeloRPS".
    {"TEnumServicos_TNFeAPI", 48},
    // Written "ConsultaDeclaracaoTransporte", read only as
    // "ConsultaModeloDeclaracaoTransporte".
    {"TEnumServicos_TMercaloAPI", 33},
};

testing::ValoresEnum TodosOsValores() {
  // The exceptions go in through the constructor rather than through Acrescenta, so they are in
  // place for every type added after this line.
  testing::ValoresEnum v(kSemIdaEVolta);
  // The resource reader is the strict one. By the cases below it accepts only the exact resource
  // name. Other case, a trailing "/" or an empty text each expect a Levanta naming TEnumServicos,
  // not a NaoEncontrado value.
  v.Acrescenta<TEnumServicosAPI>(
      "TEnumServicosAPI", {.toStr = TEnum::ServicosAPIToStr, .fromStr = TEnum::ServicosAPIFromStr});
  // TConexaoAPI writes its names in lower case, for example "validasessao" in the cases. Its
  // reader ignores the case of a-z, so that lower-case text still reads back to the same value.
  v.Acrescenta<TEnumServicos_TConexaoAPI>(
      "TEnumServicos_TConexaoAPI",
      {.toStr = TEnum::ServicosConexaoAPIToStr, .fromStr = TEnum::ServicosConexaoAPIFromStr});
  // Only the reader is passed here. The cases show "Sobre" resolving in this type to
  // TConexaoLocalAPI_Sobre on its own, apart from TConexaoAPI.
  v.Acrescenta<TEnumServicos_TConexaoLocalAPI>("TEnumServicos_TConexaoLocalAPI",
                                               {.fromStr = TEnum::ServicosConexaoLocalAPIFromStr});
  // TNFeAPI holds one of the two kSemIdaEVolta entries. Ordinal 48 is written
  // "TNFeAPI_CancelaNFSePeloRPS", with the type prefix kept. Its reader maps that text to
  // TNFeAPI_NaoEncontrado and takes only "CancelaNFSePeloRPS", in any case.
  v.Acrescenta<TEnumServicos_TNFeAPI>(
      "TEnumServicos_TNFeAPI",
      {.toStr = TEnum::ServicosNFeAPIToStr, .fromStr = TEnum::ServicosNFeAPIFromStr});
  v.Acrescenta<TEnumServicos_TNFeLocalAPI>(
      "TEnumServicos_TNFeLocalAPI",
      {.toStr = TEnum::ServicosNFeLocalAPIToStr, .fromStr = TEnum::ServicosNFeLocalAPIFromStr});
  v.Acrescenta<TEnumServicos_TCTeAPI>(
      "TEnumServicos_TCTeAPI",
      {.toStr = TEnum::ServicosCTeAPIToStr, .fromStr = TEnum::ServicosCTeAPIFromStr});
  // By the cases, MDFeAPI writes MDFeOnline as "MDFeOnLine", with a capital L. Its reader ignores
  // the case of a-z, so that difference does not stop the text from reading back.
  v.Acrescenta<TEnumServicos_TMDFeAPI>(
      "TEnumServicos_TMDFeAPI",
      {.toStr = TEnum::ServicosMDFeAPIToStr, .fromStr = TEnum::ServicosMDFeAPIFromStr});
  // TMercaloAPI holds the other kSemIdaEVolta entry. Ordinal 33 is written
  // "ConsultaDeclaracaoTransporte", but the reader answers NaoEncontrado to that and wants
  // "ConsultaModeloDeclaracaoTransporte". The same reader also maps "ImportaXMLNFe", in any case,
  // to TMercaloAPI_ImportaXMLDFe, so two texts lead to one value.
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
  // As with TConexaoLocalAPI, only the reader is registered. The cases expect "Sobre" to read
  // TPafLocalAPI_NaoEncontrado here, so a method name of other resources is not one of this
  // type's.
  v.Acrescenta<TEnumServicos_TPafLocalAPI>("TEnumServicos_TPafLocalAPI",
                                           {.fromStr = TEnum::ServicosPafLocalAPIFromStr});
  v.Acrescenta<TEnumServicos_TMiddlewareAPI>(
      "TEnumServicos_TMiddlewareAPI",
      {.toStr = TEnum::ServicosMiddlewareAPIToStr, .fromStr = TEnum::ServicosMiddlewareAPIFromStr});
  // By the cases, TFidelidadeAPI and TVeiculoAPI place NaoEncontrado last in their lists. Unknown
  // or empty text still reads NaoEncontrado, and writing it gives "".
  v.Acrescenta<TEnumServicos_TFidelidadeAPI>(
      "TEnumServicos_TFidelidadeAPI",
      {.toStr = TEnum::ServicosFidelidadeAPIToStr, .fromStr = TEnum::ServicosFidelidadeAPIFromStr});
  v.Acrescenta<TEnumServicos_TVeiculoAPI>(
      "TEnumServicos_TVeiculoAPI",
      {.toStr = TEnum::ServicosVeiculoAPIToStr, .fromStr = TEnum::ServicosVeiculoAPIFromStr});
  // The registry is returned by value, so each caller gets its own copy to use.
  return v;
}

}  // namespace

testing::ValoresEnum testing::ValoresMiddleware() { return TodosOsValores(); }

namespace {

using testing::C;
using testing::Caso;
using testing::Levanta;

// Casos pairs a case name and a lambda that makes one conversion call with the expected outcome.
// That outcome is a value, a text, or a Levanta carrying the exact expected message. The aliases
// below only shorten the enumerator names in the cases.
std::vector<Caso> Casos() {
  using API = TEnumServicosAPI;
  using CX = TEnumServicos_TConexaoAPI;
  using CL = TEnumServicos_TConexaoLocalAPI;
  using NF = TEnumServicos_TNFeAPI;
  using CT = TEnumServicos_TCTeAPI;
  using MD = TEnumServicos_TMDFeAPI;
  using ME = TEnumServicos_TMercaloAPI;
  using ML = TEnumServicos_TMercaloLocalAPI;
  using SS = TEnumServicos_TSSLAPI;
  using SL = TEnumServicos_TSSLLocalAPI;
  using PA = TEnumServicos_TPAFAPI;
  using PL = TEnumServicos_TPafLocalAPI;
  using FI = TEnumServicos_TFidelidadeAPI;
  using VE = TEnumServicos_TVeiculoAPI;
  // The cases show two failure styles. The resource reader expects a Levanta for every bad text.
  // The method-name readers return NaoEncontrado for empty text, trailing blanks or a
  // "resource/method" path. Among the writers, ServicosAPIToStr expects a Levanta for
  // NaoEncontrado but "" for the cast ordinal 15. ServicosConexaoAPIToStr gives "" for both
  // NaoEncontrado and ordinal 11.
  return {
      // clang-format off
      // Resources: exact names only; both messages name TEnumServicos.
      C("ServicosAPIFromStr TMercaloAPI", [] { return TEnum::ServicosAPIFromStr("TMercaloAPI"); }, API::TEnumServicosAPI_TMercaloAPI),
      C("ServicosAPIFromStr capitals", [] { return TEnum::ServicosAPIFromStr("TMERCALOAPI"); }, Levanta{"Valor de enumerador \"TMERCALOAPI\" inválido para TEnumServicos."}),
      C("ServicosAPIFromStr slash", [] { return TEnum::ServicosAPIFromStr("TConexaoAPI/"); }, Levanta{"Valor de enumerador \"TConexaoAPI/\" inválido para TEnumServicos."}),
      C("ServicosAPIFromStr empty", [] { return TEnum::ServicosAPIFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumServicos."}),
      C("ServicosAPIToStr NaoEncontrado", [] { return TEnum::ServicosAPIToStr(API::TEnumServicosAPI_NaoEncontrado); }, Levanta{"Enumerador inválido para TEnumServicos."}),
      C("ServicosAPIToStr TConexaoAPI", [] { return TEnum::ServicosAPIToStr(API::TEnumServicosAPI_TConexaoAPI); }, "TConexaoAPI"),
      C("ServicosAPIToStr outside", [] { return TEnum::ServicosAPIToStr(static_cast<API>(15)); }, ""),

      // Method names: a-z without case, nothing trimmed, no paths.
      C("ServicosConexaoAPIFromStr Sobre", [] { return TEnum::ServicosConexaoAPIFromStr("Sobre"); }, CX::TConexaoAPI_Sobre),
      C("ServicosConexaoAPIFromStr SOBRE", [] { return TEnum::ServicosConexaoAPIFromStr("SOBRE"); }, CX::TConexaoAPI_Sobre),
      C("ServicosConexaoAPIFromStr sObRe", [] { return TEnum::ServicosConexaoAPIFromStr("sObRe"); }, CX::TConexaoAPI_Sobre),
      C("ServicosConexaoAPIFromStr token", [] { return TEnum::ServicosConexaoAPIFromStr("token"); }, CX::TConexaoAPI_Token),
      C("ServicosConexaoAPIFromStr TOKEN", [] { return TEnum::ServicosConexaoAPIFromStr("TOKEN"); }, CX::TConexaoAPI_Token),
      C("ServicosConexaoAPIFromStr empty", [] { return TEnum::ServicosConexaoAPIFromStr(""); }, CX::TConexaoAPI_NaoEncontrado),
      C("ServicosConexaoAPIFromStr trailing blank", [] { return TEnum::ServicosConexaoAPIFromStr("Sobre "); }, CX::TConexaoAPI_NaoEncontrado),
      C("ServicosConexaoAPIFromStr path", [] { return TEnum::ServicosConexaoAPIFromStr("TConexaoAPI/Sobre"); }, CX::TConexaoAPI_NaoEncontrado),
      C("ServicosConexaoAPIToStr ValidaSessao", [] { return TEnum::ServicosConexaoAPIToStr(CX::TConexaoAPI_ValidaSessao); }, "validasessao"),
      C("ServicosConexaoAPIToStr NaoEncontrado", [] { return TEnum::ServicosConexaoAPIToStr(CX::TConexaoAPI_NaoEncontrado); }, ""),
      C("ServicosConexaoAPIToStr outside", [] { return TEnum::ServicosConexaoAPIToStr(static_cast<CX>(11)); }, ""),

      // Written one way, read another.
      C("ServicosNFeAPIToStr CancelaNFSePeloRPS", [] { return TEnum::ServicosNFeAPIToStr(NF::TNFeAPI_CancelaNFSePeloRPS); }, "TNFeAPI_CancelaNFSePeloRPS"),
      C("ServicosNFeAPIFromStr its ToStr text", [] { return TEnum::ServicosNFeAPIFromStr("TNFeAPI_CancelaNFSePeloRPS"); }, NF::TNFeAPI_NaoEncontrado),
      C("ServicosNFeAPIFromStr method name", [] { return TEnum::ServicosNFeAPIFromStr("cancelanfsepelorps"); }, NF::TNFeAPI_CancelaNFSePeloRPS),
      C("ServicosNFeAPIFromStr TokenID", [] { return TEnum::ServicosNFeAPIFromStr("TOKENID"); }, NF::TNFeAPI_TokenID),
      C("ServicosMercaloAPIToStr ConsultaModeloDeclaracaoTransporte", [] { return TEnum::ServicosMercaloAPIToStr(ME::TMercaloAPI_ConsultaModeloDeclaracaoTransporte); }, "ConsultaDeclaracaoTransporte"),
      C("ServicosMercaloAPIFromStr its ToStr text", [] { return TEnum::ServicosMercaloAPIFromStr("ConsultaDeclaracaoTransporte"); }, ME::TMercaloAPI_NaoEncontrado),
      C("ServicosMercaloAPIFromStr method name", [] { return TEnum::ServicosMercaloAPIFromStr("ConsultaModeloDeclaracaoTransporte"); }, ME::TMercaloAPI_ConsultaModeloDeclaracaoTransporte),
      C("ServicosMercaloAPIFromStr ImportaXMLDFe", [] { return TEnum::ServicosMercaloAPIFromStr("ImportaXMLDFe"); }, ME::TMercaloAPI_ImportaXMLDFe),
      C("ServicosMercaloAPIFromStr importaxmldfe", [] { return TEnum::ServicosMercaloAPIFromStr("importaxmldfe"); }, ME::TMercaloAPI_ImportaXMLDFe),
      C("ServicosMercaloAPIFromStr ImportaXMLNFe", [] { return TEnum::ServicosMercaloAPIFromStr("ImportaXMLNFe"); }, ME::TMercaloAPI_ImportaXMLDFe),
      C("ServicosMercaloAPIFromStr IMPORTAXMLNFE", [] { return TEnum::ServicosMercaloAPIFromStr("IMPORTAXMLNFE"); }, ME::TMercaloAPI_ImportaXMLDFe),
      C("ServicosMercaloAPIToStr Usuarios", [] { return TEnum::ServicosMercaloAPIToStr(ME::TMercaloAPI_Usuarios); }, "usuarios"),
      C("ServicosMercaloAPIFromStr Usuarios", [] { return TEnum::ServicosMercaloAPIFromStr("Usuarios"); }, ME::TMercaloAPI_Usuarios),
      C("ServicosMercaloAPIFromStr last", [] { return TEnum::ServicosMercaloAPIFromStr("ConsultaQuantidadeVendasPromocionais"); }, ME::TMercaloAPI_ConsultaQuantidadeVendasPromocionais),
      C("ServicosMDFeAPIToStr MDFeOnline", [] { return TEnum::ServicosMDFeAPIToStr(MD::TMDFeAPI_MDFeOnline); }, "MDFeOnLine"),

      // NaoEncontrado last in two types.
      C("ServicosFidelidadeAPIFromStr unknown", [] { return TEnum::ServicosFidelidadeAPIFromStr("Saldo"); }, FI::TFidelidadeAPI_NaoEncontrado),
      C("ServicosFidelidadeAPIFromStr ConsultaSaldo", [] { return TEnum::ServicosFidelidadeAPIFromStr("consultasaldo"); }, FI::TFidelidadeAPI_ConsultaSaldo),
      C("ServicosVeiculoAPIFromStr empty", [] { return TEnum::ServicosVeiculoAPIFromStr(""); }, VE::TVeiculoAPI_NaoEncontrado),
      C("ServicosFidelidadeAPIToStr NaoEncontrado", [] { return TEnum::ServicosFidelidadeAPIToStr(FI::TFidelidadeAPI_NaoEncontrado); }, ""),

      // A name two resources share resolves within each type.
      C("Sobre in TConexaoLocalAPI", [] { return TEnum::ServicosConexaoLocalAPIFromStr("Sobre"); }, CL::TConexaoLocalAPI_Sobre),
      C("DadosCertificado in TSSLAPI", [] { return TEnum::ServicosSSLAPIFromStr("DadosCertificado"); }, SS::TSSLAPI_DadosCertificado),
      C("DadosCertificado in TSSLLocalAPI", [] { return TEnum::ServicosSSLLocalAPIFromStr("DadosCertificado"); }, SL::TSSLLocalAPI_DadosCertificado),
      C("ConsultaXMLAutenticado in TCTeAPI", [] { return TEnum::ServicosCTeAPIFromStr("ConsultaXMLAutenticado"); }, CT::TCTeAPI_ConsultaXMLAutenticado),
      C("ConsultaXMLAutenticado in TMDFeAPI", [] { return TEnum::ServicosMDFeAPIFromStr("ConsultaXMLAutenticado"); }, MD::TMDFeAPI_ConsultaXMLAutenticado),
      C("CartaCorrecao in TNFeAPI", [] { return TEnum::ServicosNFeAPIFromStr("CartaCorrecao"); }, NF::TNFeAPI_CartaCorrecao),
      C("CalculaDescontoDaCampanha in TMercaloLocalAPI", [] { return TEnum::ServicosMercaloLocalAPIFromStr("CalculaDescontoDaCampanha"); }, ML::TMercaloLocalAPI_CalculaDescontoDaCampanha),
      C("ImprimeDAV in TPAFAPI", [] { return TEnum::ServicosPAFAPIFromStr("ImprimeDAV"); }, PA::TPAFAPI_ImprimeDAV),
      C("Login in TVeiculoAPI", [] { return TEnum::ServicosVeiculoAPIFromStr("Login"); }, VE::TVeiculoAPI_Login),
      C("Login in TFidelidadeAPI", [] { return TEnum::ServicosFidelidadeAPIFromStr("LOGIN"); }, FI::TFidelidadeAPI_Login),
      C("Sobre is no PAF-local method", [] { return TEnum::ServicosPafLocalAPIFromStr("Sobre"); }, PL::TPafLocalAPI_NaoEncontrado),
      // clang-format on
  };
}

// Every case runs in one loop. EXPECT_EQ goes on after a mismatch, and streaming c.nome labels
// each failure, so one run reports every case that disagrees.
TEST(EnumeradoresMiddleware, EachTypesRulesAnswerAsTheirCasesExpect) {
  // Each case's lambda runs only here, inside the test, so a Levanta case is matched within the
  // test instead of while Casos builds the list.
  for (const Caso& c : Casos()) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;
}

}  // namespace
}  // namespace marvex
