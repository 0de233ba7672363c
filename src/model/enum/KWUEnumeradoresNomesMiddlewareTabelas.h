/*
 * Gives seventeen enumeration types each an explicit specialization of Nomes, holding the alias E
 * and a constexpr kLinhas array of NomeValor<E> with one MARVEX_NOME row per value, each followed
 * by MARVEX_CONFERE_NOMES on the same type. The first table, TEnumServicosAPI, has rows that name
 * services such as TNFeAPI, and the sixteen tables after it each hold the rows of one
 * TEnumServicos_ type. The rows of those sixteen are spelled with the service prefix alone, such
 * as TNFeAPI_, not with the type name. Both includes must precede the specializations so the
 * types, the primary template and the macros are declared, and no table refers to another.
 */
#pragma once
// The identifier of every value of the enumeration types declared in
// KWUEnumeradoresMiddleware.h, in the order of their declaration: one Nomes<E> list
// per type (KWUEnumeradoresNomes.h says how a list is written and checked).
// Kept by hand beside the declarations, and apart from the other themes' lists
// so that a change here rebuilds only what reads this theme's names.

#include "model/enum/KWUEnumeradoresMiddleware.h"
#include "model/enum/KWUEnumeradoresNomes.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

template <>
struct Nomes<TEnumServicosAPI> {
  using E = TEnumServicosAPI;
  // The list has 15 rows: NaoEncontrado first, then one per service name. Their order differs from
  // the order of the per-service tables below; for example, TConexaoLocalAPI is 14th here but the
  // second service table. The file order of the tables has no bearing on this list.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumServicosAPI_NaoEncontrado),
      MARVEX_NOME(TEnumServicosAPI_TConexaoAPI),
      MARVEX_NOME(TEnumServicosAPI_TNFeAPI),
      MARVEX_NOME(TEnumServicosAPI_TCTeAPI),
      MARVEX_NOME(TEnumServicosAPI_TMDFeAPI),
      MARVEX_NOME(TEnumServicosAPI_TMercaloAPI),
      MARVEX_NOME(TEnumServicosAPI_TImpressoraNaoFiscalAPI),
      MARVEX_NOME(TEnumServicosAPI_TNFeLocalAPI),
      MARVEX_NOME(TEnumServicosAPI_TSSLAPI),
      MARVEX_NOME(TEnumServicosAPI_TSSLLocalAPI),
      MARVEX_NOME(TEnumServicosAPI_TPAFAPI),
      MARVEX_NOME(TEnumServicosAPI_TPafLocalAPI),
      MARVEX_NOME(TEnumServicosAPI_TMercaloLocalAPI),
      MARVEX_NOME(TEnumServicosAPI_TConexaoLocalAPI),
      MARVEX_NOME(TEnumServicosAPI_TMiddlewareAPI),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicosAPI);

// Each service table below specializes Nomes for one TEnumServicos_ type. The TEnumServicosAPI row
// naming the same service, TConexaoAPI here, lives in the table above and is a value of a
// different type.
template <>
struct Nomes<TEnumServicos_TConexaoAPI> {
  using E = TEnumServicos_TConexaoAPI;
  // The list has 11 rows, each spelled TConexaoAPI_ rather than TEnumServicos_TConexaoAPI_. A
  // search for this type's values has to use that shorter prefix.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TConexaoAPI_NaoEncontrado),
      MARVEX_NOME(TConexaoAPI_ConectaMiddleware),
      MARVEX_NOME(TConexaoAPI_TestaComunicacao),
      MARVEX_NOME(TConexaoAPI_Sobre),
      MARVEX_NOME(TConexaoAPI_MiddlewareOnline),
      MARVEX_NOME(TConexaoAPI_ConsultaImpressora),
      MARVEX_NOME(TConexaoAPI_CadastrarAlterarEmpresa),
      MARVEX_NOME(TConexaoAPI_CadastraXML),
      MARVEX_NOME(TConexaoAPI_ExcluiDocumentosEmHomologacao),
      MARVEX_NOME(TConexaoAPI_Token),
      MARVEX_NOME(TConexaoAPI_ValidaSessao),
  };
};
// Each check line names the full TEnumServicos_ type, matching the template argument above it,
// while the rows use only the service prefix. A copied table must change the argument, the alias
// and this line together.
MARVEX_CONFERE_NOMES(TEnumServicos_TConexaoAPI);

