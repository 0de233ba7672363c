/*
 * Gives each enumeration type of this theme an explicit specialisation of Nomes whose static
 * constexpr array kLinhas pairs every value with the text of its identifier, one row per value.
 * Every struct aliases its type as E before the array, because each MARVEX_NOME row expands to
 * NomeValor<E>{E::v, #v} and needs E in scope. A row's index in kLinhas is its position in the
 * initializer, counted from 0. Each struct is followed by MARVEX_CONFERE_NOMES for the same type,
 * after the closing brace, so the complete specialisation is declared before anything that would
 * instantiate Nomes for that type.
 */
#pragma once
// The identifier of every value of the enumeration types declared in
// KWUEnumeradoresSistema.h, in the order of their declaration: one Nomes<E> list
// per type (KWUEnumeradoresNomes.h says how a list is written and checked).
// Kept by hand beside the declarations, and apart from the other themes' lists
// so that a change here rebuilds only what reads this theme's names.

#include "model/enum/KWUEnumeradoresNomes.h"
#include "model/enum/KWUEnumeradoresSistema.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

template <>
struct Nomes<TEnumAPIResultCod> {
  using E = TEnumAPIResultCod;
  // Eleven rows, indices 0 to 10: TEnumAPIResultCodNaoDefinido at 0 and
  // TEnumAPIResultCodConsultaSemDados at 10. The bound is left empty, so the array's size is
  // deduced from the row count; one more row makes std::size(kLinhas) 12 with no other edit.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumAPIResultCodNaoDefinido),
      MARVEX_NOME(TEnumAPIResultCodEventoNaoLocalizado),
      MARVEX_NOME(TEnumAPIResultCodGuardaNaoLocalizada),
      MARVEX_NOME(TEnumAPIResultCodNotaDenegada),
      MARVEX_NOME(TEnumAPIResultCodPDVJaExiste),
      MARVEX_NOME(TEnumAPIResultCodNotaNaoConstaNaSefaz),
      MARVEX_NOME(TEnumAPIResultCodNotaJaInutilizada),
      MARVEX_NOME(TEnumAPIResultCodNFeRejeicaoCadastral),
      MARVEX_NOME(TEnumAPIResultCodNFeRejeicaoErro),
      MARVEX_NOME(TEnumAPIResultCodNFeSefazOffline),
      MARVEX_NOME(TEnumAPIResultCodConsultaSemDados),
  };
};
MARVEX_CONFERE_NOMES(TEnumAPIResultCod);

// An empty template parameter list marks an explicit specialisation of Nomes for one type. It sits
// in this namespace because an explicit specialisation has to be declared in a namespace that
// encloses the primary template's.
template <>
struct Nomes<TEnumCodigoEmpresa> {
  using E = TEnumCodigoEmpresa;
  // Fifteen rows, 0 to 14, with TEnumCodigoEmpresa_NaoDefinido at 0. Each row's text comes from
  // #v, so it is the identifier exactly as declared, capitals and digits included; renaming a
  // value changes the text its row yields.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCodigoEmpresa_NaoDefinido),
      MARVEX_NOME(TEnumCodigoEmpresa_MARVEX),
      MARVEX_NOME(TEnumCodigoEmpresa_DUVUVAVA),
      MARVEX_NOME(TEnumCodigoEmpresa_RUVUZOV),
      MARVEX_NOME(TEnumCodigoEmpresa_DERODAZ),
      MARVEX_NOME(TEnumCodigoEmpresa_DEVOZIR),
      MARVEX_NOME(TEnumCodigoEmpresa_RERURA),
      MARVEX_NOME(TEnumCodigoEmpresa_VARURA),
      MARVEX_NOME(TEnumCodigoEmpresa_ZUDE),
      MARVEX_NOME(TEnumCodigoEmpresa_ZORUZI),
      MARVEX_NOME(TEnumCodigoEmpresa_VUVIV),
      MARVEX_NOME(TEnumCodigoEmpresa_ZIZE),
      MARVEX_NOME(TEnumCodigoEmpresa_VEZ),
      MARVEX_NOME(TEnumCodigoEmpresa_V49),
      MARVEX_NOME(TEnumCodigoEmpresa_VAZO),
  };
};
MARVEX_CONFERE_NOMES(TEnumCodigoEmpresa);

