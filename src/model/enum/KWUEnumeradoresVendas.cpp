#include "model/enum/KWUEnumeradoresVendas.h"

#include "model/enum/KWUEnumeradoresVendasTabelas.h"

namespace marvex {

using namespace enumeracao;

std::string TEnumConversoesVendas::TipoPedido(TEnumTipoPedido pEnum) {
  return enumeracao::Descricao<kTipoPedido>(pEnum);
}
std::string TEnumConversoesVendas::TipoPedidoToStr(TEnumTipoPedido pEnum) {
  return enumeracao::Codigo<kTipoPedido>(pEnum);
}
TEnumTipoPedido TEnumConversoesVendas::TipoPedidoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoPedido>(pValor);
}
std::string TEnumConversoesVendas::TipoPedidoPAFECF(TEnumTipoPedido pEnum) {
  return enumeracao::TextoColuna<kTipoPedido, kTipoPedidoPAFECF>(pEnum);
}
std::string TEnumConversoesVendas::TipoPedidoImpressaoPAFECF(TEnumTipoPedido pEnum) {
  return enumeracao::TextoColuna<kTipoPedido, kTipoPedidoImpressaoPAFECF>(pEnum);
}

std::string TEnumConversoesVendas::SituacaoOrc(TEnumSituacaoOrc pEnum) {
  return enumeracao::Descricao<kSituacaoOrc>(pEnum);
}
std::string TEnumConversoesVendas::SituacaoOrcToStr(TEnumSituacaoOrc pEnum) {
  return enumeracao::Codigo<kSituacaoOrc>(pEnum);
}
TEnumSituacaoOrc TEnumConversoesVendas::SituacaoOrcFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoOrc>(pValor);
}

std::string TEnumConversoesVendas::AprovacaoOrcPeloCliente(TEnumAprovacaoOrcPeloCliente pEnum) {
  return enumeracao::Descricao<kAprovacaoOrcPeloCliente>(pEnum);
}
std::string TEnumConversoesVendas::AprovacaoOrcPeloClienteToStr(
    TEnumAprovacaoOrcPeloCliente pEnum) {
  return enumeracao::Codigo<kAprovacaoOrcPeloCliente>(pEnum);
}
TEnumAprovacaoOrcPeloCliente TEnumConversoesVendas::AprovacaoOrcPeloClienteFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kAprovacaoOrcPeloCliente>(pValor);
}

std::string TEnumConversoesVendas::SituacaoItemOrcamento(TEnumSituacaoItemOrc pEnum) {
  return enumeracao::Descricao<kSituacaoItemOrc>(pEnum);
}
std::string TEnumConversoesVendas::SituacaoItemOrcamentoToStr(TEnumSituacaoItemOrc pEnum) {
  return enumeracao::Codigo<kSituacaoItemOrc>(pEnum);
}
TEnumSituacaoItemOrc TEnumConversoesVendas::SituacaoItemOrcamentoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoItemOrc>(pValor);
}

std::string TEnumConversoesVendas::SituacaoItem(TEnumSituacaoItem pEnum) {
  return enumeracao::Descricao<kSituacaoItem>(pEnum);
}
std::string TEnumConversoesVendas::SituacaoItemToStr(TEnumSituacaoItem pEnum) {
  return enumeracao::Codigo<kSituacaoItem>(pEnum);
}
TEnumSituacaoItem TEnumConversoesVendas::SituacaoItemFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoItem>(pValor);
}

std::string TEnumConversoesVendas::PromocaoItemOrc(TEnumPromocaoItemOrc pEnum) {
  return enumeracao::Descricao<kPromocaoItemOrc>(pEnum);
}
std::string TEnumConversoesVendas::PromocaoItemOrcToStr(TEnumPromocaoItemOrc pEnum) {
  return enumeracao::Codigo<kPromocaoItemOrc>(pEnum);
}
TEnumPromocaoItemOrc TEnumConversoesVendas::PromocaoItemOrcFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kPromocaoItemOrc>(pValor);
}

std::string TEnumConversoesVendas::MontagemItemOrc(TEnumMontagemItemOrc pEnum) {
  return enumeracao::Descricao<kMontagemItemOrc>(pEnum);
}
std::string TEnumConversoesVendas::MontagemItemOrcToStr(TEnumMontagemItemOrc pEnum) {
  return enumeracao::Codigo<kMontagemItemOrc>(pEnum);
}
TEnumMontagemItemOrc TEnumConversoesVendas::MontagemItemOrcFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kMontagemItemOrc>(pValor);
}