template <>
struct Nomes<TEnumServicos_TConexaoLocalAPI> {
  using E = TEnumServicos_TConexaoLocalAPI;
  // The list has 3 rows. Sobre and TestaComunicacao also appear in TConexaoAPI but in the opposite
  // order, with TestaComunicacao first there, so rows copied between the two tables must follow
  // each table's own order.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TConexaoLocalAPI_NaoEncontrado),
      MARVEX_NOME(TConexaoLocalAPI_Sobre),
      MARVEX_NOME(TConexaoLocalAPI_TestaComunicacao),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TConexaoLocalAPI);

// TEnumServicos_TNFeAPI is a type distinct from TEnumServicos_TNFeLocalAPI two tables down, so
// each gets its own specialization.
template <>
struct Nomes<TEnumServicos_TNFeAPI> {
  using E = TEnumServicos_TNFeAPI;
  // The list has 60 rows, second in length only to TMercaloAPI. Because the rows follow
  // declaration order, a value declared between two existing ones takes its row between theirs,
  // not at the end.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TNFeAPI_NaoEncontrado),
      MARVEX_NOME(TNFeAPI_AutenticaSEFAZ),
      MARVEX_NOME(TNFeAPI_ProcessaXMLs),
      MARVEX_NOME(TNFeAPI_HoraSefazOnline),
      MARVEX_NOME(TNFeAPI_CancelarNFeSEFAZ),
      MARVEX_NOME(TNFeAPI_CancelarNFe),
      MARVEX_NOME(TNFeAPI_CancelarNFCe),
      MARVEX_NOME(TNFeAPI_CancelaCFeSAT),
      MARVEX_NOME(TNFeAPI_Token),
      MARVEX_NOME(TNFeAPI_TokenID),
      MARVEX_NOME(TNFeAPI_Certificado),
      MARVEX_NOME(TNFeAPI_SenhaCertificado),
      MARVEX_NOME(TNFeAPI_AutenticaCFeSAT),
      MARVEX_NOME(TNFeAPI_ConverteArqNF),
      MARVEX_NOME(TNFeAPI_ValidaArqNF),
      MARVEX_NOME(TNFeAPI_AutenticaArqNF),
      MARVEX_NOME(TNFeAPI_AutenticaCFeSATArqNF),
      MARVEX_NOME(TNFeAPI_ConsultaXMLAutenticado),
      MARVEX_NOME(TNFeAPI_SATAtivo),
      MARVEX_NOME(TNFeAPI_InutilizaSEFAZ),
      MARVEX_NOME(TNFeAPI_ReplicaDadosGuarda),
      MARVEX_NOME(TNFeAPI_GetProximaNota),
      MARVEX_NOME(TNFeAPI_SetProximaNota),
      MARVEX_NOME(TNFeAPI_ZerarNumeroNota),
      MARVEX_NOME(TNFeAPI_EnviaEmailGuarda),
      MARVEX_NOME(TNFeAPI_CartaCorrecao),
      MARVEX_NOME(TNFeAPI_SefazOnLine),
      MARVEX_NOME(TNFeAPI_ImprimeDANFE),
      MARVEX_NOME(TNFeAPI_ConsultaNF),
      MARVEX_NOME(TNFeAPI_GetUltimaNota),
      MARVEX_NOME(TNFeAPI_AutenticaNFSeAssinc),
      MARVEX_NOME(TNFeAPI_ImprimeDANFEPeloXML),
      MARVEX_NOME(TNFeAPI_ImprimeEventoNFe),
      MARVEX_NOME(TNFeAPI_EnviaRPSsParaPrefeitura),
      MARVEX_NOME(TNFeAPI_ConsultaRPSsNaPrefeitura),
      MARVEX_NOME(TNFeAPI_SituacaoGuarda),
      MARVEX_NOME(TNFeAPI_SituacaoGuardaParaNFSe),
      MARVEX_NOME(TNFeAPI_AutenticaErpNFeSefaz),
      MARVEX_NOME(TNFeAPI_ConsultaStatusOperacionalSAT),
      MARVEX_NOME(TNFeAPI_GetGuarda),
      MARVEX_NOME(TNFeAPI_GeraPDFPeloXML),
      MARVEX_NOME(TNFeAPI_RegerarXMLNaGuarda),
      MARVEX_NOME(TNFeAPI_GeraXMLDFeFromTransacaoPOS),
      MARVEX_NOME(TNFeAPI_AutenticaCFeSATComplementar),
      MARVEX_NOME(TNFeAPI_ConsultaPeloUltimoNSU),
      MARVEX_NOME(TNFeAPI_ManifestarNFe),
      MARVEX_NOME(TNFeAPI_GeraPreviaPDFPeloXML),
      MARVEX_NOME(TNFeAPI_SetImprimirNFe),
      MARVEX_NOME(TNFeAPI_CancelaNFSePeloRPS),
      MARVEX_NOME(TNFeAPI_GeraPDFEventoNFe),
      MARVEX_NOME(TNFeAPI_RetornaEmailsNFe),
      MARVEX_NOME(TNFeAPI_GetXMLEventoNFe),
      MARVEX_NOME(TNFeAPI_GeraPDFPeloXMLNFSe),
      MARVEX_NOME(TNFeAPI_GeraPDFPeloNroNotaNFSe),
      MARVEX_NOME(TNFeAPI_ImprimeDANFSEPeloXML),
      MARVEX_NOME(TNFeAPI_ConsultarNumeroSessaoSAT),
      MARVEX_NOME(TNFeAPI_ConsultaLoteCFeSAT),
      MARVEX_NOME(TNFeAPI_AtualizaSituacaoNFSe),
      MARVEX_NOME(TNFeAPI_ConsultarUltimaSessaoFiscalSAT),
      MARVEX_NOME(TNFeAPI_ConsultarAutenticacaoSAT),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TNFeAPI);

