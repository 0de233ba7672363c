#pragma once
// The enumerations of fiscal documents: models and layout versions, the purpose and direction
// of a document, the tax authority's environments and emission types, the transmission and
// storage states of electronic documents, the indicators an NF-e carries, cancellations, the
// NFS-e's sending mode and cancellation reasons, the printed forms' settings, SAT equipment,
// the PAF-ECF's functions and the result codes of Bloco X.

#include <cstdint>
#include <string>

#include "model/enum/KWUEnumeradoresComum.h"
#include "platform/Currency.h"
#include "platform/Types.h"

namespace marvex {

// The model of a fiscal document: cupom fiscal of a fiscal printer (ECF), NFC-e, NF-e, CF-e
// SAT, NFS-e, CT-e and MDF-e, plus an invalid and an empty model.
enum class TEnumModeloDocumento : uint8_t {
  mdCupomFiscal,
  mdNFCe,
  mdNFe,
  mdCFeSAT,
  mdNFSe,
  mdInvalido,
  mdVazio,
  mdCTe,
  mdMDFe,
};

// The model of a cupom fiscal that a document refers to: issued by a cash register that is no
// ECF, by a PDV, or by an ECF.
enum class TEnumModeloFiscalCFRef : uint8_t {
  cfRefMaqReg,
  cfRefPDV,
  cfRefECF,
};

// The model of a paper note that a document refers to; the only value is model 1/1-A.
enum class TEnumModeloFiscalNFRef : uint8_t {
  NFRefModelo11A,
};

// The direction of a fiscal document: entry, exit, or not informed.
enum class TEnumTipoDocumentoFiscal : uint8_t {
  tpNaoInformado,
  tpEntrada,
  tpSaida,
};

// The purpose of an NF-e: normal, complementary, adjustment or return of goods.
enum class TEnumFinalidadeNfe : uint8_t {
  fnNormal,
  fnComplementar,
  fnAjuste,
  fnDevolucao,
  fnNaoDefinido,
};

// A choice between invoices (`tnFatura`), fiscal notes (`tnNotaFiscal`) or both (`tnAmbas`).
enum class TEnumTipoNota : uint8_t {
  tnAmbas,
  tnFatura,
  tnNotaFiscal,
};

// The special kind of a note: issued separately (avulsa) or imported.
enum class TEnumTipoNFEspecial : uint8_t {
  tneAvulsa,
  tneImportada,
  tneNulo,
};

// The kind of a person's document number: identity card (RG) or state registration (IE).
enum class TEnumTipoDocumento : uint8_t {
  TEnumTipoDocumento_RG,
  TEnumTipoDocumento_IE,
};

// The layout version of the NF-e and NFC-e.
enum class TEnumVersaoNfe : uint8_t {
  vn310,
  vn400,
  vnNaoDefinido,
};

// The layout version of the MDF-e.
enum class TEnumVersaoMDFe : uint8_t {
  vm300,
  vmNaoDefinido,
};

// The environment of the tax authority's web services: production or homologation (the test
// environment).
enum class TEnumAmbienteSEFAZ : uint8_t {
  amProducao,
  amHomologacao,
};

// The emission type of a document: normal, contingency through the SVC-AN or SVC-RS services,
// or NFC-e issued off line.
enum class TEnumTipoEmissao : uint8_t {
  TEnumTipoEmissao_Normal,
  TEnumTipoEmissao_SVCAN,
  TEnumTipoEmissao_SVCRS,
  TEnumTipoEmissao_OffLine,
};

// The transmission state of an electronic document as the document keeps it.
enum class TEnumFlagNfe : uint8_t {
  fnNaoEnviada,
  fnAutorizada,
  fnRejeitada,
  fnCancelada,
  fnInutilizada,
  fnEnviandoAoSefaz,
  fnDenegada,
  fnErroImportacao,
  fnNulo,
};

// The state of an electronic document in the document store: from not processed through sent,
// rejected, denied, cancelled and voided to the states of received documents (summary, awaiting
// download) and of the MDF-e (closed, manifest awaiting processing).
enum class TEnumSituacaoGuarda : uint8_t {
  sgNulo,
  sgNaoProcessado,
  sgAEnviar,
  sgEnviado,
  sgEnviadoContingencia,
  sgAguardandoVerificacao,
  sgSefazInoperante,
  sgErroValidacao,
  sgErroEnvio,
  sgDenegado,
  sgCancelada,
  sgInutilizada,
  sgInutilizacaoRejeitada,
  sgCancelamentoRejeitado,
  sgResumoDFe,
  sgAguardandoDownloadDFe,
  sgEncerrado,
  sgProcessamentoManifestacaoPendente,
};

// The business operation recorded with a stored document: not defined, other, sale or
// cancellation.
enum class TEnumOperacaoGuarda : uint8_t {
  ogNaoDefinido,
  ogOutros,
  ogVenda,
  ogCancelamento,
};

// The messaging service of electronic fiscal documents: the family's middleware, or the issuing
// of NF-e, CT-e or MDF-e, as the descriptions name them.
enum class TEnumMensageriaDfe : uint8_t {
  TEnumMensageriaDfe_MarvexMiddleware,
  TEnumMensageriaDfe_EmiteNfe,
  TEnumMensageriaDfe_CTe,
  TEnumMensageriaDfe_MDFe,
};

// Whose register identifies the recipient of a document: the state tax authority (Sefaz) or the
// federal revenue service (Receita Federal).
enum class TEnumIdentificadorDestinatario : uint8_t {
  TEnumIdentificadorDestinatarioSefaz,
  TEnumIdentificadorDestinatarioReceitaFederal,
};

// The kind of the digital certificate used to sign documents: A1 or A3.
enum class TEnumCertificadoTipo : uint8_t {
  TEnumCertificadoTipo_A1,
  TEnumCertificadoTipo_A3,
};

// Where the operation goes: within the state, to another state, or abroad.
enum class TEnumIdDestinoOperacao : uint8_t {
  doNaoInformado,
  doOperacaoInterna,
  doOperacaoInterestadual,
  doOperacaoComExterior,
};

// Whether and how the buyer was present at the operation.
enum class TEnumIndicadorPresenca : uint8_t {
  ipNaoInformado,
  ipNaoSeAplica,
  ipOperacaoPresencial,
  ipOperacaoPelaInternet,
  ipOperacaoPorTelefone,
  ipNFCeEmOperacaoEntregaADomicilio,
  ipOperacaoPresForaEstab,
  ipOperacaoNaoPresencial,
};

// Whether the payment is made at once or in instalments.
enum class TEnumIndicadorPagamento : uint8_t {
  TEnumIndicadorPagamento_NaoInformado,
  TEnumIndicadorPagamento_AVista,
  TEnumIndicadorPagamento_APrazo,
};

// Who contracts and pays the freight.
enum class TEnumModalidadeFrete : uint8_t {
  tfEmitente,
  tfDestinatario,
  tfTerceiro,
  tfProprioEmitente,
  tfProprioDestinatario,
  tfSemFrete,
};

// Which code of a product serves as its code on fiscal documents: the internal key, the basic
// reference, the grid reference or the external code.
enum class TEnumRegraCodigoFiscal : uint8_t {
  TEnumRegraCodigoFiscal_ChaveInterna,
  TEnumRegraCodigoFiscal_ReferenciaBasica,
  TEnumRegraCodigoFiscal_ReferenciaGrade,
  TEnumRegraCodigoFiscal_CodigoExterno,
};

// How the tax authority stands on a cancellation: not applicable, authenticated, not
// authenticated, or in doubt.
enum class TEnumCancelamentoSefaz : uint8_t {
  csNaoSeAplica,
  csAutenticado,
  csNaoAutenticado,
  csDuvida,
};

// Where a cancellation was made: at the checkout or in the back office.
enum class TEnumOrigemCancelamento : uint8_t {
  ocCheckout,
  ocBackoffice,
  ocNulo,
};

// The kind of a cancelled sale: cancelled in the ECF, returned, transaction cancelled, other,
// or reversed.
enum class TEnumSituacaoCancelamento : uint8_t {
  scVendaCanceladaNoECF,
  scDevolucao,
  scTransacaoCancelada,
  scOutros,
  scEstornado,
};

// Whether the receipt of a reversal has been printed or is pending.
enum class TEnumSitImpressaoEstorno : uint8_t {
  sieImpressa,
  siePendente,
  sieNulo,
};

// The state of an issued document: cancelled, open or settled.
enum class TEnumSituacaoDocEmitido : uint8_t {
  tfCancelada,
  tfAberta,
  tfQuitada,
};

// How NFS-e are sent to the municipality: automatically chosen, in a synchronous batch, in an
// asynchronous batch, or one by one.
enum class TEnumModoEnvioNFSe : uint8_t {
  TEnumModoEnvioNFSe_Automatico,
  TEnumModoEnvioNFSe_LoteSincrono,
  TEnumModoEnvioNFSe_LoteAssincrono,
  TEnumModoEnvioNFSe_Unitario,
};

// The reason given when an NFS-e is cancelled.
enum class TEnumMotivoCancelamentoNFSe : uint8_t {
  TEnumMotivoCancelamentoNFSe_ErroDeEmissao,
  TEnumMotivoCancelamentoNFSe_ServicoNaoConcluido,
  TEnumMotivoCancelamentoNFSe_RPSCanceladoNaEmissao,
};

// The page orientation of a printed auxiliary document: portrait or landscape.
enum class TEnumTipoImpressao : uint8_t {
  TEnumTipoImpressao_Retrato,
  TEnumTipoImpressao_Paisagem,
};

// Where the receipt stub sits on the printed DANFE, DACTE and DAMDFE: at the top, at the bottom
// or on the left. The three types have the same three values, named after the type with the
// suffixes _Cabecalho, _Rodape and _Esquerda, and the same conversions; the table shows the
// first type.
enum class TEnumPosicaoReciboDanfe : uint8_t {
  TEnumPosicaoReciboDanfe_Cabecalho,
  TEnumPosicaoReciboDanfe_Rodape,
  TEnumPosicaoReciboDanfe_Esquerda,
};

// Where the receipt stub sits on the printed DANFE, DACTE and DAMDFE: at the top, at the bottom
// or on the left. The three types have the same three values, named after the type with the
// suffixes _Cabecalho, _Rodape and _Esquerda, and the same conversions; the table shows the
// first type.
enum class TEnumPosicaoReciboDacte : uint8_t {
  TEnumPosicaoReciboDacte_Cabecalho,
  TEnumPosicaoReciboDacte_Rodape,
  TEnumPosicaoReciboDacte_Esquerda,
};

// Where the receipt stub sits on the printed DANFE, DACTE and DAMDFE: at the top, at the bottom
// or on the left. The three types have the same three values, named after the type with the
// suffixes _Cabecalho, _Rodape and _Esquerda, and the same conversions; the table shows the
// first type.
enum class TEnumPosicaoReciboDamdfe : uint8_t {
  TEnumPosicaoReciboDamdfe_Cabecalho,
  TEnumPosicaoReciboDamdfe_Rodape,
  TEnumPosicaoReciboDamdfe_Esquerda,
};

// The kind of SAT equipment: a SAT device, an off-line emulator, or the Tanca SDK.
enum class TEnumTipoSAT : uint8_t {
  tsAparelhoSAT,
  tsEmuladorOffline,
  tsSDKTanca,
};

// Whether a SAT document is linked: not defined, not linked, linked, or linked with divergence.
enum class TEnumSituacaoDocumentoSAT : uint8_t {
  TEnumSituacaoDocumentoSAT_NaoDefinido,
  TEnumSituacaoDocumentoSAT_NaoVinculado,
  TEnumSituacaoDocumentoSAT_Vinculado,
  TEnumSituacaoDocumentoSAT_VinculadoComDifergencia,
};

// The requirements and functions of the PAF-ECF that a state's rules switch on; each code names
// one setting.
enum class TEnumFuncionalidadePAFECF : uint8_t {
  fpNaoDefinida,
  fpExigePAFECF,
  fpEmitirDAVNaoFiscal,
  fpEmitirPreVenda,
  fpRegistrarNotaManual,
  fpGerarEspelhoMFD,
  fpGerarVendasIdentificadas,
  fpGerarArquivo1704,
  fpBloquearNFNaoManualECFForaFuncionamento,
  fpGerarLeituraMFD,
  fpGerarFiscoReducaoZ,
  fpBloquearFiscoReducaoZ,
  fpGerarFiscoEstoque,
  fpGerarAutoRegistrosPAFECF,
  fpPermitirTrocoTEF,
};

// Whether the fiscal printer rounds or truncates amounts.
enum class TEnumECFArredondaTrunca : uint8_t {
  TEnumECFArredondaTruncaNulo,
  TEnumECFArredondaTruncaArredonda,
  TEnumECFArredondaTruncaTrunca,
};

// The processing state of a Bloco X file at the authority.
enum class TEnumCodigoProcessamentoBlocoX : uint8_t {
  TEnumCodigoProcessamentoBlocoX_NaoDefinido,
  TEnumCodigoProcessamentoBlocoX_Aguardando,
  TEnumCodigoProcessamentoBlocoX_Sucesso,
  TEnumCodigoProcessamentoBlocoX_Erro,
  TEnumCodigoProcessamentoBlocoX_Cancelado,
};

// The result code of a Bloco X operation.
enum class TEnumCodigoOperacaoBlocoX : uint8_t {
  TEnumCodigoOperacaoBlocoX_NaoDefinido,
  TEnumCodigoOperacaoBlocoX_Ok,
  TEnumCodigoOperacaoBlocoX_XMLInvalido,
  TEnumCodigoOperacaoBlocoX_ReciboNaoEncontrado,
  TEnumCodigoOperacaoBlocoX_NaoPossuiPermissao,
  TEnumCodigoOperacaoBlocoX_ErroInesperado,
};

// Their conversions; TEnum inherits them (see KWUEnumeradores.h).
class TEnumConversoesFiscal {
 public:
  TEnumConversoesFiscal() = delete;