std::string TEnumConversoesVendas::TipoTecnicoItemOrc(TEnumTipoTecnicoItemOrc pEnum) {
  return enumeracao::Descricao<kTipoTecnicoItemOrc>(pEnum);
}
std::string TEnumConversoesVendas::TipoTecnicoItemOrcToStr(TEnumTipoTecnicoItemOrc pEnum) {
  return enumeracao::Codigo<kTipoTecnicoItemOrc>(pEnum);
}
TEnumTipoTecnicoItemOrc TEnumConversoesVendas::TipoTecnicoItemOrcFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoTecnicoItemOrc>(pValor);
}

std::string TEnumConversoesVendas::TipoDetalheItemOrc(TEnumTipoDetalheItemOrc pEnum) {
  return enumeracao::Descricao<kTipoDetalheItemOrc>(pEnum);
}
std::string TEnumConversoesVendas::TipoDetalheItemOrcToStr(TEnumTipoDetalheItemOrc pEnum) {
  return enumeracao::Codigo<kTipoDetalheItemOrc>(pEnum);
}
TEnumTipoDetalheItemOrc TEnumConversoesVendas::TipoDetalheItemOrcFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDetalheItemOrc>(pValor);
}

std::string TEnumConversoesVendas::TipoPagamentoItemOrc(TEnumTipoPagamentoItemOrc pEnum) {
  return enumeracao::Descricao<kTipoPagamentoItemOrc>(pEnum);
}
std::string TEnumConversoesVendas::TipoPagamentoItemOrcToStr(TEnumTipoPagamentoItemOrc pEnum) {
  return enumeracao::Codigo<kTipoPagamentoItemOrc>(pEnum);
}
TEnumTipoPagamentoItemOrc TEnumConversoesVendas::TipoPagamentoItemOrcFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoPagamentoItemOrc>(pValor);
}

std::string TEnumConversoesVendas::OrcamentoTipoPagamento(TEnumOrcamentoTipoPagamento pEnum) {
  return enumeracao::Descricao<kOrcamentoTipoPagamento>(pEnum);
}
std::string TEnumConversoesVendas::OrcamentoTipoPagamentoToStr(TEnumOrcamentoTipoPagamento pEnum) {
  return enumeracao::Codigo<kOrcamentoTipoPagamento>(pEnum);
}
TEnumOrcamentoTipoPagamento TEnumConversoesVendas::OrcamentoTipoPagamentoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kOrcamentoTipoPagamento>(pValor);
}

std::string TEnumConversoesVendas::RecebimentoOrc(TEnumRecebimentoOrc pEnum) {
  return enumeracao::Descricao<kRecebimentoOrc>(pEnum);
}
std::string TEnumConversoesVendas::RecebimentoOrcToStr(TEnumRecebimentoOrc pEnum) {
  return enumeracao::Codigo<kRecebimentoOrc>(pEnum);
}
TEnumRecebimentoOrc TEnumConversoesVendas::RecebimentoOrcFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kRecebimentoOrc>(pValor);
}
TEnumBandeiraCartao TEnumConversoesVendas::RecebimentoOrcToBandeira(TEnumRecebimentoOrc pEnum) {
  const std::size_t o = Ord(pEnum);
  return o < kBandeiraDoRecebimentoOrc.size() ? kBandeiraDoRecebimentoOrc[o].bandeira
                                              : TEnumBandeiraCartao::bcVazio;
}
TEnumRecebimentoOrc TEnumConversoesVendas::RecebimentoFromSkyhub(const std::string& pValor) {
  // Only a to z change case, so "Itaú" never holds "ITAU". The word for Wix
  // is "WIZ", so a name spelt "Wix" is not recognised; the family's word list
  // is kept exactly as it stands, order included ("ELO" before "MASTERCARD").
  std::string texto(pValor);
  for (char& c : texto) c = static_cast<char>(MaiusculaAscii(static_cast<unsigned char>(c)));
  for (const auto& p : kPalavrasSkyhub)
    if (texto.find(p.palavra) != std::string::npos) return p.valor;
  return TEnumRecebimentoOrc::TEnumRecebimentoOrc_NaoDefinido;
}