template <>
struct Nomes<TEnumServicos_TNFeLocalAPI> {
  using E = TEnumServicos_TNFeLocalAPI;
  // The list has only 2 rows, NaoEncontrado plus one, and the deduced array bound is 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TNFeLocalAPI_NaoEncontrado),
      MARVEX_NOME(TNFeLocalAPI_ConsultaFormaEmissaoCFe),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TNFeLocalAPI);

template <>
struct Nomes<TEnumServicos_TCTeAPI> {
  using E = TEnumServicos_TCTeAPI;
  // The list has 19 rows. Several suffixes here, such as CartaCorrecao, ConsultaPeloUltimoNSU and
  // ConsultaXMLAutenticado, repeat ones in TNFeAPI, but the TCTeAPI_ prefix makes them identifiers
  // of this type.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TCTeAPI_NaoEncontrado),
      MARVEX_NOME(TCTeAPI_AutenticaCTe),
      MARVEX_NOME(TCTeAPI_CancelarCTeSefaz),
      MARVEX_NOME(TCTeAPI_ConsultarCTe),
      MARVEX_NOME(TCTeAPI_InutilizaCTe),
      MARVEX_NOME(TCTeAPI_CTeOnLine),
      MARVEX_NOME(TCTeAPI_ImprimeCTeDACTE),
      MARVEX_NOME(TCTeAPI_ImprimeEventoCTe),
      MARVEX_NOME(TCTeAPI_ImprimeCTeDACTEPeloXML),
      MARVEX_NOME(TCTeAPI_GeraCTePDFPeloXML),
      MARVEX_NOME(TCTeAPI_ConsultaPeloUltimoNSU),
      MARVEX_NOME(TCTeAPI_ManifestarCTe),
      MARVEX_NOME(TCTeAPI_CartaCorrecao),
      MARVEX_NOME(TCTeAPI_GeraCTePreviaPDFPeloXML),
      MARVEX_NOME(TCTeAPI_GeraPDFEventoCTe),
      MARVEX_NOME(TCTeAPI_SetImprimirCTe),
      MARVEX_NOME(TCTeAPI_RetornaEmailsCTe),
      MARVEX_NOME(TCTeAPI_GetXMLEventoCTe),
      MARVEX_NOME(TCTeAPI_ConsultaXMLAutenticado),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TCTeAPI);

