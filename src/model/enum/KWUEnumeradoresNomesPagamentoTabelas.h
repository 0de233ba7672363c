/*
 * Declares one explicit specialization of the Nomes template for each enumeration in this theme.
 * Each holds a constexpr kLinhas array of NomeValor rows, one MARVEX_NOME row per enumerator, and
 * is followed by a MARVEX_CONFERE_NOMES for the same type. The arrays are compile-time data,
 * reached as Nomes<E>::kLinhas. A row's position is what ties it to its enumerator, so inserting,
 * dropping or moving a value in the declaration needs the same edit at the same place in its
 * table.
 */
#pragma once
// The identifier of every value of the enumeration types declared in
// KWUEnumeradoresPagamento.h, in the order of their declaration: one Nomes<E> list
// per type (KWUEnumeradoresNomes.h says how a list is written and checked).
// Kept by hand beside the declarations, and apart from the other themes' lists
// so that a change here rebuilds only what reads this theme's names.

#include "model/enum/KWUEnumeradoresNomes.h"
#include "model/enum/KWUEnumeradoresPagamento.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

template <>
struct Nomes<TEnumTipoPagamento> {
  using E = TEnumTipoPagamento;
  // The array bound is deduced from the initializer, so adding a row grows it with no count to
  // edit; here there are 16 rows, tfDinheiro at position 0 through tfOutros at 15. As a static
  // constexpr member it is implicitly inline under C++17, which the nested namespace definition in
  // this file already requires, so every file including this header shares one definition.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfDinheiro),
      MARVEX_NOME(tfCheque),
      MARVEX_NOME(tfCartaoCredito),
      MARVEX_NOME(tfCartaoDebito),
      MARVEX_NOME(tfCreditoLoja),
      MARVEX_NOME(tfValeAlimentacao),
      MARVEX_NOME(tfValeRefeicao),
      MARVEX_NOME(tfValepresente),
      MARVEX_NOME(tfValeCombustivel),
      MARVEX_NOME(tfBoletoBancario),
      MARVEX_NOME(tfDepositoBancario),
      MARVEX_NOME(tfPagamentoInstantaneo),
      MARVEX_NOME(tfTransfBancario),
      MARVEX_NOME(tfProgramaFidelidade),
      MARVEX_NOME(tfSemPagamento),
      MARVEX_NOME(tfOutros),
  };
};
// Each specialization gets its own check after its closing brace, naming the same enumeration; a
// table added to this file needs its own such check.
MARVEX_CONFERE_NOMES(TEnumTipoPagamento);

// An explicit specialization has to be visible before any use of Nomes<TEnumTipoMeio> that would
// instantiate the primary template, so a file using these names must include this header and not
// only KWUEnumeradoresPagamento.h.
template <>
struct Nomes<TEnumTipoMeio> {
  using E = TEnumTipoMeio;
  // 22 rows; tmOutros sits at position 2 rather than last, because rows follow declaration order,
  // not meaning, so it stays there unless the declaration moves it.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tmQualquer),
      MARVEX_NOME(tmCheque),
      MARVEX_NOME(tmOutros),
      MARVEX_NOME(tmBoleto),
      MARVEX_NOME(tmCarteiraCarne),
      MARVEX_NOME(tmTEFs),
      MARVEX_NOME(tmCartaoDebito),
      MARVEX_NOME(tmCartaoCredito),
      MARVEX_NOME(tmPosDebito),
      MARVEX_NOME(tmPosCredito),
      MARVEX_NOME(tmMoedaCorrente),
      MARVEX_NOME(tmMoedaEstrangeira),
      MARVEX_NOME(tmContaCorrente),
      MARVEX_NOME(tmValeCompra),
      MARVEX_NOME(tmPendencia),
      MARVEX_NOME(tmFidelidade),
      MARVEX_NOME(tmValePresenteViaTEF),
      MARVEX_NOME(tmValePresenteNativo),
      MARVEX_NOME(tmDepositoBancario),
      MARVEX_NOME(tmPagamentoInstantaneo),
      MARVEX_NOME(tmTransfBancario),
      MARVEX_NOME(tmProgramaFidelidade),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoMeio);

template <>
struct Nomes<TEnumBandeiraCartao> {
  using E = TEnumBandeiraCartao;
  // 11 rows: the empty value bcVazio opens the list at position 0 and bcOutros closes it at 10.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(bcVazio),
      MARVEX_NOME(bcVisa),
      MARVEX_NOME(bcMastercard),
      MARVEX_NOME(bcAmericanExpress),
      MARVEX_NOME(bcSorocred),
      MARVEX_NOME(bcDinersClub),
      MARVEX_NOME(bcElo),
      MARVEX_NOME(bcHipercard),
      MARVEX_NOME(bcAura),
      MARVEX_NOME(bcCabal),
      MARVEX_NOME(bcOutros),
  };
};
MARVEX_CONFERE_NOMES(TEnumBandeiraCartao);