std::string TEnumConversoesVendas::TipoLogDAV(TEnumTipoLogDAV pEnum) {
  return enumeracao::Descricao<kTipoLogDAV>(pEnum);
}
std::string TEnumConversoesVendas::TipoLogDAVToStr(TEnumTipoLogDAV pEnum) {
  return enumeracao::Codigo<kTipoLogDAV>(pEnum);
}
TEnumTipoLogDAV TEnumConversoesVendas::TipoLogDAVFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoLogDAV>(pValor);
}

std::string TEnumConversoesVendas::SituacaoAprovacaoCredito(TEnumSituacaoAprovacaoCredito pEnum) {
  return enumeracao::Descricao<kSituacaoAprovacaoCredito>(pEnum);
}
std::string TEnumConversoesVendas::SituacaoAprovacaoCreditoToStr(
    TEnumSituacaoAprovacaoCredito pEnum) {
  return enumeracao::Codigo<kSituacaoAprovacaoCredito>(pEnum);
}
TEnumSituacaoAprovacaoCredito TEnumConversoesVendas::SituacaoAprovacaoCreditoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoAprovacaoCredito>(pValor);
}

std::string TEnumConversoesVendas::SituacaoAnaliseCredito(TEnumSituacaoAnaliseCredito pEnum) {
  return enumeracao::Descricao<kSituacaoAnaliseCredito>(pEnum);
}
std::string TEnumConversoesVendas::SituacaoAnaliseCreditoToStr(TEnumSituacaoAnaliseCredito pEnum) {
  return enumeracao::Codigo<kSituacaoAnaliseCredito>(pEnum);
}
TEnumSituacaoAnaliseCredito TEnumConversoesVendas::SituacaoAnaliseCreditoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoAnaliseCredito>(pValor);
}

std::string TEnumConversoesVendas::SituacaoSeparacao(TEnumSituacaoSeparacao pEnum) {
  return enumeracao::Descricao<kSituacaoSeparacao>(pEnum);
}
std::string TEnumConversoesVendas::SituacaoSeparacaoToStr(TEnumSituacaoSeparacao pEnum) {
  return enumeracao::Codigo<kSituacaoSeparacao>(pEnum);
}
TEnumSituacaoSeparacao TEnumConversoesVendas::SituacaoSeparacaoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoSeparacao>(pValor);
}

std::string TEnumConversoesVendas::SituacaoSeparacaoOrc(TEnumSituacaoSeparacaoOrc pEnum) {
  return enumeracao::Descricao<kSituacaoSeparacaoOrc>(pEnum);
}
std::string TEnumConversoesVendas::SituacaoSeparacaoOrcToStr(TEnumSituacaoSeparacaoOrc pEnum) {
  return enumeracao::Codigo<kSituacaoSeparacaoOrc>(pEnum);
}
TEnumSituacaoSeparacaoOrc TEnumConversoesVendas::SituacaoSeparacaoOrcFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoSeparacaoOrc>(pValor);
}

std::string TEnumConversoesVendas::TipoEntrega(TEnumTipoEntrega pEnum) {
  return enumeracao::Descricao<kTipoEntrega>(pEnum);
}
std::string TEnumConversoesVendas::TipoEntregaToStr(TEnumTipoEntrega pEnum) {
  return enumeracao::Codigo<kTipoEntrega>(pEnum);
}
TEnumTipoEntrega TEnumConversoesVendas::TipoEntregaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoEntrega>(pValor);
}

std::string TEnumConversoesVendas::TipoEntregaItemOrc(TEnumTipoEntregaItemOrc pEnum) {
  return enumeracao::Descricao<kTipoEntregaItemOrc>(pEnum);
}
std::string TEnumConversoesVendas::TipoEntregaItemOrcToStr(TEnumTipoEntregaItemOrc pEnum) {
  return enumeracao::Codigo<kTipoEntregaItemOrc>(pEnum);
}
TEnumTipoEntregaItemOrc TEnumConversoesVendas::TipoEntregaItemOrcFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoEntregaItemOrc>(pValor);
}
TEnumTipoEntregaItemOrc TEnumConversoesVendas::TipoEntregaItemOrcFromTipoEntrega(
    TEnumTipoEntrega pEnum) {
  // Both types list the same ways of delivery in the same order; the tables
  // header checks the pairs at compile time.
  return static_cast<TEnumTipoEntregaItemOrc>(pEnum);
}

