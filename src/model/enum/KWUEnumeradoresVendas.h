#pragma once
// The enumerations of the sales side of the retail system: sales documents
// and quotations with their items, credit, picking, delivery and delivery
// manifests, stock posting, sale kinds, commissions and bonuses, tinting and
// formulas, additional services, pending issues, tasks, campaigns with their
// coupons, and loyalty reservations.

#include <cstdint>
#include <string>

#include "model/enum/KWUEnumeradoresComum.h"
#include "model/enum/KWUEnumeradoresPagamento.h"
#include "platform/Types.h"

namespace marvex {

// The kind of sales document: DAV (documento auxiliar de venda), DAV service order or pre-sale.
enum class TEnumTipoPedido : uint8_t {
  tpDAV,
  tpDAVOS,
  tpPrevenda,
  tpDAVNulo,
};

// The state of a quotation.
enum class TEnumSituacaoOrc : uint8_t {
  TEnumSituacaoOrc_EmAberto,
  TEnumSituacaoOrc_Vendido,
  TEnumSituacaoOrc_Concluido,
  TEnumSituacaoOrc_Cancelado,
};

// The customer's approval of a quotation.
enum class TEnumAprovacaoOrcPeloCliente : uint8_t {
  TEnumAprovacaoOrcPeloCliente_EmAberto,
  TEnumAprovacaoOrcPeloCliente_Reprovado,
  TEnumAprovacaoOrcPeloCliente_Aprovado,
};

// The state of a quotation item. Its functions are named with "Orcamento" instead of the stem:
// `SituacaoItemOrcamento`, `SituacaoItemOrcamentoToStr` and `SituacaoItemOrcamentoFromStr`.
enum class TEnumSituacaoItemOrc : uint8_t {
  soCancelado,
  soConcluido,
  soEmAberto,
  soEmAndamento,
  soVendido,
  soReservado,
};

// Whether an item of a sale stands or was cancelled.
enum class TEnumSituacaoItem : uint8_t {
  tfNormal,
  tfCancelado,
};

// Whether a quotation item is promotional with respect to the payment plan.
enum class TEnumPromocaoItemOrc : uint8_t {
  poNaoPromocional,
  poPromocional,
  poQualquer,
  poNulo,
};

// Where a quotation item is assembled.
enum class TEnumMontagemItemOrc : uint8_t {
  moInterna,
  moEntrega,
  moNenhuma,
};

// The technical kind of a quotation item.
enum class TEnumTipoTecnicoItemOrc : uint8_t {
  ttCompra,
  ttFrete,
  ttNulo,
};

// The detail kind of a quotation item.
enum class TEnumTipoDetalheItemOrc : uint8_t {
  tdKit,
  tdTinta,
  tdNulo,
};

// How a quotation item is paid.
enum class TEnumTipoPagamentoItemOrc : uint8_t {
  tpContrato,
  tpFaturamento,
  tpNulo,
};

// The payment kind of a quotation.
enum class TEnumOrcamentoTipoPagamento : uint8_t {
  TEnumOrcamentoTipoPagamento_NaoDefinido,
  TEnumOrcamentoTipoPagamento_Boleto,
  TEnumOrcamentoTipoPagamento_ContaCorrente,
  TEnumOrcamentoTipoPagamento_ParcelaEmAberto,
};

// The means by which a quotation or order is paid (banks, card brands, payment services); 24
// values.
enum class TEnumRecebimentoOrc : uint8_t {
  TEnumRecebimentoOrc_NaoDefinido,
  TEnumRecebimentoOrc_BancoBrasil,
  TEnumRecebimentoOrc_Bradesco,
  TEnumRecebimentoOrc_Banrisul,
  TEnumRecebimentoOrc_HSBC,
  TEnumRecebimentoOrc_Itau,
  TEnumRecebimentoOrc_PagamentoDigital,
  TEnumRecebimentoOrc_Amex,
  TEnumRecebimentoOrc_Boleto,
  TEnumRecebimentoOrc_PagSeguroCartao,
  TEnumRecebimentoOrc_Dinners,
  TEnumRecebimentoOrc_Elo,
  TEnumRecebimentoOrc_HiperCard,
  TEnumRecebimentoOrc_MasterCard,
  TEnumRecebimentoOrc_Outros,
  TEnumRecebimentoOrc_PagSeguroBoleto,
  TEnumRecebimentoOrc_PagSeguro,
  TEnumRecebimentoOrc_Aura,
  TEnumRecebimentoOrc_Visa,
  TEnumRecebimentoOrc_BoletoAPrazo,
  TEnumRecebimentoOrc_Orcamento,
  TEnumRecebimentoOrc_Wix,
  TEnumRecebimentoOrc_PayPal,
  TEnumRecebimentoOrc_ContaCorrente,
};

// The kind of change recorded in the log of a sales document.
enum class TEnumTipoLogDAV : uint8_t {
  tlDAVInclusao,
  tlDAVAlteracao,
  tlDAVExclusao,
};

// The state of a credit approval.
enum class TEnumSituacaoAprovacaoCredito : uint8_t {
  TEnumAprovacaoCredito_EmAprovacao,
  TEnumAprovacaoCredito_Reprovado,
  TEnumAprovacaoCredito_Aprovado,
};

// The outcome of a customer's credit analysis.
enum class TEnumSituacaoAnaliseCredito : uint8_t {
  TEnumSituacaoAnaliseCreditoAberto,
  TEnumSituacaoAnaliseCreditoAprovadoLimite,
  TEnumSituacaoAnaliseCreditoAprovadoVenda,
  TEnumSituacaoAnaliseCreditoReprovado,
};

// The picking (separação) state of an item.
enum class TEnumSituacaoSeparacao : uint8_t {
  ssAberto,
  ssCancelado,
  ssDevolver,
  ssFalta,
  ssEncomendado,
  ssEntregue,
  ssNaoSeparar,
  ssSeparado,
};

// The picking state of a quotation.
enum class TEnumSituacaoSeparacaoOrc : uint8_t {
  ssoAberto,
  ssoProcessado,
  ssNulo,
};

// How the goods of a sale reach the customer.
enum class TEnumTipoEntrega : uint8_t {
  tfClienteLeva,
  tfDepositoEntrega,
  tfLojaEntrega,
  tfRetiraNoDeposito,
  tfEmOutraLoja,
  tfEntregaFutura,
  tfApenasOrcamento,
  tfVendaSobEncomenda,
};

// How the goods of one quotation item reach the customer; same values, texts and codes as
// `TEnumTipoEntrega`.
enum class TEnumTipoEntregaItemOrc : uint8_t {
  teClienteLeva,
  teDepositoEntrega,
  teLojaEntrega,
  teRetiraDeposito,
  teEmOutraLoja,
  teEntregaFutura,
  teApenasOrcamento,
  teVendaSobEncomenda,
};

// The state of a future delivery.
enum class TEnumEntregaFutura : uint8_t {
  efAberto,
  efEncomenda,
  efprocessado,
  efNulo,
};

// The period of the day for a delivery.
enum class TEnumPeriodoEntrega : uint8_t {
  peManha,
  peTarde,
  peNoite,
  peNulo,
};

// The state of a delivery manifest (romaneio).
enum class TEnumSituacaoRomaneio : uint8_t {
  srAberto,
  srCancelado,
  srEntregue,
  srFechado,
};

// How a movement posts to stock: write-off, confirmation of a reservation, nothing, or
// reservation.
enum class TEnumLancaEstoque : uint8_t {
  leBaixa,
  leConfirmaReserva,
  leNao,
  leReserva,
};

// Whether an operation counts as a sale, a return or both; the codes are signs.
enum class TEnumTipoVenda : uint8_t {
  tvAmbas,
  tvDevolucao,
  tvVenda,
  tvNulo,
};

// Retail or wholesale trade.
enum class TEnumTipoComercio : uint8_t {
  TEnumTipoComercio_Varejo,
  TEnumTipoComercio_Atacado,
};

// The base and the moment on which a sales commission is computed (net or gross at sale,
// receivable at due date, received at receipt, cheque clearing date, markup).
enum class TEnumComissaoSobre : uint8_t {
  tfLiquidoAoVender,
  tfBrutoAoVender,
  tfAReceberNoVencimento,
  tfRecebidoNoRecebimento,
  tfAReceberNoRecebimento,
  tfRecebidoDataCompensacaoCheque,
  tfAReceberDataCompensacaoCheque,
  tfSobreMarkup,
  tfMarkupNoMomentoDaVenda,
};

// The reason for which a bonus was granted.
enum class TEnumTipoBonus : uint8_t {
  tbBonusCliente,
  tbBonusIndicador,
  tbBonusVendedor,
  tbBonusVendas,
  tbBonusOutros,
};

// The paint-tinting system.
enum class TEnumTintometrico : uint8_t {
  TEnumTintometrico_Nenhum,
  TEnumTintometrico_SelfColor,
  TEnumTintometrico_ShotColor,
};

// What a formula is used for.
enum class TEnumFormulaUso : uint8_t {
  TEnumFormulaUsoDiversas,
  TEnumFormulaUsoServicoAdicionalImpressao,
  TEnumFormulaUsoServicoAdicionalNumero,
  TEnumFormulaUsoContaCorrenteImpressao,
  TEnumFormulaUsoServicoAdicionalCancelamento,
};

// The state of an additional service sold with a sale (insurance, extended warranty and the
// like).
enum class TEnumSituacaoServicoAdicional : uint8_t {
  saAberto,
  saCancelado,
  saDevolvido,
  saVendido,
};

// How a pending issue (pendência) was solved.
enum class TEnumSolucaoPendencia : uint8_t {
  spCancelamentoTransacao,
  spFechamentoCaixa,
  spRecebimentoPendencia,
  spEstornoRecebimento,
  spDesfazResolucao,
  spDesfazEstorno,
  spNaoDefinida,
};

// How a task is charged.
enum class TEnumCobrancaDeTarefa : uint8_t {
  TEnumCobrancaDeTarefa_ADefinir,
  TEnumCobrancaDeTarefa_AFaturar,
  TEnumCobrancaDeTarefa_Contrato,
  TEnumCobrancaDeTarefa_Cortesia,
  TEnumCobrancaDeTarefa_Faturado,
  TEnumCobrancaDeTarefa_Revenda,
};

// The area a task type belongs to.
enum class TEnumClassificacaoDeTipoDeTarefa : uint8_t {
  TEnumClassificacaoDeTipoDeTarefa_Ambos,
  TEnumClassificacaoDeTipoDeTarefa_Suporte,
  TEnumClassificacaoDeTipoDeTarefa_Workflow,
};

// The sales channel on which a campaign applies.
enum class TEnumCanalDeAplicacaoCampanha : uint8_t {
  TEnumCanalDeAplicacaoCampanha_Todos,
  TEnumCanalDeAplicacaoCampanha_Loja,
  TEnumCanalDeAplicacaoCampanha_Omnichannel,
};

// What happens when a campaign meets an existing commercial agreement.
enum class TEnumRegraAcordoComercialCampanha : uint8_t {
  TEnumRegraAcordoComercialCampanha_MantemAcordo,
  TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco,
};

// How a campaign is applied.
enum class TEnumTipoAplicacaoCampanha : uint8_t {
  TEnumTipoAplicacaoCampanha_Livre,
  TEnumTipoAplicacaoCampanha_PorCupom,
};

// What a campaign trigger grants: a benefit in the current operation or a coupon for later use.
enum class TEnumTipoDeGatilhoCampanha : uint8_t {
  TEnumTipoDeGatilhoCampanha_OpAtual,
  TEnumTipoDeGatilhoCampanha_OpFutura,
};

// Whether one or all of a trigger's product rules must be met.
enum class TEnumTipoObrigatoriedadeGatilhoCampanha : uint8_t {
  TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm,
  TEnumTipoObrigatoriedadeGatilhoCampanha_Todas,
};

// The kind of discount a campaign applies.
enum class TEnumTipoDescontoAplicadoCampanha : uint8_t {
  TEnumTipoDescontoAplicadoCampanha_PrecoFixo,
  TEnumTipoDescontoAplicadoCampanha_Percentual,
  TEnumTipoDescontoAplicadoCampanha_Valor,
};

// The kind of code printed on a discount coupon.
enum class TEnumTipoCodigoImpressoCupomDeDesconto : uint8_t {
  TEnumTipoCodigoImpressoCupomDeDesconto_Barras,
  TEnumTipoCodigoImpressoCupomDeDesconto_QRCode,
};

// The state of a reservation of a customer's loyalty balance; the descriptions are the messages
// shown for each state.
enum class TEnumStatusReservaFidelidade : uint8_t {
  rfCancelamentoEmAndamento,
  rfCancelamentoRealizado,
  rfConfirmacaoEmAndamento,
  rfConfirmacaoRealizado,
  rfDevolucaoEmAndamento,
  rfDevolucaoRealizado,
  rfReservaEmAndamento,
  rfReservaRealizada,
};

// Their conversions; TEnum inherits them (see KWUEnumeradores.h).
class TEnumConversoesVendas {
 public:
  TEnumConversoesVendas() = delete;

