#pragma once
// The enumerations of the middleware's own world: API result codes, the
// company code a client sends, session reply types, the responsible company,
// connections, device libraries, databases, request and log origins, jobs,
// system parameters, data-access operations, imports and profiles.

#include <cstdint>
#include <string>

#include "model/enum/KWUEnumeradoresComum.h"
#include "platform/Types.h"

namespace marvex {

// The result code of an answer of the middleware's API; the code is the number that the answer
// carries, as text.
enum class TEnumAPIResultCod : uint8_t {
  TEnumAPIResultCodNaoDefinido,
  TEnumAPIResultCodEventoNaoLocalizado,
  TEnumAPIResultCodGuardaNaoLocalizada,
  TEnumAPIResultCodNotaDenegada,
  TEnumAPIResultCodPDVJaExiste,
  TEnumAPIResultCodNotaNaoConstaNaSefaz,
  TEnumAPIResultCodNotaJaInutilizada,
  TEnumAPIResultCodNFeRejeicaoCadastral,
  TEnumAPIResultCodNFeRejeicaoErro,
  TEnumAPIResultCodNFeSefazOffline,
  TEnumAPIResultCodConsultaSemDados,
};

// The code of the company on whose behalf a client calls the middleware; the first company is
// the family's own, the others are client companies of the middleware.
enum class TEnumCodigoEmpresa : uint8_t {
  TEnumCodigoEmpresa_NaoDefinido,
  TEnumCodigoEmpresa_MARVEX,
  TEnumCodigoEmpresa_DUVUVAVA,
  TEnumCodigoEmpresa_RUVUZOV,
  TEnumCodigoEmpresa_DERODAZ,
  TEnumCodigoEmpresa_DEVOZIR,
  TEnumCodigoEmpresa_RERURA,
  TEnumCodigoEmpresa_VARURA,
  TEnumCodigoEmpresa_ZUDE,
  TEnumCodigoEmpresa_ZORUZI,
  TEnumCodigoEmpresa_VUVIV,
  TEnumCodigoEmpresa_ZIZE,
  TEnumCodigoEmpresa_VEZ,
  TEnumCodigoEmpresa_V49,
  TEnumCodigoEmpresa_VAZO,
};

// Whether a middleware session asks for simple or complete replies.
enum class TEnumConexaoMiddlewareTipoRetorno : uint8_t {
  TEnumConexaoMiddlewareTipoRetorno_Simples,
  TEnumConexaoMiddlewareTipoRetorno_Completo,
};

// The company named as responsible for the software: the family's maker, the product's company
// or the sibling product's company.
enum class TEnumEmpresaResponsavel : uint8_t {
  TEnumER_MarvexSistemas,
  TEnumER_KelvorSistemas,
  TEnumER_Vrk2,
};

// The kind of connection or data exchange: database, XML or JSON.
enum class TEnumTipoConexao : uint8_t {
  tcBancoDados,
  tcXML,
  tcJSON,
};

// The calling convention with which a device's library is called: none, cdecl or stdcall.
enum class TEnumAcessoDLL : uint8_t {
  adNenhum,
  adCdecl,
  adStdcall,
};

// The database engine of a connection. This type has assigned ordinals: 0 to 5 for the engines
// and 255 for none; the value names are those of this table.
enum class TEnumBancoDados : uint8_t {
  bdOracle = 0,
  bdPostgreSQL = 1,
  bdODBC = 2,
  bdOraClient = 3,
  bdFirebird = 4,
  bdSQLServer = 5,
  bdNenhum = 255,
};

// Where a query to the back office comes from.
enum class TEnumOrigemConsultaRetaguarda : uint8_t {
  cdCheckout,
  cdDecisor,
  cdRetaguarda,
  cdExportacao,
  cdMarketplace,
  cdO2O,
};

// The system from which an operation originates: app, site or home.
enum class TEnumSistemaOrigem : uint8_t {
  opApp,
  opSite,
  opHome,
};

// The channel through which an external request arrives. The type has a second description
// function, `OrigemRequisicaoExternaDesc` (column Desc).
enum class TEnumOrigemRequisicaoExterna : uint8_t {
  TEnumOrigemRequisicaoExterna_NaoDefinido,
  TEnumOrigemRequisicaoExterna_Mobile,
  TEnumOrigemRequisicaoExterna_Internet,
  TEnumOrigemRequisicaoExterna_Outros,
};

// The state of an external request: received, answered or denied.
enum class TEnumStatusRequisicaoExterna : uint8_t {
  TEnumStatusRequisicaoExterna_NaoDefinido,
  TEnumStatusRequisicaoExterna_Recebida,
  TEnumStatusRequisicaoExterna_Atendida,
  TEnumStatusRequisicaoExterna_Denegada,
};

// The origin of an entry of the middleware's log: the middleware itself or one of its
// integrations with outside systems.
enum class TEnumOrigemLogMiddleware : uint8_t {
  TEnumOrigemLogMiddleware_Middleware,
  TEnumOrigemLogMiddleware_IntegracaoVRK2,
  TEnumOrigemLogMiddleware_IntegracaoMercos,
  TEnumOrigemLogMiddleware_IntegracaoV49,
  TEnumOrigemLogMiddleware_IntegracaoConsistem,
  TEnumOrigemLogMiddleware_IntegracaoMagazord,
  TEnumOrigemLogMiddleware_IntegracaoGimplus,
  TEnumOrigemLogMiddleware_IntegracaoFraga,
  TEnumOrigemLogMiddleware_IntegracaoWebStore,
};

// The kind of an entry of the middleware's log: operation, warning or error.
enum class TEnumTipoLogMiddleware : uint8_t {
  TEnumTipoLogMiddleware_Operacao,
  TEnumTipoLogMiddleware_Aviso,
  TEnumTipoLogMiddleware_Erro,
};

// The scheduled jobs of the back office, by their job names.
enum class TEnumJobs : uint8_t {
  TEnumJobs_JobMaterializaCustoVenda,
  TEnumJobs_JobClassificaAbcXyz,
};

// The kind of a file kept in the database: not defined, or a CNAB remittance file.
enum class TEnumArquivoBDTipo : uint8_t {
  TEnumArquivoBDTipo_NaoDefinido,
  TEnumArquivoBDTipo_RemessaCNAB,
};

// The data type of a system configuration parameter.
enum class TEnumParamCfgSistemaTipo : uint8_t {
  TEnumParamCfgSistemaTipo_NaoInformado,
  TEnumParamCfgSistemaTipo_Texto,
  TEnumParamCfgSistemaTipo_Numerico,
  TEnumParamCfgSistemaTipo_Inteiro,
  TEnumParamCfgSistemaTipo_Booleano,
  TEnumParamCfgSistemaTipo_Data,
};

// The kind of a data-access operation; the descriptions are the verbs used for it.
enum class TEnumTipoOperacaoDAO : uint8_t {
  todInsert,
  todUpdate,
  todDelete,
};

// The state of an item of an import: waiting to be imported, imported, or failed.
enum class TEnumStatusImportacao : uint8_t {
  siImportar,
  siOk,
  siErro,
};

// A profile, identified by one letter.
enum class TEnumPerfil : uint8_t {
  pPerfil_NaoDefinido,
  pPerfil_T,
  pPerfil_V,
  pPerfil_W,
};

// How an item is required under a profile: required, required by state, not required, accepted,
// not accepted, not defined, or not existent.
enum class TEnumRequisitoPerfil : uint8_t {
  rpNulo,
  rpExigido,
  rpExigidoUF,
  rpNaoExigido,
  rpAceito,
  rpNaoAceito,
  rpNaoDefinido,
  rpNaoExistenteER,
};

// Their conversions; TEnum inherits them (see KWUEnumeradores.h).
class TEnumConversoesSistema {
 public:
  TEnumConversoesSistema() = delete;

