#pragma once
// The enumerations of payments and the cash drawer: the payment form of a fiscal
// document, the payment means of the point of sale, card brands and terminals, TEF
// outcomes and kinds, cash movements, the point-of-sale menu's transactions, the
// customer current account, entries and receipts.

#include <cstdint>
#include <string>

#include "model/enum/KWUEnumeradoresComum.h"
#include "platform/Types.h"

namespace marvex {

// The payment form of a fiscal document, as the two-digit payment-form code of the electronic
// fiscal documents.
enum class TEnumTipoPagamento : uint8_t {
  tfDinheiro,
  tfCheque,
  tfCartaoCredito,
  tfCartaoDebito,
  tfCreditoLoja,
  tfValeAlimentacao,
  tfValeRefeicao,
  tfValepresente,
  tfValeCombustivel,
  tfBoletoBancario,
  tfDepositoBancario,
  tfPagamentoInstantaneo,
  tfTransfBancario,
  tfProgramaFidelidade,
  tfSemPagamento,
  tfOutros,
};

// The payment means (meio) accepted at the point of sale and in receipts; each description starts
// with a one-character key.
enum class TEnumTipoMeio : uint8_t {
  tmQualquer,
  tmCheque,
  tmOutros,
  tmBoleto,
  tmCarteiraCarne,
  tmTEFs,
  tmCartaoDebito,
  tmCartaoCredito,
  tmPosDebito,
  tmPosCredito,
  tmMoedaCorrente,
  tmMoedaEstrangeira,
  tmContaCorrente,
  tmValeCompra,
  tmPendencia,
  tmFidelidade,
  tmValePresenteViaTEF,
  tmValePresenteNativo,
  tmDepositoBancario,
  tmPagamentoInstantaneo,
  tmTransfBancario,
  tmProgramaFidelidade,
};

// The brand of a card used in a payment.
enum class TEnumBandeiraCartao : uint8_t {
  bcVazio,
  bcVisa,
  bcMastercard,
  bcAmericanExpress,
  bcSorocred,
  bcDinersClub,
  bcElo,
  bcHipercard,
  bcAura,
  bcCabal,
  bcOutros,
};

// Whether a card payment went through an integrated TEF terminal or a stand-alone POS terminal.
enum class TEnumTipoIntegracaoPagamento : uint8_t {
  tiVazio,
  tiIntegradoTEF,
  tiNaoIntegradoPOS,
};

// The outcome of a TEF transaction, including the printing of its receipt.
enum class TEnumSituacaoTEF : uint8_t {
  stCancelado,
  stSucesso,
  stImpressaoOk,
  stErroImpressao,
};

// The kind of TEF operation.
enum class TEnumTipoOperacaoTEF : uint8_t {
  toCredito,
  toDebito,
  toValePresente,
  toNulo,
};

// The kind of collecting party of a TEF charge.
enum class TEnumTipoCobrancaTEF : uint8_t {
  tcPortadores,
  tcBancos,
  tcCartoesCredito,
  tcECFs,
};

// The state of one payment item of a TEF transaction.
enum class TEnumSituacaoItemTEF : uint8_t {
  siAberto,
  siPago,
  siCancelado,
};

// The state that the TEF web service returns for a transaction.
enum class TEnumRetornoTEFWS : uint8_t {
  TEnumRetornoTEFWS_Aberto,
  TEnumRetornoTEFWS_NaoIniciado,
  TEnumRetornoTEFWS_OK,
  TEnumRetornoTEFWS_Cancelado,
};

// The origin of a cash-drawer movement.
enum class TEnumCaixaOrigem : uint8_t {
  coVenda,
  coRecebimento,
  coSangria,
  coReforco,
  coDeposito,
  coRetirada,
  coRecebimentoDevolucao,
  coDevolucaoVendas,
  coDiferenca,
  coRecebimentoTerceiro,
};

// The use of a manual cash movement.
enum class TEnumUsoCaixa : uint8_t {
  ucNaoInformado,
  ucSangria,
  ucReforco,
  ucRessarcimentoValeCompra,
};

// The financial flag of a cash reinforcement or withdrawal.
enum class TEnumFlagFinanceiro : uint8_t {
  tfReforcoConfirmado,
  tfReforcoEmAberto,
  tfReforcoSangria,
  ttfSimples,
};

// The transaction of the point-of-sale menu, identified by its transaction number (the Int column);
// 83 values.
enum class TEnumTipoTransacao : uint8_t {
  ttManutencao,
  ttCarga,
  ttCargaInicial,
  ttVazia,
  ttEtiquetaCliente,
  ttEtiquetaVolumes,
  ttPreVenda,
  ttClienteViaPreVenda,
  ttSolicitaCredito,
  ttCancelaPreVenda,
  ttDAVOS,
  ttAbreDia,
  ttAbreCaixa,
  ttCupomFiscal,
  ttNotaFiscal,
  ttNFCe,
  ttSAT,
  ttRecibo,
  ttRPS,
  ttBloqueiaCaixa,
  ttPropagandaComBloqueio,
  ttPropagandaSemBloqueio,
  ttRetiradaDeCheques,
  ttAbreGaveta,
  ttReImprimeCaixa,
  ttFechaCaixa,
  ttEstornoDeTransacao,
  ttDevolucao,
  ttValePresente,
  ttRecargaValePresente,
  ttConsultaValePresente,
  ttServicosAdicionais,
  ttValeGas,
  ttValePresenteNativo,
  ttExtratoConsignacao,
  ttRecargaTelefone,
  ttCopiaVenda,
  ttCancelamentoUltimoCF,
  ttRecebimentoDeClientes,
  ttRecebimentoTerceiros,
  ttDepositoCCC,
  ttRetiradaCCC,
  ttExtratoCCC,
  ttRecebePendencia,
  ttExtratoBonus,
  ttResgateBonus,
  ttFiscalLeituraX,
  ttFiscalLMF,
  ttFiscalArquivoMF,
  ttFiscalArquivoMFD,
  ttFiscalEncerrantes,
  ttFiscalIdentificacaoPAF,
  ttFiscalAbastecimentosPendentes,
  ttFiscalVendasNoPeriodo,
  ttFiscalIndiceTecnicoProducao,
  ttFiscalParametros,
  ttFiscalRegistros,
  ttFiscalArquivoDF,
  ttFiscalRequisicoesExternas,
  ttReforco,
  ttSangria,
  ttCadastroDeClientes,
  ttMesclarDAV,
  ttImprimirDAV,
  ttTrocaSenha,
  ttPendenciasTEF,
  ttReImpressao,
  ttTEFAdministrativo,
  ttLancamentoDeEstoque,
  ttCargaPinPadForcada,
  ttRessarcimentoDeVale,
  ttMostraAlertas,
  ttStatusSefaz,
  ttStatusServidor,
  ttStatusTEF,
  ttControleDeTransmissao,
  ttConfiguracoes,
  ttFormula,
  ttExportacaoCadastral,
  ttImpressaoContexto,
  tteMailNFCe,
  ttCargaPinPad,
  ttFechaDia,
};

// The state of a customer current-account (C/C) item.
enum class TEnumContaCorrenteStatus : uint8_t {
  ccsAberto,
  ccsFaturamento,
  ccsPagamento,
  ccsSuspensos,
};

// The kind of a current-account (C/C) entry; 26 values.
enum class TEnumContaCorrenteTipoLanc : uint8_t {
  tlContrato,
  tlTrocoRecebimento,
  tlRecebimentoCC,
  tlDepositoCC,
  tlEstornoCC,
  tlDebitoFornecedor,
  tlFaturaClienteGlobal,
  tlRecebimentoCheque,
  tlRetiradaCC,
  tlCreditoComissao,
  tlValeCompra,
  tlDevolucaoVendaCC,
  tlRecebimentoCCMeioCC,
  tlEstornoCCNoCanc,
  tlFaturamentoOS,
  tlGeraCCCartaoProprio,
  tlEstornoFaturamentoCC,
  tlRecebimentoRec,
  tlDescRecebimentoRec,
  tlTrocoVenda,
  tlEstornoParcContraLancCC,
  tlVendaComCC,
  tlConciliacaoBanc,
  tlExportaCCC,
  tlLancamentoExtrato,
  tlNulo,
};

// The kind of bearer (portador) that holds receivables.
enum class TEnumTipoPortador : uint8_t {
  tpBancos,
  tpCartoes,
  tpECF,
  tpLimites,
  tpOutros,
  tpPortadores,
};

// Where an entry was made.
enum class TEnumOrigemLancamento : uint8_t {
  olBackoffice,
  olCheckout,
  olScripts,
  olNulo,
};

// Whether an entry stands or was cancelled.
enum class TEnumSituacaoLancamento : uint8_t {
  TEnumSituacaoLancamento_Cancelado,
  TEnumSituacaoLancamento_Normal,
};

// Whether an entry is an adjustment or an initial entry.
enum class TEnumTipoLancamento : uint8_t {
  TEnumTipoLancamento_Ajuste,
  TEnumTipoLancamento_Inicial,
};

// The state of a receipt (recebimento).
enum class TEnumSituacaoRecebimento : uint8_t {
  paAberto,
  paCancelado,
  paEstornado,
  paPago,
};

// The state of a receipt taken for a third party.
enum class TEnumStatusRecebimentoTerceiro : uint8_t {
  rtAEstornar,
  rtAberto,
  rtEstornado,
  rtPago,
};

// Their conversions; TEnum inherits them (see KWUEnumeradores.h).
class TEnumConversoesPagamento {
 public:
  TEnumConversoesPagamento() = delete;

