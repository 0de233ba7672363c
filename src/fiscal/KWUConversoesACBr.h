#pragma once
// `TConvACBr`: the family's enumeration values, tax-code texts and small
// integer codes turned into the fiscal pack's enumeration values, so that the
// component factory can fill the pack's components from the family's records.
// One conversion runs the other way (the pack's emission type back to the
// family's).
//
// Every conversion is a pure function of its arguments and may be called from
// any thread. A conversion that fails raises `Exception` (the base class, never
// a subclass) with its message and changes nothing. Unless a contract quotes
// another text, the message is
// "Não foi possível converter <argument type> em <result type>.". A value
// outside its family type (only a bad cast makes one) raises the conversion's
// message, except where a contract names a value for "any other" input: no
// conversion ever returns a value its result type does not have.

#include <string>

#include "fiscalpack/PackTiposBoleto.h"
#include "fiscalpack/PackTiposCTe.h"
#include "fiscalpack/PackTiposDFe.h"
#include "fiscalpack/PackTiposDispositivos.h"
#include "fiscalpack/PackTiposEtiqueta.h"
#include "fiscalpack/PackTiposNFSe.h"
#include "fiscalpack/PackTiposNFe.h"
#include "fiscalpack/PackTiposSAT.h"
#include "fiscalpack/PackTiposSPED.h"
#include "model/enum/KWUEnumeradores.h"
#include "platform/Types.h"

namespace marvex {

class TConvACBr final {
 public:
  TConvACBr() = delete;

  // --- Fiscal documents -----------------------------------------------------

  // amProducao gives taProducao; every other value taHomologacao.
  static TpcnTipoAmbiente ConverteAmbienteSEFAZ(TEnumAmbienteSEFAZ pAmbiente);
  // mdNFe gives moNFe; every other model (mdCTe and mdCFeSAT included) moNFCe.
  static TpcnModeloDF ConverteModeloDocFiscal(TEnumModeloDocumento pModelo);
  // Always moCTe; the argument is not read.
  static TModeloCTe ConverteModeloDocFiscalCTe(TEnumModeloDocumento pModelo);
  // The four family emission types to teNormal, teSVCAN, teSVCRS, teOffLine.
  static TpcnTipoEmissao ConverteTipoEmissao(TEnumTipoEmissao pValor);
  // teNormal, teSVCAN, teSVCRS, teOffLine back to the family's four; the
  // pack's other emission types have no family value and raise the message.
  static TEnumTipoEmissao ConverteTipoEmissao(TpcnTipoEmissao pValor);
  // The four purposes of the same names; fnNaoDefinido raises the message
  // ("... TEnumFinalidadeNFe em TpcnFinalidadeNFe.").
  static TpcnFinalidadeNFe ConverteFinalidadeNFe(TEnumFinalidadeNfe pValor);
  // tpEntrada tnEntrada, tpSaida tnSaida; tpNaoInformado raises the message.
  static TpcnTipoNFe ConverteTipoDocumentoFiscal(TEnumTipoDocumentoFiscal pValor);
  // Internal, interstate, abroad; doNaoInformado raises the message.
  static TpcnDestinoOperacao ConverteIdDestinoOperacao(TEnumIdDestinoOperacao pValor);
  // ipNaoInformado and ipNaoSeAplica both give pcNao; the rest one for one.
  static TpcnPresencaComprador ConverteIndicadorPresenca(TEnumIndicadorPresenca pValor);
  // NFRefModelo11A gives moNF011AAvulsa.
  static TpcteModeloNF ConverteModeloFiscalNFRef(TEnumModeloFiscalNFRef pValor);
  // Cash register 2B, POS terminal 2C, fiscal printer 2D.
  static TpcnECFModRef ConverteModeloFiscalCFRef(TEnumModeloFiscalCFRef pValor);
  // Header, footer, left; else "Posição do Recibo não informado ou inválido
  // [TConvACBr.ConvertePosicaoReciboDanfe]." (Dacte for the second).
  static TPosRecibo ConvertePosicaoReciboDanfe(TEnumPosicaoReciboDanfe pValor);
  static TPosRecibo ConvertePosicaoReciboDacte(TEnumPosicaoReciboDacte pValor);

  // --- Taxes and vehicles ---------------------------------------------------

