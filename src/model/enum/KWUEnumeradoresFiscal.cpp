#include "model/enum/KWUEnumeradoresFiscal.h"

#include "model/enum/KWUEnumeradoresFiscalTabelas.h"
#include "platform/CodePage.h"

namespace marvex {

using namespace enumeracao;

std::string TEnumConversoesFiscal::ModeloDocumento(TEnumModeloDocumento pEnum) {
  return enumeracao::Descricao<kModeloDocumento>(pEnum);
}
TEnumModeloDocumento TEnumConversoesFiscal::ModeloDocumentoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kModeloDocumento>(pValor);
}

std::string TEnumConversoesFiscal::ModeloFiscalCFRef(TEnumModeloFiscalCFRef pEnum) {
  return enumeracao::Descricao<kModeloFiscalCFRef>(pEnum);
}
std::string TEnumConversoesFiscal::ModeloFiscalCFRefToStr(TEnumModeloFiscalCFRef pEnum) {
  return enumeracao::Codigo<kModeloFiscalCFRef>(pEnum);
}
TEnumModeloFiscalCFRef TEnumConversoesFiscal::ModeloFiscalCFRefFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kModeloFiscalCFRef>(pValor);
}

std::string TEnumConversoesFiscal::ModeloFiscalNFRef(TEnumModeloFiscalNFRef pEnum) {
  return enumeracao::Descricao<kModeloFiscalNFRef>(pEnum);
}
Integer TEnumConversoesFiscal::ModeloFiscalNFRefToInt(TEnumModeloFiscalNFRef pEnum) {
  return enumeracao::Inteiro<kModeloFiscalNFRef>(pEnum);
}
TEnumModeloFiscalNFRef TEnumConversoesFiscal::ModeloFiscalNFRefFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kModeloFiscalNFRef>(pValor);
}

std::string TEnumConversoesFiscal::TipoDocumentoFiscal(TEnumTipoDocumentoFiscal pEnum) {
  return enumeracao::Descricao<kTipoDocumentoFiscal>(pEnum);
}
Integer TEnumConversoesFiscal::TipoDocumentoFiscalToInt(TEnumTipoDocumentoFiscal pEnum) {
  return enumeracao::Inteiro<kTipoDocumentoFiscal>(pEnum);
}
TEnumTipoDocumentoFiscal TEnumConversoesFiscal::TipoDocumentoFiscalFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kTipoDocumentoFiscal>(pValor);
}
TEnumTipoDocumentoFiscal TEnumConversoesFiscal::TipoDocumentoFiscalFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDocumentoFiscal>(pValor);
}

std::string TEnumConversoesFiscal::FinalidadeNfe(TEnumFinalidadeNfe pEnum) {
  return enumeracao::Descricao<kFinalidadeNfe>(pEnum);
}
Integer TEnumConversoesFiscal::FinalidadeNfeToInt(TEnumFinalidadeNfe pEnum) {
  return enumeracao::Inteiro<kFinalidadeNfe>(pEnum);
}
TEnumFinalidadeNfe TEnumConversoesFiscal::FinalidadeNfeFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kFinalidadeNfe>(pValor);
}

std::string TEnumConversoesFiscal::TipoNotaToStr(TEnumTipoNota pTipo) {
  return enumeracao::Codigo<kTipoNota>(pTipo);
}
TEnumTipoNota TEnumConversoesFiscal::TipoNotaFromStr(const std::string& pTipo) {
  return enumeracao::DoCodigo<kTipoNota>(pTipo);
}

std::string TEnumConversoesFiscal::TipoNfEspecial(TEnumTipoNFEspecial pEnum) {
  return enumeracao::Descricao<kTipoNFEspecial>(pEnum);
}
std::string TEnumConversoesFiscal::TipoNfEspecialToStr(TEnumTipoNFEspecial pEnum) {
  return enumeracao::Codigo<kTipoNFEspecial>(pEnum);
}
TEnumTipoNFEspecial TEnumConversoesFiscal::TipoNfEspecialFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoNFEspecial>(pValor);
}

std::string TEnumConversoesFiscal::TipoDocumentoToStr(TEnumTipoDocumento pEnum) {
  return enumeracao::Codigo<kTipoDocumento>(pEnum);
}
TEnumTipoDocumento TEnumConversoesFiscal::TipoDocumentoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDocumento>(pValor);
}