  // TEnumTipoPedido: every text other than "O", "S" and "P" reads as tpDAVNulo. The document
  // names of the fiscal point-of-sale records: TipoPedidoPAFECF with accents,
  // TipoPedidoImpressaoPAFECF without accents and shortened for printing.
  static std::string TipoPedido(TEnumTipoPedido pEnum);
  static std::string TipoPedidoToStr(TEnumTipoPedido pEnum);
  static TEnumTipoPedido TipoPedidoFromStr(const std::string& pValor);
  static std::string TipoPedidoPAFECF(TEnumTipoPedido pEnum);
  static std::string TipoPedidoImpressaoPAFECF(TEnumTipoPedido pEnum);

  // TEnumSituacaoOrc: a text that is no code raises "Valor de enumerador"; the code of a value
  // outside the type raises "Opção de enumerador não implementada".
  static std::string SituacaoOrc(TEnumSituacaoOrc pEnum);
  static std::string SituacaoOrcToStr(TEnumSituacaoOrc pEnum);
  static TEnumSituacaoOrc SituacaoOrcFromStr(const std::string& pValor);

  // TEnumAprovacaoOrcPeloCliente: the empty text reads as Aprovado, like "1"; any other text
  // that is no code raises "Valor de enumerador". The description and code of a value outside
  // the type raise "Opção de enumerador não implementada".
  static std::string AprovacaoOrcPeloCliente(TEnumAprovacaoOrcPeloCliente pEnum);
  static std::string AprovacaoOrcPeloClienteToStr(TEnumAprovacaoOrcPeloCliente pEnum);
  static TEnumAprovacaoOrcPeloCliente AprovacaoOrcPeloClienteFromStr(const std::string& pValor);