  // The three regimes to the CRT; rtVazio raises "Regime Tributário não
  // informado ou inválido [TConvACBr.ConverteRegimeTributario]." (SAT: both
  // Simples Nacional values give RTSimplesNacional, message names ...SAT).
  static TpcnCRT ConverteRegimeTributario(TEnumRegimeTributario pValor);
  static TpcnRegTrib ConverteRegimeTributarioSAT(TEnumRegimeTributario pValor);
  // The four ICMS bases one for one (dbiNenhum is never produced).
  static TpcnDeterminacaoBaseIcms ConverteModalidadeBC(TEnumModalidadeBC pValor);
  // The seven ICMS-ST bases position for position.
  static TpcnDeterminacaoBaseIcmsST ConverteModalidadeBCST(TEnumModalidadeBCST pValor);
  // The twelve relief reasons; TEnumMotivoDesoneracao_NaoDefinido has no
  // reason of the pack and raises the message.
  static TpcnMotivoDesoneracaoICMS ConverteMotivoDesoneracao(TEnumMotivoDesoneracao pValor);
  // The whole text, exactly (no trimming, case-sensitive), as an ICMS CST or a
  // CSOSN code; any other text gives cstVazio or csosnVazio.
  static TpcnCSTIcms ConverteCSTDeICMS(const std::string& pCST);
  static TpcnCSOSNIcms ConverteCSOSNDeICMS(const std::string& pCSOSN);
  // The whole text, exactly, as one of the 33 PIS or COFINS codes; any other
  // text raises "Não foi possível converter o CST "<text>" em TpcnCstPis."
  // (TpcnCstCofins for COFINS), since these types have no empty value.
  static TpcnCstPis ConverteCSTDePIS(const std::string& pCST);
  static TpcnCstCofins ConverteCSTDeCOFINS(const std::string& pCST);
  // 0 to 8 to the origin of that ordinal; any other number raises "Erro ao
  // definir a Origem da Mercadoria.\r\nNúmero da Origem é inválido: <n>".
  static TpcnOrigemMercadoria ConverteOrigemProduto(Integer pOrigemProduto);
  // 1 to 3; else "Erro ao definir a Condição do Veículo.\r\nNúmero da
  // Condição é inválida: <n>".
  static TpcnCondicaoVeiculo ConverteCondicaoVeiculo(Integer pCondicaoVeiculo);
  // 1, 2, 3, 9 (SPED also 4); else "Erro ao definir o Tipo de Operação do
  // Veículo.\r\nNúmero da Operação é inválida: <n>".
  static TpcnTipoOperacao ConverteTipoOperacaoVeiculo(Integer pTipoOperacaoVeiculo);
  static TACBrIndVeicOper ConverteTipoOperacaoVeiculoSPED(Integer pTipoOperacaoVeiculo);

  // --- Payments -------------------------------------------------------------

  // The NF-e payment form of a family payment type; any other value fpOutro.
  static TpcnFormaPagamento ConverteFormaPagamento(TEnumTipoPagamento pMeioPagamento);
  // The CF-e payment means; the types the CF-e lacks give mpCreditoLoja or
  // mpOutros; any other value mpOutros.
  static TpcnCodigoMP ConverteMeioPagamento(TEnumTipoPagamento pMeioPagamento);
  // The card brands; bcVazio raises the message.
  static TpcnBandeiraCartao ConverteBandeiraCartao(TEnumBandeiraCartao pValor);
  // Not informed, integrated (TEF), not integrated (POS).
  static TtpIntegra ConverteTipoIntegracaoPagamento(TEnumTipoIntegracaoPagamento pValor);

  // --- Boletos --------------------------------------------------------------