std::string TEnumConversoesVendas::EntregaFutura(TEnumEntregaFutura pEnum) {
  return enumeracao::Descricao<kEntregaFutura>(pEnum);
}
std::string TEnumConversoesVendas::EntregaFuturaToStr(TEnumEntregaFutura pEnum) {
  return enumeracao::Codigo<kEntregaFutura>(pEnum);
}
TEnumEntregaFutura TEnumConversoesVendas::EntregaFuturaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kEntregaFutura>(pValor);
}

std::string TEnumConversoesVendas::PeriodoEntrega(TEnumPeriodoEntrega pEnum) {
  return enumeracao::Descricao<kPeriodoEntrega>(pEnum);
}
std::string TEnumConversoesVendas::PeriodoEntregaToStr(TEnumPeriodoEntrega pEnum) {
  return enumeracao::Codigo<kPeriodoEntrega>(pEnum);
}
TEnumPeriodoEntrega TEnumConversoesVendas::PeriodoEntregaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kPeriodoEntrega>(pValor);
}

std::string TEnumConversoesVendas::SituacaoRomaneio(TEnumSituacaoRomaneio pEnum) {
  return enumeracao::Descricao<kSituacaoRomaneio>(pEnum);
}
std::string TEnumConversoesVendas::SituacaoRomaneioToStr(TEnumSituacaoRomaneio pEnum) {
  return enumeracao::Codigo<kSituacaoRomaneio>(pEnum);
}
TEnumSituacaoRomaneio TEnumConversoesVendas::SituacaoRomaneioFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoRomaneio>(pValor);
}

std::string TEnumConversoesVendas::LancaEstoqueToStr(TEnumLancaEstoque pTipo) {
  return enumeracao::Codigo<kLancaEstoque>(pTipo);
}
TEnumLancaEstoque TEnumConversoesVendas::LancaEstoqueFromStr(const std::string& pTipo) {
  return enumeracao::DoCodigo<kLancaEstoque>(pTipo);
}

std::string TEnumConversoesVendas::TipoVenda(TEnumTipoVenda pEnum) {
  return enumeracao::Descricao<kTipoVenda>(pEnum);
}
std::string TEnumConversoesVendas::TipoVendaToStr(TEnumTipoVenda pEnum) {
  return enumeracao::Codigo<kTipoVenda>(pEnum);
}
TEnumTipoVenda TEnumConversoesVendas::TipoVendaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoVenda>(pValor);
}

std::string TEnumConversoesVendas::TipoComercio(TEnumTipoComercio pEnum) {
  return enumeracao::Descricao<kTipoComercio>(pEnum);
}
std::string TEnumConversoesVendas::TipoComercioToStr(TEnumTipoComercio pEnum) {
  return enumeracao::Codigo<kTipoComercio>(pEnum);
}
TEnumTipoComercio TEnumConversoesVendas::TipoComercioFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoComercio>(pValor);
}

Integer TEnumConversoesVendas::ComisaoSobreToInt(TEnumComissaoSobre pEnum) {
  return enumeracao::Inteiro<kComissaoSobre>(pEnum);
}
TEnumComissaoSobre TEnumConversoesVendas::ComisaoSobrefromInt(Integer pValor) {
  return enumeracao::DoInteiro<kComissaoSobre>(pValor);
}

std::string TEnumConversoesVendas::TipoBonus(TEnumTipoBonus pEnum) {
  return enumeracao::Descricao<kTipoBonus>(pEnum);
}
std::string TEnumConversoesVendas::TipoBonusToStr(TEnumTipoBonus pEnum) {
  return enumeracao::Codigo<kTipoBonus>(pEnum);
}
TEnumTipoBonus TEnumConversoesVendas::TipoBonusFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoBonus>(pValor);
}

std::string TEnumConversoesVendas::Tintometrico(TEnumTintometrico pEnum) {
  return enumeracao::Descricao<kTintometrico>(pEnum);
}
Integer TEnumConversoesVendas::TintometricoToInt(TEnumTintometrico pEnum) {
  return enumeracao::Inteiro<kTintometrico>(pEnum);
}
TEnumTintometrico TEnumConversoesVendas::TintometricoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kTintometrico>(pValor);
}