  // TEnumTipoPagamento: only the two-digit code. The codes are "01" to "05", "10" to "13", "15"
  // to "19", "90" and "99" (tfOutros); every other text ("06" to "09", "14", the empty text...)
  // reads as tfOutros too. TipoPagamentoFromTipoMeio gives the payment form of a payment means
  // (tfOutros for a value outside TEnumTipoMeio).
  static std::string TipoPagamentoToStr(TEnumTipoPagamento pEnum);
  static TEnumTipoPagamento TipoPagamentoFromStr(const std::string& pValor);
  static TEnumTipoPagamento TipoPagamentoFromTipoMeio(TEnumTipoMeio pEnum);

  // TEnumTipoMeio: the key at the head of a description is not always the code ("P - Pendência" is
  // "9", "R - Vale Presente via TEF" is "P"); a text that is no code raises "Valor de enumerador";
  // the description and code of a value outside the type raise "Opção de enumerador não
  // implementada".
  static std::string TipoMeio(TEnumTipoMeio pEnum);
  static std::string TipoMeioToStr(TEnumTipoMeio pEnum);
  static TEnumTipoMeio TipoMeioFromStr(const std::string& pValor);

  // TEnumBandeiraCartao: the text reader searches brand words inside a description (never raises;
  // bcOutros when none is found, so "" reads as bcOutros); the integer reader takes 0 to 9, and 17
  // and 99 as bcOutros.
  static std::string BandeiraCartaoToStr(TEnumBandeiraCartao pEnum);
  static TEnumBandeiraCartao BandeiraCartaoFromStr(const std::string& pDescricao);
  static Integer BandeiraCartaoToInt(TEnumBandeiraCartao pEnum);
  static TEnumBandeiraCartao BandeiraCartaoFromInt(Integer pValor);