  // TEnumSituacaoItemOrc: the functions are named after "SituacaoItemOrcamento"; every text
  // other than the six codes reads as soEmAberto.
  static std::string SituacaoItemOrcamento(TEnumSituacaoItemOrc pEnum);
  static std::string SituacaoItemOrcamentoToStr(TEnumSituacaoItemOrc pEnum);
  static TEnumSituacaoItemOrc SituacaoItemOrcamentoFromStr(const std::string& pValor);

  // TEnumSituacaoItem: only "N" is read; every other text, "C" and the empty text included, is
  // tfCancelado.
  static std::string SituacaoItem(TEnumSituacaoItem pEnum);
  static std::string SituacaoItemToStr(TEnumSituacaoItem pEnum);
  static TEnumSituacaoItem SituacaoItemFromStr(const std::string& pValor);

  // TEnumPromocaoItemOrc: every text other than "N", "E" and "Q" reads as poNulo.
  static std::string PromocaoItemOrc(TEnumPromocaoItemOrc pEnum);
  static std::string PromocaoItemOrcToStr(TEnumPromocaoItemOrc pEnum);
  static TEnumPromocaoItemOrc PromocaoItemOrcFromStr(const std::string& pValor);

  // TEnumMontagemItemOrc: only "I" and "T" are read; every other text, "F" included, is
  // moNenhuma.
  static std::string MontagemItemOrc(TEnumMontagemItemOrc pEnum);
  static std::string MontagemItemOrcToStr(TEnumMontagemItemOrc pEnum);
  static TEnumMontagemItemOrc MontagemItemOrcFromStr(const std::string& pValor);

