#pragma once
// The identifier of every value of the enumeration types declared in
// KWUEnumeradoresVendas.h, in the order of their declaration: one Nomes<E> list
// per type (KWUEnumeradoresNomes.h says how a list is written and checked).
// Kept by hand beside the declarations, and apart from the other themes' lists
// so that a change here rebuilds only what reads this theme's names.

#include "model/enum/KWUEnumeradoresNomes.h"
#include "model/enum/KWUEnumeradoresVendas.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

template <>
struct Nomes<TEnumTipoPedido> {
  using E = TEnumTipoPedido;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tpDAV),
      MARVEX_NOME(tpDAVOS),
      MARVEX_NOME(tpPrevenda),
      MARVEX_NOME(tpDAVNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoPedido);

template <>
struct Nomes<TEnumSituacaoOrc> {
  using E = TEnumSituacaoOrc;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoOrc_EmAberto),
      MARVEX_NOME(TEnumSituacaoOrc_Vendido),
      MARVEX_NOME(TEnumSituacaoOrc_Concluido),
      MARVEX_NOME(TEnumSituacaoOrc_Cancelado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoOrc);

template <>
struct Nomes<TEnumAprovacaoOrcPeloCliente> {
  using E = TEnumAprovacaoOrcPeloCliente;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumAprovacaoOrcPeloCliente_EmAberto),
      MARVEX_NOME(TEnumAprovacaoOrcPeloCliente_Reprovado),
      MARVEX_NOME(TEnumAprovacaoOrcPeloCliente_Aprovado),
  };
};
MARVEX_CONFERE_NOMES(TEnumAprovacaoOrcPeloCliente);

template <>
struct Nomes<TEnumSituacaoItemOrc> {
  using E = TEnumSituacaoItemOrc;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(soCancelado),
      MARVEX_NOME(soConcluido),
      MARVEX_NOME(soEmAberto),
      MARVEX_NOME(soEmAndamento),
      MARVEX_NOME(soVendido),
      MARVEX_NOME(soReservado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoItemOrc);

template <>
struct Nomes<TEnumSituacaoItem> {
  using E = TEnumSituacaoItem;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfNormal),
      MARVEX_NOME(tfCancelado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoItem);

template <>
struct Nomes<TEnumPromocaoItemOrc> {
  using E = TEnumPromocaoItemOrc;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(poNaoPromocional),
      MARVEX_NOME(poPromocional),
      MARVEX_NOME(poQualquer),
      MARVEX_NOME(poNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumPromocaoItemOrc);

template <>
struct Nomes<TEnumMontagemItemOrc> {
  using E = TEnumMontagemItemOrc;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(moInterna),
      MARVEX_NOME(moEntrega),
      MARVEX_NOME(moNenhuma),
  };
};
MARVEX_CONFERE_NOMES(TEnumMontagemItemOrc);

template <>
struct Nomes<TEnumTipoTecnicoItemOrc> {
  using E = TEnumTipoTecnicoItemOrc;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ttCompra),
      MARVEX_NOME(ttFrete),
      MARVEX_NOME(ttNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoTecnicoItemOrc);

template <>
struct Nomes<TEnumTipoDetalheItemOrc> {
  using E = TEnumTipoDetalheItemOrc;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tdKit),
      MARVEX_NOME(tdTinta),
      MARVEX_NOME(tdNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDetalheItemOrc);

template <>
struct Nomes<TEnumTipoPagamentoItemOrc> {
  using E = TEnumTipoPagamentoItemOrc;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tpContrato),
      MARVEX_NOME(tpFaturamento),
      MARVEX_NOME(tpNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoPagamentoItemOrc);

template <>
struct Nomes<TEnumOrcamentoTipoPagamento> {
  using E = TEnumOrcamentoTipoPagamento;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumOrcamentoTipoPagamento_NaoDefinido),
      MARVEX_NOME(TEnumOrcamentoTipoPagamento_Boleto),
      MARVEX_NOME(TEnumOrcamentoTipoPagamento_ContaCorrente),
      MARVEX_NOME(TEnumOrcamentoTipoPagamento_ParcelaEmAberto),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrcamentoTipoPagamento);