  // TEnumModeloDocumento: the text code is the official model code (ToCodigo, "00" for a value
  // outside the type), read back by FromCodigo, where "", "0", "1" and "00" give mdVazio and
  // any other text mdInvalido; FromInt reads 102 to 105 only, anything else is mdInvalido.
  static std::string ModeloDocumento(TEnumModeloDocumento pEnum);
  static TEnumModeloDocumento ModeloDocumentoFromInt(Integer pValor);
  static std::string ModeloDocumentoToCodigo(TEnumModeloDocumento pEnum);
  static TEnumModeloDocumento ModeloDocumentoFromCodigo(const std::string& pValor);
  static std::string ModeloDocumentoToDFe(TEnumModeloDocumento pEnum);
  static bool ModeloDocumentoFiscal(TEnumModeloDocumento pEnum);

  // TEnumModeloFiscalCFRef: a text that is no code raises "Valor de enumerador".
  static std::string ModeloFiscalCFRef(TEnumModeloFiscalCFRef pEnum);
  static std::string ModeloFiscalCFRefToStr(TEnumModeloFiscalCFRef pEnum);
  static TEnumModeloFiscalCFRef ModeloFiscalCFRefFromStr(const std::string& pValor);

  // TEnumModeloFiscalNFRef: every integer reads as NFRefModelo11A.
  static std::string ModeloFiscalNFRef(TEnumModeloFiscalNFRef pEnum);
  static Integer ModeloFiscalNFRefToInt(TEnumModeloFiscalNFRef pEnum);
  static TEnumModeloFiscalNFRef ModeloFiscalNFRefFromInt(Integer pValor);