std::string TEnumConversoesFiscal::VersaoNfe(TEnumVersaoNfe pEnum) {
  return enumeracao::Descricao<kVersaoNfe>(pEnum);
}
std::string TEnumConversoesFiscal::VersaoNfeToStr(TEnumVersaoNfe pEnum) {
  return enumeracao::Codigo<kVersaoNfe>(pEnum);
}

std::string TEnumConversoesFiscal::AmbienteSEFAZ(TEnumAmbienteSEFAZ pEnum) {
  return enumeracao::Descricao<kAmbienteSEFAZ>(pEnum);
}
Integer TEnumConversoesFiscal::AmbienteSEFAZToInt(TEnumAmbienteSEFAZ pEnum) {
  return enumeracao::Inteiro<kAmbienteSEFAZ>(pEnum);
}
TEnumAmbienteSEFAZ TEnumConversoesFiscal::AmbienteSEFAZFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kAmbienteSEFAZ>(pValor);
}
TParListaList TEnumConversoesFiscal::AmbienteSEFAZGetList() {
  return enumeracao::ListaDePares<kAmbienteSEFAZ>();
}

std::string TEnumConversoesFiscal::TipoEmissao(TEnumTipoEmissao pEnum) {
  return enumeracao::Descricao<kTipoEmissao>(pEnum);
}
Integer TEnumConversoesFiscal::TipoEmissaoToInt(TEnumTipoEmissao pEnum) {
  return enumeracao::Inteiro<kTipoEmissao>(pEnum);
}
TEnumTipoEmissao TEnumConversoesFiscal::TipoEmissaoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kTipoEmissao>(pValor);
}

std::string TEnumConversoesFiscal::FlagNfe(TEnumFlagNfe pEnum) {
  return enumeracao::Descricao<kFlagNfe>(pEnum);
}
std::string TEnumConversoesFiscal::FlagNfeToStr(TEnumFlagNfe pEnum) {
  return enumeracao::Codigo<kFlagNfe>(pEnum);
}
TEnumFlagNfe TEnumConversoesFiscal::FlagNfeFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kFlagNfe>(pValor);
}

std::string TEnumConversoesFiscal::SituacaoGuarda(TEnumSituacaoGuarda pEnum) {
  return enumeracao::Descricao<kSituacaoGuarda>(pEnum);
}
std::string TEnumConversoesFiscal::SituacaoGuardaToStr(TEnumSituacaoGuarda pEnum) {
  return enumeracao::Codigo<kSituacaoGuarda>(pEnum);
}
TEnumSituacaoGuarda TEnumConversoesFiscal::SituacaoGuardaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoGuarda>(pValor);
}

std::string TEnumConversoesFiscal::OperacaoGuardaToStr(TEnumOperacaoGuarda pEnum) {
  return enumeracao::Codigo<kOperacaoGuarda>(pEnum);
}
TEnumOperacaoGuarda TEnumConversoesFiscal::OperacaoGuardaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kOperacaoGuarda>(pValor);
}

std::string TEnumConversoesFiscal::MensageriaDfe(TEnumMensageriaDfe pEnum) {
  return enumeracao::Descricao<kMensageriaDfe>(pEnum);
}
Integer TEnumConversoesFiscal::MensageriaDfeToInt(TEnumMensageriaDfe pEnum) {
  return enumeracao::Inteiro<kMensageriaDfe>(pEnum);
}
TEnumMensageriaDfe TEnumConversoesFiscal::MensageriaDfeFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kMensageriaDfe>(pValor);
}

std::string TEnumConversoesFiscal::TEnumIdentificadorDestinatario(
    marvex::TEnumIdentificadorDestinatario pEnum) {
  return enumeracao::Descricao<kIdentificadorDestinatario>(pEnum);
}
std::string TEnumConversoesFiscal::TEnumIdentificadorDestinatarioToStr(
    marvex::TEnumIdentificadorDestinatario pEnum) {
  return enumeracao::Codigo<kIdentificadorDestinatario>(pEnum);
}
marvex::TEnumIdentificadorDestinatario TEnumConversoesFiscal::TEnumIdentificadorDestinatarioFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kIdentificadorDestinatario>(pValor);
}

