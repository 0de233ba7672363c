#pragma once
// The middleware's REST vocabulary: its resources and, for each resource, its
// methods. A service is addressed as "<resource>/<method>" below the REST
// base path; ToStr gives the exact name to put on the wire and FromStr turns
// a received name back into its value.

#include <cstdint>
#include <string>

#include "model/enum/KWUEnumeradoresComum.h"
#include "platform/Types.h"

namespace marvex {

// The middleware's REST resources; the code is the resource name put on the wire.
enum class TEnumServicosAPI : uint8_t {
  TEnumServicosAPI_NaoEncontrado,
  TEnumServicosAPI_TConexaoAPI,
  TEnumServicosAPI_TNFeAPI,
  TEnumServicosAPI_TCTeAPI,
  TEnumServicosAPI_TMDFeAPI,
  TEnumServicosAPI_TMercaloAPI,
  TEnumServicosAPI_TImpressoraNaoFiscalAPI,
  TEnumServicosAPI_TNFeLocalAPI,
  TEnumServicosAPI_TSSLAPI,
  TEnumServicosAPI_TSSLLocalAPI,
  TEnumServicosAPI_TPAFAPI,
  TEnumServicosAPI_TPafLocalAPI,
  TEnumServicosAPI_TMercaloLocalAPI,
  TEnumServicosAPI_TConexaoLocalAPI,
  TEnumServicosAPI_TMiddlewareAPI,
};

// The methods of the resource "TConexaoAPI": connection, session and company set-up.
enum class TEnumServicos_TConexaoAPI : uint8_t {
  TConexaoAPI_NaoEncontrado,
  TConexaoAPI_ConectaMiddleware,
  TConexaoAPI_TestaComunicacao,
  TConexaoAPI_Sobre,
  TConexaoAPI_MiddlewareOnline,
  TConexaoAPI_ConsultaImpressora,
  TConexaoAPI_CadastrarAlterarEmpresa,
  TConexaoAPI_CadastraXML,
  TConexaoAPI_ExcluiDocumentosEmHomologacao,
  TConexaoAPI_Token,
  TConexaoAPI_ValidaSessao,
};

// The methods of the resource "TConexaoLocalAPI".
enum class TEnumServicos_TConexaoLocalAPI : uint8_t {
  TConexaoLocalAPI_NaoEncontrado,
  TConexaoLocalAPI_Sobre,
  TConexaoLocalAPI_TestaComunicacao,
};

// The methods of the resource "TNFeAPI": NF-e, NFC-e, CF-e SAT and NFS-e documents, the
// document store and SEFAZ.
enum class TEnumServicos_TNFeAPI : uint8_t {
  TNFeAPI_NaoEncontrado,
  TNFeAPI_AutenticaSEFAZ,
  TNFeAPI_ProcessaXMLs,
  TNFeAPI_HoraSefazOnline,
  TNFeAPI_CancelarNFeSEFAZ,
  TNFeAPI_CancelarNFe,
  TNFeAPI_CancelarNFCe,
  TNFeAPI_CancelaCFeSAT,
  TNFeAPI_Token,
  TNFeAPI_TokenID,
  TNFeAPI_Certificado,
  TNFeAPI_SenhaCertificado,
  TNFeAPI_AutenticaCFeSAT,
  TNFeAPI_ConverteArqNF,
  TNFeAPI_ValidaArqNF,
  TNFeAPI_AutenticaArqNF,
  TNFeAPI_AutenticaCFeSATArqNF,
  TNFeAPI_ConsultaXMLAutenticado,
  TNFeAPI_SATAtivo,
  TNFeAPI_InutilizaSEFAZ,
  TNFeAPI_ReplicaDadosGuarda,
  TNFeAPI_GetProximaNota,
  TNFeAPI_SetProximaNota,
  TNFeAPI_ZerarNumeroNota,
  TNFeAPI_EnviaEmailGuarda,
  TNFeAPI_CartaCorrecao,
  TNFeAPI_SefazOnLine,
  TNFeAPI_ImprimeDANFE,
  TNFeAPI_ConsultaNF,
  TNFeAPI_GetUltimaNota,
  TNFeAPI_AutenticaNFSeAssinc,
  TNFeAPI_ImprimeDANFEPeloXML,
  TNFeAPI_ImprimeEventoNFe,
  TNFeAPI_EnviaRPSsParaPrefeitura,
  TNFeAPI_ConsultaRPSsNaPrefeitura,
  TNFeAPI_SituacaoGuarda,
  TNFeAPI_SituacaoGuardaParaNFSe,
  TNFeAPI_AutenticaErpNFeSefaz,
  TNFeAPI_ConsultaStatusOperacionalSAT,
  TNFeAPI_GetGuarda,
  TNFeAPI_GeraPDFPeloXML,
  TNFeAPI_RegerarXMLNaGuarda,
  TNFeAPI_GeraXMLDFeFromTransacaoPOS,
  TNFeAPI_AutenticaCFeSATComplementar,
  TNFeAPI_ConsultaPeloUltimoNSU,
  TNFeAPI_ManifestarNFe,
  TNFeAPI_GeraPreviaPDFPeloXML,
  TNFeAPI_SetImprimirNFe,
  TNFeAPI_CancelaNFSePeloRPS,
  TNFeAPI_GeraPDFEventoNFe,
  TNFeAPI_RetornaEmailsNFe,
  TNFeAPI_GetXMLEventoNFe,
  TNFeAPI_GeraPDFPeloXMLNFSe,
  TNFeAPI_GeraPDFPeloNroNotaNFSe,
  TNFeAPI_ImprimeDANFSEPeloXML,
  TNFeAPI_ConsultarNumeroSessaoSAT,
  TNFeAPI_ConsultaLoteCFeSAT,
  TNFeAPI_AtualizaSituacaoNFSe,
  TNFeAPI_ConsultarUltimaSessaoFiscalSAT,
  TNFeAPI_ConsultarAutenticacaoSAT,
};

// The methods of the resource "TNFeLocalAPI".
enum class TEnumServicos_TNFeLocalAPI : uint8_t {
  TNFeLocalAPI_NaoEncontrado,
  TNFeLocalAPI_ConsultaFormaEmissaoCFe,
};

// The methods of the resource "TCTeAPI": CT-e documents.
enum class TEnumServicos_TCTeAPI : uint8_t {
  TCTeAPI_NaoEncontrado,
  TCTeAPI_AutenticaCTe,
  TCTeAPI_CancelarCTeSefaz,
  TCTeAPI_ConsultarCTe,
  TCTeAPI_InutilizaCTe,
  TCTeAPI_CTeOnLine,
  TCTeAPI_ImprimeCTeDACTE,
  TCTeAPI_ImprimeEventoCTe,
  TCTeAPI_ImprimeCTeDACTEPeloXML,
  TCTeAPI_GeraCTePDFPeloXML,
  TCTeAPI_ConsultaPeloUltimoNSU,
  TCTeAPI_ManifestarCTe,
  TCTeAPI_CartaCorrecao,
  TCTeAPI_GeraCTePreviaPDFPeloXML,
  TCTeAPI_GeraPDFEventoCTe,
  TCTeAPI_SetImprimirCTe,
  TCTeAPI_RetornaEmailsCTe,
  TCTeAPI_GetXMLEventoCTe,
  TCTeAPI_ConsultaXMLAutenticado,
};

// The methods of the resource "TMDFeAPI": MDF-e documents.
enum class TEnumServicos_TMDFeAPI : uint8_t {
  TMDFeAPI_NaoEncontrado,
  TMDFeAPI_AutenticaMDFe,
  TMDFeAPI_CancelarMDFeSefaz,
  TMDFeAPI_ConsultarMDFe,
  TMDFeAPI_MDFeOnline,
  TMDFeAPI_ImprimeMDFeDAMDFE,
  TMDFeAPI_ImprimeEventoMDFe,
  TMDFeAPI_ImprimeMDFeDAMDFEPeloXML,
  TMDFeAPI_GeraMDFePDFPeloXML,
  TMDFeAPI_EncerrarMDFe,
  TMDFeAPI_IncluirDFe,
  TMDFeAPI_IncluirCondutor,
  TMDFeAPI_GeraMDFePreviaPDFPeloXML,
  TMDFeAPI_SetImprimirMDFe,
  TMDFeAPI_RetornaEmailsMDFe,
  TMDFeAPI_GetXMLEventoMDFe,
  TMDFeAPI_ConsultaXMLAutenticado,
};

// The methods of the resource "TMercaloAPI": the product's own operations: back-office queries,
// returns, imports, sales documents, stock, quotations, CNAB files and integrations.
enum class TEnumServicos_TMercaloAPI : uint8_t {
  TMercaloAPI_NaoEncontrado,
  TMercaloAPI_ConsultaRetaguarda,
  TMercaloAPI_ExecutaGravaTransacoes,
  TMercaloAPI_Separar,
  TMercaloAPI_ParametrosMiddleware,
  TMercaloAPI_ConsultaDevolucoes,
  TMercaloAPI_DadosDevolucao,
  TMercaloAPI_ProcessaDevolucao,
  TMercaloAPI_ImprimirCancSeguro,
  TMercaloAPI_ReceberMercadoriaImportacao,
  TMercaloAPI_ProcessaXMLDI,
  TMercaloAPI_ProcessaNotaImportacao,
  TMercaloAPI_BloqueiaOrigem,
  TMercaloAPI_DesbloqueiaOrigem,
  TMercaloAPI_ProximoCodigo,
  TMercaloAPI_ProcessaNFSobreRecibo,
  TMercaloAPI_ListaNossoNumero,
  TMercaloAPI_AtualizaStatusECF,
  TMercaloAPI_PersistePDV,
  TMercaloAPI_ReinicializaPoS,
  TMercaloAPI_ReimpressaoCupomEmNotaFiscal,
  TMercaloAPI_ProcessaNFSesAutomatico,
  TMercaloAPI_GeraXMLTransacoesPendentes,
  TMercaloAPI_ConsultaTitulosBancarios,
  TMercaloAPI_ArquivoRemessaCNAB,
  TMercaloAPI_ProcessaArquivoRetornoCNAB,
  TMercaloAPI_ProcessaNotaDeTransferencia,
  TMercaloAPI_ProcessaNotaCreditoICMS,
  TMercaloAPI_ImportaXMLDFe,
  TMercaloAPI_PersisteParceiro,
  TMercaloAPI_PersisteDAV,
  TMercaloAPI_GeraNotaDAVPreVenda,
  TMercaloAPI_ConsultaModeloOrdemDeSeparacaoDAV,
  TMercaloAPI_ConsultaModeloDeclaracaoTransporte,
  TMercaloAPI_ImprimeOrdemDeSeparacaoDAV,
  TMercaloAPI_ImprimeDeclaracaoTransporte,
  TMercaloAPI_SincronizaSkyhub,
  TMercaloAPI_Get_OrderSkyHub,
  TMercaloAPI_CancelaOrcamento,
  TMercaloAPI_GerarNFESeparacaoDAV,
  TMercaloAPI_SetStatusEcommerce,
  TMercaloAPI_EnviaEmailCotacaoFornecedor,
  TMercaloAPI_ProcessaCotacaoFornecedor,
  TMercaloAPI_AprovarCotacaoFornecedor,
  TMercaloAPI_DefineVencedoresCotacaoFornecedor,
  TMercaloAPI_ProcessaCFeSATComplementar,
  TMercaloAPI_AtualizaStatusDFe,
  TMercaloAPI_CancelaDocumentoEmitido,
  TMercaloAPI_IntegracaoInventarioEstoqueVRK,
  TMercaloAPI_MarcaExportacaoECommerce,
  TMercaloAPI_ConsultaDadosRetaguarda,
  TMercaloAPI_CalculaDescontoDaCampanha,
  TMercaloAPI_Usuarios,
  TMercaloAPI_Parceiros,
  TMercaloAPI_Orcamentos,
  TMercaloAPI_Cancelamento,
  TMercaloAPI_Situacao,
  TMercaloAPI_Exportado,
  TMercaloAPI_ConsultaDadosLGPD,
  TMercaloAPI_ConsultaDocumentosEmitidos,
  TMercaloAPI_AnonimizarDadosLGPD,
  TMercaloAPI_ComparacaoDocumentosCFeSAT,
  TMercaloAPI_RecepcaoTransferencia,
  TMercaloAPI_TabelasDePreco,
  TMercaloAPI_LancamentosDeEstoque,
  TMercaloAPI_SaldosDeEstoque,
  TMercaloAPI_Produtos,
  TMercaloAPI_Lotes,
  TMercaloAPI_SaldoDeLotes,
  TMercaloAPI_ImportaXMLsGuardaToMercalo,
  TMercaloAPI_ConsultaQuantidadeVendasPromocionais,
};

// The methods of the resource "TMercaloLocalAPI".
enum class TEnumServicos_TMercaloLocalAPI : uint8_t {
  TMercaloLocalAPI_NaoEncontrado,
  TMercaloLocalAPI_GeraBoletoPDF,
  TMercaloLocalAPI_GeraBoleto,
  TMercaloLocalAPI_EnviaEmail,
  TMercaloLocalAPI_ConsultaCNPJCaptcha,
  TMercaloLocalAPI_ConsultaCNPJ,
  TMercaloLocalAPI_ConsultaCPFCaptcha,
  TMercaloLocalAPI_ConsultaCPF,
  TMercaloLocalAPI_ConsultaModelosDAV,
  TMercaloLocalAPI_ImprimeDAV,
  TMercaloLocalAPI_CalculaDescontoDaCampanha,
  TMercaloLocalAPI_ModeloFichaCadastralCliente,
  TMercaloLocalAPI_ImprimirFichaCadastralCliente,
};

// The methods of the resource "TImpressoraNaoFiscalAPI": the non-fiscal receipt printer.
enum class TEnumServicos_TImpressoraNaoFiscalAPI : uint8_t {
  TImpressoraNaoFiscalAPI_NaoEncontrado,
  TImpressoraNaoFiscalAPI_InicializaImpressoraNaoFiscal,
  TImpressoraNaoFiscalAPI_Ativar,
  TImpressoraNaoFiscalAPI_Desativar,
  TImpressoraNaoFiscalAPI_imprimeTextoNaoFiscal,
  TImpressoraNaoFiscalAPI_imprimeDANFENFCe,
  TImpressoraNaoFiscalAPI_imprimeEvento,
  TImpressoraNaoFiscalAPI_CortarPapel,
  TImpressoraNaoFiscalAPI_getAtivo,
  TImpressoraNaoFiscalAPI_SetvTroco,
  TImpressoraNaoFiscalAPI_ImprimirExtratoCFeSAT,
  TImpressoraNaoFiscalAPI_ImprimirExtratoResumidoCFeSAT,
  TImpressoraNaoFiscalAPI_ImprimirExtratoCancelamento,
  TImpressoraNaoFiscalAPI_AbrirGaveta,
  TImpressoraNaoFiscalAPI_SetUsaCodigoEanImpressao,
  TImpressoraNaoFiscalAPI_ImprimirCupomDeDesconto,
};

// The methods of the resource "TSSLAPI".
enum class TEnumServicos_TSSLAPI : uint8_t {
  TSSLAPI_NaoEncontrado,
  TSSLAPI_AssinarXML,
  TSSLAPI_DadosCertificado,
};

// The methods of the resource "TSSLLocalAPI".
enum class TEnumServicos_TSSLLocalAPI : uint8_t {
  TSSLLocalAPI_NaoEncontrado,
  TSSLLocalAPI_DadosCertificado,
};

// The methods of the resource "TPAFAPI": PAF-ECF files and their transmission to the tax
// authority.
enum class TEnumServicos_TPAFAPI : uint8_t {
  TPAFAPI_NaoEncontrado,
  TPAFAPI_PermiteGeracaoFiscoReducaoZ,
  TPAFAPI_PermiteGeracaoFiscoEstoque,
  TPAFAPI_TransmissaoFiscoReducaoZ,
  TPAFAPI_TransmissaoFiscoEstoque,
  TPAFAPI_InclusaoFiscoReducaoZ,
  TPAFAPI_InclusaoFiscoEstoque,
  TPAFAPI_MensagemPendenciasFiscoReducaoZ,
  TPAFAPI_MensagemPendenciasFiscoEstoque,
  TPAFAPI_PermiteGeracaoFiscoReducaoZ_2,
  TPAFAPI_PermiteGeracaoFiscoEstoque_2,
  TPAFAPI_TransmissaoFiscoReducaoZ_2,
  TPAFAPI_TransmissaoFiscoEstoque_2,
  TPAFAPI_InclusaoFiscoReducaoZ_2,
  TPAFAPI_InclusaoFiscoEstoque_2,
  TPAFAPI_MensagemPendenciasFiscoReducaoZ_2,
  TPAFAPI_MensagemPendenciasFiscoEstoque_2,
  TPAFAPI_UltimaTransmissaoFiscoReducaoZ,
  TPAFAPI_UltimaTransmissaoFiscoEstoque,
  TPAFAPI_UltimoRegistroFiscoReducaoZ,
  TPAFAPI_UltimoRegistroFiscoEstoque,
  TPAFAPI_MensagemPendenciasPublicFiscoReducaoZ,
  TPAFAPI_MensagemPendenciasPublicFiscoEstoque,
  TPAFAPI_ConsultarPerfilEstado,
  TPAFAPI_GeraTabelaPerfilUFWiki,
  TPAFAPI_VendasIdentificadas,
  TPAFAPI_GeracaoFiscoReducaoZ,
  TPAFAPI_GeracaoFiscoEstoque,
  TPAFAPI_DAVEmitidos,
  TPAFAPI_ImprimeDAV,
  TPAFAPI_ParametrosConfiguracao,
  TPAFAPI_TabelaIndiceTecnicoProducao,
  TPAFAPI_IdentificacaoPAFECF,
  TPAFAPI_RegistrosPAFECF,
  TPAFAPI_GeraArquivoRequisicaoExterna,
};

// The methods of the resource "TPafLocalAPI".
enum class TEnumServicos_TPafLocalAPI : uint8_t {
  TPafLocalAPI_NaoEncontrado,
  TPafLocalAPI_ArquivosPAFECF,
};

// The methods of the resource "TMiddlewareAPI".
enum class TEnumServicos_TMiddlewareAPI : uint8_t {
  TMiddlewareAPI_NaoEncontrado,
  TMiddlewareAPI_RegistraDocumento,
  TMiddlewareAPI_CSRT,
  TMiddlewareAPI_ConsultaQtdDocsPorCNPJ,
};

// The methods of the resource "TFidelidadeAPI": loyalty points.
enum class TEnumServicos_TFidelidadeAPI : uint8_t {
  TFidelidadeAPI_ConsultaSaldo,
  TFidelidadeAPI_Credito,
  TFidelidadeAPI_Debito,
  TFidelidadeAPI_DebitoProvisorio,
  TFidelidadeAPI_AtualizaProvisorio,
  TFidelidadeAPI_ListaProvisoriosPendentes,
  TFidelidadeAPI_DevolverPontos,
  TFidelidadeAPI_Login,
  TFidelidadeAPI_RefreshToken,
  TFidelidadeAPI_NaoEncontrado,
};

// The methods of the resource "TVeiculoAPI": vehicle look-up.
enum class TEnumServicos_TVeiculoAPI : uint8_t {
  TVeiculoAPI_ConsultaPlaca,
  TVeiculoAPI_Login,
  TVeiculoAPI_NaoEncontrado,
};

// Their conversions; TEnum inherits them (see KWUEnumeradores.h).
class TEnumConversoesServicos {
 public:
  TEnumConversoesServicos() = delete;