template <>
struct Nomes<TEnumServicos_TMDFeAPI> {
  using E = TEnumServicos_TMDFeAPI;
  // The list has 17 rows. ConsultaXMLAutenticado closes this list as it closes the TCTeAPI list,
  // each under its own prefix.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TMDFeAPI_NaoEncontrado),
      MARVEX_NOME(TMDFeAPI_AutenticaMDFe),
      MARVEX_NOME(TMDFeAPI_CancelarMDFeSefaz),
      MARVEX_NOME(TMDFeAPI_ConsultarMDFe),
      MARVEX_NOME(TMDFeAPI_MDFeOnline),
      MARVEX_NOME(TMDFeAPI_ImprimeMDFeDAMDFE),
      MARVEX_NOME(TMDFeAPI_ImprimeEventoMDFe),
      MARVEX_NOME(TMDFeAPI_ImprimeMDFeDAMDFEPeloXML),
      MARVEX_NOME(TMDFeAPI_GeraMDFePDFPeloXML),
      MARVEX_NOME(TMDFeAPI_EncerrarMDFe),
      MARVEX_NOME(TMDFeAPI_IncluirDFe),
      MARVEX_NOME(TMDFeAPI_IncluirCondutor),
      MARVEX_NOME(TMDFeAPI_GeraMDFePreviaPDFPeloXML),
      MARVEX_NOME(TMDFeAPI_SetImprimirMDFe),
      MARVEX_NOME(TMDFeAPI_RetornaEmailsMDFe),
      MARVEX_NOME(TMDFeAPI_GetXMLEventoMDFe),
      MARVEX_NOME(TMDFeAPI_ConsultaXMLAutenticado),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TMDFeAPI);