  // TEnumTipoDocumentoFiscal: read from "+" (entry) and "-" (exit), any other text raises; an
  // integer other than 0 and 1 is tpNaoInformado.
  static std::string TipoDocumentoFiscal(TEnumTipoDocumentoFiscal pEnum);
  static Integer TipoDocumentoFiscalToInt(TEnumTipoDocumentoFiscal pEnum);
  static TEnumTipoDocumentoFiscal TipoDocumentoFiscalFromInt(Integer pValor);
  static TEnumTipoDocumentoFiscal TipoDocumentoFiscalFromStr(const std::string& pValor);

  // TEnumFinalidadeNfe: fnNaoDefinido, and a value outside the type, raise "Finalidade de NF-e
  // não definida" when described or coded; an integer other than 1 to 4 raises "Finalidade de
  // NF-e inválida".
  static std::string FinalidadeNfe(TEnumFinalidadeNfe pEnum);
  static Integer FinalidadeNfeToInt(TEnumFinalidadeNfe pEnum);
  static TEnumFinalidadeNfe FinalidadeNfeFromInt(Integer pValor);

  // TEnumTipoNota: any text that is no code is tnAmbas.
  static std::string TipoNotaToStr(TEnumTipoNota pTipo);
  static TEnumTipoNota TipoNotaFromStr(const std::string& pTipo);