  // TEnumServicosAPI: exact names only; any other text raises "Valor de enumerador \"<text>\"
  // inválido para TEnumServicos.", and the code of NaoEncontrado raises "Enumerador inválido
  // para TEnumServicos." (both name TEnumServicos).
  static std::string ServicosAPIToStr(TEnumServicosAPI pEnum);
  static TEnumServicosAPI ServicosAPIFromStr(const std::string& pValor);

  // TEnumServicos_TConexaoAPI: method names compare with the letters a to z in any case; any
  // other text is TConexaoAPI_NaoEncontrado, whose code is the empty text.
  static std::string ServicosConexaoAPIToStr(TEnumServicos_TConexaoAPI pEnum);
  static TEnumServicos_TConexaoAPI ServicosConexaoAPIFromStr(const std::string& pValor);

  // TEnumServicos_TConexaoLocalAPI: method names compare with the letters a to z in any case;
  // any other text is TConexaoLocalAPI_NaoEncontrado, whose code is the empty text.
  static TEnumServicos_TConexaoLocalAPI ServicosConexaoLocalAPIFromStr(const std::string& pValor);

  // TEnumServicos_TNFeAPI: method names compare with the letters a to z in any case; any other
  // text is TNFeAPI_NaoEncontrado, whose code is the empty text. TNFeAPI_CancelaNFSePeloRPS is
  // written "TNFeAPI_CancelaNFSePeloRPS" but read as "CancelaNFSePeloRPS".
  static std::string ServicosNFeAPIToStr(TEnumServicos_TNFeAPI pEnum);
  static TEnumServicos_TNFeAPI ServicosNFeAPIFromStr(const std::string& pValor);