template <>
struct Nomes<TEnumRecebimentoOrc> {
  using E = TEnumRecebimentoOrc;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRecebimentoOrc_NaoDefinido),
      MARVEX_NOME(TEnumRecebimentoOrc_BancoBrasil),
      MARVEX_NOME(TEnumRecebimentoOrc_Bradesco),
      MARVEX_NOME(TEnumRecebimentoOrc_Banrisul),
      MARVEX_NOME(TEnumRecebimentoOrc_HSBC),
      MARVEX_NOME(TEnumRecebimentoOrc_Itau),
      MARVEX_NOME(TEnumRecebimentoOrc_PagamentoDigital),
      MARVEX_NOME(TEnumRecebimentoOrc_Amex),
      MARVEX_NOME(TEnumRecebimentoOrc_Boleto),
      MARVEX_NOME(TEnumRecebimentoOrc_PagSeguroCartao),
      MARVEX_NOME(TEnumRecebimentoOrc_Dinners),
      MARVEX_NOME(TEnumRecebimentoOrc_Elo),
      MARVEX_NOME(TEnumRecebimentoOrc_HiperCard),
      MARVEX_NOME(TEnumRecebimentoOrc_MasterCard),
      MARVEX_NOME(TEnumRecebimentoOrc_Outros),
      MARVEX_NOME(TEnumRecebimentoOrc_PagSeguroBoleto),
      MARVEX_NOME(TEnumRecebimentoOrc_PagSeguro),
      MARVEX_NOME(TEnumRecebimentoOrc_Aura),
      MARVEX_NOME(TEnumRecebimentoOrc_Visa),
      MARVEX_NOME(TEnumRecebimentoOrc_BoletoAPrazo),
      MARVEX_NOME(TEnumRecebimentoOrc_Orcamento),
      MARVEX_NOME(TEnumRecebimentoOrc_Wix),
      MARVEX_NOME(TEnumRecebimentoOrc_PayPal),
      MARVEX_NOME(TEnumRecebimentoOrc_ContaCorrente),
  };
};
MARVEX_CONFERE_NOMES(TEnumRecebimentoOrc);

template <>
struct Nomes<TEnumTipoLogDAV> {
  using E = TEnumTipoLogDAV;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tlDAVInclusao),
      MARVEX_NOME(tlDAVAlteracao),
      MARVEX_NOME(tlDAVExclusao),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoLogDAV);

template <>
struct Nomes<TEnumSituacaoAprovacaoCredito> {
  using E = TEnumSituacaoAprovacaoCredito;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumAprovacaoCredito_EmAprovacao),
      MARVEX_NOME(TEnumAprovacaoCredito_Reprovado),
      MARVEX_NOME(TEnumAprovacaoCredito_Aprovado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoAprovacaoCredito);

template <>
struct Nomes<TEnumSituacaoAnaliseCredito> {
  using E = TEnumSituacaoAnaliseCredito;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoAnaliseCreditoAberto),
      MARVEX_NOME(TEnumSituacaoAnaliseCreditoAprovadoLimite),
      MARVEX_NOME(TEnumSituacaoAnaliseCreditoAprovadoVenda),
      MARVEX_NOME(TEnumSituacaoAnaliseCreditoReprovado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoAnaliseCredito);

template <>
struct Nomes<TEnumSituacaoSeparacao> {
  using E = TEnumSituacaoSeparacao;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ssAberto),
      MARVEX_NOME(ssCancelado),
      MARVEX_NOME(ssDevolver),
      MARVEX_NOME(ssFalta),
      MARVEX_NOME(ssEncomendado),
      MARVEX_NOME(ssEntregue),
      MARVEX_NOME(ssNaoSeparar),
      MARVEX_NOME(ssSeparado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoSeparacao);

template <>
struct Nomes<TEnumSituacaoSeparacaoOrc> {
  using E = TEnumSituacaoSeparacaoOrc;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ssoAberto),
      MARVEX_NOME(ssoProcessado),
      MARVEX_NOME(ssNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoSeparacaoOrc);

template <>
struct Nomes<TEnumTipoEntrega> {
  using E = TEnumTipoEntrega;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfClienteLeva),
      MARVEX_NOME(tfDepositoEntrega),
      MARVEX_NOME(tfLojaEntrega),
      MARVEX_NOME(tfRetiraNoDeposito),
      MARVEX_NOME(tfEmOutraLoja),
      MARVEX_NOME(tfEntregaFutura),
      MARVEX_NOME(tfApenasOrcamento),
      MARVEX_NOME(tfVendaSobEncomenda),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoEntrega);

template <>
struct Nomes<TEnumTipoEntregaItemOrc> {
  using E = TEnumTipoEntregaItemOrc;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(teClienteLeva),
      MARVEX_NOME(teDepositoEntrega),
      MARVEX_NOME(teLojaEntrega),
      MARVEX_NOME(teRetiraDeposito),
      MARVEX_NOME(teEmOutraLoja),
      MARVEX_NOME(teEntregaFutura),
      MARVEX_NOME(teApenasOrcamento),
      MARVEX_NOME(teVendaSobEncomenda),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoEntregaItemOrc);