  // TEnumAPIResultCod: the text is the number the answer carries; any other text reads as
  // NaoDefinido.
  static std::string APIResultCodToStr(TEnumAPIResultCod pEnum);
  static TEnumAPIResultCod APIResultCodFromStr(const std::string& pValor);

  // TEnumCodigoEmpresa: the integer is the ordinal minus one; any integer outside 0 to 13 reads
  // as NaoDefinido.
  static std::string CodigoEmpresa(TEnumCodigoEmpresa pEnum);
  static Integer CodigoEmpresaToInt(TEnumCodigoEmpresa pEnum);
  static TEnumCodigoEmpresa CodigoEmpresaFromInt(Integer pValor);

  // TEnumConexaoMiddlewareTipoRetorno: only "C" reads as Completo; every other text, "S" and
  // "c" included, is Simples.
  static std::string ConexaoMiddlewareTipoRetorno(TEnumConexaoMiddlewareTipoRetorno pEnum);
  static std::string ConexaoMiddlewareTipoRetornoToStr(TEnumConexaoMiddlewareTipoRetorno pEnum);
  static TEnumConexaoMiddlewareTipoRetorno ConexaoMiddlewareTipoRetornoFromStr(
      const std::string& pValor);

  // TEnumEmpresaResponsavel: any text other than "marvex", "kelvor" and "vrk2" (exact case)
  // reads as TEnumER_MarvexSistemas.
  static std::string EmpresaResponsavel(TEnumEmpresaResponsavel pEnum);
  static std::string EmpresaResponsavelToStr(TEnumEmpresaResponsavel pEnum);
  static TEnumEmpresaResponsavel EmpresaResponsavelFromStr(const std::string& pValor);