  // TEnumTipoNFEspecial: any text that is no code is tneNulo.
  static std::string TipoNfEspecial(TEnumTipoNFEspecial pEnum);
  static std::string TipoNfEspecialToStr(TEnumTipoNFEspecial pEnum);
  static TEnumTipoNFEspecial TipoNfEspecialFromStr(const std::string& pValor);

  // TEnumTipoDocumento: only "IE" is read; every other text is RG.
  static std::string TipoDocumentoToStr(TEnumTipoDocumento pEnum);
  static TEnumTipoDocumento TipoDocumentoFromStr(const std::string& pValor);

  // TEnumVersaoNfe: FromStr reads the first four characters only; anything that is no version
  // is vnNaoDefinido. The version as currency: vnNaoDefinido (and a value outside the type) is
  // 0, and only 3.1 and 4.0 read back.
  static std::string VersaoNfe(TEnumVersaoNfe pEnum);
  static std::string VersaoNfeToStr(TEnumVersaoNfe pEnum);
  static TEnumVersaoNfe VersaoNfeFromStr(const std::string& pValor);
  static Currency VersaoNfeToFloat(TEnumVersaoNfe pEnum);
  static TEnumVersaoNfe VersaoNfeFromFloat(Currency pValor);

  // TEnumVersaoMDFe: FromStr reads the first four characters only; anything but "3.00" is
  // vmNaoDefinido. The version as currency: vmNaoDefinido (and a value outside the type) is 0.
  static TEnumVersaoMDFe VersaoMDFeFromStr(const std::string& pValor);
  static Currency VersaoMDFeToFloat(TEnumVersaoMDFe pEnum);