template <>
struct Nomes<TEnumTipoIntegracaoPagamento> {
  using E = TEnumTipoIntegracaoPagamento;
  // Three rows. The ti prefix is shared with several tables in the partner names header, so the
  // prefix alone does not tell which enumeration a row belongs to; the table holding it does.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tiVazio),
      MARVEX_NOME(tiIntegradoTEF),
      MARVEX_NOME(tiNaoIntegradoPOS),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoIntegracaoPagamento);

template <>
struct Nomes<TEnumSituacaoTEF> {
  using E = TEnumSituacaoTEF;
  // Four rows in declaration order: stCancelado comes first, at position 0, ahead of stSucesso at
  // 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(stCancelado),
      MARVEX_NOME(stSucesso),
      MARVEX_NOME(stImpressaoOk),
      MARVEX_NOME(stErroImpressao),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoTEF);

template <>
struct Nomes<TEnumTipoOperacaoTEF> {
  using E = TEnumTipoOperacaoTEF;
  // toNulo is the last of four rows, at position 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(toCredito),
      MARVEX_NOME(toDebito),
      MARVEX_NOME(toValePresente),
      MARVEX_NOME(toNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoOperacaoTEF);

template <>
struct Nomes<TEnumTipoCobrancaTEF> {
  using E = TEnumTipoCobrancaTEF;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tcPortadores),
      MARVEX_NOME(tcBancos),
      MARVEX_NOME(tcCartoesCredito),
      MARVEX_NOME(tcECFs),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoCobrancaTEF);

template <>
struct Nomes<TEnumSituacaoItemTEF> {
  using E = TEnumSituacaoItemTEF;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(siAberto),
      MARVEX_NOME(siPago),
      MARVEX_NOME(siCancelado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoItemTEF);

template <>
struct Nomes<TEnumRetornoTEFWS> {
  using E = TEnumRetornoTEFWS;
  // Rows repeat the full type name as prefix, as these enumerators are declared; the short
  // two-letter prefix style of the nearby tables does not apply here.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRetornoTEFWS_Aberto),
      MARVEX_NOME(TEnumRetornoTEFWS_NaoIniciado),
      MARVEX_NOME(TEnumRetornoTEFWS_OK),
      MARVEX_NOME(TEnumRetornoTEFWS_Cancelado),
  };
};
MARVEX_CONFERE_NOMES(TEnumRetornoTEFWS);

template <>
struct Nomes<TEnumCaixaOrigem> {
  using E = TEnumCaixaOrigem;
  // Ten rows, coVenda at position 0 through coRecebimentoTerceiro at 9.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(coVenda),
      MARVEX_NOME(coRecebimento),
      MARVEX_NOME(coSangria),
      MARVEX_NOME(coReforco),
      MARVEX_NOME(coDeposito),
      MARVEX_NOME(coRetirada),
      MARVEX_NOME(coRecebimentoDevolucao),
      MARVEX_NOME(coDevolucaoVendas),
      MARVEX_NOME(coDiferenca),
      MARVEX_NOME(coRecebimentoTerceiro),
  };
};
MARVEX_CONFERE_NOMES(TEnumCaixaOrigem);

template <>
struct Nomes<TEnumUsoCaixa> {
  using E = TEnumUsoCaixa;
  // Four rows, ucNaoInformado at position 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ucNaoInformado),
      MARVEX_NOME(ucSangria),
      MARVEX_NOME(ucReforco),
      MARVEX_NOME(ucRessarcimentoValeCompra),
  };
};
MARVEX_CONFERE_NOMES(TEnumUsoCaixa);

template <>
struct Nomes<TEnumFlagFinanceiro> {
  using E = TEnumFlagFinanceiro;
  // Rows are spelled exactly as declared: three carry the tf prefix also used by
  // TEnumTipoPagamento rows, and the fourth is ttfSimples. A row has to match the declaration's
  // spelling, not its neighbours'.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfReforcoConfirmado),
      MARVEX_NOME(tfReforcoEmAberto),
      MARVEX_NOME(tfReforcoSangria),
      MARVEX_NOME(ttfSimples),
  };
};
MARVEX_CONFERE_NOMES(TEnumFlagFinanceiro);