template <>
struct Nomes<TEnumEntregaFutura> {
  using E = TEnumEntregaFutura;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(efAberto),
      MARVEX_NOME(efEncomenda),
      MARVEX_NOME(efprocessado),
      MARVEX_NOME(efNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumEntregaFutura);

template <>
struct Nomes<TEnumPeriodoEntrega> {
  using E = TEnumPeriodoEntrega;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(peManha),
      MARVEX_NOME(peTarde),
      MARVEX_NOME(peNoite),
      MARVEX_NOME(peNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumPeriodoEntrega);

template <>
struct Nomes<TEnumSituacaoRomaneio> {
  using E = TEnumSituacaoRomaneio;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(srAberto),
      MARVEX_NOME(srCancelado),
      MARVEX_NOME(srEntregue),
      MARVEX_NOME(srFechado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoRomaneio);

template <>
struct Nomes<TEnumLancaEstoque> {
  using E = TEnumLancaEstoque;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(leBaixa),
      MARVEX_NOME(leConfirmaReserva),
      MARVEX_NOME(leNao),
      MARVEX_NOME(leReserva),
  };
};
MARVEX_CONFERE_NOMES(TEnumLancaEstoque);

template <>
struct Nomes<TEnumTipoVenda> {
  using E = TEnumTipoVenda;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tvAmbas),
      MARVEX_NOME(tvDevolucao),
      MARVEX_NOME(tvVenda),
      MARVEX_NOME(tvNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoVenda);

template <>
struct Nomes<TEnumTipoComercio> {
  using E = TEnumTipoComercio;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoComercio_Varejo),
      MARVEX_NOME(TEnumTipoComercio_Atacado),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoComercio);

template <>
struct Nomes<TEnumComissaoSobre> {
  using E = TEnumComissaoSobre;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfLiquidoAoVender),
      MARVEX_NOME(tfBrutoAoVender),
      MARVEX_NOME(tfAReceberNoVencimento),
      MARVEX_NOME(tfRecebidoNoRecebimento),
      MARVEX_NOME(tfAReceberNoRecebimento),
      MARVEX_NOME(tfRecebidoDataCompensacaoCheque),
      MARVEX_NOME(tfAReceberDataCompensacaoCheque),
      MARVEX_NOME(tfSobreMarkup),
      MARVEX_NOME(tfMarkupNoMomentoDaVenda),
  };
};
MARVEX_CONFERE_NOMES(TEnumComissaoSobre);

template <>
struct Nomes<TEnumTipoBonus> {
  using E = TEnumTipoBonus;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tbBonusCliente),
      MARVEX_NOME(tbBonusIndicador),
      MARVEX_NOME(tbBonusVendedor),
      MARVEX_NOME(tbBonusVendas),
      MARVEX_NOME(tbBonusOutros),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoBonus);

template <>
struct Nomes<TEnumTintometrico> {
  using E = TEnumTintometrico;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTintometrico_Nenhum),
      MARVEX_NOME(TEnumTintometrico_SelfColor),
      MARVEX_NOME(TEnumTintometrico_ShotColor),
  };
};
MARVEX_CONFERE_NOMES(TEnumTintometrico);

template <>
struct Nomes<TEnumFormulaUso> {
  using E = TEnumFormulaUso;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumFormulaUsoDiversas),
      MARVEX_NOME(TEnumFormulaUsoServicoAdicionalImpressao),
      MARVEX_NOME(TEnumFormulaUsoServicoAdicionalNumero),
      MARVEX_NOME(TEnumFormulaUsoContaCorrenteImpressao),
      MARVEX_NOME(TEnumFormulaUsoServicoAdicionalCancelamento),
  };
};
MARVEX_CONFERE_NOMES(TEnumFormulaUso);

template <>
struct Nomes<TEnumSituacaoServicoAdicional> {
  using E = TEnumSituacaoServicoAdicional;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(saAberto),
      MARVEX_NOME(saCancelado),
      MARVEX_NOME(saDevolvido),
      MARVEX_NOME(saVendido),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoServicoAdicional);

template <>
struct Nomes<TEnumSolucaoPendencia> {
  using E = TEnumSolucaoPendencia;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(spCancelamentoTransacao),
      MARVEX_NOME(spFechamentoCaixa),
      MARVEX_NOME(spRecebimentoPendencia),
      MARVEX_NOME(spEstornoRecebimento),
      MARVEX_NOME(spDesfazResolucao),
      MARVEX_NOME(spDesfazEstorno),
      MARVEX_NOME(spNaoDefinida),
  };
};
MARVEX_CONFERE_NOMES(TEnumSolucaoPendencia);