std::string TEnumConversoesVendas::FormulaUso(TEnumFormulaUso pEnum) {
  return enumeracao::Descricao<kFormulaUso>(pEnum);
}
Integer TEnumConversoesVendas::FormulaUsoToInt(TEnumFormulaUso pEnum) {
  return enumeracao::Inteiro<kFormulaUso>(pEnum);
}
TEnumFormulaUso TEnumConversoesVendas::FormulaUsoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kFormulaUso>(pValor);
}

std::string TEnumConversoesVendas::SituacaoServicoAdicional(TEnumSituacaoServicoAdicional pEnum) {
  return enumeracao::Descricao<kSituacaoServicoAdicional>(pEnum);
}
std::string TEnumConversoesVendas::SituacaoServicoAdicionalToStr(
    TEnumSituacaoServicoAdicional pEnum) {
  return enumeracao::Codigo<kSituacaoServicoAdicional>(pEnum);
}
TEnumSituacaoServicoAdicional TEnumConversoesVendas::SituacaoServicoAdicionalFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kSituacaoServicoAdicional>(pValor);
}

std::string TEnumConversoesVendas::SolucaoPendencia(TEnumSolucaoPendencia pEnum) {
  return enumeracao::Descricao<kSolucaoPendencia>(pEnum);
}
std::string TEnumConversoesVendas::SolucaoPendenciaToStr(TEnumSolucaoPendencia pEnum) {
  return enumeracao::Codigo<kSolucaoPendencia>(pEnum);
}
TEnumSolucaoPendencia TEnumConversoesVendas::SolucaoPendenciaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSolucaoPendencia>(pValor);
}

std::string TEnumConversoesVendas::CobrancaDeTarefa(TEnumCobrancaDeTarefa pEnum) {
  return enumeracao::Descricao<kCobrancaDeTarefa>(pEnum);
}
std::string TEnumConversoesVendas::CobrancaDeTarefaToStr(TEnumCobrancaDeTarefa pEnum) {
  return enumeracao::Codigo<kCobrancaDeTarefa>(pEnum);
}
TEnumCobrancaDeTarefa TEnumConversoesVendas::CobrancaDeTarefaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kCobrancaDeTarefa>(pValor);
}

std::string TEnumConversoesVendas::ClassificacaoDeTipoDeTarefa(
    TEnumClassificacaoDeTipoDeTarefa pEnum) {
  return enumeracao::Descricao<kClassificacaoDeTipoDeTarefa>(pEnum);
}
std::string TEnumConversoesVendas::ClassificacaoDeTipoDeTarefaToStr(
    TEnumClassificacaoDeTipoDeTarefa pEnum) {
  return enumeracao::Codigo<kClassificacaoDeTipoDeTarefa>(pEnum);
}
TEnumClassificacaoDeTipoDeTarefa TEnumConversoesVendas::ClassificacaoDeTipoDeTarefaFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kClassificacaoDeTipoDeTarefa>(pValor);
}

std::string TEnumConversoesVendas::CanalDeAplicacaoCampanha(TEnumCanalDeAplicacaoCampanha pEnum) {
  return enumeracao::Descricao<kCanalDeAplicacaoCampanha>(pEnum);
}
std::string TEnumConversoesVendas::CanalDeAplicacaoCampanhaToStr(
    TEnumCanalDeAplicacaoCampanha pEnum) {
  return enumeracao::Codigo<kCanalDeAplicacaoCampanha>(pEnum);
}
TEnumCanalDeAplicacaoCampanha TEnumConversoesVendas::CanalDeAplicacaoCampanhaFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kCanalDeAplicacaoCampanha>(pValor);
}

std::string TEnumConversoesVendas::RegraAcordoComercialCampanha(
    TEnumRegraAcordoComercialCampanha pEnum) {
  return enumeracao::Descricao<kRegraAcordoComercialCampanha>(pEnum);
}
std::string TEnumConversoesVendas::RegraAcordoComercialCampanhaToStr(
    TEnumRegraAcordoComercialCampanha pEnum) {
  return enumeracao::Codigo<kRegraAcordoComercialCampanha>(pEnum);
}
TEnumRegraAcordoComercialCampanha TEnumConversoesVendas::RegraAcordoComercialCampanhaFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kRegraAcordoComercialCampanha>(pValor);
}