  // TEnumTipoTecnicoItemOrc: every text other than "F" and "T" reads as ttNulo.
  static std::string TipoTecnicoItemOrc(TEnumTipoTecnicoItemOrc pEnum);
  static std::string TipoTecnicoItemOrcToStr(TEnumTipoTecnicoItemOrc pEnum);
  static TEnumTipoTecnicoItemOrc TipoTecnicoItemOrcFromStr(const std::string& pValor);

  // TEnumTipoDetalheItemOrc: every text other than "K" and "T" reads as tdNulo.
  static std::string TipoDetalheItemOrc(TEnumTipoDetalheItemOrc pEnum);
  static std::string TipoDetalheItemOrcToStr(TEnumTipoDetalheItemOrc pEnum);
  static TEnumTipoDetalheItemOrc TipoDetalheItemOrcFromStr(const std::string& pValor);

  // TEnumTipoPagamentoItemOrc: every text other than "C" and "F" reads as tpNulo.
  static std::string TipoPagamentoItemOrc(TEnumTipoPagamentoItemOrc pEnum);
  static std::string TipoPagamentoItemOrcToStr(TEnumTipoPagamentoItemOrc pEnum);
  static TEnumTipoPagamentoItemOrc TipoPagamentoItemOrcFromStr(const std::string& pValor);