template <>
struct Nomes<TEnumTipoTransacao> {
  using E = TEnumTipoTransacao;
  // The largest table, with 83 rows from ttManutencao at position 0 to ttFechaDia at 82. ttVazia
  // is at 3 and ttCupomFiscal at 13. A row inserted anywhere above ttCupomFiscal moves it to 14
  // and shifts every later row by one, which keeps the list right only when the declaration gains
  // the same value in the same place.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ttManutencao),
      MARVEX_NOME(ttCarga),
      MARVEX_NOME(ttCargaInicial),
      MARVEX_NOME(ttVazia),
      MARVEX_NOME(ttEtiquetaCliente),
      MARVEX_NOME(ttEtiquetaVolumes),
      MARVEX_NOME(ttPreVenda),
      MARVEX_NOME(ttClienteViaPreVenda),
      MARVEX_NOME(ttSolicitaCredito),
      MARVEX_NOME(ttCancelaPreVenda),
      MARVEX_NOME(ttDAVOS),
      MARVEX_NOME(ttAbreDia),
      MARVEX_NOME(ttAbreCaixa),
      MARVEX_NOME(ttCupomFiscal),
      MARVEX_NOME(ttNotaFiscal),
      MARVEX_NOME(ttNFCe),
      MARVEX_NOME(ttSAT),
      MARVEX_NOME(ttRecibo),
      MARVEX_NOME(ttRPS),
      MARVEX_NOME(ttBloqueiaCaixa),
      MARVEX_NOME(ttPropagandaComBloqueio),
      MARVEX_NOME(ttPropagandaSemBloqueio),
      MARVEX_NOME(ttRetiradaDeCheques),
      MARVEX_NOME(ttAbreGaveta),
      MARVEX_NOME(ttReImprimeCaixa),
      MARVEX_NOME(ttFechaCaixa),
      MARVEX_NOME(ttEstornoDeTransacao),
      MARVEX_NOME(ttDevolucao),
      MARVEX_NOME(ttValePresente),
      MARVEX_NOME(ttRecargaValePresente),
      MARVEX_NOME(ttConsultaValePresente),
      MARVEX_NOME(ttServicosAdicionais),
      MARVEX_NOME(ttValeGas),
      MARVEX_NOME(ttValePresenteNativo),
      MARVEX_NOME(ttExtratoConsignacao),
      MARVEX_NOME(ttRecargaTelefone),
      MARVEX_NOME(ttCopiaVenda),
      MARVEX_NOME(ttCancelamentoUltimoCF),
      MARVEX_NOME(ttRecebimentoDeClientes),
      MARVEX_NOME(ttRecebimentoTerceiros),
      MARVEX_NOME(ttDepositoCCC),
      MARVEX_NOME(ttRetiradaCCC),
      MARVEX_NOME(ttExtratoCCC),
      MARVEX_NOME(ttRecebePendencia),
      MARVEX_NOME(ttExtratoBonus),
      MARVEX_NOME(ttResgateBonus),
      MARVEX_NOME(ttFiscalLeituraX),
      MARVEX_NOME(ttFiscalLMF),
      MARVEX_NOME(ttFiscalArquivoMF),
      MARVEX_NOME(ttFiscalArquivoMFD),
      MARVEX_NOME(ttFiscalEncerrantes),
      MARVEX_NOME(ttFiscalIdentificacaoPAF),
      MARVEX_NOME(ttFiscalAbastecimentosPendentes),
      MARVEX_NOME(ttFiscalVendasNoPeriodo),
      MARVEX_NOME(ttFiscalIndiceTecnicoProducao),
      MARVEX_NOME(ttFiscalParametros),
      MARVEX_NOME(ttFiscalRegistros),
      MARVEX_NOME(ttFiscalArquivoDF),
      MARVEX_NOME(ttFiscalRequisicoesExternas),
      MARVEX_NOME(ttReforco),
      MARVEX_NOME(ttSangria),
      MARVEX_NOME(ttCadastroDeClientes),
      MARVEX_NOME(ttMesclarDAV),
      MARVEX_NOME(ttImprimirDAV),
      MARVEX_NOME(ttTrocaSenha),
      MARVEX_NOME(ttPendenciasTEF),
      MARVEX_NOME(ttReImpressao),
      MARVEX_NOME(ttTEFAdministrativo),
      MARVEX_NOME(ttLancamentoDeEstoque),
      MARVEX_NOME(ttCargaPinPadForcada),
      MARVEX_NOME(ttRessarcimentoDeVale),
      MARVEX_NOME(ttMostraAlertas),
      MARVEX_NOME(ttStatusSefaz),
      MARVEX_NOME(ttStatusServidor),
      MARVEX_NOME(ttStatusTEF),
      MARVEX_NOME(ttControleDeTransmissao),
      MARVEX_NOME(ttConfiguracoes),
      MARVEX_NOME(ttFormula),
      MARVEX_NOME(ttExportacaoCadastral),
      MARVEX_NOME(ttImpressaoContexto),
      MARVEX_NOME(tteMailNFCe),
      MARVEX_NOME(ttCargaPinPad),
      MARVEX_NOME(ttFechaDia),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoTransacao);