std::string TEnumConversoesFiscal::CertificadoTipo(TEnumCertificadoTipo pEnum) {
  return enumeracao::Descricao<kCertificadoTipo>(pEnum);
}
std::string TEnumConversoesFiscal::CertificadoTipoToStr(TEnumCertificadoTipo pEnum) {
  return enumeracao::Codigo<kCertificadoTipo>(pEnum);
}
TEnumCertificadoTipo TEnumConversoesFiscal::CertificadoTipoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kCertificadoTipo>(pValor);
}

std::string TEnumConversoesFiscal::DestinoOperacao(TEnumIdDestinoOperacao pEnum) {
  return enumeracao::Descricao<kIdDestinoOperacao>(pEnum);
}
std::string TEnumConversoesFiscal::DestinoOperacaoToStr(TEnumIdDestinoOperacao pEnum) {
  return enumeracao::Codigo<kIdDestinoOperacao>(pEnum);
}
TEnumIdDestinoOperacao TEnumConversoesFiscal::DestinoOperacaoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kIdDestinoOperacao>(pValor);
}

std::string TEnumConversoesFiscal::IndicadorPresenca(TEnumIndicadorPresenca pEnum) {
  return enumeracao::Descricao<kIndicadorPresenca>(pEnum);
}
Integer TEnumConversoesFiscal::IndicadorPresencaToInt(TEnumIndicadorPresenca pEnum) {
  return enumeracao::Inteiro<kIndicadorPresenca>(pEnum);
}
TEnumIndicadorPresenca TEnumConversoesFiscal::IndicadorPresencaFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kIndicadorPresenca>(pValor);
}

std::string TEnumConversoesFiscal::IndicadorPagamento(TEnumIndicadorPagamento pEnum) {
  return enumeracao::Descricao<kIndicadorPagamento>(pEnum);
}
std::string TEnumConversoesFiscal::IndicadorPagamentoToStr(TEnumIndicadorPagamento pEnum) {
  return enumeracao::Codigo<kIndicadorPagamento>(pEnum);
}
TEnumIndicadorPagamento TEnumConversoesFiscal::IndicadorPagamentoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kIndicadorPagamento>(pValor);
}

std::string TEnumConversoesFiscal::ModalidadeFrete(TEnumModalidadeFrete pEnum) {
  return enumeracao::Descricao<kModalidadeFrete>(pEnum);
}
std::string TEnumConversoesFiscal::ModalidadeFreteToStr(TEnumModalidadeFrete pEnum) {
  return enumeracao::Codigo<kModalidadeFrete>(pEnum);
}
TEnumModalidadeFrete TEnumConversoesFiscal::ModalidadeFreteFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kModalidadeFrete>(pValor);
}
TParListaList TEnumConversoesFiscal::ModalidadeFreteGetList() {
  return enumeracao::ListaDePares<kModalidadeFrete>();
}

std::string TEnumConversoesFiscal::RegraCodigoFiscal(TEnumRegraCodigoFiscal pEnum) {
  return enumeracao::Descricao<kRegraCodigoFiscal>(pEnum);
}
Integer TEnumConversoesFiscal::RegraCodigoFiscalToInt(TEnumRegraCodigoFiscal pEnum) {
  return enumeracao::Inteiro<kRegraCodigoFiscal>(pEnum);
}
TEnumRegraCodigoFiscal TEnumConversoesFiscal::RegraCodigoFiscalFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kRegraCodigoFiscal>(pValor);
}

std::string TEnumConversoesFiscal::CancelamentoSefaz(TEnumCancelamentoSefaz pEnum) {
  return enumeracao::Descricao<kCancelamentoSefaz>(pEnum);
}
std::string TEnumConversoesFiscal::CancelamentoSefazToStr(TEnumCancelamentoSefaz pEnum) {
  return enumeracao::Codigo<kCancelamentoSefaz>(pEnum);
}
TEnumCancelamentoSefaz TEnumConversoesFiscal::CancelamentoSefazFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kCancelamentoSefaz>(pValor);
}

std::string TEnumConversoesFiscal::OrigemCancelamento(TEnumOrigemCancelamento pEnum) {
  return enumeracao::Descricao<kOrigemCancelamento>(pEnum);
}
std::string TEnumConversoesFiscal::OrigemCancelamentoToStr(TEnumOrigemCancelamento pEnum) {
  return enumeracao::Codigo<kOrigemCancelamento>(pEnum);
}
TEnumOrigemCancelamento TEnumConversoesFiscal::OrigemCancelamentoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kOrigemCancelamento>(pValor);
}