  // TEnumTipoConexao: an integer other than 0 to 2 raises "Valor de enumerador"; the
  // description of a value outside the type raises "Enumerador inválido".
  static std::string TipoConexao(TEnumTipoConexao pEnum);
  static Integer TipoConexaoToInt(TEnumTipoConexao pEnum);
  static TEnumTipoConexao TipoConexaoFromInt(Integer pValor);

  // TEnumAcessoDLL: any integer other than 1 and 2 reads as adNenhum; the list's pairs carry
  // the integer.
  static std::string AcessoDLL(TEnumAcessoDLL pEnum);
  static Integer AcessoDLLToInt(TEnumAcessoDLL pEnum);
  static TEnumAcessoDLL AcessoDLLFromInt(Integer pValor);
  static TParListaList AcessoDLLGetList();

  // TEnumBancoDados: ordinals are assigned (bdNenhum is 255, integer -1). The text reader takes
  // the code or the description of each engine, exactly; everything else, -1 and 255 included,
  // reads as bdNenhum. The list puts bdNenhum first.
  static std::string BancoDados(TEnumBancoDados pEnum);
  static std::string BancoDadosToStr(TEnumBancoDados pEnum);
  static TEnumBancoDados BancoDadosFromStr(const std::string& pValor);
  static Integer BancoDadosToInt(TEnumBancoDados pEnum);
  static TEnumBancoDados BancoDadosFromInt(Integer pValor);
  static TParListaList BancoDadosGetList();

  // TEnumOrigemConsultaRetaguarda: a text that is no code raises "Valor de enumerador"; the
  // description and code of a value outside the type raise "Opção de enumerador não
  // implementada".
  static std::string OrigemConsultaRetaguarda(TEnumOrigemConsultaRetaguarda pEnum);
  static std::string OrigemConsultaRetaguardaToStr(TEnumOrigemConsultaRetaguarda pEnum);
  static TEnumOrigemConsultaRetaguarda OrigemConsultaRetaguardaFromStr(const std::string& pValor);

  // TEnumSistemaOrigem: only "S" and "H" are read; every other text, "A" included, is opApp.
  static std::string SistemaOrigem(TEnumSistemaOrigem pEnum);
  static std::string SistemaOrigemToStr(TEnumSistemaOrigem pEnum);
  static TEnumSistemaOrigem SistemaOrigemFromStr(const std::string& pValor);