  // TEnumAmbienteSEFAZ: the description of a value outside the type and an integer other than 0
  // and 1 raise "Opção inválida"; the official code (ToCodigo) is 1 or 2, and every code but 2
  // reads as amProducao.
  static std::string AmbienteSEFAZ(TEnumAmbienteSEFAZ pEnum);
  static Integer AmbienteSEFAZToInt(TEnumAmbienteSEFAZ pEnum);
  static TEnumAmbienteSEFAZ AmbienteSEFAZFromInt(Integer pValor);
  static TParListaList AmbienteSEFAZGetList();
  static Integer AmbienteSEFAZToCodigo(TEnumAmbienteSEFAZ pEnum);
  static TEnumAmbienteSEFAZ AmbienteSEFAZFromCodigo(Integer pValor);

  // TEnumTipoEmissao: only 1, 2 and 8 are read, every other integer is Normal; a value outside
  // the type is described and coded as Normal.
  static std::string TipoEmissao(TEnumTipoEmissao pEnum);
  static Integer TipoEmissaoToInt(TEnumTipoEmissao pEnum);
  static TEnumTipoEmissao TipoEmissaoFromInt(Integer pValor);

  // TEnumFlagNfe: any text that is no code is fnNulo; FlagNfeFromSituacaoGuarda gives the flag
  // of a storage state.
  static std::string FlagNfe(TEnumFlagNfe pEnum);
  static std::string FlagNfeToStr(TEnumFlagNfe pEnum);
  static TEnumFlagNfe FlagNfeFromStr(const std::string& pValor);
  static TEnumFlagNfe FlagNfeFromSituacaoGuarda(TEnumSituacaoGuarda pEnum);

