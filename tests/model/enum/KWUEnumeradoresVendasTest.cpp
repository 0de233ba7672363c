// The sales, quotation and campaign enumerations: every value reads back from
// its own codes, the fall-backs of the readers that never raise, the types
// whose description and code swap roles, the messages, and the Skyhub
// payment-name reader.

#include <gtest/gtest.h>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomesVendasTabelas.h"

namespace marvex {
namespace {

using testing::C;
using testing::Caso;
using testing::Fora;
using testing::Levanta;
using testing::NomeDoValor;
using testing::TodoValorEnum;
using testing::ValorEnum;
using testing::ValoresEnum;

// ---------------------------------------------------------------------------
// Every value of every type

// The values whose own code does not read back, each for its type's reason.
const testing::SemIdaEVolta kSemIdaEVolta = {
    // Orcamento and ContaCorrente have the empty code, which reads as NaoDefinido.
    {"TEnumRecebimentoOrc", 20},
    {"TEnumRecebimentoOrc", 23},
    // spNaoDefinida has the empty code, and the empty text raises.
    {"TEnumSolucaoPendencia", 6},
};

// Builds the round-trip table. Each Acrescenta registers one type under its name, with the
// functions that turn a value into text or an integer and back. Brace lists without field names
// pass description, ToStr and FromStr in that order. Designated lists leave out what a type lacks:
// TEnumLancaEstoque has no description, and TEnumComissaoSobre has only integers.
ValoresEnum TodosOsValores() {
  // The table is built from kSemIdaEVolta, so the three values listed there, keyed by type name
  // and integer, are known before those types are registered.
  ValoresEnum v(kSemIdaEVolta);
  // TipoPedido carries two extra columns, its PAF-ECF name and its PAF-ECF print name. The cases
  // show TipoPedidoPAFECF gives the empty text for outside value 4. FromStr gives tpDAVNulo for an
  // unknown text such as "o", while "P" reads tpPrevenda.
  v.Acrescenta<TEnumTipoPedido>(
      "TEnumTipoPedido",
      {.descricao = TEnum::TipoPedido,
       .toStr = TEnum::TipoPedidoToStr,
       .fromStr = TEnum::TipoPedidoFromStr,
       .colunas = {testing::Col("TipoPedidoPAFECF", TEnum::TipoPedidoPAFECF),
                   testing::Col("TipoPedidoImpressaoPAFECF", TEnum::TipoPedidoImpressaoPAFECF)}});
  // SituacaoOrc is strict. FromStr raises ValorInvalido for "a" and for the empty text, and ToStr
  // raises NaoImplementada for outside value 4. The description of that same value is the empty
  // text, not a raise.
  v.Acrescenta<TEnumSituacaoOrc>(
      "TEnumSituacaoOrc", {TEnum::SituacaoOrc, TEnum::SituacaoOrcToStr, TEnum::SituacaoOrcFromStr});
  // AprovacaoOrcPeloCliente reads both "1" and the empty text as Aprovado, and "2" as Reprovado.
  // Any other text raises, even a single blank. Aprovado writes "1", so it still reads back. Both
  // writers raise NaoImplementada for outside value 3.
  v.Acrescenta<TEnumAprovacaoOrcPeloCliente>(
      "TEnumAprovacaoOrcPeloCliente",
      {TEnum::AprovacaoOrcPeloCliente, TEnum::AprovacaoOrcPeloClienteToStr,
       TEnum::AprovacaoOrcPeloClienteFromStr});
  // SituacaoItemOrc gives soEmAberto for an unknown text such as "x" rather than raising.
  // soVendido's description is "E - Faturado/Vendido".
  v.Acrescenta<TEnumSituacaoItemOrc>(
      "TEnumSituacaoItemOrc", {TEnum::SituacaoItemOrcamento, TEnum::SituacaoItemOrcamentoToStr,
                               TEnum::SituacaoItemOrcamentoFromStr});
  // SituacaoItem reads only uppercase "N" as tfNormal. Lowercase "n", "C" and the empty text all
  // give tfCancelado.
  v.Acrescenta<TEnumSituacaoItem>(
      "TEnumSituacaoItem",
      {TEnum::SituacaoItem, TEnum::SituacaoItemToStr, TEnum::SituacaoItemFromStr});
  // PromocaoItemOrc gives poNulo for the unknown text "q".
  v.Acrescenta<TEnumPromocaoItemOrc>(
      "TEnumPromocaoItemOrc",
      {TEnum::PromocaoItemOrc, TEnum::PromocaoItemOrcToStr, TEnum::PromocaoItemOrcFromStr});
  // MontagemItemOrc reads "T" as moEntrega and gives moNenhuma both for "F" and for the empty
  // text.
  v.Acrescenta<TEnumMontagemItemOrc>(
      "TEnumMontagemItemOrc",
      {TEnum::MontagemItemOrc, TEnum::MontagemItemOrcToStr, TEnum::MontagemItemOrcFromStr});
  // TipoTecnicoItemOrc gives ttNulo for "K" instead of raising.
  v.Acrescenta<TEnumTipoTecnicoItemOrc>("TEnumTipoTecnicoItemOrc",
                                        {TEnum::TipoTecnicoItemOrc, TEnum::TipoTecnicoItemOrcToStr,
                                         TEnum::TipoTecnicoItemOrcFromStr});
  // TipoDetalheItemOrc gives tdNulo for "F".
  v.Acrescenta<TEnumTipoDetalheItemOrc>("TEnumTipoDetalheItemOrc",
                                        {TEnum::TipoDetalheItemOrc, TEnum::TipoDetalheItemOrcToStr,
                                         TEnum::TipoDetalheItemOrcFromStr});
  // TipoPagamentoItemOrc gives tpNulo for "T".
  v.Acrescenta<TEnumTipoPagamentoItemOrc>(
      "TEnumTipoPagamentoItemOrc", {TEnum::TipoPagamentoItemOrc, TEnum::TipoPagamentoItemOrcToStr,
                                    TEnum::TipoPagamentoItemOrcFromStr});
  // Leitura "Description" makes the round trip read the description back. Here the description is
  // the letter ("B" for Boleto) and ToStr is the name ("Boleto"). FromStr reads "P" as
  // ParcelaEmAberto but gives NaoDefinido for the name "Boleto" and for "N".
  v.Acrescenta<TEnumOrcamentoTipoPagamento>("TEnumOrcamentoTipoPagamento",
                                            {.descricao = TEnum::OrcamentoTipoPagamento,
                                             .toStr = TEnum::OrcamentoTipoPagamentoToStr,
                                             .fromStr = TEnum::OrcamentoTipoPagamentoFromStr,
                                             .leitura = "Description"});
  // RecebimentoOrc adds a column with each value's card brand, shown as a TEnumBandeiraCartao;
  // outside value 24 has brand bcVazio. FromStr gives NaoDefinido for "Z", the empty text and
  // lowercase "v", while "9" reads PagamentoDigital. Orcamento's description and ContaCorrente's
  // ToStr are empty, which is why both are in kSemIdaEVolta.
  v.Acrescenta<TEnumRecebimentoOrc>(
      "TEnumRecebimentoOrc",
      {.descricao = TEnum::RecebimentoOrc,
       .toStr = TEnum::RecebimentoOrcToStr,
       .fromStr = TEnum::RecebimentoOrcFromStr,
       .colunas = {testing::ColValor("RecebimentoOrcToBandeira", "TEnumBandeiraCartao",
                                     TEnum::RecebimentoOrcToBandeira)}});
  // TipoLogDAV also reads through its description: tlDAVExclusao is "E" as description and "E -
  // Exclusao" as ToStr. FromStr takes only the uppercase letter. A ToStr text such as "I -
  // Inclusão" and lowercase "e" both raise ValorInvalido.
  v.Acrescenta<TEnumTipoLogDAV>("TEnumTipoLogDAV", {.descricao = TEnum::TipoLogDAV,
                                                    .toStr = TEnum::TipoLogDAVToStr,
                                                    .fromStr = TEnum::TipoLogDAVFromStr,
                                                    .leitura = "Description"});
  // SituacaoAprovacaoCredito reads the empty text as EmAprovacao and raises for lowercase "r".
  // Both writers raise NaoImplementada for outside value 3.
  v.Acrescenta<TEnumSituacaoAprovacaoCredito>(
      "TEnumSituacaoAprovacaoCredito",
      {TEnum::SituacaoAprovacaoCredito, TEnum::SituacaoAprovacaoCreditoToStr,
       TEnum::SituacaoAprovacaoCreditoFromStr});
  // SituacaoAnaliseCredito raises for "3" but reads "2" as AprovadoVenda. Its ToStr returns the
  // empty text for outside value 4 instead of raising.
  v.Acrescenta<TEnumSituacaoAnaliseCredito>(
      "TEnumSituacaoAnaliseCredito",
      {TEnum::SituacaoAnaliseCredito, TEnum::SituacaoAnaliseCreditoToStr,
       TEnum::SituacaoAnaliseCreditoFromStr});
  // SituacaoSeparacao gives ssAberto for lowercase "p", and "N" reads ssNaoSeparar.
  v.Acrescenta<TEnumSituacaoSeparacao>(
      "TEnumSituacaoSeparacao",
      {TEnum::SituacaoSeparacao, TEnum::SituacaoSeparacaoToStr, TEnum::SituacaoSeparacaoFromStr});
  // SituacaoSeparacaoOrc gives ssNulo for "C".
  v.Acrescenta<TEnumSituacaoSeparacaoOrc>(
      "TEnumSituacaoSeparacaoOrc", {TEnum::SituacaoSeparacaoOrc, TEnum::SituacaoSeparacaoOrcToStr,
                                    TEnum::SituacaoSeparacaoOrcFromStr});
  // TipoEntrega's extra column maps each value to the item-level TEnumTipoEntregaItemOrc, for
  // example tfVendaSobEncomenda to teVendaSobEncomenda. FromStr reads "7" as tfVendaSobEncomenda
  // and "8" as tfClienteLeva.
  v.Acrescenta<TEnumTipoEntrega>(
      "TEnumTipoEntrega",
      {.descricao = TEnum::TipoEntrega,
       .toStr = TEnum::TipoEntregaToStr,
       .fromStr = TEnum::TipoEntregaFromStr,
       .colunas = {testing::ColValor("TipoEntregaItemOrcFromTipoEntrega", "TEnumTipoEntregaItemOrc",
                                     TEnum::TipoEntregaItemOrcFromTipoEntrega)}});
  // TipoEntregaItemOrc reads the empty text as teClienteLeva.
  v.Acrescenta<TEnumTipoEntregaItemOrc>("TEnumTipoEntregaItemOrc",
                                        {TEnum::TipoEntregaItemOrc, TEnum::TipoEntregaItemOrcToStr,
                                         TEnum::TipoEntregaItemOrcFromStr});
  // EntregaFutura gives efNulo for lowercase "p".
  v.Acrescenta<TEnumEntregaFutura>(
      "TEnumEntregaFutura",
      {TEnum::EntregaFutura, TEnum::EntregaFuturaToStr, TEnum::EntregaFuturaFromStr});
  // PeriodoEntrega's description joins letter and word, "M - Manhã" for peManha; "N" reads
  // peNoite.
  v.Acrescenta<TEnumPeriodoEntrega>(
      "TEnumPeriodoEntrega",
      {TEnum::PeriodoEntrega, TEnum::PeriodoEntregaToStr, TEnum::PeriodoEntregaFromStr});
  // SituacaoRomaneio raises for the unknown text "N"; "F" reads srFechado.
  v.Acrescenta<TEnumSituacaoRomaneio>(
      "TEnumSituacaoRomaneio",
      {TEnum::SituacaoRomaneio, TEnum::SituacaoRomaneioToStr, TEnum::SituacaoRomaneioFromStr});
  // LancaEstoque has codes but no description. leBaixa writes "S" and "R" reads leReserva.
  // Lowercase "s" raises, so this reader is case-sensitive.
  v.Acrescenta<TEnumLancaEstoque>("TEnumLancaEstoque", {.toStr = TEnum::LancaEstoqueToStr,
                                                        .fromStr = TEnum::LancaEstoqueFromStr});
  // TipoVenda's codes include "-" for tvDevolucao, and lowercase "a" gives tvNulo.
  v.Acrescenta<TEnumTipoVenda>("TEnumTipoVenda",
                               {TEnum::TipoVenda, TEnum::TipoVendaToStr, TEnum::TipoVendaFromStr});
  // TipoComercio reads uppercase "A" as Atacado, while "V" and lowercase "a" give Varejo.
  v.Acrescenta<TEnumTipoComercio>(
      "TEnumTipoComercio",
      {TEnum::TipoComercio, TEnum::TipoComercioToStr, TEnum::TipoComercioFromStr});
  // ComissaoSobre round-trips through integers only: 8 reads tfMarkupNoMomentoDaVenda, while 9 and
  // -1 raise with the number quoted in the message.
  v.Acrescenta<TEnumComissaoSobre>("TEnumComissaoSobre", {.toInt = TEnum::ComisaoSobreToInt,
                                                          .fromInt = TEnum::ComisaoSobrefromInt});
  // TipoBonus reads "O" as tbBonusOutros and "X" as tbBonusVendas, whose description is "X - Bônus
  // referente à vendas".
  v.Acrescenta<TEnumTipoBonus>("TEnumTipoBonus",
                               {TEnum::TipoBonus, TEnum::TipoBonusToStr, TEnum::TipoBonusFromStr});
  // Tintometrico maps 0 to SelfColor and 1 to ShotColor, and raises for 2 and -1. Nenhum has
  // neither description nor integer: both writers raise NaoImplementada for it.
  v.Acrescenta<TEnumTintometrico>("TEnumTintometrico", {.descricao = TEnum::Tintometrico,
                                                        .toInt = TEnum::TintometricoToInt,
                                                        .fromInt = TEnum::TintometricoFromInt});
  // FormulaUso's integers start at 1: Diversas writes 1, 0 raises, and 5 reads
  // ServicoAdicionalCancelamento. ToInt writes -1 for the outside value Fora<FU>(5) rather than
  // raising.
  v.Acrescenta<TEnumFormulaUso>("TEnumFormulaUso", {.descricao = TEnum::FormulaUso,
                                                    .toInt = TEnum::FormulaUsoToInt,
                                                    .fromInt = TEnum::FormulaUsoFromInt});
  // SituacaoServicoAdicional gives saAberto for "E".
  v.Acrescenta<TEnumSituacaoServicoAdicional>(
      "TEnumSituacaoServicoAdicional",
      {TEnum::SituacaoServicoAdicional, TEnum::SituacaoServicoAdicionalToStr,
       TEnum::SituacaoServicoAdicionalFromStr});
  // SolucaoPendencia raises for the empty text even though spNaoDefinida's description is empty,
  // hence its round-trip exemption. "X" reads spDesfazEstorno, and both writers raise
  // NaoImplementada for outside value 7.
  v.Acrescenta<TEnumSolucaoPendencia>(
      "TEnumSolucaoPendencia",
      {TEnum::SolucaoPendencia, TEnum::SolucaoPendenciaToStr, TEnum::SolucaoPendenciaFromStr});
  // CobrancaDeTarefa raises for lowercase "d" and, in both writers, for outside value 6; "S" reads
  // Cortesia.
  v.Acrescenta<TEnumCobrancaDeTarefa>(
      "TEnumCobrancaDeTarefa",
      {TEnum::CobrancaDeTarefa, TEnum::CobrancaDeTarefaToStr, TEnum::CobrancaDeTarefaFromStr});
  // ClassificacaoDeTipoDeTarefa's Workflow value has the description "WorkFlow". Lowercase "w" and
  // outside value 3 raise.
  v.Acrescenta<TEnumClassificacaoDeTipoDeTarefa>(
      "TEnumClassificacaoDeTipoDeTarefa",
      {TEnum::ClassificacaoDeTipoDeTarefa, TEnum::ClassificacaoDeTipoDeTarefaToStr,
       TEnum::ClassificacaoDeTipoDeTarefaFromStr});
  v.Acrescenta<TEnumCanalDeAplicacaoCampanha>(
      "TEnumCanalDeAplicacaoCampanha",
      {TEnum::CanalDeAplicacaoCampanha, TEnum::CanalDeAplicacaoCampanhaToStr,
       TEnum::CanalDeAplicacaoCampanhaFromStr});
  // RegraAcordoComercialCampanha is case-sensitive: "M" reads MantemAcordo, while lowercase "m"
  // gives AplicaMelhorPreco.
  v.Acrescenta<TEnumRegraAcordoComercialCampanha>(
      "TEnumRegraAcordoComercialCampanha",
      {TEnum::RegraAcordoComercialCampanha, TEnum::RegraAcordoComercialCampanhaToStr,
       TEnum::RegraAcordoComercialCampanhaFromStr});
  // TipoAplicacaoCampanha gives Livre for the empty text.
  v.Acrescenta<TEnumTipoAplicacaoCampanha>(
      "TEnumTipoAplicacaoCampanha",
      {TEnum::TipoAplicacaoCampanha, TEnum::TipoAplicacaoCampanhaToStr,
       TEnum::TipoAplicacaoCampanhaFromStr});
  // TipoDeGatilhoCampanha gives OpAtual for lowercase "f".
  v.Acrescenta<TEnumTipoDeGatilhoCampanha>(
      "TEnumTipoDeGatilhoCampanha",
      {TEnum::TipoDeGatilhoCampanha, TEnum::TipoDeGatilhoCampanhaToStr,
       TEnum::TipoDeGatilhoCampanhaFromStr});
  // TipoObrigatoriedadeGatilhoCampanha gives ApenasUm both for "U" and for the unmatched "x".
  v.Acrescenta<TEnumTipoObrigatoriedadeGatilhoCampanha>(
      "TEnumTipoObrigatoriedadeGatilhoCampanha",
      {TEnum::TipoObrigatoriedadeGatilhoCampanha, TEnum::TipoObrigatoriedadeGatilhoCampanhaToStr,
       TEnum::TipoObrigatoriedadeGatilhoCampanhaFromStr});
  // TipoDescontoAplicadoCampanha gives PrecoFixo both for "F" and for lowercase "v".
  v.Acrescenta<TEnumTipoDescontoAplicadoCampanha>(
      "TEnumTipoDescontoAplicadoCampanha",
      {TEnum::TipoDescontoAplicadoCampanha, TEnum::TipoDescontoAplicadoCampanhaToStr,
       TEnum::TipoDescontoAplicadoCampanhaFromStr});
  // TipoCodigoImpressoCupomDeDesconto gives QRCode for lowercase "b".
  v.Acrescenta<TEnumTipoCodigoImpressoCupomDeDesconto>(
      "TEnumTipoCodigoImpressoCupomDeDesconto",
      {TEnum::TipoCodigoImpressoCupomDeDesconto, TEnum::TipoCodigoImpressoCupomDeDescontoToStr,
       TEnum::TipoCodigoImpressoCupomDeDescontoFromStr});
  // StatusReservaFidelidade takes two-letter uppercase codes such as "RR"; a single "R" or
  // lowercase "rr" raises. Its descriptions are messages, such as "Confirmação da Reserva em
  // andamento.". For outside value 8 the description is empty while ToStr raises.
  v.Acrescenta<TEnumStatusReservaFidelidade>(
      "TEnumStatusReservaFidelidade",
      {TEnum::StatusReservaFidelidade, TEnum::StatusReservaFidelidadeToStr,
       TEnum::StatusReservaFidelidadeFromStr});
  return v;
}

}  // namespace

// Hands out the sales table under testing::ValoresVendas, building it anew on each call.
testing::ValoresEnum testing::ValoresVendas() { return TodosOsValores(); }

namespace {

// ---------------------------------------------------------------------------
// The rules of each type

std::string NaoImplementada(const std::string& pTipo) {
  // The message a writer raises for a value it has no case for; for "TEnumSituacaoOrc" it gives
  // "Opção de enumerador não implementada para TEnumSituacaoOrc.".
  return "Opção de enumerador não implementada para " + pTipo + ".";
}
std::string ValorInvalido(const std::string& pValor, const std::string& pTipo) {
  // The message a reader raises for a text or number it rejects. The value is quoted, so ("a",
  // "TEnumSituacaoOrc") gives "Valor de enumerador "a" inválido para TEnumSituacaoOrc." and the
  // empty text shows as two quotes.
  return "Valor de enumerador \"" + pValor + "\" inválido para " + pTipo + ".";
}

// Casos lists what the round trip cannot show: fall-backs, case sensitivity, texts that raise and
// values outside a type. The aliases only shorten type names. Each C holds a case name, a lambda
// run only when the test calls it, and either the expected value or a Levanta carrying the
// expected message.
std::vector<Caso> Casos() {
  using TP = TEnumTipoPedido;
  using SO = TEnumSituacaoOrc;
  using AP = TEnumAprovacaoOrcPeloCliente;
  using SIO = TEnumSituacaoItemOrc;
  using SI = TEnumSituacaoItem;
  using PR = TEnumPromocaoItemOrc;
  using MO = TEnumMontagemItemOrc;
  using TT = TEnumTipoTecnicoItemOrc;
  using TD = TEnumTipoDetalheItemOrc;
  using TPI = TEnumTipoPagamentoItemOrc;
  using OP = TEnumOrcamentoTipoPagamento;
  using RO = TEnumRecebimentoOrc;
  using LD = TEnumTipoLogDAV;
  using AC = TEnumSituacaoAprovacaoCredito;
  using AN = TEnumSituacaoAnaliseCredito;
  using SS = TEnumSituacaoSeparacao;
  using SSO = TEnumSituacaoSeparacaoOrc;
  using TE = TEnumTipoEntrega;
  using TEI = TEnumTipoEntregaItemOrc;
  using EF = TEnumEntregaFutura;
  using PE = TEnumPeriodoEntrega;
  using SR = TEnumSituacaoRomaneio;
  using LE = TEnumLancaEstoque;
  using TV = TEnumTipoVenda;
  using TC = TEnumTipoComercio;
  using CS = TEnumComissaoSobre;
  using TB = TEnumTipoBonus;
  using TI = TEnumTintometrico;
  using FU = TEnumFormulaUso;
  using SA = TEnumSituacaoServicoAdicional;
  using SP = TEnumSolucaoPendencia;
  using CT = TEnumCobrancaDeTarefa;
  using CL = TEnumClassificacaoDeTipoDeTarefa;
  using CA = TEnumCanalDeAplicacaoCampanha;
  using RA = TEnumRegraAcordoComercialCampanha;
  using TA = TEnumTipoAplicacaoCampanha;
  using TG = TEnumTipoDeGatilhoCampanha;
  using TO = TEnumTipoObrigatoriedadeGatilhoCampanha;
  using DC = TEnumTipoDescontoAplicadoCampanha;
  using CI = TEnumTipoCodigoImpressoCupomDeDesconto;
  using RF = TEnumStatusReservaFidelidade;
  // Cases named outside pass Fora<T>(n). The expectations show that writers differ for such a
  // value: some return the empty text, FormulaUsoToInt returns -1, RecebimentoOrcToBandeira gives
  // bcVazio, and others raise NaoImplementada.
  return {
      // clang-format off
      // The sales document: its PAF-ECF names, and tpDAVNulo for any other text.
      C("TipoPedidoPAFECF outside", [] { return TEnum::TipoPedidoPAFECF(Fora<TP>(4)); }, ""),
      C("TipoPedidoFromStr o", [] { return TEnum::TipoPedidoFromStr("o"); }, TP::tpDAVNulo),
      C("TipoPedidoFromStr P", [] { return TEnum::TipoPedidoFromStr("P"); }, TP::tpPrevenda),

      // The quotation's state raises for unknown texts and outside codes.
      C("SituacaoOrcFromStr a", [] { return TEnum::SituacaoOrcFromStr("a"); }, Levanta{ValorInvalido("a", "TEnumSituacaoOrc")}),
      C("SituacaoOrcFromStr empty", [] { return TEnum::SituacaoOrcFromStr(""); }, Levanta{ValorInvalido("", "TEnumSituacaoOrc")}),
      C("SituacaoOrcToStr outside", [] { return TEnum::SituacaoOrcToStr(Fora<SO>(4)); }, Levanta{NaoImplementada("TEnumSituacaoOrc")}),
      C("SituacaoOrc outside", [] { return TEnum::SituacaoOrc(Fora<SO>(4)); }, ""),

      // The customer's approval: the empty text is Aprovado.
      C("AprovacaoOrcPeloClienteFromStr empty", [] { return TEnum::AprovacaoOrcPeloClienteFromStr(""); }, AP::TEnumAprovacaoOrcPeloCliente_Aprovado),
      C("AprovacaoOrcPeloClienteFromStr 1", [] { return TEnum::AprovacaoOrcPeloClienteFromStr("1"); }, AP::TEnumAprovacaoOrcPeloCliente_Aprovado),
      C("AprovacaoOrcPeloClienteFromStr 2", [] { return TEnum::AprovacaoOrcPeloClienteFromStr("2"); }, AP::TEnumAprovacaoOrcPeloCliente_Reprovado),
      C("AprovacaoOrcPeloClienteFromStr a", [] { return TEnum::AprovacaoOrcPeloClienteFromStr("a"); }, Levanta{ValorInvalido("a", "TEnumAprovacaoOrcPeloCliente")}),
      C("AprovacaoOrcPeloClienteFromStr blank", [] { return TEnum::AprovacaoOrcPeloClienteFromStr(" "); }, Levanta{ValorInvalido(" ", "TEnumAprovacaoOrcPeloCliente")}),
      C("AprovacaoOrcPeloClienteToStr Aprovado", [] { return TEnum::AprovacaoOrcPeloClienteToStr(AP::TEnumAprovacaoOrcPeloCliente_Aprovado); }, "1"),
      C("AprovacaoOrcPeloCliente outside", [] { return TEnum::AprovacaoOrcPeloCliente(Fora<AP>(3)); }, Levanta{NaoImplementada("TEnumAprovacaoOrcPeloCliente")}),
      C("AprovacaoOrcPeloClienteToStr outside", [] { return TEnum::AprovacaoOrcPeloClienteToStr(Fora<AP>(3)); }, Levanta{NaoImplementada("TEnumAprovacaoOrcPeloCliente")}),

      // Quotation items: fall-backs, and readers that compare only some codes.
      C("SituacaoItemOrcamentoFromStr x", [] { return TEnum::SituacaoItemOrcamentoFromStr("x"); }, SIO::soEmAberto),
      C("SituacaoItemOrcamentoFromStr R", [] { return TEnum::SituacaoItemOrcamentoFromStr("R"); }, SIO::soReservado),
      C("SituacaoItemOrcamento soVendido", [] { return TEnum::SituacaoItemOrcamento(SIO::soVendido); }, "E - Faturado/Vendido"),
      C("SituacaoItemFromStr C", [] { return TEnum::SituacaoItemFromStr("C"); }, SI::tfCancelado),
      C("SituacaoItemFromStr n", [] { return TEnum::SituacaoItemFromStr("n"); }, SI::tfCancelado),
      C("SituacaoItemFromStr empty", [] { return TEnum::SituacaoItemFromStr(""); }, SI::tfCancelado),
      C("SituacaoItemFromStr N", [] { return TEnum::SituacaoItemFromStr("N"); }, SI::tfNormal),
      C("PromocaoItemOrcFromStr q", [] { return TEnum::PromocaoItemOrcFromStr("q"); }, PR::poNulo),
      C("MontagemItemOrcFromStr F", [] { return TEnum::MontagemItemOrcFromStr("F"); }, MO::moNenhuma),
      C("MontagemItemOrcFromStr empty", [] { return TEnum::MontagemItemOrcFromStr(""); }, MO::moNenhuma),
      C("MontagemItemOrcFromStr T", [] { return TEnum::MontagemItemOrcFromStr("T"); }, MO::moEntrega),
      C("TipoTecnicoItemOrcFromStr K", [] { return TEnum::TipoTecnicoItemOrcFromStr("K"); }, TT::ttNulo),
      C("TipoDetalheItemOrcFromStr F", [] { return TEnum::TipoDetalheItemOrcFromStr("F"); }, TD::tdNulo),
      C("TipoPagamentoItemOrcFromStr T", [] { return TEnum::TipoPagamentoItemOrcFromStr("T"); }, TPI::tpNulo),

      // The quotation's payment kind: the letter is the description, the name the code.
      C("OrcamentoTipoPagamento Boleto", [] { return TEnum::OrcamentoTipoPagamento(OP::TEnumOrcamentoTipoPagamento_Boleto); }, "B"),
      C("OrcamentoTipoPagamentoToStr Boleto", [] { return TEnum::OrcamentoTipoPagamentoToStr(OP::TEnumOrcamentoTipoPagamento_Boleto); }, "Boleto"),
      C("OrcamentoTipoPagamentoFromStr N", [] { return TEnum::OrcamentoTipoPagamentoFromStr("N"); }, OP::TEnumOrcamentoTipoPagamento_NaoDefinido),
      C("OrcamentoTipoPagamentoFromStr name", [] { return TEnum::OrcamentoTipoPagamentoFromStr("Boleto"); }, OP::TEnumOrcamentoTipoPagamento_NaoDefinido),
      C("OrcamentoTipoPagamentoFromStr P", [] { return TEnum::OrcamentoTipoPagamentoFromStr("P"); }, OP::TEnumOrcamentoTipoPagamento_ParcelaEmAberto),

      // The receiving means.
      C("RecebimentoOrcFromStr Z", [] { return TEnum::RecebimentoOrcFromStr("Z"); }, RO::TEnumRecebimentoOrc_NaoDefinido),
      C("RecebimentoOrcFromStr empty", [] { return TEnum::RecebimentoOrcFromStr(""); }, RO::TEnumRecebimentoOrc_NaoDefinido),
      C("RecebimentoOrcFromStr v", [] { return TEnum::RecebimentoOrcFromStr("v"); }, RO::TEnumRecebimentoOrc_NaoDefinido),
      C("RecebimentoOrcFromStr 9", [] { return TEnum::RecebimentoOrcFromStr("9"); }, RO::TEnumRecebimentoOrc_PagamentoDigital),
      C("RecebimentoOrcToBandeira outside", [] { return TEnum::RecebimentoOrcToBandeira(Fora<RO>(24)); }, TEnumBandeiraCartao::bcVazio),
      C("RecebimentoOrc Orcamento", [] { return TEnum::RecebimentoOrc(RO::TEnumRecebimentoOrc_Orcamento); }, ""),
      C("RecebimentoOrcToStr ContaCorrente", [] { return TEnum::RecebimentoOrcToStr(RO::TEnumRecebimentoOrc_ContaCorrente); }, ""),
      C("RecebimentoOrc PagSeguroCartao", [] { return TEnum::RecebimentoOrc(RO::TEnumRecebimentoOrc_PagSeguroCartao); }, "PagSeguro Cartão"),

      // The log of a sales document: the letter is the description, the text the code.
      C("TipoLogDAV tlDAVExclusao", [] { return TEnum::TipoLogDAV(LD::tlDAVExclusao); }, "E"),
      C("TipoLogDAVToStr tlDAVExclusao", [] { return TEnum::TipoLogDAVToStr(LD::tlDAVExclusao); }, "E - Exclusao"),
      C("TipoLogDAVFromStr A", [] { return TEnum::TipoLogDAVFromStr("A"); }, LD::tlDAVAlteracao),
      C("TipoLogDAVFromStr its ToStr text", [] { return TEnum::TipoLogDAVFromStr("I - Inclusão"); }, Levanta{ValorInvalido("I - Inclusão", "TEnumTipoLogDAV")}),
      C("TipoLogDAVFromStr e", [] { return TEnum::TipoLogDAVFromStr("e"); }, Levanta{ValorInvalido("e", "TEnumTipoLogDAV")}),

      // Credit.
      C("SituacaoAprovacaoCreditoFromStr empty", [] { return TEnum::SituacaoAprovacaoCreditoFromStr(""); }, AC::TEnumAprovacaoCredito_EmAprovacao),
      C("SituacaoAprovacaoCreditoFromStr r", [] { return TEnum::SituacaoAprovacaoCreditoFromStr("r"); }, Levanta{ValorInvalido("r", "TEnumSituacaoAprovacaoCredito")}),
      C("SituacaoAprovacaoCredito outside", [] { return TEnum::SituacaoAprovacaoCredito(Fora<AC>(3)); }, Levanta{NaoImplementada("TEnumSituacaoAprovacaoCredito")}),
      C("SituacaoAprovacaoCreditoToStr outside", [] { return TEnum::SituacaoAprovacaoCreditoToStr(Fora<AC>(3)); }, Levanta{NaoImplementada("TEnumSituacaoAprovacaoCredito")}),
      C("SituacaoAnaliseCreditoFromStr 3", [] { return TEnum::SituacaoAnaliseCreditoFromStr("3"); }, Levanta{ValorInvalido("3", "TEnumSituacaoAnaliseCredito")}),
      C("SituacaoAnaliseCreditoFromStr 2", [] { return TEnum::SituacaoAnaliseCreditoFromStr("2"); }, AN::TEnumSituacaoAnaliseCreditoAprovadoVenda),
      C("SituacaoAnaliseCreditoToStr outside", [] { return TEnum::SituacaoAnaliseCreditoToStr(Fora<AN>(4)); }, ""),

      // Picking, delivery and stock.
      C("SituacaoSeparacaoFromStr p", [] { return TEnum::SituacaoSeparacaoFromStr("p"); }, SS::ssAberto),
      C("SituacaoSeparacaoFromStr N", [] { return TEnum::SituacaoSeparacaoFromStr("N"); }, SS::ssNaoSeparar),
      C("SituacaoSeparacaoOrcFromStr C", [] { return TEnum::SituacaoSeparacaoOrcFromStr("C"); }, SSO::ssNulo),
      C("TipoEntregaFromStr 8", [] { return TEnum::TipoEntregaFromStr("8"); }, TE::tfClienteLeva),
      C("TipoEntregaFromStr 7", [] { return TEnum::TipoEntregaFromStr("7"); }, TE::tfVendaSobEncomenda),
      C("TipoEntregaItemOrcFromStr empty", [] { return TEnum::TipoEntregaItemOrcFromStr(""); }, TEI::teClienteLeva),
      C("TipoEntregaItemOrcFromTipoEntrega tfVendaSobEncomenda", [] { return TEnum::TipoEntregaItemOrcFromTipoEntrega(TE::tfVendaSobEncomenda); }, TEI::teVendaSobEncomenda),
      C("EntregaFuturaFromStr p", [] { return TEnum::EntregaFuturaFromStr("p"); }, EF::efNulo),
      C("PeriodoEntregaFromStr N", [] { return TEnum::PeriodoEntregaFromStr("N"); }, PE::peNoite),
      C("PeriodoEntrega peManha", [] { return TEnum::PeriodoEntrega(PE::peManha); }, "M - Manhã"),
      C("SituacaoRomaneioFromStr N", [] { return TEnum::SituacaoRomaneioFromStr("N"); }, Levanta{ValorInvalido("N", "TEnumSituacaoRomaneio")}),
      C("SituacaoRomaneioFromStr F", [] { return TEnum::SituacaoRomaneioFromStr("F"); }, SR::srFechado),
      C("LancaEstoqueFromStr R", [] { return TEnum::LancaEstoqueFromStr("R"); }, LE::leReserva),
      C("LancaEstoqueFromStr s", [] { return TEnum::LancaEstoqueFromStr("s"); }, Levanta{ValorInvalido("s", "TEnumLancaEstoque")}),
      C("LancaEstoqueToStr leBaixa", [] { return TEnum::LancaEstoqueToStr(LE::leBaixa); }, "S"),

      // Sale kinds, commissions and bonuses.
      C("TipoVendaFromStr -", [] { return TEnum::TipoVendaFromStr("-"); }, TV::tvDevolucao),
      C("TipoVendaFromStr a", [] { return TEnum::TipoVendaFromStr("a"); }, TV::tvNulo),
      C("TipoVenda tvDevolucao", [] { return TEnum::TipoVenda(TV::tvDevolucao); }, "- - Devolucação"),
      C("TipoComercioFromStr V", [] { return TEnum::TipoComercioFromStr("V"); }, TC::TEnumTipoComercio_Varejo),
      C("TipoComercioFromStr a", [] { return TEnum::TipoComercioFromStr("a"); }, TC::TEnumTipoComercio_Varejo),
      C("TipoComercioFromStr A", [] { return TEnum::TipoComercioFromStr("A"); }, TC::TEnumTipoComercio_Atacado),
      C("ComisaoSobrefromInt 8", [] { return TEnum::ComisaoSobrefromInt(8); }, CS::tfMarkupNoMomentoDaVenda),
      C("ComisaoSobrefromInt 9", [] { return TEnum::ComisaoSobrefromInt(9); }, Levanta{ValorInvalido("9", "TEnumComissaoSobre")}),
      C("ComisaoSobrefromInt -1", [] { return TEnum::ComisaoSobrefromInt(-1); }, Levanta{ValorInvalido("-1", "TEnumComissaoSobre")}),
      C("TipoBonusFromStr O", [] { return TEnum::TipoBonusFromStr("O"); }, TB::tbBonusOutros),
      C("TipoBonusFromStr X", [] { return TEnum::TipoBonusFromStr("X"); }, TB::tbBonusVendas),
      C("TipoBonus tbBonusVendas", [] { return TEnum::TipoBonus(TB::tbBonusVendas); }, "X - Bônus referente à vendas"),

      // Tinting and formulas: Nenhum has no description and no integer.
      C("TintometricoFromInt 0", [] { return TEnum::TintometricoFromInt(0); }, TI::TEnumTintometrico_SelfColor),
      C("TintometricoFromInt 1", [] { return TEnum::TintometricoFromInt(1); }, TI::TEnumTintometrico_ShotColor),
      C("TintometricoFromInt 2", [] { return TEnum::TintometricoFromInt(2); }, Levanta{ValorInvalido("2", "TEnumTintometrico")}),
      C("TintometricoFromInt -1", [] { return TEnum::TintometricoFromInt(-1); }, Levanta{ValorInvalido("-1", "TEnumTintometrico")}),
      C("Tintometrico Nenhum", [] { return TEnum::Tintometrico(TI::TEnumTintometrico_Nenhum); }, Levanta{NaoImplementada("TEnumTintometrico")}),
      C("TintometricoToInt Nenhum", [] { return TEnum::TintometricoToInt(TI::TEnumTintometrico_Nenhum); }, Levanta{NaoImplementada("TEnumTintometrico")}),
      C("FormulaUsoFromInt 0", [] { return TEnum::FormulaUsoFromInt(0); }, Levanta{ValorInvalido("0", "TEnumFormulaUso")}),
      C("FormulaUsoFromInt 5", [] { return TEnum::FormulaUsoFromInt(5); }, FU::TEnumFormulaUsoServicoAdicionalCancelamento),
      C("FormulaUsoToInt Diversas", [] { return TEnum::FormulaUsoToInt(FU::TEnumFormulaUsoDiversas); }, 1),
      C("FormulaUsoToInt outside", [] { return TEnum::FormulaUsoToInt(Fora<FU>(5)); }, -1),
      C("SituacaoServicoAdicionalFromStr E", [] { return TEnum::SituacaoServicoAdicionalFromStr("E"); }, SA::saAberto),

      // Pending issues and tasks.
      C("SolucaoPendenciaFromStr empty", [] { return TEnum::SolucaoPendenciaFromStr(""); }, Levanta{ValorInvalido("", "TEnumSolucaoPendencia")}),
      C("SolucaoPendenciaFromStr X", [] { return TEnum::SolucaoPendenciaFromStr("X"); }, SP::spDesfazEstorno),
      C("SolucaoPendencia spNaoDefinida", [] { return TEnum::SolucaoPendencia(SP::spNaoDefinida); }, ""),
      C("SolucaoPendencia outside", [] { return TEnum::SolucaoPendencia(Fora<SP>(7)); }, Levanta{NaoImplementada("TEnumSolucaoPendencia")}),
      C("SolucaoPendenciaToStr outside", [] { return TEnum::SolucaoPendenciaToStr(Fora<SP>(7)); }, Levanta{NaoImplementada("TEnumSolucaoPendencia")}),
      C("CobrancaDeTarefaFromStr d", [] { return TEnum::CobrancaDeTarefaFromStr("d"); }, Levanta{ValorInvalido("d", "TEnumCobrancaDeTarefa")}),
      C("CobrancaDeTarefaFromStr S", [] { return TEnum::CobrancaDeTarefaFromStr("S"); }, CT::TEnumCobrancaDeTarefa_Cortesia),
      C("CobrancaDeTarefa outside", [] { return TEnum::CobrancaDeTarefa(Fora<CT>(6)); }, Levanta{NaoImplementada("TEnumCobrancaDeTarefa")}),
      C("CobrancaDeTarefaToStr outside", [] { return TEnum::CobrancaDeTarefaToStr(Fora<CT>(6)); }, Levanta{NaoImplementada("TEnumCobrancaDeTarefa")}),
      C("ClassificacaoDeTipoDeTarefa Workflow", [] { return TEnum::ClassificacaoDeTipoDeTarefa(CL::TEnumClassificacaoDeTipoDeTarefa_Workflow); }, "WorkFlow"),
      C("ClassificacaoDeTipoDeTarefaFromStr w", [] { return TEnum::ClassificacaoDeTipoDeTarefaFromStr("w"); }, Levanta{ValorInvalido("w", "TEnumClassificacaoDeTipoDeTarefa")}),
      C("ClassificacaoDeTipoDeTarefa outside", [] { return TEnum::ClassificacaoDeTipoDeTarefa(Fora<CL>(3)); }, Levanta{NaoImplementada("TEnumClassificacaoDeTipoDeTarefa")}),
      C("ClassificacaoDeTipoDeTarefaToStr outside", [] { return TEnum::ClassificacaoDeTipoDeTarefaToStr(Fora<CL>(3)); }, Levanta{NaoImplementada("TEnumClassificacaoDeTipoDeTarefa")}),

      // Campaigns and coupons: each reader compares its few codes, the rest is its default.
      C("CanalDeAplicacaoCampanhaFromStr T", [] { return TEnum::CanalDeAplicacaoCampanhaFromStr("T"); }, CA::TEnumCanalDeAplicacaoCampanha_Todos),
      C("CanalDeAplicacaoCampanhaFromStr O", [] { return TEnum::CanalDeAplicacaoCampanhaFromStr("O"); }, CA::TEnumCanalDeAplicacaoCampanha_Omnichannel),
      C("RegraAcordoComercialCampanhaFromStr m", [] { return TEnum::RegraAcordoComercialCampanhaFromStr("m"); }, RA::TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco),
      C("RegraAcordoComercialCampanhaFromStr M", [] { return TEnum::RegraAcordoComercialCampanhaFromStr("M"); }, RA::TEnumRegraAcordoComercialCampanha_MantemAcordo),
      C("TipoAplicacaoCampanha Livre", [] { return TEnum::TipoAplicacaoCampanha(TA::TEnumTipoAplicacaoCampanha_Livre); }, "L - Lives"),
      C("TipoAplicacaoCampanhaFromStr empty", [] { return TEnum::TipoAplicacaoCampanhaFromStr(""); }, TA::TEnumTipoAplicacaoCampanha_Livre),
      C("TipoDeGatilhoCampanhaFromStr f", [] { return TEnum::TipoDeGatilhoCampanhaFromStr("f"); }, TG::TEnumTipoDeGatilhoCampanha_OpAtual),
      C("TipoObrigatoriedadeGatilhoCampanhaFromStr U", [] { return TEnum::TipoObrigatoriedadeGatilhoCampanhaFromStr("U"); }, TO::TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm),
      C("TipoObrigatoriedadeGatilhoCampanhaFromStr x", [] { return TEnum::TipoObrigatoriedadeGatilhoCampanhaFromStr("x"); }, TO::TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm),
      C("TipoDescontoAplicadoCampanhaFromStr F", [] { return TEnum::TipoDescontoAplicadoCampanhaFromStr("F"); }, DC::TEnumTipoDescontoAplicadoCampanha_PrecoFixo),
      C("TipoDescontoAplicadoCampanhaFromStr v", [] { return TEnum::TipoDescontoAplicadoCampanhaFromStr("v"); }, DC::TEnumTipoDescontoAplicadoCampanha_PrecoFixo),
      C("TipoCodigoImpressoCupomDeDescontoFromStr b", [] { return TEnum::TipoCodigoImpressoCupomDeDescontoFromStr("b"); }, CI::TEnumTipoCodigoImpressoCupomDeDesconto_QRCode),

      // Loyalty reservations: two-letter codes, messages as descriptions.
      C("StatusReservaFidelidadeFromStr RR", [] { return TEnum::StatusReservaFidelidadeFromStr("RR"); }, RF::rfReservaRealizada),
      C("StatusReservaFidelidadeFromStr R", [] { return TEnum::StatusReservaFidelidadeFromStr("R"); }, Levanta{ValorInvalido("R", "TEnumStatusReservaFidelidade")}),
      C("StatusReservaFidelidadeFromStr rr", [] { return TEnum::StatusReservaFidelidadeFromStr("rr"); }, Levanta{ValorInvalido("rr", "TEnumStatusReservaFidelidade")}),
      C("StatusReservaFidelidadeToStr outside", [] { return TEnum::StatusReservaFidelidadeToStr(Fora<RF>(8)); }, Levanta{NaoImplementada("TEnumStatusReservaFidelidade")}),
      C("StatusReservaFidelidade outside", [] { return TEnum::StatusReservaFidelidade(Fora<RF>(8)); }, ""),
      C("StatusReservaFidelidade rfConfirmacaoEmAndamento", [] { return TEnum::StatusReservaFidelidade(RF::rfConfirmacaoEmAndamento); }, "Confirmação da Reserva em andamento."),
      // clang-format on
  };
}

// Runs each case from Casos. Expected raises take part in the same comparison as Levanta values,
// and the streamed name identifies a failing case.
TEST(EnumeradoresVendas, EachTypesRulesAnswerAsTheirCasesExpect) {
  for (const Caso& c : Casos()) EXPECT_EQ(c.chamada(), c.esperado) << c.nome;
}

// The Skyhub reader: the first of its words found inside the text with a-z in
// upper case decides.
TEST(EnumeradoresVendas, RecebimentoFromSkyhub) {
  using RO = TEnumRecebimentoOrc;
  // Expected answers show the search order and matching. ELO is tried before MASTERCARD, BOLETO
  // before PAGSEGURO, and BRADESCO before VISA. Only a-z are raised to upper case, so "Itaú"
  // misses ITAU. A double blank misses "PAGAMENTO DIGITAL". "Diners" matches nothing while
  // "Dinners Club" gives Dinners. "wiz" gives the Wix value. The empty text gives NaoDefinido.
  const std::vector<std::pair<std::string, RO>> casos = {
      {"Cartão Visa", RO::TEnumRecebimentoOrc_Visa},
      {"Mastercard Elo", RO::TEnumRecebimentoOrc_Elo},  // "ELO" is looked for first
      {"Banco do Brasil", RO::TEnumRecebimentoOrc_BancoBrasil},
      {"Itaú", RO::TEnumRecebimentoOrc_NaoDefinido},  // the accented letter stays
      {"itau unibanco", RO::TEnumRecebimentoOrc_Itau},
      {"", RO::TEnumRecebimentoOrc_NaoDefinido},
      {"Wix Pagamentos", RO::TEnumRecebimentoOrc_NaoDefinido},  // the word is "WIZ"
      {"wiz", RO::TEnumRecebimentoOrc_Wix},
      {"Boleto PagSeguro", RO::TEnumRecebimentoOrc_Boleto},
      {"PagSeguro", RO::TEnumRecebimentoOrc_PagSeguroCartao},
      {"pagamento digital", RO::TEnumRecebimentoOrc_PagamentoDigital},
      {"Pagamento  Digital", RO::TEnumRecebimentoOrc_NaoDefinido},
      {"American Express (AMEX)", RO::TEnumRecebimentoOrc_Amex},
      {"Diners", RO::TEnumRecebimentoOrc_NaoDefinido},
      {"Dinners Club", RO::TEnumRecebimentoOrc_Dinners},
      {"HiperCard", RO::TEnumRecebimentoOrc_HiperCard},
      {"Outros meios", RO::TEnumRecebimentoOrc_Outros},
      {"Aura", RO::TEnumRecebimentoOrc_Aura},
      {"PayPal", RO::TEnumRecebimentoOrc_PayPal},
      {"Bradesco Visa", RO::TEnumRecebimentoOrc_Bradesco},
      {"Banrisul", RO::TEnumRecebimentoOrc_Banrisul},
      {"hsbc", RO::TEnumRecebimentoOrc_HSBC},
      {"MASTERCARD", RO::TEnumRecebimentoOrc_MasterCard},
  };
  // Each text is streamed so a failure names the payment text that was misread.
  for (const auto& [texto, esperado] : casos)
    EXPECT_EQ(TEnum::RecebimentoFromSkyhub(texto), esperado) << texto;
}

}  // namespace
}  // namespace marvex
