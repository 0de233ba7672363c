// Every mapping is a table of KWUConversoesACBrTabelas.h; these functions only
// name the table. The two conversions that are no lookup are written out.

#include "fiscal/KWUConversoesACBr.h"

#include <string_view>

#include "fiscal/KWUConversoesACBrTabelas.h"

namespace marvex {

using conversao::Converte;

TpcnTipoAmbiente TConvACBr::ConverteAmbienteSEFAZ(TEnumAmbienteSEFAZ pAmbiente) {
  return Converte(conversao::kAmbienteSEFAZ, pAmbiente);
}

TpcnModeloDF TConvACBr::ConverteModeloDocFiscal(TEnumModeloDocumento pModelo) {
  return Converte(conversao::kModeloDocFiscal, pModelo);
}

TModeloCTe TConvACBr::ConverteModeloDocFiscalCTe(TEnumModeloDocumento /*pModelo*/) {
  // A CT-e component knows one model only, whatever the family model says.
  return TModeloCTe::moCTe;
}

TpcnTipoEmissao TConvACBr::ConverteTipoEmissao(TEnumTipoEmissao pValor) {
  return Converte(conversao::kTipoEmissao, pValor);
}

TEnumTipoEmissao TConvACBr::ConverteTipoEmissao(TpcnTipoEmissao pValor) {
  return Converte(conversao::kTipoEmissaoDoPack, pValor);
}

TpcnFinalidadeNFe TConvACBr::ConverteFinalidadeNFe(TEnumFinalidadeNfe pValor) {
  return Converte(conversao::kFinalidadeNFe, pValor);
}

TpcnTipoNFe TConvACBr::ConverteTipoDocumentoFiscal(TEnumTipoDocumentoFiscal pValor) {
  return Converte(conversao::kTipoDocumentoFiscal, pValor);
}

TpcnDestinoOperacao TConvACBr::ConverteIdDestinoOperacao(TEnumIdDestinoOperacao pValor) {
  return Converte(conversao::kIdDestinoOperacao, pValor);
}

TpcnPresencaComprador TConvACBr::ConverteIndicadorPresenca(TEnumIndicadorPresenca pValor) {
  return Converte(conversao::kIndicadorPresenca, pValor);
}

TpcteModeloNF TConvACBr::ConverteModeloFiscalNFRef(TEnumModeloFiscalNFRef pValor) {
  return Converte(conversao::kModeloFiscalNFRef, pValor);
}

TpcnECFModRef TConvACBr::ConverteModeloFiscalCFRef(TEnumModeloFiscalCFRef pValor) {
  return Converte(conversao::kModeloFiscalCFRef, pValor);
}

TPosRecibo TConvACBr::ConvertePosicaoReciboDanfe(TEnumPosicaoReciboDanfe pValor) {
  return Converte(conversao::kPosicaoReciboDanfe, pValor);
}

TPosRecibo TConvACBr::ConvertePosicaoReciboDacte(TEnumPosicaoReciboDacte pValor) {
  return Converte(conversao::kPosicaoReciboDacte, pValor);
}

TpcnCRT TConvACBr::ConverteRegimeTributario(TEnumRegimeTributario pValor) {
  return Converte(conversao::kRegimeTributario, pValor);
}

TpcnRegTrib TConvACBr::ConverteRegimeTributarioSAT(TEnumRegimeTributario pValor) {
  return Converte(conversao::kRegimeTributarioSAT, pValor);
}

TpcnDeterminacaoBaseIcms TConvACBr::ConverteModalidadeBC(TEnumModalidadeBC pValor) {
  return Converte(conversao::kModalidadeBC, pValor);
}

TpcnDeterminacaoBaseIcmsST TConvACBr::ConverteModalidadeBCST(TEnumModalidadeBCST pValor) {
  return Converte(conversao::kModalidadeBCST, pValor);
}

TpcnMotivoDesoneracaoICMS TConvACBr::ConverteMotivoDesoneracao(TEnumMotivoDesoneracao pValor) {
  return Converte(conversao::kMotivoDesoneracao, pValor);
}

TpcnCSTIcms TConvACBr::ConverteCSTDeICMS(const std::string& pCST) {
  return Converte(conversao::kCSTDeICMS, std::string_view(pCST));
}

TpcnCSOSNIcms TConvACBr::ConverteCSOSNDeICMS(const std::string& pCSOSN) {
  return Converte(conversao::kCSOSNDeICMS, std::string_view(pCSOSN));
}

TpcnCstPis TConvACBr::ConverteCSTDePIS(const std::string& pCST) {
  return Converte(conversao::kCSTDePIS, std::string_view(pCST));
}

TpcnCstCofins TConvACBr::ConverteCSTDeCOFINS(const std::string& pCST) {
  return Converte(conversao::kCSTDeCOFINS, std::string_view(pCST));
}

TpcnOrigemMercadoria TConvACBr::ConverteOrigemProduto(Integer pOrigemProduto) {
  return Converte(conversao::kOrigemProduto, pOrigemProduto);
}

TpcnCondicaoVeiculo TConvACBr::ConverteCondicaoVeiculo(Integer pCondicaoVeiculo) {
  return Converte(conversao::kCondicaoVeiculo, pCondicaoVeiculo);
}

TpcnTipoOperacao TConvACBr::ConverteTipoOperacaoVeiculo(Integer pTipoOperacaoVeiculo) {
  return Converte(conversao::kTipoOperacaoVeiculo, pTipoOperacaoVeiculo);
}

TACBrIndVeicOper TConvACBr::ConverteTipoOperacaoVeiculoSPED(Integer pTipoOperacaoVeiculo) {
  return Converte(conversao::kTipoOperacaoVeiculoSPED, pTipoOperacaoVeiculo);
}

TpcnFormaPagamento TConvACBr::ConverteFormaPagamento(TEnumTipoPagamento pMeioPagamento) {
  return Converte(conversao::kFormaPagamento, pMeioPagamento);
}

TpcnCodigoMP TConvACBr::ConverteMeioPagamento(TEnumTipoPagamento pMeioPagamento) {
  return Converte(conversao::kMeioPagamento, pMeioPagamento);
}

TpcnBandeiraCartao TConvACBr::ConverteBandeiraCartao(TEnumBandeiraCartao pValor) {
  return Converte(conversao::kBandeiraCartao, pValor);
}

TtpIntegra TConvACBr::ConverteTipoIntegracaoPagamento(TEnumTipoIntegracaoPagamento pValor) {
  return Converte(conversao::kTipoIntegracaoPagamento, pValor);
}

TACBrTipoCobranca TConvACBr::GetTipoCobrancaBancaria(Integer NumeroBanco) {
  return Converte(conversao::kTipoCobrancaBancaria, NumeroBanco);
}

TACBrTipoCarteira TConvACBr::ConverteTipoCarteira(TEnumTipoCarteiraTituloBancario pValor) {
  return Converte(conversao::kTipoCarteira, pValor);
}

TACBrCaracTitulo TConvACBr::ConverteCaracteristicaCarteira(TEnumCaracteristicaCarteira pValor) {
  return Converte(conversao::kCaracteristicaCarteira, pValor);
}

TACBrTipoDocumento TConvACBr::ConverteTipoDocumento(TEnumTipoDocumentoTituloBancario pValor) {
  return Converte(conversao::kTipoDocumento, pValor);
}

TACBrResponEmissao TConvACBr::ConverteResponEmissao(TEnumResponEmissaoTituloBancario pValor) {
  return Converte(conversao::kResponEmissao, pValor);
}

TACBrCarteiraEnvio TConvACBr::ConverteDistribuicaoBoleto(TEnumDistribuicaoBoleto pValor) {
  return Converte(conversao::kDistribuicaoBoleto, pValor);
}

TACBrLayoutRemessa TConvACBr::ConverteLayoutRemessa(TEnumLayoutRemessa pValor) {
  return Converte(conversao::kLayoutRemessa, pValor);
}

TACBrBolLayOut TConvACBr::ConverteBolLayOut(TEnumLayoutBoleto pValor) {
  return Converte(conversao::kBolLayOut, pValor);
}

TACBrCodigoMulta TConvACBr::ConverteTipoDeMulta(TEnumTipoDeMulta pValor) {
  return Converte(conversao::kTipoDeMulta, pValor);
}

TACBrCodigoJuros TConvACBr::ConverteTipoDeJurosMora(TEnumTipoDeJurosMora pValor) {
  return Converte(conversao::kTipoDeJurosMora, pValor);
}

TACBrTipoDiasIntrucao TConvACBr::ConverteTipoDiasProtesto(TEnumTipoDiasProtesto pValor) {
  return Converte(conversao::kTipoDiasProtesto, pValor);
}

std::string TConvACBr::ConverteInstrucaoBaixa(TEnumInstrucaoBaixaTitulo pValor) {
  return std::string(Converte(conversao::kInstrucaoBaixa, pValor));
}

TACBrPessoa TConvACBr::ConverteTipoParceiro(TEnumTipoParceiro pValor) {
  return Converte(conversao::kTipoParceiro, pValor);
}

TACBrPessoaCedente TConvACBr::ConverteTipoParceiroCedente(TEnumTipoParceiro pValor) {
  return Converte(conversao::kTipoParceiroCedente, pValor);
}

TmodoEnvio TConvACBr::ConverteModoEnvioNFSe(TEnumModoEnvioNFSe pValor) {
  return Converte(conversao::kModoEnvioNFSe, pValor);
}

nfse::TOperacao TConvACBr::ConverteNaturezaOuOperacaoDaNFSe(TEnumNaturezaOuOperacaoDaNFSe pValor) {
  return Converte(conversao::kNaturezaOuOperacaoDaNFSe, pValor);
}

TTributacao TConvACBr::ConverteTipoDeTributacaoServico(TEnumTipoDeTributacaoServico pValor) {
  return Converte(conversao::kTipoDeTributacaoServico, pValor);
}

TTipoTributacaoRPS TConvACBr::ConverteTipoTributacaoRPS(TEnumTipoDeTributacaoServico pValor,
                                                        bool pNoMunicipio) {
  return pNoMunicipio ? Converte(conversao::kTipoTributacaoRPSNoMunicipio, pValor)
                      : Converte(conversao::kTipoTributacaoRPSForaDoMunicipio, pValor);
}

TnfseExigibilidadeISS TConvACBr::ConverteExigibilidadeISS(TEnumExigibilidadeISS pValor) {
  return Converte(conversao::kExigibilidadeISS, pValor);
}

TnfseRegimeEspecialTributacao TConvACBr::ConverteRegTriEspNFSe(TEnumRegTriEspNFSe pValor) {
  return Converte(conversao::kRegTriEspNFSe, pValor);
}

TnfseResponsavelRetencao TConvACBr::ConverteResponsavelRetencao(TEnumResponsavelRetencao pValor) {
  return Converte(conversao::kResponsavelRetencao, pValor);
}

TACBrSATModelo TConvACBr::ConverteAcessoDLL(TEnumAcessoDLL pAcessoDLL) {
  return Converte(conversao::kAcessoDLL, pAcessoDLL);
}

TACBrHandShake TConvACBr::ConverteHandShake(TEnumHandShake pValor) {
  return Converte(conversao::kHandShake, pValor);
}

TACBrSerialParity TConvACBr::ConverteSerialParity(TEnumSerialParity pValor) {
  return Converte(conversao::kSerialParity, pValor);
}

TACBrSerialStop TConvACBr::ConverteSerialStop(TEnumSerialStop pValor) {
  return Converte(conversao::kSerialStop, pValor);
}

TACBrETQModelo TConvACBr::ConverteTipoComunicacaoImpressora(TEnumTipoComunicacaoImpressora pValor) {
  return Converte(conversao::kTipoComunicacaoImpressora, pValor);
}

TACBrETQDPI TConvACBr::ConverteDPIImpressora(TEnumDPIImpressora pValor) {
  return Converte(conversao::kDPIImpressora, pValor);
}

TACBrETQUnidade TConvACBr::ConverteUnidadeImpressora(TEnumUnidadeImpressora pValor) {
  return Converte(conversao::kUnidadeImpressora, pValor);
}

TACBrETQOrientacao TConvACBr::ConverteOrientacaoEtiqueta(TEnumOrientacaoEtiqueta pValor) {
  return Converte(conversao::kOrientacaoEtiqueta, pValor);
}

TACBrTipoCodBarra TConvACBr::ConverteTipoCodBarraImpressora(TEnumTipoCodBarraImpressora pValor) {
  return Converte(conversao::kTipoCodBarraImpressora, pValor);
}

TACBrETQBarraExibeCodigo TConvACBr::ConverteExibeCodigoBarraEtiqueta(
    TEnumExibeCodigoBarraEtiqueta pValor) {
  return Converte(conversao::kExibeCodigoBarraEtiqueta, pValor);
}

}  // namespace marvex