// Mercalo comes in a plain and a Local form, each a separate type with its own table: TMercaloAPI
// here and TMercaloLocalAPI next.
template <>
struct Nomes<TEnumServicos_TMercaloAPI> {
  using E = TEnumServicos_TMercaloAPI;
  // At 71 rows this is the longest table here, so a misplaced or missing row is hardest to spot in
  // it. Each addition goes at the position of the value it names.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TMercaloAPI_NaoEncontrado),
      MARVEX_NOME(TMercaloAPI_ConsultaRetaguarda),
      MARVEX_NOME(TMercaloAPI_ExecutaGravaTransacoes),
      MARVEX_NOME(TMercaloAPI_Separar),
      MARVEX_NOME(TMercaloAPI_ParametrosMiddleware),
      MARVEX_NOME(TMercaloAPI_ConsultaDevolucoes),
      MARVEX_NOME(TMercaloAPI_DadosDevolucao),
      MARVEX_NOME(TMercaloAPI_ProcessaDevolucao),
      MARVEX_NOME(TMercaloAPI_ImprimirCancSeguro),
      MARVEX_NOME(TMercaloAPI_ReceberMercadoriaImportacao),
      MARVEX_NOME(TMercaloAPI_ProcessaXMLDI),
      MARVEX_NOME(TMercaloAPI_ProcessaNotaImportacao),
      MARVEX_NOME(TMercaloAPI_BloqueiaOrigem),
      MARVEX_NOME(TMercaloAPI_DesbloqueiaOrigem),
      MARVEX_NOME(TMercaloAPI_ProximoCodigo),
      MARVEX_NOME(TMercaloAPI_ProcessaNFSobreRecibo),
      MARVEX_NOME(TMercaloAPI_ListaNossoNumero),
      MARVEX_NOME(TMercaloAPI_AtualizaStatusECF),
      MARVEX_NOME(TMercaloAPI_PersistePDV),
      MARVEX_NOME(TMercaloAPI_ReinicializaPoS),
      MARVEX_NOME(TMercaloAPI_ReimpressaoCupomEmNotaFiscal),
      MARVEX_NOME(TMercaloAPI_ProcessaNFSesAutomatico),
      MARVEX_NOME(TMercaloAPI_GeraXMLTransacoesPendentes),
      MARVEX_NOME(TMercaloAPI_ConsultaTitulosBancarios),
      MARVEX_NOME(TMercaloAPI_ArquivoRemessaCNAB),
      MARVEX_NOME(TMercaloAPI_ProcessaArquivoRetornoCNAB),
      MARVEX_NOME(TMercaloAPI_ProcessaNotaDeTransferencia),
      MARVEX_NOME(TMercaloAPI_ProcessaNotaCreditoICMS),
      MARVEX_NOME(TMercaloAPI_ImportaXMLDFe),
      MARVEX_NOME(TMercaloAPI_PersisteParceiro),
      MARVEX_NOME(TMercaloAPI_PersisteDAV),
      MARVEX_NOME(TMercaloAPI_GeraNotaDAVPreVenda),
      MARVEX_NOME(TMercaloAPI_ConsultaModeloOrdemDeSeparacaoDAV),
      MARVEX_NOME(TMercaloAPI_ConsultaModeloDeclaracaoTransporte),
      MARVEX_NOME(TMercaloAPI_ImprimeOrdemDeSeparacaoDAV),
      MARVEX_NOME(TMercaloAPI_ImprimeDeclaracaoTransporte),
      MARVEX_NOME(TMercaloAPI_SincronizaSkyhub),
      MARVEX_NOME(TMercaloAPI_Get_OrderSkyHub),
      MARVEX_NOME(TMercaloAPI_CancelaOrcamento),
      MARVEX_NOME(TMercaloAPI_GerarNFESeparacaoDAV),
      MARVEX_NOME(TMercaloAPI_SetStatusEcommerce),
      MARVEX_NOME(TMercaloAPI_EnviaEmailCotacaoFornecedor),
      MARVEX_NOME(TMercaloAPI_ProcessaCotacaoFornecedor),
      MARVEX_NOME(TMercaloAPI_AprovarCotacaoFornecedor),
      MARVEX_NOME(TMercaloAPI_DefineVencedoresCotacaoFornecedor),
      MARVEX_NOME(TMercaloAPI_ProcessaCFeSATComplementar),
      MARVEX_NOME(TMercaloAPI_AtualizaStatusDFe),
      MARVEX_NOME(TMercaloAPI_CancelaDocumentoEmitido),
      MARVEX_NOME(TMercaloAPI_IntegracaoInventarioEstoqueVRK),
      MARVEX_NOME(TMercaloAPI_MarcaExportacaoECommerce),
      MARVEX_NOME(TMercaloAPI_ConsultaDadosRetaguarda),
      MARVEX_NOME(TMercaloAPI_CalculaDescontoDaCampanha),
      MARVEX_NOME(TMercaloAPI_Usuarios),
      MARVEX_NOME(TMercaloAPI_Parceiros),
      MARVEX_NOME(TMercaloAPI_Orcamentos),
      MARVEX_NOME(TMercaloAPI_Cancelamento),
      MARVEX_NOME(TMercaloAPI_Situacao),
      MARVEX_NOME(TMercaloAPI_Exportado),
      MARVEX_NOME(TMercaloAPI_ConsultaDadosLGPD),
      MARVEX_NOME(TMercaloAPI_ConsultaDocumentosEmitidos),
      MARVEX_NOME(TMercaloAPI_AnonimizarDadosLGPD),
      MARVEX_NOME(TMercaloAPI_ComparacaoDocumentosCFeSAT),
      MARVEX_NOME(TMercaloAPI_RecepcaoTransferencia),
      MARVEX_NOME(TMercaloAPI_TabelasDePreco),
      MARVEX_NOME(TMercaloAPI_LancamentosDeEstoque),
      MARVEX_NOME(TMercaloAPI_SaldosDeEstoque),
      MARVEX_NOME(TMercaloAPI_Produtos),
      MARVEX_NOME(TMercaloAPI_Lotes),
      MARVEX_NOME(TMercaloAPI_SaldoDeLotes),
      MARVEX_NOME(TMercaloAPI_ImportaXMLsGuardaToMercalo),
      MARVEX_NOME(TMercaloAPI_ConsultaQuantidadeVendasPromocionais),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TMercaloAPI);