  // The collection type of a bank number (8, 33 and 353 are all Santander);
  // any other number raises "Erro ao configurar o tipo de cobrança.\r\nNúmero
  // do Banco inválido: <n>".
  static TACBrTipoCobranca GetTipoCobrancaBancaria(Integer NumeroBanco);
  static TACBrTipoCarteira ConverteTipoCarteira(TEnumTipoCarteiraTituloBancario pValor);
  static TACBrCaracTitulo ConverteCaracteristicaCarteira(TEnumCaracteristicaCarteira pValor);
  // Traditional gives code 1, book-entry code 2.
  static TACBrTipoDocumento ConverteTipoDocumento(TEnumTipoDocumentoTituloBancario pValor);
  static TACBrResponEmissao ConverteResponEmissao(TEnumResponEmissaoTituloBancario pValor);
  // Not informed and client-distributed give tceCedente.
  static TACBrCarteiraEnvio ConverteDistribuicaoBoleto(TEnumDistribuicaoBoleto pValor);
  static TACBrLayoutRemessa ConverteLayoutRemessa(TEnumLayoutRemessa pValor);
  // TEnumLayoutBoleto_Outro prints with lPadrao.
  static TACBrBolLayOut ConverteBolLayOut(TEnumLayoutBoleto pValor);
  // Percentages give cmPercentual, values cmValorFixo (cmIsento never).
  static TACBrCodigoMulta ConverteTipoDeMulta(TEnumTipoDeMulta pValor);
  static TACBrCodigoJuros ConverteTipoDeJurosMora(TEnumTipoDeJurosMora pValor);
  // Working days give diUteis; every other choice diCorridos.
  static TACBrTipoDiasIntrucao ConverteTipoDiasProtesto(TEnumTipoDiasProtesto pValor);
  // No instruction gives the empty text, write off "1", do not write off "2".
  static std::string ConverteInstrucaoBaixa(TEnumInstrucaoBaixaTitulo pValor);
  // A natural person gives pFisica; every other partner kind pJuridica.
  static TACBrPessoa ConverteTipoParceiro(TEnumTipoParceiro pValor);
  static TACBrPessoaCedente ConverteTipoParceiroCedente(TEnumTipoParceiro pValor);

  // --- NFS-e ----------------------------------------------------------------

  // The three explicit modes; Automatico and any other value meAutomatico.
  static TmodoEnvio ConverteModoEnvioNFSe(TEnumModoEnvioNFSe pValor);
  // The five natures; TEnumNaturezaOuOperacaoDaNFSe_Nulo raises the message.
  static nfse::TOperacao ConverteNaturezaOuOperacaoDaNFSe(TEnumNaturezaOuOperacaoDaNFSe pValor);
  // The nine taxations; TEnumTipoDeTributacaoServico_Nulo raises the message.
  static TTributacao ConverteTipoDeTributacaoServico(TEnumTipoDeTributacaoServico pValor);
  // The taxation as taxed inside (pNoMunicipio) or outside the issuer's
  // municipality; MEI gives ttExpServicos either way; _Nulo raises the message.
  static TTipoTributacaoRPS ConverteTipoTributacaoRPS(TEnumTipoDeTributacaoServico pValor,
                                                      bool pNoMunicipio);
  // The eight liabilities; TEnumExigibilidadeISS_Nulo raises the message.
  static TnfseExigibilidadeISS ConverteExigibilidadeISS(TEnumExigibilidadeISS pValor);
  // The ten special regimes position for position.
  static TnfseRegimeEspecialTributacao ConverteRegTriEspNFSe(TEnumRegTriEspNFSe pValor);
  // Nobody, taker, provider (rtIntermediario never).
  static TnfseResponsavelRetencao ConverteResponsavelRetencao(TEnumResponsavelRetencao pValor);

  // --- Devices and label printers -------------------------------------------

  // cdecl and stdcall; adNenhum and any other value satNenhum.
  static TACBrSATModelo ConverteAcessoDLL(TEnumAcessoDLL pAcessoDLL);
  static TACBrHandShake ConverteHandShake(TEnumHandShake pValor);
  static TACBrSerialParity ConverteSerialParity(TEnumSerialParity pValor);
  static TACBrSerialStop ConverteSerialStop(TEnumSerialStop pValor);
  // Normal gives etqNenhum; the four languages one for one.
  static TACBrETQModelo ConverteTipoComunicacaoImpressora(TEnumTipoComunicacaoImpressora pValor);
  static TACBrETQDPI ConverteDPIImpressora(TEnumDPIImpressora pValor);
  static TACBrETQUnidade ConverteUnidadeImpressora(TEnumUnidadeImpressora pValor);
  // The four rotations; TEnumOrientacaoEtiqueta_Nulo raises the message.
  static TACBrETQOrientacao ConverteOrientacaoEtiqueta(TEnumOrientacaoEtiqueta pValor);
  static TACBrTipoCodBarra ConverteTipoCodBarraImpressora(TEnumTipoCodBarraImpressora pValor);
  static TACBrETQBarraExibeCodigo ConverteExibeCodigoBarraEtiqueta(
      TEnumExibeCodigoBarraEtiqueta pValor);
};

}  // namespace marvex