std::string TEnumConversoesFiscal::SituacaoCancelamento(TEnumSituacaoCancelamento pEnum) {
  return enumeracao::Descricao<kSituacaoCancelamento>(pEnum);
}
std::string TEnumConversoesFiscal::SituacaoCancelamentoToStr(TEnumSituacaoCancelamento pEnum) {
  return enumeracao::Codigo<kSituacaoCancelamento>(pEnum);
}
TEnumSituacaoCancelamento TEnumConversoesFiscal::SituacaoCancelamentoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoCancelamento>(pValor);
}

std::string TEnumConversoesFiscal::SitImpressaoEstorno(TEnumSitImpressaoEstorno pEnum) {
  return enumeracao::Descricao<kSitImpressaoEstorno>(pEnum);
}
std::string TEnumConversoesFiscal::SitImpressaoEstornoToStr(TEnumSitImpressaoEstorno pEnum) {
  return enumeracao::Codigo<kSitImpressaoEstorno>(pEnum);
}
TEnumSitImpressaoEstorno TEnumConversoesFiscal::SitImpressaoEstornoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSitImpressaoEstorno>(pValor);
}

std::string TEnumConversoesFiscal::SituacaoDocEmitido(TEnumSituacaoDocEmitido pEnum) {
  return enumeracao::Descricao<kSituacaoDocEmitido>(pEnum);
}
TEnumSituacaoDocEmitido TEnumConversoesFiscal::SituacaoDocEmitidoFromStr(
    const std::string& pSituacao) {
  return enumeracao::DoCodigo<kSituacaoDocEmitido>(pSituacao);
}

std::string TEnumConversoesFiscal::ModoEnvioNFSe(TEnumModoEnvioNFSe pEnum) {
  return enumeracao::Descricao<kModoEnvioNFSe>(pEnum);
}
std::string TEnumConversoesFiscal::ModoEnvioNFSeToStr(TEnumModoEnvioNFSe pEnum) {
  return enumeracao::Codigo<kModoEnvioNFSe>(pEnum);
}
TEnumModoEnvioNFSe TEnumConversoesFiscal::ModoEnvioNFSeFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kModoEnvioNFSe>(pValor);
}

std::string TEnumConversoesFiscal::MotivoCancelamentoNFSe(TEnumMotivoCancelamentoNFSe pEnum) {
  return enumeracao::Descricao<kMotivoCancelamentoNFSe>(pEnum);
}
Integer TEnumConversoesFiscal::MotivoCancelamentoNFSeToInt(TEnumMotivoCancelamentoNFSe pEnum) {
  return enumeracao::Inteiro<kMotivoCancelamentoNFSe>(pEnum);
}
TEnumMotivoCancelamentoNFSe TEnumConversoesFiscal::MotivoCancelamentoNFSeFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kMotivoCancelamentoNFSe>(pValor);
}

std::string TEnumConversoesFiscal::TipoImpressao(TEnumTipoImpressao pEnum) {
  return enumeracao::Descricao<kTipoImpressao>(pEnum);
}
Integer TEnumConversoesFiscal::TipoImpressaoToInt(TEnumTipoImpressao pEnum) {
  return enumeracao::Inteiro<kTipoImpressao>(pEnum);
}
TEnumTipoImpressao TEnumConversoesFiscal::TipoImpressaoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kTipoImpressao>(pValor);
}

std::string TEnumConversoesFiscal::PosicaoReciboDanfe(TEnumPosicaoReciboDanfe pEnum) {
  return enumeracao::Descricao<kPosicaoReciboDanfe>(pEnum);
}
Integer TEnumConversoesFiscal::PosicaoReciboDanfeToInt(TEnumPosicaoReciboDanfe pEnum) {
  return enumeracao::Inteiro<kPosicaoReciboDanfe>(pEnum);
}
TEnumPosicaoReciboDanfe TEnumConversoesFiscal::PosicaoReciboDanfeFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kPosicaoReciboDanfe>(pValor);
}
TParListaList TEnumConversoesFiscal::PosicaoReciboDanfeGetList() {
  return enumeracao::ListaDePares<kPosicaoReciboDanfe>();
}