template <>
struct Nomes<TEnumConexaoMiddlewareTipoRetorno> {
  using E = TEnumConexaoMiddlewareTipoRetorno;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumConexaoMiddlewareTipoRetorno_Simples),
      MARVEX_NOME(TEnumConexaoMiddlewareTipoRetorno_Completo),
  };
};
MARVEX_CONFERE_NOMES(TEnumConexaoMiddlewareTipoRetorno);

template <>
struct Nomes<TEnumEmpresaResponsavel> {
  using E = TEnumEmpresaResponsavel;
  // Three rows whose identifiers begin TEnumER_ rather than with the type's name; the text keeps
  // that prefix, since it is the identifier itself.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumER_MarvexSistemas),
      MARVEX_NOME(TEnumER_KelvorSistemas),
      MARVEX_NOME(TEnumER_Vrk2),
  };
};
MARVEX_CONFERE_NOMES(TEnumEmpresaResponsavel);

template <>
struct Nomes<TEnumTipoConexao> {
  using E = TEnumTipoConexao;
  // Each row names its value as E::v through the alias, so a row resolves only to a value of
  // TEnumTipoConexao; an identifier from another enumeration fails to compile here rather than
  // landing in the wrong list.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tcBancoDados),
      MARVEX_NOME(tcXML),
      MARVEX_NOME(tcJSON),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoConexao);

template <>
struct Nomes<TEnumAcessoDLL> {
  using E = TEnumAcessoDLL;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(adNenhum),
      MARVEX_NOME(adCdecl),
      MARVEX_NOME(adStdcall),
  };
};
MARVEX_CONFERE_NOMES(TEnumAcessoDLL);

template <>
struct Nomes<TEnumBancoDados> {
  using E = TEnumBancoDados;
  // Seven rows; bdNenhum is the last row, at index 6, while several other lists here put a
  // NaoDefinido value at index 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(bdOracle),
      MARVEX_NOME(bdPostgreSQL),
      MARVEX_NOME(bdODBC),
      MARVEX_NOME(bdOraClient),
      MARVEX_NOME(bdFirebird),
      MARVEX_NOME(bdSQLServer),
      MARVEX_NOME(bdNenhum),
  };
};
MARVEX_CONFERE_NOMES(TEnumBancoDados);

template <>
struct Nomes<TEnumOrigemConsultaRetaguarda> {
  using E = TEnumOrigemConsultaRetaguarda;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(cdCheckout),
      MARVEX_NOME(cdDecisor),
      MARVEX_NOME(cdRetaguarda),
      MARVEX_NOME(cdExportacao),
      MARVEX_NOME(cdMarketplace),
      MARVEX_NOME(cdO2O),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemConsultaRetaguarda);

template <>
struct Nomes<TEnumSistemaOrigem> {
  using E = TEnumSistemaOrigem;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(opApp),
      MARVEX_NOME(opSite),
      MARVEX_NOME(opHome),
  };
};
MARVEX_CONFERE_NOMES(TEnumSistemaOrigem);

template <>
struct Nomes<TEnumOrigemRequisicaoExterna> {
  using E = TEnumOrigemRequisicaoExterna;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumOrigemRequisicaoExterna_NaoDefinido),
      MARVEX_NOME(TEnumOrigemRequisicaoExterna_Mobile),
      MARVEX_NOME(TEnumOrigemRequisicaoExterna_Internet),
      MARVEX_NOME(TEnumOrigemRequisicaoExterna_Outros),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemRequisicaoExterna);

template <>
struct Nomes<TEnumStatusRequisicaoExterna> {
  using E = TEnumStatusRequisicaoExterna;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumStatusRequisicaoExterna_NaoDefinido),
      MARVEX_NOME(TEnumStatusRequisicaoExterna_Recebida),
      MARVEX_NOME(TEnumStatusRequisicaoExterna_Atendida),
      MARVEX_NOME(TEnumStatusRequisicaoExterna_Denegada),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusRequisicaoExterna);