  // TEnumOrcamentoTipoPagamento: the roles are reversed: OrcamentoTipoPagamento gives the
  // one-letter code and OrcamentoTipoPagamentoToStr the readable name. The reader takes the
  // letters "B", "C" and "P"; every other text, "N" included, is NaoDefinido.
  static std::string OrcamentoTipoPagamento(TEnumOrcamentoTipoPagamento pEnum);
  static std::string OrcamentoTipoPagamentoToStr(TEnumOrcamentoTipoPagamento pEnum);
  static TEnumOrcamentoTipoPagamento OrcamentoTipoPagamentoFromStr(const std::string& pValor);

  // TEnumRecebimentoOrc: the 21 non-empty codes are read; every other text, the empty text
  // included, is NaoDefinido, so no text reads as Orcamento or ContaCorrente.
  // RecebimentoFromSkyhub reads a payment name received through the Skyhub integration: the
  // first of its words found in the text with a-z in upper case decides, else NaoDefinido.
  // RecebimentoOrcToBandeira gives the card brand of a means that is a card brand (Amex,
  // Dinners, Elo, HiperCard, MasterCard, Aura, Visa); every other means, and a value outside
  // the type, gives bcVazio.
  static std::string RecebimentoOrc(TEnumRecebimentoOrc pEnum);
  static std::string RecebimentoOrcToStr(TEnumRecebimentoOrc pEnum);
  static TEnumRecebimentoOrc RecebimentoOrcFromStr(const std::string& pValor);
  static TEnumBandeiraCartao RecebimentoOrcToBandeira(TEnumRecebimentoOrc pEnum);
  static TEnumRecebimentoOrc RecebimentoFromSkyhub(const std::string& pValor);

  // TEnumTipoLogDAV: the roles are reversed: TipoLogDAV gives the one-letter code and
  // TipoLogDAVToStr the readable text. The reader takes the letters "I", "A" and "E"; every
  // other text raises "Valor de enumerador".
  static std::string TipoLogDAV(TEnumTipoLogDAV pEnum);
  static std::string TipoLogDAVToStr(TEnumTipoLogDAV pEnum);
  static TEnumTipoLogDAV TipoLogDAVFromStr(const std::string& pValor);