  // TEnumTipoIntegracaoPagamento: an integer other than 0 to 2 raises "Valor de enumerador".
  static Integer TipoIntegracaoPagamentoToInt(TEnumTipoIntegracaoPagamento pEnum);
  static TEnumTipoIntegracaoPagamento TipoIntegracaoPagamentoFromInt(Integer pValor);

  // TEnumSituacaoTEF: a text that is no code, the empty text included, reads as stSucesso.
  static std::string SituacaoTEF(TEnumSituacaoTEF pEnum);
  static std::string SituacaoTEFToStr(TEnumSituacaoTEF pEnum);
  static TEnumSituacaoTEF SituacaoTEFFromStr(const std::string& pValor);

  // TEnumTipoOperacaoTEF: every text other than "C", "D" and "P" reads as toNulo.
  // TipoOperacaoTEFFromStrPosControle reads the PosControle codes: "01" is toDebito, "02"
  // toCredito, every other text toNulo.
  static std::string TipoOperacaoTEF(TEnumTipoOperacaoTEF pEnum);
  static std::string TipoOperacaoTEFToStr(TEnumTipoOperacaoTEF pEnum);
  static TEnumTipoOperacaoTEF TipoOperacaoTEFFromStr(const std::string& pValor);
  static TEnumTipoOperacaoTEF TipoOperacaoTEFFromStrPosControle(const std::string& pValor);

  // TEnumTipoCobrancaTEF: a text that is no code raises "Tipo de cobrança de TEF não implementado:
  // " and the text.
  static std::string TipoCobrancaTEF(TEnumTipoCobrancaTEF pEnum);
  static std::string TipoCobrancaTEFToStr(TEnumTipoCobrancaTEF pEnum);
  static TEnumTipoCobrancaTEF TipoCobrancaTEFFromStr(const std::string& pValor);

  // TEnumSituacaoItemTEF: a text that is no code raises "Situação do item de TEF inválida: " and
  // the text.
  static std::string SituacaoItemTEF(TEnumSituacaoItemTEF pEnum);
  static std::string SituacaoItemTEFToStr(TEnumSituacaoItemTEF pEnum);
  static TEnumSituacaoItemTEF SituacaoItemTEFFromStr(const std::string& pValor);

  // TEnumRetornoTEFWS: only the code, named after the whole type; a value outside the type raises
  // "Opção de enumerador não implementada".
  static std::string TEnumRetornoTEFWSToStr(TEnumRetornoTEFWS pEnum);