template <>
struct Nomes<TEnumOrigemLogMiddleware> {
  using E = TEnumOrigemLogMiddleware;
  // Nine rows, 0 to 8. Its Integracao suffixes also occur in TEnumTipoIntegracao at other
  // positions: TEnumOrigemLogMiddleware_IntegracaoV49 is row 3 here, while
  // TEnumTipoIntegracao_IntegracaoV49 is row 4 there, so an index cannot be carried from one list
  // to the other.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumOrigemLogMiddleware_Middleware),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoVRK2),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoMercos),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoV49),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoConsistem),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoMagazord),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoGimplus),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoFraga),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoWebStore),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemLogMiddleware);

template <>
struct Nomes<TEnumTipoLogMiddleware> {
  using E = TEnumTipoLogMiddleware;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoLogMiddleware_Operacao),
      MARVEX_NOME(TEnumTipoLogMiddleware_Aviso),
      MARVEX_NOME(TEnumTipoLogMiddleware_Erro),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoLogMiddleware);

template <>
struct Nomes<TEnumJobs> {
  using E = TEnumJobs;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumJobs_JobMaterializaCustoVenda),
      MARVEX_NOME(TEnumJobs_JobClassificaAbcXyz),
  };
};
MARVEX_CONFERE_NOMES(TEnumJobs);

template <>
struct Nomes<TEnumArquivoBDTipo> {
  using E = TEnumArquivoBDTipo;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumArquivoBDTipo_NaoDefinido),
      MARVEX_NOME(TEnumArquivoBDTipo_RemessaCNAB),
  };
};
MARVEX_CONFERE_NOMES(TEnumArquivoBDTipo);

template <>
struct Nomes<TEnumParamCfgSistemaTipo> {
  using E = TEnumParamCfgSistemaTipo;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumParamCfgSistemaTipo_NaoInformado),
      MARVEX_NOME(TEnumParamCfgSistemaTipo_Texto),
      MARVEX_NOME(TEnumParamCfgSistemaTipo_Numerico),
      MARVEX_NOME(TEnumParamCfgSistemaTipo_Inteiro),
      MARVEX_NOME(TEnumParamCfgSistemaTipo_Booleano),
      MARVEX_NOME(TEnumParamCfgSistemaTipo_Data),
  };
};
MARVEX_CONFERE_NOMES(TEnumParamCfgSistemaTipo);

template <>
struct Nomes<TEnumTipoOperacaoDAO> {
  using E = TEnumTipoOperacaoDAO;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(todInsert),
      MARVEX_NOME(todUpdate),
      MARVEX_NOME(todDelete),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoOperacaoDAO);

template <>
struct Nomes<TEnumStatusImportacao> {
  using E = TEnumStatusImportacao;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(siImportar),
      MARVEX_NOME(siOk),
      MARVEX_NOME(siErro),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusImportacao);

template <>
struct Nomes<TEnumPerfil> {
  using E = TEnumPerfil;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(pPerfil_NaoDefinido),
      MARVEX_NOME(pPerfil_T),
      MARVEX_NOME(pPerfil_V),
      MARVEX_NOME(pPerfil_W),
  };
};
MARVEX_CONFERE_NOMES(TEnumPerfil);

template <>
struct Nomes<TEnumRequisitoPerfil> {
  using E = TEnumRequisitoPerfil;
  // Eight rows. rpNulo sits at index 0 and rpNaoDefinido at index 6; they are distinct rows with
  // distinct texts. The rp prefix is also used by TEnumRelacaoParceiro, but E::rpNulo can only
  // name this type's value.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(rpNulo),
      MARVEX_NOME(rpExigido),
      MARVEX_NOME(rpExigidoUF),
      MARVEX_NOME(rpNaoExigido),
      MARVEX_NOME(rpAceito),
      MARVEX_NOME(rpNaoAceito),
      MARVEX_NOME(rpNaoDefinido),
      MARVEX_NOME(rpNaoExistenteER),
  };
};
// Last check of this theme; like the others it names the same type as the struct directly above
// it.
MARVEX_CONFERE_NOMES(TEnumRequisitoPerfil);

// clang-format on

}  // namespace marvex::enumeracao