template <>
struct Nomes<TEnumContaCorrenteStatus> {
  using E = TEnumContaCorrenteStatus;
  // Four rows, ccsAberto at position 0 through ccsSuspensos at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ccsAberto),
      MARVEX_NOME(ccsFaturamento),
      MARVEX_NOME(ccsPagamento),
      MARVEX_NOME(ccsSuspensos),
  };
};
MARVEX_CONFERE_NOMES(TEnumContaCorrenteStatus);

template <>
struct Nomes<TEnumContaCorrenteTipoLanc> {
  using E = TEnumContaCorrenteTipoLanc;
  // 26 rows with tlNulo last, at position 25; a value declared after tlNulo in the enumeration
  // goes after it here too, not before it.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tlContrato),
      MARVEX_NOME(tlTrocoRecebimento),
      MARVEX_NOME(tlRecebimentoCC),
      MARVEX_NOME(tlDepositoCC),
      MARVEX_NOME(tlEstornoCC),
      MARVEX_NOME(tlDebitoFornecedor),
      MARVEX_NOME(tlFaturaClienteGlobal),
      MARVEX_NOME(tlRecebimentoCheque),
      MARVEX_NOME(tlRetiradaCC),
      MARVEX_NOME(tlCreditoComissao),
      MARVEX_NOME(tlValeCompra),
      MARVEX_NOME(tlDevolucaoVendaCC),
      MARVEX_NOME(tlRecebimentoCCMeioCC),
      MARVEX_NOME(tlEstornoCCNoCanc),
      MARVEX_NOME(tlFaturamentoOS),
      MARVEX_NOME(tlGeraCCCartaoProprio),
      MARVEX_NOME(tlEstornoFaturamentoCC),
      MARVEX_NOME(tlRecebimentoRec),
      MARVEX_NOME(tlDescRecebimentoRec),
      MARVEX_NOME(tlTrocoVenda),
      MARVEX_NOME(tlEstornoParcContraLancCC),
      MARVEX_NOME(tlVendaComCC),
      MARVEX_NOME(tlConciliacaoBanc),
      MARVEX_NOME(tlExportaCCC),
      MARVEX_NOME(tlLancamentoExtrato),
      MARVEX_NOME(tlNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumContaCorrenteTipoLanc);

template <>
struct Nomes<TEnumTipoPortador> {
  using E = TEnumTipoPortador;
  // Six rows in declaration order, tpBancos at 0 through tpPortadores at 5. The tp prefix is also
  // used by TEnumTipoDI rows in the partner names header.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tpBancos),
      MARVEX_NOME(tpCartoes),
      MARVEX_NOME(tpECF),
      MARVEX_NOME(tpLimites),
      MARVEX_NOME(tpOutros),
      MARVEX_NOME(tpPortadores),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoPortador);

template <>
struct Nomes<TEnumOrigemLancamento> {
  using E = TEnumOrigemLancamento;
  // olNulo closes the four rows at position 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(olBackoffice),
      MARVEX_NOME(olCheckout),
      MARVEX_NOME(olScripts),
      MARVEX_NOME(olNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemLancamento);

template <>
struct Nomes<TEnumSituacaoLancamento> {
  using E = TEnumSituacaoLancamento;
  // Two rows: Cancelado at position 0, Normal at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoLancamento_Cancelado),
      MARVEX_NOME(TEnumSituacaoLancamento_Normal),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoLancamento);

template <>
struct Nomes<TEnumTipoLancamento> {
  using E = TEnumTipoLancamento;
  // Two rows: Ajuste at position 0, Inicial at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoLancamento_Ajuste),
      MARVEX_NOME(TEnumTipoLancamento_Inicial),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoLancamento);

template <>
struct Nomes<TEnumSituacaoRecebimento> {
  using E = TEnumSituacaoRecebimento;
  // Four rows, paAberto at 0 through paPago at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(paAberto),
      MARVEX_NOME(paCancelado),
      MARVEX_NOME(paEstornado),
      MARVEX_NOME(paPago),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoRecebimento);

template <>
struct Nomes<TEnumStatusRecebimentoTerceiro> {
  using E = TEnumStatusRecebimentoTerceiro;
  // Four rows; rtAEstornar is at position 0 and rtAberto at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(rtAEstornar),
      MARVEX_NOME(rtAberto),
      MARVEX_NOME(rtEstornado),
      MARVEX_NOME(rtPago),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusRecebimentoTerceiro);

// clang-format on

}  // namespace marvex::enumeracao