  // TEnumSituacaoAprovacaoCredito: the empty text reads as EmAprovacao, like "E"; any other
  // text that is no code raises "Valor de enumerador". The description and code of a value
  // outside the type raise "Opção de enumerador não implementada".
  static std::string SituacaoAprovacaoCredito(TEnumSituacaoAprovacaoCredito pEnum);
  static std::string SituacaoAprovacaoCreditoToStr(TEnumSituacaoAprovacaoCredito pEnum);
  static TEnumSituacaoAprovacaoCredito SituacaoAprovacaoCreditoFromStr(const std::string& pValor);

  // TEnumSituacaoAnaliseCredito: a text that is no code raises "Valor de enumerador".
  static std::string SituacaoAnaliseCredito(TEnumSituacaoAnaliseCredito pEnum);
  static std::string SituacaoAnaliseCreditoToStr(TEnumSituacaoAnaliseCredito pEnum);
  static TEnumSituacaoAnaliseCredito SituacaoAnaliseCreditoFromStr(const std::string& pValor);

  // TEnumSituacaoSeparacao: every text other than the eight codes reads as ssAberto.
  static std::string SituacaoSeparacao(TEnumSituacaoSeparacao pEnum);
  static std::string SituacaoSeparacaoToStr(TEnumSituacaoSeparacao pEnum);
  static TEnumSituacaoSeparacao SituacaoSeparacaoFromStr(const std::string& pValor);

  // TEnumSituacaoSeparacaoOrc: every text other than "A" and "P" reads as ssNulo.
  static std::string SituacaoSeparacaoOrc(TEnumSituacaoSeparacaoOrc pEnum);
  static std::string SituacaoSeparacaoOrcToStr(TEnumSituacaoSeparacaoOrc pEnum);
  static TEnumSituacaoSeparacaoOrc SituacaoSeparacaoOrcFromStr(const std::string& pValor);

  // TEnumTipoEntrega: every text other than "0" to "7" reads as tfClienteLeva.
  static std::string TipoEntrega(TEnumTipoEntrega pEnum);
  static std::string TipoEntregaToStr(TEnumTipoEntrega pEnum);
  static TEnumTipoEntrega TipoEntregaFromStr(const std::string& pValor);

  // TEnumTipoEntregaItemOrc: every text other than "0" to "7" reads as teClienteLeva.
  // TipoEntregaItemOrcFromTipoEntrega gives the item's value of the same ordinal.
  static std::string TipoEntregaItemOrc(TEnumTipoEntregaItemOrc pEnum);
  static std::string TipoEntregaItemOrcToStr(TEnumTipoEntregaItemOrc pEnum);
  static TEnumTipoEntregaItemOrc TipoEntregaItemOrcFromStr(const std::string& pValor);
  static TEnumTipoEntregaItemOrc TipoEntregaItemOrcFromTipoEntrega(TEnumTipoEntrega pEnum);

  // TEnumEntregaFutura: every text other than "A", "E" and "P" reads as efNulo.
  static std::string EntregaFutura(TEnumEntregaFutura pEnum);
  static std::string EntregaFuturaToStr(TEnumEntregaFutura pEnum);
  static TEnumEntregaFutura EntregaFuturaFromStr(const std::string& pValor);

  // TEnumPeriodoEntrega: every text other than "M", "T" and "N" reads as peNulo.
  static std::string PeriodoEntrega(TEnumPeriodoEntrega pEnum);
  static std::string PeriodoEntregaToStr(TEnumPeriodoEntrega pEnum);
  static TEnumPeriodoEntrega PeriodoEntregaFromStr(const std::string& pValor);

  // TEnumSituacaoRomaneio: a text that is no code raises "Valor de enumerador".
  static std::string SituacaoRomaneio(TEnumSituacaoRomaneio pEnum);
  static std::string SituacaoRomaneioToStr(TEnumSituacaoRomaneio pEnum);
  static TEnumSituacaoRomaneio SituacaoRomaneioFromStr(const std::string& pValor);

  // TEnumLancaEstoque: codes only; a text other than "S", "C", "N" and "R" raises "Valor de
  // enumerador".
  static std::string LancaEstoqueToStr(TEnumLancaEstoque pTipo);
  static TEnumLancaEstoque LancaEstoqueFromStr(const std::string& pTipo);