  // TEnumCaixaOrigem: a text that is no code raises "Valor de enumerador".
  static std::string CaixaOrigem(TEnumCaixaOrigem pEnum);
  static std::string CaixaOrigemToStr(TEnumCaixaOrigem pEnum);
  static TEnumCaixaOrigem CaixaOrigemFromStr(const std::string& pValor);

  // TEnumUsoCaixa: the integer is the ordinal minus one; ucNaoInformado has neither description nor
  // integer (both raise "Opção de enumerador não implementada") and no integer reads as it: an
  // integer other than 0 to 2 raises "Valor de enumerador".
  static std::string UsoCaixa(TEnumUsoCaixa pEnum);
  static Integer UsoCaixaToInt(TEnumUsoCaixa pEnum);
  static TEnumUsoCaixa UsoCaixaFromInt(Integer pValor);

  // TEnumFlagFinanceiro: every text other than "R", "A" and "I" reads as ttfSimples.
  static std::string FlagFinanceiro(TEnumFlagFinanceiro pEnum);
  static std::string FlagFinanceiroToStr(TEnumFlagFinanceiro pEnum);
  static TEnumFlagFinanceiro FlagFinanceiroFromStr(const std::string& pValor);

  // TEnumTipoTransacao: the integer is the transaction number; any other integer raises "Tipo de
  // transação não implementado" (no number in the message).
  static std::string TipoTransacao(TEnumTipoTransacao pEnum);
  static Integer TipoTransacaoToInt(TEnumTipoTransacao pEnum);
  static TEnumTipoTransacao TipoTransacaoFromInt(Integer pValor);

  // TEnumContaCorrenteStatus: a text that is no code raises "Valor de enumerador".
  static std::string ContaCorrenteStatus(TEnumContaCorrenteStatus pEnum);
  static std::string ContaCorrenteStatusToStr(TEnumContaCorrenteStatus pEnum);
  static TEnumContaCorrenteStatus ContaCorrenteStatusFromStr(const std::string& pValor);

  // TEnumContaCorrenteTipoLanc: there is no code "Y"; every text that is no code, the empty text
  // included, reads as tlNulo.
  static std::string ContaCorrenteTipoLanc(TEnumContaCorrenteTipoLanc pEnum);
  static std::string ContaCorrenteTipoLancToStr(TEnumContaCorrenteTipoLanc pEnum);
  static TEnumContaCorrenteTipoLanc ContaCorrenteTipoLancFromStr(const std::string& pValor);

  // TEnumTipoPortador: a text that is no code raises "Valor de enumerador".
  static std::string TipoPortador(TEnumTipoPortador pEnum);
  static std::string TipoPortadorToStr(TEnumTipoPortador pEnum);
  static TEnumTipoPortador TipoPortadorFromStr(const std::string& pValor);

  // TEnumOrigemLancamento: every text other than "B", "C" and "I" reads as olNulo.
  static std::string OrigemLancamento(TEnumOrigemLancamento pEnum);
  static std::string OrigemLancamentoToStr(TEnumOrigemLancamento pEnum);
  static TEnumOrigemLancamento OrigemLancamentoFromStr(const std::string& pValor);

  // TEnumSituacaoLancamento: only read, from "C" and "N"; any other text raises "Enumerador
  // inválido".
  static TEnumSituacaoLancamento SituacaoLancamento(const std::string& pValor);

  // TEnumTipoLancamento: only read, from "A" and "I"; any other text raises "Enumerador inválido".
  static TEnumTipoLancamento TipoLancamento(const std::string& pValor);

  // TEnumSituacaoRecebimento: a text that is no code raises "Situacao de recebimento desconhecida."
  // (without the text).
  static std::string SituacaoRecebimento(TEnumSituacaoRecebimento pEnum);
  static std::string SituacaoRecebimentoToStr(TEnumSituacaoRecebimento pEnum);
  static TEnumSituacaoRecebimento SituacaoRecebimentoFromStr(const std::string& pValor);

  // TEnumStatusRecebimentoTerceiro: a text that is no code raises "Valor de enumerador"; the
  // description and code of a value outside the type raise "Opção de enumerador não implementada".
  static std::string StatusRecebimentoTerceiro(TEnumStatusRecebimentoTerceiro pEnum);
  static std::string StatusRecebimentoTerceiroToStr(TEnumStatusRecebimentoTerceiro pEnum);
  static TEnumStatusRecebimentoTerceiro StatusRecebimentoTerceiroFromStr(const std::string& pValor);
};

}  // namespace marvex