std::string TEnumConversoesFiscal::PosicaoReciboDacte(TEnumPosicaoReciboDacte pEnum) {
  return enumeracao::Descricao<kPosicaoReciboDacte>(pEnum);
}
Integer TEnumConversoesFiscal::PosicaoReciboDacteToInt(TEnumPosicaoReciboDacte pEnum) {
  return enumeracao::Inteiro<kPosicaoReciboDacte>(pEnum);
}
TEnumPosicaoReciboDacte TEnumConversoesFiscal::PosicaoReciboDacteFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kPosicaoReciboDacte>(pValor);
}
TParListaList TEnumConversoesFiscal::PosicaoReciboDacteGetList() {
  return enumeracao::ListaDePares<kPosicaoReciboDacte>();
}

std::string TEnumConversoesFiscal::PosicaoReciboDamdfe(TEnumPosicaoReciboDamdfe pEnum) {
  return enumeracao::Descricao<kPosicaoReciboDamdfe>(pEnum);
}
Integer TEnumConversoesFiscal::PosicaoReciboDamdfeToInt(TEnumPosicaoReciboDamdfe pEnum) {
  return enumeracao::Inteiro<kPosicaoReciboDamdfe>(pEnum);
}
TEnumPosicaoReciboDamdfe TEnumConversoesFiscal::PosicaoReciboDamdfeFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kPosicaoReciboDamdfe>(pValor);
}
TParListaList TEnumConversoesFiscal::PosicaoReciboDamdfeGetList() {
  return enumeracao::ListaDePares<kPosicaoReciboDamdfe>();
}

Integer TEnumConversoesFiscal::TipoSATToInt(TEnumTipoSAT pEnum) {
  return enumeracao::Inteiro<kTipoSAT>(pEnum);
}
TEnumTipoSAT TEnumConversoesFiscal::TipoSATFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kTipoSAT>(pValor);
}

std::string TEnumConversoesFiscal::SituacaoDocumentoSAT(TEnumSituacaoDocumentoSAT pEnum) {
  return enumeracao::Descricao<kSituacaoDocumentoSAT>(pEnum);
}
Integer TEnumConversoesFiscal::SituacaoDocumentoSATToInt(TEnumSituacaoDocumentoSAT pEnum) {
  return enumeracao::Inteiro<kSituacaoDocumentoSAT>(pEnum);
}
TEnumSituacaoDocumentoSAT TEnumConversoesFiscal::SituacaoDocumentoSATFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kSituacaoDocumentoSAT>(pValor);
}

std::string TEnumConversoesFiscal::FuncionalidadePAFECF(TEnumFuncionalidadePAFECF pEnum) {
  return enumeracao::Descricao<kFuncionalidadePAFECF>(pEnum);
}
std::string TEnumConversoesFiscal::FuncionalidadePAFECFToStr(TEnumFuncionalidadePAFECF pEnum) {
  return enumeracao::Codigo<kFuncionalidadePAFECF>(pEnum);
}
TEnumFuncionalidadePAFECF TEnumConversoesFiscal::FuncionalidadePAFECFFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kFuncionalidadePAFECF>(pValor);
}
TParListaList TEnumConversoesFiscal::FuncionalidadePAFECFGetList() {
  return enumeracao::ListaDePares<kFuncionalidadePAFECF>();
}

std::string TEnumConversoesFiscal::ECFArredondaTrunca(TEnumECFArredondaTrunca pEnum) {
  return enumeracao::Descricao<kECFArredondaTrunca>(pEnum);
}
std::string TEnumConversoesFiscal::ECFArredondaTruncaToStr(TEnumECFArredondaTrunca pEnum) {
  return enumeracao::Codigo<kECFArredondaTrunca>(pEnum);
}
TEnumECFArredondaTrunca TEnumConversoesFiscal::ECFArredondaTruncaFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kECFArredondaTrunca>(pValor);
}

std::string TEnumConversoesFiscal::CodigoProcessamentoBlocoX(TEnumCodigoProcessamentoBlocoX pEnum) {
  return enumeracao::Descricao<kCodigoProcessamentoBlocoX>(pEnum);
}
Integer TEnumConversoesFiscal::CodigoProcessamentoBlocoXToInt(
    TEnumCodigoProcessamentoBlocoX pEnum) {
  return enumeracao::Inteiro<kCodigoProcessamentoBlocoX>(pEnum);
}
TEnumCodigoProcessamentoBlocoX TEnumConversoesFiscal::CodigoProcessamentoBlocoXFromInt(
    Integer pValor) {
  return enumeracao::DoInteiro<kCodigoProcessamentoBlocoX>(pValor);
}

