// The connection, company and system enumerations: their fall-backs, case
// rules, messages and the treatment of values outside their types.

#include <gtest/gtest.h>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomesSistemaTabelas.h"

namespace marvex {
namespace {

// Its reader accepts "R" only: "N" raises.
const testing::SemIdaEVolta kSemIdaEVolta = {{"TEnumArquivoBDTipo", 0}};

// Builds the registry of every type this file covers. Each Acrescenta call files one type under
// its name, together with only the converters that type has: a description, a text pair, an
// integer pair, or extra columns. The registry starts from kSemIdaEVolta because
// TEnumArquivoBDTipo's reader rejects "N", the code its own writer gives for NaoDefinido.
testing::ValoresEnum TodosOsValores() {
  testing::ValoresEnum v(kSemIdaEVolta);
  // Text pair only, with no description. Any text that is no code, including "", "0", "9" and "1 "
  // with its trailing blank, reads as NaoDefinido. Writing NaoDefinido, or a value outside the
  // type, gives "".
  v.Acrescenta<TEnumAPIResultCod>("TEnumAPIResultCod", {.toStr = TEnum::APIResultCodToStr,
                                                        .fromStr = TEnum::APIResultCodFromStr});
  // Description and integer pair, with no text pair. A value's integer is its ordinal minus one,
  // so MARVEX gives 0 and NaoDefinido gives -1. The description joins the integer and the name
  // with " - ", as in "0 - KELVOR". An unknown integer, such as 14 or -2, reads as NaoDefinido
  // instead of raising.
  v.Acrescenta<TEnumCodigoEmpresa>("TEnumCodigoEmpresa", {.descricao = TEnum::CodigoEmpresa,
                                                          .toInt = TEnum::CodigoEmpresaToInt,
                                                          .fromInt = TEnum::CodigoEmpresaFromInt});
  // The reader compares with "C" only, and case counts. "C" gives Completo, while "c", "" and any
  // other text give Simples.
  v.Acrescenta<TEnumConexaoMiddlewareTipoRetorno>(
      "TEnumConexaoMiddlewareTipoRetorno", {.descricao = TEnum::ConexaoMiddlewareTipoRetorno,
                                            .toStr = TEnum::ConexaoMiddlewareTipoRetornoToStr,
                                            .fromStr = TEnum::ConexaoMiddlewareTipoRetornoFromStr});
  // Exact-case reading with MarvexSistemas as the fall-back. Only "kelvor" reads as
  // KelvorSistemas, so "KELVOR" and "" both fall back to MarvexSistemas.
  v.Acrescenta<TEnumEmpresaResponsavel>("TEnumEmpresaResponsavel",
                                        {.descricao = TEnum::EmpresaResponsavel,
                                         .toStr = TEnum::EmpresaResponsavelToStr,
                                         .fromStr = TEnum::EmpresaResponsavelFromStr});
  // Unlike most integer readers here, this one raises on an unknown integer, with the integer
  // quoted in the message. A value outside the type raises in the description, but writing it as
  // an integer still answers -1.
  v.Acrescenta<TEnumTipoConexao>("TEnumTipoConexao", {.descricao = TEnum::TipoConexao,
                                                      .toInt = TEnum::TipoConexaoToInt,
                                                      .fromInt = TEnum::TipoConexaoFromInt});
  // Integers 0 to 2 map in order to adNenhum, adCdecl-like CDECL and STDCALL. An unknown integer
  // such as 7 falls back to adNenhum instead of raising.
  v.Acrescenta<TEnumAcessoDLL>("TEnumAcessoDLL", {.descricao = TEnum::AcessoDLL,
                                                  .toInt = TEnum::AcessoDLLToInt,
                                                  .fromInt = TEnum::AcessoDLLFromInt});
  // The only type here registered with both a text pair and an integer pair. Its reader takes
  // either the code ("ORA") or the description ("Oracle"), with exact case, so "ora" reads as
  // bdNenhum. bdNenhum writes as -1 and "", and it is also what any text or integer without a
  // match reads as.
  v.Acrescenta<TEnumBancoDados>("TEnumBancoDados", {.descricao = TEnum::BancoDados,
                                                    .toStr = TEnum::BancoDadosToStr,
                                                    .fromStr = TEnum::BancoDadosFromStr,
                                                    .toInt = TEnum::BancoDadosToInt,
                                                    .fromInt = TEnum::BancoDadosFromInt});
  // Raises in both directions. An unknown text raises "Valor de enumerador" with the text quoted.
  // A value outside the type raises "não implementada" from both the description and the code
  // writer.
  v.Acrescenta<TEnumOrigemConsultaRetaguarda>("TEnumOrigemConsultaRetaguarda",
                                              {.descricao = TEnum::OrigemConsultaRetaguarda,
                                               .toStr = TEnum::OrigemConsultaRetaguardaToStr,
                                               .fromStr = TEnum::OrigemConsultaRetaguardaFromStr});
  // Both "A" and "s" read as opApp, while "H" reads as opHome.
  v.Acrescenta<TEnumSistemaOrigem>("TEnumSistemaOrigem", {.descricao = TEnum::SistemaOrigem,
                                                          .toStr = TEnum::SistemaOrigemToStr,
                                                          .fromStr = TEnum::SistemaOrigemFromStr});
  // The only type here with an extra column. Desc is a second, upper-case text apart from the
  // description: NaoDefinido gives "NAO DEFINIDO" there but "Não definido" as its description. A
  // value outside the type gives "" in Desc.
  v.Acrescenta<TEnumOrigemRequisicaoExterna>(
      "TEnumOrigemRequisicaoExterna",
      {.descricao = TEnum::OrigemRequisicaoExterna,
       .toStr = TEnum::OrigemRequisicaoExternaToStr,
       .fromStr = TEnum::OrigemRequisicaoExternaFromStr,
       .colunas = {testing::Col("Desc", TEnum::OrigemRequisicaoExternaDesc)}});
  // The empty text is NaoDefinido's own code, so it reads without raising. A single blank, or a
  // lower-case letter such as "r", raises with the text quoted.
  v.Acrescenta<TEnumStatusRequisicaoExterna>("TEnumStatusRequisicaoExterna",
                                             {.descricao = TEnum::StatusRequisicaoExterna,
                                              .toStr = TEnum::StatusRequisicaoExternaToStr,
                                              .fromStr = TEnum::StatusRequisicaoExternaFromStr});
  // Integer 9 falls back to Middleware. A value outside the type also describes as Middleware's "0
  // - Middleware" instead of raising.
  v.Acrescenta<TEnumOrigemLogMiddleware>("TEnumOrigemLogMiddleware",
                                         {.descricao = TEnum::OrigemLogMiddleware,
                                          .toInt = TEnum::OrigemLogMiddlewareToInt,
                                          .fromInt = TEnum::OrigemLogMiddlewareFromInt});
  // Unknown integers such as -1 fall back to Operacao, while 2 reads as Erro.
  v.Acrescenta<TEnumTipoLogMiddleware>("TEnumTipoLogMiddleware",
                                       {.descricao = TEnum::TipoLogMiddleware,
                                        .toInt = TEnum::TipoLogMiddlewareToInt,
                                        .fromInt = TEnum::TipoLogMiddlewareFromInt});
  // A writer only: no reader and no description are registered. The code is an upper-case name, as
  // in "JOB_CLASSIFICAABCXYZ".
  v.Acrescenta<TEnumJobs>("TEnumJobs", {.toStr = TEnum::JobsToStr});
  // ArquivoBDTipoToStr(NaoDefinido) gives "N", yet the reader takes "R" alone. Both "N" and ""
  // raise, which is why this type appears in kSemIdaEVolta.
  v.Acrescenta<TEnumArquivoBDTipo>("TEnumArquivoBDTipo", {.descricao = TEnum::ArquivoBDTipo,
                                                          .toStr = TEnum::ArquivoBDTipoToStr,
                                                          .fromStr = TEnum::ArquivoBDTipoFromStr});
  // Unknown text such as "t" falls back to NaoInformado. The description prefixes the code, as in
  // "N - Numérico".
  v.Acrescenta<TEnumParamCfgSistemaTipo>("TEnumParamCfgSistemaTipo",
                                         {.descricao = TEnum::ParamCfgSistemaTipo,
                                          .toStr = TEnum::ParamCfgSistemaTipoToStr,
                                          .fromStr = TEnum::ParamCfgSistemaTipoFromStr});
  // Description only, a lower-case verb such as "excluir" for todDelete.
  v.Acrescenta<TEnumTipoOperacaoDAO>("TEnumTipoOperacaoDAO", {.descricao = TEnum::TipoOperacaoDAO});
  // Both the integer reader and the description raise the same message, which carries no value,
  // unlike the other types' messages. The description's format has no blanks around the hyphen:
  // "2-Erro na Importação".
  v.Acrescenta<TEnumStatusImportacao>("TEnumStatusImportacao",
                                      {.descricao = TEnum::StatusImportacao,
                                       .toInt = TEnum::StatusImportacaoToInt,
                                       .fromInt = TEnum::StatusImportacaoFromInt});
  // Text pair only. Unknown text falls back to pPerfil_NaoDefinido.
  v.Acrescenta<TEnumPerfil>("TEnumPerfil",
                            {.toStr = TEnum::PerfilToStr, .fromStr = TEnum::PerfilFromStr});
  // Text pair only. Its codes run past one letter, as in "EUF". "?" reads as rpNaoExistenteER and
  // "nd" as rpNulo.
  v.Acrescenta<TEnumRequisitoPerfil>(
      "TEnumRequisitoPerfil",
      {.toStr = TEnum::RequisitoPerfilToStr, .fromStr = TEnum::RequisitoPerfilFromStr});
  // Returned by value, so each call of ValoresSistema gets a registry of its own.
  return v;
}

}  // namespace

// Gives ValoresSistema, declared in the testing namespace, its definition from this file's
// anonymous-namespace builder, so code outside this file can reach the registry.
testing::ValoresEnum testing::ValoresSistema() { return TodosOsValores(); }

namespace {

using testing::C;
using testing::Caso;
using testing::Fora;
using testing::Levanta;
using testing::Pares;

// The expected answers for this file's types, one named entry each. Every entry holds a name, a
// call to make, and the value, text or Levanta message that call must give. A Levanta entry
// expects the exact message, including the quoted input. Fora<T>(n) appears wherever a case name
// says "outside", for a value beyond the type's declared ones. The short aliases only shorten the
// expected enumerators.
std::vector<Caso> Casos() {
  using R = TEnumAPIResultCod;
  using CE = TEnumCodigoEmpresa;
  using TR = TEnumConexaoMiddlewareTipoRetorno;
  using ER = TEnumEmpresaResponsavel;
  using TC = TEnumTipoConexao;
  using AD = TEnumAcessoDLL;
  using BD = TEnumBancoDados;
  using OC = TEnumOrigemConsultaRetaguarda;
  using SO = TEnumSistemaOrigem;
  using OR = TEnumOrigemRequisicaoExterna;
  using SR = TEnumStatusRequisicaoExterna;
  using OL = TEnumOrigemLogMiddleware;
  using TL = TEnumTipoLogMiddleware;
  using AB = TEnumArquivoBDTipo;
  using PC = TEnumParamCfgSistemaTipo;
  using SI = TEnumStatusImportacao;
  using PF = TEnumPerfil;
  using RP = TEnumRequisitoPerfil;
  return {
      // clang-format off
      // The API result code reads any text that is no code as NaoDefinido.
      C("APIResultCodFromStr -2", [] { return TEnum::APIResultCodFromStr("-2"); }, R::TEnumAPIResultCodEventoNaoLocalizado),
      C("APIResultCodFromStr 0", [] { return TEnum::APIResultCodFromStr("0"); }, R::TEnumAPIResultCodNaoDefinido),
      C("APIResultCodFromStr 9", [] { return TEnum::APIResultCodFromStr("9"); }, R::TEnumAPIResultCodNaoDefinido),
      C("APIResultCodFromStr empty", [] { return TEnum::APIResultCodFromStr(""); }, R::TEnumAPIResultCodNaoDefinido),
      C("APIResultCodFromStr trailing blank", [] { return TEnum::APIResultCodFromStr("1 "); }, R::TEnumAPIResultCodNaoDefinido),
      C("APIResultCodToStr NaoDefinido", [] { return TEnum::APIResultCodToStr(R::TEnumAPIResultCodNaoDefinido); }, ""),
      C("APIResultCodToStr outside", [] { return TEnum::APIResultCodToStr(Fora<R>(11)); }, ""),

      // The company code: ordinal minus one, NaoDefinido for anything else.
      C("CodigoEmpresaToInt MARVEX", [] { return TEnum::CodigoEmpresaToInt(CE::TEnumCodigoEmpresa_MARVEX); }, 0),
      C("CodigoEmpresaToInt NaoDefinido", [] { return TEnum::CodigoEmpresaToInt(CE::TEnumCodigoEmpresa_NaoDefinido); }, -1),
      C("CodigoEmpresaFromInt 14", [] { return TEnum::CodigoEmpresaFromInt(14); }, CE::TEnumCodigoEmpresa_NaoDefinido),
      C("CodigoEmpresaFromInt -2", [] { return TEnum::CodigoEmpresaFromInt(-2); }, CE::TEnumCodigoEmpresa_NaoDefinido),
      C("CodigoEmpresaFromInt 13", [] { return TEnum::CodigoEmpresaFromInt(13); }, CE::TEnumCodigoEmpresa_VAZO),
      C("CodigoEmpresa MARVEX", [] { return TEnum::CodigoEmpresa(CE::TEnumCodigoEmpresa_MARVEX); }, "0 - KELVOR"),
      C("CodigoEmpresa NaoDefinido", [] { return TEnum::CodigoEmpresa(CE::TEnumCodigoEmpresa_NaoDefinido); }, "-1 - Não Definido"),
      C("CodigoEmpresaToInt outside", [] { return TEnum::CodigoEmpresaToInt(Fora<CE>(15)); }, -1),

      // The reply type compares with "C" only, case-sensitively.
      C("ConexaoMiddlewareTipoRetornoFromStr c", [] { return TEnum::ConexaoMiddlewareTipoRetornoFromStr("c"); }, TR::TEnumConexaoMiddlewareTipoRetorno_Simples),
      C("ConexaoMiddlewareTipoRetornoFromStr C", [] { return TEnum::ConexaoMiddlewareTipoRetornoFromStr("C"); }, TR::TEnumConexaoMiddlewareTipoRetorno_Completo),
      C("ConexaoMiddlewareTipoRetornoFromStr empty", [] { return TEnum::ConexaoMiddlewareTipoRetornoFromStr(""); }, TR::TEnumConexaoMiddlewareTipoRetorno_Simples),
      C("ConexaoMiddlewareTipoRetorno Completo", [] { return TEnum::ConexaoMiddlewareTipoRetorno(TR::TEnumConexaoMiddlewareTipoRetorno_Completo); }, "C - Completo"),

      // The responsible company: exact case, the maker by default.
      C("EmpresaResponsavelFromStr kelvor", [] { return TEnum::EmpresaResponsavelFromStr("kelvor"); }, ER::TEnumER_KelvorSistemas),
      C("EmpresaResponsavelFromStr KELVOR", [] { return TEnum::EmpresaResponsavelFromStr("KELVOR"); }, ER::TEnumER_MarvexSistemas),
      C("EmpresaResponsavelFromStr empty", [] { return TEnum::EmpresaResponsavelFromStr(""); }, ER::TEnumER_MarvexSistemas),

      // The connection kind raises for unknown integers and outside values.
      C("TipoConexaoFromInt 3", [] { return TEnum::TipoConexaoFromInt(3); }, Levanta{"Valor de enumerador \"3\" inválido para TEnumTipoConexao."}),
      C("TipoConexaoFromInt -1", [] { return TEnum::TipoConexaoFromInt(-1); }, Levanta{"Valor de enumerador \"-1\" inválido para TEnumTipoConexao."}),
      C("TipoConexao outside", [] { return TEnum::TipoConexao(Fora<TC>(3)); }, Levanta{"Enumerador inválido para TEnumTipoConexao."}),
      C("TipoConexaoToInt outside", [] { return TEnum::TipoConexaoToInt(Fora<TC>(3)); }, -1),

      C("AcessoDLLFromInt 7", [] { return TEnum::AcessoDLLFromInt(7); }, AD::adNenhum),
      C("AcessoDLLFromInt 2", [] { return TEnum::AcessoDLLFromInt(2); }, AD::adStdcall),

      // The database kind: assigned ordinals, code or description, bdNenhum.
      C("BancoDadosToInt bdNenhum", [] { return TEnum::BancoDadosToInt(BD::bdNenhum); }, -1),
      C("BancoDadosToStr bdNenhum", [] { return TEnum::BancoDadosToStr(BD::bdNenhum); }, ""),
      C("BancoDados bdNenhum", [] { return TEnum::BancoDados(BD::bdNenhum); }, "Nenhum"),
      C("BancoDadosFromStr Oracle", [] { return TEnum::BancoDadosFromStr("Oracle"); }, BD::bdOracle),
      C("BancoDadosFromStr ORA", [] { return TEnum::BancoDadosFromStr("ORA"); }, BD::bdOracle),
      C("BancoDadosFromStr PostgreSQL", [] { return TEnum::BancoDadosFromStr("PostgreSQL"); }, BD::bdPostgreSQL),
      C("BancoDadosFromStr ora", [] { return TEnum::BancoDadosFromStr("ora"); }, BD::bdNenhum),
      C("BancoDadosFromStr Nenhum", [] { return TEnum::BancoDadosFromStr("Nenhum"); }, BD::bdNenhum),
      C("BancoDadosFromStr empty", [] { return TEnum::BancoDadosFromStr(""); }, BD::bdNenhum),
      C("BancoDadosFromInt -1", [] { return TEnum::BancoDadosFromInt(-1); }, BD::bdNenhum),
      C("BancoDadosFromInt 255", [] { return TEnum::BancoDadosFromInt(255); }, BD::bdNenhum),
      C("BancoDadosFromInt 5", [] { return TEnum::BancoDadosFromInt(5); }, BD::bdSQLServer),
      C("BancoDados outside", [] { return TEnum::BancoDados(Fora<BD>(6)); }, ""),
      C("BancoDadosToInt outside", [] { return TEnum::BancoDadosToInt(Fora<BD>(254)); }, -1),

      // The back-office origin raises "Valor de enumerador" and "não implementada".
      C("OrigemConsultaRetaguardaFromStr c", [] { return TEnum::OrigemConsultaRetaguardaFromStr("c"); }, Levanta{"Valor de enumerador \"c\" inválido para TEnumOrigemConsultaRetaguarda."}),
      C("OrigemConsultaRetaguardaFromStr O", [] { return TEnum::OrigemConsultaRetaguardaFromStr("O"); }, OC::cdO2O),
      C("OrigemConsultaRetaguarda cdExportacao", [] { return TEnum::OrigemConsultaRetaguarda(OC::cdExportacao); }, "E - Exportação"),
      C("OrigemConsultaRetaguarda outside", [] { return TEnum::OrigemConsultaRetaguarda(Fora<OC>(6)); }, Levanta{"Opção de enumerador não implementada para TEnumOrigemConsultaRetaguarda."}),
      C("OrigemConsultaRetaguardaToStr outside", [] { return TEnum::OrigemConsultaRetaguardaToStr(Fora<OC>(200)); }, Levanta{"Opção de enumerador não implementada para TEnumOrigemConsultaRetaguarda."}),

      C("SistemaOrigemFromStr A", [] { return TEnum::SistemaOrigemFromStr("A"); }, SO::opApp),
      C("SistemaOrigemFromStr H", [] { return TEnum::SistemaOrigemFromStr("H"); }, SO::opHome),
      C("SistemaOrigemFromStr s", [] { return TEnum::SistemaOrigemFromStr("s"); }, SO::opApp),

      C("OrigemRequisicaoExternaDesc Mobile", [] { return TEnum::OrigemRequisicaoExternaDesc(OR::TEnumOrigemRequisicaoExterna_Mobile); }, "MOBILE"),
      C("OrigemRequisicaoExternaDesc NaoDefinido", [] { return TEnum::OrigemRequisicaoExternaDesc(OR::TEnumOrigemRequisicaoExterna_NaoDefinido); }, "NAO DEFINIDO"),
      C("OrigemRequisicaoExterna NaoDefinido", [] { return TEnum::OrigemRequisicaoExterna(OR::TEnumOrigemRequisicaoExterna_NaoDefinido); }, "Não definido"),
      C("OrigemRequisicaoExternaDesc outside", [] { return TEnum::OrigemRequisicaoExternaDesc(Fora<OR>(4)); }, ""),
      C("OrigemRequisicaoExternaFromStr m", [] { return TEnum::OrigemRequisicaoExternaFromStr("m"); }, OR::TEnumOrigemRequisicaoExterna_NaoDefinido),
      C("OrigemRequisicaoExternaFromStr O", [] { return TEnum::OrigemRequisicaoExternaFromStr("O"); }, OR::TEnumOrigemRequisicaoExterna_Outros),

      // The empty text is the code of NaoDefinido; a blank is no code.
      C("StatusRequisicaoExternaFromStr empty", [] { return TEnum::StatusRequisicaoExternaFromStr(""); }, SR::TEnumStatusRequisicaoExterna_NaoDefinido),
      C("StatusRequisicaoExternaFromStr blank", [] { return TEnum::StatusRequisicaoExternaFromStr(" "); }, Levanta{"Valor de enumerador \" \" inválido para TEnumStatusRequisicaoExterna."}),
      C("StatusRequisicaoExternaFromStr r", [] { return TEnum::StatusRequisicaoExternaFromStr("r"); }, Levanta{"Valor de enumerador \"r\" inválido para TEnumStatusRequisicaoExterna."}),

      C("OrigemLogMiddlewareFromInt 8", [] { return TEnum::OrigemLogMiddlewareFromInt(8); }, OL::TEnumOrigemLogMiddleware_IntegracaoWebStore),
      C("OrigemLogMiddlewareFromInt 9", [] { return TEnum::OrigemLogMiddlewareFromInt(9); }, OL::TEnumOrigemLogMiddleware_Middleware),
      C("OrigemLogMiddleware VRK2", [] { return TEnum::OrigemLogMiddleware(OL::TEnumOrigemLogMiddleware_IntegracaoVRK2); }, "1 - Integração VRK2"),
      C("OrigemLogMiddleware outside", [] { return TEnum::OrigemLogMiddleware(Fora<OL>(9)); }, "0 - Middleware"),

      C("TipoLogMiddlewareFromInt 2", [] { return TEnum::TipoLogMiddlewareFromInt(2); }, TL::TEnumTipoLogMiddleware_Erro),
      C("TipoLogMiddlewareFromInt -1", [] { return TEnum::TipoLogMiddlewareFromInt(-1); }, TL::TEnumTipoLogMiddleware_Operacao),

      C("JobsToStr", [] { return TEnum::JobsToStr(TEnumJobs::TEnumJobs_JobClassificaAbcXyz); }, "JOB_CLASSIFICAABCXYZ"),

      // The file kind reads "R" only, not even its own "N".
      C("ArquivoBDTipoFromStr N", [] { return TEnum::ArquivoBDTipoFromStr(TEnum::ArquivoBDTipoToStr(AB::TEnumArquivoBDTipo_NaoDefinido)); }, Levanta{"Valor de enumerador \"N\" inválido para TEnumArquivoBDTipo."}),
      C("ArquivoBDTipoFromStr empty", [] { return TEnum::ArquivoBDTipoFromStr(""); }, Levanta{"Valor de enumerador \"\" inválido para TEnumArquivoBDTipo."}),
      C("ArquivoBDTipoFromStr R", [] { return TEnum::ArquivoBDTipoFromStr("R"); }, AB::TEnumArquivoBDTipo_RemessaCNAB),

      C("ParamCfgSistemaTipoFromStr t", [] { return TEnum::ParamCfgSistemaTipoFromStr("t"); }, PC::TEnumParamCfgSistemaTipo_NaoInformado),
      C("ParamCfgSistemaTipo Numerico", [] { return TEnum::ParamCfgSistemaTipo(PC::TEnumParamCfgSistemaTipo_Numerico); }, "N - Numérico"),

      C("TipoOperacaoDAO todDelete", [] { return TEnum::TipoOperacaoDAO(TEnumTipoOperacaoDAO::todDelete); }, "excluir"),

      // The import state's message carries no value.
      C("StatusImportacaoFromInt 3", [] { return TEnum::StatusImportacaoFromInt(3); }, Levanta{"Opção inválida para TEnumStatusImportacao."}),
      C("StatusImportacao outside", [] { return TEnum::StatusImportacao(Fora<SI>(3)); }, Levanta{"Opção inválida para TEnumStatusImportacao."}),
      C("StatusImportacao siErro", [] { return TEnum::StatusImportacao(SI::siErro); }, "2-Erro na Importação"),

      C("PerfilFromStr t", [] { return TEnum::PerfilFromStr("t"); }, PF::pPerfil_NaoDefinido),
      C("PerfilFromStr W", [] { return TEnum::PerfilFromStr("W"); }, PF::pPerfil_W),
      C("RequisitoPerfilFromStr ?", [] { return TEnum::RequisitoPerfilFromStr("?"); }, RP::rpNaoExistenteER),
      C("RequisitoPerfilFromStr nd", [] { return TEnum::RequisitoPerfilFromStr("nd"); }, RP::rpNulo),
      C("RequisitoPerfilToStr rpExigidoUF", [] { return TEnum::RequisitoPerfilToStr(RP::rpExigidoUF); }, "EUF"),
      // clang-format on
  };
}

// Checks every case in one test. EXPECT_EQ, not ASSERT, lets a failing case report and the loop go
// on to the rest.
TEST(EnumeradoresSistema, EachTypesRulesAnswerAsTheirCasesExpect) {
  // Casos() is rebuilt on each run. The case's name is streamed after the check so that a failure
  // names the call that broke.
  for (const Caso& c : Casos()) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;
}

// Pares turns a GetList result into (code, description) pairs, so the whole list, in its order, is
// compared in one expression.
TEST(EnumeradoresSistema, ListsGiveEachValuesCodeAndDescriptionInOrder) {
  using P = std::vector<std::pair<std::string, std::string>>;
  // AcessoDLL's list uses the integer as its code, in ordinal order 0 to 2.
  EXPECT_EQ(Pares(TEnum::AcessoDLLGetList()),
            (P{{"0", "Nenhum"}, {"1", "CDECL"}, {"2", "STDCALL"}}));
  // BancoDados lists bdNenhum first with -1, the integer BancoDadosToInt gives it, ahead of the
  // six databases 0 to 5. These integers match the reader, so 5 here is SQLServer, as
  // BancoDadosFromInt(5) is in the cases.
  EXPECT_EQ(Pares(TEnum::BancoDadosGetList()), (P{{"-1", "Nenhum"},
                                                  {"0", "Oracle"},
                                                  {"1", "PostgreSQL"},
                                                  {"2", "ODBC"},
                                                  {"3", "OraClient"},
                                                  {"4", "Firebird"},
                                                  {"5", "SQLServer"}}));
}

}  // namespace
}  // namespace marvex