template <>
struct Nomes<TEnumCobrancaDeTarefa> {
  using E = TEnumCobrancaDeTarefa;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCobrancaDeTarefa_ADefinir),
      MARVEX_NOME(TEnumCobrancaDeTarefa_AFaturar),
      MARVEX_NOME(TEnumCobrancaDeTarefa_Contrato),
      MARVEX_NOME(TEnumCobrancaDeTarefa_Cortesia),
      MARVEX_NOME(TEnumCobrancaDeTarefa_Faturado),
      MARVEX_NOME(TEnumCobrancaDeTarefa_Revenda),
  };
};
MARVEX_CONFERE_NOMES(TEnumCobrancaDeTarefa);

template <>
struct Nomes<TEnumClassificacaoDeTipoDeTarefa> {
  using E = TEnumClassificacaoDeTipoDeTarefa;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumClassificacaoDeTipoDeTarefa_Ambos),
      MARVEX_NOME(TEnumClassificacaoDeTipoDeTarefa_Suporte),
      MARVEX_NOME(TEnumClassificacaoDeTipoDeTarefa_Workflow),
  };
};
MARVEX_CONFERE_NOMES(TEnumClassificacaoDeTipoDeTarefa);

template <>
struct Nomes<TEnumCanalDeAplicacaoCampanha> {
  using E = TEnumCanalDeAplicacaoCampanha;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCanalDeAplicacaoCampanha_Todos),
      MARVEX_NOME(TEnumCanalDeAplicacaoCampanha_Loja),
      MARVEX_NOME(TEnumCanalDeAplicacaoCampanha_Omnichannel),
  };
};
MARVEX_CONFERE_NOMES(TEnumCanalDeAplicacaoCampanha);

template <>
struct Nomes<TEnumRegraAcordoComercialCampanha> {
  using E = TEnumRegraAcordoComercialCampanha;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegraAcordoComercialCampanha_MantemAcordo),
      MARVEX_NOME(TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegraAcordoComercialCampanha);

template <>
struct Nomes<TEnumTipoAplicacaoCampanha> {
  using E = TEnumTipoAplicacaoCampanha;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoAplicacaoCampanha_Livre),
      MARVEX_NOME(TEnumTipoAplicacaoCampanha_PorCupom),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoAplicacaoCampanha);

template <>
struct Nomes<TEnumTipoDeGatilhoCampanha> {
  using E = TEnumTipoDeGatilhoCampanha;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDeGatilhoCampanha_OpAtual),
      MARVEX_NOME(TEnumTipoDeGatilhoCampanha_OpFutura),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDeGatilhoCampanha);

template <>
struct Nomes<TEnumTipoObrigatoriedadeGatilhoCampanha> {
  using E = TEnumTipoObrigatoriedadeGatilhoCampanha;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm),
      MARVEX_NOME(TEnumTipoObrigatoriedadeGatilhoCampanha_Todas),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoObrigatoriedadeGatilhoCampanha);

template <>
struct Nomes<TEnumTipoDescontoAplicadoCampanha> {
  using E = TEnumTipoDescontoAplicadoCampanha;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDescontoAplicadoCampanha_PrecoFixo),
      MARVEX_NOME(TEnumTipoDescontoAplicadoCampanha_Percentual),
      MARVEX_NOME(TEnumTipoDescontoAplicadoCampanha_Valor),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDescontoAplicadoCampanha);

template <>
struct Nomes<TEnumTipoCodigoImpressoCupomDeDesconto> {
  using E = TEnumTipoCodigoImpressoCupomDeDesconto;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoCodigoImpressoCupomDeDesconto_Barras),
      MARVEX_NOME(TEnumTipoCodigoImpressoCupomDeDesconto_QRCode),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoCodigoImpressoCupomDeDesconto);

template <>
struct Nomes<TEnumStatusReservaFidelidade> {
  using E = TEnumStatusReservaFidelidade;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(rfCancelamentoEmAndamento),
      MARVEX_NOME(rfCancelamentoRealizado),
      MARVEX_NOME(rfConfirmacaoEmAndamento),
      MARVEX_NOME(rfConfirmacaoRealizado),
      MARVEX_NOME(rfDevolucaoEmAndamento),
      MARVEX_NOME(rfDevolucaoRealizado),
      MARVEX_NOME(rfReservaEmAndamento),
      MARVEX_NOME(rfReservaRealizada),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusReservaFidelidade);

// clang-format on

}  // namespace marvex::enumeracao