  // TEnumSituacaoGuarda: any text that is no code is sgNulo.
  static std::string SituacaoGuarda(TEnumSituacaoGuarda pEnum);
  static std::string SituacaoGuardaToStr(TEnumSituacaoGuarda pEnum);
  static TEnumSituacaoGuarda SituacaoGuardaFromStr(const std::string& pValor);

  // TEnumOperacaoGuarda: any text that is no code is ogOutros.
  static std::string OperacaoGuardaToStr(TEnumOperacaoGuarda pEnum);
  static TEnumOperacaoGuarda OperacaoGuardaFromStr(const std::string& pValor);

  // TEnumMensageriaDfe: a value outside the type and an integer other than 0 to 3 raise
  // "Mensageria para Documento Fiscal Eletrônico inválida.".
  static std::string MensageriaDfe(TEnumMensageriaDfe pEnum);
  static Integer MensageriaDfeToInt(TEnumMensageriaDfe pEnum);
  static TEnumMensageriaDfe MensageriaDfeFromInt(Integer pValor);

  // TEnumIdentificadorDestinatario: only "R" is read; every other text is Sefaz. The
  // description function bears the type's own name, so the type is named with its namespace
  // inside this class.
  static std::string TEnumIdentificadorDestinatario(marvex::TEnumIdentificadorDestinatario pEnum);
  static std::string TEnumIdentificadorDestinatarioToStr(
      marvex::TEnumIdentificadorDestinatario pEnum);
  static marvex::TEnumIdentificadorDestinatario TEnumIdentificadorDestinatarioFromStr(
      const std::string& pValor);

  // TEnumCertificadoTipo: the reader ignores the case of a-z; a text that is no code raises
  // "Valor de enumerador".
  static std::string CertificadoTipo(TEnumCertificadoTipo pEnum);
  static std::string CertificadoTipoToStr(TEnumCertificadoTipo pEnum);
  static TEnumCertificadoTipo CertificadoTipoFromStr(const std::string& pValor);

  // TEnumIdDestinoOperacao: only "1", "2" and "3" are read; every other text, the empty code of
  // doNaoInformado included, raises "Valor de enumerador".
  static std::string DestinoOperacao(TEnumIdDestinoOperacao pEnum);
  static std::string DestinoOperacaoToStr(TEnumIdDestinoOperacao pEnum);
  static TEnumIdDestinoOperacao DestinoOperacaoFromStr(const std::string& pValor);

  // TEnumIndicadorPresenca: an integer that is no code is ipNaoInformado; a value outside the
  // type is described and coded as ipNaoInformado.
  static std::string IndicadorPresenca(TEnumIndicadorPresenca pEnum);
  static Integer IndicadorPresencaToInt(TEnumIndicadorPresenca pEnum);
  static TEnumIndicadorPresenca IndicadorPresencaFromInt(Integer pValor);

  // TEnumIndicadorPagamento: "", "0" and "1" are read; any other text raises "Valor de
  // enumerador".
  static std::string IndicadorPagamento(TEnumIndicadorPagamento pEnum);
  static std::string IndicadorPagamentoToStr(TEnumIndicadorPagamento pEnum);
  static TEnumIndicadorPagamento IndicadorPagamentoFromStr(const std::string& pValor);

  // TEnumModalidadeFrete: "0" to "4" are read, every other text is tfSemFrete; a value outside
  // the type codes as "9". The list carries the text codes.
  static std::string ModalidadeFrete(TEnumModalidadeFrete pEnum);
  static std::string ModalidadeFreteToStr(TEnumModalidadeFrete pEnum);
  static TEnumModalidadeFrete ModalidadeFreteFromStr(const std::string& pValor);
  static TParListaList ModalidadeFreteGetList();