  // TEnumServicos_TNFeLocalAPI: method names compare with the letters a to z in any case; any
  // other text is TNFeLocalAPI_NaoEncontrado, whose code is the empty text.
  static std::string ServicosNFeLocalAPIToStr(TEnumServicos_TNFeLocalAPI pEnum);
  static TEnumServicos_TNFeLocalAPI ServicosNFeLocalAPIFromStr(const std::string& pValor);

  // TEnumServicos_TCTeAPI: method names compare with the letters a to z in any case; any other
  // text is TCTeAPI_NaoEncontrado, whose code is the empty text.
  static std::string ServicosCTeAPIToStr(TEnumServicos_TCTeAPI pEnum);
  static TEnumServicos_TCTeAPI ServicosCTeAPIFromStr(const std::string& pValor);

  // TEnumServicos_TMDFeAPI: method names compare with the letters a to z in any case; any other
  // text is TMDFeAPI_NaoEncontrado, whose code is the empty text.
  static std::string ServicosMDFeAPIToStr(TEnumServicos_TMDFeAPI pEnum);
  static TEnumServicos_TMDFeAPI ServicosMDFeAPIFromStr(const std::string& pValor);

  // TEnumServicos_TMercaloAPI: method names compare with the letters a to z in any case; any
  // other text is TMercaloAPI_NaoEncontrado, whose code is the empty text.
  // TMercaloAPI_ConsultaModeloDeclaracaoTransporte is written "ConsultaDeclaracaoTransporte"
  // but read as "ConsultaModeloDeclaracaoTransporte". "ImportaXMLNFe" also reads as
  // TMercaloAPI_ImportaXMLDFe.
  static std::string ServicosMercaloAPIToStr(TEnumServicos_TMercaloAPI pEnum);
  static TEnumServicos_TMercaloAPI ServicosMercaloAPIFromStr(const std::string& pValor);