template <>
struct Nomes<TEnumServicos_TMercaloLocalAPI> {
  using E = TEnumServicos_TMercaloLocalAPI;
  // The list has 13 rows. CalculaDescontoDaCampanha also appears in TMercaloAPI, and each copy
  // belongs to its own type through its prefix.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TMercaloLocalAPI_NaoEncontrado),
      MARVEX_NOME(TMercaloLocalAPI_GeraBoletoPDF),
      MARVEX_NOME(TMercaloLocalAPI_GeraBoleto),
      MARVEX_NOME(TMercaloLocalAPI_EnviaEmail),
      MARVEX_NOME(TMercaloLocalAPI_ConsultaCNPJCaptcha),
      MARVEX_NOME(TMercaloLocalAPI_ConsultaCNPJ),
      MARVEX_NOME(TMercaloLocalAPI_ConsultaCPFCaptcha),
      MARVEX_NOME(TMercaloLocalAPI_ConsultaCPF),
      MARVEX_NOME(TMercaloLocalAPI_ConsultaModelosDAV),
      MARVEX_NOME(TMercaloLocalAPI_ImprimeDAV),
      MARVEX_NOME(TMercaloLocalAPI_CalculaDescontoDaCampanha),
      MARVEX_NOME(TMercaloLocalAPI_ModeloFichaCadastralCliente),
      MARVEX_NOME(TMercaloLocalAPI_ImprimirFichaCadastralCliente),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TMercaloLocalAPI);

template <>
struct Nomes<TEnumServicos_TImpressoraNaoFiscalAPI> {
  using E = TEnumServicos_TImpressoraNaoFiscalAPI;
  // The list has 16 rows. Several identifiers begin in lower case after the prefix, such as
  // imprimeTextoNaoFiscal and getAtivo, and must be written that way because C++ identifiers are
  // case-sensitive.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TImpressoraNaoFiscalAPI_NaoEncontrado),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_InicializaImpressoraNaoFiscal),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_Ativar),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_Desativar),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_imprimeTextoNaoFiscal),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_imprimeDANFENFCe),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_imprimeEvento),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_CortarPapel),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_getAtivo),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_SetvTroco),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_ImprimirExtratoCFeSAT),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_ImprimirExtratoResumidoCFeSAT),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_ImprimirExtratoCancelamento),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_AbrirGaveta),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_SetUsaCodigoEanImpressao),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_ImprimirCupomDeDesconto),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TImpressoraNaoFiscalAPI);

template <>
struct Nomes<TEnumServicos_TSSLAPI> {
  using E = TEnumServicos_TSSLAPI;
  // The list has 3 rows. DadosCertificado is third here but second in TSSLLocalAPI below.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TSSLAPI_NaoEncontrado),
      MARVEX_NOME(TSSLAPI_AssinarXML),
      MARVEX_NOME(TSSLAPI_DadosCertificado),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TSSLAPI);

template <>
struct Nomes<TEnumServicos_TSSLLocalAPI> {
  using E = TEnumServicos_TSSLLocalAPI;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TSSLLocalAPI_NaoEncontrado),
      MARVEX_NOME(TSSLLocalAPI_DadosCertificado),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TSSLLocalAPI);

template <>
struct Nomes<TEnumServicos_TPAFAPI> {
  using E = TEnumServicos_TPAFAPI;
  // The list has 35 rows. After NaoEncontrado come eight rows, then eight _2 rows with the same
  // suffixes in the same order, then 18 more. Each _2 identifier is a value of its own and needs
  // its own row.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TPAFAPI_NaoEncontrado),
      MARVEX_NOME(TPAFAPI_PermiteGeracaoFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_PermiteGeracaoFiscoEstoque),
      MARVEX_NOME(TPAFAPI_TransmissaoFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_TransmissaoFiscoEstoque),
      MARVEX_NOME(TPAFAPI_InclusaoFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_InclusaoFiscoEstoque),
      MARVEX_NOME(TPAFAPI_MensagemPendenciasFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_MensagemPendenciasFiscoEstoque),
      MARVEX_NOME(TPAFAPI_PermiteGeracaoFiscoReducaoZ_2),
      MARVEX_NOME(TPAFAPI_PermiteGeracaoFiscoEstoque_2),
      MARVEX_NOME(TPAFAPI_TransmissaoFiscoReducaoZ_2),
      MARVEX_NOME(TPAFAPI_TransmissaoFiscoEstoque_2),
      MARVEX_NOME(TPAFAPI_InclusaoFiscoReducaoZ_2),
      MARVEX_NOME(TPAFAPI_InclusaoFiscoEstoque_2),
      MARVEX_NOME(TPAFAPI_MensagemPendenciasFiscoReducaoZ_2),
      MARVEX_NOME(TPAFAPI_MensagemPendenciasFiscoEstoque_2),
      MARVEX_NOME(TPAFAPI_UltimaTransmissaoFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_UltimaTransmissaoFiscoEstoque),
      MARVEX_NOME(TPAFAPI_UltimoRegistroFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_UltimoRegistroFiscoEstoque),
      MARVEX_NOME(TPAFAPI_MensagemPendenciasPublicFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_MensagemPendenciasPublicFiscoEstoque),
      MARVEX_NOME(TPAFAPI_ConsultarPerfilEstado),
      MARVEX_NOME(TPAFAPI_GeraTabelaPerfilUFWiki),
      MARVEX_NOME(TPAFAPI_VendasIdentificadas),
      MARVEX_NOME(TPAFAPI_GeracaoFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_GeracaoFiscoEstoque),
      MARVEX_NOME(TPAFAPI_DAVEmitidos),
      MARVEX_NOME(TPAFAPI_ImprimeDAV),
      MARVEX_NOME(TPAFAPI_ParametrosConfiguracao),
      MARVEX_NOME(TPAFAPI_TabelaIndiceTecnicoProducao),
      MARVEX_NOME(TPAFAPI_IdentificacaoPAFECF),
      MARVEX_NOME(TPAFAPI_RegistrosPAFECF),
      MARVEX_NOME(TPAFAPI_GeraArquivoRequisicaoExterna),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TPAFAPI);

