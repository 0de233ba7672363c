#include "model/enum/KWUEnumeradoresPagamento.h"

#include "model/enum/KWUEnumeradoresPagamentoTabelas.h"

namespace marvex {

using namespace enumeracao;

std::string TEnumConversoesPagamento::TipoPagamentoToStr(TEnumTipoPagamento pEnum) {
  return enumeracao::Codigo<kTipoPagamento>(pEnum);
}
TEnumTipoPagamento TEnumConversoesPagamento::TipoPagamentoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoPagamento>(pValor);
}
TEnumTipoPagamento TEnumConversoesPagamento::TipoPagamentoFromTipoMeio(TEnumTipoMeio pEnum) {
  const auto o = Ord(pEnum);
  return o < kTipoPagamentoDoTipoMeio.size() ? kTipoPagamentoDoTipoMeio[o].pagamento
                                             : TEnumTipoPagamento::tfOutros;
}

std::string TEnumConversoesPagamento::TipoMeio(TEnumTipoMeio pEnum) {
  return enumeracao::Descricao<kTipoMeio>(pEnum);
}
std::string TEnumConversoesPagamento::TipoMeioToStr(TEnumTipoMeio pEnum) {
  return enumeracao::Codigo<kTipoMeio>(pEnum);
}
TEnumTipoMeio TEnumConversoesPagamento::TipoMeioFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoMeio>(pValor);
}

std::string TEnumConversoesPagamento::BandeiraCartaoToStr(TEnumBandeiraCartao pEnum) {
  return enumeracao::Codigo<kBandeiraCartao>(pEnum);
}
TEnumBandeiraCartao TEnumConversoesPagamento::BandeiraCartaoFromStr(const std::string& pDescricao) {
  // The first word of the list found anywhere decides, not the first one in the text:
  // "MASTER VISA" is a Visa card.
  for (const auto& palavra : kBandeiraCartaoPalavras)
    if (pDescricao.find(palavra.texto) != std::string::npos) return palavra.valor;
  return TEnumBandeiraCartao::bcOutros;
}
Integer TEnumConversoesPagamento::BandeiraCartaoToInt(TEnumBandeiraCartao pEnum) {
  return enumeracao::Inteiro<kBandeiraCartao>(pEnum);
}
TEnumBandeiraCartao TEnumConversoesPagamento::BandeiraCartaoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kBandeiraCartao>(pValor);
}

Integer TEnumConversoesPagamento::TipoIntegracaoPagamentoToInt(TEnumTipoIntegracaoPagamento pEnum) {
  return enumeracao::Inteiro<kTipoIntegracaoPagamento>(pEnum);
}
TEnumTipoIntegracaoPagamento TEnumConversoesPagamento::TipoIntegracaoPagamentoFromInt(
    Integer pValor) {
  return enumeracao::DoInteiro<kTipoIntegracaoPagamento>(pValor);
}

std::string TEnumConversoesPagamento::SituacaoTEF(TEnumSituacaoTEF pEnum) {
  return enumeracao::Descricao<kSituacaoTEF>(pEnum);
}
std::string TEnumConversoesPagamento::SituacaoTEFToStr(TEnumSituacaoTEF pEnum) {
  return enumeracao::Codigo<kSituacaoTEF>(pEnum);
}
TEnumSituacaoTEF TEnumConversoesPagamento::SituacaoTEFFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoTEF>(pValor);
}

std::string TEnumConversoesPagamento::TipoOperacaoTEF(TEnumTipoOperacaoTEF pEnum) {
  return enumeracao::Descricao<kTipoOperacaoTEF>(pEnum);
}
std::string TEnumConversoesPagamento::TipoOperacaoTEFToStr(TEnumTipoOperacaoTEF pEnum) {
  return enumeracao::Codigo<kTipoOperacaoTEF>(pEnum);
}
TEnumTipoOperacaoTEF TEnumConversoesPagamento::TipoOperacaoTEFFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoOperacaoTEF>(pValor);
}
TEnumTipoOperacaoTEF TEnumConversoesPagamento::TipoOperacaoTEFFromStrPosControle(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoOperacaoTEFPosControle>(pValor);
}

std::string TEnumConversoesPagamento::TipoCobrancaTEF(TEnumTipoCobrancaTEF pEnum) {
  return enumeracao::Descricao<kTipoCobrancaTEF>(pEnum);
}
std::string TEnumConversoesPagamento::TipoCobrancaTEFToStr(TEnumTipoCobrancaTEF pEnum) {
  return enumeracao::Codigo<kTipoCobrancaTEF>(pEnum);
}
TEnumTipoCobrancaTEF TEnumConversoesPagamento::TipoCobrancaTEFFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoCobrancaTEF>(pValor);
}

std::string TEnumConversoesPagamento::SituacaoItemTEF(TEnumSituacaoItemTEF pEnum) {
  return enumeracao::Descricao<kSituacaoItemTEF>(pEnum);
}
std::string TEnumConversoesPagamento::SituacaoItemTEFToStr(TEnumSituacaoItemTEF pEnum) {
  return enumeracao::Codigo<kSituacaoItemTEF>(pEnum);
}
TEnumSituacaoItemTEF TEnumConversoesPagamento::SituacaoItemTEFFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoItemTEF>(pValor);
}

std::string TEnumConversoesPagamento::TEnumRetornoTEFWSToStr(TEnumRetornoTEFWS pEnum) {
  return enumeracao::Codigo<kRetornoTEFWS>(pEnum);
}