  // TEnumRegraCodigoFiscal: an integer other than 1 to 4 raises "Valor de enumerador".
  static std::string RegraCodigoFiscal(TEnumRegraCodigoFiscal pEnum);
  static Integer RegraCodigoFiscalToInt(TEnumRegraCodigoFiscal pEnum);
  static TEnumRegraCodigoFiscal RegraCodigoFiscalFromInt(Integer pValor);

  // TEnumCancelamentoSefaz: any text that is no code is csNaoSeAplica.
  static std::string CancelamentoSefaz(TEnumCancelamentoSefaz pEnum);
  static std::string CancelamentoSefazToStr(TEnumCancelamentoSefaz pEnum);
  static TEnumCancelamentoSefaz CancelamentoSefazFromStr(const std::string& pValor);

  // TEnumOrigemCancelamento: any text that is no code is ocNulo.
  static std::string OrigemCancelamento(TEnumOrigemCancelamento pEnum);
  static std::string OrigemCancelamentoToStr(TEnumOrigemCancelamento pEnum);
  static TEnumOrigemCancelamento OrigemCancelamentoFromStr(const std::string& pValor);

  // TEnumSituacaoCancelamento: "C", "D", "T" and "O" are read; every other text, "E" included,
  // is scEstornado.
  static std::string SituacaoCancelamento(TEnumSituacaoCancelamento pEnum);
  static std::string SituacaoCancelamentoToStr(TEnumSituacaoCancelamento pEnum);
  static TEnumSituacaoCancelamento SituacaoCancelamentoFromStr(const std::string& pValor);

  // TEnumSitImpressaoEstorno: any text that is no code is sieNulo.
  static std::string SitImpressaoEstorno(TEnumSitImpressaoEstorno pEnum);
  static std::string SitImpressaoEstornoToStr(TEnumSitImpressaoEstorno pEnum);
  static TEnumSitImpressaoEstorno SitImpressaoEstornoFromStr(const std::string& pValor);

  // TEnumSituacaoDocEmitido: the description is the one-letter code; "A" and "Q" are read,
  // every other text, "C" included, is tfCancelada.
  static std::string SituacaoDocEmitido(TEnumSituacaoDocEmitido pEnum);
  static TEnumSituacaoDocEmitido SituacaoDocEmitidoFromStr(const std::string& pSituacao);

  // TEnumModoEnvioNFSe: any text that is no code is Automatico; a value outside the type is
  // described as Automatico and coded as "".
  static std::string ModoEnvioNFSe(TEnumModoEnvioNFSe pEnum);
  static std::string ModoEnvioNFSeToStr(TEnumModoEnvioNFSe pEnum);
  static TEnumModoEnvioNFSe ModoEnvioNFSeFromStr(const std::string& pValor);

  // TEnumMotivoCancelamentoNFSe: a value outside the type raises "Enumerador inválido"; an
  // integer other than 1 to 3 raises "Valor de enumerador".
  static std::string MotivoCancelamentoNFSe(TEnumMotivoCancelamentoNFSe pEnum);
  static Integer MotivoCancelamentoNFSeToInt(TEnumMotivoCancelamentoNFSe pEnum);
  static TEnumMotivoCancelamentoNFSe MotivoCancelamentoNFSeFromInt(Integer pValor);

  // TEnumTipoImpressao: the integer of a value outside the type raises "Opção de enumerador não
  // implementada"; an integer other than 0 and 1 raises "Valor de enumerador".
  static std::string TipoImpressao(TEnumTipoImpressao pEnum);
  static Integer TipoImpressaoToInt(TEnumTipoImpressao pEnum);
  static TEnumTipoImpressao TipoImpressaoFromInt(Integer pValor);