template <>
struct Nomes<TEnumServicos_TPafLocalAPI> {
  using E = TEnumServicos_TPafLocalAPI;
  // The type is TEnumServicos_TPafLocalAPI, with Paf in mixed case, while the table above uses
  // TPAFAPI. The rows follow each type's own spelling.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TPafLocalAPI_NaoEncontrado),
      MARVEX_NOME(TPafLocalAPI_ArquivosPAFECF),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TPafLocalAPI);

template <>
struct Nomes<TEnumServicos_TMiddlewareAPI> {
  using E = TEnumServicos_TMiddlewareAPI;
  // The list has 4 rows and opens with NaoEncontrado, like every service table above it; the two
  // tables below differ.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TMiddlewareAPI_NaoEncontrado),
      MARVEX_NOME(TMiddlewareAPI_RegistraDocumento),
      MARVEX_NOME(TMiddlewareAPI_CSRT),
      MARVEX_NOME(TMiddlewareAPI_ConsultaQtdDocsPorCNPJ),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TMiddlewareAPI);

template <>
struct Nomes<TEnumServicos_TFidelidadeAPI> {
  using E = TEnumServicos_TFidelidadeAPI;
  // NaoEncontrado is the 10th and last row here, unlike the tables above, so edits must not assume
  // it sits at the start of every list.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TFidelidadeAPI_ConsultaSaldo),
      MARVEX_NOME(TFidelidadeAPI_Credito),
      MARVEX_NOME(TFidelidadeAPI_Debito),
      MARVEX_NOME(TFidelidadeAPI_DebitoProvisorio),
      MARVEX_NOME(TFidelidadeAPI_AtualizaProvisorio),
      MARVEX_NOME(TFidelidadeAPI_ListaProvisoriosPendentes),
      MARVEX_NOME(TFidelidadeAPI_DevolverPontos),
      MARVEX_NOME(TFidelidadeAPI_Login),
      MARVEX_NOME(TFidelidadeAPI_RefreshToken),
      MARVEX_NOME(TFidelidadeAPI_NaoEncontrado),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TFidelidadeAPI);

template <>
struct Nomes<TEnumServicos_TVeiculoAPI> {
  using E = TEnumServicos_TVeiculoAPI;
  // The list has 3 rows and also ends with NaoEncontrado, after ConsultaPlaca and Login.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TVeiculoAPI_ConsultaPlaca),
      MARVEX_NOME(TVeiculoAPI_Login),
      MARVEX_NOME(TVeiculoAPI_NaoEncontrado),
  };
};
// This checks the last table. TVeiculoAPI and TFidelidadeAPI both have a Login row, kept apart by
// their prefixes.
MARVEX_CONFERE_NOMES(TEnumServicos_TVeiculoAPI);

// clang-format on

}  // namespace marvex::enumeracao