std::string TEnumConversoesPagamento::CaixaOrigem(TEnumCaixaOrigem pEnum) {
  return enumeracao::Descricao<kCaixaOrigem>(pEnum);
}
std::string TEnumConversoesPagamento::CaixaOrigemToStr(TEnumCaixaOrigem pEnum) {
  return enumeracao::Codigo<kCaixaOrigem>(pEnum);
}
TEnumCaixaOrigem TEnumConversoesPagamento::CaixaOrigemFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kCaixaOrigem>(pValor);
}

std::string TEnumConversoesPagamento::UsoCaixa(TEnumUsoCaixa pEnum) {
  return enumeracao::Descricao<kUsoCaixa>(pEnum);
}
Integer TEnumConversoesPagamento::UsoCaixaToInt(TEnumUsoCaixa pEnum) {
  return enumeracao::Inteiro<kUsoCaixa>(pEnum);
}
TEnumUsoCaixa TEnumConversoesPagamento::UsoCaixaFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kUsoCaixa>(pValor);
}

std::string TEnumConversoesPagamento::FlagFinanceiro(TEnumFlagFinanceiro pEnum) {
  return enumeracao::Descricao<kFlagFinanceiro>(pEnum);
}
std::string TEnumConversoesPagamento::FlagFinanceiroToStr(TEnumFlagFinanceiro pEnum) {
  return enumeracao::Codigo<kFlagFinanceiro>(pEnum);
}
TEnumFlagFinanceiro TEnumConversoesPagamento::FlagFinanceiroFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kFlagFinanceiro>(pValor);
}

std::string TEnumConversoesPagamento::TipoTransacao(TEnumTipoTransacao pEnum) {
  return enumeracao::Descricao<kTipoTransacao>(pEnum);
}
Integer TEnumConversoesPagamento::TipoTransacaoToInt(TEnumTipoTransacao pEnum) {
  return enumeracao::Inteiro<kTipoTransacao>(pEnum);
}
TEnumTipoTransacao TEnumConversoesPagamento::TipoTransacaoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kTipoTransacao>(pValor);
}

std::string TEnumConversoesPagamento::ContaCorrenteStatus(TEnumContaCorrenteStatus pEnum) {
  return enumeracao::Descricao<kContaCorrenteStatus>(pEnum);
}
std::string TEnumConversoesPagamento::ContaCorrenteStatusToStr(TEnumContaCorrenteStatus pEnum) {
  return enumeracao::Codigo<kContaCorrenteStatus>(pEnum);
}
TEnumContaCorrenteStatus TEnumConversoesPagamento::ContaCorrenteStatusFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kContaCorrenteStatus>(pValor);
}

std::string TEnumConversoesPagamento::ContaCorrenteTipoLanc(TEnumContaCorrenteTipoLanc pEnum) {
  return enumeracao::Descricao<kContaCorrenteTipoLanc>(pEnum);
}
std::string TEnumConversoesPagamento::ContaCorrenteTipoLancToStr(TEnumContaCorrenteTipoLanc pEnum) {
  return enumeracao::Codigo<kContaCorrenteTipoLanc>(pEnum);
}
TEnumContaCorrenteTipoLanc TEnumConversoesPagamento::ContaCorrenteTipoLancFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kContaCorrenteTipoLanc>(pValor);
}

std::string TEnumConversoesPagamento::TipoPortador(TEnumTipoPortador pEnum) {
  return enumeracao::Descricao<kTipoPortador>(pEnum);
}
std::string TEnumConversoesPagamento::TipoPortadorToStr(TEnumTipoPortador pEnum) {
  return enumeracao::Codigo<kTipoPortador>(pEnum);
}
TEnumTipoPortador TEnumConversoesPagamento::TipoPortadorFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoPortador>(pValor);
}

std::string TEnumConversoesPagamento::OrigemLancamento(TEnumOrigemLancamento pEnum) {
  return enumeracao::Descricao<kOrigemLancamento>(pEnum);
}
std::string TEnumConversoesPagamento::OrigemLancamentoToStr(TEnumOrigemLancamento pEnum) {
  return enumeracao::Codigo<kOrigemLancamento>(pEnum);
}
TEnumOrigemLancamento TEnumConversoesPagamento::OrigemLancamentoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kOrigemLancamento>(pValor);
}

TEnumSituacaoLancamento TEnumConversoesPagamento::SituacaoLancamento(const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoLancamento>(pValor);
}

TEnumTipoLancamento TEnumConversoesPagamento::TipoLancamento(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoLancamento>(pValor);
}

std::string TEnumConversoesPagamento::SituacaoRecebimento(TEnumSituacaoRecebimento pEnum) {
  return enumeracao::Descricao<kSituacaoRecebimento>(pEnum);
}
std::string TEnumConversoesPagamento::SituacaoRecebimentoToStr(TEnumSituacaoRecebimento pEnum) {
  return enumeracao::Codigo<kSituacaoRecebimento>(pEnum);
}
TEnumSituacaoRecebimento TEnumConversoesPagamento::SituacaoRecebimentoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoRecebimento>(pValor);
}

std::string TEnumConversoesPagamento::StatusRecebimentoTerceiro(
    TEnumStatusRecebimentoTerceiro pEnum) {
  return enumeracao::Descricao<kStatusRecebimentoTerceiro>(pEnum);
}
std::string TEnumConversoesPagamento::StatusRecebimentoTerceiroToStr(
    TEnumStatusRecebimentoTerceiro pEnum) {
  return enumeracao::Codigo<kStatusRecebimentoTerceiro>(pEnum);
}
TEnumStatusRecebimentoTerceiro TEnumConversoesPagamento::StatusRecebimentoTerceiroFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kStatusRecebimentoTerceiro>(pValor);
}

}  // namespace marvex