  // TEnumOrigemRequisicaoExterna: a second, upper-case description (Desc); only "M", "I" and
  // "O" are read, every other text is NaoDefinido.
  static std::string OrigemRequisicaoExterna(TEnumOrigemRequisicaoExterna pEnum);
  static std::string OrigemRequisicaoExternaDesc(TEnumOrigemRequisicaoExterna pEnum);
  static std::string OrigemRequisicaoExternaToStr(TEnumOrigemRequisicaoExterna pEnum);
  static TEnumOrigemRequisicaoExterna OrigemRequisicaoExternaFromStr(const std::string& pValor);

  // TEnumStatusRequisicaoExterna: the empty text reads as NaoDefinido; any text other than "",
  // "R", "A" and "D" raises "Valor de enumerador".
  static std::string StatusRequisicaoExterna(TEnumStatusRequisicaoExterna pEnum);
  static std::string StatusRequisicaoExternaToStr(TEnumStatusRequisicaoExterna pEnum);
  static TEnumStatusRequisicaoExterna StatusRequisicaoExternaFromStr(const std::string& pValor);

  // TEnumOrigemLogMiddleware: integers 1 to 8 are read, every other is Middleware; a value
  // outside the type is described as Middleware.
  static std::string OrigemLogMiddleware(TEnumOrigemLogMiddleware pEnum);
  static Integer OrigemLogMiddlewareToInt(TEnumOrigemLogMiddleware pEnum);
  static TEnumOrigemLogMiddleware OrigemLogMiddlewareFromInt(Integer pValor);

  // TEnumTipoLogMiddleware: only 1 and 2 are read; every other integer is Operacao.
  static std::string TipoLogMiddleware(TEnumTipoLogMiddleware pEnum);
  static Integer TipoLogMiddlewareToInt(TEnumTipoLogMiddleware pEnum);
  static TEnumTipoLogMiddleware TipoLogMiddlewareFromInt(Integer pValor);

  // TEnumJobs: the job names.
  static std::string JobsToStr(TEnumJobs pEnum);

  // TEnumArquivoBDTipo: only "R" is read: every other text, "N" included, raises "Valor de
  // enumerador".
  static std::string ArquivoBDTipo(TEnumArquivoBDTipo pEnum);
  static std::string ArquivoBDTipoToStr(TEnumArquivoBDTipo pEnum);
  static TEnumArquivoBDTipo ArquivoBDTipoFromStr(const std::string& pValor);

  // TEnumParamCfgSistemaTipo: a text that is no code reads as NaoInformado.
  static std::string ParamCfgSistemaTipo(TEnumParamCfgSistemaTipo pEnum);
  static std::string ParamCfgSistemaTipoToStr(TEnumParamCfgSistemaTipo pEnum);
  static TEnumParamCfgSistemaTipo ParamCfgSistemaTipoFromStr(const std::string& pValor);

  // TEnumTipoOperacaoDAO: the verb of each operation.
  static std::string TipoOperacaoDAO(TEnumTipoOperacaoDAO pEnum);

  // TEnumStatusImportacao: an integer other than 0 to 2, and the description of a value outside
  // the type, raise "Opção inválida" (no value in the message).
  static std::string StatusImportacao(TEnumStatusImportacao pEnum);
  static Integer StatusImportacaoToInt(TEnumStatusImportacao pEnum);
  static TEnumStatusImportacao StatusImportacaoFromInt(Integer pValor);

  // TEnumPerfil: only "T", "V" and "W" are read (exact case); every other text is
  // pPerfil_NaoDefinido.
  static std::string PerfilToStr(TEnumPerfil pEnum);
  static TEnumPerfil PerfilFromStr(const std::string& pValor);

  // TEnumRequisitoPerfil: a text that is no code reads as rpNulo.
  static std::string RequisitoPerfilToStr(TEnumRequisitoPerfil pEnum);
  static TEnumRequisitoPerfil RequisitoPerfilFromStr(const std::string& pValor);
};

}  // namespace marvex