  // TEnumPosicaoReciboDanfe: any integer other than 1 and 2 is _Cabecalho; the list carries the
  // integers.
  static std::string PosicaoReciboDanfe(TEnumPosicaoReciboDanfe pEnum);
  static Integer PosicaoReciboDanfeToInt(TEnumPosicaoReciboDanfe pEnum);
  static TEnumPosicaoReciboDanfe PosicaoReciboDanfeFromInt(Integer pValor);
  static TParListaList PosicaoReciboDanfeGetList();

  // TEnumPosicaoReciboDacte: as TEnumPosicaoReciboDanfe.
  static std::string PosicaoReciboDacte(TEnumPosicaoReciboDacte pEnum);
  static Integer PosicaoReciboDacteToInt(TEnumPosicaoReciboDacte pEnum);
  static TEnumPosicaoReciboDacte PosicaoReciboDacteFromInt(Integer pValor);
  static TParListaList PosicaoReciboDacteGetList();

  // TEnumPosicaoReciboDamdfe: as TEnumPosicaoReciboDanfe.
  static std::string PosicaoReciboDamdfe(TEnumPosicaoReciboDamdfe pEnum);
  static Integer PosicaoReciboDamdfeToInt(TEnumPosicaoReciboDamdfe pEnum);
  static TEnumPosicaoReciboDamdfe PosicaoReciboDamdfeFromInt(Integer pValor);
  static TParListaList PosicaoReciboDamdfeGetList();

  // TEnumTipoSAT: an integer other than 0 to 2 raises "Valor de enumerador".
  static Integer TipoSATToInt(TEnumTipoSAT pEnum);
  static TEnumTipoSAT TipoSATFromInt(Integer pValor);

  // TEnumSituacaoDocumentoSAT: an integer that is no code is NaoDefinido; a value outside the
  // type is described and coded as NaoDefinido.
  static std::string SituacaoDocumentoSAT(TEnumSituacaoDocumentoSAT pEnum);
  static Integer SituacaoDocumentoSATToInt(TEnumSituacaoDocumentoSAT pEnum);
  static TEnumSituacaoDocumentoSAT SituacaoDocumentoSATFromInt(Integer pValor);

  // TEnumFuncionalidadePAFECF: any text that is no code is fpNaoDefinida; the list carries the
  // text codes.
  static std::string FuncionalidadePAFECF(TEnumFuncionalidadePAFECF pEnum);
  static std::string FuncionalidadePAFECFToStr(TEnumFuncionalidadePAFECF pEnum);
  static TEnumFuncionalidadePAFECF FuncionalidadePAFECFFromStr(const std::string& pValor);
  static TParListaList FuncionalidadePAFECFGetList();

  // TEnumECFArredondaTrunca: "", "A" and "T" are read; any other text raises "Valor de
  // enumerador".
  static std::string ECFArredondaTrunca(TEnumECFArredondaTrunca pEnum);
  static std::string ECFArredondaTruncaToStr(TEnumECFArredondaTrunca pEnum);
  static TEnumECFArredondaTrunca ECFArredondaTruncaFromStr(const std::string& pValor);

  // TEnumCodigoProcessamentoBlocoX: an integer that is no code is NaoDefinido; a value outside
  // the type is described and coded as NaoDefinido.
  static std::string CodigoProcessamentoBlocoX(TEnumCodigoProcessamentoBlocoX pEnum);
  static Integer CodigoProcessamentoBlocoXToInt(TEnumCodigoProcessamentoBlocoX pEnum);
  static TEnumCodigoProcessamentoBlocoX CodigoProcessamentoBlocoXFromInt(Integer pValor);

  // TEnumCodigoOperacaoBlocoX: an integer that is no code is NaoDefinido; a value outside the
  // type is described and coded as NaoDefinido.
  static std::string CodigoOperacaoBlocoX(TEnumCodigoOperacaoBlocoX pEnum);
  static Integer CodigoOperacaoBlocoXToInt(TEnumCodigoOperacaoBlocoX pEnum);
  static TEnumCodigoOperacaoBlocoX CodigoOperacaoBlocoXFromInt(Integer pValor);
};

}  // namespace marvex