  // TEnumTipoVenda: the codes are signs; every text other than "A", "-" and "+" reads as
  // tvNulo.
  static std::string TipoVenda(TEnumTipoVenda pEnum);
  static std::string TipoVendaToStr(TEnumTipoVenda pEnum);
  static TEnumTipoVenda TipoVendaFromStr(const std::string& pValor);

  // TEnumTipoComercio: only "A" is read; every other text is Varejo.
  static std::string TipoComercio(TEnumTipoComercio pEnum);
  static std::string TipoComercioToStr(TEnumTipoComercio pEnum);
  static TEnumTipoComercio TipoComercioFromStr(const std::string& pValor);

  // TEnumComissaoSobre: integers only (note the names: one s, lower-case f); the integer is the
  // ordinal, and any other integer raises "Valor de enumerador".
  static Integer ComisaoSobreToInt(TEnumComissaoSobre pEnum);
  static TEnumComissaoSobre ComisaoSobrefromInt(Integer pValor);

  // TEnumTipoBonus: only "C", "I", "V" and "X" are read; every other text, "O" included, is
  // tbBonusOutros.
  static std::string TipoBonus(TEnumTipoBonus pEnum);
  static std::string TipoBonusToStr(TEnumTipoBonus pEnum);
  static TEnumTipoBonus TipoBonusFromStr(const std::string& pValor);

  // TEnumTintometrico: Nenhum has neither description nor integer: both raise "Opção de
  // enumerador não implementada". The integer is the ordinal minus one; only 0 and 1 are read,
  // any other integer raises "Valor de enumerador".
  static std::string Tintometrico(TEnumTintometrico pEnum);
  static Integer TintometricoToInt(TEnumTintometrico pEnum);
  static TEnumTintometrico TintometricoFromInt(Integer pValor);

  // TEnumFormulaUso: the integer is the ordinal plus one; any other integer raises "Valor de
  // enumerador".
  static std::string FormulaUso(TEnumFormulaUso pEnum);
  static Integer FormulaUsoToInt(TEnumFormulaUso pEnum);
  static TEnumFormulaUso FormulaUsoFromInt(Integer pValor);

  // TEnumSituacaoServicoAdicional: every text other than the four codes reads as saAberto.
  static std::string SituacaoServicoAdicional(TEnumSituacaoServicoAdicional pEnum);
  static std::string SituacaoServicoAdicionalToStr(TEnumSituacaoServicoAdicional pEnum);
  static TEnumSituacaoServicoAdicional SituacaoServicoAdicionalFromStr(const std::string& pValor);

  // TEnumSolucaoPendencia: only the six letters are read; every other text, the empty text
  // included, raises "Valor de enumerador". The description and code of a value outside the
  // type raise "Opção de enumerador não implementada".
  static std::string SolucaoPendencia(TEnumSolucaoPendencia pEnum);
  static std::string SolucaoPendenciaToStr(TEnumSolucaoPendencia pEnum);
  static TEnumSolucaoPendencia SolucaoPendenciaFromStr(const std::string& pValor);

  // TEnumCobrancaDeTarefa: a text that is no code raises "Valor de enumerador"; the description
  // and code of a value outside the type raise "Opção de enumerador não implementada".
  static std::string CobrancaDeTarefa(TEnumCobrancaDeTarefa pEnum);
  static std::string CobrancaDeTarefaToStr(TEnumCobrancaDeTarefa pEnum);
  static TEnumCobrancaDeTarefa CobrancaDeTarefaFromStr(const std::string& pValor);

  // TEnumClassificacaoDeTipoDeTarefa: a text that is no code raises "Valor de enumerador"; the
  // description and code of a value outside the type raise "Opção de enumerador não
  // implementada".
  static std::string ClassificacaoDeTipoDeTarefa(TEnumClassificacaoDeTipoDeTarefa pEnum);
  static std::string ClassificacaoDeTipoDeTarefaToStr(TEnumClassificacaoDeTipoDeTarefa pEnum);
  static TEnumClassificacaoDeTipoDeTarefa ClassificacaoDeTipoDeTarefaFromStr(
      const std::string& pValor);