  // TEnumServicos_TMercaloLocalAPI: method names compare with the letters a to z in any case;
  // any other text is TMercaloLocalAPI_NaoEncontrado, whose code is the empty text.
  static std::string ServicosMercaloLocalAPIToStr(TEnumServicos_TMercaloLocalAPI pEnum);
  static TEnumServicos_TMercaloLocalAPI ServicosMercaloLocalAPIFromStr(const std::string& pValor);

  // TEnumServicos_TImpressoraNaoFiscalAPI: method names compare with the letters a to z in any
  // case; any other text is TImpressoraNaoFiscalAPI_NaoEncontrado, whose code is the empty
  // text.
  static std::string ServicosImpressoraNaoFiscalAPIToStr(
      TEnumServicos_TImpressoraNaoFiscalAPI pEnum);
  static TEnumServicos_TImpressoraNaoFiscalAPI ServicosImpressoraNaoFiscalAPIFromStr(
      const std::string& pValor);

  // TEnumServicos_TSSLAPI: method names compare with the letters a to z in any case; any other
  // text is TSSLAPI_NaoEncontrado, whose code is the empty text.
  static std::string ServicosSSLAPIToStr(TEnumServicos_TSSLAPI pEnum);
  static TEnumServicos_TSSLAPI ServicosSSLAPIFromStr(const std::string& pValor);