std::string TEnumConversoesFiscal::CodigoOperacaoBlocoX(TEnumCodigoOperacaoBlocoX pEnum) {
  return enumeracao::Descricao<kCodigoOperacaoBlocoX>(pEnum);
}
Integer TEnumConversoesFiscal::CodigoOperacaoBlocoXToInt(TEnumCodigoOperacaoBlocoX pEnum) {
  return enumeracao::Inteiro<kCodigoOperacaoBlocoX>(pEnum);
}
TEnumCodigoOperacaoBlocoX TEnumConversoesFiscal::CodigoOperacaoBlocoXFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kCodigoOperacaoBlocoX>(pValor);
}

// The official model code is the table's text code; reading it back also takes the codes that
// stand for no model at all ("", "0", "1", "00").
std::string TEnumConversoesFiscal::ModeloDocumentoToCodigo(TEnumModeloDocumento pEnum) {
  return enumeracao::Codigo<kModeloDocumento>(pEnum);
}
TEnumModeloDocumento TEnumConversoesFiscal::ModeloDocumentoFromCodigo(const std::string& pValor) {
  return enumeracao::DoCodigo<kModeloDocumento>(pValor);
}
std::string TEnumConversoesFiscal::ModeloDocumentoToDFe(TEnumModeloDocumento pEnum) {
  return enumeracao::TextoColuna<kModeloDocumento, kModeloDocumentoToDFe>(pEnum);
}
bool TEnumConversoesFiscal::ModeloDocumentoFiscal(TEnumModeloDocumento pEnum) {
  // A value outside the type is no model, so it is no fiscal document either.
  const std::size_t o = Ord(pEnum);
  return o < kModeloDocumentoFiscal.size() && kModeloDocumentoFiscal[o];
}

// Stored versions may carry more than the version ("4.00 " or "4.001"): only the first four
// characters are compared, read in place so that a long text costs no copy.
TEnumVersaoNfe TEnumConversoesFiscal::VersaoNfeFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kVersaoNfe>(platform::Utf8LeftView(pValor, 4));
}
Currency TEnumConversoesFiscal::VersaoNfeToFloat(TEnumVersaoNfe pEnum) {
  const std::size_t o = Ord(pEnum);
  return Currency::FromScaled(o < kVersaoNfeEscalada.size() ? kVersaoNfeEscalada[o] : 0);
}
TEnumVersaoNfe TEnumConversoesFiscal::VersaoNfeFromFloat(Currency pValor) {
  // Only the exact version reads back: 3.1001 is no version.
  for (const auto& l : kVersaoNfe.linhas)
    if (l.valor != TEnumVersaoNfe::vnNaoDefinido &&
        kVersaoNfeEscalada[Ord(l.valor)] == pValor.Scaled())
      return l.valor;
  return TEnumVersaoNfe::vnNaoDefinido;
}

TEnumVersaoMDFe TEnumConversoesFiscal::VersaoMDFeFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kVersaoMDFe>(platform::Utf8LeftView(pValor, 4));
}
Currency TEnumConversoesFiscal::VersaoMDFeToFloat(TEnumVersaoMDFe pEnum) {
  const std::size_t o = Ord(pEnum);
  return Currency::FromScaled(o < kVersaoMDFeEscalada.size() ? kVersaoMDFeEscalada[o] : 0);
}

Integer TEnumConversoesFiscal::AmbienteSEFAZToCodigo(TEnumAmbienteSEFAZ pEnum) {
  return enumeracao::Inteiro<kAmbienteSEFAZToCodigo>(pEnum);
}
TEnumAmbienteSEFAZ TEnumConversoesFiscal::AmbienteSEFAZFromCodigo(Integer pValor) {
  return enumeracao::DoInteiro<kAmbienteSEFAZToCodigo>(pValor);
}

TEnumFlagNfe TEnumConversoesFiscal::FlagNfeFromSituacaoGuarda(TEnumSituacaoGuarda pEnum) {
  const std::size_t o = Ord(pEnum);
  return o < kFlagNfeDaSituacaoGuarda.size() ? kFlagNfeDaSituacaoGuarda[o] : TEnumFlagNfe::fnNulo;
}

}  // namespace marvex