std::string TEnumConversoesVendas::TipoAplicacaoCampanha(TEnumTipoAplicacaoCampanha pEnum) {
  return enumeracao::Descricao<kTipoAplicacaoCampanha>(pEnum);
}
std::string TEnumConversoesVendas::TipoAplicacaoCampanhaToStr(TEnumTipoAplicacaoCampanha pEnum) {
  return enumeracao::Codigo<kTipoAplicacaoCampanha>(pEnum);
}
TEnumTipoAplicacaoCampanha TEnumConversoesVendas::TipoAplicacaoCampanhaFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoAplicacaoCampanha>(pValor);
}

std::string TEnumConversoesVendas::TipoDeGatilhoCampanha(TEnumTipoDeGatilhoCampanha pEnum) {
  return enumeracao::Descricao<kTipoDeGatilhoCampanha>(pEnum);
}
std::string TEnumConversoesVendas::TipoDeGatilhoCampanhaToStr(TEnumTipoDeGatilhoCampanha pEnum) {
  return enumeracao::Codigo<kTipoDeGatilhoCampanha>(pEnum);
}
TEnumTipoDeGatilhoCampanha TEnumConversoesVendas::TipoDeGatilhoCampanhaFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDeGatilhoCampanha>(pValor);
}

std::string TEnumConversoesVendas::TipoObrigatoriedadeGatilhoCampanha(
    TEnumTipoObrigatoriedadeGatilhoCampanha pEnum) {
  return enumeracao::Descricao<kTipoObrigatoriedadeGatilhoCampanha>(pEnum);
}
std::string TEnumConversoesVendas::TipoObrigatoriedadeGatilhoCampanhaToStr(
    TEnumTipoObrigatoriedadeGatilhoCampanha pEnum) {
  return enumeracao::Codigo<kTipoObrigatoriedadeGatilhoCampanha>(pEnum);
}
TEnumTipoObrigatoriedadeGatilhoCampanha
TEnumConversoesVendas::TipoObrigatoriedadeGatilhoCampanhaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoObrigatoriedadeGatilhoCampanha>(pValor);
}

std::string TEnumConversoesVendas::TipoDescontoAplicadoCampanha(
    TEnumTipoDescontoAplicadoCampanha pEnum) {
  return enumeracao::Descricao<kTipoDescontoAplicadoCampanha>(pEnum);
}
std::string TEnumConversoesVendas::TipoDescontoAplicadoCampanhaToStr(
    TEnumTipoDescontoAplicadoCampanha pEnum) {
  return enumeracao::Codigo<kTipoDescontoAplicadoCampanha>(pEnum);
}
TEnumTipoDescontoAplicadoCampanha TEnumConversoesVendas::TipoDescontoAplicadoCampanhaFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDescontoAplicadoCampanha>(pValor);
}

std::string TEnumConversoesVendas::TipoCodigoImpressoCupomDeDesconto(
    TEnumTipoCodigoImpressoCupomDeDesconto pEnum) {
  return enumeracao::Descricao<kTipoCodigoImpressoCupomDeDesconto>(pEnum);
}
std::string TEnumConversoesVendas::TipoCodigoImpressoCupomDeDescontoToStr(
    TEnumTipoCodigoImpressoCupomDeDesconto pEnum) {
  return enumeracao::Codigo<kTipoCodigoImpressoCupomDeDesconto>(pEnum);
}
TEnumTipoCodigoImpressoCupomDeDesconto
TEnumConversoesVendas::TipoCodigoImpressoCupomDeDescontoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoCodigoImpressoCupomDeDesconto>(pValor);
}

std::string TEnumConversoesVendas::StatusReservaFidelidade(TEnumStatusReservaFidelidade pEnum) {
  return enumeracao::Descricao<kStatusReservaFidelidade>(pEnum);
}
std::string TEnumConversoesVendas::StatusReservaFidelidadeToStr(
    TEnumStatusReservaFidelidade pEnum) {
  return enumeracao::Codigo<kStatusReservaFidelidade>(pEnum);
}
TEnumStatusReservaFidelidade TEnumConversoesVendas::StatusReservaFidelidadeFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kStatusReservaFidelidade>(pValor);
}

}  // namespace marvex