  // TEnumCanalDeAplicacaoCampanha: only "L" and "O" are read; every other text, "T" included,
  // is Todos.
  static std::string CanalDeAplicacaoCampanha(TEnumCanalDeAplicacaoCampanha pEnum);
  static std::string CanalDeAplicacaoCampanhaToStr(TEnumCanalDeAplicacaoCampanha pEnum);
  static TEnumCanalDeAplicacaoCampanha CanalDeAplicacaoCampanhaFromStr(const std::string& pValor);

  // TEnumRegraAcordoComercialCampanha: only "M" is read; every other text is AplicaMelhorPreco.
  static std::string RegraAcordoComercialCampanha(TEnumRegraAcordoComercialCampanha pEnum);
  static std::string RegraAcordoComercialCampanhaToStr(TEnumRegraAcordoComercialCampanha pEnum);
  static TEnumRegraAcordoComercialCampanha RegraAcordoComercialCampanhaFromStr(
      const std::string& pValor);

  // TEnumTipoAplicacaoCampanha: only "P" is read; every other text is Livre.
  static std::string TipoAplicacaoCampanha(TEnumTipoAplicacaoCampanha pEnum);
  static std::string TipoAplicacaoCampanhaToStr(TEnumTipoAplicacaoCampanha pEnum);
  static TEnumTipoAplicacaoCampanha TipoAplicacaoCampanhaFromStr(const std::string& pValor);

  // TEnumTipoDeGatilhoCampanha: only "F" is read; every other text is OpAtual.
  static std::string TipoDeGatilhoCampanha(TEnumTipoDeGatilhoCampanha pEnum);
  static std::string TipoDeGatilhoCampanhaToStr(TEnumTipoDeGatilhoCampanha pEnum);
  static TEnumTipoDeGatilhoCampanha TipoDeGatilhoCampanhaFromStr(const std::string& pValor);

  // TEnumTipoObrigatoriedadeGatilhoCampanha: only "T" is read; every other text is ApenasUm.
  static std::string TipoObrigatoriedadeGatilhoCampanha(
      TEnumTipoObrigatoriedadeGatilhoCampanha pEnum);
  static std::string TipoObrigatoriedadeGatilhoCampanhaToStr(
      TEnumTipoObrigatoriedadeGatilhoCampanha pEnum);
  static TEnumTipoObrigatoriedadeGatilhoCampanha TipoObrigatoriedadeGatilhoCampanhaFromStr(
      const std::string& pValor);

  // TEnumTipoDescontoAplicadoCampanha: only "P" and "V" are read; every other text, "F"
  // included, is PrecoFixo.
  static std::string TipoDescontoAplicadoCampanha(TEnumTipoDescontoAplicadoCampanha pEnum);
  static std::string TipoDescontoAplicadoCampanhaToStr(TEnumTipoDescontoAplicadoCampanha pEnum);
  static TEnumTipoDescontoAplicadoCampanha TipoDescontoAplicadoCampanhaFromStr(
      const std::string& pValor);

  // TEnumTipoCodigoImpressoCupomDeDesconto: only "B" is read; every other text is QRCode.
  static std::string TipoCodigoImpressoCupomDeDesconto(
      TEnumTipoCodigoImpressoCupomDeDesconto pEnum);
  static std::string TipoCodigoImpressoCupomDeDescontoToStr(
      TEnumTipoCodigoImpressoCupomDeDesconto pEnum);
  static TEnumTipoCodigoImpressoCupomDeDesconto TipoCodigoImpressoCupomDeDescontoFromStr(
      const std::string& pValor);

  // TEnumStatusReservaFidelidade: the descriptions are the messages shown for each state; a
  // text that is no code raises "Valor de enumerador"; the code of a value outside the type
  // raises "Opção de enumerador não implementada".
  static std::string StatusReservaFidelidade(TEnumStatusReservaFidelidade pEnum);
  static std::string StatusReservaFidelidadeToStr(TEnumStatusReservaFidelidade pEnum);
  static TEnumStatusReservaFidelidade StatusReservaFidelidadeFromStr(const std::string& pValor);
};

}  // namespace marvex