  // TEnumServicos_TSSLLocalAPI: method names compare with the letters a to z in any case; any
  // other text is TSSLLocalAPI_NaoEncontrado, whose code is the empty text.
  static std::string ServicosSSLLocalAPIToStr(TEnumServicos_TSSLLocalAPI pEnum);
  static TEnumServicos_TSSLLocalAPI ServicosSSLLocalAPIFromStr(const std::string& pValor);

  // TEnumServicos_TPAFAPI: method names compare with the letters a to z in any case; any other
  // text is TPAFAPI_NaoEncontrado, whose code is the empty text.
  static std::string ServicosPAFAPIToStr(TEnumServicos_TPAFAPI pEnum);
  static TEnumServicos_TPAFAPI ServicosPAFAPIFromStr(const std::string& pValor);

  // TEnumServicos_TPafLocalAPI: method names compare with the letters a to z in any case; any
  // other text is TPafLocalAPI_NaoEncontrado, whose code is the empty text.
  static TEnumServicos_TPafLocalAPI ServicosPafLocalAPIFromStr(const std::string& pValor);

  // TEnumServicos_TMiddlewareAPI: method names compare with the letters a to z in any case; any
  // other text is TMiddlewareAPI_NaoEncontrado, whose code is the empty text.
  static std::string ServicosMiddlewareAPIToStr(TEnumServicos_TMiddlewareAPI pEnum);
  static TEnumServicos_TMiddlewareAPI ServicosMiddlewareAPIFromStr(const std::string& pValor);

  // TEnumServicos_TFidelidadeAPI: method names compare with the letters a to z in any case; any
  // other text is TFidelidadeAPI_NaoEncontrado, whose code is the empty text.
  static std::string ServicosFidelidadeAPIToStr(TEnumServicos_TFidelidadeAPI pEnum);
  static TEnumServicos_TFidelidadeAPI ServicosFidelidadeAPIFromStr(const std::string& pValor);

  // TEnumServicos_TVeiculoAPI: method names compare with the letters a to z in any case; any
  // other text is TVeiculoAPI_NaoEncontrado, whose code is the empty text.
  static std::string ServicosVeiculoAPIToStr(TEnumServicos_TVeiculoAPI pEnum);
  static TEnumServicos_TVeiculoAPI ServicosVeiculoAPIFromStr(const std::string& pValor);
};

}  // namespace marvex
